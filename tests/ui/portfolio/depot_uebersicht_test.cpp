// The portfolio overview offscreen on the booking fixture's year: buying, changing, selling and
// deleting through the form, stop and sell prices, the watch list, and the saved year file.
#include "core/model/buchungs_fixture.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/buchungs_formular.h"
#include "core/finance/kurs_meldung.h"
#include "core/model/depot_aktie.h"
#include "support/fenster_frist.h"
#include "support/meldungen_fake.h"
#include "support/zeilen_tinte.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/portfolio/depot_uebersicht.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Every test runs on the booking fixture's year with the date held at 15 March 2024 and two
// shares, Alpha (number 1) and Beta (number 2). The messages go to the fake, so a test can count
// them instead of facing a dialog.
struct Depotuebersicht : buchungs_fixture::Test {
    Meldungen_fake meldungen;
    // Becomes null by itself when the window is deleted, so TearDown and the tests can tell a
    // window that is gone from one that still stands.
    QPointer<depot_uebersicht> w;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::initiere_datum();
        // A fixed day keeps the results off the real clock. The form's default booking date,
        // 20240310, lies five days before it.
        Felder_dim::m_aktuelles_datum = 20240315;
        // With the first date at the start of 2024 there is no earlier year to look at. The tests
        // of the previous year move this date back, and do so before they open the window.
        Felder_dim::erstes_datum = QStringLiteral("20240101");
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Fensterbearbeitung::aktien_quelle_einrichten();
        auto& alpha = aktien_fixture::neue_aktie(1, "Alpha", QString(), "A1");
        // Alpha gets a price for the year and a current price, both 20; Beta gets only the year's
        // price of 8. A test that values a Beta holding by its current price has to set that price
        // itself.
        alpha.kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        alpha.aktueller_kurs = 20.0;
        aktien_fixture::neue_aktie(2, "Beta", QString(), "B2").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 8.0));
        d().konton[depot]->bilanz_konto = 1;
    }
    // Windows go before the data: the overview first, then the error lists, then whatever waits
    // for deletion, and the base fixture last, since the windows show what it set up.
    void TearDown() override
    {
        if (w)
            w->close();
        // If the window is already gone the pointer is null and this does nothing. If a deferred
        // delete is still pending for it, Qt drops that event together with the object.
        delete w;
        // Error lists are top-level windows of their own and outlive the overview. One left
        // standing would be found by the next test that searches the top-level widgets for a list.
        for (QWidget* f : QApplication::topLevelWidgets())
            if (dynamic_cast<Fehleranzeige_basis*>(f))
                delete f;
        // Objects given to deleteLater() go only when this event is delivered. No event loop runs
        // between tests, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The share source is static and would otherwise outlast this test's shares.
        waehrungs_betraege::aktien_quelle = {};
        buchungs_fixture::Test::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so after a null window the
    // test would still run on.
    void oeffnen()
    {
        w = depot_uebersicht::instanz();
        ASSERT_NE(w, nullptr);
    }
    // The companion exists only once page 1 has been opened; calling this earlier dereferences a
    // null pointer. The tests therefore switch to page 1 first.
    waehrungs_betraege& begleiter() { return *w->waehrungs_betrag_fenster; }
    // Picks an entry by the internal number stored with it, not by its text or row, so the order
    // of the entries does not matter. Accounts are looked up by an int, shares by a string such as
    // "1". A number that is not offered gives -1 and fails here with the value in the message,
    // leaving the box as it was.
    static void waehlen(QComboBox* box, const QVariant& wert)
    {
        const int r = box->findData(wert);
        ASSERT_GE(r, 0) << wert.toString().toStdString();
        box->setCurrentIndex(r);
    }
    // Fills the purchase form and presses "Buchen".
    void buchen(QRadioButton* art, const char* preis, const char* anzahl, const char* kurs = "20", int datum = 20240310)
    {
        // Fields 0, 1 and 2 are date, text and amount. Amount, count and price have to agree: with
        // the default price of 20, a count of 10 goes with an amount of 200.
        w->eingabe[0]->setText(Felder_dim::datumf->datum_zu_textdatum(datum));
        w->eingabe[1]->setText(QStringLiteral("Alpha"));
        w->eingabe[2]->setText(QString::fromLatin1(preis));
        QTest::mouseClick(art, Qt::LeftButton);
        // The account is chosen before the companion is filled, because this choice also sets the
        // companion's mode: an account in another currency switches it from 0 to 2.
        waehlen(w->verrechnungskonto, nr(giro));
        waehlen(begleiter().aktien_auswahl, QStringLiteral("1"));
        begleiter().eingabe_anzahl->setText(QString::fromLatin1(anzahl));
        begleiter().eingabe_kurs->setText(QString::fromLatin1(kurs));
        // The same button books purchases and sales; the radio button clicked above decides which.
        // With a booking loaded it saves the change to that booking instead.
        QTest::mouseClick(w->kaufen, Qt::LeftButton);
    }
    // A missing row gives a marker text instead of a null access, so a comparison fails with a
    // readable message and the test goes on.
    static QString zelle(QTreeWidget* l, int zeile, int spalte)
    {
        QTreeWidgetItem* z = l->topLevelItem(zeile);
        return z ? z->text(spalte) : QStringLiteral("<keine Zeile>");
    }
    // A purchase of two Alpha at 20 for 40 from Giro, booked in the previous year's data.
    static bool vorjahres_kauf(KAVELO_daten& vorjahr, int datum)
    {
        // The helper builds the booking with the current year's accounts, so both account numbers
        // are replaced below by those of the previous year's own accounts.
        auto b = buchung(datum, giro, depot, 0, 40.0);
        b->q_konto = vorjahr.konton[giro]->nr;
        b->z_konto = vorjahr.konton[depot]->nr;
        // The fields are separated by the bell character: share number 1, count 2, price 20, then
        // the currency. Two at 20 make the 40 of the amount. The escape is one character long, so
        // the digit after it is a field of its own.
        b->e_aktien_daten = QStringLiteral("1\a2\a20\aEUR\a0\a");
        // The result is false when the year's data refuse the booking; the callers check it, since
        // the lists they test would otherwise be empty for the wrong reason.
        return static_cast<bool>(vorjahr.uebernehme_datensatz(b, Buchungsmodus::neu));
    }
    // Making a row current is what loads it: in the bookings list the form takes the booking and
    // marks it as being edited, in the holdings list the price fields open.
    static void zeile_waehlen(QTreeWidget* l, int zeile)
    {
        ASSERT_LT(zeile, l->topLevelItemCount());
        l->setCurrentItem(l->topLevelItem(zeile));
    }
};

