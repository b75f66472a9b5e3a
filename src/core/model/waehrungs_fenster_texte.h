#pragma once
// Texts of the rate and currency entry window and of the companion window of the
// booking windows, with the captions they borrow from other modules' text keys.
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

namespace Kontodaten_texte {
KAVELO_TEXT(Kontodaten_texte, k_txt_keine, "keine")
KAVELO_TEXT(Kontodaten_texte, k_txt_berechnen, "Berechnen")
KAVELO_TEXT(Kontodaten_texte, k_txt_formular_loeschen, "Formular löschen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Anzeigeposition, "Anzeigeposition")
KAVELO_TEXT(Kontodaten_texte, k_txt_Allgemeine_Kontodaten, "Allgemeine Kontodaten")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsdaten, "Zinsdaten")
KAVELO_TEXT(Kontodaten_texte, k_txt_aktueller_Kontostand, "aktueller Kontostand")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontowaehrung, "Kontowährung")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontoart, "Kontoart")
KAVELO_TEXT(Kontodaten_texte, k_txt_konto_in_Bilanz, "Konto geht in die Bilanz ein")
KAVELO_TEXT(Kontodaten_texte, k_txt_bei_ersteinrichtung,
            "Achtung : Bei der 1. Einrichtung wird dieser Kontostand für alle Tage vorher eingetragen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Negative_Kontostaende_eintragen,
            "Negative Kontostände mit \"-\" eintragen z.B. -10,00 ")
KAVELO_TEXT(Kontodaten_texte, k_txt_Zinsberechnungsperiode, "Zinsberechnungsperiode")
// Its key keeps the letter ü of the constant's name.
inline QString k_txt_Zinsuebernahmeperiode()
{
    return ::texte::lookup(QStringLiteral("Kontodaten_texte.k_txt_Zinsübernahmeperiode"),
                           QStringLiteral("Zinsübernahmeperiode"));
}
KAVELO_TEXT(Kontodaten_texte, k_txt_Sollzinsen, "Sollzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Guthabenzinsen, "Guthabenzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_girokonto, "Girokonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_kreditkonto, "Kreditkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Sparkonto, "Sparkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Bausparkonto, "Bausparkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Hypothek, "Hypothek")
KAVELO_TEXT(Kontodaten_texte, k_txt_zaehlkonto, "Zählkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_depot_ohne_konto, "Aktiendepot")
KAVELO_TEXT(Kontodaten_texte, k_txt_jaehrlich, "jährlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_vierteljaehrlich, "vierteljährlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_monatlich, "monatlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_taeglich, "täglich")
} // namespace Kontodaten_texte

namespace Depot_konto_texte {
KAVELO_TEXT(Depot_konto_texte, k_txt_aktueller_kurs, "aktueller Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_investmentkonto, "Investmentkonto")
KAVELO_TEXT(Depot_konto_texte, k_txt_kurs, "Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufkurs, "Kaufkurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_zusatzdaten, "Zusätzliche Daten")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktiendateneingabe, "Aktiendateneingabe")
KAVELO_TEXT(Depot_konto_texte, k_txt_neue_aktie, "Neue Aktie")
KAVELO_TEXT(Depot_konto_texte, k_txt_wertpapier, "Wertpapier")
KAVELO_TEXT(Depot_konto_texte, k_txt_isin, "ISIN")
KAVELO_TEXT(Depot_konto_texte, k_txt_anzahl, "Anzahl")
KAVELO_TEXT(Depot_konto_texte, k_txt_wkn_symbol, "WKN-SYM")
} // namespace Depot_konto_texte

namespace ImportZuordnung_texte {
KAVELO_TEXT(ImportZuordnung_texte, k_txt_importieren, "Importieren")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_waehle, "Wähle aus")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_rauf, "auf")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_runter, "ab")
} // namespace ImportZuordnung_texte
