#pragma once
// The steps of the save progress bar and the road from a year's save to the save window.
// The save routine reports its parts and records; the window shows them only while it is
// open (Felder_dim::speicher_status_anzeige_flag), and none of this ever opens it.
#include <QString>

#include <optional>

namespace speicher_fortschritt {

// The step arithmetic of the save window's bar (scale 1000).
struct Schritte {
    double schritt_weite = 0.0;   // how far one record moves the counter
    int naechster_schritt = 1;    // counter value at which the bar next moves; the value it then shows
    double schritt_zaehler = 0.0; // sum of the steps since the window opened

    // The window opened.
    void oeffnen() { schritt_zaehler = 0.0; }
    // A save of n records begins: width 950 / n (n below 1 counts as 1), next step the larger
    // of 1 and the whole part of the width; the counter is left as it is.
    void vorbereiten(int n);
    // One record: the new bar value when the bar moves, else nothing.
    std::optional<int> aufdatieren();
};

// The save window as the save routine sees it; the ui installs it while the window exists.
class Fenster {
public:
    virtual ~Fenster() = default;
    virtual Schritte& schritte() = 0;
    virtual void text(const QString& text) = 0;  // label "anzeige", redrawn at once
    virtual void maximum(int maximum) = 0;
    virtual void wert(int wert) = 0;              // bar value, redrawn at once
};
void fenster_setzen(Fenster* fenster);

// For the save routine; each does nothing while the save window is not open.
void vorbereiten(int anzahl_datensaetze);
void text(const QString& teil);
void aufdatieren();

} // namespace speicher_fortschritt
