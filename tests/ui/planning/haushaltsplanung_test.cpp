// The plan window on a fixture year: page rule, planned standing orders and bookings, and a
// working year that the window leaves as it was.
#include "support/fenster_frist.h"
#include "support/dateidialog.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/planning/haushalts_auswertung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/plan_zeile.h"
#include "core/program/jahreswechsel.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/tools/rechner_anmeldung.h"
#include "support/kopf_ziehen.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Each test starts with one working year that holds a single standing order: a salary of 3000 a
// month on giro from 1 April 2024. The counts and sums expected below build on it. Tests may leave
// the plan window open, as the tear-down removes it.
struct Planfenster : buchungs_fixture::Test {
    // Takes the files the tests save. The folder goes with the fixture object, so no file of one
    // test is seen by the next.
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // Writes the base data out and reads the last part behind a carriage return back in, so
        // the year starts from base data that went through both directions once.
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        // Dates are whole numbers of the form year, month, day. A repetition of 1 means every
        // month: from April that gives nine salaries in 2024, and 3 would give one each quarter.
        auto a = buchung(20240401, giro, 0, gehalt, 3000.0);
        a->dauerauftrags_wiederholung = 1;
        d().uebernehme_dauerauftrag(a);
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the year it works on. The question
        // comes first because instanz() would open a new window where a test has already closed
        // its own.
        if (haushaltsplanung::offen())
            delete haushaltsplanung::instanz();
        buchungs_fixture::Test::TearDown();
    }
    // Saves the working year under the given name and returns the bytes of the file written. A
    // file that can't be opened gives an empty array, so a caller that compares two results must
    // first check that one of them isn't empty.
    QByteArray gespeichert(const QString& name)
    {
        d().speicher_flag = true;
        const QString pfad = ordner.filePath(name);
        d().speichern(pfad);
        QFile f(pfad + QStringLiteral(".kvd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Looks the item up by the number stored with it, not by its row. An unknown item gives row
    // -1, which leaves the box without a choice.
    static void posten_waehlen(QComboBox* box, int posten) { box->setCurrentIndex(box->findData(haus_nr(posten))); }
    // The texts of one row, column by column. The row must exist, since topLevelItem() gives null
    // beyond the end; callers check the row count first.
    static QStringList zeile(QTreeWidget* l, int r)
    {
        QStringList t;
        for (int i = 0; i < l->columnCount(); ++i)
            t << l->topLevelItem(r)->text(i);
        return t;
    }
};

// The plan's load and save-as dialogs offer the plan files.
TEST_F(Planfenster, LadeUndSpeicherdialogZeigenPlandateien)
{
    // A QPointer turns null when the window is deleted, which lets the tests ask afterwards
    // whether it has really gone.
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    EXPECT_EQ(dateidialog::filter([&] { QTest::mouseClick(f->lade_externe_daten_knopf, Qt::LeftButton); }),
              QStringList{"KAVELO/plan (*kpl)"});
    // Declared after the load check, so it is in force for the save-as click alone and lasts until
    // the test ends.
    dateidialog::Echte_sicherung echt;
    EXPECT_EQ(dateidialog::filter([&] { QTest::mouseClick(f->speicher_als, Qt::LeftButton); }),
              QStringList{"KAVELO/plan (*kpl)"});
}

// A width the user gives a column of the planned standing orders stays when one is booked.
TEST_F(Planfenster, EineGezogeneSpaltenbreiteBleibtBeimBuchen)
{
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    // The pages and the arrays are numbered differently: page 2 holds the planned standing orders,
    // whose form and list have index 1; page 1 holds the planned bookings with index 0.
    f->TabPanel1->setCurrentIndex(2);
    // Lets the page lay itself out, so that the width read next is the settled one.
    QApplication::processEvents();
    QTreeWidget* l = f->buchungen_und_dauerauftraege[1];
    QHeaderView* kopf = l->header();
    const int posten = kopf->sectionSize(3);
    // Must hold exactly: if the drag had no effect, the comparison at the end would say nothing
    // about a width set by the user.
    ASSERT_EQ(kopf_ziehen::ziehen(kopf, 3, -15), posten - 15);
    QTest::keyClicks(f->Datumeingabe[1], QStringLiteral("1.6.2024"));
    QTest::keyClicks(f->Texteingabe[1], QStringLiteral("Miete geplant"));
    QTest::keyClicks(f->Betragseingabe[1], QStringLiteral("700"));
    posten_waehlen(f->Haushaltsposten[1], miete);
    QTest::mouseClick(f->buchen[1], Qt::LeftButton);
    QApplication::processEvents();
    // The salary of the fixture and the new rent. This shows that the booking reached the list,
    // which is the moment at which the width could have been lost.
    ASSERT_EQ(l->topLevelItemCount(), 2);
    EXPECT_EQ(kopf->sectionSize(3), posten - 15);
}

// Goes through a whole session in one window: a planned standing order, the computation, a planned
// booking, a refused amount and the cancel. The year file saved before and after must then agree
// byte for byte.
TEST_F(Planfenster, PlanenRechnenAbbrechenLaesstDasArbeitsjahr)
{
    const QByteArray vorher = gespeichert(QStringLiteral("vorher"));
    // Two failed saves would both give empty arrays and count as equal at the end.
    ASSERT_FALSE(vorher.isEmpty());
    // The checks below count from this value, so they hold whatever number of pauses was already
    // in force.
    const int pausen = Dienstprogramme::auto_speichern_pausen();

    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), pausen + 1);
    // The window enters its amount fields in this shared list while it is open; after the cancel
    // the list must be empty, or it would still refer to a window that no longer exists.
    EXPECT_TRUE(Dienstprogramme::uebergabe_editfeld.contains(QPointer<QLineEdit>(f->variable_kosten[0])));
    // A second menu choice finds the same window and takes no second pause.
    EXPECT_EQ(haushaltsplanung::instanz(), f.data());
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), pausen + 1);
    EXPECT_EQ(f->Haushaltsposten_wahl->itemText(0), QStringLiteral("Gesamtausgaben :"));
    EXPECT_EQ(f->Haushaltsposten_wahl->itemText(1), QStringLiteral("Gesamteinnahmen :"));
    EXPECT_EQ(f->Haushaltsposten[0]->itemText(0), QStringLiteral("kein Typ"));
    // The list opens with the standing order of the working year, here the salary. Nothing is
    // chosen yet, so there is nothing to delete.
    EXPECT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItemCount(), 1);
    EXPECT_FALSE(f->buchung_loeschen[1]->isEnabled());

    // Before the computation: planned bookings refused, planned standing orders open.
    f->TabPanel1->setCurrentIndex(1);
    // The refused change is undone within the call itself: the first page is current again and one
    // message has been given.
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Bearbeiten von Buchungen ist erst nach berechnen möglich"));
    f->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(f->TabPanel1->currentIndex(), 2);

    QTest::keyClicks(f->Datumeingabe[1], QStringLiteral("1.6.2024"));
    QTest::keyClicks(f->Texteingabe[1], QStringLiteral("Miete geplant"));
    QTest::keyClicks(f->Betragseingabe[1], QStringLiteral("700"));
    posten_waehlen(f->Haushaltsposten[1], miete);
    // The repetition in months. With the first date in June the rent falls due in June, September
    // and December.
    QTest::keyClicks(f->wiederholung_alle, QStringLiteral("3"));
    QTest::mouseClick(f->buchen[1], Qt::LeftButton);
    ASSERT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItemCount(), 2);
    // Compares the first six columns. The date is filled up to two digits, and the end reads
    // "unbefristet" because no last date was typed.
    EXPECT_EQ(zeile(f->buchungen_und_dauerauftraege[1], 1).mid(0, 6),
              (QStringList{QStringLiteral("01.06.2024"), QStringLiteral("3M"), QStringLiteral("unbefristet"),
                           QStringLiteral("Miete"), QString(), QStringLiteral("Miete geplant")}));
    // An accepted booking empties the form. A refused one leaves it filled, as the wrong amount
    // further down shows.
    EXPECT_TRUE(f->Datumeingabe[1]->text().isEmpty());

    // Choosing the row loads it; "Löschen" is offered.
    f->buchungen_und_dauerauftraege[1]->setCurrentItem(f->buchungen_und_dauerauftraege[1]->topLevelItem(1));
    // The amount typed as 700 comes back from the stored order with two decimals and a point.
    EXPECT_EQ(f->Betragseingabe[1]->text(), QStringLiteral("700.00"));
    EXPECT_EQ(f->wiederholung_alle->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Haushaltsposten[1]->currentData().toInt(), haus_nr(miete));
    EXPECT_TRUE(f->buchung_loeschen[1]->isEnabled());
    // Empties the form and gives up the choice, but deletes no order: the rent still yields its
    // bookings in the computation.
    QTest::mouseClick(f->Formular_loeschen[1], Qt::LeftButton);
    EXPECT_TRUE(f->Betragseingabe[1]->text().isEmpty());
    EXPECT_FALSE(f->buchung_loeschen[1]->isEnabled());

    f->TabPanel1->setCurrentIndex(0);
    // Fills the list of bookings from the standing orders: nine salaries from April to December
    // and three rents make the twelve rows expected below. The computation can't be repeated, and
    // the choice of year is locked with it.
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    EXPECT_FALSE(f->berechnen->isEnabled());
    EXPECT_FALSE(f->naechstes_jahr->isEnabled());
    // March to December: 10 salaries; June, September, December: 3 rents.
    EXPECT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 12);
    // The page rule is now the other way round: standing orders are closed, as the computed
    // bookings come from them, and the planned bookings are open.
    f->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Daueraufträge sind nur vor einer Berechnung bearbeitbar"));
    f->TabPanel1->setCurrentIndex(1);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 1);

    QTest::keyClicks(f->Datumeingabe[0], QStringLiteral("1.12.2024"));
    QTest::keyClicks(f->Betragseingabe[0], QStringLiteral("1000"));
    posten_waehlen(f->Haushaltsposten[0], gehalt);
    QTest::mouseClick(f->buchen[0], Qt::LeftButton);
    ASSERT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 13);
    // December in the plan's own copy of the year: 3000 from the standing order and 1000 from the
    // booking just planned.
    EXPECT_EQ(f->plan().speicher().monat_out_bin(KD::k_haus, gehalt, 12, QString()), 4000.0);

    // A wrong amount is refused and the form keeps it.
    QTest::keyClicks(f->Betragseingabe[0], QStringLiteral("1,2,3"));
    posten_waehlen(f->Haushaltsposten[0], miete);
    // Earlier steps have already left messages, so the check is for exactly one more.
    const auto dialoge = meldungen.dialoge.size();
    QTest::mouseClick(f->buchen[0], Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), dialoge + 1);
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Falscher Betrag !"));
    EXPECT_EQ(f->Betragseingabe[0]->text(), QStringLiteral("1,2,3"));
    EXPECT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 13);

    f->TabPanel1->setCurrentIndex(0);
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);
    QTest::mouseClick(f->abbruch, Qt::LeftButton);
    // The cancel deletes the window through a posted event. Without sending it here, the pointer
    // would still be set and the pause still counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), pausen);
    EXPECT_TRUE(Dienstprogramme::uebergabe_editfeld.isEmpty());
    // The working year is the one entry in the list of years; the copy made for the plan hasn't
    // stayed behind.
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 1u);
    EXPECT_EQ(gespeichert(QStringLiteral("nachher")), vorher);
}

