#pragma once
// The kind "abbruch": the start killed (SIGKILL) after the n-th file change (a rename or a second
// name of the safe writer) of a year change, and the household checked after the next start.
#include <QString>

#include <functional>

class KAVELO_daten;

namespace zufall::abbruch {

// In the start: counts the file changes (or only the renames onto year files, or only those onto
// the working year's own file) from scharf() on and kills the process after the nach-th one. ordner receives the working year's file and the
// next year's as they stood when counting began, and a note of the kill; vorher runs just before
// it (the run's stand written).
void einrichten(int nach, bool nur_jahresdateien, bool nur_arbeitsjahr, const QString& ordner,
                const QString& arbeitsjahr, std::function<void()> vorher);
// Counting begins (at the start, or at the clock's jump with the working year in memory, whose
// bookings and orders are kept beside the file's).
void scharf(const QString& wo, const KAVELO_daten* im_speicher);
bool eingerichtet();

// In the run, after the start that followed a kill: every standing order, the settings record
// and every booking of the file as it stood are in the working year's files (the settings' data
// folder and year). The count of faults; none when the start was not killed.
int pruefen(const QString& ordner, const QString& datenordner, int arbeitsjahr);
bool getoetet(const QString& ordner);

} // namespace zufall::abbruch
