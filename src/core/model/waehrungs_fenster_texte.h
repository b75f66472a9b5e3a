#pragma once
// Texts of the rate and currency entry window and of the companion window of the
// booking windows, with the captions they borrow from other modules' text keys.
#include "core/base/depot_konto_texte.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/texte.h"
#include "core/model/kavelo_daten_texte.h"

namespace waehrungstexte {
KAVELO_TEXT(waehrungstexte, k_txt_title_kurs_und_waehrungseingabe, "KAVELO : Kurs- und Währungseingabe")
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

