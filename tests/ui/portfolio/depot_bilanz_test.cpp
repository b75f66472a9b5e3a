// A buy and a partial sale through the portfolio overview with the main window open: the
// depot's value in the account list, in the overview and in the balance sum, before and after
// the year file is read again and the main window opened on it.
#include "ui/household/hauptfenster_fixture.h"

#include "core/app/programm_ende.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung_aktien.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/import/importformat_festlegen.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/depot_uebersicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using namespace buchungs_fixture;

struct Depotbilanz : hauptfenster_fixture::Test {
    Meldungen_fake meldungen;
    QPointer<depot_uebersicht> uebersicht;

    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        if (HasFatalFailure())
            return;
        Felder_dim::m_aktuelles_datum = 20240315;
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Fensterbearbeitung::aktien_quelle_einrichten();
        // Alpha at 20.00 all year, but 22.00 on 5 March (day 65) as typed into the price table.
        auto& alpha = aktien_fixture::neue_aktie(1, "Alpha", QString(), "A1");
        alpha.kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        alpha.kurs.back().kurse[65] = 22.0;
        alpha.aktueller_kurs = 20.0;
        d().konton[depot]->bilanz_konto = 1;
        d().erstelle_bilanzsumme();
        w->show();
        uebersicht = depot_uebersicht::instanz();
        ASSERT_NE(uebersicht, nullptr);
        uebersicht->tabpanel1->setCurrentIndex(1);
    }
    void TearDown() override
    {
        delete uebersicht;
        for (QWidget* f : QApplication::topLevelWidgets())
            if (dynamic_cast<Fehleranzeige_basis*>(f))
                delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waehrungs_betraege::aktien_quelle = {};
        hauptfenster_fixture::Test::TearDown();
    }
    void buchen(QRadioButton* art, int datum, const char* preis, const char* anzahl, const char* kurs)
    {
        waehrungs_betraege& b = *uebersicht->waehrungs_betrag_fenster;
        uebersicht->eingabe[0]->setText(Felder_dim::datumf->datum_zu_textdatum(datum));
        uebersicht->eingabe[1]->setText(QStringLiteral("Alpha"));
        uebersicht->eingabe[2]->setText(QString::fromLatin1(preis));
        QTest::mouseClick(art, Qt::LeftButton);
        uebersicht->verrechnungskonto->setCurrentIndex(uebersicht->verrechnungskonto->findData(nr(giro)));
        b.aktien_auswahl->setCurrentIndex(b.aktien_auswahl->findData(QStringLiteral("1")));
        b.eingabe_anzahl->setText(QString::fromLatin1(anzahl));
        b.eingabe_kurs->setText(QString::fromLatin1(kurs));
        QTest::mouseClick(uebersicht->kaufen, Qt::LeftButton);
        QApplication::processEvents();
    }
    static double betrag(const QString& text)
    {
        QString zahl = text;
        zahl.remove(QRegularExpression(QStringLiteral("[^-0-9.]")));
        return zahl.toDouble();
    }
    double konto_zeile(int konto) { return betrag(zelle(w->konten_ListBox, konto - 1, 1)); }
    double bilanzsumme() { return betrag(zelle(w->bilanzsumme, 0, 1)); }
    double uebersicht_wert()
    {
        uebersicht->tabpanel1->setCurrentIndex(0);
        const double wert = betrag(zelle(uebersicht->anzeige, 0, 5));
        uebersicht->tabpanel1->setCurrentIndex(1);
        return wert;
    }
};

TEST_F(Depotbilanz, TheDepotHasOneValueAndTheBalanceSumIsTheSumOfTheAccountsAlsoAfterARestart)
{
    // Bought on 5 March at that day's 22.00: today the 10 shares are worth 10 × 20.00.
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    ASSERT_EQ(uebersicht->anzeige_buchungen->topLevelItemCount(), 1) << meldungen.dialoge.size();
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 200.0);
    EXPECT_DOUBLE_EQ(konto_zeile(giro), -225.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), -25.0);

    // Sold 4 on 12 March at 21.00, the price from then on: 6 × 21.00 left.
    buchen(uebersicht->verkauf, 20240312, "84", "4", "21");
    ASSERT_EQ(uebersicht->anzeige_buchungen->topLevelItemCount(), 2) << meldungen.dialoge.size();
    EXPECT_DOUBLE_EQ(uebersicht_wert(), 126.0);
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 126.0);
    EXPECT_DOUBLE_EQ(konto_zeile(giro), -141.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), -15.0);

    // The next start on the stored year file shows the same figures.
    const QString basis = ordner.path() + QStringLiteral("/neu");
    d().speicher_flag = true;
    d().speichern(basis);
    delete uebersicht;
    delete w;
    auto geladen = std::make_unique<KAVELO_daten>();
    ASSERT_TRUE(geladen->laden(basis));
    geladen->aktuelles_jul_datum = 75;
    Felder_dim::haushalts_daten[0] = std::move(geladen);
    d().oeffne_fenster(QString(), 0);
    w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 126.0);
    EXPECT_DOUBLE_EQ(konto_zeile(giro), -141.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), -15.0);
}

