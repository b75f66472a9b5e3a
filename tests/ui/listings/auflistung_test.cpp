// The listing window on the booking fixture's year 2024: a sub-item listing with its sum,
// a search by amount, deleting a row, a second window and the saved text.
#include "core/listings/listbox_ausgabe.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/listenfenster_fixture.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "ui/listings/such_fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;
using listenfenster::Listenfenster;

// The steps build on each other: the one hit of the search is the row that gets deleted, and that
// deletion is why the second window later finds two bookings instead of three.
TEST_F(Listenfenster, ListsASubItemSearchesDeletesAndSaves)
{
    // Amounts go in positive and come out negative in the sums. The two bookings with 5 as last
    // argument belong to the sub-item listed below; the 700 carries a 2 and must stay out of that
    // listing, though it counts in the item's year sum.
    buche(20240110, miete, 40.0, 5);
    buche(20240210, miete, 12.5, 5);
    buche(20240212, miete, 700.0, 2);
    Auflistung* w = oeffnen(KD::k_haus);
    ASSERT_NE(w, nullptr);
    // Window numbers start at 0, and the counter behind them is shared by the windows rather than
    // kept in one, so a window left over from elsewhere would shift this value.
    EXPECT_EQ(w->nummer(), 0);
    EXPECT_EQ(w->Auflistungsart->topLevelItemCount(), 8);

    // "eines Posten", the item Miete opened to its sub-item "Nebenkosten".
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(1));
    // The choice in Auflistungsart decides what auflistungstyp offers, so the listing kind has to
    // be selected before an item is picked here.
    QTreeWidgetItem* posten = w->auflistungstyp->topLevelItem(0);
    ASSERT_NE(posten, nullptr);
    EXPECT_EQ(posten->text(0), QStringLiteral("-Miete"));
    posten->setExpanded(true);
    ASSERT_EQ(posten->childCount(), 1);
    w->auflistungstyp->setCurrentItem(posten->child(0));
    w->gesamtes_jahr->setChecked(true);
    w->auflistung_ausfuehren_button->click();
    // Two bookings plus the sum row at index 2: 40 + 12.5 gives -52,50. The two blanks after the
    // euro sign are part of the cell's text, so the comparison needs them.
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 3);
    EXPECT_EQ(zelle(w, 0, 5), QStringLiteral("Buchung 40"));
    EXPECT_EQ(zelle(w, 2, 5), QStringLiteral("Summe"));
    EXPECT_EQ(zelle(w, 2, 6), QStringLiteral("-52,50 €  "));
    EXPECT_TRUE(w->anzeige->isColumnHidden(7));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("KAVELO : Auflistung der Buchungen des Haushaltsposten")));

    // Search by amount over the listed period.
    w->zeige_such_fenster();
    Such_fenster* s = w->such_fenster;
    // Without a criterion there is nothing to search for and the button stays disabled. One
    // criterion enables it, while "und" still stays disabled with only that one checked.
    EXPECT_FALSE(s->suchen->isEnabled());
    s->suche_nach_betrag->setChecked(true);
    EXPECT_TRUE(s->suchen->isEnabled());
    EXPECT_FALSE(s->und->isEnabled());
    // The amount is typed with a decimal comma; "12,5" has to find the booking made with 12.5.
    s->betrag->setText(QStringLiteral("12,5"));
    s->suchen->click();
    EXPECT_FALSE(s->isVisible());
    // The hits replace the listed rows and bring no sum row with them, so a single hit means
    // exactly one row.
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 1);
    EXPECT_EQ(zelle(w, 0, 5), QStringLiteral("Buchung 12.5"));

    // Deleting the row takes the booking out of the sums.
    w->loeschen(0);
    // Row 0 is now the search hit, not the first row of the earlier listing. The 12.5 booking
    // therefore goes: 752.5 - 12.5 leaves 740 in the year sum.
    EXPECT_EQ(w->lauf.tabelle.zeilen(), 0);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -740.0);

    // A second window lists all household bookings; its number is the next one.
    Auflistung* zweites = oeffnen(KD::k_haus);
    EXPECT_EQ(zweites->nummer(), 1);
    zweites->gesamtes_jahr->setChecked(true);
    zweites->auflistung_ausfuehren_button->click();
    // The remaining 40 and 700. This kind of listing adds no sum row, so the row count equals the
    // number of bookings.
    ASSERT_EQ(zweites->lauf.tabelle.zeilen(), 2);
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 2);

    // The list saved as text.
    const QString pfad = ordner.filePath(QStringLiteral("Kavelo.txt"));
    // The name has to be queued before speichern_als runs, which takes it as the answer to its
    // file question; the file is then read back from the same path.
    meldungen.dateinamen.push_back(pfad);
    zweites->speichern_als(132);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("Buchung 40"));
    EXPECT_TRUE(text.contains("Buchung 700"));

    // And printed (into a PDF file in place of the printer dialog).
    const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
    // The PDF target and the printer service are set through free functions, not on the window, so
    // they outlast it. Both are set back after printing, or a later test would inherit them.
    listen_druck::einrichten();
    listen_druck::pdf_ziel_setzen(pdf);
    zweites->drucken();
    listen_druck::pdf_ziel_setzen(QString());
    listbox_ausgabe::drucker_dienst_setzen({});
    // QFileInfo reports size 0 for a missing file too, so this catches both no output and empty
    // output.
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // The triangle, named "Auflistung" beside it, folds the selection area away and back.
    zweites->DisclosureTriangle1->click();
    // isHidden() asks for the widget's own state; isVisible() would also depend on whether its
    // parent windows are shown.
    EXPECT_TRUE(zweites->auswahl_bereich->isHidden());
    EXPECT_EQ(zweites->auflistungstext->text(), QStringLiteral("Auflistung"));
    EXPECT_FALSE(zweites->auflistungstext->isHidden());
    zweites->DisclosureTriangle1->click();
    EXPECT_FALSE(zweites->auswahl_bereich->isHidden());

    // The counter follows the window's lifetime: destroying the second one brings it from 2 back
    // to 1, as the first still exists.
    delete zweites;
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 1);
}

