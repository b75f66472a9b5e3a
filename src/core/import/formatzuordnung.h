#pragma once
// The rules of the field assignment window: the import fields each mode offers, assigning a
// field to a column by its heading, and the format built from the headings on take-over.
#include <QString>
#include <QStringList>

#include <vector>

namespace Formatzuordnung {

// Mode of the window: what the file holds.
enum Modus { k_buchungen = 0, k_kurse = 1, k_aktienkurse = 2 };

// By import field number the names the context menu offers: mode 0 every named field,
// mode 1 date, currency and price, mode 2 date, security, WKN, ISIN, price, price currency
// and symbol; empty where a field is not offered.
QStringList angebotene_felder(int schalter);

// The column's heading changes from alt to neu: neu is no longer offered, the field alt
// named is offered again.
void zuordnen(QStringList& angebot, const QString& alt, const QString& neu);

struct Feldliste {
    std::vector<int> felder;  // the field of each heading, -1 for none
    bool datum = false;       // some column carries the date
    bool betrag = false;      // some column carries the amount (modes 1 and 2: or the price)
    bool vollstaendig() const { return datum && betrag; }
    QString text() const;     // "0;5;-1;6"
};
Feldliste feldliste(const QStringList& ueberschriften, int schalter);

// The description without name: TAB, "-1:" computer, TAB, columns:field separator code:fields:
// record separator code, TAB, the date row's tag (system separator and order when it is empty).
QString beschreibung(const Feldliste& liste, int computer, const QString& feld_code, const QString& satz_code,
                     const QString& datums_tag);

// What a take-over hands on.
struct Ergebnis {
    int schalter = 0;
    QString beschreibung;     // the description used (mode 0 with its name)
    int format_index = 0;     // mode 0: the catalogue entry it went to
    int konto = 0;            // mode 0: row of the account pop-up
    QString text;             // the file's whole text
    QStringList saetze;       // the file's records (mode 2)
    QString datums_trenner;   // the file's date separator
};

// Mode 0: stores the description under the name (merken) as a new last user format, or as
// the free format entry 0; returns the entry's index and reports the catalogue change.
// A kept format with an empty name (after cleaning) is not stored: -1.
int speichern(const QString& ohne_name, bool merken, const QString& name);

} // namespace Formatzuordnung
