/*
 * Drives the first-start setup window through its real widgets and checks that the visible lists,
 * the stored rows behind them and the saved year agree. One fixture takes the window by itself and
 * leaves it to a test to add a year; the other goes through App::neu_einrichten, so an empty year
 * and a data folder exist before the test begins. Both work on the process-wide state in
 * Felder_dim and programmzustand, which is reset before and after each test. Messages are
 * collected by a fake, and write or sync errors are injected through the dateizugriff hooks, which
 * a test must reset before it expects a save to work. A finished window goes by deferred deletion,
 * so tests deliver those events before they expect the pointer to be null.
 */
#include "ui/programm/einrichtungs_window.h"

#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/base/felder_dim.h"
#include "core/base/dateizugriff.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "support/zeilen_ablegen.h"
#include "ui/programm/anzeige_window.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/accounts/kontodaten.h"

#include <QDir>
#include "ui/household/haushaltsposteneingabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

using steuerzeichen::T;

// Holds the setup window without a year: Felder_dim::haushalts_daten is not filled here, so tests
// that finish the setup first push an empty KAVELO_daten or call App::neu_einrichten.
class Einrichtung : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Konstanten_definitionen::definiere_fehler();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::neuer_start = true;
        // Comes last, so that the window finds the new date object and the first-start flag
        // already set after the reset.
        fenster = Einrichtungs_window::instanz();
    }
    void TearDown() override
    {
        if (anzeige_window::offen())
            anzeige_window::instanz()->close();
        // A test may have finished the window already; the QPointer is then null and the delete
        // does nothing.
        delete fenster.data();
        // No event loop runs between tests, so pending deleteLater calls are delivered by hand,
        // while the global state that the windows may use is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programmzustand::zuruecksetzen();
    }
    // Goes through the current item, as a user's selection does, so the form is filled by the
    // window's own reaction. Rows count from 0.
    void waehle_posten(int r) { fenster->hausposten_auswahl->setCurrentItem(fenster->hausposten_auswahl->topLevelItem(r)); }
    void waehle_konto(int r) { fenster->konten_auswahl->setCurrentItem(fenster->konten_auswahl->topLevelItem(r)); }
    // The row must exist: topLevelItem gives null outside the list, and the result is used
    // unchecked.
    QString listen_text(Zeilen_zieh_liste* l, int r) { return l->topLevelItem(r)->text(0); }

    Meldungen_fake meldungen;
    // Turns null by itself when the window is destroyed, which is how the tests tell a closed
    // setup from one that stayed open.
    QPointer<Einrichtungs_window> fenster;
};

TEST_F(Einrichtung, OpensWithTheDefaultRowsAndNothingSelected)
{
    EXPECT_EQ(fenster->size(), QSize(780, 570));
    EXPECT_EQ(fenster->pos(), QPoint(100, 40));
    EXPECT_EQ(fenster->hausposten_auswahl->topLevelItemCount(), 10);
    EXPECT_EQ(fenster->konten_auswahl->topLevelItemCount(), 7);
    // The list widget and the stored rows are two separate copies of the same data, so both are
    // counted.
    EXPECT_EQ(fenster->haushaltsposten_vorgaben.size(), 10);
    EXPECT_EQ(fenster->Bankposten_vorgaben.size(), 7);
    EXPECT_EQ(listen_text(fenster->hausposten_auswahl, 0), QStringLiteral("-Gehalt"));
    // -1 stands for no selected row; the take-over buttons stay disabled in that state.
    EXPECT_EQ(fenster->gewaehlter_haus_posten, -1);
    EXPECT_EQ(fenster->gewaehlter_bank_posten, -1);
    EXPECT_FALSE(fenster->eingabe_ok->isEnabled());
    EXPECT_FALSE(fenster->konto_eingabe_ok->isEnabled());
    EXPECT_FALSE(fenster->kontotabpanel->isEnabled());
    EXPECT_TRUE(anzeige_window::instanz()->text().startsWith(QStringLiteral("Willkommen")));
}

