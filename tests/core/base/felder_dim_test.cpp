/*
 * Checks the state that Felder_dim::initialisiere_felder builds on a first start without stored
 * settings, and the list sizes that hold after a plain reset. The variables of Felder_dim are
 * shared by the whole program, so the fixture resets them before and after each test. It also
 * deletes the settings folder beforehand, because files from an earlier run could turn the first
 * start into a later one.
 */
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class Programmstart : public ::testing::Test {
protected:
    void SetUp() override {
        programmzustand::zuruecksetzen();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    }
    void TearDown() override { programmzustand::zuruecksetzen(); }
    Meldungen_fake meldungen;
};

TEST_F(Programmstart, ErsterStartOhneEinstellungen) {
    Felder_dim::initialisiere_felder();

    // Asserted because the loop below goes through the entries; both years exist, but 0 shows that
    // neither holds data of a valid year yet.
    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 2u);
    for (const auto& jahr : Felder_dim::haushalts_daten) EXPECT_EQ(jahr->gueltiges_jahr, 0);
    // The checks below call through datumf, so the test has to stop here if it is null.
    ASSERT_TRUE(Felder_dim::datumf);
    EXPECT_TRUE(Felder_dim::neuer_start);
    EXPECT_TRUE(Felder_dim::keine_inf_daten_flag);
    EXPECT_EQ(Felder_dim::aktuelles_jahr, Felder_dim::datumf->aktuelles_jahr());
    EXPECT_EQ(Felder_dim::m_aktuelles_datum, Felder_dim::datumf->ak_datum(true).toInt());
    // The year is stored as text behind a fixed prefix; in 2024 the line would read "JAHR:2024".
    EXPECT_EQ(Felder_dim::inf_daten[0], QStringLiteral("JAHR:") + Felder_dim::aktuelles_jahr);
    EXPECT_TRUE(Felder_dim::inf_daten[1].startsWith(QStringLiteral("PFAD:")));
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 0);
    // The constant tables ran: month names and the error table are there.
    EXPECT_EQ(Konstanten_definitionen::monate.value(3), QString::fromUtf8("März"));
    EXPECT_EQ(Konstanten_definitionen::fehler_text.size(), 33);
}

// initialisiere_felder is not called here, so these sizes must already hold after the reset alone.
TEST_F(Programmstart, FesteFeldgroessenUndLeererAlterPfad) {
    EXPECT_EQ(Felder_dim::fenster_grunddaten.size(), Felder_dim::k_anzahl_fensterpositionen);
    EXPECT_EQ(Felder_dim::steuer_texte.size(), Felder_dim::k_anzahl_steuer_texte);
    EXPECT_EQ(Felder_dim::inf_daten.size(), Felder_dim::k_anzahl_inf_zeilen);
    EXPECT_TRUE(Felder_dim::falscher_windows_inf_pfad.isEmpty());
}

} // namespace