TEST_F(Depotuebersicht, WithoutADepotTheMessageIsShownAndNoWindowStays)
{
    // The fixture has a single depot account, so giving it another type leaves the window nothing
    // to show.
    d().konton[depot]->kontohaus_art = 6;
    EXPECT_EQ(depot_uebersicht::instanz(), nullptr);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith("Um dieses Funktion zu nutzen"));
    // A window given up through deleteLater() stays among the top-level widgets until this event
    // arrives. Without it the search below could find one that is already on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* f : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<depot_uebersicht*>(f), nullptr);
}

// The companion's place remembered beside another window lies over the booking page's date
// field (on a smaller screen the depot window stands there): the companion opens beside the
// depot window instead.
TEST_F(Depotuebersicht, ACompanionPlaceRememberedOverTheDateFieldGivesWay)
{
    oeffnen();
    w->show();
    // Positions on the screen can be relied on only once the window is really shown, and the rest
    // of the test compares global rectangles.
    ASSERT_TRUE(fenster_frist::belichtet(w));
    w->tabpanel1->setCurrentIndex(1);
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    QLineEdit* datum = w->eingabe[0];
    ASSERT_TRUE(datum->isVisible());
    // Taken in screen coordinates, because the companion is a separate window and its
    // frameGeometry() is in screen coordinates too.
    const QRect feld(datum->mapToGlobal(QPoint(0, 0)), datum->size());
    w->tabpanel1->setCurrentIndex(0);
    // The companion goes with its place noted; the place is made the date field's.
    delete w->waehrungs_betrag_fenster.data();
    // Entry 7 is written next, so the list must have at least eight entries; a longer list keeps
    // its length.
    Felder_dim::fenster_grunddaten.resize(std::max<qsizetype>(Felder_dim::fenster_grunddaten.size(), 8));
    // The place starts 20 left of and 10 above the field. A field at 300,200 gives
    // "280;190;230;200", a rectangle that covers the field's top left corner.
    Felder_dim::fenster_grunddaten[7] = QStringLiteral("%1;%2;230;200").arg(feld.x() - 20).arg(feld.y() - 10);
    // The old companion was deleted, so opening the page makes a new one, and that one reads the
    // place just written.
    w->tabpanel1->setCurrentIndex(1);
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    ASSERT_TRUE(begleiter().isVisible());
    EXPECT_FALSE(begleiter().frameGeometry().intersects(feld))
        << testing::PrintToString(begleiter().frameGeometry()) << " " << testing::PrintToString(feld);
}

