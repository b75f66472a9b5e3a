#pragma once
// The settings file: 36 lines "KEY:value" at fixed line numbers, MacRoman, each line
// ended by CR, in the user's Preferences folder. Felder_dim::inf_daten holds the lines;
// the reader turns them into the program-wide settings.
#include <QString>
#include <QStringList>

namespace Felder_dim {

// Line 28 holds this value while the internal data mode is on.
inline const QString k_zugangswert_interne_daten = QStringLiteral("73");

// Sets inf_pfad to the Preferences folder (ending with '/') and returns the path of the
// settings file in it.
QString checke_inf_pfad();

// Sets the lines the writer owns and writes all lines to the settings file in inf_pfad,
// atomically. On failure the old file stays, inf_speicher_flag stays as it was and the user
// is told; the call returns normally.
void speichere_inf_daten();

// Line 9 as the window places stand now (Felder_dim::fenster_grunddaten): "FENSTERPOSITIONEN:"
// and each slot followed by TAB; line ends, TABs and backspaces inside a slot made blanks.
QString fensterpositionen_zeile();
// The window places of line 9's value (the text after "FENSTERPOSITIONEN:"): its slots split
// at TAB, always k_anzahl_fensterpositionen of them.
QStringList fensterpositionen_aus(const QString& wert);

// Puts a new stored data-password value into line 17 and passwort_ergebnis and marks the
// settings for writing.
void passwort_wert_ersetzen(const QString& wert);

// Interprets inf_daten by key into the settings, upgrades older settings versions in memory,
// converts the oldest layout (and then writes the file at once).
void werte_inf_daten_aus();

// The lines of a settings file's text: split at CR, LF or CR LF; a line end after the
// last line does not start another line.
QStringList zerlege_in_zeilen(const QString& text);

// The leading whole number of a value (blanks before it and a sign allowed), 0 when
// there is none.
int fuehrende_zahl(const QString& wert);

// Path of a data file: the folder (a '/' added when it lacks one), "KAVELO", the year and
// the extension such as ".kvd". The empty text, which names no file, when the folder is
// empty or the year is not four digits.
QString datendatei_name(const QString& ordner, const QString& jahr, const QString& endung);

// The folder with a '/' at its end.
QString mit_trenner(const QString& ordner);

// A year data file of 50 bytes or less holds no year: it counts as missing, unless a backup of
// its year lies beside it (its load offers that backup).
bool datenjahr_vorhanden(const QString& datei);

// The latest year whose data file ("KAVELO" and four digits, ".kvd") the folder holds, read
// or not, a file that counts as missing left out; 0 when it holds none. With vor, the latest
// before that year.
int neuestes_datenjahr(const QString& ordner, int vor = 0);
// The year to go on in beside a refused later year of the folder: the newest before it,
// mindestens at the least.
int jahr_vor_abgelehntem(const QString& ordner, int abgelehnt, int mindestens);

// The data files of years after jahr that the folder holds but that count as missing.
QStringList leere_datenjahre_nach(const QString& ordner, int jahr);

// The characters of a settings value that the settings file cannot give back as they are
// (its character set lacks them, they end a line, or they separate the fields of the value's
// line: trenner), each once, for a message; empty when the value comes back whole.
QString nicht_speicherbare_zeichen(const QString& wert, QStringView trenner = {});
// Whether the settings file keeps the folder's path as it is; otherwise the user is told
// why the folder cannot be the data folder.
bool datenordner_speicherbar(const QString& ordner);
// The message about a font whose name the settings file cannot keep, or the empty text;
// trenner as above (the printer line separates its fields by commas).
QString schrift_nicht_speicherbar(const QString& schrift, QStringView trenner = {});

} // namespace Felder_dim
