#pragma once
// The currency table: lookups, rate lookup for a date, conversion through the home
// currency, storing rates and merging currency records read from data files.
//
// A rate is the number of units of a currency per one unit of the home currency
// (Felder_dim::e_landes_waehrung). Codes compare trimmed and without regard to case;
// every lookup takes the first match.
//
// Date texts of the rate lookup: empty (today), a text date in the system order, YYYYMMDD,
// a day number 1-360 of the current year, or year "#" day number; 0 means today.
#include "core/model/waehrungs_daten.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace waehrungsverwaltung {

// Today for rates, share prices and the values they give, as YYYYMMDD: the clock's day, or when
// the clock lies before the working year the day that year has reached (its first day when it
// has reached none). Felder_dim::m_aktuelles_datum without the clock.
int heutiges_datum();
// The same as a date; invalid without the clock's date.
QDate heutiger_tag();

// --- Table and lookups ---

// Sets the home, former home and display currency from the table (the last entry of each kind wins).
void waehrungen_checken();
// Short display form of a code: a blank and the display symbol, at most four characters;
// the home code's form for a code the table does not hold. An empty code means the home currency.
QString e_waehrung(const QString& code);
// Position of a code in the table, or -1.
int suche_waehrungs_index(const QString& code);
// Code (as stored) of the first currency showing this display symbol, or empty.
QString suche_waehrung_aus_anzeige(const QString& anzeige);
// 1 for the code of a home-currency entry, 2 for a former euro code (blanks count), else 0.
int checke_alte_euro_waehrung(const QString& code);

// The rows of a currency pop-up: display symbols (trimmed) of the home and foreign
// currencies in table order, and separately those of the former euro currencies.
struct Pop_up_eintraege {
    QStringList waehrungen;
    QStringList euro_waehrungen;
};
Pop_up_eintraege pop_up_eintraege();

// --- Rate lookup and conversion ---

// Fixed euro rate of a former euro code, else 1.
double suche_euro_umrechnungs_kurs(const QString& code);
// Position of a year's rate array in the currency's kurs list, or -1. Loads the year's
// data file first unless a data file is being read.
int suche_jahr_waehrungskurse(int index, int jahr);
// Rate of the kind-0 currency at a table position for a date. A day without a stored
// rate takes the nearest earlier rate of its year; a year without rates takes today's
// rate; failing both the current rate, and finally 1. Never 0 or less.
double suche_kurs_daten(const QString& datum, int index);
// Rate of a currency for a date; index -1 looks the code up. Never 0 or less.
double suche_umrechnungskurs(const QString& code, const QString& datum, int index = -1);

// Amount converted from one currency into another for a date, rounded to two decimals;
// between two foreign currencies through the home currency, rounded at each step.
double waehrungs_umrechnung_double_neu(double betrag, const QString& von, const QString& nach,
                                       const QString& datum);
// The same for an amount text (point as decimal mark); result with two decimals and a point.
QString waehrungs_umrechnung_neu(const QString& betrag, const QString& von, const QString& nach,
                                 const QString& datum);
// The same for a day: 0 today, 1-360 a day of the current year, or year * 10000 + day number.
double waehrungs_umrechnung_jul_dat(double betrag, const QString& von, const QString& nach, int tag);

// --- Storing rates and merging ---

// Stores one daily rate (units per home unit) of a currency named by code or, with an
// empty code, by table position. Date forms: empty (today), a typed date, year TAB day
// number, YYYYMMDD, or a day number 1-360 of the current year. Today's rate is written
// forward to day 360. Rates of 0 or less, years before the previous year and currencies
// without that year's array store nothing. Marks the year's data set as changed.
void uebernehme_waehrungskurs(const QString& datum, const QString& code, double kurs, int index);
// Takes a currency record into the table: an unknown code is appended; a known code
// given as a kind-0 record gains or replaces the record's first rate year.
void uebernehme_waehrung(std::unique_ptr<waehrungs_daten> satz);

// Year change of the table: removes deleted kind-0 currencies and gives every other one a
// first rate year for the new year filled with its current rate.
void waehrungen_jahreswechsel(int neues_jahr);

// Marks the data set of a loaded year (and for a year of 0 or less the working year) as changed.
void markiere_geaendert(int jahr);

// Empties the currency table.
void zuruecksetzen();

// --- Shared number forms ---

// A value rounded to the given decimals as text: no thousands separator, a point, a minus
// sign only for a value that stays negative.
QString betrags_text(double wert, int dezimalen);
// A value rounded to the given decimals.
double runde(double wert, int dezimalen);

} // namespace waehrungsverwaltung
