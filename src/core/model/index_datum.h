#pragma once

#include "core/model/buchungs_text.h"
#include "core/model/buchungs_zeiger.h"
#include "core/model/seltener_text.h"
#include "core/model/waehrungs_codes.h"

#include <QString>
#include <array>
#include <cstdint>

// One booking or standing order. The fields are ordered by size, so the record packs tight.
class index_datum {
public:
    buchungs_text e_text;
    seltener_text steuer_index;
    seltener_text belgeg_nr;
    seltener_text e_aktien_daten;
    seltener_text zusatz_daten;
    seltener_text e_auto_daten;
    std::array<double, 4> betraege{};
    double z_km = 0.0;
    double z_liter = 0.0;
    std::int64_t datensatz_nummer = 0;  // booking number; standing order: end date
    waehrungs_codes waehrung;
    int haushaltstyp = 0;            // internal number of the household item, 0 none
    int datum = 0;                   // YYYYMMDD; standing order: next execution
    int q_konto = 0;
    int z_konto = 0;
    int record_nr = 0;               // standing orders: running number within the year
    int unter_typ = 0;
    int kontroll_flag = 0;           // bit 1 source side ticked, bit 2 target side ticked
    int zinsbuchungsflag = 0;
    int externes_konto = 0;
    int dauerauftrags_wiederholung = 0;  // >0 every n months, <0 every -n days, 0 once
    int vorzeichen = 0;              // 1 ordinary, 0 credit
    int computer = 0;
    int export_steuerung = 0;
    int nutzer = 0;
    bool daten_gueltig = false;
    bool dauer_auftrags_flag = false;
    bool edit_flag = false;          // open in an entry form for change
    buchungs_zaehler zaehler;        // the handles of the record; not copied with it
};