TEST_F(Depotuebersicht, OneWindowWhosePagesMakeTheirCompanions)
{
    oeffnen();
    EXPECT_EQ(depot_uebersicht::instanz(), w.data());
    EXPECT_EQ(w->Depotauswahl->count(), 1);
    EXPECT_EQ(w->Depotauswahl->currentText(), "Depot");
    // Companions are made when their page is first opened, not with the window.
    EXPECT_EQ(w->waehrungs_betrag_fenster, nullptr);
    EXPECT_FALSE(w->uebernehme_zusatzdaten->isEnabled());
    // isVisibleTo() answers as if the window itself were shown, so the check does not depend on
    // that.
    EXPECT_FALSE(w->Einbuchung->isVisibleTo(w));
    w->tabpanel1->setCurrentIndex(1);
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    EXPECT_EQ(begleiter().anzeige_modus(), 0);
    EXPECT_TRUE(begleiter().isVisible());
    // Page 2 hides the companion of page 1 and brings one of its own. It needs no count, so that
    // field is off and the fourth label reads as a purchase price.
    w->tabpanel1->setCurrentIndex(2);
    EXPECT_FALSE(begleiter().isVisible());
    ASSERT_NE(w->watchlist_begleiter(), nullptr);
    EXPECT_FALSE(w->watchlist_begleiter()->eingabe_anzahl->isEnabled());
    EXPECT_EQ(w->watchlist_begleiter()->aktien_texte[3]->text(), "Kaufkurs");
    w->tabpanel1->setCurrentIndex(0);
    EXPECT_FALSE(w->watchlist_begleiter()->isVisible());

    // Pop-up rows stand for internal numbers: household row 2 is the item at position 3.
    EXPECT_EQ(w->haushaltsposten->itemData(2).toInt(), haus_nr(gehalt));
    // The row number alone says nothing about the account; the number to book with is the data
    // stored at the row.
    EXPECT_EQ(w->verrechnungskonto->itemData(1).toInt(), nr(giro));

    // "Buchen" without a clearing account books nothing.
    w->tabpanel1->setCurrentIndex(1);
    QTest::mouseClick(w->kaufen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, KD::kein_zielkto_haushaltstyp());
    EXPECT_TRUE(d().index_feld.empty());
}

TEST_F(Depotuebersicht, ClearingAccountInAnotherCurrencyGetsTheThirdRow)
{
    oeffnen();
    w->tabpanel1->setCurrentIndex(1);
    // The amount is there before the account is chosen, so choosing the account has something to
    // convert: 100 become 125.00, which is a rate of 1.25.
    w->eingabe[2]->setText(QStringLiteral("100"));
    waehlen(w->verrechnungskonto, nr(dollar));
    EXPECT_EQ(w->zweite_waehrungen(), 4);
    EXPECT_EQ(begleiter().Betrag[2]->text(), "125.00");
    EXPECT_TRUE(begleiter().Betrag[2]->isEnabled());
    // Joining the two texts checks in one go that both other rows stay empty.
    EXPECT_EQ(begleiter().Betrag[0]->text() + begleiter().Betrag[1]->text(), "");
    EXPECT_EQ(begleiter().anzeige_modus(), 2);
    // Going back to an account in the depot's own currency has to undo the extra row and the mode,
    // not only leave them unused.
    waehlen(w->verrechnungskonto, nr(giro));
    EXPECT_EQ(w->zweite_waehrungen(), 0);
    EXPECT_EQ(begleiter().anzeige_modus(), 0);
}

