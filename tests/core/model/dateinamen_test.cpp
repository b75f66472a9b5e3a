#include "core/foundation/programmzustand.h"
#include "core/foundation/texte.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

TEST(Dateinamen, UebersetzungAendertDenJahresdateinamenNicht) {
    programmzustand::zuruecksetzen();
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.k_txt_KAVELO"), QStringLiteral("HAUSHALT"));
    KAVELO_daten jahr;
    jahr.erstelle_dateinamen(QStringLiteral("2026"), QStringLiteral("/daten/"));
    EXPECT_EQ(jahr.datei_name, QStringLiteral("/daten/KAVELO2026"));
    programmzustand::zuruecksetzen();
}
