#pragma once
// The car-cost listing of one car household item: its fuel bookings over a period as
// records with distance, fuel, amount and consumption, with month, year and period records,
// and the table that shows them month by month.
#include "core/listings/auflistungs_auswahl.h"
#include "core/listings/auflistungs_tabelle.h"
#include "core/model/auto_daten.h"

#include <QString>

#include <vector>

class KAVELO_daten;

namespace Auflistungen {

struct Auto_auftrag {
    QString haushalts_typ;             // the car item's number, hex
    QString start_datum, end_datum;    // YYYYMMDD
    int start_jahr = 0, end_jahr = 0;
    int start_monat = 1;
    QString waehrung;                  // listing currency: fuel amounts and item costs
    bool fuer_monat = false;           // period of one month
    bool von_bis = false;              // period from a date to a date: a total record closes the list
};

// Position 0 the base record (its tacho_stand the reading the period starts from), then
// the fuel records, a month record (day 33) after each month and a year record (1333)
// after each year; a from-to period ends with a total record (1433) not counted in anzahl.
struct Verbrauchs_daten {
    std::vector<auto_daten> daten;
    int anzahl = 0;
};

// Rebuilds v for the period. Fuel records stand in odometer order within their year, each
// month record after the last earlier-dated record of its year. The base reading is the
// item's carried-over reading for a period from January, else that of the last fuel booking
// before the start date, falling back to the carried-over one. A year without the car item
// gives its fuel records with month costs of 0. Returns the empty text, or "M007" when a
// year could not be loaded (it gives no records).
QString autodaten_berechnen(const Auto_auftrag& auftrag, Verbrauchs_daten& v);

// Distances, fuel, amounts, costs and averages (litres per 100 km) of the records from
// position 1; with von_bis the total record is appended.
void verbrauchs_daten_bestimmen(Verbrauchs_daten& v, bool von_bis);

// The car household items of a year, named, with their number in four hex digits as tag.
std::vector<Auswahl_zeile> autoposten_zeilen(KAVELO_daten& d);

// Fills t (emptied first) with the car-cost table of v in the units of
// Felder_dim::Liter_meilen_anzeige. False, t untouched, when the item has no fuel sub-item
// in speicher.
bool autoposten_listung(KAVELO_daten& speicher, const Auto_auftrag& auftrag, const Verbrauchs_daten& v,
                        Auflistungs_tabelle& t);

} // namespace Auflistungen
