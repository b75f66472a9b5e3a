#pragma once
// The sums tables of a listing: each account's month-end balances, each household item's
// month sums or plan values with a period or year sum, and the balance sum of every year.
#include "core/listings/auflistungs_tabelle.h"
#include "core/listings/auflistungs_zeitraum.h"

#include <QString>

class KAVELO_daten;

namespace Auflistungen {

// Without a display currency each row shows its own.
struct Summen_auftrag : Summen_zeitraum {
    KAVELO_daten* eigene_daten = nullptr;  // a private copy: listed alone, no year loaded
};

// Fills t (emptied first) with the account sums (typ k_konto) or the household-item sums
// (k_haus; offset 13 the plan sums). Over several years each year gets a bold year row;
// a year that cannot be loaded keeps its year row alone and the answer is "M007".
QString summen_list(const Summen_auftrag& auftrag, int typ, int offset, Auflistungs_tabelle& t);

// Fills t (emptied first) with one row per year: the balance accounts' month-end sum in
// the display currency (the default currency when none is chosen). A year that cannot be
// loaded has no row and the answer is "M007".
QString bilanzsummen_list(const Summen_auftrag& auftrag, Auflistungs_tabelle& t);

} // namespace Auflistungen
