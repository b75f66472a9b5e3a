// The main window on a small working year: overview sums and balances, the booking list, a
// delete from its menu, the display kinds, a new day, a new year and the resize share.
#include "ui/household/hauptfenster_fixture.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/household/haushalts_window.h"
#include "support/dateidialog.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"

#include "support/zu_enge_texte.h"
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Each test built on this fixture starts with one booking: 500 from Giro to the item Miete on 5
// March 2024. The -500.00 that the tests below expect in month, year, balance and balance sum
// comes from it, so changing that booking changes nearly every expected figure.
struct Hauptfenster : hauptfenster_fixture::Test {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        // A fatal assertion inside the base set-up only leaves that function. Without this return
        // the lines below would go on working with a fixture that is only half built.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(d().haupt_window, static_cast<Hauptfenster_verbindung*>(w));
        // Opened with the panel closed, the window leaves the input menu items enabled.
        EXPECT_TRUE(Felder_dim::Eingabe_flag);
        // The arguments run date, source account, target account, item, amount; the 0 means no
        // target account, so this is an expense and not a transfer. It is taken in after the
        // window exists, so the lists must follow the new booking by themselves.
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
    }
    // Collects the first column of the top-level rows in the order shown. Comparing it with a full
    // list therefore checks names, order and number of rows at once.
    QStringList spalte0(QTreeWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            t << l->topLevelItem(i)->text(0);
        return t;
    }
};

TEST_F(Hauptfenster, ShowsTheYearsSumsAndBalances)
{
    EXPECT_EQ(w->windowTitle(), "KAVELO : Buchungseingabe für Haushalt und Konten");
    EXPECT_EQ(spalte0(w->haus_ListBox), QStringList({"Miete", "Gehalt", "Auto"}));
    EXPECT_EQ(spalte0(w->konten_ListBox), QStringList({"Giro", "Kasse", "Dollar", "Depot"}));
    EXPECT_EQ(w->ausein_listbox->topLevelItemCount(), 2);
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(1), "Monatsist");
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(2), "Jahresist");
    // Trimmed, because the expected cells have exactly one blank between amount and symbol, and
    // that blank is written out in the strings below.
    const QString euro = waehrungsverwaltung::e_waehrung(QStringLiteral("EUR")).trimmed();
    // Column 1 is the month and column 2 the year. The booking of 5 March lies in the displayed
    // month, so Miete already shows it in column 1.
    EXPECT_EQ(zelle(w->haus_ListBox, 0, 1), "-500.00 " + euro);
    EXPECT_EQ(zelle(w->haus_ListBox, 1, 2), "0.00 " + euro);
    EXPECT_EQ(zelle(w->konten_ListBox, 0, 1), "-500.00 " + euro);
    EXPECT_EQ(zelle(w->konten_ListBox, 1, 1), "0.00 " + euro);
    EXPECT_EQ(zelle(w->bilanzsumme, 0, 0), "Bilanzsumme");
    EXPECT_EQ(zelle(w->bilanzsumme, 0, 1), "-500.00 " + euro);
    EXPECT_EQ(w->kontodatum->text(), "15.03.2024");
    EXPECT_EQ(w->Haushaltsdatum->text(), "März 2024");
    // the entry panel starts closed; headings of the booking list
    EXPECT_FALSE(w->eingabe_offen());
    EXPECT_EQ(w->anzeige->headerItem()->text(0), "Datum");
    EXPECT_EQ(w->anzeige->headerItem()->text(6), "Betrag");
    EXPECT_TRUE(w->anzeige->isColumnHidden(7));
    EXPECT_EQ(Fensterbearbeitung::fenster_typ[0], "home");
}

