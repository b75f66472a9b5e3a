#include "core/model/datums_timer.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"

#include <stdexcept>

namespace {

Datums_timer& timer_von(KAVELO_daten& d)
{
    auto* verbindung = dynamic_cast<Datums_pruefung_verbindung*>(d.haupt_window);
    if (!verbindung)
        throw std::logic_error("Datenbestand ohne Hauptfenster: kein Datums-Timer");
    return verbindung->datum_ueberpruefung();
}

} // namespace

// Stops are counted so that the close of one editing window never restarts the timer while
// another one that stopped it is still open.
void KAVELO_daten::starte_timer()
{
    Datums_timer& timer = timer_von(*this);
    if (timer_stopps > 0)
        --timer_stopps;
    if (timer_stopps > 0 || timer.modus() == Datums_timer::wiederholt)
        return;
    timer.setze_modus(Datums_timer::wiederholt);
    if (dauer_speicher_flag)
        timer.setze_periode(10);
}

void KAVELO_daten::stoppe_timer()
{
    Datums_timer& timer = timer_von(*this);
    ++timer_stopps;
    timer.setze_modus(Datums_timer::aus);
}
