#pragma once
// The one road out of the program: the save question and the end itself. The ui installs
// how the program ends (at once, or through the main window's quit timer).
#include "core/base/meldungen.h"

#include <functional>

namespace Programm_ende {

// True while the program runs normally: close requests go through the quit question.
extern bool prog_ende_flag;

// Anything unsaved that the question is about: a loaded year (any position) or its
// standing orders with unsaved changes, or changed settings.
bool frage_noetig();
// The save question: caution icon, "Speichern", "Abbruch", "Programmende".
meldungen::Dialog speicher_frage();

// Asks when something is unsaved and acts on the answer. "Speichern" ends the program only
// when everything reached the files (a backup that could not be made is said first); otherwise
// the user is told and the program goes on. Once the end is decided it asks nothing.
void programm_ende();
// Ends without asking.
void beenden();

// The menu item "Speichern": saves everything unsaved. A failed save is reported to the user,
// naming the file and why, and leaves the unsaved years changed; one the user declined is said
// as such. A year saved without its backup is said and is saved. True when nothing is left
// unsaved. Asked for after the end was decided ("Programmende", then "Speichern" in a window
// still open), it saves all the same and says that the program ends.
bool alles_speichern();
// The decided end waits: a save asked for after the decision runs, or its message stands.
bool ende_wartet();

// The application's close event.
void bei_schliessen();

// The desktop session manager, while it asks for the data before the session ends or is saved.
struct Sitzung {
    virtual ~Sitzung() = default;
    virtual bool darf_fragen() = 0;     // asks the session manager for leave to ask the user
    virtual void fragen_beendet() = 0;  // the user has answered
    virtual void abbrechen() = 0;       // the session is not to end
};
// The session's request to commit the data. With leave to ask: the quit question; "Speichern"
// saves (a failed save is said and stops the session's end), "Abbruch" stops it, "Programmende"
// lets the system's end of the program that follows go without a further question. Without
// leave everything unsaved is saved. The program is not ended here: the session ends it.
void sitzung_sichern(Sitzung& sitzung);
// A high-level system event; "aevt"/"quit" (the application's quit event) runs the quit road,
// or ends at once when the session's question was answered "Programmende". Always false.
bool systemereignis(const QString& klasse, const QString& kennung);
// An end signal (SIGTERM, SIGHUP, SIGINT), usually with nobody at the screen: whatever question,
// notice or modal window stands is closed with its answer for nobody (meldungen), and the road
// that asked finishes on it; then what is unsaved is saved without a question (every question on
// the way answered for nobody) and the program ends. A partly read year or a year file changed
// from outside is saved too, its file as it stood kept beside it; a backup that cannot be made
// leaves the year saved and the program ends; the next start says each. A failed save leaves the
// program running with its message, then the quit question; a signal during that save changes
// nothing, one while its message stands closes it and tries again. With the end decided it saves
// nothing; a save the user asked for since then finishes, what it shows closed for nobody. While the program still starts
// (or sets up its first year) nothing of the user's is unsaved: it ends at once. False while
// something stood, a save or a road into a working year runs: the caller hands the signal over
// again once that is done.
bool auf_signal();
// After the event loop: the windows still take input until the loop ends (the quit waits for
// the main window's timer), so what was booked after the end road's save ("Speichern", nothing
// unsaved, an end signal) is saved as well; never what "Programmende" dropped.
void nach_der_schleife();
// At the start, once the working year is loaded: says what the last end could tell nobody (a
// partly read year saved without its question and where its file as it stood is kept, a backup
// not made) and forgets it; a copy an interrupted save left under its second name is put in place.
void vermerke_melden();

// How the program ends; installed by the ui. Without one beenden() only clears the flag.
using Ende = std::function<void()>;
void ende_setzen(Ende ende);
// Work of open windows that must reach the data before anything is asked (the ticks of an
// open booking review); installed by the ui.
void vor_der_frage_setzen(Ende vorher);
// Asked first: false keeps the program running (an open window holds work the user has not
// agreed to drop, the unbooked records of an import); installed by the ui.
using Weiter = std::function<bool()>;
void fenster_fragen_setzen(Weiter fragen);

// Program-start state.
void zuruecksetzen();

// At the end of main, after the application object: the loaded years go with the process
// instead of being freed record by record; a build with the leak checker frees them, so that
// its end reports only real leaks.
void jahre_abgeben();

} // namespace Programm_ende
