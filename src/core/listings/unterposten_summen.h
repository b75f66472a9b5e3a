#pragma once
// The sub-item sums listing: per year the stored monthly sums of one household item's
// sub-items and of the item as a whole (or of every item), with a sum column.
#include "core/listings/auflistungs_tabelle.h"

#include <QString>

namespace Auflistungen {

struct Unterposten_auftrag {
    bool alle_posten = false;   // every household item, each under its name row
    QString haushalts_typ;      // the item (hex) when not every item is listed
    int start_jahr = 0, end_jahr = 0;
    int start_monat = 1, end_monat = 12;
    bool ein_jahr_flag = true;
    QString waehrungs_wahl;     // empty: the year's household currency, nothing converted
};

// Fills t (emptied first). Over several years each year gets a bold year row; a year that
// cannot be loaded keeps its year row alone and the answer is "M007"; an item the year does
// not hold leaves that year's block empty. Otherwise the empty text.
QString unterposten_summen_list(const Unterposten_auftrag& auftrag, Auflistungs_tabelle& t);

} // namespace Auflistungen
