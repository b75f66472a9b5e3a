/*
 * Lets several entry windows share the booking flags and the main window's entry panel. Three
 * counts say how many sessions hold each part, while each session marks in its own members what it
 * took, so freigeben gives back just that. A flag returns to its resting value when its count
 * reaches 0. For the timer the session remembers the year it stopped.
 */
#include "core/model/eingabe_sitzung.h"

#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"

namespace Dienstprogramme {
namespace {

int eingabe_halter = 0;
int buchungs_halter = 0;
int panel_halter = 0;

KAVELO_daten* arbeitsjahr()
{
    auto& liste = Felder_dim::haushalts_daten;
    return liste.empty() ? nullptr : liste.front().get();
}

// Compares addresses and never reads through the pointer, so it may be asked about a year that has
// already been destroyed.
bool im_speicher(const KAVELO_daten* jahr)
{
    for (const auto& j : Felder_dim::haushalts_daten)
        if (j.get() == jahr)
            return true;
    return false;
}

void abgeben(int& halter) { halter = halter > 0 ? halter - 1 : 0; }

} // namespace

int panel_abschaltungen() { return panel_halter; }

Eingabe_sitzung::~Eingabe_sitzung() { freigeben(); }

void Eingabe_sitzung::eingabe_nehmen()
{
    if (eingabe_)
        return;
    eingabe_ = true;
    ++eingabe_halter;
    Felder_dim::Eingabe_flag = false;
}

void Eingabe_sitzung::buchung_nehmen()
{
    if (buchung_)
        return;
    buchung_ = true;
    ++buchungs_halter;
    Felder_dim::buchungs_flag = true;
}

void Eingabe_sitzung::panel_abschalten()
{
    if (panel_)
        return;
    panel_ = true;
    ++panel_halter;
    if (KAVELO_daten* j = arbeitsjahr())
        j->eingabe_hauptwindow_steuern(false);
}

void Eingabe_sitzung::timer_stoppen(KAVELO_daten& jahr)
{
    // The first year stays the remembered one; a call with another year does nothing until
    // freigeben.
    if (timer_jahr_)
        return;
    timer_jahr_ = &jahr;
    jahr.stoppe_timer();
}

// Each mark is cleared as its part is given back, so the destructor finds nothing left to do after
// an explicit call.
void Eingabe_sitzung::freigeben()
{
    if (eingabe_) {
        eingabe_ = false;
        abgeben(eingabe_halter);
        if (eingabe_halter == 0)
            Felder_dim::Eingabe_flag = true;
    }
    if (buchung_) {
        buchung_ = false;
        abgeben(buchungs_halter);
        if (buchungs_halter == 0)
            Felder_dim::buchungs_flag = false;
    }
    if (panel_) {
        panel_ = false;
        abgeben(panel_halter);
        // The input lock keeps the panel off on its own while it is held.
        if (panel_halter == 0 && Felder_dim::eingabe_sperre_flag)
            if (KAVELO_daten* j = arbeitsjahr())
                j->eingabe_hauptwindow_steuern(true);
    }
    if (timer_jahr_) {
        // A year that has left the year list has no timer to start any more.
        if (im_speicher(timer_jahr_))
            timer_jahr_->starte_timer();
        timer_jahr_ = nullptr;
    }
}

} // namespace Dienstprogramme
