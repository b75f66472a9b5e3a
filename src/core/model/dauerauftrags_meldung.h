#pragma once
// The notice that the standing orders of a year changed: every open standing-order listing
// hears of it and lists again. Private copies (plan, forecast, fixed costs) send no notice.
// Changes made inside one run (a booking run of the due orders) are gathered and told once
// at the run's end.
class KAVELO_daten;

namespace Dauerauftrags_meldung {

class Empfaenger {
public:
    virtual ~Empfaenger() = default;
    virtual void dauerauftraege_geaendert(KAVELO_daten& jahr) = 0;
};

// A receiver hears every notice from its sign-on to its sign-off.
void anmelden(Empfaenger* e);
void abmelden(Empfaenger* e);

// The standing orders of the year changed.
void melden(KAVELO_daten& jahr);

// While one of these lives, notices wait; the last to end tells each year that changed once.
class Sammeln {
public:
    Sammeln();
    ~Sammeln();
    Sammeln(const Sammeln&) = delete;
    Sammeln& operator=(const Sammeln&) = delete;
};

} // namespace Dauerauftrags_meldung
