/*
 * Supplies the program's general texts as small functions without arguments, so a caller writes
 * the name with parentheses and gets the text at the time of the call. Two file-name parts are
 * plain QString constants instead. The two settings-name functions join both kinds: they pass one
 * of these constants, rather than a literal, to the text lookup. The amount patterns at the end
 * differ in their decimal places: two, three or none. Apart from the constants there is no state,
 * and no order of calls is needed.
 */
#pragma once
// Text constants of the constants module: labels, month and weekday names, default
// tax categories, filter texts, file-name parts and the amount display formats.
#include "core/base/texte.h"

#include <QString>

namespace Konstanten_definitionen {

// Fixed parts of file names. Files are found and written under these names whatever
// language the texts are shown in, so they never go through the text lookup.
inline const QString k_dateiname_KAVELO = QStringLiteral("KAVELO");                // year data and plan files
// Being inline, this is one object shared by all source files that include the header, and it is
// set up before the static variables that such a file defines after the include. Both
// settings-name functions below build on it, so a change here alters the text they pass on as
// well. A changed value also means that a file stored under the former name is no longer found
// under this one.
inline const QString k_dateiname_prefs = QStringLiteral("de.kavelo.KAVELO.prefs"); // settings file

// --- File names and marks ---
KAVELO_TEXT(Konstanten_definitionen, k_txt_KAVELO, "KAVELO")
KAVELO_TEXT(Konstanten_definitionen, k_txt_zaderirI, "KAVELO")
KAVELO_TEXT(Konstanten_definitionen, k_txt_ueber_kavelo, "Über KAVELO")
KAVELO_TEXT(Konstanten_definitionen, k_txt_dauerauftrags_datei, "kavdauer.dat")
inline QString k_txt_kavelo_pref_name() {
    // The key is written by hand as namespace, dot and function name. The compiler does not
    // compare it with the function, so whoever renames the function has to decide about the key
    // separately. Written out instead of using KAVELO_TEXT because the text comes from the
    // constant above, which keeps the name in one place.
    return ::texte::lookup(QStringLiteral("Konstanten_definitionen.k_txt_kavelo_pref_name"), k_dateiname_prefs);
}
// Gives the debug settings a name of their own, so that they can be kept apart from the normal
// ones. The suffix comes after the whole name, so the result ends in ".prefs_debug" and no longer
// in ".prefs"; code that tests for that ending has to allow for both.
inline QString k_txt_kavelo_pref_name_debug() {
    // This key differs from the one of k_txt_kavelo_pref_name(), so the two names are looked up
    // separately. An entry that replaces the normal name does not change the debug name, because
    // the suffix is added to the constant and not to the result of the other lookup.
    return ::texte::lookup(QStringLiteral("Konstanten_definitionen.k_txt_kavelo_pref_name_debug"),
                           k_dateiname_prefs + QStringLiteral("_debug"));
}
// The text is a single character, the double quote; the backslash only escapes it in the source
// and is not part of the text.
KAVELO_TEXT(Konstanten_definitionen, k_txt_anfuehrungszeichen, "\"")

// --- Labels and column headings ---
KAVELO_TEXT(Konstanten_definitionen, k_txt_quellkonto, "Quellkonto")
KAVELO_TEXT(Konstanten_definitionen, k_txt_zielkonto, "Zielkonto")
KAVELO_TEXT(Konstanten_definitionen, k_txt_haushaltstyp, "Haushaltsposten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_untertyp, "Unterposten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_betrag, "Betrag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_datum, "Datum")
KAVELO_TEXT(Konstanten_definitionen, k_txt_text, "Text")
KAVELO_TEXT(Konstanten_definitionen, k_txt_enddatum, "Enddatum")
KAVELO_TEXT(Konstanten_definitionen, k_txt_wiederholung, "Wiedhlg.")
KAVELO_TEXT(Konstanten_definitionen, k_txt_konten, "Konten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_kontostaende, "Kontostände")
KAVELO_TEXT(Konstanten_definitionen, k_txt_monatsist, "Monatsist")
KAVELO_TEXT(Konstanten_definitionen, k_txt_jahresist, "Jahresist")
KAVELO_TEXT(Konstanten_definitionen, k_txt_haushalt, "Haushalt")
KAVELO_TEXT(Konstanten_definitionen, k_txt_gutschrift, "Gutschrift")
KAVELO_TEXT(Konstanten_definitionen, k_txt_blz, "BLZ")
KAVELO_TEXT(Konstanten_definitionen, k_txt_ktonr, "Ktonr.")
KAVELO_TEXT(Konstanten_definitionen, k_txt_k_a, "k.A.")
KAVELO_TEXT(Konstanten_definitionen, k_txt_nicht_belegt, "nicht belegt")

// --- Months and weekdays ---
KAVELO_TEXT(Konstanten_definitionen, k_txt_aktueller_monat, "aktueller Monat")
KAVELO_TEXT(Konstanten_definitionen, k_txt_januar, "Januar")
KAVELO_TEXT(Konstanten_definitionen, k_txt_februar, "Februar")
KAVELO_TEXT(Konstanten_definitionen, k_txt_maerz, "März")
KAVELO_TEXT(Konstanten_definitionen, k_txt_april, "April")
KAVELO_TEXT(Konstanten_definitionen, k_txt_mai, "Mai")
KAVELO_TEXT(Konstanten_definitionen, k_txt_juni, "Juni")
KAVELO_TEXT(Konstanten_definitionen, k_txt_juli, "Juli")
KAVELO_TEXT(Konstanten_definitionen, k_txt_august, "August")
KAVELO_TEXT(Konstanten_definitionen, k_txt_september, "September")
KAVELO_TEXT(Konstanten_definitionen, k_txt_oktober, "Oktober")
KAVELO_TEXT(Konstanten_definitionen, k_txt_november, "November")
KAVELO_TEXT(Konstanten_definitionen, k_txt_dezember, "Dezember")
KAVELO_TEXT(Konstanten_definitionen, k_txt_montag, "Montag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_dienstag, "Dienstag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_mittwoch, "Mittwoch")
KAVELO_TEXT(Konstanten_definitionen, k_txt_donnerstag, "Donnerstag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_freitag, "Freitag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_samstag, "Samstag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_sonntag, "Sonntag")

// --- Default tax categories 1-8 ---
KAVELO_TEXT(Konstanten_definitionen, k_txt_Werbungskosten_Aufwendungen_fuer_Arbeitsmittel,
            "Werbungskosten: Aufwendungen für Arbeitsmittel")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Werbungskosten_Aufwendungen_fuer_Fahrten,
            "Werbungskosten: Aufwendungen für Fahrten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Werbungskosten_Beitraege_zu_Berufsverbaenden,
            "Werbungskosten: Beiträge zu Berufsverbänden")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Werbungskosten_Weiteres, "Werbungskosten: Weiteres")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Sonderausgaben_Kranken_und_Pflegeversicherung,
            "Sonderausgaben: Kranken- und Pflegeversicherung")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Sonderausgaben_Unfallversicherung,
            "Sonderausgaben: Unfallversicherung")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Sonderausgaben_Lebensversicherung,
            "Sonderausgaben: Lebensversicherung")
