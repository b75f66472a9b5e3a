// The listing window driven through its own controls and its own menu bar: the period
// controls, the detail window following the selection, closing with an entry window open,
// exports read back, printing on the stored page setup, sums tables scrolled sideways and the
// widths and first rows of the result list.
#include "ui/listings/listenfenster_fixture.h"

#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/fenster/seiten_einrichtung.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/household/haushalts_window.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/pdf_seite.h"
#include "ui/listings/such_fenster.h"
#include "support/fenster_frist.h"
#include "support/zu_enge_texte.h"
#include "ui/fenster/listen_spalten.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"
#include "support/listen_linien_pruefung.h"
#include "support/tasten.h"
#include "support/voreinstellungen_waehlen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;
using texte_pruefung::zu_enge_texte;

struct Listenbedienung : listenfenster::Listenfenster {
    Menu menue;

    void SetUp() override
    {
        Listenfenster::SetUp();
        App::menue_leiste_setzen(&menue);
        KD::export_menue_anzeige = [this](const QStringList& namen) { menue.export_eintraege_setzen(namen); };
    }
    void TearDown() override
    {
        listen_druck::pdf_ziel_setzen(QString());
        listbox_ausgabe::drucker_dienst_setzen({});
        Listenfenster::TearDown();
        KD::export_menue_anzeige = {};
        App::menue_leiste_setzen(nullptr);
    }

    // A listing window in front, as the user has it after opening it from the menu.
    Auflistung* vorne(int modus = KD::k_haus)
    {
        Auflistung* w = oeffnen(modus);
        w->activateWindow();
        EXPECT_TRUE(fenster_frist::aktiv(w));
        return w;
    }
    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void art_waehlen(Auflistung* w, int zeile)
    {
        QTreeWidgetItem* item = w->Auflistungsart->topLevelItem(zeile);
        QTest::mouseClick(w->Auflistungsart->viewport(), Qt::LeftButton, {},
                          w->Auflistungsart->visualItemRect(item).center());
    }
    // The dates of the listed booking rows.
    static QStringList daten(Auflistung* w)
    {
        QStringList d;
        for (int r = 0; r < w->lauf.tabelle.zeilen(); ++r)
            if (w->lauf.lade_einen_datensatz(r))
                d << zelle(w, r, 0);
        return d;
    }
    // An account's listing run with its own button; its last row is the balance of the day given.
    static Auflistung* konto_endet_am(const QString& tag)
    {
        Auflistung* konto = oeffnen(KD::k_konto);
        klick(konto->auflistung_ausfuehren_button);
        const int letzte = konto->lauf.tabelle.zeilen() - 1;
        EXPECT_GE(letzte, 0);
        if (letzte < 0)
            return konto;
        EXPECT_EQ(zelle(konto, letzte, 5), QStringLiteral("Kontostand"));
        EXPECT_EQ(zelle(konto, letzte, 0), tag);
        return konto;
    }
    // The "Datei" menu of the window's own menu bar, opened by a click and closed again, so
    // that the window has set its items.
    static QMenu* datei_menue(Auflistung* w)
    {
        QMenuBar* leiste = menue_leiste::leiste(w);
        if (!leiste || leiste->actions().isEmpty())
            return nullptr;
        QAction* datei = leiste->actions().front();
        menue_leiste::nach_vorne(w);
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei).center());
        QApplication::processEvents();
        menue_leiste::popups_schliessen();
        return datei->menu();
    }
    // The visible entries of the export submenu.
    QList<QAction*> export_eintraege() const
    {
        QList<QAction*> e;
        for (QAction* a : menue.untermenue(QStringLiteral("MenDatenExport"))->actions())
            if (a->isVisible())
                e << a;
        return e;
    }
};

TEST_F(Listenbedienung, ThePeriodControlsChooseWhatIsListed)
{
    buche(20240110, miete, 10.0, 2);
    buche(20240305, miete, 20.0, 2);
    buche(20240410, miete, 30.0, 2);
    buche(20240420, miete, 40.0, 2);
    Auflistung* w = vorne();
    // The window opens on today's month, with today's day and month in "von".
    EXPECT_TRUE(w->fuer_monat->isChecked());
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    EXPECT_EQ(w->von->text(), QStringLiteral("15.03"));
    EXPECT_FALSE(w->auflistungsjahr[2]->isEnabled());
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), QStringList{"05.03.2024"});

    // Another month chosen in the pop-up lists that month.
    w->gesamtes_jahr->click();
    w->monat->setFocus();
    QTest::keyClick(w->monat, Qt::Key_Down);
    EXPECT_TRUE(w->fuer_monat->isChecked());
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), (QStringList{"10.04.2024", "20.04.2024"}));

    // Typed dates list from/to; the to-year follows the to-date.
    tasten::tippen(w->von, QStringLiteral("1.3"));
    EXPECT_TRUE(w->von_bis->isChecked());
    tasten::tippen(w->bis, QStringLiteral("15.4"));
    EXPECT_TRUE(w->auflistungsjahr[2]->isEnabled());
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), (QStringList{"05.03.2024", "10.04.2024"}));
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("im Jahr")));
    tasten::tippen(w->bis, QString());
    EXPECT_FALSE(w->auflistungsjahr[2]->isEnabled());

    // The kind chosen by a click; the whole year.
    art_waehlen(w, 3);
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(zelle(w, miete, 0), QStringLiteral("Miete"));
    EXPECT_EQ(zelle(w, miete, 2), QStringLiteral("-100,00"));
}

