// Typing bookings into the main window's entry panel: storing, errors, a change that keeps
// the booking's identity, a delete, and the year file written afterwards.
#include "core/model/fensterbearbeitung.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/household/panel_fixture.h"
#include "ui/formular/feste_texte.h"
#include "ui/household/texte_eingeben.h"
#include "support/tasten.h"

namespace {

using namespace panel_fixture;

using Panel = panel_fixture::Test;

TEST_F(Panel, TheChoicesComeFromTheYear)
{
    QStringList posten;
    for (int i = 0; i < w->haushaltstyp->count(); ++i)
        posten << w->haushaltstyp->itemText(i);
    EXPECT_EQ(posten, QStringList({"kein Typ", "-Miete", "+Gehalt", "-Auto"}));
    EXPECT_EQ(w->quellkonto->count(), 4);
    EXPECT_EQ(w->zielkonto->count(), 5);
    EXPECT_EQ(w->quellkonto->itemData(1).toInt(), nr(kasse));
    // A depot as target sets only the target's share bit; the source keeps its own.
    w->quellkonto->setCurrentIndex(3);
    EXPECT_EQ(w->aktiendaten_flag, 1);
    w->zielkonto->setCurrentIndex(1);
    EXPECT_EQ(w->aktiendaten_flag, 1);
    EXPECT_EQ(w->investmentdaten_flag, 0);
    w->quellkonto->setCurrentIndex(0);
    w->zielkonto->setCurrentIndex(4);
    EXPECT_EQ(w->aktiendaten_flag, 2);
    EXPECT_EQ(w->investmentdaten_flag, 0);
    w->zielkonto->setCurrentIndex(0);
    EXPECT_EQ(w->aktiendaten_flag, 0);
    // The sub-items of the car item carry their code; the credit rule follows the choice.
    w->haushaltstyp->setCurrentIndex(3);
    ASSERT_EQ(w->untertyp->count(), 3);
    EXPECT_EQ(w->untertyp->itemText(2), "Benzin");
    EXPECT_EQ(w->untertyp->itemData(2).toInt(), 5);  // second entry of the item's list
    EXPECT_FALSE(w->Gutschrift->isChecked());
    w->untertyp->setCurrentIndex(1);
    EXPECT_TRUE(w->Gutschrift->isChecked());
    w->haushaltstyp->setCurrentIndex(2);
    EXPECT_TRUE(w->Gutschrift->isChecked());
    w->untertyp->setCurrentIndex(1);
    EXPECT_FALSE(w->Gutschrift->isChecked());
}

TEST_F(Panel, StoreChangeDeleteAndSave)
{
    const int vorher = w->anzeige->topLevelItemCount();
    tippen("12.03.2024", "Bäcker\tum die Ecke", "12,50");
    w->haushaltstyp->setCurrentIndex(1);
    w->quellkonto->setCurrentIndex(0);
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    EXPECT_EQ(zelle(w->anzeige, vorher, 5), "Bäcker um die Ecke");
    EXPECT_TRUE(zelle(w->anzeige, vorher, 6).startsWith("-12.50"));
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-512.50"));
    EXPECT_TRUE(zelle(w->konten_ListBox, 0, 1).startsWith("-512.50"));
    EXPECT_TRUE(w->Betragseingabe->text().isEmpty());
    EXPECT_TRUE(w->Texteingabe->text().isEmpty());
    const buchungs_zeiger gebucht = d().eingabenn[static_cast<size_t>(vorher)];
    const qint64 nummer = gebucht->datensatz_nummer;

    // A change of the stored booking (as loading it for change leaves the form).
    w->aenderungs_flag = true;
    w->alter_datensatz = gebucht;
    gebucht->edit_flag = true;
    tippen("12.03.2024", "Bäcker", "20");
    w->haushaltstyp->setCurrentIndex(1);
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    EXPECT_TRUE(zelle(w->anzeige, vorher, 6).startsWith("-20.00"));
    EXPECT_EQ(d().eingabenn[static_cast<size_t>(vorher)]->datensatz_nummer, nummer);
    EXPECT_FALSE(d().eingabenn[static_cast<size_t>(vorher)]->edit_flag);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-520.00"));
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_EQ(d().index_feld.size(), 2u);

    // A wrong amount: the list window names it, nothing is stored, the form stays.
    tippen("13.03.2024", "Kino", "1,2,3");
    w->haushaltstyp->setCurrentIndex(1);
    buchen();
    ASSERT_TRUE(w->fehlerfenster);
    EXPECT_TRUE(static_cast<Fehleranzeige_basis*>(w->fehlerfenster.data())->text().contains("Falscher Betrag !"));
    w->fehlerfenster->close();
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    EXPECT_EQ(w->Texteingabe->text(), "Kino");

    // The changed row is found again by the list's delete.
    w->anzeige->setCurrentItem(w->anzeige->topLevelItem(vorher));
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));
    EXPECT_EQ(d().index_feld.size(), 1u);

    // A future date goes to the standing orders: no row, no sums.
    tippen("20.03.2024", "Strom", "40");
    w->haushaltstyp->setCurrentIndex(1);
    buchen();
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher);
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));

    // The year file holds exactly the fixture's booking and the standing order.
    const QString basis = ordner.path() + QStringLiteral("/test");
    d().speicher_flag = true;
    d().speichern(basis);
    KAVELO_daten geladen;
    ASSERT_TRUE(geladen.laden(basis));
    ASSERT_EQ(geladen.index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(geladen.index_feld[0]->betraege[0], 500.0);
    ASSERT_EQ(geladen.dauerauftraegen.size(), 1u);
    EXPECT_EQ(geladen.dauerauftraegen[0]->e_text, "Strom");
    EXPECT_EQ(geladen.dauerauftraegen[0]->datum, 20240320);
}

