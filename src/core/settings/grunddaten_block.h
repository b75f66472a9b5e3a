#pragma once
// Reading the basic-data block at the head of the working year's data file: the settings
// record "I", the tax categories "S", the predefined booking texts "P" and the user
// record formats "F" (the block is built by daten_wandlung::wandele_inf_daten_out).
#include <QString>

namespace Felder_dim {

// Reads the first six lines of Konstanten_definitionen::grunddatei_name. True when a fresh
// start is needed (the missing-file check chose it, or reading failed), false when the block
// was read. Catches its own failures.
bool hole_grunddaten();

} // namespace Felder_dim
