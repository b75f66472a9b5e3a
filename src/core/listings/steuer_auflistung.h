#pragma once
// The tax listing: the tax search of one calendar year on a result slot, and the rows of the
// bookings found, narrowed to one tax category and shown in a chosen currency.
#include <QList>
#include <QStringList>

#include <vector>

class KAVELO_daten;
class such_ergebnisse;

namespace Steuer_listung {

inline constexpr int k_spalten = 5;  // date, category, text, amount, found index (hidden)

// The years the year pop-up offers: the current year down to the year of the first date,
// newest first; at least the current year (also without a first date).
QList<int> jahre(int aktuelles_jahr, int erstes_jahr);

// Marks the record as a tax search over the whole calendar year.
void jahr_setzen(such_ergebnisse& suche, int jahr);

// Category "0" lists every booking found, another one the bookings whose category text
// equals it. The amounts in the currency waehrung; the last cell is the found index.
std::vector<QStringList> mache_auflistung(KAVELO_daten& speicher, const such_ergebnisse& suche,
                                          const QString& such_typ, const QString& waehrung);

// The export order: the found indexes of the rows, in list order.
void export_zeiger_setzen(such_ergebnisse& suche, const std::vector<QStringList>& zeilen);

} // namespace Steuer_listung
