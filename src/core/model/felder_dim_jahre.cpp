// The global year list lives with the year data, whose complete type its destruction needs.
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"

namespace Felder_dim {

std::vector<std::unique_ptr<KAVELO_daten>> haushalts_daten;

KAVELO_daten* arbeitsjahr() { return haushalts_daten.empty() ? nullptr : haushalts_daten.front().get(); }

} // namespace Felder_dim