// A planned booking stored and deleted again: the plan sums show the copy without it at once,
// and the take-over writes them.
TEST_F(Planfenster, GeloeschteGeplanteBuchungVerlaesstDenPlan)
{
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    f->TabPanel1->setCurrentIndex(1);
    QTest::keyClicks(f->Datumeingabe[0], QStringLiteral("1.12.2024"));
    QTest::keyClicks(f->Betragseingabe[0], QStringLiteral("1000"));
    posten_waehlen(f->Haushaltsposten[0], gehalt);
    QTest::mouseClick(f->buchen[0], Qt::LeftButton);
    f->TabPanel1->setCurrentIndex(0);
    // This box is set by row, with gehalt itself as the row number, whereas the boxes of the forms
    // are searched by the stored item number.
    f->Haushaltsposten_wahl->setCurrentIndex(gehalt);
    // Field 12 is December: the salary of 3000 and the planned 1000. These fields show a decimal
    // comma.
    EXPECT_EQ(f->Fixe_kosten[12]->text(), QStringLiteral("4000,00"));

    f->TabPanel1->setCurrentIndex(1);
    QTreeWidget* l = f->buchungen_und_dauerauftraege[0];
    // The planned booking is the last row. The December salary bears the same date, so it is the
    // 3000 left after the deletion that proves the right row was hit; without the salary 1000
    // would remain.
    QTreeWidgetItem* geplant = l->topLevelItem(l->topLevelItemCount() - 1);
    ASSERT_EQ(geplant->text(0), QStringLiteral("01.12.2024"));
    // A row outside the visible part has a rectangle outside the viewport, and the click would
    // miss it. The row is clicked here instead of set, so the choice runs the way a user makes it.
    l->scrollToItem(geplant);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(geplant).center());
    ASSERT_TRUE(f->buchung_loeschen[0]->isEnabled());
    QTest::mouseClick(f->buchung_loeschen[0], Qt::LeftButton);
    EXPECT_EQ(f->plan().speicher().monat_out_bin(KD::k_haus, gehalt, 12, QString()), 3000.0);
    // Read while the page of bookings is still open: the sums follow the deletion itself and don't
    // wait for the change of page, after which they are read once more.
    EXPECT_EQ(f->Fixe_kosten[12]->text(), QStringLiteral("3000,00"));
    f->TabPanel1->setCurrentIndex(0);
    EXPECT_EQ(f->Fixe_kosten[12]->text(), QStringLiteral("3000,00"));
    ASSERT_TRUE(f->gesamt_daten_uebernahme->isEnabled());
    QTest::mouseClick(f->gesamt_daten_uebernahme, Qt::LeftButton);
    // An item's values come as thirteen entries, 0 to 12, for the bookings and thirteen more for
    // the plan. So 13 + 12 is the planned December, here of the working year after the take-over.
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, gehalt, 13 + 12, QString()), 3000.0);
}

