#pragma once
// The road from core to the progress displays of the user interface: the save progress
// window and the busy mouse pointer. The ui installs its implementation at start; without
// one nothing is shown. Tests install a recording fake.
#include <QString>

namespace fortschritt {

class Dienst {
public:
    virtual ~Dienst() = default;
    // Save progress window: shown and redrawn, its bar set, closed again.
    virtual void speicher_anzeige_zeigen() = 0;
    virtual void speicher_anzeige_maximum(int maximum) = 0;
    virtual void speicher_anzeige_wert(int wert) = 0;
    // The name of the part of the data being written, shown beside "Speichern von :".
    virtual void speicher_anzeige_text(const QString& teil) = 0;
    virtual void speicher_anzeige_schliessen() = 0;
    // Busy pointer on (true) or back to the standard arrow (false).
    virtual void warte_zeiger(bool an) = 0;
};

Dienst& dienst();
void installieren(Dienst* d);

// Shows the save progress window for one save and closes it again, also when the save
// fails; Felder_dim::speicher_status_anzeige_flag is set while it is open.
class Speicher_anzeige {
public:
    Speicher_anzeige();
    ~Speicher_anzeige();
    Speicher_anzeige(const Speicher_anzeige&) = delete;
    Speicher_anzeige& operator=(const Speicher_anzeige&) = delete;
};

// Busy pointer for the lifetime of the guard.
class Warte_zeiger {
public:
    Warte_zeiger();
    ~Warte_zeiger();
    Warte_zeiger(const Warte_zeiger&) = delete;
    Warte_zeiger& operator=(const Warte_zeiger&) = delete;
};

} // namespace fortschritt
