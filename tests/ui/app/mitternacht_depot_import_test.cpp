// The portfolio window, the import review and the share window opened on 31 December and kept
// open while the main window's date check crosses midnight: what they do afterwards reaches the
// new working year and its file, the old year's file stays as the change wrote it, and the share
// window closed untouched leaves nothing to save.
#include "ui/household/hauptfenster_fixture.h"

#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/import_daten.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/hauptfenster_timer.h"
#include "support/meldungen_fake.h"
#include "support/zeitgeber.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/import/import_zuordnung.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/depot_uebersicht.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

namespace mitternacht_depot {

using namespace buchungs_fixture;

QByteArray datei_inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The main window on the year 2024, the clock on 31 December 23:59, the year saved in its
// folder, the shares Alpha (20 €) and Beta.
struct Mitternacht_depot : hauptfenster_fixture::Test {
    Meldungen_fake meldungen;

    void vor_dem_fenster() override
    {
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        Felder_dim::erstes_datum = QStringLiteral("20240101");
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Fensterbearbeitung::aktien_quelle_einrichten();
        auto& alpha = aktien_fixture::neue_aktie(1, "Alpha", QString(), "A1");
        alpha.kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        alpha.aktueller_kurs = 20.0;
        aktien_fixture::neue_aktie(2, "Beta", QString(), "B2").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 8.0));
        Felder_dim::Eingabe_flag = true;
    }
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        if (HasFatalFailure())
            return;
        // The date check of 31 December, as the program runs it.
        Hauptfenster_timer::pruef_datum = QStringLiteral("20241231");
        d().starte_timer();
        w->datum_ueberpruefung_qt->start(1);
        ASSERT_TRUE(QTest::qWaitFor([] { return d().aktuelles_datum == 20241231; }, 10000));
        w->datum_ueberpruefung_qt->start(600000);
        d().speicher_flag = true;
        d().speichern();
        ASSERT_TRUE(QFile::exists(datei(2024)));
    }
    void TearDown() override
    {
        for (QWidget* f : QApplication::topLevelWidgets())
            if (f != w && (dynamic_cast<depot_uebersicht*>(f) || dynamic_cast<aktien_eingabe*>(f) ||
                           dynamic_cast<Fehleranzeige_basis*>(f)))
                f->close();
        if (ImportZuordnung* i = ImportZuordnung::offene_instanz()) {
            i->importierte_daten.reset();
            i->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImportZuordnung::import_lauf = {};
        waehrungs_betraege::aktien_quelle = {};
        hauptfenster_fixture::Test::TearDown();
    }
    QString datei(int jahr) const { return ordner.path() + QStringLiteral("/KAVELO%1.kvd").arg(jahr); }

    // The main window's date check timer runs on 1 January: the year changes under the windows.
    void mitternacht()
    {
        Hauptfenster_timer::pruef_datum = QStringLiteral("20250101");
        w->datum_ueberpruefung_qt->start(1);
        ASSERT_TRUE(QTest::qWaitFor([] { return d().gueltiges_jahr == 2025; }, 10000));
        w->datum_ueberpruefung_qt->start(600000);
        ASSERT_TRUE(QFile::exists(datei(2025)));
    }
    // Everything unsaved saved, as Ctrl+S does it.
    static void sichern() { ASSERT_EQ(Dienstprogramme::alles_sichern().art, Dienstprogramme::Speicherausgang::Art::Gespeichert); }

    // The bookings of year j in memory dated within it or not.
    static int fremd_datiert(int j)
    {
        int n = 0;
        for (const auto& jahr : Felder_dim::haushalts_daten)
            if (jahr && jahr->gueltiges_jahr == j)
                for (const auto& b : jahr->index_feld)
                    if (b && b->datum / 10000 != j)
                        ++n;
        return n;
    }

    static void tippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static void waehlen(QComboBox* box, const QVariant& wert)
    {
        const int r = box->findData(wert);
        ASSERT_GE(r, 0) << wert.toString().toStdString();
        box->setCurrentIndex(r);
    }
    static void seite(QTabWidget* t, int s)
    {
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(s).center());
        ASSERT_EQ(t->currentIndex(), s);
    }
    // Fills the purchase form of the portfolio window and presses "Buchen".
    static void depot_buchen(depot_uebersicht* f, QRadioButton* art, const QString& datum, const QString& text,
                             const char* preis, const char* anzahl)
    {
        tippen(f->eingabe[0], datum);
        tippen(f->eingabe[1], text);
        tippen(f->eingabe[2], QString::fromLatin1(preis));
        QTest::mouseClick(art, Qt::LeftButton);
        waehlen(f->verrechnungskonto, nr(giro));
        waehrungs_betraege& b = *f->waehrungs_betrag_fenster;
        waehlen(b.aktien_auswahl, QStringLiteral("1"));
        tippen(b.eingabe_anzahl, QString::fromLatin1(anzahl));
        tippen(b.eingabe_kurs, QStringLiteral("20"));
        QTest::mouseClick(f->kaufen, Qt::LeftButton);
    }

    // A purchase or a sale of two Alpha for 40 € dated 1 January, typed after midnight in the
    // window opened before it, two Alpha bought on 15 December: the new working year books it
    // (its Giro balance moves by giro, its file holds it), the old year holds nothing dated
    // after it and its file stays as the change wrote it.
    void depot_nach_mitternacht(bool verkauf, double giro_bewegung)
    {
        QPointer<depot_uebersicht> f = depot_uebersicht::instanz();
        ASSERT_NE(f, nullptr);
        seite(f->tabpanel1, 1);
        ASSERT_NE(f->waehrungs_betrag_fenster, nullptr);
        depot_buchen(f, f->kauf, QStringLiteral("15.12.2024"), QStringLiteral("Dezemberkauf"), "40", "2");
        ASSERT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1) << meldungen.dialoge.size();
        ASSERT_NO_FATAL_FAILURE(sichern());

        ASSERT_NO_FATAL_FAILURE(mitternacht());
        // The window follows: the year it listed is the previous year now, its booking still listed.
        EXPECT_TRUE(f->zeigt_vorjahr());
        EXPECT_EQ(f->Jahreswahl->currentIndex(), 1);
        ASSERT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1);
        EXPECT_EQ(f->anzeige_buchungen->topLevelItem(0)->text(0), QStringLiteral("15.12.2024"));
        const QByteArray altes_jahr = datei_inhalt(datei(2024));
        const double giro_vorher = d().aktueller_tages_kontostand(giro, -1).trimmed().toDouble();
        const QString text = verkauf ? QStringLiteral("Verkauf im Januar") : QStringLiteral("Kauf im Januar");
        depot_buchen(f, verkauf ? f->verkauf : f->kauf, QStringLiteral("01.01.2025"), text, "40", "2");
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
        EXPECT_EQ(f->eingabe[1]->text(), QString()) << "not booked";
        // Listed where it belongs: not among the previous year's bookings.
        EXPECT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1);
        f->Jahreswahl->setCurrentIndex(0);
        ASSERT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1);
        EXPECT_EQ(f->anzeige_buchungen->topLevelItem(0)->text(0), QStringLiteral("01.01.2025"));

        ASSERT_EQ(d().gueltiges_jahr, 2025);
        int im_januar = 0;
        for (const auto& b : d().index_feld)
            im_januar += b && b->datum == 20250101 && b->z_konto + b->q_konto == nr(giro) + nr(depot) ? 1 : 0;
        EXPECT_EQ(im_januar, 1);
        EXPECT_DOUBLE_EQ(d().aktueller_tages_kontostand(giro, -1).trimmed().toDouble() - giro_vorher, giro_bewegung);
        EXPECT_EQ(fremd_datiert(2024), 0);
        ASSERT_NO_FATAL_FAILURE(sichern());
        EXPECT_TRUE(datei_inhalt(datei(2024)) == altes_jahr) << "the old year's file changed";
        EXPECT_TRUE(datei_inhalt(datei(2025)).contains(text.toUtf8()));
    }
};