TEST_F(Hauptfenster, ABookingReachesListAndOverviewAndLeavesThroughTheMenu)
{
    // Serves both as the row count before the booking and as the index of the new row: the booking
    // of 12 March sorts behind that of 5 March, so with one row before, the new one is row 1.
    const int vorher = w->anzeige->topLevelItemCount();
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240312, giro, 0, miete, 100), Buchungsmodus::neu));
    ASSERT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    EXPECT_TRUE(w->daten_verfuegbar_flag);
    EXPECT_TRUE(zelle(w->anzeige, vorher, 6).startsWith("-100.00"));
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-600.00"));
    EXPECT_TRUE(zelle(w->konten_ListBox, 0, 1).startsWith("-600.00"));

    // held for changing elsewhere: the delete is refused
    auto b = d().eingabenn[static_cast<size_t>(vorher)];
    // The mark sits on the booking itself, not on the list row. While it is set, the menu's delete
    // must leave the row in place and report through a dialog.
    b->edit_flag = true;
    w->anzeige->setCurrentItem(w->anzeige->topLevelItem(vorher));
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher + 1);
    EXPECT_FALSE(meldungen.dialoge.empty());
    b->edit_flag = false;
    // The same row is still current after the refusal, so the action is repeated without selecting
    // again. The sums go from -600 back to -500.
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_EQ(w->anzeige->topLevelItemCount(), vorher);
    // The booking vector holds one entry more than the list has rows: with one row left its size
    // is 2, and the last booking stands at size - 2.
    EXPECT_EQ(d().eingabenn.size(), static_cast<size_t>(vorher) + 1);
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));
    EXPECT_TRUE(zelle(w->konten_ListBox, 0, 1).startsWith("-500.00"));
}

TEST_F(Hauptfenster, SelectionFeedsTheDetailSlot)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240306, kasse, 0, miete, 20), Buchungsmodus::neu));
    ASSERT_GE(w->anzeige->topLevelItemCount(), 2);
    w->anzeige->setCurrentItem(w->anzeige->topLevelItem(1));
    // Row and vector index agree here, so row 1 is the Kasse booking of 6 March. Slot 0 must hold
    // that very entry, and it must be empty again once nothing is selected.
    EXPECT_EQ(Fensterbearbeitung::fenster_daten[0], d().eingabenn[1]);
    EXPECT_EQ(Fensterbearbeitung::fenster_liste[0], "-100001");
    w->anzeige->clearSelection();
    EXPECT_EQ(Fensterbearbeitung::fenster_daten[0], nullptr);
}

TEST_F(Hauptfenster, DisplayKinds)
{
    // The window starts with Monatsist and Jahresist. Kind 2 replaces both headings; going on to
    // kind 1 then shows that the columns can be switched back to months.
    w->_men_anzeige_art_Action(2);
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(1), "Jahresist");
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(2), "Jahressoll");
    w->_men_anzeige_art_Action(1);
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(2), "Monatssoll");
    // The cells must be filled again along with the headings. The 500 lies in the current month,
    // so the month column shows it in full.
    EXPECT_TRUE(zelle(w->haus_ListBox, 0, 1).startsWith("-500.00"));
}

TEST_F(Hauptfenster, ANewDayCarriesTheBalances)
{
    d().starte_timer();
    EXPECT_TRUE(w->datum_ueberpruefung_qt->isActive());
    // Gives the date check its day as year, month and day without separators, so the change from
    // 15 to 16 March needs no waiting. The action is then called directly instead of through its
    // timer.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20240316");
    w->datum_ueberpruefung_Action();
    EXPECT_EQ(d().aktuelles_datum, 20240316);
    EXPECT_EQ(w->kontodatum->text(), "16.03.2024");
    // No booking falls on the new day, so Giro must carry over the -500 of the day before.
    EXPECT_EQ(d().aktueller_tages_kontostand(giro, 76).trimmed(), "-500.00");
    EXPECT_GE(w->datum_ueberpruefung_qt->interval(), 6000);
}

TEST_F(Hauptfenster, ANewYearTakesOverTheOpenWindow)
{
    // Blank lines up to the fixed count come first, because the path line below is assigned by
    // index and that index has to exist.
    Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
    Felder_dim::inf_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20250102");
    // Keeps the address of the old year's data. After the change d() yields a different object,
    // while the old one is still read through this pointer and so has to outlive the change.
    KAVELO_daten* alt = &d();
    try {
        w->datum_ueberpruefung_Action();
    } catch (const std::exception& e) {
        // FAIL leaves the test at once, so the checks below do not run on a year change that
        // stopped halfway.
        FAIL() << e.what();
    }
    ASSERT_EQ(d().gueltiges_jahr, 2025);
    EXPECT_NE(&d(), alt);
    // Window and data refer to each other, so both directions have to move to the new year, and
    // the window flag has to pass from the old data to the new.
    EXPECT_EQ(w->speicher, &d());
    EXPECT_EQ(d().haupt_window, static_cast<Hauptfenster_verbindung*>(w));
    EXPECT_TRUE(d().fenster_flag);
    EXPECT_FALSE(alt->fenster_flag);
    EXPECT_EQ(w->kontodatum->text(), "02.01.2025");
    EXPECT_EQ(spalte0(w->konten_ListBox), QStringList({"Giro", "Kasse", "Dollar", "Depot"}));
    // the balances shown are those of the new working year
    EXPECT_EQ(zelle(w->konten_ListBox, 0, 1), d().aktueller_tages_kontostand(giro, -1).trimmed() + " " +
                                                 waehrungsverwaltung::e_waehrung("EUR").trimmed());
}

