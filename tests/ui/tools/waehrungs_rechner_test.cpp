// The currency calculator window.
#include "ui/tools/waehrungs_rechner.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "ui/app/app.h"

#include <QApplication>
#include <QTest>

namespace {

// Converts amounts in the currency calculator from the first field and pop-up to the second,
// through its menu action and simulated input. A change of currency, the Return key and the button
// each start the conversion. The window is a single instance that keeps its contents while hidden
// and loses them when closed, so teardown closes and destroys it to give the next test a new one.
struct Waehrungsfenster : buchungs_fixture::Test {
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<waehrungs_rechner*>(t))
                t->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // Looks for the exact text, blanks included. findText() gives -1 when there is no match, which
    // would leave the pop-up without a selection.
    static int zeile(QComboBox* c, const QString& text) { return c->findText(text); }
};

TEST_F(Waehrungsfenster, ConvertsHidesAndEnds)
{
    App::_Men_waehrungsrechner_Action();
    QPointer<waehrungs_rechner> w = waehrungs_rechner::instanz();
    ASSERT_TRUE(w);
    // The table's three currencies, a separator and the former euro currencies.
    EXPECT_EQ(w->Waehrung(0)->count(), 3 + 1 + 15);
    // QComboBox counts the separator as an entry, hence 19 in total. The three table currencies
    // take indexes 0 to 2.
    EXPECT_EQ(w->start_eurowaehrungen, 3);

    QTest::keyClicks(w->betrag(0), QStringLiteral("100"));
    w->Waehrung(0)->setCurrentIndex(zeile(w->Waehrung(0), QStringLiteral(" DM  -  D ")));
    // 100 DM at the fixed rate of 1.95583 per euro is 51.129, rounded to 51.13.
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("51.13")); // a change converts at once
    // Emptied so that the result can only come from the Return key.
    w->betrag(1)->clear();
    QTest::keyClick(w->betrag(0), Qt::Key_Return);
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("51.13"));

    // Two points make the amount unreadable: a message appears and the result becomes 0.00, but
    // the input stays for correction.
    w->betrag(0)->setText(QStringLiteral("1.234.56"));
    QTest::mouseClick(w->berechnen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge.front().text, QStringLiteral("Falscher Betrag !"));
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->betrag(0)->text(), QStringLiteral("1.234.56"));

    w->betrag(0)->setText(QStringLiteral("-5"));
    QTest::mouseClick(w->berechnen, Qt::LeftButton);
    // Negative amounts are converted too: -5 / 1.95583 = -2.556, rounded to -2.56.
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("-2.56"));

    // "Schliessen" hides; the menu shows the same contents again.
    QTest::mouseClick(w->schliessen, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    App::_Men_waehrungsrechner_Action();
    // The same object as before, so hiding did not destroy it.
    EXPECT_EQ(waehrungs_rechner::instanz(), w.data());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("-2.56"));

    QTest::mouseClick(w->clear, Qt::LeftButton);
    EXPECT_TRUE(w->betrag(0)->text().isEmpty());
    EXPECT_TRUE(w->betrag(1)->text().isEmpty());
    w->Waehrung(1)->setCurrentIndex(1); // empty amount: nothing happens
    EXPECT_TRUE(w->betrag(1)->text().isEmpty());
    // Still the one message from the wrong amount: an empty field counts as nothing to do, not as
    // an error.
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // Unlike "Schliessen", Ctrl+W destroys the window.
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    // Creates a new window, with the pop-up back at its first entry instead of DM.
    waehrungs_rechner* neu = waehrungs_rechner::instanz();
    EXPECT_EQ(neu->Waehrung(0)->currentIndex(), 0);
    EXPECT_TRUE(neu->betrag(0)->text().isEmpty());
}

// The home code is the euro whatever its case: the pop-ups offer the former euro currencies.
TEST_F(Waehrungsfenster, AHomeCodeInSmallLettersOffersTheFormerEuroCurrencies)
{
    // Set before the window is opened, which fills its pop-ups.
    Felder_dim::e_landes_waehrung = QStringLiteral("eur");
    App::_Men_waehrungsrechner_Action();
    QPointer<waehrungs_rechner> w = waehrungs_rechner::instanz();
    ASSERT_TRUE(w);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->Waehrung(i)->count(), 3 + 1 + 15);
    }
    w->Waehrung(1)->setCurrentIndex(zeile(w->Waehrung(1), QStringLiteral(" DM  -  D ")));
    QTest::keyClicks(w->betrag(0), QStringLiteral("100"));
    QTest::keyClick(w->betrag(0), Qt::Key_Return);
    // The opposite direction this time, with DM as the target: 100 x 1.95583 = 195.583, shown as
    // 195.58.
    EXPECT_EQ(w->betrag(1)->text(), QStringLiteral("195.58"));
}

} // namespace
