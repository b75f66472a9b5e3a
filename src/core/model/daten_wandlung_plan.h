#pragma once
// Old fixed-width plan records of household items, converted to current plan lines.
#include <QString>

namespace daten_wandlung {

// The plan line of an old record: "P", position, number, name, currency number and income
// flag, each followed by TAB; chr(7); 13 fixed-cost values; chr(7); 13 variable-cost values
// (each a hexkommazahl with 2 decimals followed by TAB); chr(7) and chr(1).
QString wandele_alte_plan_daten_in_neue(const QString& satz);

} // namespace daten_wandlung