TEST_F(Hauptfenster, WideningSharesTheWidthBetweenTheHalves)
{
    w->show();
    QApplication::processEvents();
    // Height of the window outside its content area. Adding it to 580 gives the content exactly
    // that height, however tall the menu bar is.
    const int leiste = w->height() - w->inhalt->height();
    w->resize(700, 580 + leiste);
    QApplication::processEvents();
    EXPECT_EQ(w->inhalt->width(), 700);
    // At a content width of 634 the lists are 366 and 238 wide, the second at x 386. With 66
    // pixels more, each grows by 32 (398 and 270), and the account list moves right by 32 to 418;
    // the last 2 pixels widen the right margin from 10 to 12.
    EXPECT_EQ(w->haus_ListBox->width(), 398);
    EXPECT_EQ(w->konten_ListBox->x(), 418);
    EXPECT_EQ(w->konten_ListBox->width(), 270);
    EXPECT_EQ(w->haus_ListBox->columnWidth(0), 132);
    EXPECT_EQ(w->konten_ListBox->columnWidth(0), 129);
    EXPECT_TRUE(Felder_dim::fenster_grunddaten.value(0).contains(";700;"));
    // The balance sum takes the account list's left edge, width and columns, also when the
    // window narrows again.
    for (const int breite : {700, 660}) {
        // The first pass asks for the width already set and checks the widened state; the second
        // asks for 40 pixels less.
        w->resize(breite, 580 + leiste);
        QApplication::processEvents();
        EXPECT_EQ(w->bilanzsumme->x(), w->konten_ListBox->x()) << breite;
        EXPECT_EQ(w->bilanzsumme->width(), w->konten_ListBox->width()) << breite;
        EXPECT_EQ(w->bilanzsumme->columnWidth(0), w->konten_ListBox->columnWidth(0)) << breite;
    }
}

} // namespace

namespace {

TEST_F(Hauptfenster, TheEntryPanelOpensAndClosesWithItsTriangle)
{
    w->show();
    QApplication::processEvents();
    EXPECT_FALSE(w->eingabe_von_haushaltsdaten->isVisible());
    // Closed, the two upper lists take the panel's room; the window keeps its size.
    // At the Part's width of 634, or wider where the panel's captions need it: the two halves
    // share what is more.
    const auto halb = [](const QRect& r, int x, int breite) {
        // Keeps the rectangle's own y and height but takes x and width from the caller, so the
        // comparisons below test only the vertical placement and hold at whatever width the
        // captions force.
        return QRect(x, r.y(), breite, r.height());
    };
    const int mehr = w->inhalt->width() - 634;
    EXPECT_GE(mehr, 0);
    const QRect haus_zu = w->haus_ListBox->geometry(), konten_zu = w->konten_ListBox->geometry();
    // The panel's room is 177 pixels. Closed, the list starts at 226 - 177 = 49 and is 337 high;
    // open, it starts at 226 and is 160 high. Its lower edge is at 386 both times.
    EXPECT_EQ(halb(haus_zu, 4, 366), QRect(4, 226 - 177, 366, 160 + 177));
    EXPECT_EQ(halb(konten_zu, konten_zu.x(), 238), QRect(konten_zu.x(), 226 - 177, 238, 160 + 177));
    EXPECT_EQ(haus_zu.x(), 4);
    // QRect::right() is x + width - 1, here 4 + 366 - 1 = 369. The difference of 17 thus means 16
    // free pixels between the lists, at any width.
    EXPECT_EQ(konten_zu.x() - haus_zu.right(), 386 - 369);
    EXPECT_GE(haus_zu.width(), 366);
    EXPECT_GE(konten_zu.width(), 238);
    EXPECT_LE(konten_zu.right(), w->inhalt->width() - 10);
    const QRect zu = w->geometry();
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    EXPECT_TRUE(w->eingabe_von_haushaltsdaten->isVisible());
    EXPECT_EQ(w->geometry(), zu);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(w), QStringList());
    EXPECT_EQ(w->haus_ListBox->geometry(), QRect(4, 226, haus_zu.width(), 160));
    // The booking list spans both halves, so it takes all the extra width, while the upper lists
    // share it.
    EXPECT_EQ(w->anzeige->geometry(), QRect(4, 429, 617 + mehr, 146));
    EXPECT_EQ(w->Eingabe_ok->text(), "Buchen");
    EXPECT_EQ(w->umschaltung_eingabe->currentText(), "Standart");
    EXPECT_EQ(w->Datumeingabe->maxLength(), 10);
    EXPECT_EQ(w->Betragseingabe->maxLength(), 15);
    // pages follow the entry kind; typed text stays on a hidden page
    w->Belegnr->setText("A-17");
    w->umschaltung_eingabe->setCurrentIndex(2);
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 2);
    w->umschaltung_eingabe->setCurrentIndex(0);
    EXPECT_EQ(w->Belegnr->text(), "A-17");
    EXPECT_EQ(w->Label8.count(4), 1u);
    EXPECT_FALSE(w->Betrag[1]->isEnabled());
}

