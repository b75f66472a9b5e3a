// The booking change window on the booking fixture's year 2024 (today 15 March): the month
// search, loading by the numbers the rows carry, changing and deleting with the list kept in
// step, the Shift conversions of the car fields, and what it holds while open.
#include "ui/accounts/edit_auswahl.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/model/such_ergebnisse.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/waehrungs_betraege.h"
#include "support/fenster_frist.h"
#include "support/kopf_ziehen.h"
#include "support/listen_linien_pruefung.h"
#include "support/tasten.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/voreinstellungen_waehlen.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Tests the booking change window against the fixture's year 2024, mostly by working its own
// widgets. A test stores bookings with buche, opens the window, searches a month, loads a row by
// making it current, edits the form and presses a button. It then compares three things that must
// agree: the visible list, the window's search result and the year's index and sums. Window,
// bookings and locks share static state, so SetUp resets it and TearDown closes whatever window a
// test left open.
struct Aenderungsfenster : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        // The path has to be set before erstelle_dateinamen builds the year's file names from it.
        // It lies in the temporary folder, so saving touches no other data.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        // Eleven empty entries mean no stored window frames; the frame test fills entry 6 itself.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Felder_dim::Eingabe_flag = true;
        fenster_oeffnen();
        d().b_typ_in(6, miete, 0, QStringLiteral("Reifen"));
    }
    void TearDown() override
    {
        if (edit_auswahl* w = edit_auswahl::offene_instanz())
            w->close();
        QApplication::processEvents();
        // Windows closed above may still wait for deleteLater, which processEvents does not carry
        // out without a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // Stores a new expense and returns the record found again by date and number, so the tests
    // watch the one the program holds. The text comes from the amount: 10.0 gives "Buchung 10".
    buchungs_zeiger buche(int datum, int quelle, double betrag, int posten = miete, int unter = 2)
    {
        auto b = buchung(datum, quelle, 0, posten, betrag);
        b->unter_typ = unter;
        b->e_text = QStringLiteral("Buchung %1").arg(betrag);
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        return Buchungs_bearbeitung::buchungs_nummer_suchen(b->datum, b->datensatz_nummer);
    }
    // Goes through the menu's entry point. The result is null when no window is open afterwards.
    static edit_auswahl* oeffnen()
    {
        edit_auswahl::menue_oeffnen();
        return edit_auswahl::offene_instanz();
    }
    // Takes the month as 1 to 12 and turns it into the box's row: 3 selects index 2, March.
    static void suchen(edit_auswahl* w, int monat)
    {
        w->monat->setCurrentIndex(monat - 1);
        w->Posten_suchen->click();
    }
    static void laden(edit_auswahl* w, int zeile) { w->anzeige->setCurrentItem(w->anzeige->topLevelItem(zeile)); }
    // The modifier reaches the window with the click, which is how Shift changes what the button
    // does. The wait lets work put off to timers finish before the list is read.
    static void buchen(edit_auswahl* w, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::mouseClick(w->buchen, Qt::LeftButton, mod);
        EXPECT_TRUE(zeitgeber_abwarten(w));
    }
    // Expected dates are formatted by the program's own converter, so the tests do not depend on
    // the date format in force.
    static QString textdatum(const char* datum) { return Felder_dim::datumf->hex_zu_textdatum(QString::fromLatin1(datum)); }
    // Reads one column from top to bottom, so a comparison checks contents, order and number of
    // rows together.
    static QStringList spalte(const edit_auswahl* w, int s)
    {
        QStringList t;
        for (int i = 0; i < w->anzeige->topLevelItemCount(); ++i)
            t << w->anzeige->topLevelItem(i)->text(s).trimmed();
        return t;
    }
};

