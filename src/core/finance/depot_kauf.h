#pragma once
// The purchase and sale form of the portfolio overview on the one entry-form model of the
// booking windows: the form to its split record, the recording as a new or changed booking
// (a watched share of the depot becoming its holding), a stored depot booking back into the
// form, the further-currency rows of the form, and the booking-in of a holding without a
// clearing account.
#include "core/model/index_datum.h"
#include "core/model/zerlegter_datensatz.h"
#include "core/model/zusatz_betraege.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"

#include <QString>

#include <array>
#include <memory>

class KAVELO_daten;
class depot_aktie;

namespace depot_kauf {

enum class Art { keine, kauf, verkauf };

// What the form holds; accounts and items by internal number (0 none).
struct Formular {
    QString datum;
    QString text;
    QString preis;
    QString waehrung;                // currency code of the price
    Art art = Art::keine;
    int verrechnungskonto = 0;
    int haushaltsposten = 0;
    int untertyp = 2;                // sub-item code
    bool begleiter = false;          // the companion window exists: its rows count
    std::array<Buchungs_formular::Zusatzzeile, 3> zusatz{};
    QString aktien_daten;            // the share page as aktien_daten_holen gives it
};

// The split record: a purchase books from the clearing account into the depot (field 32 "0"),
// a sale the other way ("1"); without a kind fields 5, 6 and 32 stay empty.
zerlegter_datensatz datensatz(const Formular& f, int depot_nr);

// Empty, or the message when the sale neu would take more shares out of the depot than it
// holds from the sale's day on (alter: the stored booking neu replaces, its effect left out).
QString verkauf_ueber_bestand(const KAVELO_daten& speicher, const index_datum& neu, int depot_nr,
                              const index_datum* alter);

struct Ergebnis {
    bool gebucht = false;                  // false: the errors are in satz.e_fehler
    zerlegter_datensatz satz;
    buchungs_zeiger buchung;  // the stored record
    bool watchlist_geaendert = false;      // a watched share became a holding
};

// Records the form as a new booking (alter none) or as the change of the stored booking alter
// (its number kept, the open windows told). A booking dated after the working year's date is
// refused ("M008"). Nothing is stored when a check fails (alter stays held); a stored change
// releases the edit mark of alter.
Ergebnis buchen(KAVELO_daten& speicher, const Formular& f, int depot_nr, const buchungs_zeiger& alter);

// Deletes the stored booking (its effect taken back, the open windows told). False when
// there is none or it is no longer stored.
bool loeschen(KAVELO_daten& speicher, const buchungs_zeiger& alter);

// A stored depot booking as the form shows it: the kind from its share data, as clearing
// account the side that is not the depot.
struct Geladen {
    QString datum;          // text date
    QString text;
    QString preis;          // booking amount, two decimals
    QString waehrung;
    Art art = Art::kauf;
    int verrechnungskonto = 0;
    int haushaltsposten = 0;
    int untertyp = 2;
    QString aktien_daten;   // the stored share data
};
Geladen laden(const index_datum& buchung, int depot_nr);

// The further-currency check of the form: price (empty counts as 0) and date as typed; a wrong
// date takes today's rates. Refreshes the rows and the bits of w; returns the error number of a
// wrong price (rows unchanged) or empty, with the checked price and rate date.
struct Pruefung {
    QString fehler;
    QString betrag;
    QString datum;   // YYYYMMDD, empty for today
};
Pruefung zusatzwaehrungen_pruefen(zusatz_betraege::Zeilen& zeilen, Buchungs_formular::Waehrungen& w,
                                  const QString& preis, const QString& datum);

// Booking-in of a holding without a clearing account: the date field only says whether it is
// empty (then 1 January of the depot's set-up year, else of the current year). Every error is
// collected ("M000" price 0, share not set up, count 0 or less, share already in the depot;
// "M001", "M002", "M026", "M027"); with any, nothing changes. A new share is set up only for a
// run without other errors.
struct Einbuchung {
    zerlegter_datensatz fehler;            // e_fehler
    std::shared_ptr<depot_aktie> bestand;  // the new holding, or none
};
Einbuchung einbuchen(KAVELO_daten& speicher, int depot_nr, const QString& datum, const QString& preis,
                     const QString& waehrung, const QString& aktien_daten);

} // namespace depot_kauf
