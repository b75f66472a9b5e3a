#include "core/accounts/vorjahresbuchungen.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>

namespace Summendaten {

namespace {

// The month table of a booking list in which bookings of earlier years stand first: entry k
// counts the bookings before month k of the year, entry 0 all.
void monats_index_neu(KAVELO_daten& w)
{
    std::vector<int> tabelle(13, 0);
    for (const auto& b : w.index_feld) {
        if (!b)
            continue;
        const int m = b->datum < w.min_datum ? 0 : (b->datum / 100) % 100;
        for (int k = std::max(m + 1, 1); k <= 12; ++k)
            ++tabelle[static_cast<std::size_t>(k)];
    }
    tabelle[0] = static_cast<int>(w.index_feld.size());
    w.monats_index = std::move(tabelle);
}

} // namespace

bool hat_buchungen_anderer_jahre(const KAVELO_daten& w)
{
    return std::any_of(w.index_feld.begin(), w.index_feld.end(),
                       [&](const auto& b) { return b && b->datum < w.min_datum; });
}

int vorjahresbuchungen_uebertragen(KAVELO_daten& w)
{
    const int p = Dienstprogramme::laufendes_jahr() - 1;
    if (!w.voriges_jahr_laden(QString::number(p)))
        return -1;
    const int k = Buchungs_bearbeitung::suche_jahr(p, false);
    if (k < 0 || k >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return -1;
    KAVELO_daten* v = Felder_dim::haushalts_daten[static_cast<std::size_t>(k)].get();
    if (!v || v == &w || v->gueltiges_jahr != p || w.aenderung_abgelehnt() || v->aenderung_abgelehnt())
        return -1;
    int bewegt = 0;
    std::vector<buchungs_zeiger> bleiben;
    bleiben.reserve(w.index_feld.size());
    std::vector<buchungs_zeiger> weg;
    for (const auto& b : w.index_feld) {
        if (b && b->datum < w.min_datum && b->datum >= v->min_datum)
            weg.push_back(b);
        else
            bleiben.push_back(b);
    }
    // From the last to the first, as they stood in the list.
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) {
        v->sortiere_daten_satz_ein(*it, Einsortierung::geaendert);
        ++bewegt;
    }
    w.index_feld = std::move(bleiben);
    monats_index_neu(w);
    w.speicher_flag = true;
    v->speicher_flag = true;
    return bewegt;
}

} // namespace Summendaten
