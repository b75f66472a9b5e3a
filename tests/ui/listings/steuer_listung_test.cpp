// The tax listing window: opened from the menu on the working year's tax bookings, narrowed
// by category and shown in another currency, a year without data, export and printing.
#include "core/base/felder_dim.h"
#include "core/base/datum.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/steuer_listung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/programm_menue.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Drives the tax listing window against a small household year of three January bookings, two of
// them with a tax mark. SetUp fills the program's static fields, names the files in a temporary
// folder and resets the booking search before anything is booked. The tests then get the window
// from the menu item or straight from its instance, change its pop-ups and compare the columns of
// its list. Messages and file names pass through the fixture's meldungen, so no dialog waits for a
// user. TearDown closes what a test left open and takes back the print target, since both outlive
// the fixture object.
struct Steuerfenster : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        Felder_dim::neuer_start = false;
        // The working date lies after the three January bookings, and its year is the one the
        // listing opens on.
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 3, 15);
        // The first date decides how far back the year pop-up reaches: 2022 here gives 2024, 2023
        // and 2022.
        Felder_dim::erstes_datum = QStringLiteral("20220101");
        Felder_dim::steuer_texte = QStringList(Felder_dim::k_anzahl_steuer_texte, QString());
        // The part before the semicolon is the mark a booking carries in steuer_index, the part
        // after it the name shown in the list. The mark is not the list position: "A" stands at
        // position 2.
        Felder_dim::steuer_texte[1] = QStringLiteral("1;Werbungskosten");
        Felder_dim::steuer_texte[2] = QStringLiteral("A;Spenden");
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        // The middle booking carries the mark "0" and must not be listed, so a correct list has
        // two rows out of three bookings.
        buchen(20240105, QStringLiteral("1"), "Fachbuch");
        buchen(20240110, QStringLiteral("0"), "Brot");
        buchen(20240120, QStringLiteral("A"), "Spende");
    }
    void TearDown() override
    {
        // topLevelWidgets returns a list of its own, so closing windows does not disturb the loop.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<steuer_listung*>(t))
                t->close();
        QApplication::processEvents();
        // processEvents does not carry out deferred deletions outside a running event loop, so
        // they are sent by hand. Otherwise a closed window could live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        listen_druck::pdf_ziel_setzen(QString());
        buchungs_fixture::Test::TearDown();
    }
    // The amount is fixed at 10.0, which the currency check relies on. The default for jahr is
    // evaluated at each call, so it is the working year of the running test.
    static void buchen(int datum, const QString& steuer, const char* text, KAVELO_daten& jahr = d())
    {
        auto b = buchung(datum, giro, 0, miete, 10.0);
        b->steuer_index = steuer;
        b->e_text = QString::fromUtf8(text);
        // The record number comes from the date, so two bookings on one date in the same year
        // would share a number. The tests use a different date for each booking.
        b->datensatz_nummer = Buchungs_bearbeitung::k_kleinste_buchungsnr + datum;
        jahr.sortiere_daten_satz_ein(b, Einsortierung::geladen);
    }
    // The program's menu with the tax listing's item, as the user chooses it.
    struct Menueintrag {
        Menu menue;
        QAction* eintrag = nullptr;
        Menueintrag()
        {
            App::handler_binden(menue);
            menue.freigaben_setzen();
            eintrag = menue.eintrag(QStringLiteral("Men_steuerlistung"));
        }
        // Gives null when the item is missing or disabled, which callers must test before using
        // the window. Otherwise the action runs, pending events are handled and the window's
        // single instance is returned.
        steuer_listung* waehlen() const
        {
            if (!eintrag || !eintrag->isEnabled())
                return nullptr;
            eintrag->trigger();
            QApplication::processEvents();
            return steuer_listung::instanz();
        }
    };
    // Reads one column from top to bottom, so a comparison checks the order of the rows as well as
    // their content. Column 0 is the date, 1 the category, 2 the booking text and 3 the amount.
    static QStringList spalte(const steuer_listung* w, int s)
    {
        QStringList t;
        for (int i = 0; i < w->anzeige->topLevelItemCount(); ++i)
            t << w->anzeige->topLevelItem(i)->text(s);
        return t;
    }
};

