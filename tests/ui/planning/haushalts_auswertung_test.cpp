// The evaluation window on a fixture year: its lists, currency and year choice, its shared
// menu entries, exports and reports.
#include "ui/planning/haushalts_auswertung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/model/buchungs_fixture.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "support/programm_menue.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Tests the window that compares booked and planned sums per item on its first page, and income
// with expenses on its second. The fixture writes a few March and April sums straight into the
// working year, and the expected texts are worked out from these. The tests change item, currency,
// year and page, then read the lists back. Exports and reports go to files in a temporary folder,
// whose names are queued in meldungen as answers to the save dialog. The window is a single
// instance, so TearDown deletes one that is still open.
struct Auswertungsfenster : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        Felder_dim::erstes_datum = QStringLiteral("20220101");
        Felder_dim::seiten_zeilen_fuer_datei = 60;
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        // March: booked 120 against 100 planned; the salary 3000 against 2800.
        setze(miete, 3, -120.0);
        setze(miete, 16, -100.0);
        setze(miete, 17, -100.0);
        // Items 0 and 1 hold the totals of expenses and income. The sums are written directly and
        // not booked, so the totals are set by hand to match.
        setze(0, 3, -120.0);
        setze(gehalt, 3, 3000.0);
        setze(gehalt, 16, 2800.0);
        setze(1, 3, 3000.0);
    }
    void TearDown() override
    {
        // The instance call would open a new window if none were there, hence the question first.
        if (Haushalts_auswertung::offen())
            delete Haushalts_auswertung::instanz();
        buchungs_fixture::Test::TearDown();
    }
    static void setze(int posten, int position, double wert) { d().monat_in_bin(KD::k_haus, posten, position, QString(), wert); }
    static QStringList zeile(QTreeWidget* l, int r)
    {
        QStringList t;
        for (int i = 0; i < 4; ++i)
            t << l->topLevelItem(r)->text(i);
        return t;
    }
    // Runs an export or a report and returns what it wrote, or nothing if there is no file. The
    // file name is built from both arguments, so the calls of a test do not overwrite each other:
    // report entry 0 gives export10.asc, export entry 1 gives export01.asc. The path has to be
    // queued before the action asks for it.
    QByteArray gespeichert(Haushalts_auswertung& f, bool bericht, int eintrag)
    {
        const QString pfad = ordner.filePath(QStringLiteral("export%1%2.asc").arg(bericht).arg(eintrag));
        meldungen.dateinamen.push_back(pfad);
        if (bericht)
            f._sub_men_speichern_als_Action(eintrag);
        else
            f._sub_men_export_Action(eintrag);
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};

