#pragma once
// Program-wide flags that the start of the working year reports through.
#include <QString>

namespace Konstanten_definitionen {
extern QString global_error;  // the last load-error text
extern bool exception_flag;   // an error was raised while the working year was started
} // namespace Konstanten_definitionen

namespace Felder_dim {
extern bool start_fehler;     // the working year's file could not be read at start
} // namespace Felder_dim

namespace jahresstart_zustand {
void zuruecksetzen();
}
