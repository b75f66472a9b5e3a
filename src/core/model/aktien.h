#pragma once
// Share records and the program-wide share table. A depot holding is depot_aktie.
#include "core/model/depot_aktie.h"

#include <QString>

#include <memory>
#include <vector>

// One calendar year of daily prices of one share, indexed by the 30/360 day number (1-360);
// index 0 holds the price carried into the year.
class kurs_daten_neu {
public:
    static constexpr int k_anzahl_kurse = 361;
    std::vector<double> kurse = std::vector<double>(k_anzahl_kurse, 0.0);
    int jahr = 0;
    QString waehrung;  // currency of the year's prices; empty: no price set for the year yet
};

// One share with its master data and its yearly price arrays. A year is found by the
// first array whose jahr equals it; the order of kurs carries no meaning.
class Aktien {
public:
    std::vector<kurs_daten_neu> kurs;
    QString wkn;
    QString name;
    int aktien_nr = 0;                 // unique in the share table, never reused
    int erstes_einrichtungsdatum = 0;  // YYYYMMDD
    QString waehrung;                  // currency of aktueller_kurs
    double aktueller_kurs = 0.0;
    int anzahl_nutzer = 0;             // holdings and watch-list entries of the working year
    int geloescht = 0;                 // 1: deleted by the user, dropped at the next change of year
    QString isin;
    QString Symbol;
};

// One dated price with the share's identifiers; also carries date and count of a share booking.
class kurs_datum {
public:
    int m_datum = 0;
    double z_kurs = 0.0;
    QString waehrung;
    QString name;
    QString isin;
    QString wkn;
    QString symbol;
};

namespace Felder_dim {
// The share table of all loaded years, addressed by position from 0 (aktienverwaltung::zuruecksetzen empties it).
extern std::vector<std::unique_ptr<Aktien>> aktien_daten;
} // namespace Felder_dim
