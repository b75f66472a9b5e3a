// The share and price entry window offscreen: creating a share, typing a month of prices,
// the closing's revaluation and price check, and the review of an imported price file.
#include "support/fenster_frist.h"
#include "support/testumgebung.h"
#include "ui/portfolio/aktien_eingabe.h"

#include "core/model/daten_wandlung_aktien.h"
#include "core/model/buchungs_fixture.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"
#include "support/kurs_lauf.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/zeitgeber.h"
#include "support/zelle_tippen.h"
#include "support/zu_enge_texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Finds the first visible top-level window of the given type, or null. Hidden ones are passed
// over, since a closed window can live on until its deletion has been processed.
template <class T>
T* offen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Opens the entry window for each test on 15 March 2024, with the previous year marked as loaded.
// That day explains the numbers below: three months to choose from and fifteen price rows in
// March.
struct AktienEingabe : buchungs_fixture::Test {
    // Some tests close the window, which can delete it. The pointer is then null, and deleting it
    // again in the tear-down does nothing.
    QPointer<aktien_eingabe> fenster;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::initiere_datum();
        Felder_dim::m_aktuelles_datum = 20240315;
        d().voriges_jahr_geladen = true;
        // The import dialogs are put in place before the window that uses them is opened, and
        // taken out in the tear-down after the windows have gone.
        import_dialoge_qt::installieren();
        fenster = aktien_eingabe::instanz();
    }
    void TearDown() override
    {
        delete fenster;
        delete offen<anzeige_aktien_kurs_ueberschritten>();
        // An import with faulty records opens a list of errors as a window of its own; it would
        // otherwise remain visible to offen() in later tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<Fehleranzeige_basis*>(w))
                delete w;
        import_dialoge_qt::entfernen();
        buchungs_fixture::Test::TearDown();
    }
    // Fills in name, ISIN and price and clicks the take-over. Field 2 stays as the window set it.
    // If the ISIN is already known, no share is added and the window chooses the existing one.
    void aktie_anlegen(const char* name, const char* isin, const char* kurs)
    {
        fenster->aktien_ein[0]->setText(name);
        fenster->aktien_ein[1]->setText(isin);
        fenster->aktien_ein[3]->setText(kurs);
        QTest::mouseClick(fenster->aktienuebernahme, Qt::LeftButton);
    }
    // A cell without an item gives "<leer>", which keeps it apart from a cell whose item has an
    // empty text.
    QString zelle(int r, int s) const
    {
        const QTableWidgetItem* i = fenster->anzeige->item(r, s);
        return i ? i->text() : QStringLiteral("<leer>");
    }
    // The button "Aktienkurse importieren", with the file's columns assigned in the field
    // assignment window.
    void importieren(const QString& text, const std::vector<int>& felder)
    {
        // The text and the assignment must be laid down before the click, because the import runs
        // from there. The list has one number for each column of the text, in the same order.
        kurs_lauf::festlegen({text, felder});
        QTest::mouseClick(fenster->Import, Qt::LeftButton);
    }
};

// With no share chosen the index is -1 and the window opens on page 1, where a share is entered.
// The prices are on page 0, and the choice of month is locked.
TEST_F(AktienEingabe, OpensOnNoShareReadyForANewOne)
{
    EXPECT_EQ(aktien_eingabe::instanz(), fenster.data());
    EXPECT_EQ(fenster->aktienwahl->count(), 1);
    EXPECT_EQ(fenster->aktienwahl->currentText(), "keine");
    EXPECT_EQ(fenster->aktien_index, -1);
    EXPECT_EQ(fenster->TabPanel1->currentIndex(), 1);
    EXPECT_FALSE(fenster->loeschen->isEnabled());
    EXPECT_TRUE(fenster->aktien_ein[3]->isEnabled());
    EXPECT_FALSE(fenster->zeitauswahl->isEnabled());
    EXPECT_TRUE(fenster->Import->isEnabled());
    EXPECT_EQ(fenster->anzeige->rowCount(), 30);
    // The earliest day with a new price starts out as "no price". A take-over sets it, and the
    // closing revalues from that day on.
    EXPECT_EQ(fenster->m_min_datum, aktien_eingabe::k_kein_kurs);
    EXPECT_EQ(fenster->windowTitle(), "KAVELO: Aktiendaten- und -kurseingabe");
}