// Adds a real menu to the window so that its items and shortcuts can be used. Unlike the fixture
// above it makes no booking; the tests add their own.
struct Hauptfenster_leiste : hauptfenster_fixture::Test {
    Menu menue;
    void SetUp() override
    {
        // The bar and the export callback are in place before the base set-up runs, so that the
        // window finds them from its start.
        App::menue_leiste_setzen(&menue);
        KD::export_menue_anzeige = [this](const QStringList& namen) { menue.export_eintraege_setzen(namen); };
        hauptfenster_fixture::Test::SetUp();
    }
    void TearDown() override
    {
        // The window is taken down first, while the menu still exists. Callback and bar pointer
        // are then cleared, because both refer to this fixture object and would dangle in the next
        // test.
        hauptfenster_fixture::Test::TearDown();
        KD::export_menue_anzeige = {};
        App::menue_leiste_setzen(nullptr);
    }
    QByteArray lesen(const QString& name) const { return testumgebung::inhalt(ordner.filePath(name)); }
};

// Another window in front: save as text, export and the display kinds of the main window's
// own bar serve the main window, and Ctrl+5 typed into its booking list too.
TEST_F(Hauptfenster_leiste, ItsOwnBarAndShortcutsServeTheMainWindow)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
    // The text before the first tab, "Kavelo", is the name under which the format appears in the
    // export menu. The menu is filled from this list by the next call, so the order matters.
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    KD::initialisiere_export_menue();
    w->show();
    QWidget anderes;
    ASSERT_TRUE(menue_leiste::nach_vorne(&anderes));

    // Answers the save dialog in advance, so it has to be set before the menu item is chosen; the
    // second export gets its own name the same way.
    meldungen.dateinamen = {ordner.filePath(QStringLiteral("liste.txt"))};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Speichern als", "Text komplett speichern"}));
    EXPECT_TRUE(lesen(QStringLiteral("liste.txt")).contains("05.03.2024"));
    meldungen.dateinamen = {ordner.filePath(QStringLiteral("liste.asc"))};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Kavelo"}));
    // The file begins directly with the booking's date and a tab, so no heading line comes before
    // the data.
    EXPECT_TRUE(lesen(QStringLiteral("liste.asc")).startsWith("05.03.2024\t"));
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Fenster", "Jahresist/Jahressoll"}));
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(1), "Jahresist");
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(2), "Jahressoll");

    // The step before left the yearly columns showing, so the monthly headings can only come from
    // this shortcut.
    menue_leiste::kuerzel(w->anzeige, Qt::Key_5);
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(1), "Monatsist");
    EXPECT_EQ(w->haus_ListBox->headerItem()->text(2), "Monatssoll");
}

// The export by a record format offers every file in its save dialog; the list output, text files.
TEST_F(Hauptfenster_leiste, TheExportsSaveDialogHasNoFilter)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    KD::initialisiere_export_menue();
    w->show();
    dateidialog::Echte_sicherung echt;
    const QStringList jede =
        dateidialog::filter([&] { menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Kavelo"}); });
    // Fatal, because the next line reads element 0, which does not exist if no dialog was opened.
    ASSERT_EQ(jede.size(), 1);
    EXPECT_TRUE(jede[0].endsWith("(*)")) << jede[0].toStdString();
    EXPECT_EQ(dateidialog::filter([&] { menue_leiste::waehlen(w, {"Datei", "Speichern als", "Text komplett speichern"}); }),
              QStringList{"text (*.1st *.nfo *.readme *readme *.asc *.csv *.txt *.text *qif *ofx)"});
}

} // namespace