TEST_F(Depotuebersicht, BuyChangeSellDeleteStopAndWatchReachTheYearFile)
{
    oeffnen();
    w->tabpanel1->setCurrentIndex(1);

    // Buy 10.
    buchen(w->kauf, "200", "10");
    // The number of messages is printed on failure: a refused booking leaves a message, a list
    // that was not refreshed leaves none.
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1) << meldungen.dialoge.size();
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 2), "K");
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "10");
    // After a successful booking the amount is emptied, ready for the next one.
    EXPECT_EQ(w->eingabe[2]->text(), "");
    // Kept to prove below that a change replaces the booking under its old number and does not
    // append a new one.
    const qint64 nummer = d().index_feld.at(0)->datensatz_nummer;

    // Change it to 15 for 300: the number stays, the mark is released.
    zeile_waehlen(w->anzeige_buchungen, 0);
    // The window holds the loaded booking and sets its edit flag, which stops another place from
    // taking it at the same time.
    ASSERT_NE(w->gehaltene_buchung(), nullptr);
    EXPECT_TRUE(w->gehaltene_buchung()->edit_flag);
    EXPECT_TRUE(w->loeschen->isEnabled());
    EXPECT_TRUE(w->kauf->isChecked());
    EXPECT_EQ(w->eingabe[2]->text(), "200.00");
    // Compared as a number, since the way the count is written does not matter here.
    EXPECT_EQ(begleiter().eingabe_anzahl->text().toDouble(), 10.0);
    w->eingabe[2]->setText(QStringLiteral("300"));
    begleiter().eingabe_anzahl->setText(QStringLiteral("15"));
    QTest::mouseClick(w->kaufen, Qt::LeftButton);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0]->datensatz_nummer, nummer);
    EXPECT_DOUBLE_EQ(d().index_feld[0]->betraege[0], 300.0);
    EXPECT_FALSE(d().index_feld[0]->edit_flag);
    EXPECT_EQ(w->gehaltene_buchung(), nullptr);
    // The old count is taken back before the new one is added; adding alone would give 10 + 15 =
    // 25.
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "15");

    // Sell 5; a loaded sale stays a sale.
    buchen(w->verkauf, "100", "5");
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 2);
    // 15 held less 5 sold.
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "10");
    zeile_waehlen(w->anzeige_buchungen, 1);
    EXPECT_TRUE(w->verkauf->isChecked());
    // The clearing account shown for a sale is Giro again and not the depot, so pressing "Buchen"
    // on it would keep the right account.
    EXPECT_EQ(w->verrechnungskonto->currentData().toInt(), nr(giro));

    // Delete the sale.
    QTest::mouseClick(w->loeschen, Qt::LeftButton);
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    // Deleting the sale gives its 5 shares back: 10 + 5 = 15.
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "15");
    EXPECT_FALSE(w->loeschen->isEnabled());
    EXPECT_EQ(d().index_feld.size(), 1u);

    // Stop and sell price of the holding.
    w->tabpanel1->setCurrentIndex(0);
    zeile_waehlen(w->anzeige, 0);
    EXPECT_TRUE(w->infos[0]->isEnabled());
    // The two fields stand in the opposite order to the columns: field 0 is the sell price and
    // shows in column 8, field 1 is the stop price and shows in column 7.
    w->infos[0]->setText(QStringLiteral("30"));
    // A decimal comma is accepted on input, while the list shows the price with a point.
    w->infos[1]->setText(QStringLiteral("18,5"));
    // The bookings above may have set the flag already. Clearing it makes the check below prove
    // that taking over the prices marks the year as changed on its own.
    d().speicher_flag = false;
    QTest::mouseClick(w->uebernehme_zusatzdaten, Qt::LeftButton);
    EXPECT_EQ(zelle(w->anzeige, 0, 7), "18.50");
    EXPECT_EQ(zelle(w->anzeige, 0, 8), "30.00");
    EXPECT_FALSE(w->infos[0]->isEnabled());
    EXPECT_TRUE(d().speicher_flag);

    // A watch-list entry for Beta.
    w->tabpanel1->setCurrentIndex(2);
    waehrungs_betraege& wb = *w->watchlist_begleiter();
    waehlen(wb.aktien_auswahl, QStringLiteral("2"));
    wb.eingabe_kurs->setText(QStringLiteral("7,5"));
    // A share that joins the registry meanwhile is offered once the take-over is done.
    aktien_fixture::neue_aktie(3, "Gamma", QString(), "C3");
    // The box was filled when the page opened, so a share added later is missing until the
    // take-over fills it again.
    EXPECT_LT(wb.aktien_auswahl->findData(QStringLiteral("3")), 0);
    QTest::mouseClick(w->watchlist_uebernehmen, Qt::LeftButton);
    ASSERT_EQ(w->anzeige_watchlist->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige_watchlist, 0, 1), "Beta");
    EXPECT_GE(wb.aktien_auswahl->findData(QStringLiteral("3")), 0);

    QTemporaryDir ordner;
    const QString basis = ordner.path() + QStringLiteral("/depot");
    d().speichern(basis);
    // Loading into a fresh object makes sure the values checked below come from the file and not
    // from memory.
    KAVELO_daten geladen;
    ASSERT_TRUE(geladen.laden(basis));
    ASSERT_EQ(geladen.index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(geladen.index_feld[0]->betraege[0], 300.0);
    EXPECT_EQ(geladen.index_feld[0]->z_konto, nr(depot));
    // Holdings and watched shares lie in the same vector and are told apart by their list number:
    // 0 for the holding, 1 for the watched share.
    ASSERT_EQ(geladen.aktien_depot_daten.size(), 2u);
    const depot_aktie& h = *geladen.aktien_depot_daten[0];
    EXPECT_EQ(h.liste, 0);
    EXPECT_DOUBLE_EQ(h.gesamt_anzahl, 15.0);
    EXPECT_DOUBLE_EQ(h.stopp_kurs, 18.5);
    EXPECT_DOUBLE_EQ(h.verkaufs_kurs, 30.0);
    const depot_aktie& beobachtet = *geladen.aktien_depot_daten[1];
    EXPECT_EQ(beobachtet.liste, 1);
    EXPECT_EQ(beobachtet.aktien_nr, 2);
    // For a watched share the price typed in the companion is stored in the sell price field.
    EXPECT_DOUBLE_EQ(beobachtet.verkaufs_kurs, 7.5);
    EXPECT_EQ(beobachtet.gehoert_zu_depot, nr(depot));
}

