/*
 * Brings back the starting state of the core modules by running the reset of each one in turn. The
 * list is kept by hand, so a module that gains state of its own is covered only once its reset is
 * called here.
 */
#include "core/foundation/programmzustand.h"

#include "core/app/programm_ende.h"
#include "core/finance/aktienverwaltung.h"
#include "core/finance/waehrungsverwaltung.h"
#include "core/foundation/dateizugriff.h"
#include "core/foundation/dienstprogramme_speichern.h"
#include "core/foundation/felder_dim.h"
#include "core/foundation/konstanten_definitionen.h"
#include "core/foundation/startpruefung.h"
#include "core/foundation/texte.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung_grunddaten.h"
#include "core/model/daten_wandlung_zustand.h"
#include "core/model/jahresstart_zustand.h"

namespace programmzustand {

void zuruecksetzen() {
    Felder_dim::zuruecksetzen();
    Felder_dim::startpruefung_zuruecksetzen();
    Konstanten_definitionen::zuruecksetzen();
    Dienstprogramme::speichern_zuruecksetzen();
    dateizugriff::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    aktienverwaltung::zuruecksetzen();
    Buchungs_bearbeitung::zuruecksetzen();
    Programm_ende::zuruecksetzen();
    jahresstart_zustand::zuruecksetzen();
    daten_wandlung::zustand_zuruecksetzen();
    // A plain variable, so it is written directly beside the reset of its namespace.
    daten_wandlung::umlade_flag = false;
    texte::alle_uebersetzungen_loeschen();
}

} // namespace programmzustand