// The clock in the year before the working year: the previous year listed as a whole reaches
// its last days, and the working year opens on its own month and lists it, its sums up to that
// month, an account up to the balance of the working year's own day.
TEST_F(Listenbedienung, WithTheClockBeforeTheWorkingYearEachYearIsListedWhole)
{
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    d().voriges_jahr = Felder_dim::haushalts_daten.back().get();
    d().voriges_jahr_geladen = true;
    Felder_dim::w_erstes_jahr = 2023;
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    Felder_dim::datumf->init(QStringLiteral("20231227"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    buche(20231210, miete, 10.0, 2);
    buche(20231230, miete, 20.0, 2);
    buche(20240305, miete, 30.0, 2);
    Auflistung* w = vorne();
    EXPECT_EQ(w->auflistungsjahr[0]->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), QStringList{"05.03.2024"});

    w->auflistungsjahr[0]->setFocus();
    QTest::keyClick(w->auflistungsjahr[0], Qt::Key_Down);
    ASSERT_EQ(w->auflistungsjahr[0]->currentText(), QStringLiteral("2023"));
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), (QStringList{"10.12.2023", "30.12.2023"}));

    w->auflistungsjahr[0]->setFocus();
    QTest::keyClick(w->auflistungsjahr[0], Qt::Key_Up);
    art_waehlen(w, 3);
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    // The working year's item sums reach its own month.
    EXPECT_EQ(w->lauf.tabelle.koepfe(), (QStringList{"Posten", "Wä.", "Jahressumme", "Januar", "Februar", "März", " "}));
    EXPECT_EQ(zelle(w, miete, 2), QStringLiteral("-30,00"));
    // An account's listing of the working year ends on the balance of its own present day.
    konto_endet_am(QStringLiteral("15.03.2024"));
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

// The clock in the working year but behind the day the year has reached (a start or folder
// change over a year worked on further): the current month and the whole year list every
// booking the year holds, its item sums count them, and an account ends on that day's balance.
TEST_F(Listenbedienung, WithTheClockBehindTheYearsOwnDayEveryBookingOfTheYearIsListed)
{
    Felder_dim::datumf->init(QStringLiteral("20240301"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    buche(20240110, miete, 10.0, 2);
    buche(20240305, miete, 20.0, 2);
    buche(20240315, miete, 30.0, 2);
    ASSERT_EQ(d().aktuelles_datum, 20240315);
    Auflistung* w = vorne();
    EXPECT_EQ(w->monat->currentText(), QStringLiteral("März"));
    EXPECT_EQ(w->von->text(), QStringLiteral("15.03"));
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), (QStringList{"05.03.2024", "15.03.2024"}));
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(daten(w), (QStringList{"10.01.2024", "05.03.2024", "15.03.2024"}));

    art_waehlen(w, 3);
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    EXPECT_EQ(zelle(w, miete, 2), QStringLiteral("-60,00"));

    EXPECT_EQ(daten(konto_endet_am(QStringLiteral("15.03.2024"))), (QStringList{"05.03.2024", "15.03.2024"}));
}