// New prices typed into the share window move the depot row and the balance sum alike.
TEST_F(Depotbilanz, NewPricesTypedInMoveTheBalanceSumWithTheDepot)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    ASSERT_DOUBLE_EQ(bilanzsumme(), -25.0);
    d().voriges_jahr_geladen = true;
    QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
    ASSERT_NE(kurse, nullptr);
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    ASSERT_EQ(kurse->aktienwahl->count(), 2);
    kurse->aktienwahl->setCurrentIndex(1);
    ASSERT_EQ(kurse->aktien_index, 0);
    ASSERT_EQ(kurse->anzeige->rowCount(), 15);
    for (int r = 4; r < 15; ++r)
        kurse->anzeige->item(r, 1)->setText(QStringLiteral("25"));
    QTest::mouseClick(kurse->tagesuebernahme, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : kurse.data(), Qt::Key_W,
                    Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kurse.isNull() || !kurse->isVisible());
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 250.0);
    EXPECT_DOUBLE_EQ(konto_zeile(giro), -225.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 25.0);
    delete kurse;
}

// An overview left open follows a new price at once: price, value and change of the holding,
// while the chosen row and a stop price typed beside it stay.
TEST_F(Depotbilanz, AnOpenOverviewShowsANewPriceAtOnce)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    uebersicht->tabpanel1->setCurrentIndex(0);
    ASSERT_EQ(uebersicht->anzeige->topLevelItemCount(), 1);
    ASSERT_EQ(zelle(uebersicht->anzeige, 0, 5), "200.00");
    QTreeWidgetItem* zeile = uebersicht->anzeige->topLevelItem(0);
    QTest::mouseClick(uebersicht->anzeige->viewport(), Qt::LeftButton, {},
                      uebersicht->anzeige->visualItemRect(zeile).center());
    ASSERT_TRUE(uebersicht->infos[1]->isEnabled());
    uebersicht->infos[1]->setText(QStringLiteral("18,50"));

    d().voriges_jahr_geladen = true;
    QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
    ASSERT_NE(kurse, nullptr);
    kurse->aktienwahl->setCurrentIndex(1);
    ASSERT_EQ(kurse->anzeige->rowCount(), 15);
    kurse->anzeige->item(14, 1)->setText(QStringLiteral("25"));
    QTest::mouseClick(kurse->tagesuebernahme, Qt::LeftButton);

    // The share window is still open.
    ASSERT_TRUE(kurse && kurse->isVisible());
    EXPECT_EQ(zelle(uebersicht->anzeige, 0, 4), QLocale().toString(25.0, 'f', 2));
    EXPECT_EQ(zelle(uebersicht->anzeige, 0, 5), "250.00");
    EXPECT_EQ(zelle(uebersicht->anzeige, 0, 6), "11.11 %");  // 25,00 gained on 225,00 paid
    EXPECT_EQ(uebersicht->anzeige->currentItem(), zeile);
    EXPECT_TRUE(zeile->isSelected());
    EXPECT_EQ(uebersicht->infos[1]->text(), "18,50");
    delete kurse;
}