TEST_F(Auswertungsfenster, ListenJahreUndKopie)
{
    QPointer<Haushalts_auswertung> f = Haushalts_auswertung::instanz();
    f->show();
    EXPECT_EQ(Haushalts_auswertung::instanz(), f.data());
    EXPECT_EQ(f->auflistungsjahr->count(), 3);
    EXPECT_EQ(f->auflistungsjahr->itemText(0), QStringLiteral("2024"));
    EXPECT_EQ(f->auflistungsjahr->itemText(2), QStringLiteral("2022"));
    EXPECT_EQ(f->Auswahl->count(), 5);  // both totals, then the three items
    // The working date lies in March, so three months count as reached.
    EXPECT_EQ(f->maximaler_monat, 3);
    for (QTreeWidget* l : f->anzeige) {
        // Rows 0 to 11 are the months, row 12 is an empty line and row 13 the total. The row of a
        // month is therefore its number less one.
        ASSERT_EQ(l->topLevelItemCount(), 14);
        EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("Januar"));
        EXPECT_EQ(zeile(l, 12), QStringList(4, QString()));
        EXPECT_EQ(l->topLevelItem(13)->text(0), QStringLiteral("Total"));
        EXPECT_EQ(l->topLevelItem(5)->textAlignment(2) & Qt::AlignRight, Qt::AlignRight);
    }
    EXPECT_EQ(f->anzeige[0]->headerItem()->text(3), QStringLiteral("Differenz"));
    EXPECT_EQ(f->anzeige[1]->headerItem()->text(1), QStringLiteral("Einnahmen"));

    // Item 0 first: the expense rule; the German desktop's decimal comma.
    EXPECT_EQ(zeile(f->anzeige[0], 2), (QStringList{QStringLiteral("März"), QStringLiteral("120,00"),
                                                    QStringLiteral(",00"), QStringLiteral("-120,00")}));
    // The position in the pop-up is the item number itself, so the fixture's constant can be used
    // as index.
    f->Auswahl->setCurrentIndex(miete);
    EXPECT_EQ(f->gewaehlter_typ, miete);
    // For an expense the difference is plan less booked: 100 - 120 = -20, and spending too much is
    // negative.
    EXPECT_EQ(zeile(f->anzeige[0], 2).mid(1), (QStringList{QStringLiteral("120,00"), QStringLiteral("100,00"),
                                                           QStringLiteral("-20,00")}));
    // April is not reached yet: filled, in italics; the total row stays upright.
    EXPECT_EQ(zeile(f->anzeige[0], 3).mid(1),
              (QStringList{QStringLiteral(",00"), QStringLiteral("100,00"), QStringLiteral("100,00")}));
    EXPECT_TRUE(f->anzeige[0]->topLevelItem(3)->font(1).italic());
    EXPECT_FALSE(f->anzeige[0]->topLevelItem(2)->font(1).italic());
    EXPECT_FALSE(f->anzeige[0]->topLevelItem(13)->font(1).italic());
    f->Auswahl->setCurrentIndex(gehalt);
    // Income is reckoned the other way round, booked less plan: 3000 - 2800 = 200, so earning more
    // is positive.
    EXPECT_EQ(f->anzeige[0]->topLevelItem(2)->text(3), QStringLiteral("200,00"));
    // The second page sets total income against total expenses, 3000 - 120 = 2880, whichever item
    // is chosen on the first.
    EXPECT_EQ(zeile(f->anzeige[1], 2).mid(1), (QStringList{QStringLiteral("3000,00"), QStringLiteral("120,00"),
                                                           QStringLiteral("2880,00")}));

    // The window shows the copy it took when it opened.
    setze(gehalt, 3, 10.0);
    // Choosing another item and coming back fills the list again, so the old sum below is not just
    // text left standing.
    f->Auswahl->setCurrentIndex(miete);
    f->Auswahl->setCurrentIndex(gehalt);
    EXPECT_EQ(f->anzeige[0]->topLevelItem(2)->text(1), QStringLiteral("3000,00"));

    // The second page shows totals only, so the choice of an item is locked while it is in front.
    f->TabPanel1->setCurrentIndex(1);
    EXPECT_FALSE(f->Auswahl->isEnabled());
    f->TabPanel1->setCurrentIndex(0);
    EXPECT_TRUE(f->Auswahl->isEnabled());

    // W alone must leave the window open; only together with Ctrl does it close.
    QTest::keyClick(f, Qt::Key_W);
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
}

