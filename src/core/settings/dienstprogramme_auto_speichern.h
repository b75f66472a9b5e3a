#pragma once
// The countdown of automatic saving and its pauses.

namespace Dienstprogramme {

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

// Back to no pause.
void auto_speichern_zuruecksetzen();

} // namespace Dienstprogramme
