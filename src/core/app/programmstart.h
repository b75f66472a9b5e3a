#pragma once
// The rules of the program start: the defaults of the open event, the choice of the start
// road, the screen limits of restored windows, and the steps of loading the working year
// that need no window.
#include <QString>

#include <functional>

namespace Felder_dim {
extern bool debug_flag;  // internal debug switch
extern bool test_flag;   // internal test switch
} // namespace Felder_dim

namespace programmstart {

// The version of this build, from the project.
inline const QString k_version = QStringLiteral(KAVELO_VERSION);

// Defaults set before the settings are read (the settings may change them).
void werte_vor_den_einstellungen();
// Values that always hold at the end of the start-up, set after the settings were read.
void werte_nach_den_einstellungen();

// The limits of restored windows from the main screen's available area.
void bildschirm_grenzen(int links, int oben, int breite, int hoehe);

enum class Startweg { Altes_format, Erster_start, Passwort, Laden };
// The first road whose condition holds: old format, first start, password, loading.
Startweg startweg();

// Abgelehnt: the year change could not load the file of the new year, or could not write the
// old year (arbeitsjahr_einrichten).
enum class Jahreswechsel { Keiner, Wechsel, Spaeteres_jahr, Abgelehnt };
// The year change runs only for a loaded year earlier than the calendar year; a later one
// is only warned about.
Jahreswechsel jahreswechsel(int geladenes_jahr, int kalenderjahr);

// --- Loading the working year (each step looks up the working year afresh) ---

// Empties the result slots, loads the working year's file and takes the home currency.
// A file read only in part stays protected from saving, and the user is told so. False when
// the file was refused or not read (its backup not taken): the user was told that the file
// and its backup stay as they are, and the start must end without a main window. A later year
// of the data folder the start took in place of the settings' year that is refused is asked
// about instead (neben_abgelehntem_jahr_weiter): the settings' year is loaded where the user
// chooses it.
bool arbeitsjahr_laden();
// True when the working year holds no loaded file; the user is then told that the program
// ends and that the file and its backup stay as they are.
bool abgelehntes_arbeitsjahr_melden();
// The message text about a year file (ending in ".kvd") that was not loaded, and below it
// whether its backup is there and stays as it is.
void jahresdatei_abgelehnt_melden(const QString& text, const QString& datei);
// A later year's file was refused (at the start, or at a folder change): says which file, that
// it and its backup stay as they are, and what the user can do. True when the user goes on in
// jahr beside it; nobody to answer (an end signal) answers no, as nein_knopf does.
bool neben_abgelehntem_jahr_weiter(const QString& datei, int jahr, const QString& nein_knopf);
// The notice that the data folder's later year jahr is worked in instead of bisher. A year that
// does not follow directly on bisher is not compared with it (the carry compares with the year
// just before only): the notice says so.
QString neueres_jahr_text(int jahr, int bisher);
// After the optional conversion: the year change decision and the main window of the
// working year (created, not shown). Returns the decision; for a later loaded year the
// user was warned. A new year's file the change cannot load is asked about
// (neben_abgelehntem_jahr_weiter): going on, the old year stays the working year on its last
// day, without a change (Keiner). Abgelehnt: the user chose to end there; or the old year's save
// failed, said with the save's own message; no main window was made, and the start must end.
// A later year taken from the data folder gets the settings' year's later bookings carried
// into its opening balances (Arbeitsjahr_wechsel::vortrag_uebernehmen).
// zeige_status shows the status word of the year change in the start window.
Jahreswechsel arbeitsjahr_einrichten(const std::function<void(const QString&)>& zeige_status = {});
// Books the standing orders due up to the working year's current date and starts the
// main window's date timer. Every road to the main window takes it.
void dauerauftraege_buchen();
// Shows the main window of the year at its place.
void hauptfenster_zeigen();
// The main window at the end of a first start (the setup's finish, or the data found in the
// chosen folder): made, the date check started as after every start, and shown.
void erstes_hauptfenster_zeigen();
// Ends the start and moves settings out of an outdated place.
void start_abschliessen();
// A start that ends before its end: the main window built for the year is hidden again.
void start_abbrechen();

} // namespace programmstart