TEST_F(Auswertungsfenster, WaehrungUndJahrWechseln)
{
    // Gives every rate of this currency the same value, so the expected amounts do not depend on
    // which month's rate is used.
    for (kurs_daten& k : waehrung(1).kurs)
        std::fill(k.kurse.begin(), k.kurse.end(), 1.25);
    Haushalts_auswertung* f = Haushalts_auswertung::instanz();
    f->Auswahl->setCurrentIndex(miete);
    const int usd = f->waehrungs_anzeige->findData(QStringLiteral("USD"));
    ASSERT_GE(usd, 0);
    f->waehrungs_anzeige->setCurrentIndex(usd);
    EXPECT_EQ(f->anzeige_waehrung, QStringLiteral("USD"));
    // The rent of 120 at a rate of 1.25 is 150,00, on the second page as well.
    EXPECT_EQ(f->anzeige[0]->topLevelItem(2)->text(1), QStringLiteral("150,00"));
    EXPECT_EQ(f->anzeige[1]->topLevelItem(2)->text(2), QStringLiteral("150,00"));

    // A year without a file: the message, and the lists stay on the year shown.
    f->auflistungsjahr->setCurrentIndex(2);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Kann Datendatei nicht finden. Abbruch!"));
    EXPECT_EQ(f->gewaehltes_jahr, 0);
    EXPECT_EQ(f->anzeige[0]->topLevelItem(2)->text(1), QStringLiteral("150,00"));

    // A loaded year is read as it is, every month reached; the currency stays.
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    vorjahr.monat_in_bin(KD::k_haus, 0, 12, QString(), -40.0);
    f->auflistungsjahr->setCurrentIndex(1);
    EXPECT_EQ(f->gewaehltes_jahr, 1);
    // The window reads the loaded year itself here, so its address can be compared.
    EXPECT_EQ(f->speicher(), &vorjahr);
    EXPECT_EQ(f->maximaler_monat, 12);
    // Changing the year sets the item back to the first entry, the one the December sum was
    // written to.
    EXPECT_EQ(f->Auswahl->currentIndex(), 0);
    // December is row 11, and 40 at 1.25 gives 50,00, so the chosen currency is still in use.
    EXPECT_EQ(f->anzeige[0]->topLevelItem(11)->text(1), QStringLiteral("50,00"));
    // A past year is complete, so its December is upright and not in italics.
    EXPECT_FALSE(f->anzeige[0]->topLevelItem(11)->font(1).italic());

    // Back to this year: the working year's own data, today's month as bound.
    f->auflistungsjahr->setCurrentIndex(0);
    EXPECT_EQ(f->speicher(), &d());
    EXPECT_EQ(f->maximaler_monat, 3);
    EXPECT_TRUE(f->anzeige[0]->topLevelItem(3)->font(1).italic());
}

