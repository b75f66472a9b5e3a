#pragma once
// The main window's part of the menu enabling: the export submenu, "Speichern als" with its
// two entries, the quit item and the three display kinds.
#include <vector>

namespace hauptfenster_menue {

struct Eintrag {
    bool sichtbar = false;
    bool aktiv = false;
};

struct Freigabe {
    std::vector<Eintrag> export_eintraege;  // entries 0..n of the export submenu
    bool daten_export = false;              // MenDatenExport
    bool speichern_als = false;             // men_speichern_als and both of its entries
    bool programmende = true;
    bool anzeige_art = true;                // the three display kinds
};

// daten_verfuegbar: the booking list holds rows; letzter_export: index of the last export entry.
Freigabe freigabe(bool daten_verfuegbar, int letzter_export);

} // namespace hauptfenster_menue
