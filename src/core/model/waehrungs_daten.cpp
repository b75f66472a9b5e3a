/*
 * Defines the program-wide currency table, whose entries own their records.
 */
#include "core/model/waehrungs_daten.h"

namespace Felder_dim {
std::vector<std::unique_ptr<waehrungs_daten>> waehrungen;
} // namespace Felder_dim
