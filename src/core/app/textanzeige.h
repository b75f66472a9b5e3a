#pragma once
// The road from core to the shared text display window (the log of the data conversion).
// The ui installs the window's side; without one the calls do nothing.
#include <QString>

namespace textanzeige {

class Fenster {
public:
    virtual ~Fenster() = default;
    virtual QString text() const = 0;
    virtual void text_setzen(const QString& text) = 0;  // lines end with a CR; redrawn at once
    virtual void schliessen_aktiv(bool aktiv) = 0;      // the close button
    virtual void schliessen() = 0;
};

// The shared window (the ui creates it when none is open), or nullptr without a ui.
Fenster* fenster();
using Fabrik = Fenster* (*)();
void fabrik_setzen(Fabrik fabrik);

// Appends a line and its CR line break.
void zeile_anhaengen(const QString& zeile);

} // namespace textanzeige
