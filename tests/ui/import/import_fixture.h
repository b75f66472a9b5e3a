#pragma once
// The booking fixture's working year 2024 as the import windows need it: a fresh search state,
// its files in a temporary folder, input allowed and the main window link open.
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"

#include <QTemporaryDir>

namespace import_fixture {

inline void jahr_im_ordner_oeffnen(buchungs_fixture::Test& t, const QTemporaryDir& ordner)
{
    Buchungs_bearbeitung::zuruecksetzen();
    Buchungs_bearbeitung::init();
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    buchungs_fixture::Test::d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    Felder_dim::Eingabe_flag = true;
    t.fenster_oeffnen();
}

} // namespace import_fixture
