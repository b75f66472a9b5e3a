/*
 * Drives the currency window through its widgets and checks what arrives in the shared currency
 * list and in the working year. The fixture sets the date and three currencies first and fetches
 * the window last, because the tests expect both to show in it from the start. A typed or imported
 * rate waits in the table until the take-over button is clicked and then lands in `kurse` under a
 * day number. Messages are checked through the recorded dialogs. Tests that need another clock,
 * font size or year delete the window, change the shared state and fetch a new instance.
 */
#include "ui/household/waehrungs_eingabe.h"

#include "core/model/jahr_fixture.h"
#include "support/fenster_frist.h"
#include "support/tasten.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/waehrungs_fixture.h"
#include "support/zelle_tippen.h"
#include "support/zu_enge_texte.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using waehrungs_fixture::neue_waehrung;

class WaehrungsEingabe : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        Konstanten_definitionen::Definitionen();
        // Today is 15 March 2024 unless a test sets another date, so March is the newest month
        // offered and its rate list ends at the 15th.
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        drei_waehrungen();
        // Goes with the twelve months of 2023 that the month choice is expected to offer after
        // those of 2024.
        arbeitsjahr().voriges_jahr_geladen = true;
        fenster = waehrungs_eingabe::instanz();
    }
    void TearDown() override
    {
        // The window goes before the base fixture clears up the data it shows. If a test stopped
        // between its own delete and the next instanz(), the pointer is null here and the delete
        // does nothing.
        delete fenster;
        waehrungs_fixture::Test::TearDown();
    }
    // A QPointer turns null when the window is destroyed, so a test may delete the window and
    // assign a new one without leaving a dangling pointer for TearDown.
    QPointer<waehrungs_eingabe> fenster;
};

TEST_F(WaehrungsEingabe, OneInstanceOpeningOnNoCurrency)
{
    // A second call hands back the existing window. A test that wants a window built from changed
    // settings therefore has to delete the old one first.
    EXPECT_EQ(waehrungs_eingabe::instanz(), fenster.data());
    EXPECT_EQ(fenster->waehrungswahl2->currentText(), QStringLiteral("keine"));
    // Entry 0 is "keine" and the entries from 1 on have the same number as their currency in the
    // list, so three currencies give three entries, not four.
    EXPECT_EQ(fenster->waehrungswahl2->count(), 3);
    EXPECT_FALSE(fenster->zeitauswahl->isEnabled());
    EXPECT_FALSE(fenster->loesche_import->isEnabled());
    EXPECT_FALSE(fenster->beende_import->isEnabled());
    EXPECT_EQ(fenster->anzeige->rowCount(), 30);  // March, days without rates
    EXPECT_EQ(fenster->waehrung_ein[1]->maxLength(), 3);
    EXPECT_EQ(fenster->StaticText1->text(), QStringLiteral("aktueller Kurs  1 EUR = "));
}

// Enlarged while the second page is in front, the window's rate page follows when its tab is
// clicked: the list grows with the window, the buttons below it keep their distance to the bottom.
TEST_F(WaehrungsEingabe, TheHiddenRatePageFollowsTheWindowsSize)
{
    fenster->show();
    QApplication::processEvents();
    QTabBar* reiter = fenster->TabPanel1->tabBar();
    // Brings the currency page to the front, so the rate page is hidden while the window is
    // resized. Its geometry is noted from here on, before the resize.
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    ASSERT_EQ(fenster->TabPanel1->currentIndex(), 1);
    const QRect liste = fenster->anzeige->geometry();
    const QRect knopf = fenster->tagesuebernahme->geometry();
    const QRect ende = fenster->beende_import->geometry();
    const QRect wahl = fenster->waehrungswahl2->geometry();
    const QRect uebernahme = fenster->waehrungsuebernahme->geometry();
    fenster->resize(fenster->width() + 100, fenster->height() + 100);
    QApplication::processEvents();
    // The page in front must not move its own controls either; only the rate page has parts that
    // follow the window's size.
    EXPECT_EQ(fenster->waehrungsuebernahme->geometry(), uebernahme);
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(0).center());
    QApplication::processEvents();
    ASSERT_EQ(fenster->TabPanel1->currentIndex(), 0);
    // adjusted(0, 0, 100, 100) keeps the top left corner and moves the right and bottom edges by
    // 100, while translated(0, 100) below moves a button down without changing its size.
    EXPECT_EQ(fenster->anzeige->geometry(), liste.adjusted(0, 0, 100, 100));
    EXPECT_EQ(fenster->tagesuebernahme->geometry(), knopf.translated(0, 100));
    EXPECT_EQ(fenster->beende_import->geometry(), ende.translated(0, 100));
    EXPECT_EQ(fenster->waehrungswahl2->geometry(), wahl);
    // geometry() is relative to the parent and rect() starts at 0,0, so this fails if the lowest
    // button is pushed over the edge of its page and cut off.
    EXPECT_TRUE(fenster->anzeige->parentWidget()->rect().contains(fenster->beende_import->geometry()));
}