// The grid lines, the list font and its size chosen in the preferences are those of the next
// listing's result list.
TEST_F(Listenbedienung, TheResultListTakesTheListSettingsOfThePreferences)
{
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    for (const listen_linien_pruefung::Wahl& f : listen_linien_pruefung::k_wahlen) {
        voreinstellungen_waehlen::waehlen(f.zeile, QStringLiteral("system"), QStringLiteral("14"));
        Auflistung* w = vorne();
        klick(w->auflistung_ausfuehren_button);
        ASSERT_EQ(daten(w).size(), 2);
        QApplication::processEvents();
        EXPECT_TRUE(listen_linien_pruefung::zeigt(w->anzeige, f.wagrecht, f.senkrecht)) << f.zeile;
        // "system" is the desktop's standard font.
        EXPECT_EQ(w->anzeige->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        EXPECT_EQ(w->anzeige->font().pixelSize(), 14);
        // The rows as high as the text, not the table's default.
        const int text = QFontMetrics(w->anzeige->font()).height();
        EXPECT_GE(w->anzeige->rowHeight(0), text);
        EXPECT_LE(w->anzeige->rowHeight(0), text + 6);
        delete w;
    }
}

// "Fontgröße für Auswahlelemente" sizes the kind and item lists; a list font chosen while a
// listing is open reaches it as one opened afterwards: its rows, its fonts and its columns.
TEST_F(Listenbedienung, TheListsFollowTheFontsOfThePreferencesOpenedBeforeAndAfter)
{
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    Auflistung* offen = vorne();
    klick(offen->auflistung_ausfuehren_button);
    ASSERT_EQ(daten(offen).size(), 2);
    ASSERT_NE(offen->anzeige->font().pixelSize(), 14);
    voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QStringLiteral("14"), QStringLiteral("14"));
    Auflistung* neu = vorne();
    klick(neu->auflistung_ausfuehren_button);
    for (Auflistung* w : {offen, neu}) {
        SCOPED_TRACE(w == offen ? "open before" : "opened after");
        EXPECT_EQ(w->Auflistungsart->font().pixelSize(), 14);
        EXPECT_EQ(w->auflistungstyp->font().pixelSize(), 14);
        QTableView* t = w->anzeige;
        EXPECT_EQ(t->font().pixelSize(), 14);
        EXPECT_EQ(t->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        EXPECT_GE(t->rowHeight(0), QFontMetrics(t->font()).height());
        // Dates and amounts whole at the new size.
        for (int c : {0, 6})
            for (int r = 0; r < t->model()->rowCount(); ++r)
                EXPECT_GE(t->columnWidth(c), listen_spalten::zellen_breite(t, t->model()->index(r, c))) << c << " " << r;
    }
    EXPECT_EQ(offen->anzeige->columnWidth(0), neu->anzeige->columnWidth(0));
}

// At every list font the preferences offer, with a row selected: every heading whole in the font
// it is drawn in; names that fit beside the dates and amounts whole; amounts whole, and an amount
// column no wider than its cells and heading need while a text is cut.
TEST_F(Listenbedienung, HeadingsStandWholeAndCutTextsTakeTheAmountsSpareRoom)
{
    d().b_typ_in(KD::k_haus, miete, 0, QStringLiteral("Telekomunikation"));
    d().b_typ_in(KD::k_konto, giro, 0, QStringLiteral("Sparkasse Girokonto"));
    for (int tag : {5, 7, 9}) {
        auto b = buchung(20240300 + tag, giro, 0, miete, 1234.56);
        b->e_text = QStringLiteral("Tanken Aral, 45650.0 Km, 38.50 Ltr.");
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    }
    for (const char* groesse : {"9", "11", "14"}) {
        SCOPED_TRACE(groesse);
        voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QString::fromLatin1(groesse));
        Auflistung* w = vorne();
        klick(w->auflistung_ausfuehren_button);
        QTableView* t = w->anzeige;
        ASSERT_EQ(daten(w).size(), 3);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 1)).center());
        ASSERT_EQ(t->selectionModel()->selectedRows().size(), 1);
        const QHeaderView* kopf = t->horizontalHeader();
        const int kopf_rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        const auto noetig = [t](int c) {
            int b = 0;
            for (int r = 0; r < t->model()->rowCount(); ++r)
                b = std::max(b, listen_spalten::zellen_breite(t, t->model()->index(r, c)));
            return b;
        };
        bool geschnitten = false;
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            // A selected row sets the headings in bold where the heading highlights it.
            QFont f = kopf->font();
            f.setBold(kopf->highlightSections());
            const QString text = t->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(t->columnWidth(c), QFontMetrics(f).horizontalAdvance(text) + kopf_rand) << text.toStdString();
            const bool ganz = c == 0 || c == 6;
            if (ganz || c == 1 || c == 3) {
                EXPECT_GE(t->columnWidth(c), noetig(c)) << text.toStdString();
            } else {
                geschnitten = geschnitten || t->columnWidth(c) < noetig(c);
            }
        }
        if (geschnitten) {
            const QString betrag = t->model()->headerData(6, Qt::Horizontal).toString();
            EXPECT_LE(t->columnWidth(6), std::max(noetig(6), QFontMetrics(kopf->font()).horizontalAdvance(betrag) + kopf_rand));
        }
        delete w;
    }
}

// At list font 14 a booking text longer than its column is drawn up to the column's end (and
// shortened with the ellipsis), not cut before its first word that does not fit; a selected row too.
TEST_F(Listenbedienung, ALongBookingTextFillsItsColumnAtListFont14)
{
    auto b = buchung(20240305, giro, 0, miete, 12.5);
    b->e_text = QString::fromUtf8("Łódź ☕ Miete 0123456789012345678901234567890123456789A");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QStringLiteral("14"));
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    QTableView* t = w->anzeige;
    ASSERT_EQ(daten(w).size(), 1);
    int spalte = -1;
    for (int c = 0; c < t->model()->columnCount(); ++c)
        if (t->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Text"))
            spalte = c;
    ASSERT_GE(spalte, 0);
    const QModelIndex zelle = t->model()->index(0, spalte);
    const int text = QFontMetrics(t->font()).horizontalAdvance(zelle.data().toString());
    for (const bool gewaehlt : {false, true}) {
        SCOPED_TRACE(gewaehlt ? "gewählt" : "nicht gewählt");
        if (gewaehlt)
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(zelle).center());
        QApplication::processEvents();
        const QRect r = t->visualRect(zelle);
        const QImage bild = t->viewport()->grab(r).toImage();
        // The rightmost pixel that differs from the cell's background at its right edge.
        const QColor grund = bild.pixelColor(bild.width() - 3, bild.height() / 2);
        int ende = 0;
        for (int x = 0; x < bild.width() - 3; ++x)
            for (int y = 0; y < bild.height(); ++y) {
                const QColor p = bild.pixelColor(x, y);
                if (std::abs(p.lightness() - grund.lightness()) > 80)
                    ende = std::max(ende, x);
            }
        EXPECT_GE(ende, std::min(text, r.width()) * 3 / 4) << "column " << r.width() << ", text " << text;
    }
    delete w;
}

