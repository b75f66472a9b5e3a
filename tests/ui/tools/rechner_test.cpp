// The desk calculator window: keys, the hand-over into a booking entry window, its place.
#include "ui/tools/rechner.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "ui/app/app.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/household/haushalts_eingabe.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

namespace KD = Konstanten_definitionen;

// Operates the calculator through simulated keys and clicks and reads back its display, memory
// line and hand-over box. The window is reached through the menu action and Rechner::instanz(),
// which return the window already open if there is one. Target fields come from the sign-on
// register, either from a real booking entry window or from a bare line edit signed on by the
// test. Register, saved window places and open windows are global, so setup prepares them and
// teardown closes the windows before emptying the register.
struct Rechnerfenster : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        fenster_oeffnen();
        // Eleven empty entries are needed because the calculator keeps its place in entry 8; empty
        // text means no place is saved yet.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Felder_dim::max_x_pos = 5000;
        Dienstprogramme::rechner_anmeldungen_zuruecksetzen();
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<Rechner*>(t))
                t->close();
        QApplication::processEvents();
        // Windows deleted through deleteLater() are not destroyed by processEvents() at this
        // level, so the pending deletions are delivered explicitly before the base fixture is torn
        // down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dienstprogramme::rechner_anmeldungen_zuruecksetzen();
        buchungs_fixture::Test::TearDown();
    }
    static Rechner* aus_dem_menue()
    {
        App::_men_rechner_Action();
        return Rechner::instanz();
    }
    static QStringList zeilen(const QComboBox* c)
    {
        QStringList z;
        for (int i = 0; i < c->count(); ++i)
            z << c->itemText(i);
        return z;
    }
};

TEST_F(Rechnerfenster, ComputesAndHandsOverIntoTheBookingEntryWindow)
{
    Rechner* r = aus_dem_menue();
    EXPECT_TRUE(Felder_dim::rechner_flag);
    EXPECT_EQ(r->Anzeige->text(), QString());
    // With no field signed on, the box holds its heading alone and is disabled.
    EXPECT_EQ(zeilen(r->uebergabe), QStringList{QStringLiteral("Übergabe an :")});
    EXPECT_FALSE(r->uebergabe->isEnabled());

    // Multiplication binds tighter than addition: 2 + 3 x 4 gives 2 + 12 = 14, not 20.
    QTest::keyClicks(r, QStringLiteral("2+3x4"));
    QTest::mouseClick(r->gleich, Qt::LeftButton);
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("14.00"));
    // The calculation goes on from the result: 14 * 2 - 8 = 20. Typed keys and clicked buttons
    // feed the same input.
    QTest::keyClicks(r, QStringLiteral("*2"));
    QTest::mouseClick(r->operator_knopf(1), Qt::LeftButton); // "-"
    QTest::mouseClick(r->ziffer(8), Qt::LeftButton);
    QTest::keyClick(r, Qt::Key_Equal);
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("20.00"));
    EXPECT_EQ(aus_dem_menue(), r); // a second choice keeps the window and its display
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("20.00"));

    Haushalts_eingabe::menue_buchungseingabe();
    QPointer<Haushalts_eingabe> eingabe = Haushalts_eingabe::offene_instanz();
    ASSERT_TRUE(eingabe);
    zeitgeber_abwarten(eingabe);
    ASSERT_EQ(zeilen(r->uebergabe), (QStringList{QStringLiteral("Übergabe an :"), eingabe->windowTitle()}));
    EXPECT_TRUE(r->uebergabe->isEnabled());
    r->uebergabe->setCurrentIndex(1);
    // The hand-over turns the decimal point of the display into the comma the amount field uses.
    EXPECT_EQ(eingabe->Betragseingabe->text(), QStringLiteral("20,00"));
    // The box falls back to its heading after a hand-over. Without that, choosing the same target
    // again would be no change of index and QComboBox would send no signal, so the next hand-over
    // below depends on it.
    EXPECT_EQ(r->uebergabe->currentIndex(), 0);
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("20.00"));

    // A negative value keeps its sign; "Fehler" is refused.
    QTest::mouseClick(r->operator_knopf(6), Qt::LeftButton); // "+-"
    r->uebergabe->setCurrentIndex(1);
    EXPECT_EQ(eingabe->Betragseingabe->text(), QStringLiteral("-20,00"));
    QTest::keyClicks(r, QStringLiteral("5/0="));
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("Fehler"));
    // Beeps are counted from here, so that earlier ones do not matter.
    const int beeps = meldungen.beeps;
    r->uebergabe->setCurrentIndex(1);
    EXPECT_EQ(eingabe->Betragseingabe->text(), QStringLiteral("-20,00"));
    EXPECT_EQ(meldungen.beeps, beeps + 1);

    eingabe->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the entry window also signs its field off, and the open calculator follows without
    // being reopened.
    EXPECT_EQ(zeilen(r->uebergabe), QStringList{QStringLiteral("Übergabe an :")});
    EXPECT_FALSE(r->uebergabe->isEnabled());
}

