#pragma once
// The clock in the year before the working year, as after a start on a December day in the
// next year's file: the data folder named in the settings, the first date in the year before,
// and that year's place at slot 1 of the year list reserved as the start keeps it, not loaded.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <QString>

#include <memory>

namespace uhr_vor_dem_arbeitsjahr {

// The year stored as its own file in the data folder (Felder_dim::grunddatei_pfad).
inline void speichern(KAVELO_daten& jahr)
{
    jahr.erstelle_dateinamen(QString::number(jahr.gueltiges_jahr), Felder_dim::grunddatei_pfad);
    jahr.speicher_flag = true;
    jahr.speichern();
}

// The year's file read back from the data folder; nullptr when it cannot be read.
inline std::unique_ptr<KAVELO_daten> zuruecklesen(int jahr)
{
    auto d = std::make_unique<KAVELO_daten>();
    d->erstelle_dateinamen(QString::number(jahr), Felder_dim::grunddatei_pfad);
    return d->laden(QString()) ? std::move(d) : nullptr;
}

// The clock to the given day (MMDD) of the year before the working year at slot 0.
inline void stellen(int arbeitsjahr, int tag = 1215)
{
    const QString vorjahr = QString::number(arbeitsjahr - 1);
    Felder_dim::inf_daten[Konstanten_definitionen::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    Felder_dim::erstes_datum = vorjahr + QStringLiteral("0101");
    Felder_dim::datumf->init(vorjahr + QStringLiteral("%1").arg(tag, 4, 10, QLatin1Char('0')));
    Felder_dim::aktuelles_jahr = vorjahr;
    Felder_dim::haushalts_daten.resize(1);
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Dienstprogramme::slot_reservieren(1, arbeitsjahr - 1);
}

// The previous year saved in the data folder ordner (ending with '/'), the clock on 15 December
// of it.
inline void einrichten(std::unique_ptr<KAVELO_daten> vorjahr, const QString& ordner)
{
    Felder_dim::grunddatei_pfad = ordner;
    speichern(*vorjahr);
    stellen(vorjahr->gueltiges_jahr + 1);
}

} // namespace uhr_vor_dem_arbeitsjahr