// The pop-up widened for a long share stops before the text of the caption "Währung" that
// stands to its right, and the caption stays clear of it.
TEST_F(AktienEingabe, TheWidenedSharePopUpEndsBeforeTheCurrencyCaption)
{
    QLabel* waehrung = fenster->StaticText8;
    ASSERT_EQ(waehrung->text(), "Währung");
    aktie_anlegen("Musterchemie AG", "DE000MUSTER12", "45,50");
    ASSERT_EQ(fenster->aktienwahl->count(), 2);
    const QRect wahl = fenster->aktienwahl->geometry();
    const int text_breite = waehrung->fontMetrics().horizontalAdvance(waehrung->text());
    // The caption is aligned to the right, so its text begins one text width to the left of the
    // inner edge. The label itself is wider than its text.
    const int text_links = waehrung->geometry().right() - waehrung->margin() - text_breite;
    EXPECT_LT(wahl.right(), text_links) << "pop-up " << wahl.left() << ".." << wahl.right() << ", caption text from "
                                        << text_links;
    // Nothing of the caption's box lies over the pop-up, whose arrow stays clickable.
    EXPECT_FALSE(waehrung->geometry().intersects(wahl));
    // Asks which widget lies on top two pixels inside the right edge; if the caption's box reached
    // over it, the label would be the answer.
    EXPECT_EQ(fenster->childAt(wahl.right() - 2, wahl.center().y()), fenster->aktienwahl);
    EXPECT_GT(wahl.width(), 203);

    // Opened again on the share: the same.
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing may have deleted the window already, in which case the pointer is null and this does
    // nothing. Otherwise instanz() would return the old window in place of a newly built one.
    delete fenster;
    fenster = aktien_eingabe::instanz();
    ASSERT_EQ(fenster->aktienwahl->count(), 2);
    QApplication::processEvents();
    EXPECT_FALSE(fenster->StaticText8->geometry().intersects(fenster->aktienwahl->geometry()))
        << fenster->aktienwahl->geometry().right() << " " << fenster->StaticText8->geometry().left();
}

// A share whose name and ISIN are wider than the pop-up's room is shown shortened with "…" within
// the box, not cut off in the middle of a letter; its open list shows it whole.
TEST_F(AktienEingabe, ALongShareIsShortenedWithAnEllipsis)
{
    fenster->show();
    aktie_anlegen("Beispiel Energie AG", "DE0001234567", "40,00");
    ASSERT_EQ(fenster->aktienwahl->count(), 2);
    fenster->aktienwahl->setFocus();
    // Moves from "keine" to the share by key, as a user would.
    QTest::keyClick(fenster->aktienwahl, Qt::Key_Down);
    const QString ganz = QStringLiteral("Beispiel Energie AG - DE0001234567");
    ASSERT_EQ(fenster->aktienwahl->currentText(), ganz);
    QString gezeichnet;
    qreal rechts = 0;
    const texte_pruefung::Gezeichnete_texte bild(fenster->aktienwahl);
    // The box may paint its text in several pieces. They are joined in order, and the rightmost
    // end of them is kept for comparison with the edge of the field.
    for (const auto& t : bild.texte()) {
        gezeichnet += t.text;
        rechts = std::max(rechts, t.wo.x() + QFontMetricsF(t.schrift).horizontalAdvance(t.text));
    }
    // Asks the style for the part of the box that belongs to the text, without frame and arrow.
    QStyleOptionComboBox o;
    o.initFrom(fenster->aktienwahl);
    const QRect feld = fenster->aktienwahl->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                                   QStyle::SC_ComboBoxEditField, fenster->aktienwahl);
    // Fonts differ between systems, so the text may fit on one of them. Then it must be painted
    // whole, and the check for the ellipsis doesn't apply.
    if (fenster->aktienwahl->fontMetrics().horizontalAdvance(ganz) > feld.width()) {
        EXPECT_TRUE(gezeichnet.endsWith(QStringLiteral("…"))) << gezeichnet.toStdString();
        // Without the ellipsis the rest must be the beginning of the full text: it is shortened at
        // the end and not in the middle.
        EXPECT_TRUE(ganz.startsWith(gezeichnet.chopped(1))) << gezeichnet.toStdString();
    } else {
        EXPECT_EQ(gezeichnet, ganz);
    }
    // QRect::right() is the last pixel inside the rectangle, so the real edge lies one further.
    EXPECT_LE(rechts, feld.right() + 1) << gezeichnet.toStdString();
    EXPECT_EQ(fenster->aktienwahl->itemText(1), ganz);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(fenster), QStringList());
}

