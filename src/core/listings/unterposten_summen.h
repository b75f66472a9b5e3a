#pragma once
// The sub-item sums listing: per year the stored monthly sums of one household item's
// sub-items and of the item as a whole (or of every item), with a sum column.
#include "core/listings/auflistungs_tabelle.h"
#include "core/listings/auflistungs_zeitraum.h"

#include <QString>

namespace Auflistungen {

// Without a display currency the year's household currency, nothing converted.
struct Unterposten_auftrag : Summen_zeitraum {
    bool alle_posten = false;   // every household item, each under its name row
    QString haushalts_typ;      // the item (hex) when not every item is listed
};

// Fills t (emptied first). Over several years each year gets a bold year row; a year that
// cannot be loaded keeps its year row alone and the answer is "M007"; an item the year does
// not hold leaves that year's block empty. Otherwise the empty text.
QString unterposten_summen_list(const Unterposten_auftrag& auftrag, Auflistungs_tabelle& t);

} // namespace Auflistungen
