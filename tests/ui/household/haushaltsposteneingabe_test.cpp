/*
 * Drives the household item editor through its own widgets on a small 2024 data set and compares
 * the list, the form, the stored data and the recorded messages. The window is a single instance
 * working on the global program state, so the fixture builds that state before asking for it and
 * destroys the window before resetting it. While open, the window holds the booking-input flag at
 * false and automatic saving paused. Closing gives both back, except during a first start, when
 * saving stays paused.
 */
#include "ui/household/haushaltsposteneingabe.h"

#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "support/meldungen_fake.h"
#include "support/zeilen_ablegen.h"
#include "support/zeitgeber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_pos_einnahmen;
using Konstanten_definitionen::k_pos_haus_km_stand_gesamt;
using Konstanten_definitionen::k_pos_kto_typ;

// List rows and item indices differ by two: items 0 and 1 are the totals "Ausgaben" and
// "Einnahmen", which the list leaves out. Row 0 is therefore item 2 (Lebensmittel), and row 3 is
// item 5 (Miete).
class Posteneditor : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Konstanten_definitionen::definiere_fehler();
        // A fixed day inside the working year keeps the results independent of the day the tests
        // run.
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        d().gueltiges_jahr = 2024;
        // Must be true before the window is created, since the tests check that opening turns it
        // false and closing turns it true again.
        Felder_dim::Eingabe_flag = true;
        posten("Ausgaben", 0);
        posten("Einnahmen", 1);
        posten("Lebensmittel", 0);
        posten("Gehalt", 1);
        const int a = posten("Auto", 0);
        // The value "1" makes this a car item, shown as kind 2 in the form. Its fuel sub-item
        // "Benzin" matters too: without one, the editor objects to the kind.
        d().monat_in(k_haus, a, k_pos_kto_typ, QString(), QStringLiteral("1"));
        d().b_typ_in(4, a, 0, QStringLiteral("Benzin"));
        d().monat_in(k_haus, a, k_pos_haus_km_stand_gesamt, QString(), QStringLiteral("12345"));
        posten("Miete", 0);
        fenster = Haushaltsposteneingabe::instanz();
    }
    void TearDown() override
    {
        // Tests that close the window themselves leave the pointer null, so the close is skipped
        // for them.
        if (fenster)
            fenster->close();
        // No event loop runs between tests, so a deferred deletion has to be delivered by hand. It
        // must happen before the reset, while the data the window works on still exists, and so
        // that the next test does not get the old window from instanz().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programmzustand::zuruecksetzen();
    }
    KAVELO_daten& d() { return *Felder_dim::haushalts_daten.front(); }
    // Returns the item's index, not its list row. The income mark decides the sign in the list: 1
    // gives "+Gehalt", 0 gives "-Miete".
    int posten(const char* name, int einnahme)
    {
        const int p = d().neues_daten_item(k_haus);
        d().b_typ_in(k_haus, p, 0, QString::fromUtf8(name));
        d().monat_in(k_haus, p, k_pos_einnahmen, QString(), QString::number(einnahme));
        return p;
    }
    QStringList zeilen() const
    {
        QStringList z;
        for (int i = 0; i < fenster->haushaltsposten->topLevelItemCount(); ++i)
            z << fenster->haushaltsposten->topLevelItem(i)->text(0);
        return z;
    }
    // Takes a list row, counted as the list stands now: after a deletion, the later items move up
    // by one.
    void waehle(int zeile) { fenster->haushaltsposten->setCurrentItem(fenster->haushaltsposten->topLevelItem(zeile)); }

    Meldungen_fake meldungen;
    // Becomes null by itself when the window is destroyed, which is how the tests tell a closed
    // window from one that stayed open.
    QPointer<Haushaltsposteneingabe> fenster;
};

// Nothing is selected at the start, so deleting and the distance fields are locked. A second
// instanz() call must return the same window, not a new one.
TEST_F(Posteneditor, OpensWithTheListAndAnEmptyForm)
{
    EXPECT_EQ(fenster->size(), QSize(675, 401));
    EXPECT_EQ(zeilen(), (QStringList{"-Lebensmittel", "+Gehalt", "-Auto", "-Miete"}));
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
    EXPECT_TRUE(fenster->haushaltsposten->selectedItems().isEmpty());
    EXPECT_FALSE(fenster->posten_loeschen->isEnabled());
    EXPECT_FALSE(fenster->gefahrene_strecke->isEnabled());
    EXPECT_FALSE(fenster->Streckenwahl->isEnabled());
    EXPECT_EQ(fenster->Streckenwahl->count(), 2);
    EXPECT_TRUE(fenster->posten_nummer->isHidden());
    EXPECT_EQ(Haushaltsposteneingabe::instanz(), fenster.data());
}