TEST_F(Steuerfenster, TheMenuListsTheCurrentYearsTaxBookings)
{
    const Menueintrag menue;
    steuer_listung* w = menue.waehlen();
    ASSERT_NE(w, nullptr);
    // The instance can also be had without the menu, as later tests do, so a pointer alone does
    // not show that the item opened the window.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->jahr->count(), 3);
    EXPECT_EQ(w->jahr->currentText(), "2024");
    EXPECT_EQ(spalte(w, 2), (QStringList{"Fachbuch", "Spende"}));
    EXPECT_EQ(spalte(w, 1), (QStringList{"Werbungskosten", "Spenden"}));
    EXPECT_TRUE(w->anzeige->isColumnHidden(4));

    // The category narrows without a new search: a booking added now stays out.
    buchen(20240125, QStringLiteral("A"), "Spende 2");
    w->steuerwahl->setCurrentIndex(w->steuerwahl->findText(QStringLiteral("Spenden")));
    EXPECT_EQ(spalte(w, 2), QStringList{"Spende"});
    // Entry 0 lifts the narrowing. Two rows, not three, show that the list comes from the result
    // found at opening.
    w->steuerwahl->setCurrentIndex(0);
    EXPECT_EQ(spalte(w, 2).size(), 2);

    // Another currency: the same rows, other amounts.
    w->waehrungswahl->setCurrentIndex(w->waehrungswahl->findData(QStringLiteral("USD")));
    EXPECT_EQ(w->waehrung, "USD");
    // The booking of 10.0 at a rate of 1.25 gives 12.50.
    EXPECT_TRUE(spalte(w, 3).first().contains(QStringLiteral("12.50")));

    // The menu item again: the same window, its list unchanged.
    EXPECT_EQ(menue.waehlen(), w);
    // A new search would now find three bookings, because "Spende 2" has been in the year since
    // the category check.
    EXPECT_EQ(spalte(w, 2).size(), 2);
}

// The clock in the year before the working year: the pop-up offers the working year first and
// every year back to the first one; the previous year's file is listed from its slot.
TEST_F(Steuerfenster, WithTheClockBeforeTheWorkingYearItsYearsAreOffered)
{
    {
        // The old year must be filled before it is moved away, as alt is empty afterwards.
        auto alt = jahr(2023);
        buchen(20231220, QStringLiteral("1"), "Steuerberater", *alt);
        buchen(20231222, QStringLiteral("0"), "Kino", *alt);
        // The helper sets a first date of its own, so the wanted one is kept and put back. Without
        // this the pop-up would not reach 2022.
        const QString erstes = Felder_dim::erstes_datum;
        uhr_vor_dem_arbeitsjahr::einrichten(std::move(alt), Felder_dim::grunddatei_pfad);
        Felder_dim::erstes_datum = erstes; // the household began before
    }
    const Menueintrag menue;
    steuer_listung* w = menue.waehlen();
    ASSERT_NE(w, nullptr);
    QStringList jahre;
    for (int i = 0; i < w->jahr->count(); ++i)
        jahre << w->jahr->itemText(i);
    EXPECT_EQ(jahre, (QStringList{"2024", "2023", "2022"}));
    EXPECT_EQ(w->jahr->currentText(), "2024");
    EXPECT_EQ(spalte(w, 2), (QStringList{"Fachbuch", "Spende"}));

    w->jahr->setFocus();
    // The years run from new to old, so Down goes from 2024 to 2023. A key press also emits the
    // combo box's activated signal, which setCurrentIndex does not.
    QTest::keyClick(w->jahr, Qt::Key_Down);
    ASSERT_EQ(w->jahr->currentText(), "2023");
    EXPECT_EQ(spalte(w, 2), QStringList{"Steuerberater"});
    // The expected text comes from the program's own date conversion, so the check does not depend
    // on the date format.
    EXPECT_EQ(spalte(w, 0), QStringList{Felder_dim::datumf->datum_zu_textdatum(20231220)});
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    QTest::keyClick(w->jahr, Qt::Key_Up);
    EXPECT_EQ(spalte(w, 2), (QStringList{"Fachbuch", "Spende"}));
}