TEST_F(Listenfenster, SubItemSumsAndItemSums)
{
    buche(20240110, miete, 40.0, 5);
    Auflistung* w = oeffnen(KD::k_haus);
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(2));
    w->fuer_monat->setChecked(true);
    // Index 0 is January, the month of the only booking, so its 40 shows up in the month's column
    // as -40,00.
    w->monat->setCurrentIndex(0);
    w->auflistung_ausfuehren_button->click();
    EXPECT_EQ(w->lauf.tabelle.spalten(), 5);
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 2);
    EXPECT_EQ(zelle(w, 0, 0), QStringLiteral("Nebenkosten"));
    EXPECT_EQ(zelle(w, 0, 3), QStringLiteral("-40,00"));
    EXPECT_TRUE(w->lauf.summen_daten_verfuegbar_flag);

    // Item sums of the same month: every item from the two totals on.
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(3));
    // The month chosen for the first run still applies, as only the listing kind was changed.
    w->auflistung_ausfuehren_button->click();
    EXPECT_EQ(w->lauf.tabelle.zeilen(), 5);
    // In this listing the item's number serves directly as the row index, because the rows begin
    // with the totals and leave no item out.
    EXPECT_EQ(zelle(w, miete, 0), QStringLiteral("Miete"));
    EXPECT_EQ(zelle(w, miete, 3), QStringLiteral("-40,00"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Listenfenster, SumsAndCarCostsThenAChangeThroughEditieren)
{
    // Needed before an entry window is opened, which this test does further down through
    // buchung_bearbeiten.
    Felder_dim::fenster_grunddaten = QStringList(11, QString());
    // The names are built from the year and the base path. The reload near the end builds them the
    // same way and so finds the file that speichern() writes.
    d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    // The starting mileage for the car costs: the first fill-up of the year is measured against
    // it.
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    buche(20240110, miete, 40.0, 2);
    auto tanken = buchung(20240115, giro, 0, auto_item, 54.0);
    tanken->unter_typ = 5;
    // The car data are fields divided by \a. The first is the mileage 12450, the third the 30
    // litres; they must be in the record before it is booked.
    tanken->e_auto_daten = QStringLiteral("12450\a0\a30\a0\a");
    EXPECT_TRUE(d().uebernehme_datensatz(tanken, Buchungsmodus::neu));
    Auflistung* w = oeffnen(KD::k_haus);

    // Item sums of January; printed as a sums table into a PDF.
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(3));
    w->fuer_monat->setChecked(true);
    w->monat->setCurrentIndex(0);
    w->auflistung_ausfuehren_button->click();
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 5);
    EXPECT_EQ(w->lauf.tabelle.koepfe().mid(0, 4), (QStringList{"Posten", "Wä.", "Jahressumme", "Januar"}));
    EXPECT_EQ(zelle(w, miete, 3), QStringLiteral("-40,00"));
    EXPECT_EQ(zelle(w, auto_item, 3), QStringLiteral("-54,00"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("KAVELO : Auflistung der Summen aller Haushaltsposten im Jahr 2024"));
    const QString pdf = ordner.filePath(QStringLiteral("summen.pdf"));
    listen_druck::einrichten();
    listen_druck::pdf_ziel_setzen(pdf);
    w->drucken();
    listen_druck::pdf_ziel_setzen(QString());
    listbox_ausgabe::drucker_dienst_setzen({});
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // Car costs: the item list holds the car items only.
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(6));
    // Choosing this listing kind refills the item list, so the count is taken after the selection.
    ASSERT_EQ(w->auflistungstyp->topLevelItemCount(), 1);
    EXPECT_EQ(w->auflistungstyp->topLevelItem(0)->text(0), QStringLiteral("Auto"));
    w->auflistung_ausfuehren_button->click();
    ASSERT_GE(w->lauf.tabelle.zeilen(), 4);
    EXPECT_EQ(zelle(w, 1, 0), QStringLiteral("Januar"));
    // Worked from the booking above: 12450 - 12000 = 450 km; 30 litres / 450 km * 100 = 6,67 per
    // 100 km; 54,00 / 450 km = 0,12 per km.
    EXPECT_EQ(w->lauf.tabelle.zeile(2).mid(0, 6),
              (QStringList{"15.01.2024", "450,0", "30,00", "54,00", "6,67", "0,12"}));
    EXPECT_EQ(zelle(w, 3, 6), QStringLiteral("54,00"));  // the month's costs
    // The nine columns together must fit the viewport without scrolling. The first gets about 15
    // percent of their sum; the tolerance of 1 is in percentage points and leaves room for
    // rounding to whole pixels.
    int breite = 0;
    for (int s = 0; s < 9; ++s)
        breite += w->anzeige->columnWidth(s);
    EXPECT_LE(breite, w->anzeige->viewport()->width());
    EXPECT_NEAR(w->anzeige->columnWidth(0) * 100.0 / breite, 15.0, 1.0);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("Autokosten für : Auto")));

    // The bookings of the year; "Editieren" on the rent opens the entry window with it.
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(0));
    w->gesamtes_jahr->setChecked(true);
    w->auflistung_ausfuehren_button->click();
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 2);
    EXPECT_EQ(zelle(w, 0, 5), QStringLiteral("Buchung 40"));
    // A row of -1 stands for no row and must not open an entry window.
    w->buchung_bearbeiten(-1);
    EXPECT_FALSE(w->buchungseingabe_fenster);
    w->buchung_bearbeiten(0);
    // QPointer turns null when the window object is destroyed. The waits below rely on this to
    // notice that storing or deleting has finished; a plain pointer would dangle.
    QPointer<Haushalts_eingabe> e = w->buchungseingabe_fenster;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->speicher, &d());
    EXPECT_EQ(e->Betragseingabe->text(), QStringLiteral("40.00"));
    e->Betragseingabe->setText(QStringLiteral("45"));
    e->Texteingabe->setText(QStringLiteral("Miete neu"));
    QTest::mouseClick(e->Eingabe_ok, Qt::LeftButton);
    // Storing runs on the window's timer; the window closes when the change is applied.
    EXPECT_TRUE(QTest::qWaitFor([&e] { return !e; }, 5000));

    // The listing shows the change, the sums took it, and the saved year holds it.
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 2);
    // The listing was not run again: the row was updated in place by the change made in the entry
    // window.
    EXPECT_EQ(zelle(w, 0, 5), QStringLiteral("Miete neu"));
    EXPECT_TRUE(zelle(w, 0, 6).contains(QStringLiteral("45,00"))) << zelle(w, 0, 6).toStdString();
    // Month sums count from 1 for January, unlike the month box, where January is index 0.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 1), -45.0);
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(3));
    w->auflistung_ausfuehren_button->click();
    EXPECT_EQ(zelle(w, miete, 3), QStringLiteral("-45,00"));
    // A fresh KAVELO_daten loads the year from disk, so these checks prove what was written, not
    // what is still in memory. Year and file names have to be set before laden(). The booking
    // keeps its positive 45 while the month sum holds -45.
    d().speichern();
    KAVELO_daten wieder;
    wieder.gueltiges_jahr = 2024;
    wieder.erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    ASSERT_TRUE(wieder.laden());
    ASSERT_EQ(wieder.index_feld.size(), 2u);
    EXPECT_EQ(wieder.index_feld[0]->e_text, QStringLiteral("Miete neu"));
    EXPECT_DOUBLE_EQ(wieder.index_feld[0]->betraege[0], 45.0);
    EXPECT_DOUBLE_EQ(wieder.haushaltn[miete]->monats_summen[1], -45.0);

    // Deleted through "Editieren": the row goes with its booking.
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(0));
    // The table last held item sums, so the bookings are listed again before row 0 can stand for
    // the rent.
    w->auflistung_ausfuehren_button->click();
    w->buchung_bearbeiten(0);
    e = w->buchungseingabe_fenster;
    ASSERT_TRUE(e);
    QTest::mouseClick(e->Loeschen, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&e] { return !e; }, 5000));
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 1);
    // What is left is the fill-up of 15 January, and the rent's January sum falls back to 0.
    EXPECT_EQ(w->lauf.tabelle.zeile(0).value(0), QStringLiteral("15.01.2024"));
    EXPECT_DOUBLE_EQ(posten_monat(miete, 1), 0.0);
}