// The grid lines chosen in the preferences are those of the next change window's list.
TEST_F(Aenderungsfenster, TheListTakesTheGridLinesOfThePreferences)
{
    buche(20240305, kasse, 10.0);
    // A second booking gives the list two rows, so there is a boundary between rows as well as
    // between columns.
    buche(20240306, kasse, 7.0);
    for (const listen_linien_pruefung::Wahl& f : listen_linien_pruefung::k_wahlen) {
        voreinstellungen_waehlen::waehlen(f.zeile);
        edit_auswahl* w = oeffnen();
        ASSERT_NE(w, nullptr);
        w->show();
        suchen(w, 3);
        ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
        QApplication::processEvents();
        EXPECT_TRUE(listen_linien_pruefung::zeigt(w->anzeige, f.wagrecht, f.senkrecht)) << f.zeile;
        w->close();
        QApplication::processEvents();
        // The closed window must really be gone before the next round, as each choice is to be
        // seen on a newly opened one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Aenderungsfenster, SearchesAMonthAndLoadsByTheRowsNumbersAndCodes)
{
    // A blank-named account before the booked one, and an item whose sub-items 4 and 5 have
    // no names: the loaded booking keeps its account and its sub-item.
    d().b_typ_in(KD::k_konto, giro, 0, QString());
    // Of the three bookings here only this one is both in March and on an item; the next is in
    // February, the third a transfer between accounts.
    const auto a = buche(20240305, kasse, 10.0, miete, 6);
    buche(20240220, kasse, 7.0);
    // Source kasse, target dollar and item 0 make this a transfer without a household item.
    auto umbuchung = buchung(20240306, kasse, dollar, 0, 5.0);
    umbuchung->e_text = QStringLiteral("Buchung 5");
    EXPECT_TRUE(d().uebernehme_datensatz(umbuchung, Buchungsmodus::neu));

    edit_auswahl* w = oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "KAVELO : Auswahl zum Ändern und Löschen von Daten");
    // The window opens on the current month, March in the fixture, which is index 2.
    EXPECT_EQ(w->monat->currentIndex(), 2);
    EXPECT_EQ(w->auswahl->itemText(0), "Haushalt");
    EXPECT_EQ(w->auswahl->count(), 5);  // the blank-named account keeps its row
    EXPECT_FALSE(w->buchen->isEnabled());

    // The household search finds item bookings only.
    suchen(w, 3);
    // The button goes off once its search has run and comes back when a search choice changes,
    // here the account below.
    EXPECT_FALSE(w->Posten_suchen->isEnabled());
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    ASSERT_EQ(w->suchergebnis()->gefundene_daten.size(), 1u);
    // Each row carries its booking's number as text in the user data of column 0; loading goes by
    // this number and not by the row position.
    EXPECT_EQ(w->anzeige->topLevelItem(0)->data(0, Qt::UserRole).toString(), QString::number(a->datensatz_nummer));
    // One account: the transfer is found as well.
    w->auswahl->setCurrentIndex(kasse);
    EXPECT_TRUE(w->Posten_suchen->isEnabled());
    // Another choice empties the list at once, so no rows of the old search stay under the new
    // heading.
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    w->Posten_suchen->click();
    // The February booking stays out and the rest come by date, 5 March before 6 March.
    EXPECT_EQ(spalte(w, 5), QStringList({"Buchung 10", "Buchung 5"}));

    laden(w, 0);
    // Loading takes two locks, one on the booking and one on the year. While they are held the
    // window cannot be left by its end button.
    EXPECT_TRUE(a->edit_flag);
    EXPECT_TRUE(d().in_bearbeitung);
    EXPECT_TRUE(w->buchen->isEnabled());
    EXPECT_FALSE(w->ende_der_bearbeitung->isEnabled());
    EXPECT_EQ(w->Datumeingabe->text(), textdatum("20240305"));
    // The boxes are compared by the number in their item data, since unnamed entries can make row
    // and number differ.
    EXPECT_EQ(w->haushaltsposten->currentData().toInt(), haus_nr(miete));
    // Maps rows of the sub-item box to sub-item numbers. Unnamed 4 and 5 are skipped, so 6 stands
    // at row 2, and unused places are 0.
    EXPECT_EQ(w->untertypen, (std::vector<int>{2, 3, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w->untertyp->currentIndex(), 2);
    EXPECT_EQ(w->Quellkonto->currentData().toInt(), nr(kasse));
    EXPECT_EQ(w->Betragseingabe->text(), "10.00");

    // Booked unchanged: the same booking, number and sums.
    const double monat_vorher = posten_monat(miete, 3);
    buchen(w);
    // Still three: the booking from February, the loaded one and the transfer.
    ASSERT_EQ(d().index_feld.size(), 3u);
    const auto b = Buchungs_bearbeitung::buchungs_nummer_suchen(20240305, a->datensatz_nummer);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->q_konto, nr(kasse));
    EXPECT_EQ(b->unter_typ, 6);
    EXPECT_FALSE(b->edit_flag);
    // An unchanged sum shows that the old amount is taken out before the new one is added;
    // otherwise miete would count the 10.00 twice.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), monat_vorher);
    EXPECT_FALSE(w->buchen->isEnabled());
    EXPECT_TRUE(w->ende_der_bearbeitung->isEnabled());

    // A booking held by another window is refused; the form stays empty.
    b->edit_flag = true;
    laden(w, 0);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.back().text, "Posten wird schon bearbeitet ! Erst die Bearbeitung beenden !");
    // A refused booking must not open the form, or Buchen could overwrite what another window is
    // editing.
    EXPECT_FALSE(w->buchen->isEnabled());
    b->edit_flag = false;
}

TEST_F(Aenderungsfenster, ChangesAndDeletionsKeepListAndSumsInStep)
{
    const auto a = buche(20240302, giro, 10.0);
    const auto b = buche(20240305, giro, 20.0);
    const auto c = buche(20240308, giro, 30.0);
    const qint64 nummer_a = a->datensatz_nummer;
    // Marks the booking as reconciled, so the test can see that a change of amount leaves the mark
    // alone.
    a->kontroll_flag = 1;
    edit_auswahl* w = oeffnen();
    suchen(w, 3);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 3);

    // Same date: the row is rewritten in place, number and reconciliation mark stay.
    laden(w, 0);
    w->Betragseingabe->setText("25");
    buchen(w);
    // Expenses appear negative although the stored amounts are positive.
    EXPECT_EQ(spalte(w, 6), QStringList({"-25.00 €", "-20.00 €", "-30.00 €"}));
    EXPECT_EQ(w->suchergebnis()->gefundene_daten[0]->datensatz_nummer, nummer_a);
    EXPECT_EQ(w->suchergebnis()->gefundene_daten[0]->kontroll_flag, 1);
    // 25 + 20 + 30 as an expense: the former 10 no longer counts.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -75.0);

    // Another day of the month: listed once, after the bookings of that day or earlier.
    laden(w, 0);
    w->Datumeingabe->setText(textdatum("20240306"));
    buchen(w);
    // Moved from 2 to 6 March, the 25.00 booking now stands between those of 5 and 8 March.
    EXPECT_EQ(spalte(w, 6), QStringList({"-20.00 €", "-25.00 €", "-30.00 €"}));
    EXPECT_EQ(w->suchergebnis()->gefundene_daten.size(), 3u);
    EXPECT_EQ(d().index_feld.size(), 3u);

    // Tomorrow: a standing order; the booking leaves list, index and sums.
    laden(w, 2);
    // The fixture's today is 15 March, so the 16th is the first date that turns a booking into a
    // standing order.
    w->Datumeingabe->setText(textdatum("20240316"));
    buchen(w);
    EXPECT_EQ(spalte(w, 6), QStringList({"-20.00 €", "-25.00 €"}));
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().index_feld.size(), 2u);
    // 20 + 25 remain; the 30 of the postponed booking is taken out until it falls due.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -45.0);

    // Delete: the sums go back. With Shift the question comes first; "Nein" keeps all.
    laden(w, 0);
    // The queued answer is used by the Shift question. The plain delete below asks nothing and
    // needs none.
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    QTest::mouseClick(w->buchung_loeschen, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 2);
    // After "Nein" the booking is still loaded, so the next click can delete it without loading it
    // again.
    EXPECT_TRUE(w->buchung_loeschen->isEnabled());
    QTest::mouseClick(w->buchung_loeschen, Qt::LeftButton);
    EXPECT_EQ(spalte(w, 6), QStringList({"-25.00 €"}));
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -25.0);
    EXPECT_EQ(w->suchergebnis()->gefundene_daten.size(), 1u);
    // Confirmed Shift delete: the booking goes, its amounts stay.
    laden(w, 0);
    QTest::mouseClick(w->buchung_loeschen, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    EXPECT_TRUE(d().index_feld.empty());
    // The index is empty, yet the sum stays at -25.0. That is the difference from the plain delete
    // above, which moved it from -45 to -25.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -25.0);
    (void)b;
    (void)c;
}