TEST_F(Panel, DeletingTheLoadedBookingAndClosingThePanelEndTheChange)
{
    tippen("12.03.2024", "Kasse auf", "30");
    w->haushaltstyp->setCurrentIndex(1);
    buchen();
    const int zeilen = w->anzeige->topLevelItemCount();
    buchungs_zeiger b = d().eingabenn[static_cast<size_t>(zeilen - 1)];
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-530.00"));

    // Held for change, then the panel is closed: the booking is free again.
    w->aenderungs_flag = true;
    w->alter_datensatz = b;
    b->edit_flag = true;
    d().in_bearbeitung = true;
    w->eingabe_zuklappen();
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->alter_datensatz);
    EXPECT_FALSE(b->edit_flag);
    EXPECT_FALSE(d().in_bearbeitung);

    // Loaded again and deleted from the form: row, booking and sums go.
    w->eingabe_oeffnen_schliessen->setChecked(true);
    w->aenderungs_flag = true;
    w->alter_datensatz = b;
    b->edit_flag = true;
    w->Loesche_posten->setEnabled(true);
    QTest::mouseClick(w->Loesche_posten, Qt::LeftButton);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), zeilen - 1);
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
}

// A row of a pop-up chosen as a user does: the list opened by a click, the row reached with
// the arrow keys (the separator skipped) and taken with Return.
void im_popup_waehlen(QComboBox* box, const QString& text)
{
    const int zeile = box->findText(text);
    ASSERT_GE(zeile, 0) << text.toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* liste = box->view();
    ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->isVisible(); }, 2000));
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < 2 * box->count() && liste->currentIndex().row() < zeile; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentIndex().row(), zeile);
    QTest::keyClick(liste, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(liste->isVisible());
}

