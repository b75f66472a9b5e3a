#pragma once
// Saving the changed data and the countdown of automatic saving.
#include "core/settings/dienstprogramme_auto_speichern.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class KAVELO_daten;

namespace Dienstprogramme {

// Saves every loaded year with unsaved changes, then the settings when they changed,
// behind the save progress window, and starts the countdown afresh. Returns the empty
// text. A call while a save is running returns at once. A year whose load failed is never
// written over its file.
QString automatisches_speichern();

// What saving everything unsaved came to.
struct Speicherausgang {
    enum class Art { Gespeichert, Abgelehnt, Fehlgeschlagen };
    Art art = Art::Gespeichert;
    // The save's own words: which file and why; for a save the user declined, the year not saved
    // and its file. Empty where a part said its own failure (the settings file).
    QString grund;
    // Every year reached its file (the settings may not have: they say so themselves).
    bool jahre_gespeichert = true;
};
// automatisches_speichern with its failure caught and the error protocol emptied: Gespeichert
// when nothing is left unsaved. A year whose file was replaced without its backup is saved
// (ohne_sicherung_melden tells it).
Speicherausgang alles_sichern();

// What a road that saves says after its save.
struct Speicherfolge {
    // A failed save: the road's words, with the save's reason below them (empty: the reason alone).
    QString fehlgeschlagen = {};
    // Below the words of a save the user declined: what the road does now.
    QString abgelehnt = {};
    // Below the years saved without their backup: what follows.
    QString ohne_sicherung = {};
};
// Says what the save came to as folge gives; nothing after a save that made everything. True
// when everything is saved.
bool melden(const Speicherausgang& ausgang, const Speicherfolge& folge);
// alles_sichern, then melden.
bool speichern_und_melden(const Speicherfolge& folge);

// The years whose last save replaced their file without making the backup, not yet told.
std::vector<KAVELO_daten*> ohne_sicherung_gespeichert();
// The one message for them: each year saved in its file, why its backup is missing and where the
// previous file lies; then folge. Those it tells are marked told; nothing without any. Closed
// for nobody (an end signal), they are noted for the next start as well.
void ohne_sicherung_melden(const QString& folge);
// Notes them for the next start, where nobody is there to tell, and marks them told.
void ohne_sicherung_vermerken();

// The save a command makes before it opens a window over the stored data ("Buchungen
// bearbeiten", "Überprüfe Kontoeingaben"): alles_sichern and melden, with the year's date check
// stopped and automatic saving paused while it runs (both as before afterwards). A year whose
// save failed or that the user declined is told with its reason and gives false: the window is
// not opened.
bool vor_dem_oeffnen_speichern(KAVELO_daten& jahr);

// Work of an open window that must reach the data before every save (a floating window
// records its place); the number given back signs it off again. Runs at the start of each
// automatisches_speichern, in the order signed on.
int vor_dem_speichern_anmelden(std::function<void()> arbeit);
void vor_dem_speichern_abmelden(int nummer);

// Signs the work on for the lifetime of the holder (a member of the window).
class Vor_dem_speichern {
public:
    explicit Vor_dem_speichern(std::function<void()> arbeit) : nummer_(vor_dem_speichern_anmelden(std::move(arbeit))) {}
    ~Vor_dem_speichern() { vor_dem_speichern_abmelden(nummer_); }
    Vor_dem_speichern(const Vor_dem_speichern&) = delete;
    Vor_dem_speichern& operator=(const Vor_dem_speichern&) = delete;

private:
    int nummer_;
};

// The loaded years that a save writes, in list order.
std::vector<KAVELO_daten*> zu_speichernde_jahre();

// A loaded year or the settings have changes that a save would write (the quit question).
bool ungesicherte_aenderungen();
// Whether saving now would change a file: the settings are marked, or a marked year would write
// other bytes than its file holds.
bool aenderungen_fuer_die_dateien();

// At the quit: the windows' places, which the calendar year's file carries, written with that
// year when nothing else of it is to be saved. A failed write leaves the file as it was.
void fensterlagen_sichern();

// The quit is decided: from now on automatisches_speichern writes nothing.
void nichts_mehr_speichern();
// nichts_mehr_speichern was called (and not reset).
bool nichts_wird_mehr_gespeichert();
// A save the user asks for after the quit was decided (the menu's "Speichern" in a window still
// open): while it lives, automatisches_speichern writes as before the decision.
class Speichern_nach_dem_ende {
public:
    Speichern_nach_dem_ende();
    ~Speichern_nach_dem_ende();
    Speichern_nach_dem_ende(const Speichern_nach_dem_ende&) = delete;
    Speichern_nach_dem_ende& operator=(const Speichern_nach_dem_ende&) = delete;

private:
    bool vorher_;
};

// A save is running.
bool speichern_laeuft();

// Back to no pause and no running save (tests, reset of the program state).
void speichern_zuruecksetzen();

} // namespace Dienstprogramme
