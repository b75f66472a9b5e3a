#pragma once
// Texts of the two calculators, also used as captions by other windows.
#include "core/base/texte.h"

namespace Info_und_waehrungsrechner_texte {
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_betrag_in, "Betrag in")
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_schliessen, "Schliessen")
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_titel_waehrungsrechner, "KAVELO : Währungsrechner")
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_waehrung_land, "Währung-Land")
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_clr, "CLR")
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_rechner, "Rechner")
// What the desk calculator shows for a result that is no finite number.
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_rechner_fehler, "Fehler")
} // namespace Info_und_waehrungsrechner_texte