TEST_F(Steuerfenster, AYearWithoutDataIsToldAndListsNothing)
{
    steuer_listung* w = steuer_listung::instanz();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    // Messages from opening are dropped, so the count below belongs to the change of year alone.
    meldungen.dialoge.clear();
    w->jahr->setCurrentIndex(w->jahr->findText(QStringLiteral("2022")));
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge.front().text, KD::fehler_text.value(7));
}

TEST_F(Steuerfenster, ExportAndPrintTakeTheListedRows)
{
    steuer_listung* w = steuer_listung::instanz();
    w->steuerwahl->setCurrentIndex(w->steuerwahl->findText(QStringLiteral("Spenden")));
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    // This path is the answer the file dialog will give.
    meldungen.dateinamen = {pfad};
    // The argument is the position of the "Kavelo" description in the list set above.
    w->_sub_men_export_Action(1);
    const QByteArray inhalt = testumgebung::inhalt(pfad);
    // An empty file would pass the check that "Fachbuch" is absent, so the test stops here first.
    ASSERT_FALSE(inhalt.isEmpty());
    EXPECT_TRUE(inhalt.contains("Spende"));
    EXPECT_FALSE(inhalt.contains("Fachbuch"));
    // The result slot itself holds one entry after the export, in step with the single listed row.
    EXPECT_EQ(Buchungs_bearbeitung::ergebnis(w->such_index)->zeiger_feld, std::vector<int>{1});

    listen_druck::einrichten();
    const QString pdf = ordner.filePath(QStringLiteral("steuer.pdf"));
    listen_druck::pdf_ziel_setzen(pdf);
    w->_DateiDrucken_Action();
    EXPECT_TRUE(QFile::exists(pdf));

    // Closing gives the result slot back.
    const int nutzer = Buchungs_bearbeitung::anzahl_genutzter_ergebnisse;
    w->close();
    EXPECT_EQ(Buchungs_bearbeitung::anzahl_genutzter_ergebnisse, nutzer - 1);
}

// Another window in front: export, print and Ctrl+P of the tax listing's own bar serve the
// listed tax bookings.
TEST_F(Steuerfenster, ItsOwnBarAndShortcutServeTheTaxListing)
{
    Programm_menue leiste(false);
    // The callback refers to the local leiste, so it is emptied at the end of the test before
    // leiste goes.
    KD::export_menue_anzeige = [&leiste](const QStringList& namen) { leiste.menue.export_eintraege_setzen(namen); };
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    // Comes after the description and the callback, since it passes the names of the one to the
    // other.
    KD::initialisiere_export_menue();
    steuer_listung* w = steuer_listung::instanz();
    w->show();
    w->steuerwahl->setCurrentIndex(w->steuerwahl->findText(QStringLiteral("Spenden")));
    QWidget anderes;
    ASSERT_TRUE(menue_leiste::nach_vorne(&anderes));

    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    meldungen.dateinamen = {pfad};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Kavelo"}));
    const QByteArray inhalt = testumgebung::inhalt(pfad);
    ASSERT_FALSE(inhalt.isEmpty());
    EXPECT_TRUE(inhalt.contains("Spende"));
    EXPECT_FALSE(inhalt.contains("Fachbuch"));
    {
        // The recorder lives only in this block, so the shortcut below starts with a fresh count
        // and must print once by itself.
        menue_leiste::Druck_mitschrift druck;
        ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Drucken"}));
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Spende"))) << druck.texte.join('|').toStdString();
    }
    {
        menue_leiste::Druck_mitschrift druck;
        // The key goes to the list inside the window, as when the user is working in it.
        menue_leiste::kuerzel(w->anzeige, Qt::Key_P);
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Spende")));
    }
    w->close();
    KD::export_menue_anzeige = {};
}

} // namespace