TEST_F(Rechnerfenster, AFieldWhoseWindowWentAwayIsDroppedOnHandOver)
{
    // Has no parent and is deleted by hand below, without signing off, while the calculator still
    // offers it.
    auto* feld = new QLineEdit;
    Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Weg"), feld);
    Rechner* r = aus_dem_menue();
    // The heading plus "Weg".
    ASSERT_EQ(r->uebergabe->count(), 2);
    delete feld;
    QTest::keyClicks(r, QStringLiteral("7"));
    // Choosing the dead entry must not touch the deleted field; instead the box is rebuilt without
    // it.
    r->uebergabe->setCurrentIndex(1);
    EXPECT_EQ(zeilen(r->uebergabe), QStringList{QStringLiteral("Übergabe an :")});
}

TEST_F(Rechnerfenster, AnOperatorAfterFehlerMakesTheDisplayAndTheValueAgree)
{
    QLineEdit feld;
    Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Feld"), &feld);
    Rechner* r = aus_dem_menue();
    // The colon divides too, so this is 1 / 0.
    QTest::keyClicks(r, QStringLiteral("1:0="));
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("Fehler"));
    QTest::keyClicks(r, QStringLiteral("+5"));
    // The operator ends the error state, and the 5 typed next stands alone in the display.
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("5"));

    // What is shown is what M+, the sign key and the hand-over work with.
    QTest::mouseClick(r->operator_knopf(7), Qt::LeftButton); // "M+"
    // The first four characters of the memory line are skipped, leaving the stored number.
    EXPECT_EQ(r->memory->text().mid(4).trimmed(), QStringLiteral("5.00"));
    QTest::mouseClick(r->operator_knopf(6), Qt::LeftButton); // "+-"
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("-5"));
    const int beeps = meldungen.beeps;
    ASSERT_EQ(r->uebergabe->count(), 2);
    r->uebergabe->setCurrentIndex(1);
    // The displayed "-5" is handed over with two decimals and a comma.
    EXPECT_EQ(feld.text(), QStringLiteral("-5,00"));
    // No beep: the earlier error no longer blocks the hand-over.
    EXPECT_EQ(meldungen.beeps, beeps);
}

TEST_F(Rechnerfenster, ReopensAtItsSavedPlaceWithAFreshState)
{
    Rechner* r = aus_dem_menue();
    const QRect schirm = r->screen()->availableGeometry();
    QTest::keyClicks(r, QStringLiteral("42"));
    // Leaves a value in the memory as well as in the display, so that the fresh state after
    // reopening means something.
    QTest::mouseClick(r->operator_knopf(9), Qt::LeftButton); // "MIN"
    r->move(schirm.topLeft() + QPoint(30, 40));
    // The place recorded is the window's own area, without the frame.
    const QPoint ziel = r->geometry().topLeft();
    r->close();
    QApplication::processEvents();
    EXPECT_FALSE(Felder_dim::rechner_flag);
    // Closing writes "x;y;width;height" into entry 8. With the inner area at 30,40 that would be
    // "30;40;200;307".
    EXPECT_EQ(Felder_dim::fenster_grunddaten.at(8),
              QStringLiteral("%1;%2;200;307").arg(ziel.x()).arg(ziel.y()));

    r = aus_dem_menue();
    EXPECT_EQ(r->geometry().topLeft(), ziel);
    EXPECT_EQ(r->size(), QSize(200, 307));
    EXPECT_EQ(r->Anzeige->text(), QString());
    EXPECT_EQ(r->memory->text().mid(4).trimmed(), QStringLiteral("0.00"));
    // Closed before entry 8 is overwritten, because closing writes the current place there itself.
    r->close();
    QApplication::processEvents();

    // A place off the screen is brought back inside it as a whole.
    Felder_dim::fenster_grunddaten[8] = QStringLiteral("-900;-900;200;307");
    r = aus_dem_menue();
    // Compared with the frame included, so that the title bar stays reachable too.
    EXPECT_TRUE(schirm.contains(r->frameGeometry()));
}

TEST_F(Rechnerfenster, KeysAndCommandW)
{
    Rechner* r = aus_dem_menue();
    // Sent to the display field rather than the window: keys count there as well, and the comma
    // appears as a point.
    QTest::keyClicks(r->Anzeige, QStringLiteral("1,5"));
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("1.5"));
    // Index 2 stands for four decimals; the next "=" formats 1.5 as 1.5000.
    r->nachkommastellen->setCurrentIndex(2);
    QTest::keyClicks(r, QStringLiteral("="));
    EXPECT_EQ(r->Anzeige->text(), QStringLiteral("1.5000"));
    QPointer<Rechner> offen = r;
    // W without the control key must leave the window open.
    QTest::keyClick(r, Qt::Key_W);
    EXPECT_TRUE(offen);
    QTest::keyClick(r, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null when the window is destroyed, so this proves deletion and not mere
    // hiding.
    EXPECT_FALSE(offen);
    EXPECT_FALSE(Felder_dim::rechner_flag);
}

} // namespace
