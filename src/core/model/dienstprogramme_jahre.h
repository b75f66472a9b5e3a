#pragma once
// Reading whole files and bringing further years into the global year list.
#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstddef>
#include <stdexcept>

namespace Dienstprogramme {

// A file that exists could not be opened or read.
class Lesefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of a file, bytes unconverted; one NUL byte when the path names no
// file. Throws Lesefehler when an existing file cannot be read.
QByteArray lade_gesamtdaten(const QString& pfad);

// The slot of a year in Felder_dim::haushalts_daten, or -1. A slot matches when the
// absolute value of its gueltiges_jahr is the year, so a reserved slot is found too.
// With laden the year is loaded when it is not yet: into its reserved slot, or into a
// slot appended for it that is removed again when the load fails. Every such call for a
// loaded year counts one more user, links it as the working year's previous year when it
// is the year before, and recomputes its plan sums when it is not today's year.
int lade_neue_haushaltsdaten(bool laden, int jahr);

// Loads the year of a value: a year (1901-9999), a date YYYYMMDD, or 1900 and less for
// today's year. Returns its slot or -1.
int checke_haushaltsdaten_jahr_geladen(int jahr_oder_datum);

// The year the program counts as the present one, given the clock's year: that year, or the
// working year (slot 0 of the year list, loaded) when the clock lies before it. It decides
// which year carries the settings block, whose previous year a booking may go to, and which
// year the windows show as this year.
int laufendes_jahr(int kalenderjahr);
// The same for the clock of the date object (Felder_dim::datumf; without it Felder_dim::aktuelles_jahr).
int laufendes_jahr();
// The program's present day as YYYYMMDD: today (Felder_dim::datumf), or the day the working year
// has reached when the clock lies behind it (its first day while it has no day of its own yet).
// Every listing, sum and window asks it for the day up to which the working year's bookings reach.
int laufendes_datum();
// The same for the clock's date uhrdatum (YYYYMMDD).
int laufendes_datum(int uhrdatum);
// laufendes_datum() as a date; invalid without the clock's date.
QDate laufender_tag();

// Takes a year out of the year list (the working year at slot 0 stays). Every link of
// another year to it as previous year is cleared first, so none points into freed memory.
void jahr_aus_liste_entfernen(std::size_t slot);
// Puts a blank set reserved for a year into a slot, clearing links to the set it replaces.
void slot_reservieren(std::size_t slot, int jahr);

} // namespace Dienstprogramme
