#pragma once
// The rows of a listing as the result list shows them: headings, cells, alignments, bold
// rows and the number of leading columns that stay in place while the others scroll.
#include "core/listings/listbox_ausgabe.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Auflistungen {

enum Ausrichtung : int { k_standard = 0, k_links = 1, k_rechts = 3 };

struct Auflistungs_tabelle {
    Listbox_inhalt inhalt;                 // headings and rows, as the text output reads them
    std::vector<int> ausrichtung;          // per column
    std::vector<bool> fett;                // per row
    int feste_spalten = 0;                 // sums tables keep title and currency in place
    std::vector<int> versteckte_spalten;   // not shown (the booking number)

    void leeren() { *this = Auflistungs_tabelle{}; }
    int zeilen() const { return static_cast<int>(inhalt.zeilen.size()); }
    int spalten() const { return static_cast<int>(inhalt.koepfe.size()); }
    // Appends a row, filled with empty cells up to the column count.
    void anhaengen(QStringList zellen, bool fett_zeile = false);
    void entfernen(int zeile);
    QString zelle(int zeile, int spalte) const;
};

// A number in the listings' sums patterns ("-############0.00" and the like): the system's
// decimal mark, no grouping, two decimals, a minus sign for negative values only.
QString betrag_muster(double wert);

} // namespace Auflistungen