TEST_F(Depotuebersicht, AnInvestmentAccountBooksItsFundAtTheDaysPrice)
{
    d().konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
    // An investment account is tied to one share, here Alpha. That is why the share box is
    // switched off below.
    d().konton[kasse]->aktien_nr = 1;
    d().konton[kasse]->bilanz_konto = 1;
    oeffnen();
    // "Kasse" now counts as a second account for this window and stands first, so it is the one
    // shown on opening.
    ASSERT_EQ(w->Depotauswahl->count(), 2);
    EXPECT_EQ(w->Depotauswahl->currentText(), "Kasse");
    w->tabpanel1->setCurrentIndex(1);
    EXPECT_EQ(begleiter().anzeige_modus(), 6);
    EXPECT_FALSE(begleiter().aktien_auswahl->isEnabled());
    // Filled by hand and not with buchen(), which would type a count and a price. Here both have
    // to come from the amount and the share's price for the year.
    w->eingabe[0]->setText(Felder_dim::datumf->datum_zu_textdatum(20240310));
    w->eingabe[2]->setText(QStringLiteral("245"));
    QTest::mouseClick(w->kauf, Qt::LeftButton);
    waehlen(w->verrechnungskonto, nr(giro));
    QTest::mouseClick(w->kaufen, Qt::LeftButton);
    ASSERT_EQ(d().index_feld.size(), 1u) << meldungen.dialoge.size();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    // 245 at a price of 20 are 12.25 shares, shown with three decimals.
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "12.250");
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 1), "Alpha");

    // The depot account beside it lists only its own holdings.
    w->Depotauswahl->setCurrentIndex(1);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 0);
}