// Follows one share from its creation through a month of typed prices to the closing, which
// revalues the depot and reports the stop price, and finally into the saved year file.
TEST_F(AktienEingabe, NewShareMonthOfPricesAndTheClosing)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    EXPECT_EQ(fenster->aktienwahl->count(), 2);
    // A new share isn't chosen after it has been created. The form is empty again, ready for the
    // next one.
    EXPECT_EQ(fenster->aktien_index, -1);
    EXPECT_TRUE(fenster->aktien_ein[0]->text().isEmpty());

    // A holding of 10 pieces throughout the year with a stop price of 9. It is linked to the share
    // by its number and put in before the share is chosen, as the window then counts its users.
    auto h = std::make_shared<depot_aktie>();
    h->aktien_nr = aktie(0).aktien_nr;
    h->gehoert_zu_depot = nr(depot);
    h->waehrung = "EUR";
    h->stopp_kurs = 9.0;
    std::fill(h->anzahl.begin(), h->anzahl.end(), 10.0);
    d().aktien_depot_daten.push_back(h);

    fenster->aktienwahl->setCurrentIndex(1);
    ASSERT_EQ(fenster->aktien_index, 0);
    EXPECT_EQ(fenster->TabPanel1->currentIndex(), 0);
    EXPECT_FALSE(fenster->loeschen->isEnabled());  // one holding uses it
    EXPECT_EQ(aktie(0).anzahl_nutzer, 1);
    // January to March 2024. The month of the present day ends with that day, hence 15 rows and
    // not 31.
    EXPECT_EQ(fenster->zeitauswahl->count(), 3);
    ASSERT_EQ(fenster->anzeige->rowCount(), 15);
    // The price given when the share was created stands in the rows until other prices are typed.
    EXPECT_EQ(zelle(0, 1), "10.00");
    for (int r = 0; r < 15; ++r)
        fenster->anzeige->item(r, 1)->setText("8");
    fenster->anzeige->item(3, 1)->setText("12a");  // checked on leaving the cell
    // One message in all: the fifteen valid prices before it caused none.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, "Falscher Betrag !");
    // The caution dialog of the window, not a plain note.
    EXPECT_EQ(meldungen.dialoge[0].art, meldungen::Dialog::Art::Warnung);
    EXPECT_EQ(meldungen.dialoge[0].knopf_ok, "Ok");
    fenster->anzeige->item(3, 1)->setText("8,0");
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    // Prices are stored by the day of the year, counted from 1. In the leap year 2024, 31 and 29
    // days come before March, so 1 March is entry 61 and 15 March is 75.
    EXPECT_EQ(aktie(0).kurs[0].kurse[61], 8.0);
    EXPECT_EQ(aktie(0).aktueller_kurs, 8.0);
    // The earliest day taken over. The closing starts its revaluation here.
    EXPECT_EQ(fenster->m_min_datum, 20240301);

    // Closing the window does the work that follows from the new prices: it values the holdings
    // again and checks the limits.
    fenster->close();
    QApplication::processEvents();
    const auto& werte = d().konton[depot]->zinsen[0].zinssummen;
    // 10 pieces at 8.00 make 80 on 1 March and likewise on 15 March. Entry 60, the last day of
    // February, comes before the first new price and stays at 0.
    EXPECT_DOUBLE_EQ(werte[61], 80.0);
    EXPECT_DOUBLE_EQ(werte[75], 80.0);
    EXPECT_DOUBLE_EQ(werte[60], 0.0);
    auto* ereignisse = offen<anzeige_aktien_kurs_ueberschritten>();
    ASSERT_NE(ereignisse, nullptr);
    // The price of 8 has fallen below the stop price of 9, which gives one line with the limit and
    // the price reached.
    ASSERT_EQ(ereignisse->anzeige->topLevelItemCount(), 1);
    const QTreeWidgetItem* z = ereignisse->anzeige->topLevelItem(0);
    EXPECT_EQ(z->text(0), "Basis AG");
    EXPECT_EQ(z->text(1), "Depot");
    EXPECT_EQ(z->text(2), "Stop");
    EXPECT_EQ(z->text(3), "9.00 EUR");
    EXPECT_EQ(z->text(4), "8.00 EUR");
    // Return closes it wherever the focus is.
    ereignisse->activateWindow();
    ereignisse->anzeige->setFocus();
    QTest::keyClick(ereignisse->anzeige, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(offen<anzeige_aktien_kurs_ueberschritten>(), nullptr);

    // The saved year file keeps the prices, the user count and the deleted mark.
    fenster = aktien_eingabe::instanz();
    // This share has no holding, so it can be deleted. The first one couldn't.
    aktie_anlegen("Zweite AG", "DE0002", "5");
    fenster->aktienwahl->setCurrentIndex(2);
    QTest::mouseClick(fenster->loeschen, Qt::LeftButton);
    // Deleting sets a mark and keeps the share in the list, so the file holds two records and the
    // second carries the mark.
    ASSERT_EQ(aktie(1).geloescht, 1);
    QTemporaryDir ordner;
    d().datei_name = ordner.filePath("KAVELO2024");
    d().speichern();
    QFile datei(d().datei_name + ".kvd");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    std::vector<std::unique_ptr<Aktien>> gelesen;
    // The records of the year file are separated by carriage returns, and those of shares begin
    // with A and a tab. They are read with the program's own conversion.
    for (const QByteArray& zeile : datei.readAll().split('\r'))
        if (zeile.startsWith("A\t"))
            gelesen.push_back(daten_wandlung::wandele_daten_in_aktien(QString::fromLatin1(zeile)));
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0]->anzahl_nutzer, 1);
    EXPECT_EQ(gelesen[0]->geloescht, 0);
    EXPECT_EQ(gelesen[0]->kurs.at(0).kurse[61], 8.0);
    // 16 March, the day after the last typed price, still has the set-up price of 10.
    EXPECT_EQ(gelesen[0]->kurs.at(0).kurse[76], 10.0);
    EXPECT_EQ(gelesen[1]->geloescht, 1);
}