// Home and End in the result list go to its first and last row.
TEST_F(Listenbedienung, HomeAndEndGoToTheFirstAndLastRow)
{
    for (int tag = 1; tag <= 5; ++tag)
        buche(20240300 + tag, miete, 10.0 * tag, 2);
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    QTableView* t = w->anzeige;
    const int zeilen = t->model()->rowCount();
    ASSERT_GE(zeilen, 5);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(2, 1)).center());
    const auto gewaehlt = [t] {
        const QModelIndexList z = t->selectionModel()->selectedRows();
        return z.size() == 1 ? z.front().row() : -1;
    };
    ASSERT_EQ(gewaehlt(), 2);
    QTest::keyClick(t, Qt::Key_End);
    EXPECT_EQ(gewaehlt(), zeilen - 1);
    EXPECT_EQ(t->columnViewportPosition(0), 0);
    QTest::keyClick(t, Qt::Key_Home);
    EXPECT_EQ(gewaehlt(), 0);
    EXPECT_EQ(t->columnViewportPosition(0), 0);
}

TEST_F(Listenbedienung, TheDetailWindowFollowsTheSelection)
{
    Fensterbearbeitung::zuruecksetzen();
    Anzeige_Postendaten::als_postendetail_einrichten();
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    ASSERT_EQ(daten(w).size(), 2);
    const QPoint erste = w->anzeige->visualRect(w->anzeige->model()->index(0, 0)).center();
    QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, erste);
    QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, erste);
    Anzeige_Postendaten* detail = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<Anzeige_Postendaten*>(t); a && a->isVisible())
            detail = a;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Datum->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(detail->haushaltstyp->text(), QStringLiteral("Miete"));

    w->activateWindow();
    QTest::keyClick(w->anzeige, Qt::Key_Down);
    EXPECT_EQ(detail->Datum->text(), QStringLiteral("06.03.2024"));
    EXPECT_EQ(detail->haushaltstyp->text(), QStringLiteral("Gehalt"));
    delete w;
    Fensterbearbeitung::postendetail_fabrik_setzen({});
    Fensterbearbeitung::zuruecksetzen();
}

// The listing left by a click on the main window: the listing's detail window goes, and the
// detail item of the main window's own bar serves the main window.
TEST_F(Listenbedienung, LeavingTheListingHidesItsDetailAndTheMainWindowBecomesTheActiveSlot)
{
    Fensterbearbeitung::zuruecksetzen();
    Anzeige_Postendaten::als_postendetail_einrichten();
    App::handler_binden(menue);
    buche(20240305, miete, 20.0, 2);
    d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    d().anzeige_monat = 3;
    Haushalts_window::als_hauptfenster_einrichten();
    d().oeffne_fenster(QString(), 0);
    const std::unique_ptr<Haushalts_window> haupt(Haushalts_window::instanz());
    ASSERT_NE(haupt, nullptr);
    haupt->show();

    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    const QPoint erste = w->anzeige->visualRect(w->anzeige->model()->index(0, 0)).center();
    QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, erste);
    QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, erste);
    QPointer<Anzeige_Postendaten> detail;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<Anzeige_Postendaten*>(t); a && a->isVisible())
            detail = a;
    ASSERT_TRUE(detail);

    ASSERT_TRUE(menue_leiste::nach_vorne(haupt.get()));
    QTest::mouseClick(haupt->haus_ListBox->viewport(), Qt::LeftButton);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(Fensterbearbeitung::aktives_fenster, 0);

    ASSERT_TRUE(menue_leiste::waehlen(haupt.get(), {"Fenster", "Postendetail anzeigen"}));
    EXPECT_FALSE(detail && detail->isVisible());
    EXPECT_TRUE(Fensterbearbeitung::hat_postendetail(0));

    delete w;
    Hauptfenster_verbindung::fabrik_setzen({});
    Hauptfenster_timer::pruef_datum.clear();
    Fensterbearbeitung::postendetail_fabrik_setzen({});
    Fensterbearbeitung::zuruecksetzen();
}

TEST_F(Listenbedienung, ClosingTheListingClosesTheEntryWindowItOpened)
{
    Felder_dim::fenster_grunddaten = QStringList(11, QString());
    buche(20240305, miete, 20.0, 2);
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    w->buchung_bearbeiten(0);
    QPointer<Haushalts_eingabe> e = w->buchungseingabe_fenster;
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isVisible());
    klick(w->abbruch);
    EXPECT_TRUE(!e || !e->isVisible());
    EXPECT_FALSE(d().in_bearbeitung);
}

