#pragma once

#include <QStringList>

class KAVELO_daten;

namespace summen_probe {

// The household items and plain accounts whose stored sums of the year do not match what their
// bookings add up to, by name, in list order. Only sums the bookings alone make are compared
// (items' month and sub-item sums, accounts' credits and debits of the year), and only where
// every booking holds its amount in the currency of the sum, so no exchange rate plays in.
// Reads the set, changes nothing.
QStringList abweichende_summen(const KAVELO_daten& d);

} // namespace summen_probe
