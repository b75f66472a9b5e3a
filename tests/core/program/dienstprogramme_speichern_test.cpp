/*
 * Tests the automatic save against real files in a temporary folder, while fakes stand in for the
 * progress window and the messages. The program state these functions work on is global, so each
 * test starts from a reset, adds years to the shared list, sets change flags and then calls the
 * save or the pause functions directly. The outcome is read from three places: the flags and
 * countdown left in Felder_dim, the recorded calls of the progress window, and the files found in
 * the folder.
 */
#include "core/program/dienstprogramme_speichern.h"

#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/fortschritt_fake.h"
#include "support/meldungen_fake.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace Dienstprogramme;

class Speichern : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        speichern_zuruecksetzen();
        // A failed assertion here ends the set-up and keeps the test body from running, so nothing
        // is written to a path that does not exist.
        ASSERT_TRUE(ordner.isValid());
        // The slash is needed because file names are appended to this path directly.
        Felder_dim::inf_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        // Interval and countdown differ on purpose: a countdown of 10 after a save means it was
        // restarted, one of 0 means it was not.
        Felder_dim::speicher_intervall = 10;
        Felder_dim::speicher_intervall_zaehler = 0;
    }
    void TearDown() override { speichern_zuruecksetzen(); }

    // Appends a year to the global list, which owns it. The returned reference stays valid while
    // further years are added, since the list holds pointers; it ends when the entry is removed.
    KAVELO_daten& jahr(int gueltiges_jahr, bool geaendert)
    {
        auto daten = std::make_unique<KAVELO_daten>();
        daten->gueltiges_jahr = gueltiges_jahr;
        daten->speicher_flag = geaendert;
        // The absolute value gives a reserved year such as -2022 the ordinary name KAVELO2022, so
        // a test can check that this very file was not written.
        daten->erstelle_dateinamen(QString::number(std::abs(gueltiges_jahr)), ordner.path() + QLatin1Char('/'));
        Felder_dim::haushalts_daten.push_back(std::move(daten));
        return *Felder_dim::haushalts_daten.back();
    }

    bool ordner_leer() const { return QDir(ordner.path()).isEmpty(); }

    QTemporaryDir ordner;
    Fortschritt_fake anzeige;
    Meldungen_fake meldungen;
};

TEST_F(Speichern, NothingChangedShowsTheWindowAndRestartsTheCountdown)
{
    jahr(2024, false);
    jahr(-2023, false);
    EXPECT_EQ(automatisches_speichern(), QString());
    // No "wert" call appears: with no year to save, the window opens, gets its maximum and closes.
    EXPECT_EQ(anzeige.aufrufe, (QStringList{"zeigen", "maximum 1000", "schliessen"}));
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 10);
    EXPECT_FALSE(Felder_dim::speicher_status_anzeige_flag);
    EXPECT_TRUE(ordner_leer());
}

TEST_F(Speichern, ChangedSettingsAreWritten)
{
    jahr(2024, false);
    Felder_dim::inf_speicher_flag = true;
    EXPECT_EQ(automatisches_speichern(), QString());
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);
    EXPECT_FALSE(ordner_leer());
}

// Seven years cover the ways of being chosen or passed over. A changed year counts only with a
// positive number and without a failed load.
TEST_F(Speichern, EveryLoadedChangedYearIsSaved)
{
    KAVELO_daten& arbeitsjahr = jahr(2024, true);
    jahr(0, true);       // blank
    jahr(-2022, true);   // reserved, not loaded
    KAVELO_daten& alt = jahr(2021, true);
    jahr(2020, false);
    KAVELO_daten& nur_dauer = jahr(2019, false);
    // This flag alone is enough to have the year saved, although speicher_flag is false.
    nur_dauer.dauer_speicher_flag = true;
    KAVELO_daten& kaputt = jahr(2018, true);
    kaputt.laden_fehlgeschlagen = true;  // never written over its file

    // The pointers must come in list order, working year first.
    EXPECT_EQ(zu_speichernde_jahre(), (std::vector<KAVELO_daten*>{&arbeitsjahr, &alt, &nur_dauer}));

    automatisches_speichern();
    // the bar goes back to 0 before each further year
    EXPECT_EQ(anzeige.aufrufe.first(), QStringLiteral("zeigen"));
    // Three years are saved, so there are 3 - 1 = 2 resets.
    EXPECT_EQ(anzeige.aufrufe.count(QStringLiteral("wert 0")), 2);
    EXPECT_EQ(anzeige.aufrufe.last(), QStringLiteral("schliessen"));
    for (const char* datei : {"KAVELO2024.kvd", "KAVELO2021.kvd", "KAVELO2019.kvd"})
        EXPECT_TRUE(QFile::exists(ordner.filePath(QString::fromLatin1(datei)))) << datei;
    for (const char* datei : {"KAVELO2020.kvd", "KAVELO2018.kvd", "KAVELO2022.kvd"})
        EXPECT_FALSE(QFile::exists(ordner.filePath(QString::fromLatin1(datei)))) << datei;
    EXPECT_FALSE(arbeitsjahr.speicher_flag);
    // The year that was passed over keeps its change flag, so the change is not mistaken for a
    // saved one.
    EXPECT_TRUE(kaputt.speicher_flag);
}

