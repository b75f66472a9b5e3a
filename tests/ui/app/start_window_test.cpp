/*
 * Takes the start window through its password stage and into loading: typed entries, an entry from
 * the keychain, ending the program, and the loading step itself. The fixture sets "geheim1" as the
 * active password and replaces the program's end by a counter, so a test can see that the end was
 * asked for and still go on. Typed entries are judged at once, while a keychain password is
 * checked by a timer and needs a running event loop.
 */
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/settings/verschluesselung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "support/schluesselbund_fake.h"
#include "ui/app/start_window.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Startfenster : testing::Test {
    Meldungen_fake meldungen;
    int beendet = 0;
    // A QPointer, since the window can be deleted after closing; it then reads as null instead of
    // dangling.
    QPointer<start_window> fenster;

    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Programm_ende::zuruecksetzen();
        Buchungs_bearbeitung::zuruecksetzen();
        // The function captures this fixture, so TearDown has to take it out before the fixture is
        // gone.
        Programm_ende::ende_setzen([this] { ++beendet; });
        Felder_dim::e_version = QStringLiteral("3.03 vom  16.02.2013 (B83)");
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2025, 3, 1);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        // Two entries, because the loading test reads the one at index 1.
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        // Must come after the state reset; the result kept here belongs to the password that the
        // entries are measured against.
        Felder_dim::passwort_ergebnis = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
        fenster = start_window::instanz();
    }
    void TearDown() override
    {
        // Ends the starting state, in which the window ignores clicks, before the window is
        // closed.
        Felder_dim::programm_start = false;
        if (fenster)
            fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Programm_ende::ende_setzen({});
    }
    // Replaces whatever the field holds and confirms with Return, the way a user would.
    void eingeben(const QString& text)
    {
        fenster->Passwort_eingabe->setText(text);
        QTest::keyClick(fenster->Passwort_eingabe, Qt::Key_Return);
    }
};

