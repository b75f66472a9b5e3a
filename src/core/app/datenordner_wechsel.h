#pragma once
// Changing the data folder: whether a folder holds the current year's data, the switch to the
// data found there while the program runs, and the move of the loaded years into a new folder
// that holds none.
#include <QString>

#include <functional>

class Programm_sperre;

namespace datenordner_wechsel {

// The lock of the data folder the program works in (taken at the start, moved by a change of
// folder): one program per data folder, across users.
Programm_sperre& sperre();

// A first start's chosen folder without data becomes this program's: its lock replaces that of
// a folder chosen before. False, with the user told, when another program holds it.
bool sperre_nehmen(const QString& ordner);

// The current year's data file in a folder (the folder ends with its separator): a later year's
// the folder holds instead; below one the user chose to leave beside, the newest before it.
QString datendatei(const QString& ordner);
// The folder holds a later year than the working year's, one that counts (datendatei names it).
bool spaeteres_jahr_im_ordner(const QString& ordner);
// That later year's file cannot be taken: says so and asks (programmstart::neben_abgelehntem_jahr_weiter);
// true when the user goes on in the newest year of the folder before it, the working year's at
// the least, whose file datendatei names from now on in this folder change (until
// daneben_vergessen).
bool spaeteres_jahr_daneben_lassen(const QString& ordner);
void daneben_vergessen();

// The file holds data this program can take: it can be read, and the record of the year's
// basic data is there with a data version.
bool gueltige_daten(const QString& datei);

// The folder and its data file become the data folder (settings line, folder, file name).
void ordner_setzen(const QString& ordner);

// Before the data folder changes, every changed year is saved where it was loaded from (a year
// whose save would write its file's data again is left as it is, with its backup). False,
// with the user told the file and why (or that a save the user declined keeps the folder),
// when something is left unsaved; a year saved without its backup is said and counts as saved.
bool vor_dem_wechsel_speichern();

// The program runs and the folder holds data the user wants: every changed year is saved where
// it was loaded from; then the year list is cut to the working year, which is loaded from the
// new folder, and the settings of its file come into force (daten_wandlung::umlade_flag stays
// set). At a first start the same, with nothing loaded before. False, with the user told and
// nothing switched, when a save failed, an editor that locks booking input is open, another
// program holds the new folder's lock, or fenster_schliessen (the windows that show the years
// leaving the list, closed after the save) left one open. Also false while the program runs
// when the new folder's working year is refused: the user is told, and the old folder stays
// with its settings, its lock and its year (never touched: the new year is read beside it, and
// only a year that loaded takes its place under the main window). The new folder's lock is
// taken before anything is loaded from it; the old folder's goes with the switch. Where the
// user goes on in a year beside a refused later one that the folder holds no data of, nothing
// is loaded and ohne_daten (when given) is set: that year stays named (datendatei) for the
// caller's road into a folder without data (ohne_daten_nehmen).
bool umladen(const QString& ordner, const std::function<bool()>& fenster_schliessen = {},
             bool* ohne_daten = nullptr);

// A folder without data to take: a running program moves its years into it (jahre_umziehen);
// a first start takes it as its data folder (its lock, the settings' folder line). False, with
// the user told, where that cannot be done.
bool ohne_daten_nehmen(const QString& ordner);

// The program runs and the new folder holds no data: the household's other year, backup and
// plan files and the copies kept beside a year are copied along, then the loaded years are
// written into it, so that the settings and the files agree. A partly read year goes over as
// its file stands and is saved over that copy with the save's own question, which names what
// the save drops; the file as it stood stays beside it. False, with the user told and nothing
// written, when the new folder already holds a file of a loaded year (one that is no data this
// program can take). False, with the user told, every year back on its old files and still
// marked as changed where it was, and nothing of the move left in the new folder, when one
// could not be written, the user declined a year's save, or another program holds the new
// folder's lock (taken before anything is written there; the old folder's goes once the move
// is done).
bool jahre_umziehen(const QString& ordner);

} // namespace datenordner_wechsel
