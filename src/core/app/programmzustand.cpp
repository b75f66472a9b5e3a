/*
 * Puts program-wide state back in one call: the core modules first, in a fixed order, then the
 * functions registered from elsewhere. Registrations collect in one list that nothing here
 * empties, so a function registered once runs in each later reset.
 */
#include "core/app/programmzustand.h"

#include "core/app/datenordner_wechsel.h"
#include "core/app/fehler_behandlung.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/base/dateizugriff.h"
#include "core/base/programm_sperre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/settings/grunddaten_block.h"
#include "core/settings/startpruefung.h"
#include "core/base/texte.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/daten_wandlung_zustand.h"
#include "core/model/jahresstart_zustand.h"
#include "core/model/kavelo_daten.h"
#include "core/model/fensterbearbeitung.h"
#include "core/program/hauptfenster_timer.h"

#include <algorithm>
#include <vector>

namespace programmzustand {
namespace {

std::vector<void (*)()>& weitere()
{
    // Built at the first call, so a registration made during the static initialisation of another
    // source file still finds a live list.
    static std::vector<void (*)()> liste;
    return liste;
}

} // namespace

void weitere_zuruecksetzung(void (*zuruecksetzen)())
{
    // Null is dropped because zuruecksetzen() calls the entries unchecked. A function registered
    // twice keeps one entry and runs once per reset.
    if (zuruecksetzen && std::find(weitere().begin(), weitere().end(), zuruecksetzen) == weitere().end())
        weitere().push_back(zuruecksetzen);
}

void zuruecksetzen() {
    Felder_dim::haushalts_daten.clear();
    Felder_dim::zuruecksetzen();
    Felder_dim::startpruefung_zuruecksetzen();
    Felder_dim::grunddaten_zuruecksetzen();
    Konstanten_definitionen::zuruecksetzen();
    Dienstprogramme::speichern_zuruecksetzen();
    dateizugriff::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    aktienverwaltung::zuruecksetzen();
    Buchungs_bearbeitung::zuruecksetzen();
    Programm_ende::zuruecksetzen();
    datenordner_wechsel::sperre().freigeben();
    jahresstart_zustand::zuruecksetzen();
    daten_wandlung::zustand_zuruecksetzen();
    daten_wandlung::umlade_flag = false;
    texte::alle_uebersetzungen_loeschen();
    Fensterbearbeitung::zuruecksetzen();
    Hauptfenster_timer::pruef_datum.clear();
    Hauptfenster_timer::jahreswechsel_zuruecksetzen();
    Felder_dim::ausnahmefehler.reset();
    Felder_dim::debug_flag = false;
    Felder_dim::test_flag = false;
    // Runs in order of registration. A function called here must not register a new one: push_back
    // may move the storage and invalidate this loop's iterators.
    for (void (*f)() : weitere())
        f();
}

} // namespace programmzustand