// Runs through a car, an income and an ordinary item in turn, so that each selection also has to
// undo what the previous one enabled. The display position counts from 1: row 2 shows "3".
TEST_F(Posteneditor, SelectingItemsFillsTheFormAndKindRules)
{
    waehle(2);
    EXPECT_EQ(fenster->Name->text(), QStringLiteral("Auto"));
    EXPECT_EQ(fenster->Anzeigeposition->text(), QStringLiteral("3"));
    EXPECT_EQ(fenster->haushaltsposten_art->currentIndex(), 2);
    EXPECT_TRUE(fenster->gefahrene_strecke->isEnabled());
    EXPECT_EQ(fenster->gefahrene_strecke->text(), QStringLiteral("12345.00"));
    EXPECT_TRUE(fenster->posten_loeschen->isEnabled());

    waehle(1);  // income items keep their kind
    EXPECT_FALSE(fenster->haushaltsposten_art->isEnabled());
    EXPECT_FALSE(fenster->gefahrene_strecke->isEnabled());
    EXPECT_EQ(fenster->formular().ausgabe[10], QString());

    waehle(0);
    // Switching between expense and income is refused: the box jumps back to 0 and one message
    // appears. The switch to kind 2 below also brings a message, but there the choice remains.
    fenster->haushaltsposten_art->setCurrentIndex(1);
    EXPECT_EQ(fenster->haushaltsposten_art->currentIndex(), 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Eine Änderung eines Einnahmeposten in einen "
                                                         "Haushaltsposten und umgekehrt ist nicht möglich"));
    fenster->haushaltsposten_art->setCurrentIndex(2);  // no fuel sub-item: told, the kind stands
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_TRUE(fenster->gefahrene_strecke->isEnabled());
    fenster->keine_uebernahme->click();
    EXPECT_TRUE(fenster->Name->text().isEmpty());
    EXPECT_TRUE(fenster->haushaltsposten->selectedItems().isEmpty());
}

// Choosing the car kind for a new item fills the first five sub-items with defaults and leaves the
// sixth empty. The distance field is checked only after the window's timers have run.
TEST_F(Posteneditor, NewCarItemGetsDefaultSubItemsAndIsTakenOver)
{
    QTest::keyClicks(fenster->Name, QStringLiteral("Wagen"));
    EXPECT_TRUE(fenster->eingabe_ok->isDefault());
    fenster->haushaltsposten_art->setCurrentIndex(2);
    EXPECT_EQ(fenster->unter_posten[0]->text(), QStringLiteral("Kraftstoff"));
    EXPECT_EQ(fenster->unter_posten[4]->text(), QStringLiteral("Steuern"));
    EXPECT_TRUE(fenster->unter_posten[5]->text().isEmpty());
    zeitgeber_abwarten(fenster);
    EXPECT_TRUE(fenster->gefahrene_strecke->isEnabled());
    fenster->gefahrene_strecke->setText(QStringLiteral("1000"));
    fenster->eingabe_ok->click();
    EXPECT_EQ(zeilen().last(), QStringLiteral("-Wagen"));
    // The result serves directly as an index: after the takeover the items run from 0 to 6, and
    // the new car is the last, at 6.
    const int p = d().anzahl_gueltiger_items(k_haus);
    EXPECT_DOUBLE_EQ(d().monat_out_bin(k_haus, p, k_pos_haus_km_stand_gesamt, QString()), 1000.0);
    EXPECT_TRUE(fenster->Name->text().isEmpty());
}

// Changing the unit converts the reading in the field, here from 12345.00 to 7670.85, a ratio of
// about 0.6214. If the text is not a number, there is nothing to convert, so the unit box returns
// to its former row 1 and the message appears once.
TEST_F(Posteneditor, ShiftConvertsTheReadingAndABadOneGoesBack)
{
    waehle(2);
    fenster->Streckenwahl->setCurrentIndex(1);
    fenster->Streckenwahl_Change(1, true);
    EXPECT_EQ(fenster->gefahrene_strecke->text(), QStringLiteral("7670.85"));
    fenster->gefahrene_strecke->setText(QStringLiteral("x"));
    fenster->Streckenwahl->setCurrentIndex(0);
    fenster->Streckenwahl_Change(0, true);
    EXPECT_EQ(fenster->Streckenwahl->currentIndex(), 1);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Falscher Betrag !"));
}