TEST_F(WaehrungsEingabe, TypeARateAndTakeItOver)
{
    fenster->waehrungswahl2->setCurrentIndex(1);
    ASSERT_EQ(fenster->waehrungs_index, 1);
    EXPECT_TRUE(fenster->zeitauswahl->isEnabled());
    // January to March of 2024 plus the twelve months of 2023.
    EXPECT_EQ(fenster->zeitauswahl->count(), 3 + 12);
    ASSERT_EQ(fenster->anzeige->rowCount(), 15);
    EXPECT_EQ(fenster->anzeige->horizontalHeaderItem(1)->text(), QStringLiteral(" 1 EUR = x.xxxxx$"));

    // One rate is typed with a comma and one with a point, and the later day comes first. Both
    // signs must be read, and the order of typing must not matter for the days.
    fenster->anzeige->item(14, 1)->setText(QStringLiteral("1,0850"));
    fenster->anzeige->item(2, 1)->setText(QStringLiteral("1.1"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    // The index is a day number that counts 30 days to each month: (month - 1) * 30 + day. Row 2
    // is 3 March, so 2 * 30 + 3 = 63; row 14 is 15 March, so 75; 360 is the last day of the year.
    const auto& kurse = waehrung(1).kurs[0].kurse;
    EXPECT_EQ(kurse[63], 1.1);
    // The 1.1 of day 63 must not run over the rate typed for day 75, while 1.085 is carried on
    // from there to the end of the year.
    EXPECT_EQ(kurse[75], 1.085);
    EXPECT_EQ(kurse[360], 1.085);
    // The currency's current rate is today's, day 75, not the 1.1 of the earlier day.
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.085);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();

    // Six decimals, one more than the x.xxxxx of the column's header, are refused. Setting the
    // item's text is enough to start the check, so no editor has to be open.
    fenster->anzeige->item(0, 1)->setText(QStringLiteral("1.234567"));  // checked on leaving the cell
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Falscher Betrag !"));
}

// A wrong rate is reported and its cell opens again with the text as typed, the keys in it; the
// rate typed right then is taken over.
TEST_F(WaehrungsEingabe, AWrongRatesCellOpensAgainAsTyped)
{
    fenster->show();
    fenster->activateWindow();
    // Keyboard focus exists only in an active window, and the focus check further down would fail
    // without it.
    ASSERT_TRUE(fenster_frist::aktiv(fenster));
    fenster->waehrungswahl2->setCurrentIndex(1);
    QTableWidget* liste = fenster->anzeige;
    ASSERT_EQ(liste->rowCount(), 15);

    zelle_tippen::tippen(liste, 2, 1, QStringLiteral("1,2x"));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Falscher Betrag !"));
    QLineEdit* feld = zelle_tippen::offener_editor(liste);
    ASSERT_NE(feld, nullptr) << "the cell is not open again";
    EXPECT_EQ(liste->currentRow(), 2);
    // The wrong text comes back unchanged, the "x" included, so the user can correct it and need
    // not type it anew.
    EXPECT_EQ(feld->text(), QStringLiteral("1,2x"));
    EXPECT_EQ(QApplication::focusWidget(), feld);

    // Ctrl+A selects the old text so that the next keys replace it; without it they would be added
    // to "1,2x".
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, QStringLiteral("1,25"));
    QTest::keyClick(feld, Qt::Key_Return);
    QApplication::processEvents();
    // Still the one message from the wrong rate: the corrected one is accepted silently, and the
    // null index widget below shows that its editor has closed.
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(liste->indexWidget(liste->currentIndex()), nullptr);
    EXPECT_EQ(liste->item(2, 1)->text(), QStringLiteral("1,25"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_EQ(waehrung(1).kurs[0].kurse[63], 1.25);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

// The rate column reaches a little under the vertical scroll bar: a click on a rate, End, and a
// sideways wheel leave the day column in view.
TEST_F(WaehrungsEingabe, TheDayColumnStaysInView)
{
    fenster->show();
    ASSERT_TRUE(fenster_frist::belichtet(fenster));
    fenster->waehrungswahl2->setCurrentIndex(1);
    QTableWidget* liste = fenster->anzeige;
    // A click makes the cell current, and a table scrolls a current cell into view. With a rate
    // column wider than the visible area that would push the days out to the left, and column 0
    // would then start at a negative position.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(5, 1)).center());
    EXPECT_EQ(liste->columnViewportPosition(0), 0) << "Klick";
    // End moves to the last column of the row, which is a second way to make the table scroll
    // sideways.
    QTest::keyClick(liste, Qt::Key_End);
    EXPECT_EQ(liste->columnViewportPosition(0), 0) << "End";
    tasten::seitwaerts_rollen(liste);
    EXPECT_EQ(liste->columnViewportPosition(0), 0) << "Rad";
}

TEST_F(WaehrungsEingabe, AddACurrencyFromTheOfferedRows)
{
    int zeile = -1;
    for (int i = 0; i < fenster->waehrungs_auswahl->count(); ++i) {
        if (fenster->waehrungs_auswahl->itemText(i).startsWith(QStringLiteral("GBP")))
            zeile = i;
    }
    // Row 0 is not a currency but the resting position, to which the choice returns after the
    // take-over. A missing GBP leaves -1 and stops the test here too.
    ASSERT_GT(zeile, 0);
    fenster->waehrungs_auswahl->setCurrentIndex(zeile);
    // setCurrentIndex() called from code does not emit activated(), which a user's choice would,
    // so the signal is sent by hand.
    emit fenster->waehrungs_auswahl->activated(zeile);
    EXPECT_EQ(fenster->waehrung_ein[0]->text(), QStringLiteral("GBP"));
    // The code is locked once it comes from an offered row; only the rate is left to type here.
    EXPECT_FALSE(fenster->waehrung_ein[0]->isEnabled());
    QTest::keyClicks(fenster->waehrung_ein[3], QStringLiteral("0,86"));
    QTest::mouseClick(fenster->waehrungsuebernahme, Qt::LeftButton);
    ASSERT_TRUE(meldungen.dialoge.isEmpty());
    ASSERT_EQ(Felder_dim::waehrungen.size(), 4u);
    EXPECT_EQ(waehrung(3).wkn, QStringLiteral("GBP"));
    EXPECT_EQ(fenster->waehrungswahl2->count(), 4);  // the rate tab offers it now
    // After a successful take-over the form is empty again and ready for the next currency.
    EXPECT_EQ(fenster->waehrungs_auswahl->currentIndex(), 0);
    EXPECT_TRUE(fenster->waehrung_ein[0]->text().isEmpty());
}

TEST_F(WaehrungsEingabe, ImportWithACurrencyColumnReviewedAndTakenOver)
{
    // Two records, one for a known currency and one for a code that no currency has, so that the
    // take-over has to split them.
    fenster->import_daten_auswerten(QStringLiteral("01.03.2024;USD;1,2\r02.03.2024;XXX;1,3\r"),
                                    QStringLiteral("\t-1:0\t3:59:0;7;27:13\t0.1.2"));
    ASSERT_TRUE(fenster->import_flag);
    EXPECT_TRUE(fenster->mit_waehrungs_flag);
    EXPECT_EQ(fenster->anzeige->columnCount(), 3);
    // The currency takes column 1 here, which moves the rate from column 1 to column 2.
    EXPECT_EQ(fenster->anzeige->horizontalHeaderItem(2)->text(), QStringLiteral("Betrag/Kurs"));
    // Each record names its own currency, and the choice stays locked until the import has ended.
    EXPECT_FALSE(fenster->waehrungswahl2->isEnabled());
    EXPECT_TRUE(fenster->beende_import->isEnabled());

    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    // 1 March is day 2 * 30 + 1 = 61.
    EXPECT_EQ(waehrung(1).kurs[0].kurse[61], 1.2);
    // A record that was taken over leaves the list, while a refused one stays with the offending
    // cell in bold, here the unknown code in column 1.
    ASSERT_EQ(fenster->anzeige->rowCount(), 1);
    EXPECT_TRUE(fenster->anzeige->item(0, 1)->font().bold());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Währung nicht gefunden !"));

    fenster->anzeige->selectRow(0);
    EXPECT_TRUE(fenster->loesche_import->isEnabled());
    // With the last refused record deleted, the next take-over finds nothing left to review; the
    // import is over and the choice is back at "keine".
    QTest::mouseClick(fenster->loesche_import, Qt::LeftButton);
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_FALSE(fenster->import_flag);
    EXPECT_TRUE(fenster->waehrungswahl2->isEnabled());
    EXPECT_EQ(fenster->waehrungswahl2->currentIndex(), 0);
}

// At list font 14 a refused import date, kept bold for the user to correct, stands whole beside
// the rate column's spare room.
TEST_F(WaehrungsEingabe, ARefusedImportDateStaysWholeInItsBoldCellAtListFont14)
{
    delete fenster;
    // The size is set while no window exists, so the new one is built with it.
    Felder_dim::anzeige_text_groesse = 14;
    fenster = waehrungs_eingabe::instanz();
    fenster->show();
    ASSERT_TRUE(fenster_frist::belichtet(fenster));
    QTest::keyClick(fenster->waehrungswahl2, Qt::Key_Down);
    // These records carry no currency column, so the rates go to the currency chosen here.
    ASSERT_EQ(fenster->waehrungs_index, 1);
    // 31 February does not exist and is refused. 20 March is later than today but is a real date,
    // so it is taken over and only one row remains.
    fenster->import_daten_auswerten(QStringLiteral("31.02.2024;1,12\r20.03.2024;1,11\r"),
                                    QStringLiteral("\t-1:0\t2:59:0;27:13\t0.1.2"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    ASSERT_EQ(fenster->anzeige->rowCount(), 1);
    ASSERT_TRUE(fenster->anzeige->item(0, 0)->font().bold());
    EXPECT_EQ(fenster->anzeige->item(0, 0)->text(), QStringLiteral("31.02.2024"));
    EXPECT_EQ(fenster->anzeige->font().pointSize(), 14);
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(fenster), QStringList());
}

// The clock in the year before the working year: the window offers the working year's months up
// to its current day, then the previous year's. A rate typed for today is today's and the year's
// on from it, a rate of the previous year stays in that year, an imported date before the
// previous year is refused; the working year's file holds its rates.
TEST_F(WaehrungsEingabe, WithTheClockBeforeTheWorkingYearItsRatesAreTodays)
{
    delete fenster;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The path carries its closing slash, as it is meant to have file names put straight after it.
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::haushalts_daten[0] = jahr_fixture::neues_jahr(0, 1, 2024);
    // The working year keeps its own today, 15 March, which is day 2 * 30 + 15 = 75. The clock is
    // in another year and cannot supply it.
    arbeitsjahr().aktuelles_datum = 20240315;
    arbeitsjahr().aktuelles_jul_datum = 75;
    // The 2023 file has to be there before the window is built, since its twelve months are
    // expected in the choice.
    uhr_vor_dem_arbeitsjahr::speichern(*jahr_fixture::neues_jahr(0, 1, 2023));
    uhr_vor_dem_arbeitsjahr::stellen(2024);
    fenster = waehrungs_eingabe::instanz();
    fenster->show();
    ASSERT_TRUE(fenster_frist::belichtet(fenster));
    fenster->waehrungswahl2->setFocus();
    QTest::keyClick(fenster->waehrungswahl2, Qt::Key_Down);
    ASSERT_EQ(fenster->waehrungs_index, 1);
    ASSERT_EQ(fenster->zeitauswahl->count(), 3 + 12);
    EXPECT_EQ(fenster->zeitauswahl->itemText(0), QStringLiteral("März 2024"));
    EXPECT_EQ(fenster->zeitauswahl->itemText(3), QStringLiteral("Dezember 2023"));
    ASSERT_EQ(fenster->anzeige->rowCount(), 15);
    fenster->anzeige->item(14, 1)->setText(QStringLiteral("1,0850"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    const auto& kurse = waehrung(1).kurs[0].kurse;
    ASSERT_EQ(waehrung(1).kurs[0].jahr, 2024);
    EXPECT_EQ(kurse[75], 1.085);
    EXPECT_EQ(kurse[360], 1.085);
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.085);
    EXPECT_DOUBLE_EQ(waehrungsverwaltung::suche_kurs_daten(QString(), 1), 1.085);

    fenster->zeitauswahl->setFocus();
    // The months run backwards: March, February and January 2024, so the third step down reaches
    // December 2023.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fenster->zeitauswahl, Qt::Key_Down);
    ASSERT_EQ(fenster->zeitauswahl->currentText(), QStringLiteral("Dezember 2023"));
    // A past month shows all its 30 days, whereas the current month stops at today.
    ASSERT_EQ(fenster->anzeige->rowCount(), 30);
    fenster->anzeige->item(0, 1)->setText(QStringLiteral("1,2"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    ASSERT_EQ(waehrung(1).kurs[1].jahr, 2023);
    // 1 December is day 11 * 30 + 1 = 331. The same day of 2024 keeps the 1.085 carried on from
    // March, so the two years must not share their rates.
    EXPECT_EQ(waehrung(1).kurs[1].kurse[331], 1.2);
    EXPECT_EQ(kurse[331], 1.085);
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.085);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();

    // The oldest year that can take a rate is 2023, the one before the working year. This record
    // of 2022 stays in the list with its date in bold.
    fenster->import_daten_auswerten(QStringLiteral("20.12.2022;1,3\r"), QStringLiteral("\t-1:0\t2:59:0;27:13\t0.1.2"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    ASSERT_EQ(fenster->anzeige->rowCount(), 1);
    EXPECT_TRUE(fenster->anzeige->item(0, 0)->font().bold());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Datum liegt vor dem Vorjahr."));

    uhr_vor_dem_arbeitsjahr::speichern(arbeitsjahr());
    // Empties the currencies in memory, so whatever is found after reading back can only come from
    // the file.
    waehrungsverwaltung::zuruecksetzen();
    ASSERT_NE(uhr_vor_dem_arbeitsjahr::zuruecklesen(2024), nullptr);
    // Reading builds the list anew, so USD is looked up and not expected at its old index 1.
    const int usd = waehrungsverwaltung::suche_waehrungs_index(QStringLiteral("USD"));
    ASSERT_GE(usd, 0);
    const waehrungs_daten& gelesen = waehrung(usd);
    // Only the 2024 rates are in this file; the 1.2 entered for December 2023 is not.
    ASSERT_EQ(gelesen.kurs.size(), 1u);
    EXPECT_EQ(gelesen.kurs[0].jahr, 2024);
    EXPECT_EQ(gelesen.kurs[0].kurse[75], 1.085);
    EXPECT_EQ(gelesen.kurs[0].kurse[331], 1.085);
}

// A currency set up by keys while the clock lies before the working year: its rates are the
// working year's from the year's own day on, its months are that year's only, and the year's
// file gives them back at a start on a later day of the year.
TEST_F(WaehrungsEingabe, ANewCurrencySetUpWithTheClockBeforeTheWorkingYearGetsThatYearsRates)
{
    delete fenster;
    // Starts from EUR alone, so that USD really is new and gets index 1.
    waehrungsverwaltung::zuruecksetzen();
    neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2024});
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::haushalts_daten[0] = jahr_fixture::neues_jahr(0, 1, 2024);
    // The working year stands at its second day, so its list for January has two rows.
    arbeitsjahr().aktuelles_datum = 20240102;
    arbeitsjahr().aktuelles_jul_datum = 2;
    uhr_vor_dem_arbeitsjahr::stellen(2024, 1228);
    fenster = waehrungs_eingabe::instanz();
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    QTabBar* reiter = fenster->TabPanel1->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    ASSERT_EQ(fenster->TabPanel1->currentIndex(), 1);
    // In the order of the input fields: code, sign, country and rate.
    const QStringList eingaben = {QStringLiteral("USD"), QStringLiteral("$"), QStringLiteral("USA"),
                                  QStringLiteral("1,08")};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* feld = fenster->waehrung_ein[static_cast<std::size_t>(i)];
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, eingaben[i]);
    }
    QTest::mouseClick(fenster->waehrungsuebernahme, Qt::LeftButton);
    ASSERT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    ASSERT_EQ(Felder_dim::waehrungen.size(), 2u);
    // The set-up date is the working year's own day and not the day on the clock.
    EXPECT_EQ(waehrung(1).erstes_einrichtungsdatum, 20240102);
    ASSERT_EQ(waehrung(1).kurs.size(), 1u);
    EXPECT_EQ(waehrung(1).kurs[0].jahr, 2024);

    // The rate page as the user reads it: "$" chosen by key, January of the working year.
    const auto januar_zeigt = [this](int tage) {
        // An ASSERT in here leaves only this lambda, not the test. The lambda also counts on
        // "keine" being chosen when it is called, as one key step down must reach "$".
        QTabBar* r = fenster->TabPanel1->tabBar();
        QTest::mouseClick(r, Qt::LeftButton, {}, r->tabRect(0).center());
        fenster->waehrungswahl2->setFocus();
        QTest::keyClick(fenster->waehrungswahl2, Qt::Key_Down);
        ASSERT_EQ(fenster->waehrungswahl2->currentText(), QStringLiteral("$"));
        ASSERT_EQ(fenster->zeitauswahl->count(), 1) << "only the working year's months";
        EXPECT_EQ(fenster->zeitauswahl->currentText(), QStringLiteral("Januar 2024"));
        EXPECT_EQ(fenster->anzeige->horizontalHeaderItem(1)->text(), QStringLiteral(" 1 EUR = x.xxxxx$"));
        ASSERT_EQ(fenster->anzeige->rowCount(), tage);
        // Every listed day shows 1.08, even 1 January, which lies before the set-up day.
        for (int t = 0; t < tage; ++t)
            EXPECT_EQ(fenster->anzeige->item(t, 1)->text(), waehrungsverwaltung::betrags_text(1.08, 5)) << t + 1;
    };
    januar_zeigt(2);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();

    // Saved and started again on 5 January, the clock in the working year.
    uhr_vor_dem_arbeitsjahr::speichern(arbeitsjahr());
    delete fenster;
    waehrungsverwaltung::zuruecksetzen();
    // EUR is set up by hand again, so the file has to bring back USD.
    neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2024});
    // Date, year text and the reloaded year are all in place before the new window is fetched, so
    // it opens on 5 January.
    Felder_dim::datumf->init(QStringLiteral("20240105"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    auto wieder = uhr_vor_dem_arbeitsjahr::zuruecklesen(2024);
    ASSERT_NE(wieder, nullptr);
    // The move hands the loaded year over to the shared array; `wieder` is null afterwards and
    // must not be used.
    Felder_dim::haushalts_daten[0] = std::move(wieder);
    arbeitsjahr().aktuelles_datum_festlegen(QString(), false);
    const int usd = waehrungsverwaltung::suche_waehrungs_index(QStringLiteral("USD"));
    ASSERT_GE(usd, 0);
    ASSERT_EQ(waehrung(usd).kurs.size(), 1u);
    EXPECT_EQ(waehrung(usd).kurs[0].jahr, 2024);
    fenster = waehrungs_eingabe::instanz();
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // Days 3 to 5 were never typed. They show 1.08 because the rate was carried on through the
    // year and saved with it.
    januar_zeigt(5);
}

} // namespace
