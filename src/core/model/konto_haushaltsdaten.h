#pragma once

#include "core/model/depot_aktie.h"
#include "core/model/zinsdaten.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One household item or account of a year.
class Konto_haushaltsdaten {
public:
    QString planungs_summen;                         // stored plan line of a household item
    int typ = 0;
    int nr = 0;                                      // internal number, stable for the item's life
    QStringList namen;                               // entry 0 the name, then sub-item names / bank texts
    std::vector<std::vector<double>> untertypsummen; // [sub-item code - 2][month 0..12]
    int erstes_einr_datum = 0;
    std::vector<int> status_daten;
    std::vector<double> monats_summen;               // numeric values by field position
    int kontohaus_art = 0;
    std::vector<zinsdaten> zinsen;                   // accounts: element 0 in use
    std::vector<std::shared_ptr<depot_aktie>> aktien_daten;  // same objects as in the year's holding list
    int anzeige_zinsen = 0;
    int berechnungs_zinsen = 0;
    int anzeige_position = 0;                        // negative: deleted
    int bilanz_konto = 0;
    QString waehrung;
    int pruef_vorjahr = 0;
    int einnahme_posten = 0;
    QStringList unbekannte_daten;                    // unread parts of the stored line, written back as read
    int verechnungs_konto = 0;
    double summe_aller_gutschriften = 0.0;
    int nutzer = 0;
    int aktien_nr = 0;
    double m_ausgabe_aufschlag = 0.0;
    double summe_aller_lastschriften = 0.0;
    double km_gesamt = 0.0;
    double km_vorjahr = 0.0;
    double liter_gesamt = 0.0;
    double liter_vorjahr = 0.0;
    double summe_jahres_gutschriften = 0.0;
    double summe_jahres_lastschriften = 0.0;
};
