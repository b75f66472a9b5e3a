#pragma once
// The first year's household items and accounts, built from the rows of the first-run setup.
#include <QString>
#include <QStringList>

class KAVELO_daten;

namespace erstes_jahr {

// The year holds household items, accounts, bookings or standing orders of its own.
bool hat_daten(const KAVELO_daten& d);

// Prepares d as the empty working year of `jahr` in `ordner`, without loading a file: today (of
// the program's date object) as its current and last date, its file names, its year and its date
// range; marked changed.
void vorbereiten(KAVELO_daten& d, const QString& jahr, const QString& ordner);

// Builds the items and accounts of the setup rows into d, a freshly prepared year. Checks
// nothing and writes no file.
void erstes_einrichten(KAVELO_daten& d, const QStringList& haushaltsposten, const QStringList& konten);

// The previous and the next interest date of an account posted every `monate` months
// (1, 3 or 12; any other count is posted yearly), seen from `jahr`/`monat`; YYYYMMDD with day 30
// for a month's end.
struct Zinsdaten {
    int vorher = 0;
    int naechstes = 0;
};
Zinsdaten zinsdaten(int jahr, int monat, int monate);

} // namespace erstes_jahr
