#pragma once
// Program-wide flags that the readers of the year file set.
namespace Felder_dim {
extern bool daten_aender_flag; // loaded data have a data version below the current one
extern bool euro_start_flag2;  // set with Konstanten_definitionen::euro_flag by the currency line reader
} // namespace Felder_dim

namespace daten_wandlung {
// Both flags back to false (tests, a fresh start).
void zustand_zuruecksetzen();
} // namespace daten_wandlung
