#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One booking or standing order.
class index_datum {
public:
    int haushaltstyp = 0;            // internal number of the household item, 0 none
    int datum = 0;                   // YYYYMMDD; standing order: next execution
    int q_konto = 0;
    int z_konto = 0;
    int record_nr = 0;               // standing orders: running number within the year
    int index = 0;                   // position in index_feld, valid only on a looked-up record
    int unter_typ = 0;
    int kontroll_flag = 0;           // bit 1 source side ticked, bit 2 target side ticked
    bool daten_gueltig = false;
    std::int64_t datensatz_nummer = 0;  // booking number; standing order: end date
    int konto_flag = 0;
    QString e_text;
    bool dauer_auftrags_flag = false;
    std::vector<double> betraege = std::vector<double>(4, 0.0);
    int zinsbuchungsflag = 0;
    int externes_konto = 0;
    int dauerauftrags_wiederholung = 0;  // >0 every n months, <0 every -n days, 0 once
    QStringList waehrung = QStringList(4, QString());
    int vorzeichen = 0;              // 1 ordinary, 0 credit
    QString e_aktien_daten;
    QString zusatz_daten;
    int computer = 0;
    int export_steuerung = 0;
    QString steuer_index;
    QString belgeg_nr;
    int nutzer = 0;
    QString e_auto_daten;
    double z_km = 0.0;
    double z_liter = 0.0;
    bool edit_flag = false;          // open in an entry form for change
};