KAVELO_TEXT(Konstanten_definitionen, k_txt_Sonderausgaben_Haftpflichtversicherung,
            "Sonderausgaben: Haftpflichtversicherung")

// --- Filter of the standing-order listing ---
KAVELO_TEXT(Konstanten_definitionen, k_txt_alle_Konten, "Alle Konten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_alle_haushaltsposten, "Alle Haushhaltsposten")
KAVELO_TEXT(Konstanten_definitionen, k_txt_zeitraum, "Zeitraum")
KAVELO_TEXT(Konstanten_definitionen, k_txt_filter_anwenden, "Filter anwenden")
KAVELO_TEXT(Konstanten_definitionen, k_txt_filter_loeschen, "Filter löschen")
KAVELO_TEXT(Konstanten_definitionen, k_txt_filter, "Filter")

// --- Main window and menu ---
KAVELO_TEXT(Konstanten_definitionen, K_txt_eingaben_fuer_dp, "Eingaben für:")
KAVELO_TEXT(Konstanten_definitionen, k_txt_standart, "Standart")
KAVELO_TEXT(Konstanten_definitionen, k_txt_dauerauftrag, "Dauerauftrag")
KAVELO_TEXT(Konstanten_definitionen, k_txt_eingaben_von_buchungsdaten_und_dauerauftraegen_schliessen,
            "Schliesse Eingabe von Buchungsdaten und Daueraufträgen")
KAVELO_TEXT(Konstanten_definitionen, k_txt_eingaben_von_buchungsdaten_und_dauerauftraegen_oeffnen,
            "Öffne Eingabe von Buchungsdaten und Daueraufträgen")
KAVELO_TEXT(Konstanten_definitionen, k_txt_speichern_als, "Speichern als")
KAVELO_TEXT(Konstanten_definitionen, k_txt_geloe_item_gebucht,
            "Es wurde ein gelöschtes item gebucht. Item ist : ")

// --- Amount display formats (number-format patterns) ---
KAVELO_TEXT(Konstanten_definitionen, zwei_kommastellen, "-##########.##")
KAVELO_TEXT(Konstanten_definitionen, drei_kommastellen, "-##########.###")
KAVELO_TEXT(Konstanten_definitionen, keine_kommastellen, "-#############")

} // namespace Konstanten_definitionen

namespace Felder_dim {
// Belongs to Felder_dim and not to the namespace above, so callers write
// Felder_dim::k_txt_dateitrenner(). The first argument of the macro names the enclosing namespace,
// as in the other entries; an entry moved to another namespace needs that argument changed with
// it. The text is the colon alone, without blanks around it.
KAVELO_TEXT(Felder_dim, k_txt_dateitrenner, ":")
} // namespace Felder_dim
