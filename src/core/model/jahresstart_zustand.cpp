#include "core/model/jahresstart_zustand.h"

namespace Konstanten_definitionen {
QString global_error;
bool exception_flag = false;
} // namespace Konstanten_definitionen

namespace Felder_dim {
bool start_fehler = false;
} // namespace Felder_dim
