#pragma once
// The rows of the booking listings: one row per booking found, its number in a hidden last
// column, and the closing balance row of an account listing or sum row of an item listing.
#include "core/listings/auflistungs_tabelle.h"
#include "core/listings/auflistungs_zeitraum.h"
#include "core/model/index_datum.h"

#include <QString>

#include <memory>

class KAVELO_daten;
class such_ergebnisse;

namespace Auflistungen {

inline constexpr int k_spalte_nummer = 7;

// What the rows of one listing depend on.
struct Buchungs_auftrag {
    int art = 0;                 // k_konto account form, k_haus household form, -1 search result
    int typ_der_auflistung = 0;
    QString waehrungs_wahl;      // display currency; empty: none
    QString konto_typ;           // listed account, hex
    QString haushalts_typ;       // listed item, hex ("0000" all)
    int untertyp = -1;           // listed sub-item; below 1 the whole item
    Zeitraum_art zeitraum_art = Zeitraum_art::gesamtes_jahr;
    QString end_datum;           // YYYYMMDD
    int end_jahr = 0;
    int gewaehltes_jahr = 0;
};

// The eight headings of a booking listing.
void buchungs_kopf(Auflistungs_tabelle& t);
// Fills t (emptied first) with the bookings of the found list. Returns the empty text, or
// "M007" when a year of the rows or of the closing row could not be loaded (its rows and
// the closing row are then left out).
QString bringe_ins_fenster(const such_ergebnisse& suche, const Buchungs_auftrag& auftrag, Auflistungs_tabelle& t);

// The booking of a row: the entry of the found list that carries the row's booking number;
// none for a closing row or a number the list does not hold.
buchungs_zeiger lade_einen_datensatz(const such_ergebnisse& suche, const Auflistungs_tabelle& t,
                                                 int zeile);

// The data of a year of the global year list, loaded when missing; nullptr when it cannot be.
KAVELO_daten* jahres_daten(int jahr);

// A booking's amount in a currency as its row shows it: the amount it carries in that
// currency, else its first amount converted at the booking date.
double betrag_in_waehrung(const index_datum& b, const QString& waehrung);

} // namespace Auflistungen