TEST_F(Listenbedienung, TheOwnMenuExportsBookingsAndSums)
{
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);

    // A booking list offers the record formats.
    QMenu* datei = datei_menue(w);
    ASSERT_NE(datei, nullptr);
    QList<QAction*> eintraege = export_eintraege();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege[0]->text(), ImportZuordnung_texte::k_txt_freies_format());
    EXPECT_EQ(eintraege[1]->text(), QStringLiteral("Kavelo"));
    EXPECT_TRUE(eintraege[1]->isEnabled());
    EXPECT_TRUE(menue.eintrag(QStringLiteral("MenDatenExport"))->isEnabled());
    const QString buchungen = ordner.filePath(QStringLiteral("buchungen.asc"));
    meldungen.dateinamen = {buchungen};
    eintraege[1]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(buchungen); }, 3000));
    EXPECT_EQ(testumgebung::inhalt(buchungen), QByteArray("05.03.2024\tBuchung 20\r\n06.03.2024\tBuchung 70\r\n"));

    // A sums table offers "Daten exportieren" alone: the table tab-separated.
    art_waehlen(w, 3);
    klick(w->auflistung_ausfuehren_button);
    datei = datei_menue(w);
    eintraege = export_eintraege();
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege[0]->text(), QStringLiteral("Daten exportieren"));
    EXPECT_TRUE(eintraege[0]->isEnabled());
    const QString summen = ordner.filePath(QStringLiteral("summen.asc"));
    meldungen.dateinamen = {summen};
    eintraege[0]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(summen); }, 3000));
    const QList<QByteArray> zeilen = testumgebung::inhalt(summen).split('\n');
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], QByteArray("Posten\tW\x8a.\tJahressumme\tM\x8arz"));
    EXPECT_EQ(zeilen[1 + miete], QByteArray("Miete\t \xdb  \t-20.00\t-20.00"));
    EXPECT_EQ(zeilen[1 + gehalt], QByteArray("Gehalt\t \xdb  \t70.00\t70.00"));

    // Another window in front: the submenu has its record formats back.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(&anderes));
    eintraege = export_eintraege();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege[0]->text(), ImportZuordnung_texte::k_txt_freies_format());
}

// Letters a character set lacks: the saved text keeps them (UTF-8); an export in the Windows or
// Mac set writes "?" in their place, never the control character 0x1A, and says once in how
// many lines.
TEST_F(Listenbedienung, LettersASetLacksStayInTheTextAndBecomeACountedStandInInExports)
{
    const QString fremd = QString::fromUtf8("Łódź Café");
    buche(20240305, miete, 20.0, 2)->e_text = fremd;
    buche(20240306, gehalt, 70.0, 2);
    // A format for Windows (computer 1): date and text.
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);

    const QString text = ordner.filePath(QStringLiteral("liste.txt"));
    meldungen.dateinamen = {text};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Speichern als", "Text komplett speichern"}));
    const QByteArray liste = testumgebung::inhalt(text);
    EXPECT_TRUE(liste.contains(fremd.toUtf8())) << liste.toStdString();
    EXPECT_FALSE(liste.contains('?')) << liste.toStdString();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    const QString ansi = ordner.filePath(QStringLiteral("buchungen.asc"));
    meldungen.dateinamen = {ansi};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Kavelo"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ansi); }, 3000));
    EXPECT_EQ(testumgebung::inhalt(ansi), QByteArray("05.03.2024\t?\xF3" "d? Caf\xE9\r\n06.03.2024\tBuchung 70\r\n"));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, Dienstprogramme::k_txt_export_zeichen_ersetzt().arg(1).arg(2));

    // The sums table's export, in the Mac set, the same.
    d().b_typ_in(KD::k_haus, miete, 0, fremd);
    art_waehlen(w, 3);
    klick(w->auflistung_ausfuehren_button);
    const QString summen = ordner.filePath(QStringLiteral("summen.asc"));
    meldungen.dateinamen = {summen};
    meldungen.dialoge.clear();
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Daten exportieren"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(summen); }, 3000));
    const QList<QByteArray> zeilen = testumgebung::inhalt(summen).split('\n');
    ASSERT_GT(zeilen.size(), 1 + miete);
    EXPECT_TRUE(zeilen[1 + miete].startsWith("?\x97" "d? Caf\x8e\t")) << zeilen[1 + miete].toStdString();
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text,
              Dienstprogramme::k_txt_export_zeichen_ersetzt().arg(1).arg(w->lauf.tabelle.vollstaendig().zeilen.size() + 1));
}

TEST_F(Listenbedienung, PrintsOnTheStoredPageSetupAndSavesUnderTheTitle)
{
    Felder_dim::fenster_grunddaten = QStringList(11, QString());
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    buche(20240305, miete, 20.0, 2);
    auto tanken = buchung(20240310, giro, 0, auto_item, 54.0);
    tanken->unter_typ = 5;
    tanken->e_auto_daten = QStringLiteral("12450\a0\a30\a0\a");
    EXPECT_TRUE(d().uebernehme_datensatz(tanken, Buchungsmodus::neu));
    KD::ps = seiten_einrichtung::als_text(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    listen_druck::einrichten();
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);

    // Ctrl+P of the window's menu: the bookings on A5 landscape.
    const QString liste = ordner.filePath(QStringLiteral("liste.pdf"));
    listen_druck::pdf_ziel_setzen(liste);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    const QSizeF seite = pdf_seite::groesse(liste);
    EXPECT_NEAR(seite.width(), 595.3, 1.0);
    EXPECT_NEAR(seite.height(), 419.5, 1.0);

    // The car costs print as well.
    art_waehlen(w, 6);
    klick(w->auflistung_ausfuehren_button);
    ASSERT_GE(w->lauf.tabelle.zeilen(), 4);
    datei_menue(w);
    EXPECT_TRUE(menue.eintrag(QStringLiteral("DateiDrucken"))->isEnabled());
    const QString autokosten = ordner.filePath(QStringLiteral("auto.pdf"));
    listen_druck::pdf_ziel_setzen(autokosten);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_NEAR(pdf_seite::groesse(autokosten).width(), 595.3, 1.0);

    // "Text komplett speichern" writes under the window's title.
    art_waehlen(w, 3);
    klick(w->auflistung_ausfuehren_button);
    const QString text = ordner.filePath(QStringLiteral("summen.txt"));
    meldungen.dateinamen = {text};
    datei_menue(w);
    QAction* komplett = menue.eintrag(QStringLiteral("sub_men_speichern_als"), 1);
    ASSERT_TRUE(komplett->isEnabled());
    komplett->trigger();
    EXPECT_TRUE(testumgebung::inhalt(text).contains(w->windowTitle().toLatin1())) << w->windowTitle().toStdString();
}

