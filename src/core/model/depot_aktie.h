#pragma once

#include <QString>
#include <vector>

// One holding of a share in a depot account (liste 0) or on its watch list (liste 1).
class depot_aktie {
public:
    double gesamt_anzahl = 0.0;
    int gehoert_zu_depot = 0;      // internal number of the depot account; negative once it is deleted
    int liste = 0;
    int datum_des_ersten_kaufs = 0;
    double gesamt_kaufpreis = 0.0;
    QString waehrung;
    double stopp_kurs = 0.0;
    double verkaufs_kurs = 0.0;
    int interne_nr = 0;
    int aktien_nr = 0;
    std::vector<double> anzahl = std::vector<double>(361, 0.0);  // count held per day number 0..360
    double ausgabe_aufschlag = 0.0;
    int neue_kurs_daten_flag = 0;
};