TEST_F(Panel, APredefinedTextChosenInItsPopUpPresetsTheFormAndSaysNothing)
{
    const QChar t(8);
    // One text with an account of the year, one whose account the year no longer holds.
    Felder_dim::vorgefertigte_eingabe_texte = {
        QStringLiteral("Tanken") + t + QString::number(nr(kasse)) + t + QString::number(haus_nr(auto_item)) + t +
            QStringLiteral("0") + t + QStringLiteral("0"),
        QStringLiteral("Alt") + t + QStringLiteral("999") + t + QStringLiteral("-1") + t + QStringLiteral("0") + t +
            QString::number(nr(dollar))};
    feste_texte::alle_neu_belegen();
    // A text saved in the editor with its source account left on "kein Typ".
    im_popup_waehlen(w->feste_texte, "Menütexte bearbeiten");
    QPointer<texte_eingeben> editor = texte_eingeben::instanz();
    ASSERT_TRUE(editor && editor->isVisible());
    tasten::tippen(editor->textfeld, QStringLiteral("Wochenmarkt Ökohof"));
    ASSERT_EQ(editor->quellkonto->currentIndex(), 0);
    im_popup_waehlen(editor->haushaltstyp, "-Miete");
    QTest::mouseClick(editor->uebernehmen, Qt::LeftButton);
    QTest::mouseClick(editor->eingabe_ende, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w->feste_texte->count(), 6);

    const size_t meldungen_vorher = meldungen.dialoge.size();
    struct Fall {
        const char* text;
        int quellkonto_nr, haushaltstyp_nr, zielkonto_zeile;
    };
    // An account not stored or gone gives the first source account.
    const Fall faelle[] = {
        {"Tanken", nr(kasse), haus_nr(auto_item), 0},
        {"Wochenmarkt Ökohof", nr(giro), haus_nr(miete), 0},
        {"Alt", nr(giro), 0, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        w->quellkonto->setCurrentIndex(2);
        w->zielkonto->setCurrentIndex(1);
        im_popup_waehlen(w->feste_texte, QString::fromUtf8(f.text));
        EXPECT_EQ(w->Texteingabe->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(w->quellkonto->currentData().toInt(), f.quellkonto_nr);
        EXPECT_EQ(w->haushaltstyp->currentData().toInt(), f.haushaltstyp_nr);
        EXPECT_EQ(w->zielkonto->currentIndex(), f.zielkonto_zeile);
        EXPECT_EQ(w->focusWidget(), w->Betragseingabe);
    }
    EXPECT_EQ(meldungen.dialoge.size(), meldungen_vorher);
    EXPECT_EQ(w->zielkonto->currentData().toInt(), nr(dollar));

    im_popup_waehlen(w->feste_texte, "Text löschen");
    EXPECT_TRUE(w->Texteingabe->text().isEmpty());
    EXPECT_EQ(w->quellkonto->currentIndex(), 0);
    EXPECT_EQ(w->haushaltstyp->currentIndex(), 0);
    EXPECT_EQ(w->zielkonto->currentData().toInt(), nr(dollar));
}

TEST_F(Panel, TheLastRowOfThePredefinedTextsOpensTheirEditorOnTheEntryYear)
{
    Felder_dim::vorgefertigte_eingabe_texte = {QStringLiteral("Miete")};
    w->feste_texte_belegen();
    ASSERT_EQ(w->feste_texte->count(), 4);
    EXPECT_EQ(w->feste_texte->itemText(3), "Menütexte bearbeiten");

    w->feste_texte_Change(3);
    QPointer<texte_eingeben> editor = texte_eingeben::instanz();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->speicher, &d());
    EXPECT_EQ(editor->pop_up, w->feste_texte);
    editor->close();
}

TEST_F(Panel, AFuelSubItemOfTheCarOpensTheCarPageAndStoresTheCarData)
{
    w->haushaltstyp->setCurrentIndex(3);
    w->untertyp->setCurrentIndex(2);
    EXPECT_TRUE(w->autodaten_flag);
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 3);
    ASSERT_EQ(w->umschaltung_eingabe->count(), 4);
    EXPECT_EQ(w->umschaltung_eingabe->itemText(3), "Autodaten");
    w->untertyp->setCurrentIndex(0);
    EXPECT_FALSE(w->autodaten_flag);
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 0);
    EXPECT_EQ(w->umschaltung_eingabe->count(), 3);

    w->untertyp->setCurrentIndex(2);
    tippen("14.03.2024", "Tanken", "60");
    QTest::keyClicks(w->gefahrene_strecke, "45231");
    QTest::keyClicks(w->getankte_liter, "42,5");
    buchen();
    ASSERT_EQ(d().index_feld.size(), 2u);
    const auto& b = d().eingabenn[d().eingabenn.size() - 2];
    ASSERT_TRUE(b);
    const QChar bel(7);
    EXPECT_EQ(b->e_auto_daten, QStringLiteral("45231.00") + bel + "0" + bel + "42.500" + bel + "0" + bel);
    EXPECT_DOUBLE_EQ(b->z_liter, 42.5);
}

