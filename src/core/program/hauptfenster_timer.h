#pragma once
// The work of the main window's timers that needs no widget: the date check (new day, new
// year, due standing orders), the automatic-saving countdown and the refresh of open
// listing windows one per tick.
#include <QString>

#include <set>
#include <vector>

class Datums_timer;
class KAVELO_daten;

namespace Hauptfenster_timer {

// What the date check needs of the main window.
class Datums_anzeige {
public:
    virtual ~Datums_anzeige() = default;
    virtual void jahreswechsel_warten(bool an) = 0;              // the wait window of the change of year
    virtual void arbeitsjahr_uebernehmen(KAVELO_daten& jahr) = 0;  // the window now shows this year
    virtual void kontodatum_zeigen(const QString& datum) = 0;    // label "kontodatum", redrawn
};

// Date text that the date check hands to Datum::init; empty: the clock. Tests set it.
extern QString pruef_datum;

// One run of the date check on the working year (element 0 of the year list). A change of
// year whose new file is refused is told once and not tried again in this run: the old year
// stays the present one, on its last day.
void datum_ueberpruefung(Datums_anzeige& anzeige, Datums_timer& timer);
// Forgets a refused change of year (a new run).
void jahreswechsel_zuruecksetzen();
// The start goes on in the old year beside the refused file of the new one: the change is not
// tried again in this run, and the program's today is the old year's last day.
void im_alten_jahr_weiter(const KAVELO_daten& jahr, int neues_jahr);

// The automatic-saving countdown, once a minute. A failing save is reported once and tried
// again after 1, 2, 4 … minutes (at most the saving interval), not at every run.
class Speicher_countdown {
public:
    void schritt();
    int fehlversuche() const { return fehlversuche_; }
    int warten() const { return warten_; }

private:
    int fehlversuche_ = 0;
    int warten_ = 0;  // runs to wait before the next attempt after a failure
};

// The refresh of open listing windows: each tick handles one window; the years asked for
// while a pass runs are kept and handled together by the next pass.
class Auflistungs_aufdatierung {
public:
    // One tick; true: tick again (single, 50 ms), false: the cycle ended, timer off.
    bool schritt();
    bool laeuft() const { return laeuft_; }
    // Years of the pass under way.
    const std::set<int>& jahre() const { return jahre_; }

private:
    void anforderung_uebernehmen();

    std::set<int> offen_;
    std::set<int> jahre_;
    std::vector<int> nummern_;  // running numbers of the windows open when the pass began
    std::size_t zeiger_ = 0;
    bool laeuft_ = false;
};

} // namespace Hauptfenster_timer
