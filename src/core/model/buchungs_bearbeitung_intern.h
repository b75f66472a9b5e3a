#pragma once
// Helpers shared by the files of the booking search.
#include <QString>

class KAVELO_daten;

namespace Buchungs_bearbeitung {

// The year data at a position of the year list, or nullptr.
KAVELO_daten* jahr_an(int position);
// Position of a loaded year (a placeholder is filled first), or -1 when it cannot be loaded.
int verfuegbares_jahr(int jahr);
// The value of the hexadecimal digits at the start of a text; 0 when there are none.
long long fuehrender_hexwert(const QString& text);
// The value of the decimal digits at the start of a text; 0 when there are none.
long long fuehrender_wert(const QString& text);

} // namespace Buchungs_bearbeitung
