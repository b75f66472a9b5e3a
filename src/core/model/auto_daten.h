#pragma once
// One row of the car listing: a fill-up, or a month or year summary row. Distances are in
// kilometres and volumes in litres whatever units were typed; the two flags keep those units.
#include <QString>

class auto_daten {
public:
    int datum = 0;                        // YYYYMMDD; summary rows: day 33 (month), 1333 (year)
    double gefahrene_strecke = 0.0;       // km since the previous reading, set by the listing
    double gesamt_verbrauch = 0.0;        // litres of this fill-up, or of the period
    double durchschnitts_verbrauch = 0.0; // litres per 100 km, set by the listing
    double tacho_stand = 0.0;             // odometer reading in km
    int tacho_flag = 0;                   // typed in 0 km, 1 miles
    int verbrauch_flag = 0;               // typed in 0 litres, 1 US gallons
    double betrag = 0.0;                  // amount in the home currency
    QString waehrung = QStringLiteral("\"\""); // its currency code; two double quotes for none
    double gesamtsumme = 0.0;             // sum of the car item for a summary row's period
};
