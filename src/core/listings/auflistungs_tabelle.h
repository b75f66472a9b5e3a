#pragma once
// The rows of a listing as the result list shows them: headings, cells, alignments, bold
// rows and the number of leading columns that stay in place while the others scroll.
#include "core/listings/listbox_ausgabe.h"
#include "core/model/index_datum.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Auflistungen {

enum Ausrichtung : int { k_standard = 0, k_links = 1, k_mitte = 2, k_rechts = 3 };

// Rows of bookings are written when they are first read, so that a long list costs only
// the rows that are shown; the text output reads them all through vollstaendig().
struct Auflistungs_tabelle {
    std::vector<int> ausrichtung;          // per column
    std::vector<bool> fett;                // per row
    std::vector<bool> zentriert;           // per row: its first cell centred (a year row)
    bool fett_nur_erste_spalte = false;    // a bold row shows its first cell alone in bold
    int feste_spalten = 0;                 // sums tables keep title and currency in place
    std::vector<int> versteckte_spalten;   // not shown (the booking number)
    std::vector<int> prozent_breiten;      // column widths in percent of the list; empty: fitted
    // The cells of a booking row.
    std::function<QStringList(const index_datum&)> buchungs_zellen;

    void leeren() { *this = Auflistungs_tabelle{}; }
    int zeilen() const { return static_cast<int>(inhalt_.zeilen.size()); }
    int spalten() const { return static_cast<int>(inhalt_.koepfe.size()); }
    QStringList& koepfe() { return inhalt_.koepfe; }
    const QStringList& koepfe() const { return inhalt_.koepfe; }
    // Appends a row, filled with empty cells up to the column count.
    void anhaengen(QStringList zellen, bool fett_zeile = false, bool zentriert_zeile = false);
    // Appends the row of a booking; its cells are written when first read.
    void anhaengen(buchungs_zeiger buchung);
    void entfernen(int zeile);
    QString zelle(int zeile, int spalte) const;
    const QStringList& zeile(int zeile) const;
    // Headings and every row, as the text output reads them.
    const Listbox_inhalt& vollstaendig() const;

private:
    mutable Listbox_inhalt inhalt_;
    std::vector<buchungs_zeiger> buchungen_;  // per row; none for other rows
};

// A number in the listings' sums patterns ("-############0.00" and the like): the system's
// decimal mark, no grouping, two decimals, a minus sign for negative values only.
QString betrag_muster(double wert);
// The same with stellen decimals.
QString zahl_muster(double wert, int stellen);

} // namespace Auflistungen
