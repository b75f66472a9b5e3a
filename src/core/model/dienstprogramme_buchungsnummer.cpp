#include "core/model/dienstprogramme_buchungsnummer.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Dienstprogramme {

namespace {

constexpr int k_kein_datum = 19000000; // a date below it stands for today

const Datum& datumsobjekt() {
    if (!Felder_dim::datumf) throw std::logic_error("Felder_dim::datumf is not set up");
    return *Felder_dim::datumf;
}

// The loaded data of a year in the global year list, without loading anything: the first
// slot whose year has that absolute value, when it is loaded (not only reserved).
KAVELO_daten* geladenes_jahr(int jahr) {
    if (jahr < 1991) return nullptr;
    for (const auto& daten : Felder_dim::haushalts_daten) {
        if (daten && std::abs(daten->gueltiges_jahr) == jahr) return daten->gueltiges_jahr < 0 ? nullptr : daten.get();
    }
    return nullptr;
}

} // namespace

qint64 Berechne_neue_buchungs_nr(int datum) {
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front())
        throw std::logic_error("no working year in Felder_dim::haushalts_daten");
    KAVELO_daten* daten = Felder_dim::haushalts_daten.front().get();
    const Datum& heute = datumsobjekt();

    int tag_des_jahres;
    int jahr;
    if (datum <= k_kein_datum) {
        tag_des_jahres = heute.aktuelles_datum.dayOfYear();
        jahr = heute.aktuelles_datum.year();
    } else {
        tag_des_jahres = berechne_jul_datum(datum);
        jahr = datum / 10000;
        // The working year counts for the present one also while the clock lies before it.
        if (jahr != laufendes_jahr(heute.aktuelles_datum.year())) {
            if (KAVELO_daten* anderes = geladenes_jahr(jahr)) daten = anderes;
        }
    }

    // The counter runs on over every number; at its upper end it starts again at 0.
    int& zaehler = daten->naechste_buchungsnr;
    zaehler = zaehler == std::numeric_limits<int>::max() ? 0 : zaehler + 1;
    return (qint64(jahr) * 1000 + tag_des_jahres) * 100000 + zaehler % 100000;
}

} // namespace Dienstprogramme