// A plan of the next year: the copy becomes that year, so no booking of this year is listed,
// and the plan file holds a standing order of 100 in every month of the next year.
TEST_F(Planfenster, PlanDesNaechstenJahresOhneBuchungenDiesesJahres)
{
    // The path ends in a slash, and the plan file is expected directly in this folder.
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    // The order starts in June 2024, yet the plan of 2025 must hold it from January on: it runs
    // through the whole of the next year.
    auto auftrag = buchung(20240601, giro, 0, miete, 100.0);
    auftrag->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(auftrag);
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    // Has to come before the computation, which locks this choice.
    QTest::mouseClick(f->naechstes_jahr, Qt::LeftButton);
    ASSERT_TRUE(f->naechstes_jahr->isChecked());
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    f->TabPanel1->setCurrentIndex(1);
    QTreeWidget* l = f->buchungen_und_dauerauftraege[0];
    EXPECT_EQ(l->topLevelItemCount(), 24);  // twelve salaries and twelve rents of 2025
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        EXPECT_TRUE(l->topLevelItem(r)->text(0).endsWith(QStringLiteral(".2025"))) << l->topLevelItem(r)->text(0).toStdString();

    f->TabPanel1->setCurrentIndex(0);
    QTest::mouseClick(f->gesamt_daten_uebernahme, Qt::LeftButton);
    QFile datei(ordner.filePath(QStringLiteral("KAVELO2025.kpl")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    bool gefunden = false;
    // Reads the written plan back line by line and skips the lines of other items.
    for (const QString& z : plan_datei::zeilen(datei.readAll())) {
        const plan_zeile::Daten p = plan_zeile::lies(z, QStringLiteral("EUR"), QString());
        if (p.nummer != haus_nr(miete))
            continue;
        gefunden = true;
        // The sign of an expense is left out of the comparison. Entry 12 is December, 1 is
        // January, and 0 is the sum of the year: 12 times 100 makes 1200.
        EXPECT_DOUBLE_EQ(std::abs(p.fest[12]), 100.0);
        EXPECT_DOUBLE_EQ(std::abs(p.fest[1]), 100.0);
        EXPECT_DOUBLE_EQ(std::abs(p.fest[0]), 1200.0);
    }
    // Without this the test would pass on a file that has no line for the rent, since the loop
    // would then compare nothing.
    EXPECT_TRUE(gefunden);
}

// The clock in the year before the working year: the plan is made from the working year's own
// date, for the rest of that year or for the year after it, and taken over there.
TEST_F(Planfenster, WithTheClockBeforeTheWorkingYearThePlanIsMadeForTheWorkingYear)
{
    // One pass for each choice of year. In the rest of 2024 the salary starting in April gives
    // nine bookings, in 2025 it gives twelve.
    struct Fall {
        bool naechstes_jahr;
        int buchungen;      // salaries computed: April to December, or a whole year
        const char* jahr;   // the year of every computed booking
    };
    for (const Fall fall : {Fall{true, 12, ".2025"}, Fall{false, 9, ".2024"}}) {
        SCOPED_TRACE(fall.jahr);
        // A new folder for each pass; otherwise a plan file written by the first pass would still
        // be there when the second one checks that there is none.
        QTemporaryDir daten;
        const QString pfad = daten.path() + QLatin1Char('/');
        // Sets the clock and the folder before the window is opened, so that the window starts out
        // from them.
        uhr_vor_dem_arbeitsjahr::einrichten(jahr(2023), pfad);
        QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
        f->show();
        if (fall.naechstes_jahr)
            QTest::mouseClick(f->naechstes_jahr, Qt::LeftButton);
        QTest::mouseClick(f->berechnen, Qt::LeftButton);
        f->TabPanel1->setCurrentIndex(1);
        ASSERT_EQ(f->TabPanel1->currentIndex(), 1);
        QTreeWidget* l = f->buchungen_und_dauerauftraege[0];
        ASSERT_EQ(l->topLevelItemCount(), fall.buchungen);
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            EXPECT_TRUE(l->topLevelItem(r)->text(0).endsWith(QLatin1String(fall.jahr))) << r;
        f->TabPanel1->setCurrentIndex(0);
        // With the thousands point taken out, the first pass must show 36000,00 and the second
        // 27000,00.
        EXPECT_EQ(f->gesamt_einnahmen->text().remove(QLatin1Char('.')),
                  QString::number(fall.buchungen * 3000) + QStringLiteral(",00"));
        QTest::mouseClick(f->gesamt_daten_uebernahme, Qt::LeftButton);
        // A take-over closes the window as the cancel does, through a posted deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f);
        // This year's plan goes into the working year; the next year's into that year's file.
        EXPECT_EQ(d().monat_out_bin(KD::k_haus, gehalt, 13 + 12, QString()), fall.naechstes_jahr ? 0.0 : 3000.0);
        EXPECT_EQ(QFile::exists(pfad + QStringLiteral("KAVELO2025.kpl")), fall.naechstes_jahr);
        EXPECT_FALSE(QFile::exists(pfad + QStringLiteral("KAVELO2024.kpl")));
        // Cuts the list of years back to one entry, so the second pass doesn't start with a year
        // that the first one added.
        Felder_dim::haushalts_daten.resize(1);
    }
}

// The currency of the plan sums is the program's; the take-over follows the change flag.
TEST_F(Planfenster, WaehrungGesperrtUndUebernahmeNachAenderung)
{
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    // Focus moves between fields only in the active window, and it is leaving a field that makes
    // the plan take its amount.
    QApplication::setActiveWindow(f);
    EXPECT_FALSE(f->waehrungs_wahl->isEnabled());
    EXPECT_TRUE(f->gesamt_daten_uebernahme->isEnabled());
    f->Haushaltsposten_wahl->setCurrentIndex(miete);
    // The button is enabled when the window opens. Moving on from a field that wasn't changed
    // disables it, and leaving a changed field enables it again.
    f->variable_kosten[3]->setFocus();
    f->variable_kosten[4]->setFocus();  // left unchanged: nothing to take over yet
    EXPECT_FALSE(f->gesamt_daten_uebernahme->isEnabled());
    f->variable_kosten[4]->setText(QStringLiteral("25"));
    f->variable_kosten[5]->setFocus();
    EXPECT_TRUE(f->gesamt_daten_uebernahme->isEnabled());
    // The computation enables and disables several controls; the choice of currency must stay
    // locked through it.
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    EXPECT_FALSE(f->waehrungs_wahl->isEnabled());
}

// A change of year while the window is open ends it: its plan belongs to the old year.
TEST_F(Planfenster, JahreswechselSchliesstDasFenster)
{
    // Base folder, path entry and file names all point to the temporary folder before the change
    // of year runs, so that it works there.
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    d().erstelle_dateinamen(QStringLiteral("2024"), QString());
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    f->Haushaltsposten_wahl->setCurrentIndex(miete);
    f->variable_kosten[3]->setFocus();
    // A planned amount of 25 for March that has been entered but not taken over. The loop at the
    // end looks for exactly this value in the years.
    f->variable_kosten[3]->setText(QStringLiteral("25"));
    f->variable_kosten[4]->setFocus();

    // Moves the program's date and current year to January 2025 before the change is asked for.
    // The result must be that the new year was set up; otherwise a closed window would prove
    // little.
    Felder_dim::datumf->init(QStringLiteral("20250102"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2025");
    ASSERT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Aufgebaut);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_FALSE(haushaltsplanung::offen());
    // Neither year holds the plan of the closed window.
    for (const auto& jahr : Felder_dim::haushalts_daten) {
        // Skips empty entries and those that carry no real year.
        if (jahr && jahr->gueltiges_jahr > 1900) {
            EXPECT_EQ(jahr->monat_out_bin(KD::k_haus, miete, 13 + 3, QString()), 0.0) << jahr->gueltiges_jahr;
        }
    }
}

// A single fuel booking of an earlier month is no fixed cost of the plan.
TEST_F(Planfenster, EinzelneTankbuchungIstKeinFixkostenbetrag)
{
    auto tanken = buchung(20240210, giro, 0, auto_item, 64.30);
    EXPECT_TRUE(d().uebernehme_datensatz(tanken, Buchungsmodus::neu));
    // Shows that the booking did reach February, as an expense with a negative sign. Otherwise the
    // zeros below could simply come from a booking that was refused.
    ASSERT_EQ(posten_monat(auto_item, 2), -64.30);
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    f->Haushaltsposten_wahl->setCurrentIndex(auto_item);
    // All thirteen fields, including entry 0, so a share of the 64.30 spread over the months would
    // be noticed as well.
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(f->Fixe_kosten[static_cast<std::size_t>(m)]->text(), QStringLiteral("0,00")) << m;
    EXPECT_EQ(f->gesamt_ausgaben->text(), QStringLiteral(",00"));
}

// Changing the currency of the form converts the amount already typed. If the form's date is
// wrong, the change is refused and taken back, so that amount and currency still belong together.
TEST_F(Planfenster, WaehrungDesFormularsWandeltDenBetrag)
{
    haushaltsplanung* f = haushaltsplanung::instanz();
    f->show();
    f->TabPanel1->setCurrentIndex(2);
    QComboBox* w = f->Waehrungswahl[1];
    // The entry may name the currency by its sign or its code. The result is -1 if neither occurs,
    // and the check below ends the test before that is used as a row.
    const int usd = [&] {
        for (int i = 0; i < w->count(); ++i)
            if (w->itemText(i).contains(QStringLiteral("$")) || w->itemText(i).contains(QStringLiteral("USD")))
                return i;
        return -1;
    }();
    ASSERT_GE(usd, 0);
    const int eur = w->currentIndex();
    QTest::keyClicks(f->Betragseingabe[1], QStringLiteral("10,00"));
    w->setCurrentIndex(usd);
    // The fixture's rate gives 1.25 dollars for one euro, so 10,00 becomes 12.50. It is typed with
    // a comma and written back with a point.
    EXPECT_EQ(f->Betragseingabe[1]->text(), QStringLiteral("12.50"));
    f->Datumeingabe[1]->setText(QStringLiteral("45.13.2024"));
    w->setCurrentIndex(eur);
    // One message and no second one: putting the box back to dollars must not start another
    // conversion. The amount stays at 12.50.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Eingegebenes Datum hat falsches Format."));
    EXPECT_EQ(w->currentIndex(), usd);
    EXPECT_EQ(f->Betragseingabe[1]->text(), QStringLiteral("12.50"));
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(haushaltsplanung::offen());
}

// Follows the amounts of one item on the plan page: typed, saved to a file, dropped, loaded again,
// deleted, loaded once more and at last taken over into the working year.
TEST_F(Planfenster, PlanseiteRechnenEingebenSpeichernLadenUebernehmen)
{
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    QApplication::setActiveWindow(f);
    EXPECT_TRUE(f->variable_kosten[1]->isReadOnly());  // the sums are not typed
    // Looks at the last two characters alone, so it holds for any separator before the decimals.
    EXPECT_EQ(f->gesamt_ausgaben->text().right(3).mid(1), QStringLiteral("00"));
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    // Salaries of April to December, as income.
    EXPECT_EQ(f->gesamt_einnahmen->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("2700000"));
    EXPECT_TRUE(f->eingaben_verwerfen->isEnabled());

    f->Haushaltsposten_wahl->setCurrentIndex(miete);
    // The monthly fields take input for a single item such as the rent, which has to be chosen
    // first.
    ASSERT_FALSE(f->variable_kosten[3]->isReadOnly());
    f->variable_kosten[3]->setFocus();
    f->variable_kosten[3]->setText(QStringLiteral("25"));
    f->variable_kosten[4]->setFocus();  // leaving the field takes the amount
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 3), 25.0);
    EXPECT_EQ(f->gesamt_kosten[0]->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("2500"));
    // The total of the variable costs over all items follows at once; so far it consists of the 25
    // for March.
    EXPECT_EQ(f->plan().plan_summen(1, 2, 0, 0), 25.0);
    // A text that is no number counts as 0 when the field is left and adds nothing to the totals.
    f->variable_kosten[4]->setText(QStringLiteral("x"));
    f->variable_kosten[5]->setFocus();
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 4), 0.0);

    const QString datei = ordner.filePath(QStringLiteral("plan.kpl"));
    f->variable_kosten[6]->setText(QStringLiteral("7"));  // typed, not yet left: saving takes it
    f->speichere_als(datei);
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 6), 7.0);
    // Clears the plan and goes back to the first item, so the amounts found after loading can have
    // come from the file alone.
    f->neue_eingaben_verwerfen(true);
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 3), 0.0);
    EXPECT_EQ(f->Haushaltsposten_wahl->currentIndex(), 0);
    f->lade_externe_daten(datei);
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 3), 25.0);
    // 25 for March and 7 for June; the "x" of April counted as 0.
    EXPECT_EQ(f->plan().plan_summen(1, 2, 0, 0), 32.0);

    // Choosing an entry deletes at once, and the box goes back to row 0 so that the same entry can
    // be chosen again.
    f->loesch_auswahl->setCurrentIndex(1);  // all variable costs
    EXPECT_EQ(f->loesch_auswahl->currentIndex(), 0);
    EXPECT_EQ(f->plan().plan_summen(1, 1, miete, 3), 0.0);
    // Brings the deleted amounts back, as the take-over below must have something to write.
    f->lade_externe_daten(datei);

    QTest::mouseClick(f->gesamt_daten_uebernahme, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    // The plan shows the rent as a positive 25, while the working year keeps expenses negative.
    // The salary is income and stays positive.
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 13 + 3, QString()), -25.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, gehalt, 13 + 12, QString()), 3000.0);
    const QByteArray jahr = gespeichert(QStringLiteral("mit_plan"));
    EXPECT_TRUE(jahr.contains(d().plandaten_out(miete).toLatin1().left(20)));
    // Belongs to the search before it: an empty plan line would have an empty beginning, which
    // every file contains.
    EXPECT_FALSE(d().plandaten_out(miete).isEmpty());

    // The evaluation shows the plan taken over as "Soll".
    Haushalts_auswertung* auswertung = Haushalts_auswertung::instanz();
    auswertung->Auswahl->setCurrentIndex(miete);
    EXPECT_EQ(auswertung->anzeige[0]->headerItem()->text(2), QStringLiteral("Soll"));
    // Rows count from 0, so row 2 is March; with the comma removed, 25,00 reads 2500.
    EXPECT_EQ(auswertung->anzeige[0]->topLevelItem(2)->text(2).remove(QLatin1Char(',')), QStringLiteral("2500"));
    // The tear-down removes the plan window but not this one.
    delete auswertung;
}

} // namespace

