#pragma once
// The clock in the year before the working year, as a start on 15 December leaves it when the
// user works in the next year's file already: the year before the working year is saved in the
// data folder, and its place at slot 1 of the year list is reserved, not loaded.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <QString>

#include <memory>

// vorjahr is the year before the working year; ordner the data folder (ending with '/').
inline void uhr_vor_dem_arbeitsjahr(std::unique_ptr<KAVELO_daten> vorjahr, const QString& ordner)
{
    const int jahr = vorjahr->gueltiges_jahr;
    Felder_dim::grunddatei_pfad = ordner;
    Felder_dim::inf_daten[Konstanten_definitionen::k_pfad] = QStringLiteral("PFAD:") + ordner;
    vorjahr->erstelle_dateinamen(QString::number(jahr), ordner);
    vorjahr->speicher_flag = true;
    vorjahr->speichern();
    Felder_dim::erstes_datum = QString::number(jahr) + QStringLiteral("0101");
    Felder_dim::datumf->init(QString::number(jahr) + QStringLiteral("1215"));
    Felder_dim::aktuelles_jahr = QString::number(jahr);
    Felder_dim::haushalts_daten.resize(1);
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Dienstprogramme::slot_reservieren(1, jahr);
}
