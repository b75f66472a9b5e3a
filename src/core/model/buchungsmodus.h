#pragma once
// The booking engine's modes and answer, how a booking is sorted into a year, and what the
// engine asks of a row of the main window's booking list.
#include <QString>

// How the booking engine applies a booking.
enum class Buchungsmodus {
    neu = 0,                  // a new booking
    neue_werte = 1,           // the new values of a changed booking
    zuruecknehmen = 2,        // a stored booking taken back out of the sums
    in_plankopie = 3,         // added in a planning or forecast copy
    aus_plankopie = 4,        // taken back in a planning or forecast copy
    nur_haushaltsposten = 10, // the household item's part only
};

// What the engine did with a booking: applied, or refused with the error number it showed
// (empty where nothing was checked: no booking, or a year that takes no change).
struct [[nodiscard]] Buchungsergebnis {
    bool angewandt = false;
    QString fehler;
    explicit operator bool() const { return angewandt; }
};

// How a booking is sorted into index_feld: as read from its file, or as a change of the year.
enum class Einsortierung { geladen, geaendert };

// What the engine asks of a row of the booking list.
struct Zeilenauftrag {
    enum class Art {
        anhaengen, // a new row at the end
        fuellen,   // row zeile takes the booking's columns
        entfernen, // row zeile goes
    };
    Art art = Art::anhaengen;
    int zeile = -1; // from 0; none for anhaengen

    static Zeilenauftrag anhaengen() { return {}; }
    static Zeilenauftrag fuellen(int zeile) { return {Art::fuellen, zeile}; }
    static Zeilenauftrag entfernen(int zeile) { return {Art::entfernen, zeile}; }
};