TEST_F(Startfenster, ShowsTheVersionAndIgnoresClicksWhileStarting)
{
    EXPECT_EQ(fenster->Version->text(), QStringLiteral("3.03 vom  16.02.2013 (B83)"));
    EXPECT_EQ(fenster->size(), QSize(440, 360));
    EXPECT_EQ(fenster->ProgressBar1->value(), 1);
    EXPECT_EQ(fenster->ProgressBar1->maximum(), 50);
    EXPECT_EQ(start_window::instanz(), fenster.data());
    QTest::mouseClick(fenster, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(fenster->isVisible());
    // The same click at the same point now closes the window; the flag is the sole difference.
    Felder_dim::programm_start = false;
    QTest::mouseClick(fenster, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(Startfenster, FiveWrongPasswordsKeepAskingTheSixthEndsTheProgram)
{
    fenster->enable_pw_eingabe();
    EXPECT_EQ(meldungen.beeps, 1);  // no keychain password
    EXPECT_TRUE(fenster->Passwort_eingabe->isVisible());
    EXPECT_TRUE(fenster->ende->isVisible());
    EXPECT_EQ(fenster->anzeige_text->text(), QStringLiteral("Gebe Passwort ein"));
    for (int i = 0; i < 5; ++i)
        eingeben(QStringLiteral("falsch"));
    // The counter stands at 5 and the program still asks. The sixth wrong entry then calls the end
    // function, and beendet goes from 0 to 1.
    EXPECT_EQ(fenster->zaehler(), 5);
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(fenster->Passwort_eingabe->text().isEmpty());
    eingeben(QStringLiteral("falsch"));
    EXPECT_EQ(beendet, 1);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Zu viele falsche eingaben !! Programmabbruch"));
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
}

TEST_F(Startfenster, ARightPasswordStartsTheLoadingAtOnce)
{
    fenster->enable_pw_eingabe();
    // One wrong entry first, to show that it doesn't spoil the right one after it.
    eingeben(QStringLiteral("falsch"));
    eingeben(QStringLiteral("geheim1"));
    EXPECT_FALSE(fenster->pw_flag());
    EXPECT_FALSE(fenster->Passwort_eingabe->isVisible());
    EXPECT_FALSE(fenster->ende->isVisible());
    EXPECT_FALSE(fenster->pw_te->isVisible());
    EXPECT_TRUE(fenster->ok->isVisible());
    EXPECT_EQ(fenster->anzeige_text->text(), QStringLiteral("Initialisiere und Lade Daten"));
    // Loading isn't run inside the key press but hangs on a single-shot timer of 1 ms, so the
    // window gets back to the event loop first.
    EXPECT_TRUE(fenster->start->isActive());
    EXPECT_EQ(fenster->start->interval(), 1);
    EXPECT_TRUE(fenster->start->isSingleShot());
}

TEST_F(Startfenster, AKeychainPasswordIsCheckedByItselfAndNotKept)
{
    Schluesselbund_fake bund;
    // The entry has to exist before enable_pw_eingabe, which looks it up under this item name.
    bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("geheim1"));
    fenster->enable_pw_eingabe();
    EXPECT_EQ(Felder_dim::schluesselbund_item, QStringLiteral("ZaderirI"));
    EXPECT_EQ(fenster->Passwort_eingabe->text(), QStringLiteral("geheim1"));
    EXPECT_EQ(meldungen.beeps, 0);
    EXPECT_TRUE(fenster->pw_timer->isActive());
    // The test waits for the loading timer, which starts once pw_timer has had the password
    // checked. No key is pressed on the way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->start->isActive(); }, 2000));
    // The password from the keychain is wiped from the global after use.
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
    EXPECT_EQ(beendet, 0);
}

TEST_F(Startfenster, AWrongKeychainPasswordCountsAsTheFirstWrongEntry)
{
    Schluesselbund_fake bund;
    bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("alt-geaendert"));
    fenster->enable_pw_eingabe();
    // A wrong keychain password raises the same counter as a typed one, so it uses up one of the
    // five wrong entries that are put up with.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->zaehler() == 1; }, 2000));
    EXPECT_TRUE(fenster->pw_flag());
}

TEST_F(Startfenster, AKeychainThatRefusesOrHasNoItemLeavesTheFieldForTyping)
{
    Schluesselbund_fake bund;
    // First without an item, then with a refusal. Both run on the same window and must end alike,
    // with one beep each and no dialog.
    for (bool verweigern : {false, true}) {
        bund.verweigern = verweigern;
        // Filled beforehand, so that the check below proves the value is cleared and not merely
        // empty from the start.
        Felder_dim::e_key_chainpassword = QStringLiteral("von vorher");
        fenster->enable_pw_eingabe();
        EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
        EXPECT_TRUE(fenster->Passwort_eingabe->text().isEmpty());
        EXPECT_FALSE(fenster->pw_timer->isActive());
    }
    EXPECT_EQ(meldungen.beeps, 2);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Startfenster, TheEndButtonAndClosingDuringThePasswordEndWithoutAQuestion)
{
    Felder_dim::inf_speicher_flag = true;
    fenster->enable_pw_eingabe();
    // The end function merely counts here, so the window survives the button and can be closed
    // afterwards, which asks for the end a second time.
    fenster->ende->click();
    EXPECT_EQ(beendet, 1);
    fenster->close();
    EXPECT_EQ(beendet, 2);
    // Looks for the button text of the question about ending, so other dialogs wouldn't fail the
    // test.
    for (const auto& d : meldungen.dialoge)
        EXPECT_NE(d.knopf_alternativ, QStringLiteral("Programmende"));
}

TEST_F(Startfenster, LoadingStepLeavesTheStartedProgram)
{
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    Felder_dim::aktuelles_jahr = QStringLiteral("2025");
    Felder_dim::kavelo_30_flag = true;
    // Registers for a result first, so that the slots have something to lose when loading empties
    // them.
    Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    // Called directly instead of through the timer, so the whole step is done when the call
    // returns.
    fenster->start_Action();
    EXPECT_FALSE(Felder_dim::programm_start);
    // Accepts both outcomes: the window already deleted, or just hidden.
    EXPECT_FALSE(fenster && fenster->isVisible());
    // The year is stored negated, and it is the one before the edited year 2025.
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, -2024);
    EXPECT_EQ(Buchungs_bearbeitung::anzahl_ergebnisse, -1);  // the slots were emptied
    // No override cursor may be left behind, or the started program would keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