// A print drawn into a PDF file on the stored page setup, with every text it draws caught.
struct Pdf_mitschrift final : Druckflaeche {
    explicit Pdf_mitschrift(const QString& pfad, QStringList& t) : texte(t)
    {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        drucker.setPageLayout(seiten_einrichtung::aus_text(KD::ps));
        flaeche = std::make_unique<Qt_druckflaeche>(drucker);
    }
    int druckbare_breite() const override { return flaeche->druckbare_breite(); }
    int druckbare_hoehe() const override { return flaeche->druckbare_hoehe(); }
    void schrift_setzen(const QString& n, int g) override { flaeche->schrift_setzen(n, g); }
    void fett_setzen(bool f) override { flaeche->fett_setzen(f); }
    int text_hoehe() const override { return flaeche->text_hoehe(); }
    int text_breite(const QString& t) const override { return flaeche->text_breite(t); }
    void zeichne(int x, int y, int u, const QString& t) override
    {
        texte << t;
        flaeche->zeichne(x, y, u, t);
    }
    void neue_seite() override { flaeche->neue_seite(); }
    QPrinter drucker{QPrinter::HighResolution};
    std::unique_ptr<Qt_druckflaeche> flaeche;
    QStringList& texte;
};

// A fuel booking printed from the listing on A4 keeps its whole text, the litres too.
TEST_F(Listenbedienung, APrintedFuelBookingKeepsItsLitres)
{
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    auto tanken = buchung(20240310, giro, 0, auto_item, 54.0);
    tanken->unter_typ = 5;
    tanken->e_text = QStringLiteral("Aral Tanken");
    tanken->e_auto_daten = QStringLiteral("45650\a0\a41.27\a0\a");
    EXPECT_TRUE(d().uebernehme_datensatz(tanken, Buchungsmodus::neu));
    KD::ps = seiten_einrichtung::als_text(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    QStringList texte;
    listbox_ausgabe::drucker_dienst_setzen([&]() -> std::unique_ptr<Druckflaeche> {
        return std::make_unique<Pdf_mitschrift>(ordner.filePath(QStringLiteral("tanken.pdf")), texte);
    });
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Drucken"}));
    const QStringList tank = texte.filter(QStringLiteral("Aral"));
    ASSERT_EQ(tank.size(), 1) << texte.join('|').toStdString();
    EXPECT_TRUE(tank.front().endsWith(QStringLiteral("Ltr."))) << tank.front().toStdString();
    EXPECT_TRUE(tank.front().contains(QStringLiteral("41.27"))) << tank.front().toStdString();
}

// The bookings' listing printed by Ctrl+P into a PDF file: every amount whole, with its sign,
// beside a text long enough to want all the room of the page.
TEST_F(Listenbedienung, APrintedListingShowsEveryAmountWholeWithItsSign)
{
    buche(20240301, gehalt, 3124.56, 2);
    buche(20240302, miete, 850.0, 2)->e_text =
        QStringLiteral("Miete Wohnung Musterstraße 12, dritter Stock links, mit Nebenkosten und Garage, Dezember");
    buche(20240303, miete, 953.90, 2);
    buche(20240304, miete, 67.43, 2);
    listen_druck::einrichten();
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    ASSERT_EQ(w->lauf.tabelle.zeilen(), 4);
    const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
    listen_druck::pdf_ziel_setzen(pdf);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QStringList gedruckt;
    for (const QString& t : pdf_seite::texte(pdf))
        gedruckt << t.trimmed();
    ASSERT_TRUE(gedruckt.contains(QStringLiteral("Betrag"))) << gedruckt.join('|').toStdString();
    for (int r = 0; r < 4; ++r) {
        const QString betrag = zelle(w, r, 6).trimmed();
        ASSERT_TRUE(betrag.startsWith(QLatin1Char('-')) && betrag.size() > 6) << betrag.toStdString();
        EXPECT_TRUE(gedruckt.contains(betrag)) << betrag.toStdString() << " in " << gedruckt.join('|').toStdString();
    }
}

// Two listings, the household one in front: each command chosen from the other one's own bar
// or typed into it serves that listing.
TEST_F(Listenbedienung, ItsOwnBarAndShortcutsServeTheListingTheyWereUsedIn)
{
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    Auflistung* haus = vorne();
    klick(haus->auflistung_ausfuehren_button);
    Auflistung* konto = oeffnen(KD::k_konto);
    klick(konto->auflistung_ausfuehren_button);
    ASSERT_TRUE(konto->lauf.daten_verfuegbar_flag);
    ASSERT_NE(konto->lauf.fenster_ueberschrift, haus->lauf.fenster_ueberschrift);
    ASSERT_TRUE(menue_leiste::nach_vorne(haus));

    {
        menue_leiste::Druck_mitschrift druck;
        ASSERT_TRUE(menue_leiste::waehlen(konto, {"Datei", "Drucken"}));
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(konto->lauf.fenster_ueberschrift)) << druck.texte.join('|').toStdString();
        EXPECT_FALSE(druck.texte.contains(haus->lauf.fenster_ueberschrift));
    }
    ASSERT_TRUE(menue_leiste::waehlen(konto, {"Editieren", "Suchen"}));
    EXPECT_TRUE(konto->such_fenster->isVisible());
    EXPECT_FALSE(haus->such_fenster->isVisible());
    klick(konto->such_fenster->Abbruch);
    ASSERT_TRUE(menue_leiste::nach_vorne(haus));

    const QString text = ordner.filePath(QStringLiteral("konto.txt"));
    meldungen.dateinamen = {text};
    ASSERT_TRUE(menue_leiste::waehlen(konto, {"Datei", "Speichern als", "Text komplett speichern"}));
    EXPECT_TRUE(testumgebung::inhalt(text).startsWith("KAVELO : Auflistung der Buchungen des Konto Giro")) << testumgebung::inhalt(text).toStdString();

    const QString export_datei = ordner.filePath(QStringLiteral("konto.asc"));
    meldungen.dateinamen = {export_datei};
    ASSERT_TRUE(menue_leiste::waehlen(konto, {"Datei", "Daten exportieren", "Kavelo"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(export_datei); }, 3000));
    EXPECT_TRUE(testumgebung::inhalt(export_datei).contains("Buchung 20"));

    // The shortcuts with the focus in the account listing's result list.
    {
        menue_leiste::Druck_mitschrift druck;
        menue_leiste::kuerzel(konto->anzeige, Qt::Key_P);
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(konto->lauf.fenster_ueberschrift));
    }
    menue_leiste::kuerzel(konto->anzeige, Qt::Key_F);
    EXPECT_TRUE(konto->such_fenster->isVisible());
    EXPECT_FALSE(haus->such_fenster->isVisible());
}

