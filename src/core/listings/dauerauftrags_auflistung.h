#pragma once
// The standing-order listing: one row per standing order of a year that passes the filters,
// the four filter pop-ups filled from the rows listed, the filters taken from the pop-ups,
// and the order of a row found again before it is changed or deleted.
#include "core/base/popup_zeilen.h"
#include "core/base/texte.h"
#include "core/model/buchungsliste_verbindung.h"

#include <QStringList>

#include <array>
#include <vector>

class KAVELO_daten;
class index_datum;

namespace dauerauftrags_auflistung_texte {
KAVELO_TEXT(dauerauftrags_auflistung_texte, k_txt_auftrag_nicht_mehr_da,
            "Der Dauerauftrag dieser Zeile ist nicht mehr vorhanden. Die Liste wurde neu aufgebaut.")
} // namespace dauerauftrags_auflistung_texte

namespace Dauerauftrags_auflistung {

// Filter i (0 period, 1 source account, 2 target account, 3 household item, 4 never set):
// 0 off; the period is a month for 1 to 12, else a year. filter_wert has bit i set for
// every filter that is on.
struct Filter {
    std::array<int, 5> filter{};
    int filter_wert = 0;
};

// An order passes when every filter that is on matches it (a value of 0 never matches).
bool passt(const index_datum& auftrag, const Filter& f);

struct Zeile {
    QStringList zellen;  // the texts of the listing's fields
    int tag = -1;        // position in the year's standing orders when listed
    int record_nr = 0;   // the order's number, which names it while positions move
};

// The rows of the orders that pass, in the order of the year's standing orders, each with the
// texts of felder (of the order split for display; f_buchungsnr is its last execution date).
std::vector<Zeile> einzeilige_listung(KAVELO_daten& speicher, const Filter& f, const Buchungsfelder& felder);

// A filter pop-up and whether it can be chosen (3 rows or more).
struct Filter_popup {
    Fensterbearbeitung::Popup popup;
    bool aktiv = false;
};

// The first row of pop-up i (tag 0): the whole period, all accounts, all household items.
QString erste_zeile(int i);

// Refills every pop-up whose first row (or none) is chosen from the orders of the rows
// listed; a pop-up with a value chosen keeps its rows. Numbers outside the year's account
// or item numbering, and accounts or items the year no longer has, add nothing.
void belege_filter(KAVELO_daten& speicher, const std::vector<Zeile>& zeilen, std::array<Filter_popup, 4>& popups);

// The filters of the tags chosen in pop-ups 0 to 3 (0: off).
Filter Filter_anwenden(const std::array<int, 4>& tags);

// The position of the row's order: its place when that still holds the order of that
// number, else wherever the number stands; -1 when the order is gone.
int auftrag_finden(const KAVELO_daten& speicher, int tag, int record_nr);

// Deletes the row's order; false (nothing changed) when it is gone or the year takes no change.
bool auftrag_loeschen(KAVELO_daten& speicher, int tag, int record_nr);

} // namespace Dauerauftrags_auflistung