TEST_F(Speichern, QuitQuestionSeesEveryLoadedYearAndTheSettings)
{
    jahr(2024, false);
    jahr(-2023, true);
    EXPECT_FALSE(ungesicherte_aenderungen());
    KAVELO_daten& kaputt = jahr(2019, true);
    kaputt.laden_fehlgeschlagen = true;
    EXPECT_FALSE(ungesicherte_aenderungen());
    jahr(2020, true);
    EXPECT_TRUE(ungesicherte_aenderungen());
    // Removes the one year that counted. The reserved and the unreadable year remain, so the next
    // true can come only from the settings flag.
    Felder_dim::haushalts_daten.pop_back();
    Felder_dim::inf_speicher_flag = true;
    EXPECT_TRUE(ungesicherte_aenderungen());
}

TEST_F(Speichern, NoSecondSaveWhileOneRuns)
{
    jahr(2024, false);
    int verschachtelt = 0;
    // The hook runs inside the outer save, which is where a second call could arrive in practice
    // through a timer.
    anzeige.beim_zeigen = [&] {
        EXPECT_TRUE(speichern_laeuft());
        // Nesting only on the first call keeps a broken lock from recursing without end; the count
        // would then be 2 and the test would fail.
        if (++verschachtelt == 1)
            automatisches_speichern();
    };
    automatisches_speichern();
    EXPECT_EQ(verschachtelt, 1);
    EXPECT_EQ(anzeige.aufrufe, (QStringList{"zeigen", "maximum 1000", "schliessen"}));
    EXPECT_FALSE(speichern_laeuft());
}

TEST_F(Speichern, FailedSaveClosesTheWindowAndKeepsTheCountdownRunOut)
{
    jahr(2024, true);
    anzeige.beim_maximum = [] { throw std::runtime_error("Schreibfehler"); };
    EXPECT_THROW(automatisches_speichern(), std::runtime_error);
    EXPECT_EQ(anzeige.aufrufe, (QStringList{"zeigen", "maximum 1000", "schliessen"}));
    // Still 0 and not 10: a failed save does not count as done.
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 0);
    EXPECT_FALSE(speichern_laeuft());
    EXPECT_FALSE(Felder_dim::speicher_status_anzeige_flag);
}

// Pauses are a count, not a switch: two calls of auto_speichern_aus give 2, the first release
// leaves 1 and the flag off, the second reaches 0 and turns it on.
TEST_F(Speichern, PausesAreCounted)
{
    Felder_dim::auto_speicher_flag = true;
    Felder_dim::speicher_intervall_zaehler = 4;
    auto_speichern_aus();
    auto_speichern_aus();
    EXPECT_FALSE(Felder_dim::auto_speicher_flag);
    auto_speichern_an();  // one editing window still open
    EXPECT_FALSE(Felder_dim::auto_speicher_flag);
    auto_speichern_pruefen();  // the settings reader does not release a pause
    EXPECT_FALSE(Felder_dim::auto_speicher_flag);
    auto_speichern_an();
    EXPECT_TRUE(Felder_dim::auto_speicher_flag);
    EXPECT_EQ(auto_speichern_pausen(), 0);
    auto_speichern_an();  // unpaired: nothing below zero
    EXPECT_EQ(auto_speichern_pausen(), 0);
    // Pausing and resuming leave the remaining time as it was; it is not restarted at 10.
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 4);
}

// With interval 0 a release neither turns the flag on nor off, so both starting values are tried.
TEST_F(Speichern, IntervalZeroLeavesTheFlagAsItWas)
{
    Felder_dim::speicher_intervall = 0;
    auto_speichern_an();
    EXPECT_FALSE(Felder_dim::auto_speicher_flag);
    Felder_dim::auto_speicher_flag = true;
    auto_speichern_an();
    auto_speichern_pruefen();
    EXPECT_TRUE(Felder_dim::auto_speicher_flag);
}

TEST_F(Speichern, PauseGuard)
{
    {
        Auto_speichern_pause pause;
        {
            Auto_speichern_pause zweite;
            EXPECT_EQ(auto_speichern_pausen(), 2);
        }
        // The inner guard has released its pause, but the outer one still counts, so saving stays
        // off.
        EXPECT_FALSE(Felder_dim::auto_speicher_flag);
    }
    EXPECT_TRUE(Felder_dim::auto_speicher_flag);
}

} // namespace

namespace {

TEST_F(Speichern, OneFailingYearDoesNotStopTheOthersAndIsReported)
{
    KAVELO_daten& kaputt = jahr(2024, true);
    // Points the year into a subfolder that was never created, so writing it fails. It is the
    // first in the list, so a loop that stopped at the first error would leave 2023 unsaved.
    kaputt.erstelle_dateinamen(QStringLiteral("2024"), ordner.path() + QStringLiteral("/fehlt/"));
    KAVELO_daten& gut = jahr(2023, true);
    Felder_dim::inf_speicher_flag = true;

    // The error is thrown only after the other year and the settings are written, as the checks
    // below show.
    EXPECT_THROW(automatisches_speichern(), KAVELO_daten::Speicherfehler);
    EXPECT_TRUE(kaputt.speicher_flag);
    EXPECT_FALSE(gut.speicher_flag);
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("KAVELO2023.kvd"))));
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);
    EXPECT_FALSE(Felder_dim::speicher_status_anzeige_flag);
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 0);
}

} // namespace