// A price file with today's price, imported and taken over in the share window: on closing,
// today's depot value follows it in the account list, in the balance sum and, after Ctrl+S,
// in the year file.
struct DepotbilanzMitMenue : Depotbilanz {
    Menu menue;
    void SetUp() override
    {
        App::menue_leiste_setzen(&menue);
        App::handler_binden(menue);
        Depotbilanz::SetUp();
        if (HasFatalFailure())
            return;
        Felder_dim::kavelo_30_flag = true;
        Konstanten_definitionen::import_formate(true);
        import_dialoge_qt::installieren();
        // The quit road takes the open windows' work first, as in the program.
        Programm_ende::vor_der_frage_setzen(&App::offene_arbeit_uebernehmen);
    }
    void TearDown() override
    {
        Programm_ende::vor_der_frage_setzen({});
        import_dialoge_qt::entfernen();
        importformat_festlegen::datei_waehlen = {};
        Depotbilanz::TearDown();
        App::menue_leiste_setzen(nullptr);
    }
    // The price file through the share window's import button, its columns assigned.
    void importieren(aktien_eingabe& kurse, const QByteArray& zeilen)
    {
        const QString pfad = ordner.path() + QStringLiteral("/kurse.csv");
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zeilen);
        f.close();
        importformat_festlegen::datei_waehlen = [pfad](QWidget*) { return pfad; };
        auto* zeitgeber = new QTimer;
        QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber] {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* f = qobject_cast<importformat_festlegen*>(t);
                if (!f || !f->isVisible() || f->spalten_zahl == 0)
                    continue;
                zeitgeber->stop();
                zeitgeber->deleteLater();
                f->spalte_zuordnen(0, QStringLiteral("Datum"));
                f->spalte_zuordnen(1, QStringLiteral("ISIN"));
                f->spalte_zuordnen(2, QStringLiteral("Kurs"));
                QTest::mouseClick(f->weiter, Qt::LeftButton);
                return;
            }
        });
        zeitgeber->start(20);
        QTest::mouseClick(kurse.Import, Qt::LeftButton);
        ASSERT_TRUE(kurse.import_flag);
        ASSERT_EQ(kurse.anzeige->rowCount(), 1);
        QTest::mouseClick(kurse.anwahl, Qt::LeftButton);
        QTest::mouseClick(kurse.tagesuebernahme, Qt::LeftButton);
        ASSERT_FALSE(kurse.import_flag) << meldungen.dialoge.size();
    }
    int speicherfragen() const
    {
        return static_cast<int>(std::count_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [](const auto& d) {
            return d.text == Programm_ende::speicher_frage().text;
        }));
    }
    // The windows gone, the year file read again and the main window opened on it.
    void neu_laden()
    {
        delete uebersicht;
        delete w;
        auto geladen = std::make_unique<KAVELO_daten>();
        ASSERT_TRUE(geladen->laden(d().datei_name));
        geladen->aktuelles_jul_datum = 75;
        Felder_dim::haushalts_daten[0] = std::move(geladen);
        d().oeffne_fenster(QString(), 0);
        w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
    }
};

TEST_F(DepotbilanzMitMenue, AnImportedPriceOfTodayReachesTheDepotAndTheYearFile)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    ASSERT_DOUBLE_EQ(konto_zeile(depot), 200.0);
    ASSERT_DOUBLE_EQ(bilanzsumme(), -25.0);
    struct Fall {
        QByteArray zeile;
        double depot;
    };
    // A price of yesterday, carried into today, then one of today.
    for (const Fall& fall : {Fall{"14.03.2024;A1;30,00\n", 300.0}, Fall{"15.03.2024;A1;25,00\n", 250.0}}) {
        SCOPED_TRACE(fall.zeile.toStdString());
        QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
        ASSERT_NE(kurse, nullptr);
        ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
        importieren(*kurse, fall.zeile);
        if (HasFatalFailure())
            return;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : kurse.data(), Qt::Key_W,
                        Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(kurse.isNull() || !kurse->isVisible());
        delete kurse;
        EXPECT_DOUBLE_EQ(uebersicht_wert(), fall.depot);
        EXPECT_DOUBLE_EQ(konto_zeile(depot), fall.depot);
        EXPECT_DOUBLE_EQ(bilanzsumme(), fall.depot - 225.0);
    }

    menue_leiste::kuerzel(w->konten_ListBox, Qt::Key_S);
    ASSERT_FALSE(d().speicher_flag);
    ASSERT_NO_FATAL_FAILURE(neu_laden());
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 250.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 25.0);
}

// Prices taken over while the share window stays open, then an end road and "Speichern": the
// quit road revalues the depot before it asks, so the year file holds the new value and balance
// sum.
struct Kursuebernahme {
    const char* name;
    void (*uebernehmen)(DepotbilanzMitMenue&, aktien_eingabe&);
    void (*beenden)(Haushalts_window&);
    double depot;
    int fragen;  // quit questions on the way
};
void PrintTo(const Kursuebernahme& k, std::ostream* o) { *o << k.name; }

