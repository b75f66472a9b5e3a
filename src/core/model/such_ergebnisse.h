#pragma once

#include "core/model/index_datum.h"

#include <QString>
#include <memory>
#include <vector>

// A search description and the bookings it found.
class such_ergebnisse {
public:
    std::vector<int> zeiger_feld;   // optional export order: indices into gefundene_daten
    QString start_datum;            // YYYYMMDD digits, compared as a number
    QString end_datum;
    QString such_typ;               // item number in hex, or the text to look for
    int such_art = 0;
    int start_jahr = 0;
    int nummer = 0;
    bool kontroll_flag = false;     // leave out bookings ticked on the side they were found by
    int end_jahr = 0;
    QString such_betrag;
    QString waehrungs_wahl;
    int verknuepfungs_art = 0;      // 1 AND, 111 tax search, else OR
    std::vector<std::shared_ptr<index_datum>> gefundene_daten;  // closed by one empty (null) element
    int such_untertyp = 0;
};