// The clock in the year before the working year: the pop-up offers the working year and the
// year before it, whose file is read when it is chosen; the working year's months count as
// reached up to its own date, not up to the clock's month.
TEST_F(Auswertungsfenster, WithTheClockBeforeTheWorkingYearItShowsTheWorkingYearAndTheOneBefore)
{
    {
        auto vorjahr = jahr(2023);
        vorjahr->monat_in_bin(KD::k_haus, 0, 12, QString(), -40.0);
        // The old year needs its December sum before this call, because it is moved into it.
        uhr_vor_dem_arbeitsjahr::einrichten(std::move(vorjahr), ordner.path() + QLatin1Char('/'));
    }
    QPointer<Haushalts_auswertung> f = Haushalts_auswertung::instanz();
    f->show();
    // No first date is put back after the helper here, so the pop-up ends with the year before the
    // working year.
    ASSERT_EQ(f->auflistungsjahr->count(), 2);
    EXPECT_EQ(f->auflistungsjahr->itemText(0), QStringLiteral("2024"));
    EXPECT_EQ(f->auflistungsjahr->itemText(1), QStringLiteral("2023"));
    EXPECT_EQ(f->maximaler_monat, 3);
    // March and April lie on either side of the bound: row 2 is reached and upright, row 3 is
    // still to come and in italics.
    EXPECT_FALSE(f->anzeige[0]->topLevelItem(2)->font(1).italic());
    EXPECT_TRUE(f->anzeige[0]->topLevelItem(3)->font(1).italic());

    f->auflistungsjahr->setFocus();
    QTest::keyClick(f->auflistungsjahr, Qt::Key_Down);
    ASSERT_EQ(f->auflistungsjahr->currentText(), QStringLiteral("2023"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    ASSERT_NE(f->speicher(), nullptr);
    EXPECT_EQ(f->speicher()->gueltiges_jahr, 2023);
    EXPECT_EQ(f->maximaler_monat, 12);
    EXPECT_EQ(f->anzeige[0]->topLevelItem(11)->text(1), QStringLiteral("40,00"));

    QTest::keyClick(f->auflistungsjahr, Qt::Key_Up);
    EXPECT_EQ(f->speicher(), &d());
    EXPECT_EQ(f->maximaler_monat, 3);
    EXPECT_TRUE(f->anzeige[0]->topLevelItem(3)->font(1).italic());
    // The window goes first, as it may still refer to the years. Then the working year's link to
    // the previous year and the flag for it are cleared together.
    delete f;
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Auswertungsfenster, MenueExporteUndBerichte)
{
    Haushalts_auswertung* f = Haushalts_auswertung::instanz();
    f->Auswahl->setCurrentIndex(miete);
    Menu menue;
    // The menu entries are shared between windows, and this call gives them the texts and states
    // of the evaluation.
    f->Event_EnableMenuItems(&menue);
    QAction* alle = menue.eintrag(QStringLiteral("sub_men_export"), 1);
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(menue.eintrag(QStringLiteral("sub_men_export"), 0)->text(), QStringLiteral("des ausgewählten Haushaltsposten"));
    EXPECT_EQ(alle->text(), QStringLiteral("aller Haushaltsposten"));
    EXPECT_TRUE(alle->isVisible() && alle->isEnabled());
    f->TabPanel1->setCurrentIndex(1);
    // The states follow the page in front only when they are set again, so the call is repeated
    // after the change of page.
    f->Event_EnableMenuItems(&menue);
    EXPECT_FALSE(alle->isEnabled());
    // On the second page entry 1 is locked in both submenus, while the report of the page itself
    // can still be saved.
    EXPECT_FALSE(menue.eintrag(QStringLiteral("sub_men_speichern_als"), 1)->isEnabled());
    EXPECT_TRUE(menue.eintrag(QStringLiteral("sub_men_speichern_als"), 0)->isEnabled());
    // The entries go back to the other windows.
    f->menue_zurueckgeben(&menue);
    EXPECT_FALSE(alle->isVisible());
    EXPECT_EQ(menue.eintrag(QStringLiteral("sub_men_speichern_als"), 0)->text(), QStringLiteral("Text speichern mit 75 Zeichen"));

    // The second page's export: the first page's item as name, that page's headings.
    const QList<QByteArray> zweite = gespeichert(*f, false, 0).split('\n');
    // The file ends with a line break, so the split gives an empty last piece. Only the three
    // reached months are written, not all twelve.
    ASSERT_EQ(zweite.size(), 7);  // name, headings, three months, total, end
    EXPECT_EQ(zweite[0], "Miete");
    EXPECT_EQ(zweite[1], "Monat\tEinnahmen\tAusgaben\tDifferenz");
    // The file is in MacRoman, where ä is the byte 8A and ü is 9F.
    EXPECT_EQ(zweite[4], QByteArray("M\x8arz\t3000,00\t120,00\t2880,00"));
    const QByteArray ein_aus = gespeichert(*f, true, 0);
    // The literal is split after the byte, because the b that follows would be read as part of the
    // hexadecimal number.
    EXPECT_TRUE(ein_aus.startsWith("         Gegen\x9f" "berstellung Einnahmen und Ausgaben im Jahr 2024\n\n"));

    // The entries for all items belong to the first page, so it is brought to the front before
    // they are used.
    f->TabPanel1->setCurrentIndex(0);
    const QList<QByteArray> sammel = gespeichert(*f, false, 1).split('\n');
    // Makes sure that the fourth line, read below, is there.
    ASSERT_GE(sammel.size(), 4);
    EXPECT_EQ(sammel[1].count('\t'), 3 * 3 + 4);
    EXPECT_EQ(sammel[3].left(6), "Miete\t");
    EXPECT_TRUE(sammel[3].contains("\t120,00\t100,00\t-20,00"));
    const QByteArray gesamt = gespeichert(*f, true, 1);
    EXPECT_TRUE(gesamt.startsWith(QByteArray(18, ' ') + "Auswertung der Haushaltssummen f\x9fr das Jahr 2024\n\n"));
    EXPECT_TRUE(gesamt.contains(QByteArray(36, ' ') + "Seite 1\n"));
    const QByteArray posten = gespeichert(*f, true, 0);
    EXPECT_TRUE(posten.startsWith("         Haushaltsauswertung f\x9fr Posten Miete im Jahr 2024\n"));
    // A cancelled dialog writes nothing.
    f->_sub_men_export_Action(0);
    EXPECT_TRUE(meldungen.dialoge.empty());
}

// Another window in front: the export and the text save of the evaluation's own bar write
// the evaluation's sums.
TEST_F(Auswertungsfenster, ItsOwnBarServesTheEvaluation)
{
    Programm_menue leiste(false);
    Haushalts_auswertung* f = Haushalts_auswertung::instanz();
    f->show();
    f->Auswahl->setCurrentIndex(miete);
    QWidget anderes;
    // With another window in front, the entries chosen below must still reach the evaluation
    // through its own menu bar.
    ASSERT_TRUE(menue_leiste::nach_vorne(&anderes));

    const QString pfad = ordner.filePath(QStringLiteral("alle.asc"));
    meldungen.dateinamen = {pfad};
    // The last title is one the window gave to the shared entry, so the choice also shows that its
    // own bar carries these texts.
    ASSERT_TRUE(menue_leiste::waehlen(f, {"Datei", "Daten exportieren", "aller Haushaltsposten"}));
    EXPECT_TRUE(testumgebung::inhalt(pfad).contains("\t120,00\t100,00\t-20,00"));

    const QString bericht = ordner.filePath(QStringLiteral("posten.txt"));
    meldungen.dateinamen = {bericht};
    ASSERT_TRUE(menue_leiste::waehlen(f, {"Datei", "Speichern als", "des ausgewählten Haushaltsposten"}));
    // The report names the chosen item, so the selection made above was used and not the first
    // entry.
    EXPECT_TRUE(testumgebung::inhalt(bericht).contains("Haushaltsauswertung f\x9fr Posten Miete"));
}

// An item name with letters MacRoman lacks: its files have "?" in their place, and say so once.
TEST_F(Auswertungsfenster, LettersMacRomanLacksAreCountedStandIns)
{
    d().b_typ_in(KD::k_haus, miete, 0, QString::fromUtf8("Miete Łódź"));
    Programm_menue leiste(false);
    Haushalts_auswertung* f = Haushalts_auswertung::instanz();
    f->show();
    f->Auswahl->setCurrentIndex(miete);
    const QString pfad = ordner.filePath(QStringLiteral("alle.asc"));
    meldungen.dateinamen = {pfad};
    ASSERT_TRUE(menue_leiste::waehlen(f, {"Datei", "Daten exportieren", "aller Haushaltsposten"}));
    const QByteArray alle = testumgebung::inhalt(pfad);
    // MacRoman has ó, as the byte 97, but neither Ł nor ź, so two letters become question marks.
    // The literal is split before the d, which is also a hexadecimal digit.
    EXPECT_TRUE(alle.contains("Miete ?\x97" "d?")) << alle.toStdString();
    // The ASCII substitute character must not reach the file in place of the question mark.
    EXPECT_FALSE(alle.contains('\x1A'));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    // The message is filled with 1 although two letters were replaced, so it does not count
    // letters. The second value is the number of line ends in the file.
    EXPECT_EQ(meldungen.dialoge[0].text, Dienstprogramme::k_txt_export_zeichen_ersetzt().arg(1).arg(alle.count('\n')));
}

} // namespace
