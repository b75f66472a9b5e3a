#pragma once
// The preferences form without its widgets: what the window shows of the settings, the check of
// the typed values, and the take-over into the settings lines, the currency table and the tax
// categories.
#include <QString>
#include <QStringList>

#include <array>

namespace einstellungen_formular {

struct Formular {
    QString ordner;      // the data folder field
    int anzeige_art = 0; // 0, 1, 2
    bool ueberschreitung = false;
    bool auto_speichern = false;
    QString minuten = QStringLiteral("5");
    bool kontoabfrage = false;
    int linien = 0; // row of the line-style list, -1 none
    bool seitenweise = false;
    QString zeilen = QStringLiteral("66");
    int euro_zeile = 0; // row of the former-currency list, -1 none
    bool vorzeichen = false;
    int auto_anzeige = 0; // rows of the car-data unit lists, -1 none
    int auto_eingabe = 0;
    bool fehlerprotokoll = false;
    // The fifteen tax categories: number and name, row i for category i + 1.
    std::array<QString, 15> steuer_nummer;
    std::array<QString, 15> steuer_name;
    // The home currency's code, display text and country (read at a first start only).
    std::array<QString, 3> waehrung;
    bool eigene_waehrung = false; // "Eigene Definition" chosen at a first start
    QString passwort_ergebnis;    // the stored password value to write
    // The fonts of the lists and their sizes, as the window shows them.
    QString schrift;
    QString schrift_groesse;
    QString auswahl_groesse;

    bool operator==(const Formular&) const = default;
};

// The rows of the fixed lists.
QStringList linien_zeilen();
QStringList auto_anzeige_zeilen();
QStringList auto_eingabe_zeilen();
// " EUR : 1" and one row per former euro currency with its fixed rate.
QStringList euro_zeilen();
// One row per default currency "code - symbol - country", then "Eigene Definition".
QStringList waehrungs_zeilen();
// The three parts of a currency row.
std::array<QString, 3> waehrungs_teile(const QString& zeile);
// The row of the former-currency list that shows the code, 0 when none does.
int euro_zeile_fuer(const QString& code);
// The row of a font size list (9, 10, 11, 12, 14) for a size.
int groessen_zeile(int groesse);

// The form as the settings stand now (outside a first start), or the choices of a new
// installation at a first start.
Formular aus_einstellungen(bool erster_start);

// The first German message about a value the settings cannot take, or the empty text.
QString pruefen(const Formular& f, bool erster_start);

// Writes the form into the settings. At a first start also the currency table; nach_umladen:
// the data found in a new folder are in force already and only the folder line is kept.
// Evaluates the lines (unless nach_umladen) and writes the settings file, or at a first start
// only marks it for writing. Returns whether the display kind and the overrun display changed.
struct Aenderungen {
    bool anzeige_art = false;
    bool ueberschreitung = false;
};
Aenderungen uebernehmen(const Formular& f, bool erster_start, bool nach_umladen);

} // namespace einstellungen_formular