TEST_F(Listenfenster, APreviousYearsBookingOpensFromTodaysYear)
{
    Felder_dim::fenster_grunddaten = QStringList(11, QString());
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    // This refers to the year object itself, not to its slot in the list. The booking goes into
    // 2023 directly, while d() stays the 2024 data.
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    auto b = buchung(20230710, giro, 0, miete, 80.0);
    EXPECT_TRUE(vorjahr.uebernehme_datensatz(b, Buchungsmodus::neu));
    Auflistung* w = oeffnen(KD::k_haus);
    w->lade_anderes_jahr(QStringLiteral("2023"));
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(0));
    w->gesamtes_jahr->setChecked(true);
    w->auflistung_ausfuehren_button->click();
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 1);
    w->buchung_bearbeiten(0);
    QPointer<Haushalts_eingabe> e = w->buchungseingabe_fenster;
    ASSERT_TRUE(e);
    // The entry window works on the current year's data even though the booking lies in 2023;
    // vorjahres_flag marks that case.
    EXPECT_EQ(e->speicher, &d());
    EXPECT_TRUE(e->vorjahres_flag);
    EXPECT_EQ(e->Datumeingabe->text(), QStringLiteral("10.07.2023"));
    EXPECT_EQ(e->Betragseingabe->text(), QStringLiteral("80.00"));
    e->close();
}