// Widths the user gives the columns by their headings' edges stay when a change is stored.
TEST_F(Aenderungsfenster, ColumnWidthsTheUserDraggedStayThroughBuchen)
{
    buche(20240302, giro, 10.0);
    buche(20240305, giro, 20.0);
    edit_auswahl* w = oeffnen();
    // The heading is dragged with the mouse, so the window has to be on screen first.
    ASSERT_TRUE(fenster_frist::belichtet(w));
    suchen(w, 3);
    QApplication::processEvents();
    QHeaderView* kopf = w->anzeige->header();
    // Measured after the search and its pending events, so widths set while the list is filled do
    // not count as the user's.
    const int posten = kopf->sectionSize(1);
    const int text = kopf->sectionSize(5);
    // One column is made narrower and one wider, so that neither a reset nor a fit to contents
    // could pass for both.
    ASSERT_EQ(kopf_ziehen::ziehen(kopf, 1, -20), posten - 20);
    ASSERT_EQ(kopf_ziehen::ziehen(kopf, 5, 20), text + 20);
    laden(w, 0);
    w->Betragseingabe->setText("25");
    buchen(w);
    QApplication::processEvents();
    // Makes sure the row was really rewritten; otherwise unchanged widths would prove nothing.
    ASSERT_EQ(spalte(w, 6), QStringList({"-25.00 €", "-20.00 €"}));
    EXPECT_EQ(kopf->sectionSize(1), posten - 20);
    EXPECT_EQ(kopf->sectionSize(5), text + 20);
}