TEST_F(Mitternacht_depot, APortfolioPurchaseAfterMidnightGoesIntoTheNewWorkingYear) { depot_nach_mitternacht(false, -40.0); }

TEST_F(Mitternacht_depot, APortfolioSaleAfterMidnightGoesIntoTheNewWorkingYear) { depot_nach_mitternacht(true, 40.0); }

// The holdings, the watch list and a booking held in the form over midnight: a stop price and a
// watch-list entry taken over after it go into the new working year's depot; the held December booking stays in the form,
// and its change reaches its own year.
TEST_F(Mitternacht_depot, ThePortfolioWindowsWatchListAndHeldBookingFollowTheChange)
{
    QPointer<depot_uebersicht> f = depot_uebersicht::instanz();
    ASSERT_NE(f, nullptr);
    seite(f->tabpanel1, 1);
    depot_buchen(f, f->kauf, QStringLiteral("15.12.2024"), QStringLiteral("Dezemberkauf"), "40", "2");
    ASSERT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1) << meldungen.dialoge.size();
    QTest::mouseClick(f->anzeige_buchungen->viewport(), Qt::LeftButton, {},
                      f->anzeige_buchungen->visualItemRect(f->anzeige_buchungen->topLevelItem(0)).center());
    ASSERT_NE(f->gehaltene_buchung(), nullptr);
    ASSERT_NO_FATAL_FAILURE(sichern());

    ASSERT_NO_FATAL_FAILURE(mitternacht());
    const QByteArray altes_jahr = datei_inhalt(datei(2024));
    // The held booking and its form stay.
    ASSERT_NE(f->gehaltene_buchung(), nullptr);
    EXPECT_EQ(f->eingabe[1]->text(), QStringLiteral("Dezemberkauf"));
    EXPECT_TRUE(f->loeschen->isEnabled());

    // A stop price for the holding: the new year's holding takes it.
    seite(f->tabpanel1, 0);
    ASSERT_EQ(f->anzeige->topLevelItemCount(), 1);
    QTest::mouseClick(f->anzeige->viewport(), Qt::LeftButton, {},
                      f->anzeige->visualItemRect(f->anzeige->topLevelItem(0)).center());
    ASSERT_TRUE(f->infos[1]->isEnabled());
    tippen(f->infos[1], QStringLiteral("18,5"));
    QTest::mouseClick(f->uebernehme_zusatzdaten, Qt::LeftButton);
    const auto stopp = [](const KAVELO_daten& jahr) {
        double k = 0.0;
        for (const auto& a : jahr.aktien_depot_daten)
            if (a && a->liste == 0 && a->aktien_nr == 1)
                k = a->stopp_kurs;
        return k;
    };
    EXPECT_DOUBLE_EQ(stopp(d()), 18.5);
    ASSERT_NE(d().voriges_jahr, nullptr);
    EXPECT_DOUBLE_EQ(stopp(*d().voriges_jahr), 0.0);

    seite(f->tabpanel1, 2);
    waehrungs_betraege& wb = *f->watchlist_begleiter();
    waehlen(wb.aktien_auswahl, QStringLiteral("2"));
    tippen(wb.eingabe_kurs, QStringLiteral("7,5"));
    QTest::mouseClick(f->watchlist_uebernehmen, Qt::LeftButton);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    ASSERT_EQ(f->anzeige_watchlist->topLevelItemCount(), 1);
    const auto beobachtet = [](const KAVELO_daten& jahr) {
        int n = 0;
        for (const auto& a : jahr.aktien_depot_daten)
            n += a && a->liste == 1 && a->aktien_nr == 2 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(beobachtet(d()), 1);
    ASSERT_NE(d().voriges_jahr, nullptr);
    EXPECT_EQ(beobachtet(*d().voriges_jahr), 0);
    ASSERT_NO_FATAL_FAILURE(sichern());
    EXPECT_TRUE(datei_inhalt(datei(2024)) == altes_jahr) << "the old year's file changed";

    // The held booking changed to three Alpha for 60: in December, in the previous year.
    seite(f->tabpanel1, 1);
    tippen(f->eingabe[2], QStringLiteral("60"));
    tippen(f->waehrungs_betrag_fenster->eingabe_anzahl, QStringLiteral("3"));
    QTest::mouseClick(f->kaufen, Qt::LeftButton);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(f->gehaltene_buchung(), nullptr);
    ASSERT_EQ(d().voriges_jahr->index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(d().voriges_jahr->index_feld[0]->betraege[0], 60.0);
    EXPECT_EQ(fremd_datiert(2024) + fremd_datiert(2025), 0);
}

// A booking of the year before the old working year held in the form: that year is listed no
// more after midnight; the booking is let go unchanged, the form emptied, and the window says so.
TEST_F(Mitternacht_depot, ABookingHeldOfAYearNoLongerListedIsLetGoWithANotice)
{
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    vorjahr.erstelle_dateinamen(QStringLiteral("2023"), Felder_dim::grunddatei_pfad);
    d().voriges_jahr = &vorjahr;
    d().voriges_jahr_geladen = true;
    auto alt = buchung(20231130, giro, depot, 0, 40.0);
    alt->e_aktien_daten = QStringLiteral("1\a2\a20\aEUR\a0\a");
    ASSERT_TRUE(vorjahr.uebernehme_datensatz(alt, Buchungsmodus::neu));

    QPointer<depot_uebersicht> f = depot_uebersicht::instanz();
    ASSERT_NE(f, nullptr);
    seite(f->tabpanel1, 1);
    ASSERT_TRUE(f->Jahreswahl->isEnabled());
    f->Jahreswahl->setCurrentIndex(1);
    ASSERT_TRUE(f->zeigt_vorjahr());
    ASSERT_EQ(f->anzeige_buchungen->topLevelItemCount(), 1);
    QTest::mouseClick(f->anzeige_buchungen->viewport(), Qt::LeftButton, {},
                      f->anzeige_buchungen->visualItemRect(f->anzeige_buchungen->topLevelItem(0)).center());
    ASSERT_NE(f->gehaltene_buchung(), nullptr);
    ASSERT_TRUE(alt->edit_flag);

    ASSERT_NO_FATAL_FAILURE(mitternacht());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !meldungen.dialoge.isEmpty(); }, 5000));
    EXPECT_EQ(meldungen.dialoge[0].text,
              Depot_konto_texte::k_txt_buchung_nach_jahreswechsel_verworfen().arg(2025).arg(2023));
    EXPECT_EQ(f->gehaltene_buchung(), nullptr);
    EXPECT_FALSE(alt->edit_flag);
    EXPECT_EQ(f->eingabe[1]->text(), QString());
    EXPECT_FALSE(f->loeschen->isEnabled());
    EXPECT_FALSE(f->zeigt_vorjahr());
    EXPECT_EQ(f->Jahreswahl->currentIndex(), 0);
    EXPECT_EQ(f->anzeige_buchungen->topLevelItemCount(), 0);
    EXPECT_DOUBLE_EQ(alt->betraege[0], 40.0);
}

