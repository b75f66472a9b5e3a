#pragma once
// The head of a synthetic working year for the year-file benchmarks: 2024, today 15 November,
// euro, the current data version; items and accounts come from each benchmark.
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <QString>

namespace bench_jahr {

inline void kopf_setzen(KAVELO_daten& d, int jahr, const QString& basis)
{
    d.gueltiges_jahr = jahr;
    d.min_datum = jahr * 10000;
    d.max_datum = d.min_datum + 1231;
    d.aktuelles_datum = jahr * 10000 + 1115;
    d.aktueller_monat = 11;
    d.aktuelles_jul_datum = 315;
    d.haushalts_waehrung = QStringLiteral("EUR");
    d.daten_version = Konstanten_definitionen::k_daten_version;
    d.datei_name = basis;
    d.typanz_haus = -1;
}

} // namespace bench_jahr
