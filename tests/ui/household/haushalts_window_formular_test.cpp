// The entry panel driven by keys and mouse: a salary and then a transfer, currencies that
// share a symbol, what opening and storing reset, Return and Escape, amount fields that take
// a new amount, the calculator, the menu while the panel is open and the automatic save.
#include "core/base/felder_dim.h"
#include "core/model/index_datum.h"
#include "core/program/dienstprogramme_speichern.h"
#include "support/waehrungs_fixture.h"
#include "ui/app/app.h"
#include "ui/app/gesamt_fehleranzeige.h"
#include "ui/app/menue.h"
#include "ui/app/rechner_anmeldung.h"
#include "ui/household/panel_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

using namespace panel_fixture;

struct Formular : panel_fixture::Test {
    void SetUp() override
    {
        panel_fixture::Test::SetUp();
        if (HasFatalFailure())
            return;
        Felder_dim::neuer_start = false;
        Felder_dim::eingabe_sperre_flag = true;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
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
    // Focus by mouse, then the keys.
    static void tippe(QLineEdit* feld, const QString& text)
    {
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
        QApplication::processEvents();
        QTest::keyClicks(feld, text);
    }
    // A row of a pop-up chosen with the keys, as a user walks down it from row 0.
    static void waehle(QComboBox* box, int zeile)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < zeile; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), zeile);
    }
    std::shared_ptr<index_datum> letzte_buchung() const
    {
        const auto& e = d().eingabenn;
        return e.size() >= 2 ? e[e.size() - 2] : nullptr;
    }
    QString kontostand(int zeile) const { return zelle(w->konten_ListBox, zeile, 1); }
};

TEST_F(Formular, ASalaryThenATransferKeepsTheTransfersDirection)
{
    ASSERT_TRUE(kontostand(0).startsWith("-500.00"));
    tippe(w->Datumeingabe, "12.03.2024");
    tippe(w->Texteingabe, "Lohn");
    tippe(w->Betragseingabe, "2000");
    waehle(w->haushaltstyp, 2);  // "+Gehalt"
    EXPECT_TRUE(w->Gutschrift->isChecked());
    buchen();
    EXPECT_TRUE(kontostand(0).startsWith("1500.00")) << kontostand(0).toStdString();
    // The clearing unticks the box the income item ticked.
    EXPECT_FALSE(w->Gutschrift->isChecked());

    tippe(w->Datumeingabe, "13.03.2024");
    tippe(w->Texteingabe, "Umbuchung");
    tippe(w->Betragseingabe, "100");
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
    tippe(w->Datumeingabe, "12.03.2024");
    tippe(w->Texteingabe, "Ahornsirup");
    tippe(w->Betragseingabe, "30");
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
    tippe(w->Texteingabe, "Miete");
    tippe(w->Betragseingabe, "10");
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
    tippe(w->Datumeingabe, "12.03.2024");
    tippe(w->Texteingabe, "Kino");
    tippe(w->Betragseingabe, "12");
    waehle(w->haushaltstyp, 1);
    w->Texteingabe->setFocus();
    QTest::keyClick(w->Texteingabe, Qt::Key_Return);
    zeitgeber_abwarten(w);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);

    tippe(w->Texteingabe, "halb getippt");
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
    const auto ziel = [this] {
        for (const auto& z : Dienstprogramme::rechner_ziele())
            if (Dienstprogramme::an_rechner_ziel_uebergeben(z.nummer, QStringLiteral("42.00")) &&
                w->Betragseingabe->text() == "42.00")
                return true;
        return false;
    };
    EXPECT_TRUE(ziel());
    w->eingabe_oeffnen_schliessen->click();
    w->Betragseingabe->clear();
    EXPECT_FALSE(ziel());
}

TEST_F(Formular, WhileThePanelIsOpenItsMenuItemsCannotBeChosen)
{
    Menu menue;
    App::handler_binden(menue);
    // A change in progress in the panel.
    laden(0);
    for (const char* name : {"MenKonto_ein", "Mein_ein_plan"}) {
        menue.freigaben_setzen();
        QAction* a = menue.eintrag(QString::fromLatin1(name));
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    EXPECT_TRUE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_TRUE(w->aenderungs_flag);
    w->eingabe_oeffnen_schliessen->click();
    menue.freigaben_setzen();
    EXPECT_TRUE(menue.eintrag(QStringLiteral("MenKonto_ein"))->isEnabled());
    EXPECT_TRUE(menue.eintrag(QStringLiteral("Mein_ein_plan"))->isEnabled());
}

TEST_F(Formular, AnAutomaticSaveKeepsAHalfTypedEntryAndAChangeInProgress)
{
    laden(0);
    tippe(w->Belegnr, "B-7");
    w->Betragseingabe->setText(QStringLiteral("550"));
    d().speicher_flag = true;
    Dienstprogramme::automatisches_speichern();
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
        tippe(w->Datumeingabe, "12.03.2024");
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
    tippe(w->Datumeingabe, "12.03.2024");
    tippe(w->Betragseingabe, "9999999999,99");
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

} // namespace
