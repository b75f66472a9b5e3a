#pragma once
// The kind "abbruch": the start killed (SIGKILL) after the n-th file change (a rename or a second
// name of the safe writer) of a year change or of a change of the data folder, and the household
// checked after the next start.
#include <QString>

#include <functional>

class KAVELO_daten;

namespace zufall::abbruch {

// In the start: counts the file changes (or only the renames onto year files, or only those onto
// the working year's own file, with mit_einstellungen also those onto the settings file) from scharf() on and kills the process after the nach-th one. ordner receives the working year's file and the
// next year's as they stood when counting began, and a note of the kill; vorher runs just before
// it (the run's stand written).
void einrichten(int nach, bool nur_jahresdateien, bool nur_arbeitsjahr, bool mit_einstellungen, const QString& ordner,
                const QString& arbeitsjahr, std::function<void()> vorher);
// Counting begins (at the start, or at the clock's jump with the working year in memory, whose
// bookings and orders are kept beside the file's).
void scharf(const QString& wo, const KAVELO_daten* im_speicher);
bool eingerichtet();

// The household's own texts that only the working year's file holds (a tax category, a booking
// text, a record format of the user's): set before the first year is written; after a kill each
// that the file and memory held must be in the working year's file.
void eigene_texte_setzen();
// The next year's file comes from outside at the clock's jump (in the run, before the start):
// its own texts are the working year's then.
void neues_jahr_von_aussen(const QString& ordner);

// A change of the data folder to ziel, at its Ok in the preferences (before anything of it is
// written): the year files of the folder in force and the years in memory are kept beside; with
// zaehlen the counting begins there.
void ordner_vorher(const QString& ziel, bool zaehlen);
// The change is done (its Ok returned): noted whether the program works in the new folder; while
// still counting, killed now, after the change's last file change, whose count is noted.
void ordner_nachher();
// The file changes a change of folder made to its end, as its start noted them (0: not noted).
int gelernte_aenderungen(const QString& ordner);

// In the run, right after the kill: the settings name a folder that is there and a year whose
// file it holds (at a change of folder: the old folder or the new one, the new one only once the
// program worked there). The count of faults.
int nach_dem_kill(const QString& ordner, const QString& datenordner, int arbeitsjahr);

// In the run, after the start that followed a kill: every standing order, the settings record
// and every booking of the file as it stood are in the working year's files (the settings' data
// folder and year). After a change of folder also: the start came up (hochgekommen), and every
// year file of the old folder still loads and holds what it held and what memory held (once the
// program had left that folder, or written the file, all that memory held). The count of faults;
// none when the start was not killed.
int pruefen(const QString& ordner, const QString& datenordner, int arbeitsjahr, bool hochgekommen);
bool getoetet(const QString& ordner);

} // namespace zufall::abbruch