TEST_F(Aenderungsfenster, AFaultyFormIsReportedAndStoresNothing)
{
    const auto a = buche(20240302, giro, 10.0);
    edit_auswahl* w = oeffnen();
    suchen(w, 3);
    laden(w, 0);
    // No item and no target: refused, unless Shift is held.
    w->haushaltsposten->setCurrentIndex(0);
    // Two separators leave no readable amount, so this form has a second fault besides the empty
    // item.
    w->Betragseingabe->setText("1,2,3");
    buchen(w);
    ASSERT_NE(w->fehlerfenster, nullptr);
    // Window modal: the report blocks this window and not the other windows of the program.
    EXPECT_EQ(w->fehlerfenster->windowModality(), Qt::WindowModal);
    const QString text = static_cast<Fehleranzeige_basis*>(w->fehlerfenster.data())->text();
    EXPECT_TRUE(text.contains("Falscher Betrag")) << text.toStdString();
    w->fehlerfenster->close();
    // After a refusal the form stays loaded and the booking locked, with its old amount and sums,
    // so the user can correct and book again.
    EXPECT_TRUE(w->buchen->isEnabled());
    EXPECT_TRUE(a->edit_flag);
    EXPECT_DOUBLE_EQ(a->betraege[0], 10.0);
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -10.0);

    // The amount is now good, which leaves the missing item and target as the only reason for the
    // second refusal.
    w->Betragseingabe->setText("12");
    buchen(w);
    ASSERT_NE(w->fehlerfenster, nullptr);
    w->fehlerfenster->close();
    EXPECT_TRUE(w->buchen->isEnabled());
    buchen(w, Qt::ShiftModifier);
    EXPECT_FALSE(w->buchen->isEnabled());
    // With Shift the booking is stored without an item. The old 10 is taken out of miete and the
    // 12 goes to no item, so its sum ends at 0.
    EXPECT_EQ(a->haushaltstyp, 0);
    EXPECT_DOUBLE_EQ(a->betraege[0], 12.0);
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), 0.0);
}

TEST_F(Aenderungsfenster, ABookingChangedElsewhereFollowsInItsRow)
{
    const auto a = buche(20240302, giro, 10.0);
    const auto b = buche(20240305, giro, 20.0);
    edit_auswahl* w = oeffnen();
    suchen(w, 3);
    // Row 1 is loaded on purpose: once the row above it goes, the loaded booking stands at row 0,
    // and a remembered row position would point wrong.
    laden(w, 1);
    // Another window deletes row 0: the loaded booking is still the one applied.
    Fensterbearbeitung::geaenderte_daten_auf_nutzung_pruefen(nullptr, *a);
    // With null as the new booking the call reports a as removed, so it leaves both the list and
    // the search result.
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(w->suchergebnis()->gefundene_daten.size(), 1u);
    w->Betragseingabe->setText("22");
    buchen(w);
    EXPECT_EQ(spalte(w, 6), QStringList({"-22.00 €"}));
    // The change reached b through its number, not whichever booking now stands at the old
    // position.
    EXPECT_DOUBLE_EQ(b->betraege[0], 22.0);
}