TEST_F(Depotuebersicht, WithoutThePreviousYearsFileThePopUpGoesBack)
{
    // A first date in 2020 makes the previous year one the user may look at, so the pop-up is
    // enabled.
    Felder_dim::erstes_datum = QStringLiteral("20200101");
    oeffnen();
    ASSERT_TRUE(w->Jahreswahl->isEnabled());
    // No file of the previous year: back to the current year without a message.
    w->Jahreswahl->setCurrentIndex(1);
    // The pop-up has to jump back by itself; row 1 with the current year's lists beneath it would
    // mislead the user.
    EXPECT_FALSE(w->zeigt_vorjahr());
    EXPECT_EQ(w->Jahreswahl->currentIndex(), 0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Depotuebersicht, ThePreviousYearListsItsBookingsToTheLastDay)
{
    Felder_dim::erstes_datum = QStringLiteral("20200101");
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    // The list holds pointers, so this refers to the year itself and not to a slot of the list.
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    // With the pointer set and the year marked as loaded, the window uses this object and needs no
    // file.
    d().voriges_jahr = &vorjahr;
    d().voriges_jahr_geladen = true;
    // The last day of the year tests the upper end of the range: a listing that stops before 31
    // December would miss it.
    EXPECT_TRUE(vorjahres_kauf(vorjahr, 20231231));
    oeffnen();
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 0);
    w->Jahreswahl->setCurrentIndex(1);
    EXPECT_TRUE(w->zeigt_vorjahr());
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 0), Felder_dim::datumf->datum_zu_textdatum(20231231));
    w->Jahreswahl->setCurrentIndex(0);
    EXPECT_FALSE(w->zeigt_vorjahr());
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 0);
}

// The clock in the year before the working year: "aktuellen Jahr" lists the working year's
// bookings, the previous year is offered, lists its own and takes a purchase dated in it.
TEST_F(Depotuebersicht, WithTheClockBeforeTheWorkingYearEachYearListsAndTakesItsOwnBookings)
{
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    // The date is kept in several places, and all of them have to name the same day, or the window
    // would see a mixed clock.
    Felder_dim::datumf->init(QStringLiteral("20231215"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    Felder_dim::m_aktuelles_datum = 20231215;
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    // The previous year has accounts of its own. Its depot gets the setting SetUp gave the current
    // one, since the form books into it below.
    vorjahr.konton[depot]->bilanz_konto = 1;
    d().voriges_jahr = &vorjahr;
    d().voriges_jahr_geladen = true;
    ASSERT_TRUE(vorjahres_kauf(vorjahr, 20231130));
    auto neu = buchung(20240305, giro, depot, 0, 60.0);
    // Three shares at 20 make the 60 of the amount.
    neu->e_aktien_daten = QStringLiteral("1\a3\a20\aEUR\a0\a");
    ASSERT_TRUE(d().uebernehme_datensatz(neu, Buchungsmodus::neu));

    oeffnen();
    w->show();
    w->tabpanel1->setCurrentIndex(1);
    ASSERT_TRUE(w->Jahreswahl->isEnabled());
    EXPECT_EQ(w->Jahreswahl->currentIndex(), 0);
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 0), Felder_dim::datumf->datum_zu_textdatum(20240305));

    // The pop-up is worked with the keyboard as a user would do it; the down key moves from row 0
    // to row 1.
    w->Jahreswahl->setFocus();
    QTest::keyClick(w->Jahreswahl, Qt::Key_Down);
    ASSERT_TRUE(w->zeigt_vorjahr());
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 0), Felder_dim::datumf->datum_zu_textdatum(20231130));
    // Dated 10 December 2023, inside the year shown and before the clock's 15 December. Five at 20
    // make 100.
    buchen(w->kauf, "100", "5", "20", 20231210);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    ASSERT_EQ(vorjahr.index_feld.size(), 2u);
    EXPECT_EQ(vorjahr.index_feld[1]->datum, 20231210);
    // The purchase must land only in the year shown; the working year keeps its single booking.
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 2);

    QTest::keyClick(w->Jahreswahl, Qt::Key_Up);
    EXPECT_FALSE(w->zeigt_vorjahr());
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige_buchungen, 0, 0), Felder_dim::datumf->datum_zu_textdatum(20240305));
    // The window is closed before the previous year is detached, so no open window is left showing
    // a year that d() no longer knows.
    w->close();
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Depotuebersicht, ABookingHeldElsewhereIsNotTakenAndClosingReleasesTheMark)
{
    oeffnen();
    w->tabpanel1->setCurrentIndex(1);
    // Household row 2 with sub-item row 0 books the item at position 3 and sub-item 2.
    w->haushaltsposten->setCurrentIndex(2);
    w->untertyp->setCurrentIndex(0);
    buchen(w->kauf, "200", "10");
    ASSERT_EQ(d().index_feld.size(), 1u);
    const buchungs_zeiger b = d().index_feld[0];
    EXPECT_EQ(b->haushaltstyp, haus_nr(gehalt));
    EXPECT_EQ(b->unter_typ, 2);
    // Plays the part of another window that is editing this booking.
    b->edit_flag = true;
    zeile_waehlen(w->anzeige_buchungen, 0);
    // A booking marked elsewhere is not loaded: nothing is held, delete stays off and the form
    // stays empty, so nothing can be overwritten from here.
    EXPECT_EQ(w->gehaltene_buchung(), nullptr);
    EXPECT_FALSE(w->loeschen->isEnabled());
    EXPECT_EQ(w->eingabe[2]->text(), "");
    b->edit_flag = false;
    // Clears any selection left from the refused attempt, so that choosing row 0 again is a change
    // the list reports.
    w->anzeige_buchungen->clearSelection();
    zeile_waehlen(w->anzeige_buchungen, 0);
    EXPECT_TRUE(b->edit_flag);
    // Deleted elsewhere while held here: the delete says so and the list is rebuilt.
    ASSERT_TRUE(w->loeschen->isEnabled());
    // Deletes past the window, which still holds the booking and still offers to delete it.
    ASSERT_TRUE(Buchungs_formular::buchung_loeschen(d(), neue_buchung(*b)));
    QTest::mouseClick(w->loeschen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, KD::fehler_txt_posten_nicht_gefunden());
    // After the failed delete both lists are built anew from the data, so the vanished booking and
    // its holding disappear.
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 0);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);

    buchen(w->kauf, "200", "10");
    zeile_waehlen(w->anzeige_buchungen, 0);
    ASSERT_NE(w->gehaltene_buchung(), nullptr);
    // Copied before closing, because the window may be gone afterwards while the flag still has to
    // be read.
    const buchungs_zeiger gehalten = w->gehaltene_buchung();
    w->close();
    EXPECT_FALSE(gehalten->edit_flag);
}

