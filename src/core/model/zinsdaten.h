#pragma once

#include <vector>

// Interest record of an account; element 0 of an account's list is the one in use.
class zinsdaten {
public:
    std::vector<double> zinssummen;             // balance at the end of each day number 0..360
    std::vector<double> zinssatz = std::vector<double>(3, 0.0);  // rates of tiers 1..3
    int zins_datum = 0;
    int voriges_zinsdatum = 0;
    int zins_periode = 0;
    int uebernahme_periode = 0;
    int zins_uebernahme_datum = 0;
    int zins_uebernahme_periode = 0;
    std::vector<double> zinsstufen_summen = std::vector<double>(3, 0.0);  // limits of tiers 1..3
    std::vector<double> positive_zinssummen;    // 0 the year, 1..12 the months
    std::vector<double> negative_zinssummen;
    double positive_gesamt_zinsen = 0.0;
    double negative_gesamt_zinsen = 0.0;
    double berechnete_habens_zinsen = 0.0;
    double berechnete_soll_zinsen = 0.0;
    std::vector<int> zins_flag = std::vector<int>(3, 0);
    int haushaltstyp = 0;
    int untertyp = 0;
    double zinsberechnungs_betrag = 0.0;
    double ak_negativ_zinsen = 0.0;
    double ak_positiv_zinsen = 0.0;
    int feiertage = 0;
    double vorjahres_kontostand = 0.0;
};
