#pragma once

#include <QString>

#include <functional>

class KAVELO_daten;

// What a year data set needs of its household main window. The window layer implements it;
// the year data set keeps a non-owning pointer (the window lives as long as the program).
class Hauptfenster_verbindung {
public:
    virtual ~Hauptfenster_verbindung() = default;

    virtual void setze_speicher(KAVELO_daten* speicher) = 0;   // the year the window shows
    virtual void posten_ins_fenster(const QString& text) = 0;  // refill all overview lists
    virtual void alles_loeschen() = 0;                         // empty the overview lists
    virtual void posten_im_fenster_aendern(int art, int nr, bool flag) = 0;  // redraw one row
    virtual void zeigen() = 0;
    virtual void verbergen() = 0;
    virtual void schliessen() = 0;
    virtual void neu_zeichnen() = 0;                           // whole window, background erased
    virtual bool eingabe_offen() const = 0;                    // disclosure triangle of the entry panel
    virtual void eingabe_zuklappen() = 0;                      // set the triangle closed and redraw it
    virtual void eingabe_dreieck_sichtbar(bool sichtbar) = 0;  // show/hide the triangle, redraw it
    virtual void eingabe_knopf_aktiv(bool aktiv) = 0;          // open/close label enabled
    virtual void aendere_haushaltssummen_anzeige(int art, bool neu_berechnen) = 0;

    // Creates the main window of a year; installed by the window layer at start, by tests as a fake.
    using Fabrik = std::function<Hauptfenster_verbindung*(KAVELO_daten& speicher)>;
    static void fabrik_setzen(Fabrik fabrik);
    static Hauptfenster_verbindung* erzeugen(KAVELO_daten& speicher);

private:
    static Fabrik& fabrik();
};
