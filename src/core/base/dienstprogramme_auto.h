#pragma once
// The car data text of a fuel booking: odometer reading, odometer unit, fuel quantity and
// fuel unit, each followed by chr(7).
#include <QString>

namespace Dienstprogramme {

// Builds the car data text from the typed odometer reading (2 decimals), the chosen
// odometer unit (0 kilometres, 1 US miles, -1 none), the typed fuel quantity (3 decimals)
// and the chosen fuel unit (0 litres, 1 US gallons). A refused number stands in the text
// as its error number. Without the fuel flag the result is empty.
QString auto_benzin_daten_erstellen(const QString& km_stand, int km_einheit, const QString& menge,
                                    int mengen_einheit, bool benzin_flag);

} // namespace Dienstprogramme
