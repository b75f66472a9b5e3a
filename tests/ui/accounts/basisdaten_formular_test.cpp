// Base data made while a booking form is open: the account window and the currency editor
// reached from the menu, the new account or currency chosen in the open form and booked.
#include "ui/accounts/kontodaten.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/waehrungs_eingabe.h"
#include "support/tasten.h"
#include "support/zeitgeber.h"
#include "ui/household/hauptfenster_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Fixture for booking with base data made while the form stays open. A test triggers menu entries
// through menuepunkt(), works in the windows they open, and then looks for the stored booking with
// gebucht().
struct Basisdaten_im_formular : hauptfenster_fixture::Test {
    // A reference, not a copy, so it follows whatever is assigned to w after construction. The
    // currency test needs this second name because a local w hides the fixture's there.
    Haushalts_window*& haupt = w;
    Menu menue;

    void SetUp() override
    {
        // Set before the base set-up, because a default-constructed QLocale takes the default in
        // force at its construction. The tests type "0,86" with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        hauptfenster_fixture::Test::SetUp();
        // Set after the base set-up, so that these values are the ones in force when a test
        // starts.
        Felder_dim::Eingabe_flag = true;
        Felder_dim::neuer_start = false;
        Felder_dim::eingabe_sperre_flag = true;
        App::handler_binden(menue);
    }
    void TearDown() override
    {
        // The main window is left out, since it belongs to the base fixture's tear-down.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible())
                t->close();
        QApplication::processEvents();
        // processEvents() alone does not deliver deferred deletions outside a running event loop,
        // so they are sent explicitly before the base tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
    }
    // The menu item, enabled as the menu bar shows it, triggered.
    void menuepunkt(const char* name)
    {
        // The enabled states are refreshed first, because the assertion below reads them and
        // trigger() does nothing on a disabled action.
        menue.freigaben_setzen();
        QAction* a = menue.eintrag(QString::fromLatin1(name));
        // A failed assertion leaves only this helper and not the calling test, so callers check
        // for themselves that the window exists.
        ASSERT_TRUE(a && a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    // "Sparbuch" typed in the account window and taken over, then the window ended.
    static void sparbuch_anlegen(Kontodaten* k)
    {
        tasten::tippen(k->Konto_namen, QStringLiteral("Sparbuch"));
        QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
        // A click on a disabled button has no effect, so the window would stay open and the last
        // check here would fail for a misleading reason.
        ASSERT_TRUE(k->eingabe_ende->isEnabled());
        QTest::mouseClick(k->eingabe_ende, Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(Kontodaten::offen());
    }
    // Compares the whole text of column 0 and returns the first matching top-level row, or -1 if
    // there is none. The tests use the -1 to show that an account is not offered yet.
    static int zeile_mit_text(const QTreeWidget* l, const QString& text)
    {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == text)
                return i;
        return -1;
    }
    // Scrolls first because the click position is relative to the viewport, and a row outside it
    // would not be hit. A row number out of range gives a null item and stops at the assertion.
    static void klicke_zeile(QTreeWidget* l, int zeile)
    {
        QTreeWidgetItem* z = l->topLevelItem(zeile);
        ASSERT_TRUE(z);
        l->scrollToItem(z);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(z).center());
        QApplication::processEvents();
    }
    // Returns the first entry with exactly this text and skips empty slots. The result is null if
    // nothing was booked, so a test needs a text that no other booking carries.
    static buchungs_zeiger gebucht(const QString& text)
    {
        for (const auto& b : d().eingabenn)
            if (b && b->e_text == text)
                return b;
        return nullptr;
    }
};

// Both windows are open before the account exists, so the booking form has to take the new account
// into lists it has already filled.
TEST_F(Basisdaten_im_formular, AnAccountMadeWhileTheBookingEntryWindowIsOpenIsChosenAndBooked)
{
    menuepunkt("MenEin_Kpost");
    QPointer<Kontodaten> k = Kontodaten::instanz();
    ASSERT_TRUE(k);
    menuepunkt("MenKonto_ein");
    QPointer<Haushalts_eingabe> f = Haushalts_eingabe::offene_instanz();
    ASSERT_TRUE(f);
    f->show();
    tasten::tippen(f->Texteingabe, QStringLiteral("Zinsgutschrift"));
    // The row is one less than the constant miete. The same row is expected again after the
    // account has been added.
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    // Without this check, finding "Sparbuch" later would not prove that the account window brought
    // it.
    ASSERT_EQ(zeile_mit_text(f->Quellkonto, QStringLiteral("Sparbuch")), -1);

    sparbuch_anlegen(k);
    // The open form offers it, and keeps what was typed and chosen.
    const int r = zeile_mit_text(f->Quellkonto, QStringLiteral("Sparbuch"));
    ASSERT_GE(r, 0);
    EXPECT_GE(zeile_mit_text(f->Zielkonto, QStringLiteral("Sparbuch")), 0);
    EXPECT_EQ(f->Texteingabe->text(), QStringLiteral("Zinsgutschrift"));
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), miete - 1);

    klicke_zeile(f->Quellkonto, r);
    tasten::tippen(f->Datumeingabe, QStringLiteral("12.03.2024"));
    tasten::tippen(f->Betragseingabe, QStringLiteral("40"));
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(f);
    const auto b = gebucht(QStringLiteral("Zinsgutschrift"));
    ASSERT_TRUE(b);
    // A booking stores the account's nr and not its index in konton. The new account is expected
    // at index 5.
    EXPECT_EQ(b->q_konto, d().konton[5]->nr);
    EXPECT_EQ(b->haushaltstyp, haus_nr(miete));
}