TEST_F(Einrichtung, HouseholdItemFormAndTakeOver)
{
    // The stored name "-Gehalt" appears in the form without its leading minus, and the take-over
    // below puts the minus back: "Lohn" typed becomes "-Lohn" in both the list and the stored row.
    waehle_posten(0);
    EXPECT_EQ(fenster->Name_haushaltsposten->text(), QStringLiteral("Gehalt"));
    EXPECT_EQ(fenster->haushaltsposten_art->currentIndex(), 1);
    EXPECT_FALSE(fenster->haushaltsposten_art->isEnabled());
    EXPECT_FALSE(fenster->posten_loeschen->isEnabled());
    fenster->Name_haushaltsposten->setText(QStringLiteral("Lohn"));
    fenster->eingabe_ok->click();
    EXPECT_EQ(listen_text(fenster->hausposten_auswahl, 0), QStringLiteral("-Lohn"));
    // A stored household row has eight fields: the name, the kind (1, as the combo box index
    // above) and six sub-items, of which the last four are empty here. The QString around the
    // first separator makes the leading + join strings.
    EXPECT_EQ(fenster->haushaltsposten_vorgaben[0],
              "-Lohn" + QString(T) + "1" + T + "Gehalt" + T + "Zulagen" + T + T + T + T);

    waehle_posten(3);  // Auto: no reading yet, refused, and the list keeps the old name
    EXPECT_EQ(fenster->haushaltsposten_art->currentIndex(), 2);
    EXPECT_TRUE(fenster->gefahrene_strecke->isEnabled());
    fenster->Name_haushaltsposten->setText(QStringLiteral("Wagen"));
    fenster->eingabe_ok->click();
    // Counts from the start of the test, so it also shows that the take-over of "Lohn" raised no
    // message.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(listen_text(fenster->hausposten_auswahl, 3), QStringLiteral("Auto"));
    // Only the reading is typed again; that the row becomes "Wagen" below shows that the refused
    // take-over left the typed name in the form. The German "1.980,5" is stored as 1980.50, with a
    // decimal point, two decimals and no thousands separator.
    fenster->gefahrene_strecke->setText(QStringLiteral("1.980,5"));
    fenster->eingabe_ok->click();
    EXPECT_EQ(fenster->haushaltsposten_vorgaben[3].section(T, 1, 1), QStringLiteral("2:0:1980.50"));
    EXPECT_EQ(listen_text(fenster->hausposten_auswahl, 3), QStringLiteral("Wagen"));

    waehle_posten(2);  // Wohnen becomes a car-cost item and back
    fenster->haushaltsposten_art->setCurrentIndex(2);
    // Choosing kind 2 fills in suggested sub-items but leaves the sixth slot empty; going back to
    // kind 0 clears the suggestions again.
    EXPECT_EQ(fenster->unter_posten[0]->text(), QStringLiteral("Kraftstoff"));
    EXPECT_EQ(fenster->unter_posten[5]->text(), QString());
    fenster->haushaltsposten_art->setCurrentIndex(0);
    EXPECT_EQ(fenster->unter_posten[1]->text(), QString());

    fenster->neuer_haushaltsposten->click();
    // A new item gets its list row at once, and declining it must take that row away again, or the
    // list would be one longer than the stored rows.
    EXPECT_EQ(fenster->hausposten_auswahl->topLevelItemCount(), 11);
    fenster->keine_uebernahme->click();
    EXPECT_EQ(fenster->hausposten_auswahl->topLevelItemCount(), 10);
    EXPECT_EQ(fenster->haushaltsposten_vorgaben.size(), 10);
}

// The list rows, and the name field of each stored row: after every drop they must agree.
void gleich_wie_gespeichert(Zeilen_zieh_liste* l, const QStringList& gespeichert)
{
    // Stops before the loop reads rows that do not exist. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(l->topLevelItemCount(), gespeichert.size());
    for (int r = 0; r < gespeichert.size(); ++r)
        EXPECT_EQ(l->topLevelItem(r)->text(0), gespeichert[r].section(QChar(9), 0, 0)) << "row " << r;
}

