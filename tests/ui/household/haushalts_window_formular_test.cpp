// The entry panel driven by keys and mouse: a salary and then a transfer, currencies that
// share a symbol, what opening and storing reset, Return and Escape, amount fields that take
// a new amount, the calculator, the menu while the panel is open and the automatic save; a
// booking in a former euro currency changed unchanged, and the euro row of the source account
// the cleared form keeps.
#include "core/base/felder_dim.h"
#include "core/model/index_datum.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/fenster_frist.h"
#include "support/waehrungs_fixture.h"
#include "ui/app/app.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/app/menue.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/household/panel_fixture.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/tools/rechner.h"
#include "support/menue_leiste.h"
#include "support/tasten.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

using namespace panel_fixture;

struct Formular : panel_fixture::Test {
    // The application's menu bar, which the main window shows as the program builds it.
    Menu menue;
    void SetUp() override
    {
        App::menue_leiste_setzen(&menue);
        App::handler_binden(menue);
        panel_fixture::Test::SetUp();
        if (HasFatalFailure())
            return;
        Felder_dim::neuer_start = false;
        Felder_dim::eingabe_sperre_flag = true;
        w->activateWindow();
        ASSERT_TRUE(fenster_frist::aktiv(w));
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Rechner*>(t) || dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<haushaltsplanung*>(t))
                t->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        panel_fixture::Test::TearDown();
        App::menue_leiste_setzen(nullptr);
    }
    // A double click on a row of the booking list loads it for change.
    void laden(int zeile)
    {
        QTreeWidgetItem* z = w->anzeige->topLevelItem(zeile);
        ASSERT_TRUE(z);
        const QPoint p = w->anzeige->visualItemRect(z).center();
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        ASSERT_TRUE(w->aenderungs_flag);
    }
    // A row of a pop-up chosen with the keys, as a user walks down it from row 0.
    static void waehle(QComboBox* box, int zeile)
    {
        tasten::zeile_waehlen(box, zeile);
        ASSERT_EQ(box->currentIndex(), zeile);
    }
    buchungs_zeiger letzte_buchung() const
    {
        const auto& e = d().eingabenn;
        return e.size() >= 2 ? e[e.size() - 2] : nullptr;
    }
    QString kontostand(int zeile) const { return zelle(w->konten_ListBox, zeile, 1); }
};

TEST_F(Formular, ASalaryThenATransferKeepsTheTransfersDirection)
{
    ASSERT_TRUE(kontostand(0).startsWith("-500.00"));
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Texteingabe, "Lohn");
    tasten::tippen(w->Betragseingabe, "2000");
    waehle(w->haushaltstyp, 2);  // "+Gehalt"
    EXPECT_TRUE(w->Gutschrift->isChecked());
    buchen();
    EXPECT_TRUE(kontostand(0).startsWith("1500.00")) << kontostand(0).toStdString();
    // The clearing unticks the box the income item ticked.
    EXPECT_FALSE(w->Gutschrift->isChecked());

    tasten::tippen(w->Datumeingabe, "13.03.2024");
    tasten::tippen(w->Texteingabe, "Umbuchung");
    tasten::tippen(w->Betragseingabe, "100");
    waehle(w->zielkonto, 2);  // Kasse
    buchen();
    EXPECT_TRUE(kontostand(0).startsWith("1400.00")) << kontostand(0).toStdString();
    EXPECT_TRUE(kontostand(1).startsWith("100.00")) << kontostand(1).toStdString();
    ASSERT_TRUE(letzte_buchung());
    EXPECT_EQ(letzte_buchung()->vorzeichen, 1);
}

TEST_F(Formular, ACurrencyMadeMeanwhileIsBookedByItsCodeNotItsSymbol)
{
    // Canadian dollars share the symbol of the US dollar; the panel is opened again.
    waehrungs_fixture::neue_waehrung(QStringLiteral("CAD"), QStringLiteral("$"), 0, 1.5, {2024, 2023});
    w->eingabe_oeffnen_schliessen->click();
    w->eingabe_oeffnen_schliessen->click();
    ASSERT_TRUE(w->eingabe_von_haushaltsdaten->isVisible());
    ASSERT_EQ(w->Waehrungswahl->count(), 4);
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Texteingabe, "Ahornsirup");
    tasten::tippen(w->Betragseingabe, "30");
    waehle(w->Waehrungswahl, 3);
    EXPECT_EQ(w->Waehrungswahl->currentText(), "$");
    waehle(w->haushaltstyp, 1);
    buchen();
    ASSERT_TRUE(letzte_buchung());
    EXPECT_EQ(letzte_buchung()->e_text, "Ahornsirup");
    EXPECT_EQ(letzte_buchung()->waehrung[0].text(), "CAD");
    // Storing chose the home currency again.
    EXPECT_EQ(w->Waehrungswahl->currentData().toString(), "EUR");
}