// A wrong price typed into its cell is reported and the cell opens again as typed.
TEST_F(AktienEingabe, AWrongPricesCellOpensAgainAsTyped)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    fenster->aktienwahl->setCurrentIndex(1);
    fenster->show();
    fenster->activateWindow();
    // The focus check at the end needs an active window.
    ASSERT_TRUE(fenster_frist::aktiv(fenster));
    // Types through the cell's editor, unlike the tests that set the item's text directly: only
    // with an editor can it be seen that the cell opens again.
    zelle_tippen::tippen(fenster->anzeige, 3, 1, QStringLiteral("12a"));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, "Falscher Betrag !");
    QLineEdit* feld = zelle_tippen::offener_editor(fenster->anzeige);
    ASSERT_NE(feld, nullptr) << "the cell is not open again";
    EXPECT_EQ(fenster->anzeige->currentRow(), 3);
    EXPECT_EQ(feld->text(), "12a");
    // The focus is back in the editor, so the user can go on typing without clicking the cell.
    EXPECT_EQ(QApplication::focusWidget(), feld);
}

TEST_F(AktienEingabe, ClosingWithoutATakeOverChecksNothing)
{
    // Gives the price check a holding to look at, so that the missing event window isn't simply
    // due to an empty depot.
    auto h = std::make_shared<depot_aktie>();
    h->aktien_nr = 1;
    d().aktien_depot_daten.push_back(h);
    // A marker: a check of the prices would replace or clear this list. It is still there at the
    // end, so no check ran.
    aktienverwaltung::e_aktien_kurs_warnung = QStringList{"stale"};
    fenster->close();
    QApplication::processEvents();
    EXPECT_EQ(offen<anzeige_aktien_kurs_ueberschritten>(), nullptr);
    EXPECT_EQ(aktienverwaltung::e_aktien_kurs_warnung, QStringList{"stale"});
}