// The import review opened before midnight with a record of 1 January in its form: the form
// and its choices stay over midnight, the record booked after it goes into the new working year
// and its file, the old year's file stays.
TEST_F(Mitternacht_depot, AnImportRecordBookedAfterMidnightGoesIntoTheNewWorkingYear)
{
    const auto satz = [](int zeile, const QString& datum, const char* text, const char* betrag) {
        zerlegter_datensatz s;
        s.zeile = zeile;
        s.setze(zerlegter_datensatz::f_datum, datum);
        s.setze(zerlegter_datensatz::f_text, QString::fromUtf8(text));
        s.setze(zerlegter_datensatz::f_betrag, QString::fromLatin1(betrag));
        s.setze(zerlegter_datensatz::f_waehrung, QStringLiteral("EUR"));
        s.setze(zerlegter_datensatz::f_vorzeichen, QStringLiteral("1"));
        s.setze(zerlegter_datensatz::f_haushaltstyp, QString::number(haus_nr(miete)));
        s.haus_indizes = {haus_nr(miete), 2};
        return s;
    };
    ImportZuordnung::import_lauf = [&satz](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, QStringLiteral("01.01.2025"), "Neujahrsmiete", "-450.00"));
        return l;
    };
    ImportZuordnung::import_starten(1, 1);
    ImportZuordnung* f = ImportZuordnung::offene_instanz();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(zeitgeber_abwarten(f));
    ASSERT_EQ(f->anzeige->model()->rowCount(), 1);

    // The record chosen into the form before midnight, booked after it.
    const QModelIndex z = f->anzeige->model()->index(0, 5);
    QTest::mouseClick(f->anzeige->viewport(), Qt::LeftButton, {}, f->anzeige->visualRect(z).center());
    ASSERT_TRUE(zeitgeber_abwarten(f));
    ASSERT_EQ(f->Quellkonto->currentData().toInt(), nr(giro));
    ASSERT_NO_FATAL_FAILURE(mitternacht());
    ASSERT_TRUE(zeitgeber_abwarten(f));
    const QByteArray altes_jahr = datei_inhalt(datei(2024));
    EXPECT_EQ(f->Quellkonto->currentData().toInt(), nr(giro));
    EXPECT_EQ(f->haushaltsposten->currentData().toInt(), haus_nr(miete));
    EXPECT_EQ(f->Texteingabe->text(), QStringLiteral("Neujahrsmiete"));
    ASSERT_TRUE(f->buchen->isEnabled());
    QTest::mouseClick(f->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(f));
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(f->anzeige->model()->rowCount(), 0);

    ASSERT_EQ(d().gueltiges_jahr, 2025);
    int gebucht = 0;
    for (const auto& b : d().index_feld)
        gebucht += b && b->datum == 20250101 && b->haushaltstyp == haus_nr(miete) && b->q_konto == nr(giro) ? 1 : 0;
    EXPECT_EQ(gebucht, 1);
    EXPECT_DOUBLE_EQ(d().haushaltn[miete]->monats_summen[1], -450.0);
    EXPECT_EQ(fremd_datiert(2024), 0);
    ASSERT_NO_FATAL_FAILURE(sichern());
    EXPECT_TRUE(datei_inhalt(datei(2024)) == altes_jahr) << "the old year's file changed";
    EXPECT_TRUE(datei_inhalt(datei(2025)).contains("Neujahrsmiete"));
}