TEST_F(Formular, AnAccountMadeMeanwhileIsOfferedWhenThePanelOpensAgain)
{
    const int vorher = w->quellkonto->count();
    const int p = d().neues_daten_item(KD::k_konto);
    d().b_typ_in(KD::k_konto, p, 0, QStringLiteral("Sparbuch"));
    d().konton[static_cast<std::size_t>(p)]->anzeige_position = p;
    w->eingabe_oeffnen_schliessen->click();
    EXPECT_EQ(w->oeffnen_schliessen_button->text(), "Öffne Eingabe von Buchungsdaten und Daueraufträgen");
    w->eingabe_oeffnen_schliessen->click();
    EXPECT_EQ(w->oeffnen_schliessen_button->text(), "Schliesse Eingabe von Buchungsdaten und Daueraufträgen");
    EXPECT_EQ(w->quellkonto->count(), vorher + 1);
    EXPECT_EQ(w->quellkonto->itemText(vorher), "Sparbuch");
}

TEST_F(Formular, TheLabelSaysWhatAClickDoesAndIsBoldUnderTheMouse)
{
    QLabel* l = w->oeffnen_schliessen_button;
    ASSERT_TRUE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_EQ(l->text(), "Schliesse Eingabe von Buchungsdaten und Daueraufträgen");
    EXPECT_FALSE(l->font().bold());
    // The mouse comes from the window's corner onto the label, then goes off again.
    QTest::mouseMove(w, QPoint(2, w->height() - 2));
    QTest::mouseMove(l, l->rect().center());
    EXPECT_TRUE(l->font().bold());
    QTest::mouseMove(w, QPoint(2, w->height() - 2));
    EXPECT_FALSE(l->font().bold());

    // A click on it closes the panel; the label then offers to open it.
    QTest::mouseMove(l, l->rect().center());
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_EQ(l->text(), "Öffne Eingabe von Buchungsdaten und Daueraufträgen");
    EXPECT_TRUE(l->font().bold());
    QTest::mouseMove(w, QPoint(2, w->height() - 2));
    EXPECT_FALSE(l->font().bold());
}

TEST_F(Formular, StoringResetsKindPageUnitsAndFocusAndTheDatePopUpFillsTheDate)
{
    Felder_dim::Liter_meilen_eingabe = 3;
    // The date pop-up offers today and the days before it.
    ASSERT_EQ(w->datum_pop_up->count(), 15);
    waehle(w->datum_pop_up, 2);
    EXPECT_EQ(w->Datumeingabe->text(), w->datum_pop_up->itemText(2));
    EXPECT_TRUE(w->Texteingabe->hasFocus());
    w->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    tasten::tippen(w->Texteingabe, "Miete");
    tasten::tippen(w->Betragseingabe, "10");
    waehle(w->haushaltstyp, 1);
    waehle(w->umschaltung_eingabe, 1);
    waehle(w->monat_tag_wahl, 1);
    waehle(w->umschaltung_eingabe, 2);
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 2);
    buchen();
    ASSERT_TRUE(letzte_buchung());
    EXPECT_EQ(letzte_buchung()->e_text, "Miete");
    EXPECT_EQ(w->umschaltung_eingabe->currentIndex(), 0);
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 0);
    EXPECT_EQ(w->monat_tag_wahl->currentIndex(), 0);
    EXPECT_EQ(w->Streckenwahl->currentIndex(), 0);
    EXPECT_EQ(w->Liter_Meilen->currentIndex(), 1);
    EXPECT_TRUE(w->Datumeingabe->hasFocus());
}

TEST_F(Formular, ReturnBooksAndEscapeClearsTheForm)
{
    const int vorher = w->anzeige->topLevelItemCount();
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Texteingabe, "Kino");
    tasten::tippen(w->Betragseingabe, "12");
    waehle(w->haushaltstyp, 1);
    w->Texteingabe->setFocus();
    QTest::keyClick(w->Texteingabe, Qt::Key_Return);
    zeitgeber_abwarten(w);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);

    tasten::tippen(w->Texteingabe, "halb getippt");
    QTest::keyClick(w->Texteingabe, Qt::Key_Escape);
    EXPECT_TRUE(w->Texteingabe->text().isEmpty());
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
}