TEST_F(AktienEingabe, ExistingIdentityIsChosenAndDeleteMovesBehindTheSeparator)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    // The same ISIN in small letters counts as the same share. One message appears, the existing
    // share is chosen, and the other name and price are dropped.
    aktie_anlegen("Andere", "de0001", "99");
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(Felder_dim::aktien_daten.size(), 1u);
    EXPECT_EQ(fenster->aktien_index, 0);
    EXPECT_EQ(fenster->aktien_ein[0]->text(), "Basis AG");
    ASSERT_TRUE(fenster->loeschen->isEnabled());
    QTest::mouseClick(fenster->loeschen, Qt::LeftButton);
    EXPECT_EQ(aktie(0).geloescht, 1);
    // The deleted share stays in the list of choices, but behind the separator, and no share is
    // chosen any more.
    EXPECT_EQ(fenster->aktienwahl->count(), 3);  // "keine", separator, the deleted share
    EXPECT_EQ(fenster->aktien_index, -1);
}

TEST_F(AktienEingabe, ImportReviewAndTakeOver)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    QFile f(testumgebung::daten(u"/kurse/kurse_de.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    importieren(QString::fromUtf8(f.readAll()), {0, 23, 25, 27, 28});
    ASSERT_TRUE(fenster->import_flag);
    EXPECT_FALSE(fenster->zeitauswahl->isVisible());
    EXPECT_TRUE(fenster->anwahl->isVisible());
    ASSERT_EQ(fenster->anzeige->rowCount(), 8);
    EXPECT_EQ(fenster->anzeige->horizontalHeaderItem(2)->text(), "Kurs");
    // Italics mark a record with a fault, which can't be taken over as it stands.
    EXPECT_EQ(zelle(0, 2), "Kurs");  // the file's heading line, a faulty record
    EXPECT_TRUE(fenster->anzeige->item(0, 2)->font().italic());
    EXPECT_TRUE(fenster->anzeige->item(4, 1)->font().bold());
    EXPECT_TRUE(fenster->anzeige->item(5, 2)->font().italic());
    auto* liste = offen<gesamt_fehleranzeige>();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->text().contains(QString::fromUtf8("Währung nicht gefunden !")));

    QTest::mouseClick(fenster->anwahl, Qt::LeftButton);
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.back().text, QString::fromUtf8("Es konnten nicht alle Daten übernommen werden"));
    EXPECT_TRUE(fenster->import_flag);
    // Rows that were taken over leave the table and the faulty ones remain, so the review goes on
    // with four of the eight.
    ASSERT_EQ(fenster->anzeige->rowCount(), 4);
    EXPECT_EQ(zelle(0, 2), "Kurs");
    EXPECT_EQ(zelle(1, 1), "Fehler AG");
    // 1 March has the price of the file, while 2 March keeps the 10 from the set-up.
    EXPECT_EQ(aktie(0).kurs[0].kurse[61], 12.0);
    EXPECT_EQ(aktie(0).kurs[0].kurse[62], 10.0);
    EXPECT_EQ(fenster->m_min_datum, 20240301);

    // The heading line unticked, the faults corrected: nothing fails, the review ends.
    fenster->anzeige->item(0, 0)->setCheckState(Qt::Unchecked);
    fenster->anzeige->item(1, 2)->setText("12,3");
    fenster->anzeige->item(2, 3)->setText("EUR");
    fenster->anzeige->item(3, 4)->setText("DE0001");
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_FALSE(fenster->import_flag);
    EXPECT_TRUE(fenster->zeitauswahl->isVisible());
    EXPECT_FALSE(fenster->anwahl->isVisible());
    // Back in the layout for typing prices, which has three columns.
    EXPECT_EQ(fenster->anzeige->columnCount(), 3);
    // Entry 67 is 7 March; its price comes from the corrected rows.
    EXPECT_EQ(aktie(0).kurs[0].kurse[67], 8.0);
}

