#include "core/model/datums_timer.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"

namespace {

// The main window's date-check timer; none for a set without a main window (a private copy,
// or the start before the window exists).
Datums_timer* timer_von(KAVELO_daten& d)
{
    auto* verbindung = dynamic_cast<Datums_pruefung_verbindung*>(d.haupt_window);
    return verbindung ? &verbindung->datum_ueberpruefung() : nullptr;
}

} // namespace

// Stops are counted so that the close of one editing window never restarts the timer while
// another one that stopped it is still open.
void KAVELO_daten::starte_timer()
{
    if (timer_stopps > 0)
        --timer_stopps;
    Datums_timer* timer = timer_von(*this);
    if (!timer || timer_stopps > 0 || timer->modus() == Datums_timer::wiederholt)
        return;
    timer->setze_modus(Datums_timer::wiederholt);
    if (dauer_speicher_flag)
        timer->setze_periode(10);
}

void KAVELO_daten::stoppe_timer()
{
    ++timer_stopps;
    if (Datums_timer* timer = timer_von(*this))
        timer->setze_modus(Datums_timer::aus);
}
