/*
 * Defines the program-wide share table, whose unique pointers own the share records.
 */
#include "core/model/aktien.h"

namespace Felder_dim {
std::vector<std::unique_ptr<Aktien>> aktien_daten;
} // namespace Felder_dim