TEST_F(AktienEingabe, PriceOnlyImportBelongsToTheChosenShare)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    fenster->aktienwahl->setCurrentIndex(1);
    // The file names no share, just dates and prices, so the rows are assigned to the share chosen
    // at this moment.
    importieren("04.03.2024;15\n05.03.2024;16\n", {0, 27});
    ASSERT_TRUE(fenster->import_flag);
    EXPECT_EQ(fenster->aktien_index, 0);
    EXPECT_EQ(zelle(0, 1), "Basis AG");
    EXPECT_FALSE(fenster->anzeige->item(0, 0)->font().italic());
    EXPECT_TRUE(fenster->anwahl->isChecked());
    // Ticks the first row alone. The second stays unticked, and the review ends all the same,
    // because no ticked row fails.
    fenster->anzeige->item(0, 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_FALSE(fenster->import_flag);
    EXPECT_EQ(aktie(0).kurs[0].kurse[64], 15.0);
    // 5 March is 15 and not the 16 of the file: the price of 4 March is carried on to the
    // following day.
    EXPECT_EQ(aktie(0).kurs[0].kurse[65], 15.0);  // the unticked row was not stored

    importieren("04.03.2024;15\n", {0, 27});
    // Taking the choice back to "keine" leaves the rows without a share: the name is emptied and
    // they count as faulty.
    fenster->aktienwahl->setCurrentIndex(0);
    EXPECT_TRUE(fenster->anzeige->item(0, 0)->font().italic());
    EXPECT_EQ(zelle(0, 1), "");
    // During a review this button drops the imported rows and ends the review; nothing of them is
    // stored.
    QTest::mouseClick(fenster->kurse_loeschen, Qt::LeftButton);
    EXPECT_FALSE(fenster->import_flag);
    EXPECT_EQ(fenster->anzeige->rowCount(), 0);
    EXPECT_EQ(fenster->anzeige->columnCount(), 3);
}

TEST_F(AktienEingabe, ReviewColumnsAreMeasuredAgainWhenTheWindowResizes)
{
    importieren("04.03.2024;Basis;DE1;15\n", {0, 23, 25, 27});
    ASSERT_TRUE(fenster->import_flag);
    EXPECT_EQ(fenster->spalten.w_format, 1 | 4);  // the share is not registered: measured in bold
    const int datum = fenster->anzeige->columnWidth(0);
    const int name = fenster->anzeige->columnWidth(1);
    // The widths before are kept, since the columns must be computed again from the new room and
    // not just stay as they were.
    fenster->resize(fenster->width() + 200, fenster->height());
    QApplication::processEvents();
    EXPECT_EQ(fenster->anzeige->width(), 392 + 200);
    // The name and ISIN columns share the new room.
    EXPECT_GT(fenster->anzeige->columnWidth(1), name + 50);
    EXPECT_GE(fenster->anzeige->columnWidth(0), datum);
    EXPECT_TRUE(fenster->anzeige->isColumnHidden(4));  // the row's hidden value
    EXPECT_TRUE(zeitgeber_abwarten(fenster));
}

