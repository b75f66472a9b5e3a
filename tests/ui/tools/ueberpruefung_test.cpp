// The internal data window and its test window.
#include "ui/tools/ueberpruefung.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/app/programm_ende.h"
#include "ui/programm/anzeige_window.h"
#include "ui/app/app.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/tools/test_anzeige.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

namespace KD = Konstanten_definitionen;

// Exercises the internal data window, opened through its menu action in setup, and the test and
// setup windows reached from it. Picking a type fills the choice list, picking a row sets the
// index and fills two detail lists, and a timer then renews them when the working year reports a
// change. That report travels through aufdatierungs_flag: changing an item raises it, the next
// tick lists again and lowers it. Entry 1 of haushalts_daten serves as the previous year, which
// the check box switches to.
struct Interne_daten_fenster : buchungs_fixture::Test {
    QPointer<ueberpruefung> w;
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::internes_datenflag = true;
        // Entry 1 holds no loaded year until "Vorjahr" asks for it.
        while (Felder_dim::haushalts_daten.size() < 2)
            Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        App::_Men_auswertung_interner_daten_Action();
        w = ueberpruefung::instanz();
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<ueberpruefung*>(t) || dynamic_cast<test_anzeige*>(t))
                t->close();
        QApplication::processEvents();
        // Delivers the deletions that processEvents() leaves pending, so that no window outlives
        // the data of the fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // Rows count from 0, but the resulting index depends on the type: row 0 is account 1 for
    // accounts and item 0 for household items.
    void waehle(int zeile) { w->auswahl->setCurrentItem(w->auswahl->topLevelItem(zeile)); }
};

TEST_F(Interne_daten_fenster, ListsAnAccountOfBothYears)
{
    // With nothing chosen there is nothing to renew, so the timer rests.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->auswahl->topLevelItemCount(), 0);
    QTest::mouseClick(w->RadioButton2, Qt::LeftButton);
    ASSERT_GT(w->auswahl->topLevelItemCount(), 0);
    EXPECT_EQ(w->auswahl->topLevelItem(0)->text(0), d().b_typ_out(KD::k_konto, 1, 0));
    waehle(0);
    EXPECT_EQ(w->index, 1);
    EXPECT_TRUE(w->Timer1->isActive());
    // 77 and 361 rows make up the complete listing of an account. The tests later clear the first
    // list and look for 77 again to prove a renewal.
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 77);
    EXPECT_EQ(w->anzeige2->topLevelItemCount(), 361);

    // No previous year to load: the box unticks itself with a beep.
    QTest::mouseClick(w->vorjahr, Qt::LeftButton);
    EXPECT_FALSE(w->vorjahr->isChecked());
    EXPECT_EQ(meldungen.beeps, 1);
    // The refused switch leaves the current listing in place.
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 77);

    // With the year before the working year loaded, choice and listing read that year.
    auto vorjahr = buchungs_fixture::jahr(2023);
    // A name that differs from the working year's account 1 shows which year the list is read
    // from.
    vorjahr->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Altes Giro"));
    // Ownership moves to the global list; the local pointer is empty from here on.
    Felder_dim::haushalts_daten[1] = std::move(vorjahr);
    QTest::mouseClick(w->vorjahr, Qt::LeftButton);
    ASSERT_TRUE(w->vorjahr->isChecked());
    // Switching the year drops the choice, so the timer stops until a row is picked again.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->auswahl->topLevelItem(0)->text(0), QStringLiteral("Altes Giro"));
    waehle(0);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 77);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    // A change of the working year renews the listing at the next tick.
    w->anzeige->clear();
    // Announces a change of account 1, which raises aufdatierungs_flag.
    d().posten_im_fenster_aendern(KD::k_konto, 1, false);
    EXPECT_TRUE(d().aufdatierungs_flag);
    // Calls the tick directly instead of waiting for the timer; it lists again and lowers the
    // flag.
    w->Timer1_Action();
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 77);
    EXPECT_FALSE(d().aufdatierungs_flag);
}

