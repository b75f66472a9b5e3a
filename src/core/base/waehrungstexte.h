/*
 * Supplies the default currencies as getters, each returning one semicolon-separated record
 * through texte::lookup.
 */
#pragma once
// The default currency list: code ";" symbol ";" country, keyed "waehrungstexte." + name.
#include "core/base/texte.h"

namespace waehrungstexte {
// A registered translation replaces the whole record, not just the country, so it has to repeat
// the code and symbol and keep both semicolons, as in "EUR;€;Europa".
KAVELO_TEXT(waehrungstexte, K_txt_euro, "EUR;€;Europa")
KAVELO_TEXT(waehrungstexte, k_txt_usd, "USD;$;USA")
KAVELO_TEXT(waehrungstexte, k_txt_chf, "CHF;CHF;Schweiz")
KAVELO_TEXT(waehrungstexte, k_txt_GBP, "GBP;£;Grobritannien")
KAVELO_TEXT(waehrungstexte, k_txt_cad, "CAD;Ca$;Kanada")
KAVELO_TEXT(waehrungstexte, k_txt_dkk, "DKK;DKr;Dänemark")
KAVELO_TEXT(waehrungstexte, k_txt_nor, "NOR;NKr;Norwegen")
KAVELO_TEXT(waehrungstexte, k_txt_sek, "SEK;SKr;Schweden")
KAVELO_TEXT(waehrungstexte, k_txt_polishzloty, "PLZ;PZL;Polen")
KAVELO_TEXT(waehrungstexte, k_txt_czk, "CZK;CZK;Tschechien")
KAVELO_TEXT(waehrungstexte, k_txt_hrk, "HRK;HRK;Kroatien")
KAVELO_TEXT(waehrungstexte, k_txt_aud, "AUD;A$;Australien")
KAVELO_TEXT(waehrungstexte, k_txt_nzd, "NZD;NZ$;Neuseeland")
KAVELO_TEXT(waehrungstexte, k_txt_rub, "RUB;RUB;Russia")
KAVELO_TEXT(waehrungstexte, k_txt_cny, "CNY;Yua;China")
} // namespace waehrungstexte