TEST_F(Listenbedienung, ASumsTableScrollsItsValueColumnsAndKeepsNameAndCurrency)
{
    // At the largest list font the preferences offer.
    Felder_dim::anzeige_text_groesse = 14;
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    Auflistung* w = vorne();
    w->resize(520, 400);
    // Last year, chosen in the year pop-up: its whole year has twelve months.
    w->auflistungsjahr[0]->setFocus();
    QTest::keyClick(w->auflistungsjahr[0], Qt::Key_Down);
    ASSERT_EQ(w->gewaehltes_jahr(), 2023);
    art_waehlen(w, 3);
    w->gesamtes_jahr->click();
    klick(w->auflistung_ausfuehren_button);
    ASSERT_EQ(w->lauf.tabelle.spalten(), 16);
    ASSERT_FALSE(w->ScrollBar2->isHidden());
    EXPECT_EQ(w->anzeige->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    w->ScrollBar2->setFocus();
    QTest::keyClick(w->ScrollBar2, Qt::Key_End);
    EXPECT_GT(w->ScrollBar2->value(), 0);
    // Name and currency stand where they stood; the first value columns gave way to December.
    EXPECT_EQ(w->anzeige->columnViewportPosition(0), 0);
    EXPECT_FALSE(w->anzeige->isColumnHidden(1));
    EXPECT_TRUE(w->anzeige->isColumnHidden(2));
    EXPECT_FALSE(w->anzeige->isColumnHidden(14));
    const QModelIndex name = w->anzeige->model()->index(miete, 0);
    EXPECT_EQ(name.data().toString(), QStringLiteral("Miete"));
    EXPECT_GE(w->anzeige->columnWidth(0), w->anzeige->fontMetrics().horizontalAdvance(QStringLiteral("Sonstiges")));
    EXPECT_LE(w->anzeige->columnViewportPosition(14) + w->anzeige->columnWidth(14), w->anzeige->viewport()->width());
    QTest::keyClick(w->ScrollBar2, Qt::Key_Home);
    EXPECT_FALSE(w->anzeige->isColumnHidden(2));
    // Every currency whole, and the headings of name and currency.
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(w), QStringList());
    for (int c = 0; c < 2; ++c)
        EXPECT_GE(w->anzeige->columnWidth(c), listen_spalten::noetige_breite(w->anzeige, c, false)) << c;

    // End and Home in the table after a click on a cell, and a sideways wheel or swipe, leave
    // name and currency in view.
    QTableView* t = w->anzeige;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(miete, 3)).center());
    QTest::keyClick(t, Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(t->columnViewportPosition(0), 0) << "End";
    EXPECT_EQ(t->columnViewportPosition(1), t->columnWidth(0)) << "End";
    QTest::keyClick(t, Qt::Key_Home);
    EXPECT_EQ(t->columnViewportPosition(0), 0) << "Home";
    tasten::seitwaerts_rollen(t);
    EXPECT_EQ(t->columnViewportPosition(0), 0) << "Rad";
}