TEST_F(Aenderungsfenster, ThePreviousYearShowsItsOwnListsAndTakesItsChanges)
{
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    // The name kasse gets here exists in 2023 alone, so the texts below tell which year's lists
    // the window uses.
    KAVELO_daten& alt = *Felder_dim::haushalts_daten.back();
    alt.b_typ_in(KD::k_konto, kasse, 0, QStringLiteral("Alte Kasse"));
    d().voriges_jahr = &alt;
    d().voriges_jahr_geladen = true;
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    auto b = buchung(20231120, kasse, 0, miete, 80.0);
    // Account and item numbers belong to a year, so both are taken from alt's own lists.
    b->q_konto = alt.konton[kasse]->nr;
    b->haushaltstyp = alt.haushaltn[miete]->nr;
    EXPECT_TRUE(alt.uebernehme_datensatz(b, Buchungsmodus::neu));
    // Cleared after the setup booking, so that a set flag later can only come from the change made
    // in the window.
    alt.speicher_flag = false;
    buche(20240310, giro, 5.0);

    edit_auswahl* w = oeffnen();
    ASSERT_TRUE(w->jahr->isEnabled());
    // A result of 2024 is on show before the year changes, so the switch has something to clear.
    suchen(w, 3);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    w->jahr->setCurrentIndex(1);
    EXPECT_TRUE(w->vorjahres_flag);
    EXPECT_EQ(w->gewaehltes_jahr, 2023);
    // The previous year opens on its last month: index 11, December.
    EXPECT_EQ(w->monat->currentIndex(), 11);
    EXPECT_EQ(w->auswahl->itemText(kasse), "Alte Kasse");
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    EXPECT_TRUE(w->Posten_suchen->isEnabled());

    suchen(w, 11);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(w->anzeige->topLevelItem(0)->text(3).trimmed(), "Alte Kasse");
    laden(w, 0);
    EXPECT_EQ(w->Quellkonto->currentText(), "Alte Kasse");
    EXPECT_TRUE(b->edit_flag);
    w->Betragseingabe->setText("90");
    buchen(w);
    // The sums are indexed by month number, so 11 is November here, while the month box has it at
    // index 10.
    EXPECT_DOUBLE_EQ(alt.haushaltn[miete]->monats_summen[11], -90.0);
    EXPECT_TRUE(alt.speicher_flag);
    EXPECT_EQ(spalte(w, 6), QStringList({"-90.00 €"}));
    // The row is written with that year's names, also when rewritten alone.
    EXPECT_EQ(w->anzeige->topLevelItem(0)->text(3).trimmed(), "Alte Kasse");

    w->jahr->setCurrentIndex(0);
    EXPECT_FALSE(w->vorjahres_flag);
    EXPECT_EQ(w->monat->currentIndex(), 2);
    EXPECT_EQ(w->auswahl->itemText(kasse), "Kasse");
    // The window is closed before the link to the previous year is removed, so no open window is
    // left working on it.
    w->close();
    QApplication::processEvents();
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Aenderungsfenster, ShiftConvertsTheCarFieldsIntoTheOtherUnit)
{
    edit_auswahl* w = oeffnen();
    // One conversion: the unit box, its field, whether it is a quantity (three decimals) or a
    // distance (two), the value, the row changed to and the expected text.
    struct Fall {
        QComboBox* box;
        QLineEdit* feld;
        bool menge;
        const char* wert;
        int nach;
        const char* ergebnis;
    };
    // The cases run in pairs there and back: 200.00 miles are 321.87 km, and 10.000 gallons are
    // 37.854 litres. The rounded values must lead back to each other.
    const Fall faelle[] = {
        {w->Streckenwahl, w->gefahrene_strecke, false, "321.87", 1, "200.00"},
        {w->Streckenwahl, w->gefahrene_strecke, false, "200.00", 0, "321.87"},
        {w->Liter_Meilen, w->getankte_liter, true, "37.854", 1, "10.000"},
        {w->Liter_Meilen, w->getankte_liter, true, "10.000", 0, "37.854"},
    };
    // einheit_Change gets no modifiers as an argument. A click with Shift on a label leaves Shift
    // as the keyboard state Qt last saw, and it holds for all cases below.
    QTest::mouseClick(w->StaticText1[4], Qt::LeftButton, Qt::ShiftModifier);
    for (const Fall& f : faelle) {
        // The box remembers its former row in this property. With two units that is the other one,
        // 1 - nach.
        f.box->setProperty("vorher", 1 - f.nach);
        f.feld->setText(QString::fromLatin1(f.wert));
        f.box->setCurrentIndex(f.nach);
        // setCurrentIndex does not emit activated, the signal of a user's choice, so the handler
        // is called directly.
        w->einheit_Change(f.box, f.feld, f.menge, f.nach);
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.ergebnis)) << f.wert;
    }
    // Three decimals are no odometer reading: one message, the unit goes back.
    w->Streckenwahl->setProperty("vorher", 0);
    w->gefahrene_strecke->setText("160.934");
    w->Streckenwahl->setCurrentIndex(1);
    // Counted beforehand, so the check below proves exactly one new message.
    const auto vorher = meldungen.dialoge.size();
    w->einheit_Change(w->Streckenwahl, w->gefahrene_strecke, false, 1);
    // The row comes back from "vorher", which keeps unit and unconverted value together.
    EXPECT_EQ(w->Streckenwahl->currentIndex(), 0);
    EXPECT_EQ(w->gefahrene_strecke->text(), "160.934");
    ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
    EXPECT_EQ(meldungen.dialoge.back().text, "Falscher Betrag !");
    // Without Shift only the unit changes.
    QTest::mouseClick(w->StaticText1[4], Qt::LeftButton);
    // The plain click has cleared the Shift state. The value refused above now passes, since
    // nothing is converted.
    w->Streckenwahl->setCurrentIndex(1);
    w->einheit_Change(w->Streckenwahl, w->gefahrene_strecke, false, 1);
    EXPECT_EQ(w->gefahrene_strecke->text(), "160.934");
}

