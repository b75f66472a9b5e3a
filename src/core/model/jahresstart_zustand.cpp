/*
 * Holds the only storage of the start flags and resets them together.
 */
#include "core/model/jahresstart_zustand.h"

namespace Konstanten_definitionen {
QString global_error;
bool exception_flag = false;
} // namespace Konstanten_definitionen

namespace Felder_dim {
bool start_fehler = false;
} // namespace Felder_dim

namespace jahresstart_zustand {
// A flag added above needs its line here, or it outlives the reset.
void zuruecksetzen() {
    Konstanten_definitionen::global_error.clear();
    Konstanten_definitionen::exception_flag = false;
    Felder_dim::start_fehler = false;
}
} // namespace jahresstart_zustand