TEST_F(Formular, ATypedAmountReplacesTheShownOneByMouseByProgramAndByTab)
{
    const auto ersetzt = [](QLineEdit* feld, const std::function<void()>& fokus) {
        feld->window()->activateWindow();
        feld->clearFocus();
        QApplication::processEvents();
        feld->setText(QStringLiteral("0,00"));
        fokus();
        QApplication::processEvents();
        QTest::keyClicks(feld, "100");
        return feld->text();
    };
    QLineEdit* f = w->Betragseingabe;
    EXPECT_EQ(ersetzt(f, [f] { QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 4, f->height() / 2)); }),
              "100");
    EXPECT_EQ(ersetzt(f, [f] { f->setFocus(); }), "100");
    EXPECT_EQ(ersetzt(f, [this] {
                  w->feste_texte->setFocus();
                  QTest::keyClick(w->feste_texte, Qt::Key_Tab);
              }),
              "100");
}

TEST_F(Formular, TheOpenPanelsAmountFieldIsTheCalculatorsTarget)
{
    // The calculator opened by its shortcut in the main window; 42 typed into it and handed
    // over by a click on the panel's row of its hand-over pop-up.
    menue_leiste::kuerzel(w->anzeige, Qt::Key_7);
    ASSERT_TRUE(Rechner::offen());
    Rechner* r = Rechner::instanz();
    QTest::keyClicks(r, QStringLiteral("42="));
    const int zeile = r->uebergabe->findText(w->windowTitle());
    ASSERT_GT(zeile, 0);
    ASSERT_TRUE(r->uebergabe->isEnabled());
    QTest::mouseClick(r->uebergabe, Qt::LeftButton);
    QAbstractItemView* liste = r->uebergabe->view();
    ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->isVisible(); }, 2000));
    // The mouse moves onto the row first: a release where the press opened the list is ignored.
    const QPoint ort = liste->visualRect(liste->model()->index(zeile, 0)).center();
    QTest::mouseMove(liste->viewport(), ort);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort);
    QApplication::processEvents();
    EXPECT_EQ(w->Betragseingabe->text(), "42,00");
    // The panel closed by a click: the calculator no longer offers it.
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    ASSERT_FALSE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_EQ(r->uebergabe->findText(w->windowTitle()), -1);
}

TEST_F(Formular, WhileThePanelIsOpenItsMenuItemsCannotBeChosen)
{
    // A change in progress in the panel.
    laden(0);
    // Neither from the main window's own bar nor by the shortcut typed into the panel.
    EXPECT_FALSE(menue_leiste::waehlen(w, {"Eingaben", "Buchungen eingeben"}));
    EXPECT_FALSE(menue_leiste::waehlen(w, {"Eingaben", "Planungssummen eingeben"}));
    menue_leiste::kuerzel(w->Texteingabe, Qt::Key_E);
    EXPECT_EQ(menue_leiste::offenes_fenster<Haushalts_eingabe>(), nullptr);
    EXPECT_EQ(menue_leiste::offenes_fenster<haushaltsplanung>(), nullptr);
    EXPECT_TRUE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_TRUE(w->Loesche_posten->isEnabled());
    // The panel closed by a click: both items open their windows again.
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    ASSERT_FALSE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_TRUE(menue_leiste::waehlen(w, {"Eingaben", "Planungssummen eingeben"}));
    EXPECT_NE(menue_leiste::offenes_fenster<haushaltsplanung>(), nullptr);
    EXPECT_TRUE(menue_leiste::waehlen(w, {"Eingaben", "Buchungen eingeben"}));
    EXPECT_NE(menue_leiste::offenes_fenster<Haushalts_eingabe>(), nullptr);
}

TEST_F(Formular, AnAutomaticSaveKeepsAHalfTypedEntryAndAChangeInProgress)
{
    laden(0);
    tasten::tippen(w->Belegnr, "B-7");
    tasten::tippen(w->Betragseingabe, "550");
    // The window's own save timer reaches the end of the saving interval.
    d().speicher_flag = true;
    Felder_dim::auto_speicher_flag = true;
    Felder_dim::speicher_intervall_zaehler = 1;
    w->speicher_timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !d().speicher_flag; }, 2000));
    w->speicher_timer->start(60000);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_EQ(w->Betragseingabe->text(), "550");
    EXPECT_EQ(w->Belegnr->text(), "B-7");
    // The change is stored into the booking it was loaded from.
    buchen();
    EXPECT_FALSE(w->aenderungs_flag);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(d().index_feld[0]->betraege[0], 550.0);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-550.00"));
}