TEST_F(Einrichtung, DroppedItemRowsMoveInTheListAndTheStoredRowsAlike)
{
    fenster->show();
    auto* l = fenster->hausposten_auswahl;
    zeile_ablegen(l, 0, 3);  // the fixed row stays first
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Der Posten Gehalt lässt sich beim Einrichten nicht verschieben"));
    gleich_wie_gespeichert(l, fenster->haushaltsposten_vorgaben);
    EXPECT_EQ(listen_text(l, 0), QStringLiteral("-Gehalt"));
    EXPECT_EQ(fenster->Name_haushaltsposten->text(), QStringLiteral("Gehalt"));

    // "Computer" is the last of the ten rows. The dropped row becomes the current one, so the form
    // follows it to row 1.
    zeile_ablegen(l, 9, 0);  // onto the fixed row: lands at row 1
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Der Posten Gehalt bleibt beim Einrichten in der 1. Position"));
    gleich_wie_gespeichert(l, fenster->haushaltsposten_vorgaben);
    EXPECT_EQ(listen_text(l, 1), QStringLiteral("Computer"));
    EXPECT_EQ(l->indexOfTopLevelItem(l->currentItem()), 1);
    EXPECT_EQ(fenster->Name_haushaltsposten->text(), QStringLiteral("Computer"));

    // Remembered because an allowed move must add no message to the two refusals so far.
    const qsizetype meldungen_vorher = meldungen.dialoge.size();
    fenster->Name_haushaltsposten->setText(QStringLiteral("Rechner"));  // typed, not taken over
    zeile_ablegen(l, 1, 4);
    EXPECT_EQ(meldungen.dialoge.size(), meldungen_vorher);
    gleich_wie_gespeichert(l, fenster->haushaltsposten_vorgaben);
    EXPECT_EQ(listen_text(l, 4), QStringLiteral("Computer"));
    // The selected index has to follow the moved row from 1 to 4, while the text typed but not
    // taken over stays in the form.
    EXPECT_EQ(fenster->gewaehlter_haus_posten, 4);
    EXPECT_EQ(fenster->Name_haushaltsposten->text(), QStringLiteral("Rechner"));

    // Before the last drop Auto was at index 4 and Computer at 1; afterwards Auto is at 3 and
    // Computer at 4. Had only the list moved, deleting index 4 would remove Auto from the stored
    // rows, hence the check for both names below.
    fenster->posten_loeschen->click();  // deletes the row the form shows, from both
    gleich_wie_gespeichert(l, fenster->haushaltsposten_vorgaben);
    EXPECT_FALSE(fenster->haushaltsposten_vorgaben.join(QChar(10)).contains(QStringLiteral("Computer")));
    EXPECT_TRUE(fenster->haushaltsposten_vorgaben.join(QChar(10)).contains(QStringLiteral("Auto")));
}

TEST_F(Einrichtung, DroppedAccountRowsMoveInTheListAndTheStoredRowsAlike)
{
    fenster->show();
    auto* l = fenster->konten_auswahl;
    zeile_ablegen(l, 0, 2);
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Das Konto Kasse lässt sich beim Einrichten nicht verschieben"));
    gleich_wie_gespeichert(l, fenster->Bankposten_vorgaben);
    // Sparbuch goes from row 3 to row 1, since row 0 is fixed. That shifts only rows 1 and 2, so
    // Kreditkonto is still at row 5 for the next drop.
    zeile_ablegen(l, 3, 0);
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Das Konto Kasse bleibt beim Einrichten in der 1. Position"));
    gleich_wie_gespeichert(l, fenster->Bankposten_vorgaben);
    EXPECT_EQ(listen_text(l, 1), QStringLiteral("Sparbuch"));
    EXPECT_EQ(fenster->Name_konto->text(), QStringLiteral("Sparbuch"));
    zeile_ablegen(l, 5, 2);
    gleich_wie_gespeichert(l, fenster->Bankposten_vorgaben);
    EXPECT_EQ(listen_text(l, 2), QStringLiteral("Kreditkonto"));
    EXPECT_EQ(fenster->Name_konto->text(), QStringLiteral("Kreditkonto"));
}