// At every list font the preferences offer, the bookings listing shows its headings whole, and
// the car costs their headings and cells ("Gesamtsumme", "gesamtes Jahr …") whole.
TEST_F(Listenbedienung, HeadingsAndCarCostsStandWholeAtEveryListFont)
{
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    auto tanken = buchung(20240310, giro, 0, auto_item, 54.0);
    tanken->unter_typ = 5;
    tanken->e_auto_daten = QStringLiteral("12450\a0\a30\a0\a");
    EXPECT_TRUE(d().uebernehme_datensatz(tanken, Buchungsmodus::neu));
    buche(20240305, miete, 1234.56, 2);
    const auto ganz = [](Auflistung* w) {
        QStringList funde;
        for (const QString& t : zu_enge_texte(w))
            if (t.startsWith(QLatin1String("QHeaderView")))
                funde << t;
        return funde;
    };
    for (const int groesse : {10, 12, 14}) {
        SCOPED_TRACE(groesse);
        Felder_dim::anzeige_text_groesse = groesse;
        Auflistung* w = vorne();
        klick(w->auflistung_ausfuehren_button);
        ASSERT_GE(w->lauf.tabelle.zeilen(), 2);
        EXPECT_EQ(ganz(w), QStringList());
        art_waehlen(w, 6);
        klick(w->auflistung_ausfuehren_button);
        ASSERT_GE(w->lauf.tabelle.zeilen(), 4);
        EXPECT_EQ(ganz(w), QStringList());
        QTableView* t = w->anzeige;
        const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        for (int r = 0; r < t->model()->rowCount(); ++r)
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                const QModelIndex i = t->model()->index(r, c);
                const QVariant f = i.data(Qt::FontRole);
                const QFontMetrics fm(f.isValid() ? f.value<QFont>().resolve(t->font()) : t->font());
                const QString text = i.data().toString();
                if (t->isColumnHidden(c) || text.isEmpty())
                    continue;
                EXPECT_GE(t->columnWidth(c), fm.horizontalAdvance(text) + rand) << text.toStdString();
            }
        delete w;
    }
}

TEST_F(Listenbedienung, ColumnsShareTheWidthAndTablesOpenAtTheirFirstRow)
{
    buche(20240305, miete, 20.0, 2);
    buche(20240306, gehalt, 70.0, 2);
    Auflistung* w = vorne();
    klick(w->auflistung_ausfuehren_button);
    const auto breite = [w] {
        int summe = 0;
        for (int s = 0; s < w->anzeige->model()->columnCount(); ++s)
            if (!w->anzeige->isColumnHidden(s))
                summe += w->anzeige->columnWidth(s);
        return summe;
    };
    EXPECT_EQ(breite(), w->anzeige->width() - 16);
    w->resize(w->width() + 200, w->height());
    QApplication::processEvents();
    EXPECT_EQ(breite(), w->anzeige->width() - 16);

    // Item sums from 2023 to 2024: a bold, centred year row before each year, the top in view.
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    w->resize(600, 330);
    art_waehlen(w, 3);
    tasten::tippen(w->von, QStringLiteral("01.01"));
    w->auflistungsjahr[1]->setCurrentText(QStringLiteral("2023"));
    tasten::tippen(w->bis, QStringLiteral("31.03"));
    w->auflistungsjahr[2]->setCurrentText(QStringLiteral("2024"));
    klick(w->auflistung_ausfuehren_button);
    ASSERT_EQ(zelle(w, 0, 0), QStringLiteral("2023"));
    const QModelIndex jahr = w->anzeige->model()->index(0, 0);
    EXPECT_TRUE(jahr.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(jahr.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter);
    ASSERT_GT(w->anzeige->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w->anzeige->verticalScrollBar()->value(), 0);
}

} // namespace

namespace {

// Return presses the listing's default button, and the search window's once a ticked box has
// put the cursor into its field: the amount typed there is the one searched.
TEST_F(Listenbedienung, ReturnRunsTheListingAndTheSearchTypedIntoATickedField)
{
    buche(20240305, miete, 265.44, 2);
    buche(20240306, miete, 20.0, 2);
    Auflistung* w = vorne();
    klick(w->fuer_monat);
    QTest::keyClick(w->fuer_monat, Qt::Key_Return);
    EXPECT_EQ(daten(w), (QStringList{"05.03.2024", "06.03.2024"}));

    menue_leiste::kuerzel(w->anzeige, Qt::Key_F);
    Such_fenster* s = w->such_fenster;
    ASSERT_TRUE(s->isVisible());
    klick(s->suche_nach_betrag);
    ASSERT_TRUE(s->betrag->isEnabled());
    EXPECT_EQ(s->focusWidget(), s->betrag);
    QWidget* fokus = s->focusWidget();
    ASSERT_NE(fokus, nullptr);
    QTest::keyClicks(fokus, QStringLiteral("265,44"));
    QTest::keyClick(fokus, Qt::Key_Return);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(daten(w), QStringList{"05.03.2024"});

    // The text box in the same way, after the listing ran again.
    QTest::keyClick(w->fuer_monat, Qt::Key_Return);
    menue_leiste::kuerzel(w->anzeige, Qt::Key_F);
    ASSERT_TRUE(s->isVisible());
    klick(s->suche_nach_betrag);
    klick(s->suche_nach_text);
    ASSERT_EQ(s->focusWidget(), s->text);
    QTest::keyClicks(s->text, QStringLiteral("Buchung 20"));
    QTest::keyClick(s->text, Qt::Key_Return);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(daten(w), QStringList{"06.03.2024"});
}

} // namespace