namespace {

// Shrunk as far as it goes and enlarged again: the fields that follow the window's width take
// their widths from the window's size, not from the cut size they had at the smallest.
TEST_F(Planfenster, ShrunkToItsSmallestAndEnlargedTheFieldsFollowTheWindowAgain)
{
    haushaltsplanung* f = haushaltsplanung::instanz();
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    // Size and widths are taken once the window is exposed; all later widths are compared with
    // these.
    const QSize basis = f->size();
    const int breite[2] = {f->Texteingabe[0]->width(), f->Texteingabe[1]->width()};
    ASSERT_GT(breite[0], 100);
    // 64 by 64 lies below what the window allows, so it stops at its smallest size. The events are
    // processed after each step, so the fields are really laid out there before the window grows.
    for (const QSize s : {QSize(64, 64), basis + QSize(100, 50)}) {
        f->resize(s);
        QApplication::processEvents();
    }
    // The window is 100 wider than at the start, and so must the fields be. Adding the growth to
    // the widths cut at the smallest size would give another result.
    EXPECT_EQ(f->Texteingabe[0]->width(), breite[0] + 100);
    EXPECT_EQ(f->Texteingabe[1]->width(), breite[1] + 100);
    f->resize(basis);
    QApplication::processEvents();
    EXPECT_EQ(f->Texteingabe[0]->width(), breite[0]);
}

} // namespace