// A sale beyond the holding is refused by name; the holding and the bookings stay.
TEST_F(Depotuebersicht, ASaleBeyondTheHoldingIsRefused)
{
    oeffnen();
    w->tabpanel1->setCurrentIndex(1);
    buchen(w->kauf, "280", "14");
    ASSERT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    // 50 at 20 are 1000, so amount and price agree and only the count is wrong.
    buchen(w->verkauf, "1000", "50");
    // Looks for the visible error list among the top-level windows. The cast on the null pointer
    // is needed: both return statements of the lambda must have the same type, and a bare nullptr
    // would not compile.
    auto* liste = [] {
        for (QWidget* f : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<Fehleranzeige_basis*>(f); g && g->isVisible())
                return g;
        return static_cast<Fehleranzeige_basis*>(nullptr);
    }();
    ASSERT_NE(liste, nullptr);
    // The message names the count, the share, the day of the sale and what was held on that day.
    EXPECT_EQ(liste->text().trimmed(), "Verkauf von 50 Stück „Alpha“ abgelehnt: im Depot sind am 10.03.2024 nur 14 "
                                       "Stück davon.");
    EXPECT_EQ(w->anzeige_buchungen->topLevelItemCount(), 1);
    EXPECT_EQ(d().index_feld.size(), 1u);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(zelle(w->anzeige, 0, 1), "14");
    // All 14 may go.
    liste->close();
    // The limit itself is allowed: 14 of 14 can be sold, only more than that is refused.
    buchen(w->verkauf, "280", "14");
    EXPECT_EQ(d().index_feld.size(), 2u);
}

} // namespace

