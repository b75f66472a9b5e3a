#pragma once
// Saving the changed data and the countdown of automatic saving.
#include <QString>

#include <vector>

class KAVELO_daten;

namespace Dienstprogramme {

// Saves every loaded year with unsaved changes, then the settings when they changed,
// behind the save progress window, and starts the countdown afresh. Returns the empty
// text. A call while a save is running returns at once. A year whose load failed is never
// written over its file.
QString automatisches_speichern();

// The loaded years that a save writes, in list order.
std::vector<KAVELO_daten*> zu_speichernde_jahre();

// A loaded year or the settings have changes that a save would write (the quit question).
bool ungesicherte_aenderungen();

// A save is running.
bool speichern_laeuft();

// Pause of the countdown. Each auto_speichern_aus() is undone by one auto_speichern_an();
// the countdown runs again when no pause is left and the interval is above 0. The counter
// (Felder_dim::speicher_intervall_zaehler) is not touched.
void auto_speichern_aus();
void auto_speichern_an();
// Sets the countdown running from the interval read from the settings, unless a pause holds;
// for the settings reader, which pairs no auto_speichern_aus().
void auto_speichern_pruefen();
int auto_speichern_pausen();

// Pauses automatic saving for the lifetime of an editing window.
class Auto_speichern_pause {
public:
    Auto_speichern_pause() { auto_speichern_aus(); }
    ~Auto_speichern_pause() { auto_speichern_an(); }
    Auto_speichern_pause(const Auto_speichern_pause&) = delete;
    Auto_speichern_pause& operator=(const Auto_speichern_pause&) = delete;
};

// Back to no pause and no running save (tests, reset of the program state).
void speichern_zuruecksetzen();

} // namespace Dienstprogramme