TEST_F(Listenfenster, AnotherYearKeepsTheItemAFailedOneKeepsTheWindowsYear)
{
    auto vorjahr = buchungs_fixture::jahr(2023);
    // With the positions swapped, a selection kept by position would land on the other item; only
    // one kept by item number still finds Miete. The index is rebuilt after the swap, and both
    // happen before the year is moved into the list.
    std::swap(vorjahr->haushaltn[miete], vorjahr->haushaltn[gehalt]);  // other positions, same numbers
    vorjahr->index_erstellen(KD::k_haus);
    Felder_dim::haushalts_daten.push_back(std::move(vorjahr));
    Auflistung* w = oeffnen(KD::k_haus);
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(2));
    w->auflistungstyp->setCurrentItem(w->auflistungstyp->topLevelItem(0));  // Miete
    w->lade_anderes_jahr(QStringLiteral("2023"));
    EXPECT_EQ(w->gewaehltes_jahr(), 2023);
    ASSERT_NE(w->auflistungstyp->currentItem(), nullptr);
    EXPECT_EQ(w->auflistungstyp->currentItem()->text(0), QStringLiteral("-Miete"));
    EXPECT_EQ(w->Auflistungsart->currentIndex().row(), 2);

    w->auflistungsjahr[0]->setCurrentText(QStringLiteral("2020"));
    // No data for 2020 were set up, so loading fails: the window stays with 2023, the year box
    // shows 2023 and a dialog names the data file.
    w->lade_anderes_jahr(QStringLiteral("2020"));
    EXPECT_EQ(w->gewaehltes_jahr(), 2023);
    EXPECT_EQ(w->auflistungsjahr[0]->currentText(), QStringLiteral("2023"));
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.back().text.contains(QStringLiteral("Datendatei")));
}

