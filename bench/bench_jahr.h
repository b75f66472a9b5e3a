#pragma once
// The head of a synthetic working year for the year-file benchmarks: 2024, today 15 November,
// euro, the current data version; items and accounts come from each benchmark.
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"

#include <QLocale>
#include <QString>

#include <memory>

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

// The program's state from its start, C locale, today 31 December 2024, euro the only currency.
inline void euro_programm()
{
    programmzustand::zuruecksetzen();
    QLocale::setDefault(QLocale::c());
    Konstanten_definitionen::Definitionen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20241231"));
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    Konstanten_definitionen::anzeige_waehrung = QStringLiteral("EUR");
    auto eur = std::make_unique<waehrungs_daten>();
    eur->wkn = QStringLiteral("EUR");
    eur->landeswaehrung = 1;
    eur->aktueller_umrechnungskurs = 1.0;
    Felder_dim::waehrungen.push_back(std::move(eur));
}

} // namespace bench_jahr