TEST_F(Einrichtung, AccountFormAndTakeOver)
{
    waehle_konto(0);
    // Unlike the household form, the account form shows the leading minus of the fixed row; the
    // message below names the account without it.
    EXPECT_EQ(fenster->Name_konto->text(), QStringLiteral("-Kasse"));
    EXPECT_TRUE(fenster->Name_konto->isReadOnly());
    EXPECT_FALSE(fenster->kontoart->isEnabled());
    fenster->loesche_konto->click();
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Das Konto Kasse ist in diesem Formular nicht löschbar"));

    waehle_konto(1);
    EXPECT_TRUE(fenster->sollzinssatz->isEnabled());
    EXPECT_EQ(fenster->Zinsuebernahmeperiode->currentIndex(), 1);
    fenster->kontostand->setText(QStringLiteral("12,345"));
    fenster->sollzinssatz->setText(QStringLiteral("x"));
    fenster->konto_eingabe_ok->click();
    // Two fields are filled with doubtful input at once, and the text must hold exactly one
    // carriage return, that is, two lines.
    EXPECT_EQ(meldungen.dialoge.back().text.count(QChar(13)), 1);
    fenster->kontostand->setText(QStringLiteral("1.234,5"));
    fenster->sollzinssatz->setText(QStringLiteral("12,75"));
    fenster->konto_eingabe_ok->click();
    // Field 1 holds the balance with two decimals and field 6 the interest rate with three, so
    // "12,75" is stored as 12.750.
    EXPECT_EQ(fenster->Bankposten_vorgaben[1].section(T, 1, 1), QStringLiteral("1234.50"));
    EXPECT_EQ(fenster->Bankposten_vorgaben[1].section(T, 6, 6), QStringLiteral("12.750"));
    // A successful take-over also drops the selection.
    EXPECT_EQ(fenster->gewaehlter_bank_posten, -1);

    fenster->neues_konto->click();
    EXPECT_EQ(fenster->Name_konto->text(), QStringLiteral("Neues Konto"));
    fenster->kontoart->setCurrentIndex(6);
    EXPECT_FALSE(fenster->bilanziert->isEnabled());
    fenster->konto_eingabe_ok->click();
    EXPECT_EQ(fenster->Bankposten_vorgaben.size(), 8);
    // Eight separators make nine fields; a new account must be stored with the full row even where
    // fields are empty.
    EXPECT_EQ(fenster->Bankposten_vorgaben[7].count(T), 8);
}

TEST_F(Einrichtung, NoCloseBoxAndAFailedFinishStays)
{
    fenster->close();
    EXPECT_TRUE(fenster);
    QTemporaryDir tmp;
    // The finish works on the first year in this list, which the fixture leaves empty.
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Felder_dim::grunddatei_pfad = tmp.path() + QStringLiteral("/datei");
    // Opening for writing creates a plain file at the very path the data folder should have, so
    // the folder cannot be created there and the finish has to fail.
    QFile datei(Felder_dim::grunddatei_pfad);  // a file where the folder should be
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_FALSE(fenster->Weiter_Action());
    EXPECT_TRUE(Felder_dim::neuer_start);
    EXPECT_TRUE(fenster);
    EXPECT_FALSE(meldungen.dialoge.isEmpty());
}

// A failure that is no failed write (here: one thrown from the sync of the new file) puts the
// empty year and the first start back as a failed save does.
TEST_F(Einrichtung, AnyFailureOfTheFinishPutsTheEmptyYearBack)
{
    QTemporaryDir tmp;
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    // Kept to compare identity: after the failure the very same object must be at the front, not
    // merely another empty year.
    const KAVELO_daten* leer = Felder_dim::haushalts_daten.front().get();
    Felder_dim::grunddatei_pfad = tmp.path() + QStringLiteral("/Daten/");
    // An exception instead of an error code takes a different way out of the save. It must be
    // caught within the click and its text shown in a message.
    dateizugriff::eingriffe().datei_sync = [](int) -> int { throw std::runtime_error("Datenträger entfernt"); };
    QTest::mouseClick(fenster->Weiter, Qt::LeftButton);
    // Without this reset the second click below would fail in the same way.
    dateizugriff::zuruecksetzen();
    EXPECT_TRUE(fenster);
    EXPECT_TRUE(Felder_dim::neuer_start);
    EXPECT_EQ(Felder_dim::haushalts_daten.front().get(), leer);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.back().text.contains(QStringLiteral("Datenträger entfernt")));
    QTest::mouseClick(fenster->Weiter, Qt::LeftButton);  // the next try goes through
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenster);
    EXPECT_FALSE(Felder_dim::neuer_start);
}

} // namespace

