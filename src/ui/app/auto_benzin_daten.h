#pragma once
// The car data text of a fuel booking from a window's four car controls.
#include <QString>

class QComboBox;
class QLineEdit;

namespace Dienstprogramme {

// Reads the odometer field, the odometer unit pop-up, the fuel field and the fuel unit
// pop-up (selected row as unit code) only when the booking is a fuel booking.
QString auto_benzin_daten_erstellen(const QLineEdit* km_feld, const QComboBox* km_einheit,
                                    const QLineEdit* mengen_feld, const QComboBox* mengen_einheit, bool benzin_flag);

} // namespace Dienstprogramme