TEST_F(Panel, AnOrdinaryBookingAfterAFuelBookingGoesThrough)
{
    const int vorher = w->anzeige->topLevelItemCount();
    // Auto › Benzin with its car data, all by keys.
    tasten::zeile_waehlen(w->haushaltstyp, 3);
    tasten::zeile_waehlen(w->untertyp, 2);
    ASSERT_TRUE(w->autodaten_flag);
    tasten::tippen(w->Datumeingabe, "14.03.2024");
    tasten::tippen(w->Texteingabe, "Tanken");
    tasten::tippen(w->Betragseingabe, "60");
    tasten::tippen(w->gefahrene_strecke, "45231");
    tasten::tippen(w->getankte_liter, "42,5");
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);

    // The cleared form chose "kein Typ" again: no car page, no car data asked for.
    EXPECT_FALSE(w->autodaten_flag);
    EXPECT_EQ(w->umschaltung_eingabe->count(), 3);
    tasten::zeile_waehlen(w->haushaltstyp, 1);
    tasten::tippen(w->Datumeingabe, "14.03.2024");
    tasten::tippen(w->Texteingabe, "Pizza");
    tasten::tippen(w->Betragseingabe, "11");
    buchen();
    EXPECT_FALSE(w->fehlerfenster) << static_cast<Fehleranzeige_basis*>(w->fehlerfenster.data())->text().toStdString();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 2);
    EXPECT_EQ(zelle(w->anzeige, vorher + 1, 5), "Pizza");

    // "Formular löschen" after a fuel sub-item was chosen leaves no car data behind either.
    tasten::zeile_waehlen(w->haushaltstyp, 3);
    tasten::zeile_waehlen(w->untertyp, 2);
    QTest::mouseClick(w->loesche_formular, Qt::LeftButton);
    EXPECT_FALSE(w->autodaten_flag);
    EXPECT_EQ(w->umschaltung_eingabe->count(), 3);
}

TEST_F(Panel, AWrongAmountAndReturnBringOneMessage)
{
    const int vorher = w->anzeige->topLevelItemCount();
    tasten::zeile_waehlen(w->haushaltstyp, 1);
    tasten::tippen(w->Datumeingabe, "14.03.2024");
    tasten::tippen(w->Texteingabe, "Miete");
    const qsizetype boxen = meldungen.dialoge.size();
    tasten::tippen(w->Betragseingabe, "3.124.56");
    QTest::keyClick(w->Betragseingabe, Qt::Key_Return);
    zeitgeber_abwarten(w);
    // The field's own message, the focus back in the field, nothing stored and no list of errors.
    int falsch = 0;
    for (qsizetype i = boxen; i < meldungen.dialoge.size(); ++i)
        falsch += meldungen.dialoge[i].text.contains("Falscher Betrag !");
    if (w->fehlerfenster)
        falsch += static_cast<Fehleranzeige_basis*>(w->fehlerfenster.data())->text().count("Falscher Betrag !");
    EXPECT_EQ(falsch, 1);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher);
    EXPECT_EQ(w->focusWidget(), w->Betragseingabe);

    // Mended and Return again: stored.
    tasten::tippen(w->Betragseingabe, "3124,56");
    QTest::keyClick(w->Betragseingabe, Qt::Key_Return);
    zeitgeber_abwarten(w);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
}

} // namespace