namespace {

// A first start: the setup window over the empty year, its data folder in a temporary directory.
struct Ersteinrichtung : testing::Test {
    Meldungen_fake meldungen;
    // Being a member, the directory outlives TearDown and is removed only with the fixture, after
    // the windows are closed.
    QTemporaryDir tmp;

    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Konstanten_definitionen::definiere_fehler();
        Felder_dim::datumf = std::make_unique<Datum>();
        // A fixed date makes the year, and with it the file name KAVELO2024.kvd, independent of
        // the clock. It has to be set before neu_einrichten creates the year.
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::grunddatei_pfad = tmp.path() + QStringLiteral("/Daten/");
        Felder_dim::neuer_start = true;
        App::neu_einrichten();
    }
    void TearDown() override
    {
        // A test that stopped early may have left no year, and front() on an empty list is
        // undefined.
        if (!Felder_dim::haushalts_daten.empty())
            Felder_dim::haushalts_daten.front()->schliesse_fenster(0);
        programmzustand::zuruecksetzen();
    }
};

TEST_F(Ersteinrichtung, AFirstStartOpensTheSetupAndItsFinishSavesTheYear)
{
    ASSERT_FALSE(Felder_dim::haushalts_daten.empty());
    EXPECT_EQ(Felder_dim::haushalts_daten.front()->gueltiges_jahr, 2024);
    QPointer<Einrichtungs_window> fenster = Einrichtungs_window::instanz();
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->isVisible());
    anzeige_window::instanz()->close();

    EXPECT_TRUE(fenster->Weiter_Action());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenster);
    EXPECT_FALSE(Felder_dim::neuer_start);
    EXPECT_TRUE(QFile::exists(tmp.path() + QStringLiteral("/Daten/KAVELO2024.kvd")))
        << QDir(tmp.path() + QStringLiteral("/Daten")).entryList().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Felder_dim::haushalts_daten.front()->daten_version, 103);
}