namespace beenden_mit_kursen {
void importieren_gestern(DepotbilanzMitMenue& t, aktien_eingabe& k) { t.importieren(k, "14.03.2024;A1;30,00\n"); }
void importieren_heute(DepotbilanzMitMenue& t, aktien_eingabe& k) { t.importieren(k, "15.03.2024;A1;25,00\n"); }
void tippen(DepotbilanzMitMenue&, aktien_eingabe& k)
{
    k.aktienwahl->setCurrentIndex(1);
    ASSERT_EQ(k.anzeige->rowCount(), 15);
    for (int r = 10; r < 15; ++r)
        k.anzeige->item(r, 1)->setText(QStringLiteral("27"));
    QTest::mouseClick(k.tagesuebernahme, Qt::LeftButton);
}
void strg_q(Haushalts_window& w) { menue_leiste::kuerzel(w.konten_ListBox, Qt::Key_Q); }
void schliessfeld(Haushalts_window& w) { w.close(); }
// What SIGTERM, SIGHUP and SIGINT run once they reach the event loop of the started program.
void signal_ende(Haushalts_window&)
{
    Felder_dim::programm_start = false;
    Programm_ende::auf_signal();
}
} // namespace beenden_mit_kursen

const Kursuebernahme kursuebernahmen[] = {
    {"ImportVonGesternStrgQ", beenden_mit_kursen::importieren_gestern, beenden_mit_kursen::strg_q, 300.0, 1},
    {"ImportVonHeuteSchliessfeld", beenden_mit_kursen::importieren_heute, beenden_mit_kursen::schliessfeld, 250.0, 1},
    {"ImportVonHeuteSignal", beenden_mit_kursen::importieren_heute, beenden_mit_kursen::signal_ende, 250.0, 0},
    {"GetipptStrgQ", beenden_mit_kursen::tippen, beenden_mit_kursen::strg_q, 270.0, 1},
};

struct DepotbilanzBeimBeenden : DepotbilanzMitMenue, testing::WithParamInterface<Kursuebernahme> {};

TEST_P(DepotbilanzBeimBeenden, AnEndWithTheShareWindowOpenSavesTheDepotWithItsNewPrices)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    ASSERT_DOUBLE_EQ(konto_zeile(depot), 200.0);
    d().voriges_jahr_geladen = true;
    QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    GetParam().uebernehmen(*this, *kurse);
    if (HasFatalFailure())
        return;
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    GetParam().beenden(*w);
    EXPECT_EQ(speicherfragen(), GetParam().fragen);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    delete kurse;
    neu_laden();
    if (HasFatalFailure())
        return;
    EXPECT_DOUBLE_EQ(konto_zeile(depot), GetParam().depot);
    EXPECT_DOUBLE_EQ(bilanzsumme(), GetParam().depot - 225.0);
}

INSTANTIATE_TEST_SUITE_P(Wege, DepotbilanzBeimBeenden, testing::ValuesIn(kursuebernahmen),
                         [](const testing::TestParamInfo<Kursuebernahme>& i) { return std::string(i.param.name); });

// Ctrl+S with the share window open writes the depot as it stood before the take-over; closing
// the window revalues it and marks the year: Ctrl+Q asks ("Abbruch" keeps the program running)
// and the next automatic save writes the new value.
TEST_F(DepotbilanzMitMenue, TheShareWindowsCloseAfterASaveLeavesTheNewValueForTheNextSave)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    importieren(*kurse, "14.03.2024;A1;30,00\n");
    if (HasFatalFailure())
        return;
    menue_leiste::kuerzel(w->konten_ListBox, Qt::Key_S);
    ASSERT_FALSE(d().speicher_flag);
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : kurse.data(), Qt::Key_W,
                    Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kurse.isNull() || !kurse->isVisible());
    delete kurse;
    ASSERT_DOUBLE_EQ(konto_zeile(depot), 300.0);

    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Abbruch};
    menue_leiste::kuerzel(w->konten_ListBox, Qt::Key_Q);
    EXPECT_EQ(speicherfragen(), 1);
    ASSERT_TRUE(Programm_ende::prog_ende_flag);

    // The main window's save timer at the end of the saving interval.
    Felder_dim::auto_speicher_flag = true;
    Felder_dim::speicher_intervall_zaehler = 1;
    w->speicher_timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !d().speicher_flag; }, 2000));
    w->speicher_timer->stop();
    neu_laden();
    if (HasFatalFailure())
        return;
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 300.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 75.0);
}

