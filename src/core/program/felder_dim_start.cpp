#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/settings/startpruefung.h"
#include "core/program/hauptfenster_timer.h"
#include "core/model/kavelo_daten.h"

namespace Felder_dim {

void initialisiere_felder() {
    // Today as the date check takes it (the clock, or the date a test gives).
    datumf = std::make_unique<Datum>();
    datumf->init(Hauptfenster_timer::pruef_datum);

    haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    haushalts_daten.push_back(std::make_unique<KAVELO_daten>());

    eingabe_sperrfenster_anzahl = 0;

    Konstanten_definitionen::Definitionen();
    Konstanten_definitionen::import_formate(true);
    // A first start reads no year's block, which would offer the formats otherwise.
    Konstanten_definitionen::initialisiere_export_menue();

    neuer_start = checke_datei();

    aktuelles_jahr = datumf->aktuelles_jahr();
    m_aktuelles_datum = datumf->ak_datum(true).toInt();
}

} // namespace Felder_dim