// The setup's posting periods are month counts whatever the interest period: the account window's
// interest page shows each account's own, and a take-over that changes nothing there keeps it.
TEST_F(Ersteinrichtung, TheAccountWindowShowsAndKeepsTheSetupsPostingPeriods)
{
    QPointer<Einrichtungs_window> setup = Einrichtungs_window::instanz();
    ASSERT_TRUE(setup);
    anzeige_window::instanz()->close();
    QTest::mouseClick(setup->Weiter, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(setup);
    meldungen.dialoge.clear();  // the settings file of this test has no folder
    // Taken only after the finish, which puts a newly built year in the place of the empty one; a
    // reference taken earlier would be to the old object.
    KAVELO_daten& jahr = *Felder_dim::haushalts_daten.front();
    namespace KD = Konstanten_definitionen;
    const auto code = [&](int p) {
        return static_cast<int>(jahr.monat_out_bin(KD::k_konto, p, KD::k_pos_kto_uebernahmeperiode, QString()));
    };

    Menu menue;
    App::handler_binden(menue);
    // The action must be enabled before it is triggered, because Qt ignores trigger() on a
    // disabled action.
    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("MenEin_Kpost"))->trigger();
    QPointer<Kontodaten> k = Kontodaten::instanz();
    ASSERT_TRUE(k);
    k->show();
    struct Fall {
        const char* name;
        int code;
        // A pointer to member lets the table name a button without a window; it is applied to the
        // open one with k->*f.knopf.
        QRadioButton* Kontodaten::*knopf;
        // The expected month field: code -3 shows "3". Kreditkonto and Hypothek both store -1 yet
        // check different buttons, and the field is empty where posting follows the interest
        // period.
        const char* monate;
    };
    // Positions 2, 6, 7, 4: daily interest posted quarterly and monthly, monthly posted monthly,
    // daily posted yearly.
    const Fall faelle[] = {
        {"Girokonto", -3, &Kontodaten::zinsuebernahme_alle, "3"},
        {"Kreditkonto", -1, &Kontodaten::zinsuebernahme_alle, "1"},
        {"Hypothek", -1, &Kontodaten::perioden_zins_uebernahme, ""},
        {"Sparbuch", -12, &Kontodaten::zinsuebernahme_alle, "12"},
    };
    for (const Fall& f : faelle) {
        int p = 1;
        // Account positions count from 1, while list rows count from 0, hence p - 1 below. If the
        // name is not found, p ends at typanz_konto + 1 and the assertion stops the test.
        while (p <= jahr.typanz_konto && jahr.b_typ_out(KD::k_konto, p, 0) != QLatin1String(f.name))
            ++p;
        ASSERT_LE(p, jahr.typanz_konto) << f.name;
        ASSERT_EQ(code(p), f.code) << f.name;
        QTreeWidgetItem* zeile = k->kontoauswahl->topLevelItem(p - 1);
        // Item views take mouse input on their viewport, so the click goes there, in the middle of
        // the row; the name check after it shows that the right account was hit.
        QTest::mouseClick(k->kontoauswahl->viewport(), Qt::LeftButton, {},
                          k->kontoauswahl->visualItemRect(zeile).center());
        ASSERT_EQ(k->Konto_namen->text(), QLatin1String(f.name));
        QTest::mouseClick(k->Allgemein->tabBar(), Qt::LeftButton, {}, k->Allgemein->tabBar()->tabRect(1).center());
        ASSERT_EQ(k->Allgemein->currentIndex(), 1) << f.name;
        EXPECT_TRUE((k->*f.knopf)->isChecked()) << f.name;
        EXPECT_EQ(k->alle_monate->text(), QLatin1String(f.monate)) << f.name;
        // Nothing was edited, so taking over must write back the same code; a form that showed the
        // wrong button would change it here.
        QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
        EXPECT_EQ(code(p), f.code) << f.name;
    }
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.front().text.toStdString();
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

TEST_F(Einrichtung, QuitEndsAtOnceOnlyDuringAFirstStart)
{
    int beendet = 0;
    // The callback refers to the local counter, so it is removed again at the end of the test,
    // before the counter goes out of scope.
    Programm_ende::ende_setzen([&] { ++beendet; });
    fenster->PushButton1->click();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    // Opened later in a normal run, with unsaved work: the save question comes first. (A run of
    // its own: the end decided above is no more.)
    Dienstprogramme::speichern_zuruecksetzen();
    Felder_dim::neuer_start = false;
    Felder_dim::inf_speicher_flag = true;  // changed settings
    // Queued before the click, because the question is asked and answered inside it. Cancelling
    // must leave the count at 1.
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    fenster->PushButton1->click();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    Programm_ende::ende_setzen({});
}

} // namespace

namespace {

// The first year is built aside: a failed save leaves the empty year, and a year with data of
// its own is never added to.
TEST_F(Einrichtung, TheFirstYearTakesThePlaceOfTheEmptyOneOnlyWhenSaved)
{
    if (anzeige_window::offen())
        anzeige_window::instanz()->close();
    Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
    QTemporaryDir tmp;
    Felder_dim::grunddatei_pfad = tmp.path() + QStringLiteral("/Daten/");
    App::neu_einrichten();
    KAVELO_daten* leer = Felder_dim::haushalts_daten.front().get();
    // Makes each write report failure, so the finish gets as far as saving the new year and fails
    // there.
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long { return -1; };
    EXPECT_FALSE(fenster->Weiter_Action());
    dateizugriff::zuruecksetzen();
    EXPECT_EQ(Felder_dim::haushalts_daten.front().get(), leer);
    // No account in the empty year shows that the default accounts were built in another object
    // and not left behind here.
    EXPECT_EQ(leer->typanz_konto, 0);
    EXPECT_TRUE(Felder_dim::neuer_start);
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // Gives the year data of its own. The write hook is already reset, so the refusal that follows
    // comes from that data and not from a failed save, and no year file may appear.
    leer->neues_daten_item(Konstanten_definitionen::k_konto);
    leer->neues_daten_item(Konstanten_definitionen::k_konto);
    EXPECT_FALSE(fenster->Weiter_Action());
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/Daten/KAVELO2024.kvd")));
}

} // namespace
