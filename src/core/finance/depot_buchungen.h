#pragma once
// The share bookings of a depot in one year: the search description of the window's result
// slot, the rows of its bookings list (a stored price that differs from the price history is
// marked on an investment account), the appending of a new booking to the found list and the
// correction of the marked bookings' share data from the price history.
#include "core/model/index_datum.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class KAVELO_daten;
class such_ergebnisse;

namespace depot_buchungen {

// Bookings of the depot (internal number) in jahr: 1 January to today, or to 31 December for
// the previous year; heute is YYYYMMDD.
void suche_beschreiben(such_ergebnisse& suche, int depot_nr, int jahr, bool vorjahr, int heute);

// One row: date, share, "K"/"V", count, price per share with its currency, amount with its
// currency, and the booking key "position;number".
struct Buchungszeile {
    std::array<QString, 7> zellen;
    int position = 0;       // in the found list
    bool markiert = false;  // the stored price differs from the price history
};
// The rows of the found bookings that carry share data (five chr(7) fields), up to the closing
// empty element. On an investment account a row is marked when its price differs from the
// price history on its date by more than 0.009; a booking without price history is not.
std::vector<Buchungszeile> buchungszeilen(const such_ergebnisse& suche, bool investment);

// Appends a new booking to the found list, which stays closed by an empty element; its position.
int sortiere_ein(such_ergebnisse& suche, const buchungs_zeiger& buchung);

// The position named by a booking key, or -1.
int schluessel_position(const QString& schluessel);

// The bookings at those positions of the found list get their share data anew from the price
// history (through the one booking change). Their number of corrected bookings.
int kurse_korrigieren(KAVELO_daten& speicher, const such_ergebnisse& suche, const std::vector<int>& positionen);

} // namespace depot_buchungen
