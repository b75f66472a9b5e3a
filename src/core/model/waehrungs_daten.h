#pragma once
// Currency records and the program-wide currency table.
#include <QString>

#include <memory>
#include <vector>

// One calendar year of daily rates of one currency, indexed by the 30/360 day number (1-360).
// Index 0 belongs to no date but is stored and filled with the other values. A year of a
// currency without daily rates (home currency, former euro currency) may hold no values.
class kurs_daten {
public:
    static constexpr int k_anzahl_kurse = 361;
    std::vector<double> kurse = std::vector<double>(k_anzahl_kurse, 0.0); // rate of each day; 0 = none stored
    int jahr = 0;                               // calendar year of the array
};

// One currency. Kinds (landeswaehrung): 0 foreign currency with daily rates,
// 1 home currency (rate 1), 2 former euro currency with the fixed rate in aktueller_umrechnungskurs.
class waehrungs_daten {
public:
    QString wkn;                            // currency code; former euro codes keep their blanks (" DM ")
    QString anzeige_text;                   // display symbol ("€", "$", "CHF")
    double aktueller_umrechnungskurs = 0.0; // current rate (kind 0), 1.0 (kind 1), fixed rate (kind 2)
    QString land;                           // country, or the country mark of a former euro currency
    std::vector<kurs_daten> kurs;           // yearly rate arrays, searched by jahr
    int landeswaehrung = 0;                 // kind 0, 1 or 2
    int erstes_einrichtungsdatum = 0;       // set-up date YYYYMMDD
    int geloescht = 0;                      // deletion mark, non-zero = deleted by the user
};

namespace Felder_dim {
extern std::vector<std::unique_ptr<waehrungs_daten>> waehrungen; // the currency table of all loaded years
} // namespace Felder_dim
