#pragma once
// The main window's date-check timer as the year data set sees it. The window class that
// implements Hauptfenster_verbindung also implements Datums_pruefung_verbindung; tests
// install a recording fake.

class Datums_timer {
public:
    virtual ~Datums_timer() = default;
    enum Modus { aus = 0, einmal = 1, wiederholt = 2 };
    virtual int modus() const = 0;
    virtual void setze_modus(int modus) = 0;
    virtual int periode() const = 0; // milliseconds
    virtual void setze_periode(int millisekunden) = 0;
};

class Datums_pruefung_verbindung {
public:
    virtual ~Datums_pruefung_verbindung() = default;
    virtual Datums_timer& datum_ueberpruefung() = 0;
};
