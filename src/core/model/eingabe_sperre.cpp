/*
 * Counts the holders of the input lock and drives the flag and the main window's panel from that
 * count. eingabe_sperre_flag is true while input is free. Each set needs one matching release,
 * which Eingabe_sperre ensures through its own mark.
 */
#include "core/model/eingabe_sperre.h"

#include "core/base/felder_dim.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/kavelo_daten.h"

namespace Dienstprogramme {
namespace {

void hauptfenster_eingabe(bool freigeben) {
    if (!Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front())
        Felder_dim::haushalts_daten.front()->eingabe_hauptwindow_steuern(freigeben);
}

} // namespace

void eingabe_sperre_flag_setzen() {
    int& anzahl = Felder_dim::eingabe_sperrfenster_anzahl;
    // A count that has slipped below 0 restarts at 1, so a single release frees the lock again: -3
    // becomes 1, not -2.
    anzahl = anzahl + 1 <= 0 ? 1 : anzahl + 1;
    Felder_dim::eingabe_sperre_flag = false;
    hauptfenster_eingabe(false);
}

void eingabe_sperre_flag_loeschen() {
    int& anzahl = Felder_dim::eingabe_sperrfenster_anzahl;
    anzahl -= 1;
    if (anzahl <= 0) {
        anzahl = 0;
        Felder_dim::eingabe_sperre_flag = true;
        // An open booking entry window keeps the panel off.
        if (panel_abschaltungen() == 0)
            hauptfenster_eingabe(true);
    }
}

Eingabe_sperre::Eingabe_sperre() { eingabe_sperre_flag_setzen(); }

Eingabe_sperre::~Eingabe_sperre() { freigeben(); }

void Eingabe_sperre::freigeben() {
    if (!haelt_) return;
    haelt_ = false;
    eingabe_sperre_flag_loeschen();
}

} // namespace Dienstprogramme
