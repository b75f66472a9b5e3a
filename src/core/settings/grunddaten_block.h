#pragma once
// Reading the basic-data block at the head of the working year's data file: the settings
// record "I", the tax categories "S", the predefined booking texts "P" and the user
// record formats "F" (the block is built by daten_wandlung::wandele_inf_daten_out).
#include <QString>

namespace Felder_dim {

// Reads the first six lines of Konstanten_definitionen::grunddatei_name. True when a fresh
// start is needed (the missing-file check chose it, or reading failed), false when the block
// was read. Catches its own failures. aeltere_datei: the start took a newer year of the data
// folder than the settings' year, whose file this is; the older file's formats whose names
// the newer block lacks join the catalogue, and a newer file that is there but cannot be read
// is left to the year's load (false), which refuses it.
bool hole_grunddaten(const QString& aeltere_datei = {});

// The year loader's word on a file: when it is the file whose block hole_grunddaten read last
// and the loader refused it, what the block set goes back to what it was before, and the
// result is true (the block of a file loaded in its place comes through lies_grunddaten).
// Taken or refused, the block no longer waits for its file.
bool grunddaten_datei_geladen(const QString& datei, bool abgelehnt);
// Reads the block of a year file that was loaded in place of the one the settings name.
void lies_grunddaten(const QString& datei);
// No block waits for its file's load (program state reset).
void grunddaten_zuruecksetzen();
// A year change that loaded the new year's existing file: its tax texts, predefined texts and
// formats come into force (the settings in force stay, their record is theirs to write); a
// format of the old year whose name the new file lacks stays beside its own. True when one
// stayed: the file lacks it until the year is saved.
bool grunddaten_des_neuen_jahres(const QString& datei);

} // namespace Felder_dim