TEST_F(Interne_daten_fenster, AChoiceThatWentAwayIsReportedOnce)
{
    using buchungs_fixture::depot;
    QTest::mouseClick(w->RadioButton2, Qt::LeftButton);
    ASSERT_EQ(w->auswahl->topLevelItemCount(), depot);
    // The last row, so that deleting the account leaves no other one in its place. Row depot - 1
    // gives index depot.
    waehle(depot - 1);
    ASSERT_EQ(w->index, depot);
    ASSERT_TRUE(w->Timer1->isActive());
    ASSERT_TRUE(meldungen.dialoge.isEmpty());

    // The chosen account is deleted; the change brings the message at the next tick.
    d().item_loeschen(KD::k_konto, depot);
    d().posten_im_fenster_aendern(KD::k_konto, depot, false);
    // Here the real timer has to fire. The wait ends as soon as the message is there and gives up
    // after 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !meldungen.dialoge.isEmpty(); }, 3000));
    EXPECT_EQ(meldungen.dialoge.front().text, QStringLiteral("Dieses Item gibt es im gewählten Jahr nicht."));
    // The vanished choice is deselected together with the message.
    EXPECT_TRUE(w->auswahl->selectedItems().isEmpty());

    // Later changes of the working year bring it no more.
    for (int i = 0; i < 2; ++i) {
        d().posten_im_fenster_aendern(KD::k_konto, buchungs_fixture::giro, false);
        // Leaves time for a tick, so that a repeated message would show up in the count.
        QTest::qWait(600);
    }
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // A new choice lists again and renews at the next change.
    waehle(0);
    // Picking a row revives the renewal that the vanished choice had ended.
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 77);
    w->anzeige->clear();
    d().posten_im_fenster_aendern(KD::k_konto, buchungs_fixture::giro, false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->anzeige->topLevelItemCount() == 77; }, 3000));
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

