#pragma once
// The booking engine's modes and answer, and how a booking is sorted into a year.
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
