// The main window's overview rows with their bold marking and the deleted-item message, and
// the booking list saved as text and handed to the export.
#include "core/model/such_ergebnisse.h"
#include "ui/household/hauptfenster_fixture.h"
#include "support/fenster_frist.h"
#include "support/zu_enge_texte.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>

namespace {

using namespace buchungs_fixture;

struct Uebersicht : hauptfenster_fixture::Test {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240306, kasse, 0, gehalt, 900), Buchungsmodus::neu));
    }
    // Bold state of cells 1 and 2 of household row i - 2.
    std::pair<bool, bool> fett(int posten)
    {
        QTreeWidgetItem* z = w->haus_ListBox->topLevelItem(posten - 2);
        return {z->font(1).bold(), z->font(2).bold()};
    }
    static void soll(int posten, double monat, double bis_heute)
    {
        d().monat_in_bin(KD::k_haus, posten, 16, QString(), monat);
        d().monat_in_bin(KD::k_haus, posten, 13, QString(), bis_heute);
    }
};

TEST_F(Uebersicht, SumsBelowTheirTargetAreBoldWhileTheSettingAsks)
{
    soll(miete, -400, -450);   // -500 spent: more than planned
    soll(gehalt, 1000, 1000);  // 900 earned: less than planned
    Felder_dim::summenueberschreitungs_flag = 1;
    w->aendere_haushaltssummen_anzeige(0, true);
    EXPECT_EQ(fett(miete), std::make_pair(true, true));
    EXPECT_EQ(fett(gehalt), std::make_pair(true, true));
    EXPECT_EQ(fett(auto_item), std::make_pair(false, false));

    // kind 1: the month's target in cell 2 is never bold
    w->_men_anzeige_art_Action(1);
    EXPECT_EQ(fett(miete), std::make_pair(true, false));
    // kind 2: year actual against the target to date
    soll(miete, -400, -600);
    w->_men_anzeige_art_Action(2);
    EXPECT_EQ(fett(miete), std::make_pair(false, false));

    // setting off: cells that were bold become normal at their next recomputation
    Felder_dim::summenueberschreitungs_flag = 0;
    w->_men_anzeige_art_Action(0);
    EXPECT_EQ(fett(gehalt), std::make_pair(false, false));
}

TEST_F(Uebersicht, ARowThatDoesNotExistIsReportedAndTheListsStay)
{
    const int haus = w->haus_ListBox->topLevelItemCount();
    const int konten = w->konten_ListBox->topLevelItemCount();
    w->posten_im_fenster_aendern(KD::k_haus, 9, false);
    w->posten_im_fenster_aendern(KD::k_konto, 9, false);
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge[0].text, "Es wurde ein gelöschtes item gebucht. Item ist : ");
    EXPECT_EQ(w->haus_ListBox->topLevelItemCount(), haus);
    EXPECT_EQ(w->konten_ListBox->topLevelItemCount(), konten);
    // account 0 is never listed and never reported
    w->posten_im_fenster_aendern(KD::k_konto, 0, false);
    EXPECT_EQ(meldungen.dialoge.size(), 2);
}

TEST_F(Uebersicht, ASecondFillKeepsTheTotalsRows)
{
    w->posten_ins_fenster(QString());
    w->posten_ins_fenster(QStringLiteral("31.12.2024"));
    EXPECT_EQ(w->ausein_listbox->topLevelItemCount(), 2);
    EXPECT_EQ(w->haus_ListBox->topLevelItemCount(), 3);
    EXPECT_EQ(w->kontodatum->text(), "31.12.2024");
    EXPECT_EQ(w->Haushaltsdatum->text(), "März 2024");
    EXPECT_TRUE(w->ausein_listbox->topLevelItem(1)->text(1).startsWith("900.00"));
}

TEST_F(Uebersicht, TheBookingListIsSavedAsTextInBothWidths)
{
    const QString pfad = ordner.filePath("liste.txt");
    for (int eintrag : {0, 1}) {
        meldungen.dateinamen.push_back(pfad);
        w->_sub_men_speichern_als_Action(eintrag);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << eintrag;
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        ASSERT_EQ(zeilen.size(), 6) << eintrag;  // title, empty, heading, two rows, end
        EXPECT_EQ(zeilen[0], w->windowTitle().toUtf8());  // UTF-8, for a person to read
        EXPECT_TRUE(zeilen[2].startsWith("Datum")) << zeilen[2].constData();
        EXPECT_TRUE(zeilen[3].startsWith("05.03.2024")) << zeilen[3].constData();
        EXPECT_EQ(zeilen[2].size(), eintrag == 0 ? 74 : 169) << zeilen[2].constData();
    }
}

TEST_F(Uebersicht, ExportHandsOverTheListedBookingsAndAnEndMark)
{
    for (int mal = 0; mal < 2; ++mal) {
        w->export_(1);  // the save dialog is cancelled: nothing is written
        const auto& gefunden = w->suchergebnis->gefundene_daten;
        ASSERT_EQ(gefunden.size(), 3u);
        EXPECT_EQ(gefunden[0], d().eingabenn[0]);
        EXPECT_EQ(gefunden[1], d().eingabenn[1]);
        EXPECT_EQ(gefunden[2], nullptr);
    }
}

} // namespace

namespace {

// The main window at a list font the preferences offer.
struct Summen_unter_spalten : hauptfenster_fixture::Test, testing::WithParamInterface<int> {
    void vor_dem_fenster() override { Felder_dim::anzeige_text_groesse = Felder_dim::auswahl_text_groesse = GetParam(); }
    // Where column c of the list ends on the screen.
    static int ende(const QTreeWidget* l, int c)
    {
        const QHeaderView* k = l->header();
        return l->viewport()->mapToGlobal(QPoint(k->sectionViewportPosition(c) + k->sectionSize(c), 0)).x();
    }
};

// The totals ("Ausgaben", "Einnahmen") stand under the overview's columns they total, with
// every amount whole, as the window opens and after it is widened.
TEST_P(Summen_unter_spalten, TheTotalsStandUnderTheColumnsTheyTotal)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 1234.56), Buchungsmodus::neu));
    w->show();
    ASSERT_TRUE(fenster_frist::belichtet(w));
    QApplication::processEvents();
    for (const int breiter : {0, 30, 60, 160}) {
        if (breiter > 0) {
            w->resize(640 + breiter, w->height());
            QApplication::processEvents();
        }
        for (const int c : {0, 1, 2})
            EXPECT_EQ(ende(w->ausein_listbox, c), ende(w->haus_ListBox, c)) << "column " << c << ", window " << w->width();
        EXPECT_EQ(texte_pruefung::zerschnittene_zellen(w), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Listenschriften, Summen_unter_spalten, testing::Values(10, 12, 14));

} // namespace
