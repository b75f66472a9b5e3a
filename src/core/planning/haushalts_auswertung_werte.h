#pragma once
// The household evaluation's values: plan (Soll) against actual (Ist) of one household item
// month by month, and the year's income against its expenses. Only reads the year data.
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class KAVELO_daten;

namespace haushalts_auswertung {

// One list row: the three value columns of a month, or of the year.
struct Zeile {
    std::array<double, 3> werte{};
    bool kursiv = false;  // a month after the last month reached
};
// Rows 0..11 January to December, row 12 empty, row 13 the year.
using Liste = std::array<Zeile, 14>;

// Ist, Soll and their difference for the item at list position posten, in waehrung (empty:
// the year's household currency). The difference is positive when better than planned:
// Ist - Soll for an income item, Soll - Ist for an expense item; item 0 is always the expense
// side, item 1 the income side. All amounts are magnitudes.
Liste soll_ist(KAVELO_daten& jahr, int posten, const QString& waehrung, int maximaler_monat);
// Income (item 1), expenses (item 0) and income - expenses.
Liste einnahmen_ausgaben(KAVELO_daten& jahr, const QString& waehrung, int maximaler_monat);
// Whether the item at list position posten counts as income: item 1, and a household item
// whose income flag is not 0; the screen, the exports and the report all ask here.
bool ist_einnahme(KAVELO_daten& jahr, int posten);

// The household items from position 2 in list order: each expense item goes to ausgabe at
// once; the positions of the income items are returned in their order.
std::vector<int> ausgaben_zuerst(KAVELO_daten& jahr, const std::function<void(int)>& ausgabe);

// A cell text: two decimals, no digit before the mark for an integer part of 0 (".50").
QString zelle(double wert, QChar komma = QLatin1Char('.'));

// The lines of the all-items export for the year and the months 1..maximaler_monat: an
// empty line, the period and column headers, the expense items and their total, an empty
// line, "Einnahmen", the income items and their total; fields separated by TAB. Every
// difference is positive when better than planned, the totals' too.
QStringList sammel_posten_export(KAVELO_daten& jahr, const QString& waehrung, int maximaler_monat,
                                 QChar komma = QLatin1Char('.'));

} // namespace haushalts_auswertung