TEST_F(Aenderungsfenster, ASourceAccountInAnotherCurrencyFillsOnlyItsRow)
{
    edit_auswahl* w = oeffnen();
    // The source in dollars, booking and target in euros, no household item.
    w->Quellkonto->setCurrentIndex(w->Quellkonto->findData(nr(dollar)));
    EXPECT_EQ(w->waehrung, "USD");  // the amount's currency follows the source account
    w->Waehrungswahl->setCurrentIndex(w->Waehrungswahl->findData(QStringLiteral("EUR")));
    w->Waehrungswahl_Change();
    w->Zielkonto->setCurrentIndex(w->Zielkonto->findData(nr(kasse)));
    w->Datumeingabe->setText(textdatum("20240310"));
    w->Betragseingabe->setText("100");
    // Work the inputs have put off to timers is finished first, so the direct check below decides
    // on the complete form.
    ASSERT_TRUE(zeitgeber_abwarten(w));
    w->checke_zusatzwaehrungsanzeige();
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    EXPECT_EQ(w->zweites_waehrungsflag, 2);
    EXPECT_EQ(w->waehrungs_betrag_fenster->anzeige_modus(), 1);
    // The rows stand for item, source account and target account, in this order.
    const zusatz_betraege::Zeilen z = w->waehrungs_betrag_fenster->zeilen();
    EXPECT_TRUE(z[0].betrag.isEmpty());
    // A dollar counts 0.80 euro here, so 100 euro are 125.00 dollars. The target shares the
    // booking's currency and the item is not set, hence the two empty rows.
    EXPECT_EQ(z[1].betrag, "125.00");
    EXPECT_TRUE(z[2].betrag.isEmpty());
    // Back to a source in euros: the companion goes.
    w->Quellkonto->setCurrentIndex(w->Quellkonto->findData(nr(kasse)));
    // Source, target and booking are all in euro now, so no row needs a converted amount and the
    // companion window is removed.
    w->checke_zusatzwaehrungsanzeige();
    EXPECT_EQ(w->zweites_waehrungsflag, 0);
    EXPECT_EQ(w->waehrungs_betrag_fenster, nullptr);
}

// A loaded booking in euro whose currency is changed to dollars: the item's and the source
// account's rows get their euro amount, as for a booking typed anew.
TEST_F(Aenderungsfenster, ALoadedBookingGivenAnotherCurrencyGetsTheRowsOfItsItemAndAccount)
{
    buche(20240305, giro, 40.0);
    edit_auswahl* w = oeffnen();
    suchen(w, 3);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    laden(w, 0);
    ASSERT_EQ(w->Quellkonto->currentData().toInt(), nr(giro));
    // Waits before checking for null, so a companion window opened late by a timer would still be
    // noticed.
    ASSERT_TRUE(zeitgeber_abwarten(w));
    EXPECT_EQ(w->waehrungs_betrag_fenster, nullptr);

    // No handler is called by hand here; the companion window has to follow from the choice and
    // the timers alone.
    tasten::zeile_waehlen(w->Waehrungswahl, w->Waehrungswahl->findData(QStringLiteral("USD")));
    ASSERT_EQ(w->Waehrungswahl->currentData().toString(), "USD");
    ASSERT_TRUE(zeitgeber_abwarten(w));
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    const zusatz_betraege::Zeilen z = w->waehrungs_betrag_fenster->zeilen();
    // The amount stays 40 and is now read as dollars: 40 times 0.80 gives 32.00 euro.
    EXPECT_EQ(z[0].betrag, "32.00");
    EXPECT_EQ(z[0].code, "EUR");
    EXPECT_EQ(z[1].code, "EUR");
    // The booking has no target account, so the third row has no currency either.
    EXPECT_TRUE(z[2].code.isEmpty());
}