namespace {

// A share whose name has capital umlauts, bought and watched through the form: in each of the
// three lists at their own size the dots stand inside their rows.
TEST_F(Depotuebersicht, TheListsRowsHoldCapitalUmlauts)
{
    // Renamed before the window opens, so the lists and the share box are filled with the new
    // names. The index counts from 0: aktie(0) is share number 1.
    aktien_fixture::Test::aktie(0).name = QStringLiteral("ÖKO ÄRZTE ÜBER");
    aktien_fixture::Test::aktie(1).name = QStringLiteral("ÜBERLINGER ÄPFEL");
    oeffnen();
    w->show();
    ASSERT_TRUE(fenster_frist::belichtet(w));
    w->tabpanel1->setCurrentIndex(1);
    // The share is chosen by its number, so the new name does not disturb the helper; "Alpha" is
    // now only the booking's text.
    buchen(w->kauf, "200", "10");
    w->tabpanel1->setCurrentIndex(2);
    waehrungs_betraege& wb = *w->watchlist_begleiter();
    waehlen(wb.aktien_auswahl, QStringLiteral("2"));
    wb.eingabe_kurs->setText(QStringLiteral("7,5"));
    QTest::mouseClick(w->watchlist_uebernehmen, Qt::LeftButton);
    // Each list with the column that holds the share's name. The position in the array is also the
    // page the list stands on.
    const std::pair<QTreeWidget*, int> listen[] = {{w->anzeige, 0}, {w->anzeige_buchungen, 1}, {w->anzeige_watchlist, 1}};
    for (int seite = 0; seite < 3; ++seite) {
        w->tabpanel1->setCurrentIndex(seite);
        // Lets the page just opened be laid out and painted before its rows are measured.
        QApplication::processEvents();
        auto [liste, spalte] = listen[seite];
        SCOPED_TRACE(liste->objectName().toStdString());
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        // The watch list on page 2 shows the second share, the other two lists show the first.
        EXPECT_TRUE(zelle(liste, 0, spalte).startsWith(QString::fromUtf8(seite == 2 ? "Ü" : "Ö")));
        EXPECT_EQ(zeilen_tinte::beschnitten(liste, spalte), QStringList());
    }
}

// A holding bought for 260,00 whose share falls to 14,60: the change is measured against what it
// cost, in the list and again when the new price arrives; a holding without a purchase price
// shows none. Nothing the holding stores changes.
TEST_F(Depotuebersicht, TheChangeInPercentIsMeasuredAgainstThePurchasePrice)
{
    oeffnen();
    w->tabpanel1->setCurrentIndex(1);
    // Two at 130. The purchase also moves the share's price from 20 to 130, so value and cost are
    // equal and the change starts at zero.
    buchen(w->kauf, "260", "2", "130");
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1) << meldungen.dialoge.size();
    EXPECT_EQ(zelle(w->anzeige, 0, 3), "260.00");
    EXPECT_EQ(zelle(w->anzeige, 0, 5), "260.00");  // the purchase's price is the share's price
    EXPECT_EQ(zelle(w->anzeige, 0, 6), "0.00 %");

    aktien_fixture::Test::aktie(0).aktueller_kurs = 14.6;
    // Setting the price alone does not touch the open window; this notice makes it show the new
    // values.
    kurs_meldung::melden();
    EXPECT_EQ(zelle(w->anzeige, 0, 5), "29.20");
    // Two at 14.60 are 29.20; (29.20 - 260) / 260 is -0.8877.
    EXPECT_EQ(zelle(w->anzeige, 0, 6), "-88.77 %");
    const depot_aktie& h = *d().aktien_depot_daten.at(0);
    EXPECT_DOUBLE_EQ(h.gesamt_kaufpreis, 260.0);
    EXPECT_DOUBLE_EQ(h.gesamt_anzahl, 2.0);

    // Beta's holding without a purchase price, worth 16,00.
    aktien_fixture::Test::aktie(1).aktueller_kurs = 8.0;
    // A copy of the holding with its count of 2, turned into Beta. The original stays as it is,
    // because the new object has its own fields.
    auto ohne = std::make_shared<depot_aktie>(h);
    ohne->aktien_nr = 2;
    ohne->gesamt_kaufpreis = 0.0;
    d().aktien_depot_daten.push_back(ohne);
    // The window is a single instance. It has to be closed and really deleted before instanz()
    // builds a new one that lists the added holding.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    oeffnen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(zelle(w->anzeige, 0, 6), "-88.77 %");
    EXPECT_EQ(zelle(w->anzeige, 1, 0), "Beta");
    EXPECT_EQ(zelle(w->anzeige, 1, 5), "16.00");
    // Without a cost there is nothing to divide by, so the cell stays empty and shows neither zero
    // nor an infinite change.
    EXPECT_EQ(zelle(w->anzeige, 1, 6), "");
}

} // namespace