// A true result means the key is swallowed, with one message each time. Digits and backspace
// (character 8) pass without one.
TEST_F(Posteneditor, DisplayPositionKeysAndBound)
{
    waehle(0);
    EXPECT_TRUE(fenster->Anzeigeposition_KeyDown(QStringLiteral("a")));
    EXPECT_TRUE(fenster->Anzeigeposition_KeyDown(QStringLiteral(" ")));
    EXPECT_FALSE(fenster->Anzeigeposition_KeyDown(QStringLiteral("7")));
    EXPECT_FALSE(fenster->Anzeigeposition_KeyDown(QString(QChar(8))));
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Es dürfen hier nur Zahlen eingegeben werden"));
    fenster->Anzeigeposition->setText(QStringLiteral("6"));  // the count of live positions is 5
    fenster->Anzeigeposition_LostFocus();
    EXPECT_EQ(meldungen.dialoge.size(), 3);
    EXPECT_EQ(meldungen.dialoge[2].text, QStringLiteral("Wert für Anzeigeposition ist zu groß"));
    // A position above the bound is replaced by the selected item's own, 1 for row 0. The bound
    // itself, 5, is accepted without a further message.
    EXPECT_EQ(fenster->Anzeigeposition->text(), QStringLiteral("1"));
    fenster->Anzeigeposition->setText(QStringLiteral("5"));
    fenster->Anzeigeposition_LostFocus();
    EXPECT_EQ(meldungen.dialoge.size(), 3);
}

// A drop reorders the stored items at once, but the unsaved name in the form must survive it. The
// data therefore still says "Miete" while the form says "Wohnung".
TEST_F(Posteneditor, DragMovesTheItemAndKeepsTheForm)
{
    waehle(3);
    fenster->Name->setText(QStringLiteral("Wohnung"));
    zeile_ablegen(fenster->haushaltsposten, 3, 0);
    EXPECT_EQ(d().b_typ_out(k_haus, 2, 0), QStringLiteral("Miete"));
    EXPECT_EQ(fenster->Name->text(), QStringLiteral("Wohnung"));
    EXPECT_EQ(fenster->Anzeigeposition->text(), QStringLiteral("1"));
    // The form has to follow its item from index 5 to 2. Otherwise the takeover below would write
    // "Wohnung" over whichever item now stands at the old index.
    EXPECT_EQ(fenster->formular().index_zeiger_alt, 2);
    EXPECT_TRUE(fenster->Drag_flag);
    EXPECT_EQ(fenster->haushaltsposten->topLevelItem(0)->text(0), QStringLiteral("-Miete"));
    zeitgeber_abwarten(fenster);  // the selection change after the drop reloads nothing
    EXPECT_FALSE(fenster->Drag_flag);
    fenster->eingabe_ok->click();
    EXPECT_EQ(zeilen().front(), QStringLiteral("-Wohnung"));
}

TEST_F(Posteneditor, DeleteAndRefusedEndKeepsTheWindowOpen)
{
    waehle(0);
    fenster->posten_loeschen->click();
    EXPECT_EQ(zeilen(), (QStringList{"+Gehalt", "-Auto", "-Miete"}));
    EXPECT_FALSE(fenster->posten_loeschen->isEnabled());

    // With Lebensmittel gone, row 1 is now the car. Renaming its only fuel sub-item makes the
    // entry invalid, so ending the input is refused with a message and the form keeps its content
    // until the name is put back.
    waehle(1);
    fenster->unter_posten[0]->setText(QStringLiteral("Reifen"));
    fenster->eingabeende->click();
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->Name->text(), QStringLiteral("Auto"));

    fenster->unter_posten[0]->setText(QStringLiteral("Benzin"));
    fenster->eingabeende->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenster);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
}

// Once the item is taken over, the default button moves from the takeover to the end button, so a
// further Return would end the input. W closes the window only together with Ctrl.
TEST_F(Posteneditor, ReturnFollowsTheNameAndCtrlWCloses)
{
    fenster->Name->setText(QStringLiteral("Urlaub"));
    QTest::keyClick(fenster->Name, Qt::Key_Return);  // takes the item over, the window stays
    EXPECT_EQ(zeilen().last(), QStringLiteral("-Urlaub"));
    EXPECT_TRUE(fenster->eingabeende->isDefault());
    QTest::keyClick(fenster, Qt::Key_W);
    EXPECT_TRUE(fenster);
    QTest::keyClick(fenster, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenster);
}

// The booking-input lock is counted and goes with its holder; automatic saving stays off.
TEST_F(Posteneditor, ClosingDuringAFirstStartKeepsAutomaticSavingOff)
{
    Felder_dim::neuer_start = true;
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
    // The pause left over would otherwise add to the count of a later test, and the opening test
    // expects exactly 1.
    Dienstprogramme::auto_speichern_zuruecksetzen();
}

} // namespace