// Return presses "Posten suchen" while the search is to be run and "Buchen" once a booking is
// loaded: a changed amount typed and Return books it.
TEST_F(Aenderungsfenster, ReturnSearchesAndThenBooksTheChangedBooking)
{
    const auto a = buche(20240305, giro, 10.0);
    edit_auswahl* w = oeffnen();
    w->show();
    tasten::zeile_waehlen(w->monat, 2);
    // The key goes to the month box, not to a button, so the window itself must choose the button
    // that Return presses.
    QTest::keyClick(w->monat, Qt::Key_Return);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);
    laden(w, 0);
    ASSERT_TRUE(w->buchen->isEnabled());
    // The focus is in an edit field this time, and the search has already run, so Return must now
    // mean Buchen.
    tasten::tippen(w->Betragseingabe, QStringLiteral("25"));
    QTest::keyClick(w->Betragseingabe, Qt::Key_Return);
    EXPECT_TRUE(zeitgeber_abwarten(w));
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(spalte(w, 6), QStringList{"-25.00 €"});
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -25.0);
    EXPECT_FALSE(w->buchen->isEnabled());
    // Booking by key gives the lock back just as the click does.
    EXPECT_FALSE(a->edit_flag);
}

TEST_F(Aenderungsfenster, HoldsItsLocksWhileOpenAndStoresItsFrameOnlyWhenMoved)
{
    // Entry 6 is this window's stored frame, beginning with left 50 and top 10.
    Felder_dim::fenster_grunddaten[6] = QStringLiteral("50;10;400;300");
    // Large limits, so the stored position is not pulled back at the right or lower edge.
    Felder_dim::max_x_pos = 2000;
    Felder_dim::max_y_pos = 2000;
    const auto a = buche(20240302, giro, 10.0);
    edit_auswahl* w = oeffnen();
    const int oben = QGuiApplication::primaryScreen()->availableGeometry().top();
    // Left 50 is kept, while top 10 is raised to 22 below the upper edge of the usable screen.
    EXPECT_EQ(w->pos(), QPoint(50, oben + 22));
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
    EXPECT_GT(Dienstprogramme::auto_speichern_pausen(), 0);
    EXPECT_EQ(edit_auswahl::instanz(), w);
    // Read while the window is open and holds a search result; closing must lower it by exactly
    // one.
    const int nutzer = Buchungs_bearbeitung::anzahl_genutzter_ergebnisse;
    EXPECT_GE(w->suchergebnis_index, 0);
    suchen(w, 3);
    laden(w, 0);
    ASSERT_TRUE(a->edit_flag);

    // W alone does nothing; Ctrl+W closes.
    QTest::keyClick(w, Qt::Key_W);
    // The letter alone must not close the window.
    EXPECT_EQ(edit_auswahl::offene_instanz(), w);
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(edit_auswahl::offene_instanz(), nullptr);
    // Closing in the middle of a change must release the loaded booking, or no window could load
    // it again.
    EXPECT_FALSE(a->edit_flag);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
    EXPECT_EQ(Buchungs_bearbeitung::anzahl_genutzter_ergebnisse, nutzer - 1);
    // Unmoved: the stored text stays as it was.
    EXPECT_EQ(Felder_dim::fenster_grunddaten[6], "50;10;400;300");
}