TEST_F(AktienEingabe, CtrlWCloses)
{
    // The key alone must do nothing, so the second step shows that it is the combination with Ctrl
    // that closes.
    QTest::keyClick(fenster, Qt::Key_W);
    EXPECT_TRUE(fenster->isVisible());
    QTest::keyClick(fenster, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Holds whether the closing deletes the window or just hides it.
    EXPECT_TRUE(fenster.isNull() || !fenster->isVisible());
}

// A price of 0 is no price: its row stays for correction, and the window says so.
TEST_F(AktienEingabe, AZeroPriceStaysWithItsError)
{
    aktie_anlegen("Basis AG", "DE0001", "10");
    fenster->aktienwahl->setCurrentIndex(1);
    importieren("04.03.2024;0\n05.03.2024;16\n", {0, 27});
    ASSERT_TRUE(fenster->import_flag);
    // Ticks both rows, so that the one with 0 stays because of its price and not because it was
    // left out.
    for (int r = 0; r < fenster->anzeige->rowCount(); ++r)
        fenster->anzeige->item(r, 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.back().text, QString::fromUtf8("Es konnten nicht alle Daten übernommen werden"));
    EXPECT_TRUE(fenster->import_flag);
    ASSERT_EQ(fenster->anzeige->rowCount(), 1);
    EXPECT_EQ(fenster->anzeige->item(0, 2)->text().toDouble(), 0.0);
    // One faulty row doesn't hold back the others: 5 March gets its 16, and 4 March keeps the 10
    // from the set-up.
    EXPECT_EQ(aktie(0).kurs[0].kurse[65], 16.0);
    EXPECT_EQ(aktie(0).kurs[0].kurse[64], 10.0);
}

// The clock in the year before the working year: a new share is set up on the working year's
// present day, as a share set up within that year (its months alone are offered), with prices for
// the working year and the previous one; a change of its currency converts the working year's
// prices. The year file keeps that set-up date.
TEST_F(AktienEingabe, WithTheClockBeforeTheWorkingYearTheSharesPricesAreTheWorkingYears)
{
    // The window of the fixture was opened under the fixture's date. It is replaced so that the
    // new one is built after the clock has been changed.
    delete fenster;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    uhr_vor_dem_arbeitsjahr::stellen(2024);
    Felder_dim::m_aktuelles_datum = 20231215;
    d().voriges_jahr_geladen = true;
    // The running date stays in the working year although the current date is set to December
    // 2023. Everything below is measured from 15 March 2024.
    ASSERT_EQ(Dienstprogramme::laufendes_datum(), 20240315);
    fenster = aktien_eingabe::instanz();
    aktie_anlegen("Basis AG", "DE0001", "10");
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    EXPECT_EQ(aktie(0).erstes_einrichtungsdatum, 20240315);
    // Goes to "keine" first, so that the key press is a real change and the window loads the share
    // again, even if it had been chosen before.
    const auto waehlen = [this] {
        fenster->aktienwahl->setFocus();
        fenster->aktienwahl->setCurrentIndex(0);
        QTest::keyClick(fenster->aktienwahl, Qt::Key_Down);
    };
    waehlen();
    ASSERT_EQ(fenster->aktien_index, 0);
    ASSERT_EQ(fenster->zeitauswahl->count(), 3);
    EXPECT_EQ(fenster->zeitauswahl->itemText(0), "März 2024");
    EXPECT_EQ(fenster->zeitauswahl->itemText(2), "Januar 2024");
    ASSERT_EQ(fenster->anzeige->rowCount(), 15);
    EXPECT_EQ(zelle(14, 1), "10.00");
    ASSERT_EQ(aktie(0).kurs.size(), 2u);
    // Checks the two years by their sum, which leaves open which of them comes first.
    EXPECT_EQ(aktie(0).kurs[0].jahr + aktie(0).kurs[1].jahr, 2023 + 2024);

    const int usd = fenster->Waehrungswahl->findData(QStringLiteral("USD"));
    // If the currency weren't offered, findData() would give -1, and the test stops here.
    ASSERT_GT(usd, 0);
    fenster->Waehrungswahl->setCurrentIndex(usd);
    QTest::mouseClick(fenster->aktienuebernahme, Qt::LeftButton);
    waehlen();
    ASSERT_EQ(fenster->aktien_index, 0);
    ASSERT_EQ(fenster->anzeige->rowCount(), 15);
    // At 1.25 dollars for one euro the 10.00 becomes 12.50, and this happens without a message.
    EXPECT_EQ(zelle(14, 1), "12.50");
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    uhr_vor_dem_arbeitsjahr::speichern(d());
    // The file name is read from the year after saving, so it is the one the save has used.
    QFile datei(d().datei_name + QStringLiteral(".kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    std::vector<std::unique_ptr<Aktien>> gespeichert;
    for (const QByteArray& zeile : datei.readAll().split('\r'))
        if (zeile.startsWith("A\t"))
            gespeichert.push_back(daten_wandlung::wandele_daten_in_aktien(QString::fromLatin1(zeile)));
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0]->erstes_einrichtungsdatum, 20240315);
}

} // namespace