TEST_F(Listenfenster, FromAndToYearsBeginWithTheChosenItem)
{
    // The item's first date, given as the number 20220105, sets how far back the years reach:
    // 2024, 2023 and 2022 make the three entries.
    d().monat_in_bin(KD::k_haus, miete, KD::k_pos_haus_erstes_einrichtungs_datum, QString(), 20220105.0);
    Auflistung* w = oeffnen(KD::k_haus);
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(1));  // selects Miete
    QComboBox* von_jahr = w->auflistungsjahr[1];
    ASSERT_EQ(von_jahr->count(), 3);
    EXPECT_EQ(von_jahr->itemText(2), QStringLiteral("2022"));
    EXPECT_FALSE(w->von_bis->isChecked());
    von_jahr->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so the
    // test emits it itself. That checks von_bis and cuts the "to" years off at 2023, the chosen
    // "from" year.
    emit von_jahr->activated(1);
    EXPECT_TRUE(w->von_bis->isChecked());
    EXPECT_EQ(w->auflistungsjahr[2]->itemText(w->auflistungsjahr[2]->count() - 1), QStringLiteral("2023"));
}

TEST_F(Listenfenster, CtrlWHidesTheSearchWindowAndAFailedAmountKeepsItOpen)
{
    Auflistung* w = oeffnen(KD::k_haus);
    w->zeige_such_fenster();
    Such_fenster* s = w->such_fenster;
    s->suche_nach_betrag->setChecked(true);
    // "12x" is no number: the search reports it in a dialog, leaves the window open for correction
    // and does not mark a search as active.
    s->betrag->setText(QStringLiteral("12x"));
    s->suchen->click();
    EXPECT_TRUE(s->isVisible());
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_FALSE(w->lauf.suche_aktiv_flag);
    QTest::keyClick(s, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->isHidden() && !s->parent());
    // Hiding keeps the window object, so showing it again brings back the same one with the text
    // still in its field.
    w->zeige_such_fenster();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->betrag->text(), QStringLiteral("12x"));
}

} // namespace