// The clock in the year before the working year: a price of the working year, imported or
// typed into the share window, values its depot when the window closes, carried to the year's
// end. The window offers the working year's months up to its current day, then the previous
// year's; a price typed there leaves the working year's depot alone. The saved files hold it.
TEST_F(DepotbilanzMitMenue, WithTheClockBeforeTheWorkingYearItsPricesValueItsDepot)
{
    buchen(uebersicht->kauf, 20240305, "225", "10", "22");
    ASSERT_DOUBLE_EQ(konto_zeile(depot), 200.0);
    uhr_vor_dem_arbeitsjahr::speichern(*jahr(2023));
    uhr_vor_dem_arbeitsjahr::stellen(2024);
    Felder_dim::m_aktuelles_datum = 20231215;
    const auto& werte = d().konton[depot]->zinsen[0].zinssummen;
    const auto schliessen = [](QPointer<aktien_eingabe>& kurse) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : kurse.data(), Qt::Key_W,
                        Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(kurse.isNull() || !kurse->isVisible());
        delete kurse;
    };

    // Yesterday's price imported: today's value and the days after it follow.
    QPointer<aktien_eingabe> kurse = aktien_eingabe::instanz();
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    importieren(*kurse, "14.03.2024;A1;30,00\n");
    if (HasFatalFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(schliessen(kurse));
    EXPECT_DOUBLE_EQ(uebersicht_wert(), 300.0);
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 300.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 75.0);
    EXPECT_DOUBLE_EQ(werte[340], 300.0);

    kurse = aktien_eingabe::instanz();
    ASSERT_TRUE(menue_leiste::nach_vorne(kurse));
    kurse->aktienwahl->setFocus();
    QTest::keyClick(kurse->aktienwahl, Qt::Key_Down);
    ASSERT_EQ(kurse->aktien_index, 0);
    EXPECT_EQ(kurse->aktien_ein[3]->text(), "30.00");
    ASSERT_EQ(kurse->zeitauswahl->count(), 3 + 12);
    EXPECT_EQ(kurse->zeitauswahl->itemText(0), "März 2024");
    EXPECT_EQ(kurse->zeitauswahl->itemText(2), "Januar 2024");
    EXPECT_EQ(kurse->zeitauswahl->itemText(3), "Dezember 2023");
    // March up to today, the 15th: 25.00 typed from the 11th on.
    ASSERT_EQ(kurse->anzeige->rowCount(), 15);
    for (int r = 10; r < 15; ++r)
        kurse->anzeige->item(r, 1)->setText(QStringLiteral("25"));
    QTest::mouseClick(kurse->tagesuebernahme, Qt::LeftButton);
    EXPECT_EQ(kurse->aktien_ein[3]->text(), "25.00");

    // December of the previous year, read from its file, whole.
    kurse->zeitauswahl->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(kurse->zeitauswahl, Qt::Key_Down);
    ASSERT_EQ(kurse->zeitauswahl->currentText(), "Dezember 2023");
    ASSERT_EQ(kurse->anzeige->rowCount(), 30);
    for (int r = 0; r < 15; ++r)
        kurse->anzeige->item(r, 1)->setText(QStringLiteral("40"));
    QTest::mouseClick(kurse->tagesuebernahme, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(werte[340], 300.0) << "the previous year's price reached the working year";
    EXPECT_EQ(kurse->aktien_ein[3]->text(), "25.00");

    ASSERT_NO_FATAL_FAILURE(schliessen(kurse));
    EXPECT_DOUBLE_EQ(uebersicht_wert(), 250.0);
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 250.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 25.0);
    EXPECT_DOUBLE_EQ(werte[74], 250.0);
    EXPECT_DOUBLE_EQ(werte[340], 250.0);

    menue_leiste::kuerzel(w->konten_ListBox, Qt::Key_S);
    ASSERT_FALSE(d().speicher_flag);
    // The previous year's file holds its December price.
    KAVELO_daten name;
    name.erstelle_dateinamen(QStringLiteral("2023"), Felder_dim::grunddatei_pfad);
    QFile datei(name.datei_name + QStringLiteral(".kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    std::unique_ptr<Aktien> alpha;
    for (const QByteArray& zeile : datei.readAll().split('\r'))
        if (zeile.startsWith("A\t"))
            alpha = daten_wandlung::wandele_daten_in_aktien(QString::fromLatin1(zeile));
    ASSERT_TRUE(alpha && alpha->kurs.size() == 1);
    EXPECT_EQ(alpha->kurs[0].jahr, 2023);
    EXPECT_DOUBLE_EQ(alpha->kurs[0].kurse[340], 40.0);
    ASSERT_NO_FATAL_FAILURE(neu_laden());
    EXPECT_DOUBLE_EQ(konto_zeile(depot), 250.0);
    EXPECT_DOUBLE_EQ(bilanzsumme(), 25.0);
    const auto& gelesen = d().konton[depot]->zinsen[0].zinssummen;
    EXPECT_DOUBLE_EQ(gelesen[75], 250.0);
    EXPECT_DOUBLE_EQ(gelesen[340], 250.0);
}

} // namespace
