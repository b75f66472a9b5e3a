#pragma once
// Applying the change or deletion of one stored booking to the year data: sums out and in,
// the booking index, standing orders, the lists of new bookings, the open change and review
// windows and the listing refresh. Every window that changes stored bookings goes through it.
#include "core/model/index_datum.h"

#include <QString>

#include <memory>

class KAVELO_daten;

namespace Fensterbearbeitung {
class Gefundene_buchungen_fenster;
}

namespace Buchungs_aenderung {

enum class Ablage {
    keine,          // nothing changed: fehler holds the error number, or the engine showed its refusal
    geloescht,      // the old booking left the data
    an_ort,         // same date: the stored booking took the new values, number and place
    verschoben,     // another date of the same year: filed under it with a new number
    anderes_jahr,   // a date of the other year: filed there, number kept
    dauerauftrag,   // dated after the reference date: a standing order; the old booking left
    neue_buchung,   // no old booking: the new one was booked
};

struct Ergebnis {
    Ablage ablage = Ablage::keine;
    QString fehler;                          // error number when ablage is keine, else empty
    buchungs_zeiger buchung;    // the stored record now (standing order: the order)
};

struct Optionen {
    // A deletion leaves every sum as it is; only the booking goes.
    bool summen_behalten = false;
    // The calling window keeps its own rows; the notification of open windows passes it over.
    const Fensterbearbeitung::Gefundene_buchungen_fenster* eigenes_fenster = nullptr;
    // The year whose sums the old booking leaves (one of any loaded year); none: the working year.
    KAVELO_daten* jahr_der_buchung = nullptr;
};

// The date after which a booking becomes a standing order: the working year's current date.
int bezugsdatum(KAVELO_daten& speicher);

// alt: the stored booking (found again by its date and number; a copy will do), or nullptr
// for an additional booking. neu: its new version, or nullptr for a deletion. A new version
// dated after bezugsdatum, or marked as a standing order, becomes a standing order. Every
// check runs before the first change: a booking no longer stored ("M009") or a target year
// that cannot be had ("M007") change nothing; a refusal of the booking engine puts the old
// booking's amounts back; a standing order without a source account of the working year
// ("M012") changes nothing either.
Ergebnis aenderung_bearbeiten(KAVELO_daten& speicher, const buchungs_zeiger& alt,
                              const buchungs_zeiger& neu, const Optionen& optionen = {});

// True when the standing order names no source account of jahr: it could never be booked
// there, and is refused as the booking would be ("M012").
bool auftrag_ohne_quellkonto(const KAVELO_daten& jahr, const index_datum& auftrag);

// The list of new bookings of one year after a change: the element with that number takes the
// new record and its row is rewritten, or, with no record, element and row go.
void eingabeliste_aufdatieren(KAVELO_daten& jahr, const buchungs_zeiger& buchung, qint64 nummer);

} // namespace Buchungs_aenderung
