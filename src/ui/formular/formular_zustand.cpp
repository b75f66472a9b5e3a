/*
 * Finds the lists' year and the item's income mark; eingabejahr needs speicher set, which
 * einnahmen_flag tests before calling it.
 */
#include "ui/formular/formular_zustand.h"

#include "core/program/buchungs_formular.h"

namespace formular_begleiter {

KAVELO_daten& Listen_zustand::eingabejahr() const { return Buchungs_formular::eingabejahr(*speicher, vorjahres_flag); }

int Listen_zustand::einnahmen_flag() const
{
    return speicher ? Buchungs_formular::einnahmen_flag(eingabejahr(), haushaltstyp_index) : 0;
}

} // namespace formular_begleiter