// The same idea in the main window's own entry panel: its currency list has to grow by the new
// currency without losing the text already typed.
TEST_F(Basisdaten_im_formular, ACurrencyMadeWhileThePanelIsOpenIsChosenAndBooked)
{
    // isVisible() is true only if the parents are shown too, so the main window has to be shown
    // before the panel is checked.
    haupt->show();
    haupt->eingabe_oeffnen_schliessen->click();
    ASSERT_TRUE(haupt->eingabe_von_haushaltsdaten->isVisible());
    tasten::tippen(haupt->Texteingabe, QStringLiteral("Tee"));
    const int vorher = haupt->Waehrungswahl->count();

    menuepunkt("menwaehrungseingabe");
    QPointer<waehrungs_eingabe> w = waehrungs_eingabe::instanz();
    ASSERT_TRUE(w);
    int zeile = -1;
    for (int i = 0; i < w->waehrungs_auswahl->count(); ++i)
        if (w->waehrungs_auswahl->itemText(i).startsWith(QStringLiteral("GBP")))
            zeile = i;
    // Rejects both -1, no such entry, and 0, the first entry.
    ASSERT_GT(zeile, 0);
    // Chosen by the arrow keys in the pop-up.
    w->waehrungs_auswahl->setFocus();
    // One key press moves one row towards the target, so going from row 0 to row 4 takes four Down
    // presses. The count bounds the loop if the selection does not move.
    for (int i = 0; i < w->waehrungs_auswahl->count() && w->waehrungs_auswahl->currentIndex() != zeile; ++i)
        QTest::keyClick(w->waehrungs_auswahl, w->waehrungs_auswahl->currentIndex() < zeile ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(w->waehrungs_auswahl->currentIndex(), zeile);
    QTest::keyClicks(w->waehrung_ein[3], QStringLiteral("0,86"));
    QTest::mouseClick(w->waehrungsuebernahme, Qt::LeftButton);
    ASSERT_TRUE(meldungen.dialoge.isEmpty());
    w->close();

    ASSERT_EQ(haupt->Waehrungswahl->count(), vorher + 1);
    // Searched by the item's data, the currency code, so the visible label does not matter.
    const int gbp = haupt->Waehrungswahl->findData(QStringLiteral("GBP"));
    ASSERT_GE(gbp, 0);
    EXPECT_EQ(haupt->Texteingabe->text(), QStringLiteral("Tee"));
    tasten::zeile_waehlen(haupt->Waehrungswahl, gbp);
    tasten::tippen(haupt->Datumeingabe, QStringLiteral("12.03.2024"));
    tasten::tippen(haupt->Betragseingabe, QStringLiteral("8"));
    haupt->haushaltstyp->setFocus();
    QTest::keyClick(haupt->haushaltstyp, Qt::Key_Down);
    QTest::mouseClick(haupt->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(haupt);
    const auto b = gebucht(QStringLiteral("Tee"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->waehrung[0], QStringLiteral("GBP"));
}

} // namespace