TEST_F(Formular, AnAmountTheSumsCannotCarryIsRefusedAndTheSumsStayExact)
{
    const int vorher = w->anzeige->topLevelItemCount();
    for (const char* zu_gross : {"99999999999,99", "12345678901234567890"}) {
        tasten::tippen(w->Datumeingabe, "12.03.2024");
        w->Betragseingabe->setText(QString::fromLatin1(zu_gross));
        waehle(w->haushaltstyp, 1);
        buchen();
        ASSERT_TRUE(w->fehlerfenster) << zu_gross;
        EXPECT_TRUE(static_cast<Fehleranzeige_basis*>(w->fehlerfenster.data())->text().contains("Falscher Betrag !"));
        w->fehlerfenster->close();
        EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher) << zu_gross;
    }
    // The largest amount taken, booked and deleted again: sums back to the cent.
    w->formular_loeschen();
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Betragseingabe, "9999999999,99");
    waehle(w->haushaltstyp, 1);
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    w->anzeige->setCurrentItem(w->anzeige->topLevelItem(vorher));
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -500.0);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));
    EXPECT_TRUE(kontostand(0).startsWith("-500.00"));
    EXPECT_DOUBLE_EQ(d().bilanzsumme, -500.0);
}

TEST_F(Formular, ABookingInAFormerEuroCurrencyStoredUnchangedStaysInItsCurrency)
{
    // The former euro currencies keep the blanks of their listed codes.
    waehrungs_fixture::neue_waehrung(QStringLiteral(" DM "), QStringLiteral("DM"), 2, 1.95583, {2024});
    w->eingabe_oeffnen_schliessen->click();
    w->eingabe_oeffnen_schliessen->click();
    const int dm = w->Waehrungswahl->findData(QStringLiteral(" DM "));
    ASSERT_GT(dm, 0);
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Texteingabe, "Zeitschrift");
    tasten::tippen(w->Betragseingabe, "10");
    waehle(w->Waehrungswahl, dm);
    waehle(w->haushaltstyp, 1);
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    const double miete_vorher = posten_jahr(miete);
    EXPECT_NEAR(miete_vorher, -505.11, 1e-9);
    const QString giro_vorher = kontostand(0);
    ASSERT_TRUE(letzte_buchung());
    const QString code = letzte_buchung()->waehrung[0].text();

    laden(1);
    EXPECT_EQ(w->Waehrungswahl->currentIndex(), dm) << w->Waehrungswahl->currentText().toStdString();
    EXPECT_EQ(w->Betragseingabe->text(), "10.00");
    buchen();
    EXPECT_FALSE(w->aenderungs_flag);
    ASSERT_TRUE(letzte_buchung());
    EXPECT_EQ(letzte_buchung()->waehrung[0].text(), code);
    EXPECT_DOUBLE_EQ(letzte_buchung()->betraege[0], 10.0);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), miete_vorher);
    EXPECT_EQ(kontostand(0), giro_vorher);
    EXPECT_TRUE(zelle(w->anzeige, 1, 6).contains("DM")) << zelle(w->anzeige, 1, 6).toStdString();

    // Ctrl+S: the year file holds the booking of 10 DM.
    menue_leiste::kuerzel(w->Texteingabe, Qt::Key_S);
    ASSERT_FALSE(d().speicher_flag);
    KAVELO_daten geladen;
    ASSERT_TRUE(geladen.laden(d().datei_name));
    ASSERT_EQ(geladen.index_feld.size(), 2u);
    const index_datum& b = *geladen.index_feld[1];
    EXPECT_EQ(b.e_text, "Zeitschrift");
    EXPECT_DOUBLE_EQ(b.betraege[0], 10.0);
    EXPECT_EQ(b.waehrung.value(0), code);
}

