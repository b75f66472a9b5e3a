#pragma once
// The two sums of a household row of the main window's overview by display kind, and
// their bold marking: an actual sum below its target is shown bold while the setting asks
// for it.
#include <QString>

#include <array>

class KAVELO_daten;

namespace Uebersicht {

struct Haushalts_zellen {
    QString wert1, wert2;  // the sums without currency symbol
    bool fett1 = false, fett2 = false;
};

// Field positions of the two sums: kind 0 month and year actual, 1 month actual and month
// target, 2 year actual and year target to date; monat is the month shown.
std::array<int, 2> positionen(int anzeige_art, int monat);

// The leading number of a cell text ("-120.00 €" → -120); 0 when it has none.
double fuehrende_zahl(const QString& text);

// Bold marks of the two cells: cell 1 below the month's target (kinds 0 and 1) or below
// cell 2 (kind 2); cell 2 below the year's target to date (kinds 0 and 2).
std::array<bool, 2> fett(int anzeige_art, double wert1, double wert2, double monats_soll, double jahres_soll);

// The cells of household item nr (0 and 1: the totals) in the currency given; markieren
// switches the bold marking on.
Haushalts_zellen haushalts_zellen(KAVELO_daten& jahr, int nr, int anzeige_art, int monat, const QString& waehrung,
                                  bool markieren);

} // namespace Uebersicht
