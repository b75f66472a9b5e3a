#pragma once
// The booking search: numbered result slots for the windows that list stored bookings,
// the years a search needs (loaded on demand), the search itself, and the operations on
// one booking found by its date and booking number.
#include "core/model/buchungsmodus.h"
#include "core/model/index_datum.h"
#include "core/model/such_ergebnisse.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace Buchungs_bearbeitung {

// --- Result slots ---
// The slot number is the position; a position may hold no record (nullptr).
extern std::vector<std::shared_ptr<such_ergebnisse>> ergebnisse;
extern int anzahl_ergebnisse;            // highest slot number handed out; -1 after init
extern int anzahl_genutzter_ergebnisse;  // users signed on

// Empties the slot list before a working year is loaded. While users are still signed on
// (the main window holds slot 0 when the data folder changes), slot 0 and its one user
// stay, so the next window to sign on never receives the main window's slot.
void init();
int fuer_ergebnis_anmelden();
// Gives a slot back; a number that was not handed out (or was cut away) is ignored.
void fuer_ergebnis_abmelden(int slot);
// The record of a slot, or nullptr.
such_ergebnisse* ergebnis(int slot);

// --- Years ---
// Position of the year in Felder_dim::haushalts_daten (a reserved placeholder counts), or -1;
// with laden a year not in the list is loaded through the shared year loader.
int suche_jahr(int jahr, bool laden);
// Position of the year holding its data, loaded when needed (a reserved placeholder is filled
// from its file), or -1 when they cannot be had.
int verfuegbares_jahr(int jahr);
// Makes a year available: its position as decimal text, or "M007" when its data cannot be
// loaded (also when its reserved placeholder could not be filled). Sets its users to 1.
QString lade_buchungsdaten(int jahr);
// Loads every year between the two (either order), the larger first.
void lade_buchungsdaten_mehrere_jahre(int jahr1, int jahr2);
// Upper bound of the year's bookings (count - 1), or -1 when the year is not in the list.
int anzahl_daten_ermitteln(int jahr);

// --- Search ---
// Fills the slot's found list with the matching bookings of its years and dates, closed
// by one empty element. Returns the empty text, or "M007" when a year of the range could
// not be loaded: then the found list holds only the closing element.
QString daten_suche(int slot);
// Position of a booking number in the slot's found list (the last one wins), or -1.
int suche_buchungs_nr_aus_ergebnis(int slot, qint64 nummer);

// --- Bookings by number ---
// A booking whose number is below this counts as not yet numbered.
inline constexpr qint64 k_kleinste_buchungsnr = 99991333;
// Answers of sortiere_geaenderten_datensatz_ein besides positions, -1 and 0.
inline constexpr int k_nicht_gefunden = -2;           // the old booking was not found: nothing changed
inline constexpr int k_jahr_nicht_verfuegbar = -3;    // the target year cannot be loaded: nothing changed

// The stored booking of that date and number with its index set, or nullptr.
buchungs_zeiger buchungs_nummer_suchen(int datum, qint64 nummer);
void edit_flag_bearbeiten(qint64 nummer, int datum, bool wert);
// Deletes the stored booking with the record's date and number; false (and a line in the
// error protocol) when there is none.
bool loeschen(const index_datum& buchung);
// Sorts a booking into its year; jahr_index below 0 finds (and loads) the year. Answers the
// upper bound of that year's bookings, or -1 when the booking has no date or its year
// cannot be loaded.
int sortiere_ein(const buchungs_zeiger& buchung, Einsortierung art, int jahr_index);
// Stores a changed booking (alt: before, neu: after; either may be nullptr). Answers the
// booking's position, -1 after a deletion, 0 when there was nothing to do, or one of the
// two refusals above.
int sortiere_geaenderten_datensatz_ein(const buchungs_zeiger& alt,
                                       const buchungs_zeiger& neu);

// --- Odometer ---
// Highest odometer reading among a car item's bookings of a year (or of a date's year);
// item 0 or below is a list position. With aktualisieren the item's totals are written and
// each year whose totals change is marked changed.
double max_km_stand_feststellen(int item, int jahr, bool aktualisieren);

// Program-start state: one empty slot, no users.
void zuruecksetzen();

} // namespace Buchungs_bearbeitung
