#pragma once
// Texts of the rate and currency entry window and of the companion window of the
// booking windows, with the captions they borrow from other modules' text keys.
#include "core/base/importzuordnung_texte.h"
#include "core/base/texte.h"
#include "core/model/daten_wandlung_texte.h"

namespace waehrungstexte {
KAVELO_TEXT(waehrungstexte, k_txt_title_kurs_und_waehrungseingabe, "ZaderirI : Kurs- und Währungseingabe")
KAVELO_TEXT(waehrungstexte, k_txt_kurseingabe, "Kurseingabe")
KAVELO_TEXT(waehrungstexte, k_txt_waehrungseingabe, "Währungseingaben")
KAVELO_TEXT(waehrungstexte, k_txt_neue_waehrung, "Neue Währung")
KAVELO_TEXT(waehrungstexte, k_txt_import_beenden, "Import beenden")
// Messages of checks the error numbers do not cover.
KAVELO_TEXT(waehrungstexte, k_txt_code_vorhanden, "Diese Währungskennzeichnung ist schon vorhanden.")
KAVELO_TEXT(waehrungstexte, k_txt_landeswaehrung_nicht_loeschen, "Die Landeswährung kann nicht gelöscht werden.")
KAVELO_TEXT(waehrungstexte, k_txt_waehrung_in_gebrauch,
            "Diese Währung wird noch von Konten, Posten, Depots oder Buchungen verwendet.")
KAVELO_TEXT(waehrungstexte, k_txt_trotzdem_loeschen, "Trotzdem löschen")
KAVELO_TEXT(waehrungstexte, k_txt_datum_vor_vorjahr, "Datum liegt vor dem Vorjahr.")
KAVELO_TEXT(waehrungstexte, k_txt_keine_kurse_fuer_jahr, "Für dieses Jahr sind keine Kurse vorhanden.")
KAVELO_TEXT(waehrungstexte, k_txt_waehle_waehrung, "waehle waehrung")
} // namespace waehrungstexte

namespace Haushalts_eingabe_texte {
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_uebernehmen, "Übernehmen")
} // namespace Haushalts_eingabe_texte

namespace Depot_konto_texte {
KAVELO_TEXT(Depot_konto_texte, k_txt_aktueller_kurs, "aktueller Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_investmentkonto, "Investmentkonto")
KAVELO_TEXT(Depot_konto_texte, k_txt_kurs, "Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufkurs, "Kaufkurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_Differenz, "Differenz")
KAVELO_TEXT(Depot_konto_texte, k_txt_zusatzdaten, "Zusätzliche Daten")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktiendateneingabe, "Aktiendateneingabe")
KAVELO_TEXT(Depot_konto_texte, k_txt_neue_aktie, "Neue Aktie")
KAVELO_TEXT(Depot_konto_texte, k_txt_wertpapier, "Wertpapier")
KAVELO_TEXT(Depot_konto_texte, k_txt_isin, "ISIN")
KAVELO_TEXT(Depot_konto_texte, k_txt_anzahl, "Anzahl")
KAVELO_TEXT(Depot_konto_texte, k_txt_wkn_symbol, "WKN-SYM")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktienname, "Aktienname")
KAVELO_TEXT(Depot_konto_texte, k_txt_wkn, "WKN")
KAVELO_TEXT(Depot_konto_texte, k_txt_symbol, "Symbol")
KAVELO_TEXT(Depot_konto_texte, k_txt_Gewinn_Verlust, "Gewinn/Verlust")
KAVELO_TEXT(Depot_konto_texte, k_txt_buchungen, "Buchungen")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktien_daten, "Aktiendaten")
KAVELO_TEXT(Depot_konto_texte, k_txt_anzahl_wertpapiere, "Anzahl Wertpapiere")
KAVELO_TEXT(Depot_konto_texte, k_txt_kurswaehrung, "Kurswaehrung")
KAVELO_TEXT(Depot_konto_texte, k_txt_kauf, "Kauf")
KAVELO_TEXT(Depot_konto_texte, k_txt_verkauf, "Verkauf")
} // namespace Depot_konto_texte