TEST_F(Formular, ADollarTransferFromTheFirstEuroAccountAfterAStoredBookingGetsItsEuroRow)
{
    // A booking from the first account: the cleared form keeps that account chosen.
    tasten::tippen(w->Datumeingabe, "12.03.2024");
    tasten::tippen(w->Betragseingabe, "10");
    waehle(w->haushaltstyp, 1);
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    ASSERT_EQ(w->quellkonto->currentIndex(), 0);

    // 100 $ from the euro account Giro to the dollar account.
    tasten::tippen(w->Datumeingabe, "13.03.2024");
    tasten::tippen(w->Texteingabe, "Umtausch");
    tasten::tippen(w->Betragseingabe, "100");
    waehle(w->zielkonto, 3);
    waehle(w->Waehrungswahl, 1);
    zeitgeber_abwarten(w);
    waehrungs_betraege* z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr) << "no companion window: the source account's row got no currency";
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->Waehrungs_anzeige[1]->text().trimmed(), "€");
    EXPECT_EQ(z->Betrag[1]->text(), "80.00");
    EXPECT_TRUE(z->Betrag[1]->isEnabled());
    EXPECT_TRUE(z->Waehrungs_anzeige[0]->text().trimmed().isEmpty());
    EXPECT_TRUE(z->Waehrungs_anzeige[2]->text().trimmed().isEmpty());

    // The euro amount the account really lost, typed into the row, is what it is charged.
    ASSERT_TRUE(menue_leiste::nach_vorne(z));
    tasten::tippen(z->Betrag[1], "82.40");
    EXPECT_TRUE(z->berechnen[1]->isChecked());
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    buchen();
    ASSERT_TRUE(letzte_buchung());
    EXPECT_EQ(letzte_buchung()->e_text, "Umtausch");
    EXPECT_EQ(letzte_buchung()->waehrung[0].text(), "USD");
    EXPECT_DOUBLE_EQ(letzte_buchung()->betraege[1], 82.4);
    EXPECT_EQ(letzte_buchung()->waehrung[1].text(), "EUR");
    EXPECT_TRUE(kontostand(0).startsWith("-592.40")) << kontostand(0).toStdString();

    // The euro rent loaded again and given dollars: item and source account get their rows.
    laden(1);
    ASSERT_EQ(w->Waehrungswahl->currentData().toString(), "EUR");
    waehle(w->Waehrungswahl, 1);
    zeitgeber_abwarten(w);
    z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr) << "a loaded booking's rows got no currency";
    EXPECT_EQ(z->Waehrungs_anzeige[0]->text().trimmed(), "€");
    EXPECT_EQ(z->Waehrungs_anzeige[1]->text().trimmed(), "€");
    EXPECT_EQ(z->Betrag[0]->text(), "8.00");
}

// A transfer dated tomorrow: when the main window's date check finds the new day, the balance
// rows count it, and they stay right while the entry window then opened books on that day.
TEST_F(Formular, ANewDayMovesTheBalanceRowsBeforeTheEntryWindowBooks)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240316, giro, kasse, 0, 200), Buchungsmodus::neu));
    const auto zeilen = [this] {
        return QStringList{zelle(w->konten_ListBox, 0, 1), zelle(w->konten_ListBox, 1, 1)};
    };
    const QString euro = waehrungsverwaltung::e_waehrung(QStringLiteral("EUR"));
    EXPECT_EQ(zeilen(), QStringList({"-500.00 €", "0.00 €"}));
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);

    // The window's own date check timer runs on the next day.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20240316");
    d().starte_timer();
    w->datum_ueberpruefung_qt->start(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->kontodatum->text() == "16.03.2024"; }, 5000));
    w->datum_ueberpruefung_qt->start(60000);
    EXPECT_EQ(zeilen(), QStringList({"-700.00 €", "200.00 €"}));

    // A booking of the new day typed into the entry window: every row as the year counts it.
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Eingaben", "Buchungen eingeben"}));
    auto* f = dynamic_cast<Haushalts_eingabe*>(menue_leiste::offenes_fenster<Haushalts_eingabe>());
    ASSERT_TRUE(f);
    tasten::tippen(f->Datumeingabe, "16.03.2024");
    tasten::tippen(f->Texteingabe, "Brot");
    tasten::tippen(f->Betragseingabe, "12,50");
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(f);
    EXPECT_FALSE(f->fehlerfenster);
    for (int k : {giro, kasse})
        EXPECT_EQ(zelle(w->konten_ListBox, k - 1, 1), (d().aktueller_tages_kontostand(k, -1) + euro).trimmed());
    EXPECT_EQ(zeilen()[1], "200.00 €");
}

} // namespace
