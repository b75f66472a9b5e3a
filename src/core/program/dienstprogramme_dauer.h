#pragma once
// Reducing the standing orders of a private planning copy of a year to what a plan uses.
#include <QString>

class KAVELO_daten;

namespace Dienstprogramme {

// For the household plan: keeps the orders of household items the set has, without their
// accounts, their amount converted at today's rate into the given currency (empty: no
// conversion); empty entries are dropped. No order left: an empty list.
void dauerauftraege_haus_ueberpruefen(KAVELO_daten& daten, const QString& waehrung);

// For the account planning: keeps the orders that name an account the set has, without their
// household item; an order with only a target account books it as its source account, with
// the sign reversed unless it is a counting account. No order left: one empty entry.
void dauerauftraege_konto_ueberpruefen(KAVELO_daten& daten);

} // namespace Dienstprogramme
