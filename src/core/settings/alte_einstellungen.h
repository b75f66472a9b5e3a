#pragma once
// Older data met at start: settings in the oldest layout (bare values at fixed lines) and
// the preferences and data file of the old program generation, which is not read any more.
//
// Old generation: the preferences file "KAVELO" in the Preferences folder (at least 5
// lines: year, data folder, -, "rate;former currency;home currency") and the data file
// folder + "KAVELO" + year + ".dat", whose first 1500 bytes hold the first date at position
// 10 (8 hexadecimal digits) and the stored password value at position 18 (40 characters).
#include <QString>

namespace Felder_dim {

// Rebuilds inf_daten from the oldest layout into the keyed form (line 10 says version 100);
// sets e_landes_waehrung from old line 13.
void werte_inf_daten_aus_alt();

// True when valid preferences of the old generation were found (then their data file's
// basic data have been read). Reads the old lines into inf_daten; raises nothing.
bool checke_alte_preferences();

// Reads the first date and the password value of the old data file named by
// Konstanten_definitionen::grunddatei_name; a file that cannot be read ends it quietly.
void hole_grunddaten_alt();

} // namespace Felder_dim
