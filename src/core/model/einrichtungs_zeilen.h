#pragma once
// The row strings of the first-run setup: TAB-separated household item and account rows, their
// defaults, and the take-over of the two forms into a row.
#include <QString>
#include <QStringList>

#include <array>

namespace einrichtungs_zeilen {

// The welcome text, keyed "Einrichtungs_window.k_txt_start_erklaerung".
QString k_txt_start_erklaerung();
// The message of a refused odometer reading.
QString k_txt_tachostand_falsch();

QStringList standard_haushaltsposten();
QStringList standard_konten();

// Field n (from 1) of a row; empty beyond its last field.
QString feld(const QString& zeile, int n);
// The numeric value of a field: its text read as a whole number, 0 when it is none.
int feld_zahl(const QString& zeile, int n);
// A fixed row: its name begins with "-".
bool fest(const QString& zeile);
// The name of a fixed row as its form shows it: between the leading "-" and the next one.
QString form_name(const QString& name);
// A text of a form without control characters, which would split a row or a record line.
QString ohne_trenner(const QString& text);

// The item form.
struct Posten_formular {
    QString name;
    int art = 0;      // row of the kind pop-up, -1 none
    int einheit = 0;  // row of the unit pop-up
    QString strecke;
    std::array<QString, 6> unter_posten;
};
Posten_formular posten_aus_zeile(const QString& zeile, int standard_einheit);

struct Ergebnis {
    bool ok = false;
    QString zeile;    // the new row when ok
    QString meldung;  // the message of a refusal
};
// The row of the item form; a fixed row keeps its "-". A kind not chosen is stored as an
// expense item. Refused for a car-cost item whose reading is no amount with two decimals.
Ergebnis posten_zeile(const Posten_formular& f, bool fest);

// The sub-items a car-cost item gets in the setup: fields 0 to 4 replaced, field 5 kept.
std::array<QString, 6> auto_unterposten(std::array<QString, 6> felder);
// Leaving car costs empties all six while field 0 still reads "Kraftstoff".
std::array<QString, 6> auto_verlassen(std::array<QString, 6> felder);

// The account form.
struct Konto_formular {
    QString name;
    QString kontostand;
    int art = 0;
    QString waehrung;  // currency code, empty for the home currency
    int zinsperiode = 0;
    int uebernahmeperiode = -1;  // -1 none chosen
    QString sollzins;
    QString habenzins;
    bool zinsen_aktiv = false;  // the rate fields are enabled
    bool bilanziert = false;
};
Konto_formular konto_aus_zeile(const QString& zeile);
// The row of the account form with all its messages collected. An account with a calculation
// period and no posting period chosen is posted yearly.
Ergebnis konto_zeile(const Konto_formular& f);
// Kinds 1 to 5 take interest data.
bool zinsen_fuer_art(int art);

// The rows with a kind not chosen ("-1", a row added and never taken over) as expense items.
QStringList ohne_unbestimmte_art(QStringList zeilen);

// Where a row dragged from alt to neu lands: -1 refused (a fixed row), else its new index,
// never above index 1.
int ziehen_nach(const QStringList& zeilen, int alt, int neu);

} // namespace einrichtungs_zeilen
