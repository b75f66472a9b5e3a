#pragma once
// The depots of the portfolio overview and their holdings: which accounts of a year are
// offered as depots, the rows of a depot's holdings list with their row keys, and the take-over
// of a holding's stop and sell price.
#include <QString>

#include <array>
#include <memory>
#include <vector>

class KAVELO_daten;
class Konto_haushaltsdaten;
class depot_aktie;

namespace depot_bestand {

// The accounts at positions 1 onwards whose type is 7 or more and whose display position lies in
// 1 to 65534, in account-list order. Each one's own holding list is rebuilt from the year's
// holdings and watch-list entries of its number (the same objects).
std::vector<Konto_haushaltsdaten*> depots_anbieten(KAVELO_daten& jahr);

// "P;S": a position and a share's registry index, 0 written as nothing.
QString zeilen_schluessel(int position, int aktien_index);
// Part 1 or 2 of a row key as a number; a missing or empty part counts as 0.
int schluessel_teil(const QString& schluessel, int teil);

// One row of the holdings list: name, count, purchase date, purchase price, current price,
// value, change, stop price, sell price and the row key.
struct Bestandszeile {
    std::array<QString, 10> zellen;
    int position = 0;       // in the depot's own list
    int aktien_index = -1;  // in the share registry, -1 when the share is not registered
};
// The holdings (not the watch list) of the depot with more than 0.1 shares, in list order.
// A share not in the registry gives a row without name and prices.
std::vector<Bestandszeile> bestandszeilen(const Konto_haushaltsdaten& depot, bool investment);

// The change cell: the value's gain or loss in percent of the purchase price; empty for a value
// of 0 or a holding without a purchase price.
QString veraenderung(double wert, double kaufpreis);

// The holding at that position of the depot's own list, or nullptr.
depot_aktie* bestand(const Konto_haushaltsdaten& depot, int position);

// Stop and sell price as typed, each with the currency chosen beside it. The prices are stored
// in the holding's own currency (converted at today's rate from another one) and the year is
// marked changed. Result: the error number of the first wrong price (the sell price first,
// nothing stored), or empty with the stored prices as text.
struct Zusatzdaten {
    QString fehler;
    QString verkaufs_kurs;
    QString stopp_kurs;
};
Zusatzdaten zusatzdaten_uebernehmen(KAVELO_daten& jahr, depot_aktie& bestand, const QString& verkauf,
                                    const QString& verkauf_waehrung, const QString& stopp,
                                    const QString& stopp_waehrung);

} // namespace depot_bestand
