#pragma once
// The date order of a record-format description and a file date read in it.
#include <QString>

#include <array>

namespace Dienstprogramme {

// The leading whole number of an item of a format description; 0 when it holds none
// ("013" reads 13).
int lies_formatzahl(const QString& item);

struct Dateidatum_reihenfolge {
    bool wandeln = false;                // the file's date order differs from the system's
    QString trenner;                     // separator of the file's dates; empty: the system's order
    std::array<int, 3> felder{0, 0, 0};  // component at each part of a file date: 0 day, 1 month, 2 year
};

// Reads the date part of a description, separator code and order ("47:0.1.2"), into r. The
// system's order with the system's separator clears wandeln and trenner and keeps felder;
// any other order or separator sets them. An order code outside 0 to 2 keeps that entry.
void lies_dateidatum_reihenfolge(const QString& teil, Dateidatum_reihenfolge& r);

// A file date in the system's order and separator; unchanged when r asks for no conversion.
QString dateidatum_in_systemreihenfolge(const QString& datum, const Dateidatum_reihenfolge& r);

} // namespace Dienstprogramme