// The share window opened on 31 December and closed untouched after midnight: nothing is left to
// save, no year's depot value changes, and no file changes.
TEST_F(Mitternacht_depot, TheShareWindowClosedUntouchedAfterMidnightChangesNothing)
{
    // Two Alpha in the depot since 1 December.
    auto kauf = buchung(20241201, giro, depot, 0, 40.0);
    kauf->e_aktien_daten = QStringLiteral("1\a2\a20\aEUR\a0\a");
    ASSERT_TRUE(d().uebernehme_datensatz(kauf, Buchungsmodus::neu));
    ASSERT_NO_FATAL_FAILURE(sichern());
    QPointer<aktien_eingabe> f = aktien_eingabe::instanz();
    ASSERT_NE(f, nullptr);

    ASSERT_NO_FATAL_FAILURE(mitternacht());
    ASSERT_NO_FATAL_FAILURE(sichern());
    const QByteArray alt = datei_inhalt(datei(2024));
    const QByteArray neu = datei_inhalt(datei(2025));
    KAVELO_daten& vorjahr = *d().voriges_jahr;
    ASSERT_EQ(vorjahr.gueltiges_jahr, 2024);
    const double dezember = vorjahr.konton[depot]->monats_summen[12];
    const double januar = d().konton[depot]->monats_summen[1];

    // Its own close key, as the user ends it.
    f->activateWindow();
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f);
    // What the quit asks the open windows before it asks to save.
    for (const auto& jahr : Felder_dim::haushalts_daten)
        if (jahr && jahr->gueltiges_jahr > 1900) {
            EXPECT_FALSE(jahr->speicher_flag) << jahr->gueltiges_jahr;
        }
    EXPECT_DOUBLE_EQ(vorjahr.konton[depot]->monats_summen[12], dezember);
    EXPECT_DOUBLE_EQ(d().konton[depot]->monats_summen[1], januar);
    ASSERT_NO_FATAL_FAILURE(sichern());
    EXPECT_TRUE(datei_inhalt(datei(2024)) == alt);
    EXPECT_TRUE(datei_inhalt(datei(2025)) == neu);
}

} // namespace mitternacht_depot

} // namespace