TEST_F(Interne_daten_fenster, TheRightHandGroupFollowsTheRightEdge)
{
    const QRect vorjahr = w->vorjahr->geometry();
    const QRect liste = w->anzeige->geometry();
    // Wider by 100 and taller by 50: the check box must move 100 to the right and not down, while
    // the list keeps its place and size.
    w->resize(w->width() + 100, w->height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(w->vorjahr->geometry(), vorjahr.translated(100, 0));
    EXPECT_EQ(w->anzeige->geometry(), liste);
    EXPECT_FALSE(w->neue_werte->isEnabled());
    EXPECT_FALSE(w->postenanzeige->isEnabled());
}

TEST_F(Interne_daten_fenster, HouseholdItemsAndTheTestWindow)
{
    QTest::mouseClick(w->haushalt, Qt::LeftButton);
    EXPECT_EQ(w->w_typ, KD::k_haus);
    waehle(0);
    EXPECT_EQ(w->index, 0);
    // Household items have shorter listings than accounts: 26 and 112 rows.
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 26);
    EXPECT_EQ(w->anzeige2->topLevelItemCount(), 112);
    EXPECT_TRUE(w->auswahl->topLevelItem(3)->text(0).startsWith(QLatin1Char('+'))); // "Gehalt"

    QTest::mouseClick(w->PushButton9, Qt::LeftButton);
    // Held separately, because the second click points testfenster at a new window. Both must then
    // exist side by side.
    QPointer<test_anzeige> erstes = Felder_dim::testfenster;
    QTest::mouseClick(w->PushButton9, Qt::LeftButton);
    ASSERT_TRUE(erstes);
    ASSERT_TRUE(Felder_dim::testfenster);
    EXPECT_NE(Felder_dim::testfenster.data(), erstes.data());
    test_anzeige* t = Felder_dim::testfenster;
    // Field "1" shows what is typed: the date "Test 1" reads and the text "PW-Reset" takes.
    t->Eingabe(0)->setFocus();
    QTest::keyClicks(t->Eingabe(0), QStringLiteral("20240301 abc"));
    // displayText() is what the user sees; in a password field it would differ from text().
    EXPECT_EQ(t->Eingabe(0)->displayText(), QStringLiteral("20240301 abc"));

    // Four characters are too few and give no result; the five in "abcde" further down are enough.
    t->Eingabe(0)->setText(QStringLiteral("abcd"));
    QTest::mouseClick(t->PushButton1, Qt::LeftButton);
    EXPECT_TRUE(t->Eingabe(1)->text().isEmpty());
    // Kept to show that the calculation in the test window leaves the global result unchanged.
    const QString passwort_vorher = Felder_dim::passwort_ergebnis;
    t->Eingabe(0)->setText(QStringLiteral("abcde"));
    QTest::mouseClick(t->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(t->Eingabe(1)->text().isEmpty());
    EXPECT_FALSE(t->Eingabe(2)->text().isEmpty());
    EXPECT_EQ(Felder_dim::passwort_ergebnis, passwort_vorher);

    // In turn: month 13 with day 99, seven digits, nothing, a real date in a year that is refused,
    // and letters. Each must beep exactly once.
    for (const char* datum : {"20241399", "2024031", "", "19000101", "abcdefgh"}) {
        SCOPED_TRACE(datum);
        const int beeps = meldungen.beeps;
        t->Eingabe(0)->setText(QString::fromLatin1(datum));
        QTest::mouseClick(t->Test1, Qt::LeftButton);
        EXPECT_EQ(meldungen.beeps, beeps + 1);
    }
    t->Eingabe(0)->setText(QStringLiteral("20240301"));
    const int beeps = meldungen.beeps;
    QTest::mouseClick(t->Test1, Qt::LeftButton);
    EXPECT_EQ(meldungen.beeps, beeps);

    // Filled beforehand, so that the emptying by "Test2" can be seen.
    t->Anzeige(2)->setText(QStringLiteral("x"));
    QTest::mouseClick(t->Test2, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(t->Eingabe(i)->text().isEmpty());
    EXPECT_TRUE(t->Anzeige(2)->text().isEmpty());
}

// The clock in the year before the working year: "Test 1" takes a date of the working year and
// still refuses one of the year after it.
TEST_F(Interne_daten_fenster, WithTheClockBeforeTheWorkingYearTheTestWindowTakesItsDates)
{
    // The clock's date and the current year are set together so that they agree on 2023, while the
    // working year stays 2024.
    Felder_dim::datumf->init(QStringLiteral("20231215"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    QTest::mouseClick(w->PushButton9, Qt::LeftButton);
    ASSERT_TRUE(Felder_dim::testfenster);
    test_anzeige* t = Felder_dim::testfenster;
    // The clock's own day, a day within the working year, its last day, and the first day after
    // it, which is the one refused.
    const std::pair<const char*, bool> faelle[] = {{"20231215", true}, {"20240301", true}, {"20241231", true},
                                                   {"20250101", false}};
    for (const auto& [datum, genommen] : faelle) {
        SCOPED_TRACE(datum);
        const int beeps = meldungen.beeps;
        // keyClicks() adds to the text already there, so the previous date has to go first.
        t->Eingabe(0)->clear();
        QTest::keyClicks(t->Eingabe(0), QString::fromLatin1(datum));
        QTest::mouseClick(t->Test1, Qt::LeftButton);
        EXPECT_EQ(meldungen.beeps, beeps + (genommen ? 0 : 1));
    }
}

// The setup opened on a year with data is left again by closing it: the year and its file stay
// as they were and the program goes on.
TEST_F(Interne_daten_fenster, TheSetupOpenedHereClosesAndLeavesTheYear)
{
    QTemporaryDir ordner;
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    d().speicher_flag = true;
    // Writes the year to disk so that there is a file whose bytes can be compared at the end.
    d().speichern();
    // datei_name carries no extension, so it is added here.
    QFile datei(d().datei_name + QStringLiteral(".kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();
    const std::size_t konten = d().konton.size();
    int beendet = 0;
    // Counts requests to end the program instead of letting them through. The handler refers to a
    // local variable and is therefore replaced before the test returns.
    Programm_ende::ende_setzen([&] { ++beendet; });

    // Pass 0 closes the setup by Ctrl+W, pass 1 by close(); each pass opens it anew from the
    // internal data window.
    for (int weg = 0; weg < 2; ++weg) {
        QTest::mouseClick(w->PushButton11, Qt::LeftButton);
        QPointer<Einrichtungs_window> e = Einrichtungs_window::instanz();
        ASSERT_TRUE(e->isVisible());
        EXPECT_TRUE(e->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QTest::mouseClick(anzeige_window::instanz()->schliessen_knopf, Qt::LeftButton);
        if (weg == 0)
            QTest::keyClick(e, Qt::Key_W, Qt::ControlModifier);
        else
            e->close();  // what the close box does
        // Destroys the closed setup at once, so that the QPointer can prove it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(e) << weg;
    }
    Programm_ende::ende_setzen({});
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_FALSE(Felder_dim::neuer_start);
    EXPECT_EQ(d().konton.size(), konten);
    // The flag was raised before saving; it must be down now, so opening and closing the setup
    // leaves no change waiting to be saved.
    EXPECT_FALSE(d().speicher_flag);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Byte for byte the same file as before the setup was opened.
    EXPECT_EQ(datei.readAll(), vorher);
    // The internal data window goes on working.
    ASSERT_TRUE(w);
    QTest::mouseClick(w->RadioButton2, Qt::LeftButton);
    EXPECT_GT(w->auswahl->topLevelItemCount(), 0);
}

} // namespace
