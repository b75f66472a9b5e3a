#pragma once
// The share registry: lookups in the share table, daily price history, the share data of
// a booking, depot valuation, the stop/sell/watch check, share set-up and the merge of
// shares read from year files.
//
// A share is addressed by its position in Felder_dim::aktien_daten (from 0, -1 for none);
// where noted an argument below 0 is minus a share number. Positions are never kept
// across a call that can load a year: such a load may add shares or replace year arrays.
#include "core/model/aktien.h"
#include "core/model/indexdatum.h"

#include <QString>
#include <QStringList>

#include <optional>

class zerlegter_datensatz;
class KAVELO_daten;

namespace aktienverwaltung {

// --- Module state ---

// A price or share could not be taken over (year too old, previous year not loadable,
// share without a name). Read by the price import when it ends.
extern bool falsche_aktien_daten_flag;
// The price-event rows of the last stop/sell/watch check (see checke_stop_kurse).
extern QStringList e_aktien_kurs_warnung;

// Start of a price import: clears falsche_aktien_daten_flag so that only this import's
// faults are reported.
void aktien_import_beginnen();

// Empties the share table and the module state.
void zuruecksetzen();

// --- Lookup ---

// Position of the share with that number, or -1 (deleted shares are found too).
int suche_aktien_index(int aktien_nr);
// Position of the first share that one of the identifiers names, or -1. Upper case on both
// sides; the ISIN is always compared, then the WKN, or only when no WKN is given the symbol,
// each against the share's WKN, ISIN and symbol. A pass with the texts as given comes first;
// only when it finds nothing, both sides are cut before their first "." ("BAS.DE" as "BAS").
int suche_aktien_index_isin(const QString& isin, const QString& wkn, const QString& symbol);
// Identifying text of a share (position, or minus its number): 0 ISIN, else WKN, else symbol;
// 1 WKN; 2 symbol; 3 name; -1 "WKN/symbol" (or the one that is not empty); else empty.
// Empty for a share that is not in the table.
QString isin_wkn_holen(int aktie, int code);

// --- Prices ---

// Stores a dated price (m_datum, z_kurs, waehrung of the record) for a share (position, or
// minus its number) and writes it forward over the following days of its year that held
// the replaced value; refreshes the current price for a price of the current year. Years
// before the previous one, and a previous year whose data cannot be loaded, are refused
// (falsche_aktien_daten_flag). Prices of 0.009 or less are not written. Result: the position
// of the year's array (-1 when refused or there is none) and the date's day number.
indexdatum aktien_kurs_uebernahme(int aktie, const kurs_datum& kurs);
// Position of the year's array of a share (-1 none) and, for a date (a value above 10000),
// its day number (-1 for a bare year or when the share has no array for the year).
indexdatum suche_aktien_jahreskurs_index(int datum_oder_jahr, int aktie);
// Price of the share (position, or minus its number) stored for the date, with its currency;
// none when the share or its year array is missing.
std::optional<kurs_datum> suche_aktien_kurs(int datum, int aktie);
// The same price in the wanted currency (converted at the date's rate, 2 decimals); none
// when there is no price.
std::optional<double> nur_aktien_kurs(int datum, int aktie, const QString& waehrung);

// --- Share data of a booking ---

// The share page of a booking window's companion, as typed.
struct Aktienseite {
    QString aktien_tag;           // tag of the chosen share row: a share number, "-1" for a new share
    QString anzahl;               // count
    bool anzahl_aktiv = true;     // the count field is enabled
    QString kurs;                 // price
    QString waehrung;             // currency code of the chosen row
    QString name;
    QString isin;
    QString wkn;
    QString symbol;
};

// The share page checked and in entry form: share number TAB count chr(7) price chr(7)
// currency chr(7) TAB name TAB ISIN TAB WKN TAB symbol TAB. Or the first fault's error
// number: "M002" count or price, "M026" ISIN not 12 characters, "M027" no identifier or no
// name. Without a chosen share row the share counts as new ("-1").
QString aktien_daten_holen(const Aktienseite& seite);

// Completes the stored share data of a booking on an investment account (account number,
// purchase flag, booking date, booking amount and currency): share number from the account,
// price and currency from the price history, count from amount and unit price (the price
// times the issue surcharge on a purchase), kind from the purchase flag. Returns the five
// completed fields, each followed by chr(7), or the text unchanged when nothing was missing.
// "M020" when the count must be computed and no price above 0 is at hand. May load the
// booking's year.
QString checke_aktien_daten_investkto(const QString& aktien_daten, int konto_nr, bool kauf, int datum,
                                      double betrag, const QString& waehrung);

// --- Depot valuation ---

// Revalues every share depot of the working year (and of the date's year when that is
// earlier) from the date on, across the years up to today, and refreshes the accounts' rows.
void berechne_neue_depotkonten_summen(int datum);
// Revalues one share depot (internal account number) from the date on: each day's value is
// the sum over its holdings of the day's count times the day's price in the account's
// currency. Years of the range are loaded when needed.
void depot_summen_eines_depot_berechnen(int konto_nr, int datum);
// Revalues one share depot of one data set (account position) from the day number to the end
// of the year, from its holdings and the prices of the data set's year.
void depot_tage_bewerten(KAVELO_daten& jahr, int konto_position, int erster_tag);

// --- Stop, sell and watch prices ---

// Compares every holding and watch-list entry of the working year with today's price of its
// share and replaces e_aktien_kurs_warnung by one row per event: share number TAB depot
// number TAB code (0 stop, 1 sell, 2 watch) TAB the entry's currency TAB limit TAB price,
// amounts with 2 decimals. Entries whose share has no price for today, or a price of 0 or
// less, raise nothing. True when a row was found.
bool checke_stop_kurse();

// --- Set-up and merge ---

// Sets up a share, or finds it by ISIN, WKN or symbol. A new share gets the next free number
// (the working year's naechste_aktien_nr counter), the given data and price arrays of the
// current and the previous year filled with the price. A found share only has its empty
// fields filled. Position, or -1 (falsche_aktien_daten_flag set) for a blank name.
int neue_aktie_einrichten(int datum, const QString& name, const QString& isin, const QString& wkn,
                          const QString& symbol, double kurs, const QString& waehrung);
// The share of a split booking (field 28: its number, negative for a new share described by
// fields 30, 31, 33-35 and 42): its position, or -1.
int neue_aktie_einrichten_mit_datensatz_zerlegt(const zerlegter_datensatz& satz);
// The share of a dated price: found by its identifiers (the price is then taken over) or set
// up. Position, or -1 when the set-up is refused.
int neue_aktie_mit_kursdatum_einrichten(const kurs_datum& kurs);
// A share read from a year file (one year array at the front): appended when its number is
// new, otherwise only its year array replaces or joins the known share's arrays.
void uebernehme_aktie(std::unique_ptr<Aktien> satz);

} // namespace aktienverwaltung
