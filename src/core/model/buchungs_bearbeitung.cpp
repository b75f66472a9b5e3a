/*
 * Keeps the numbered result slots of the search windows and finds or loads the years a search
 * needs. Two lists run in step, the records and the marks for slots in use, so each change of
 * length must reach both. The year functions build on each other: suche_jahr finds a position,
 * verfuegbares_jahr makes sure data stands behind it, and the loading functions go through that.
 */
#include "core/model/buchungs_bearbeitung.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungs_bearbeitung_intern.h"
#include "core/model/kavelo_daten.h"

#include <cstdlib>

namespace Buchungs_bearbeitung {

std::vector<std::shared_ptr<such_ergebnisse>> ergebnisse(1);
int anzahl_ergebnisse = 0;
int anzahl_genutzter_ergebnisse = 0;

namespace {

// Slots handed out and not yet given back, by position.
std::vector<bool> belegt(1, false);

void auf_slot_null_kuerzen()
{
    ergebnisse.resize(1);
    belegt.resize(1);
    anzahl_ergebnisse = 0;
}

} // namespace

void init()
{
    if (anzahl_genutzter_ergebnisse > 0 && !ergebnisse.empty() && ergebnisse.front() && belegt.front()) {
        // The main window keeps its slot 0; every other slot is gone.
        auf_slot_null_kuerzen();
        anzahl_genutzter_ergebnisse = 1;
        return;
    }
    ergebnisse.assign(1, nullptr);
    belegt.assign(1, false);
    anzahl_genutzter_ergebnisse = 0;
    // The negative value sends the next sign-on to slot 0; from 0 upwards a sign-on appends a new
    // slot.
    anzahl_ergebnisse = -1;
}

int fuer_ergebnis_anmelden()
{
    if (anzahl_ergebnisse < 0) {
        anzahl_ergebnisse = 0;
        if (ergebnisse.empty())
            ergebnisse.resize(1);
        // A record still in slot 0 is reused, not replaced.
        if (!ergebnisse.front())
            ergebnisse.front() = std::make_shared<such_ergebnisse>();
        belegt.assign(1, true);
    } else {
        ergebnisse.push_back(std::make_shared<such_ergebnisse>());
        belegt.resize(ergebnisse.size(), false);
        belegt.back() = true;
        anzahl_ergebnisse = static_cast<int>(ergebnisse.size()) - 1;
    }
    ++anzahl_genutzter_ergebnisse;
    return anzahl_ergebnisse;
}

void fuer_ergebnis_abmelden(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(ergebnisse.size()))
        return;
    const auto stelle = static_cast<std::size_t>(slot);
    if (!ergebnisse[stelle] || !belegt[stelle])
        return;
    // The record itself stays until its slot is cut off; only its years are cleared.
    ergebnisse[stelle]->start_jahr = 0;
    ergebnisse[stelle]->end_jahr = 0;
    belegt[stelle] = false;
    --anzahl_genutzter_ergebnisse;
    // Cut back towards slot 0, but never below a slot still held: a window keeps its number
    // and no later window is handed a slot that is in use.
    if (anzahl_genutzter_ergebnisse < 2) {
        // With slots 0, 1 and 2 held, giving back 1 cuts nothing because two users remain. Giving
        // back 2 then removes both and leaves slot 0. Were slot 2 the last one held, the list
        // would stay three long.
        while (ergebnisse.size() > 1 && !belegt.back()) {
            ergebnisse.pop_back();
            belegt.pop_back();
        }
        anzahl_ergebnisse = static_cast<int>(ergebnisse.size()) - 1;
    }
}

// The pointer is borrowed: the slot list owns the record, and cutting the slot can end its life.
such_ergebnisse* ergebnis(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(ergebnisse.size()))
        return nullptr;
    return ergebnisse[static_cast<std::size_t>(slot)].get();
}

int suche_jahr(int jahr, bool laden)
{
    const auto& liste = Felder_dim::haushalts_daten;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // A placeholder carries its year negated, so -2024 is found when 2024 is asked for.
        if (liste[i] && std::abs(liste[i]->gueltiges_jahr) == jahr)
            return static_cast<int>(i);
    }
    if (laden)
        return Dienstprogramme::lade_neue_haushaltsdaten(true, jahr);
    return -1;
}

KAVELO_daten* jahr_an(int position)
{
    const auto& liste = Felder_dim::haushalts_daten;
    if (position < 0 || position >= static_cast<int>(liste.size()))
        return nullptr;
    return liste[static_cast<std::size_t>(position)].get();
}

int verfuegbares_jahr(int jahr)
{
    int position = suche_jahr(jahr, true);
    const KAVELO_daten* daten = jahr_an(position);
    if (!daten)
        return -1;
    if (daten->gueltiges_jahr < 0) {
        // A reserved placeholder: its file is read now. A failed read keeps it a placeholder.
        if (Dienstprogramme::lade_neue_haushaltsdaten(true, jahr) < 0)
            return -1;
        // Position and pointer are fetched again after the load, so nothing rests on where the
        // entry stood before.
        position = suche_jahr(jahr, true);
        daten = jahr_an(position);
        if (!daten || daten->gueltiges_jahr < 0)
            return -1;
    }
    return position;
}

QString lade_buchungsdaten(int jahr)
{
    const int position = verfuegbares_jahr(jahr);
    KAVELO_daten* daten = jahr_an(position);
    if (!daten)
        return Konstanten_definitionen::fehler_nr_keine_datei();
    // Set, not counted up: repeated calls leave it at 1.
    daten->anzahl_nutzer = 1;
    return QString::number(position);
}

void lade_buchungsdaten_mehrere_jahre(int jahr1, int jahr2)
{
    const int klein = std::min(jahr1, jahr2);
    // For 2022 and 2024 the order is 2024, 2023, 2022; a year that fails does not stop the others.
    for (int jahr = std::max(jahr1, jahr2); jahr >= klein; --jahr)
        lade_buchungsdaten(jahr);
}

int anzahl_daten_ermitteln(int jahr)
{
    const KAVELO_daten* daten = jahr_an(suche_jahr(jahr, false));
    if (!daten)
        return -1;
    // Five bookings give 4; a listed year without bookings gives -1, the same as a year not in the
    // list.
    return static_cast<int>(daten->index_feld.size()) - 1;
}

// Unlike init, this drops slot 0 even while it is held, and leaves the highest number at 0, not
// -1.
void zuruecksetzen()
{
    ergebnisse.assign(1, nullptr);
    belegt.assign(1, false);
    anzahl_ergebnisse = 0;
    anzahl_genutzter_ergebnisse = 0;
}

} // namespace Buchungs_bearbeitung