// The clock in the year before the working year: the window opens on the working year's month,
// "Vorjahr" is the year before the working year, read from its file and listed in its December;
// a change there goes into that file, and the working year comes back on its own month.
TEST_F(Aenderungsfenster, WithTheClockBeforeTheWorkingYearThePreviousYearIsTheOneBeforeIt)
{
    {
        // This year lives only inside the block: it is saved and then destroyed, so the window can
        // get 2023 from the file alone.
        auto alt = buchungs_fixture::jahr(2023);
        alt->b_typ_in(KD::k_konto, kasse, 0, QStringLiteral("Alte Kasse"));
        auto b = buchung(20231213, kasse, 0, miete, 80.0);
        b->q_konto = alt->konton[kasse]->nr;
        b->haushaltstyp = alt->haushaltn[miete]->nr;
        b->e_text = QStringLiteral("Adventsmarkt");
        ASSERT_TRUE(alt->uebernehme_datensatz(b, Buchungsmodus::neu));
        uhr_vor_dem_arbeitsjahr::speichern(*alt);
    }
    buche(20240310, giro, 5.0);
    // The clock is turned back after all bookings are made, so they are still stored under the
    // fixture's date.
    uhr_vor_dem_arbeitsjahr::stellen(2024);

    edit_auswahl* w = oeffnen();
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    ASSERT_TRUE(w->jahr->isEnabled());
    QTest::mouseClick(w->Posten_suchen, Qt::LeftButton);
    EXPECT_EQ(spalte(w, 5), QStringList{"Buchung 5"});

    tasten::zeile_waehlen(w->jahr, 1);
    ASSERT_EQ(w->jahr->currentText(), QStringLiteral("Vorjahr"));
    EXPECT_EQ(w->gewaehltes_jahr, 2023);
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("Dezember"));
    EXPECT_EQ(w->auswahl->itemText(kasse), QStringLiteral("Alte Kasse"));
    QTest::mouseClick(w->Posten_suchen, Qt::LeftButton);
    // Reading the year file must raise no message.
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    ASSERT_EQ(spalte(w, 5), QStringList{"Adventsmarkt"});
    EXPECT_EQ(spalte(w, 3), QStringList{"Alte Kasse"});

    // A real click on the row's centre. Mouse events of a tree widget go to its viewport, not to
    // the widget itself.
    const QPoint p = w->anzeige->visualItemRect(w->anzeige->topLevelItem(0)).center();
    QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(w->buchen->isEnabled());
    EXPECT_EQ(w->Datumeingabe->text(), textdatum("20231213"));
    EXPECT_EQ(w->Quellkonto->currentText(), QStringLiteral("Alte Kasse"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("90"));
    buchen(w);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(spalte(w, 6), QStringList{"-90.00 €"});
    // The window has placed the loaded year at position 1, behind the working year.
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.at(1);
    ASSERT_EQ(vorjahr.gueltiges_jahr, 2023);
    // Index 12 is December, as these sums count months from 1.
    EXPECT_DOUBLE_EQ(vorjahr.haushaltn[miete]->monats_summen[12], -90.0);
    // The change in 2023 must add nothing to the working year.
    EXPECT_EQ(d().index_feld.size(), 1u);

    tasten::zeile_waehlen(w->jahr, 0);
    EXPECT_EQ(w->gewaehltes_jahr, 2024);
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    EXPECT_EQ(w->auswahl->itemText(kasse), QStringLiteral("Kasse"));
    w->close();
    QApplication::processEvents();

    // An empty result means the automatic save reports no error. It has to run before the file is
    // read back, as it writes the changed year.
    EXPECT_TRUE(Dienstprogramme::automatisches_speichern().isEmpty());
    const auto zurueck = uhr_vor_dem_arbeitsjahr::zuruecklesen(2023);
    ASSERT_TRUE(zurueck);
    ASSERT_EQ(zurueck->index_feld.size(), 1u);
    EXPECT_EQ(zurueck->index_feld[0]->datum, 20231213);
    EXPECT_DOUBLE_EQ(zurueck->index_feld[0]->betraege[0], 90.0);
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

// The same clock without a file of the year before the working year: "Vorjahr" cannot be
// chosen, and the working year is searched on its own month.
TEST_F(Aenderungsfenster, WithTheClockBeforeTheWorkingYearAndNoFileOfTheYearBeforeItCannotBeChosen)
{
    buche(20240310, giro, 5.0);
    // No file of 2023 has been written here, unlike in the test before.
    uhr_vor_dem_arbeitsjahr::stellen(2024);
    edit_auswahl* w = oeffnen();
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_FALSE(w->jahr->isEnabled());
    // Choosing a row in the disabled box must have no effect, as the next checks show.
    tasten::zeile_waehlen(w->jahr, 1);
    EXPECT_EQ(w->jahr->currentIndex(), 0);
    EXPECT_EQ(w->gewaehltes_jahr, 2024);
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    QTest::mouseClick(w->Posten_suchen, Qt::LeftButton);
    EXPECT_EQ(spalte(w, 5), QStringList{"Buchung 5"});
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    // The entry for the year before holds its year negated, which marks it as not loaded.
    EXPECT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, -2023);

    // A date typed without its year is one of the working year.
    const QPoint p = w->anzeige->visualItemRect(w->anzeige->topLevelItem(0)).center();
    QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(w->buchen->isEnabled());
    // Keeps the first two parts of the date text, 0 to 1 between the separators, and so drops the
    // year.
    tasten::tippen(w->Datumeingabe, Felder_dim::datumf->datum_zu_textdatum(20240307).section(Konstanten_definitionen::datum_trenner, 0, 1));
    buchen(w);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    ASSERT_EQ(d().index_feld.size(), 1u);
    // The missing year is filled in from the working year, 2024, although the clock stands in an
    // earlier one.
    EXPECT_EQ(d().index_feld[0]->datum, 20240307);
    // Booking must not have turned the entry without data into a loaded year.
    EXPECT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, -2023);
}

} // namespace
