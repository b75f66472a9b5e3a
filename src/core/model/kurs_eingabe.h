#pragma once
// The rate entry form of the rate and currency entry window: the currency and period
// choices, the day list of a month, taking typed or imported rates over, and reading a
// rate file through a one-off record format.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kurs_eingabe {

struct Eintrag {
    QString text;
    int wert = 0; // table index of a currency, month of a period
};

// "keine" (-1), then every currency with daily rates (deleted ones too), in table order.
std::vector<Eintrag> waehrungs_zeilen();
// The present month, 1-12: the clock's, or the working year's current one when the clock lies
// before the working year; 1 without the clock.
int heutiger_monat();
// Today's month back to January, then for a currency set up before this year the
// previous year's December back to January.
std::vector<Eintrag> zeitraum_zeilen(int waehrungs_index, int maximaler_monat);
// Year of the period entry at a position; a month of the previous year has the working
// year load its previous year first.
int zeitraum_jahr(int position, int maximaler_monat);

struct Tagesliste {
    QString kopf_tag;   // month name
    QString kopf_kurs;  // "Kurs", or " 1 EUR = x.xxxxx$"
    QStringList tage;   // "01" ... "30" or "30/31"
    QStringList kurse;  // five decimals; empty without a currency
    int start_juldat = 0;
    bool jahr_fehlt = false; // the currency holds no rates for the year
};
Tagesliste tagesliste(int waehrungs_index, int monat, int jahr);

// One row of the list: day or date, currency code (import with codes only), rate.
struct Zeile {
    QStringList zellen;
    int fehler_spalte = -1; // cell made bold and editable
};
struct Uebernahme {
    QString fehler_nr; // error number of the last faulty row
    QString meldung;   // or a message of its own
    bool ok() const { return fehler_nr.isEmpty() && meldung.isEmpty(); }
};
struct Uebernahme_art {
    bool import = false;
    bool mit_waehrung = false;
    int waehrungs_index = -1;
    int start_juldat = 1;
    int jahr = 0;
    QString datums_reihenfolge; // date part of the import format ("47:1.0.2"); empty: system order
};
// Stores every row without error; during an import those rows leave the list.
Uebernahme uebernehme_neue_eingaben(std::vector<Zeile>& zeilen, const Uebernahme_art& art);
// Error number of a rate cell ("M002"), or empty.
QString pruefe_kurs(const QString& text);

// --- Rate import ---
struct Import {
    bool mit_waehrung = false;
    std::vector<QStringList> zeilen; // date, (code,) rate
    QString datums_reihenfolge;
};
// Splits a file's text by the one-off format description "name TAB kind:computer TAB
// columns:field separator:field numbers:record separator TAB date order". Nothing when
// the text holds no record.
std::optional<Import> import_auswerten(const QString& text, const QString& beschreibung);
// Separator of a description: a character code, or two joined by ",".
QString trenner_zeichen(const QString& codes);

} // namespace kurs_eingabe
