// The sum data window over a working year with a wrong item sum and a wrong balance: opened,
// recomputed and taken over on both pages, a grid cell typed, closed.
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/programm/anzeige_window.h"

#include "core/base/felder_dim.h"
#include "core/base/summendaten_aenderung_texte.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/base/datum.h"
#include "core/model/eingabe_sperre.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "support/listen_linien_pruefung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

namespace {

using namespace buchungs_fixture;

struct Summendatenfenster : buchungs_fixture::Test {
    QPointer<summendaten_aenderung> w;
    std::vector<double> miete_richtig;
    std::vector<double> giro_richtig;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        d().aktueller_monat = 3;
        d().b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d().b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 50.0), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, kasse, 0, 20.0), Buchungsmodus::neu));
        miete_richtig = d().haushaltn[miete]->monats_summen;
        giro_richtig = d().konton[giro]->zinsen[0].zinssummen;
        // The stored sums go wrong: the item's January and a balance from day 20 on.
        d().haushaltn[miete]->monats_summen[1] -= 5.0;
        d().haushaltn[miete]->monats_summen[0] -= 5.0;
        for (int tag = 20; tag <= 360; ++tag)
            d().konton[giro]->zinsen[0].zinssummen[static_cast<std::size_t>(tag)] += 3.0;
        d().speicher_flag = false;
        Felder_dim::Eingabe_flag = true;
        w = summendaten_aenderung::instanz();
        ASSERT_TRUE(w);
        w->show();
    }
    void TearDown() override
    {
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // The editor of a cell, once the grid has one open on it.
    static QLineEdit* editor(QTableWidget* t, int zeile, int spalte)
    {
        for (int i = 0; i < 200; ++i) {
            if (auto* e = qobject_cast<QLineEdit*>(t->indexWidget(t->model()->index(zeile, spalte))); e && e->isVisible())
                return e;
            QTest::qWait(10);
        }
        return nullptr;
    }
    // Opens a cell by keyboard (F2), types over its text and ends with a key.
    static void tippen(QTableWidget* t, int zeile, int spalte, const QString& text, Qt::Key ende, bool oeffnen = true)
    {
        if (oeffnen) {
            t->setFocus();
            t->setCurrentCell(zeile, spalte);
            QTest::keyClick(t, Qt::Key_F2);
        }
        QLineEdit* e = editor(t, zeile, spalte);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        const QPointer<QLineEdit> offen = e;
        QTest::keyClick(e, ende);
        // The edit ends and the grid is redrawn from the event loop.
        for (int i = 0; i < 200 && offen && offen->isVisible(); ++i)
            QTest::qWait(10);
        for (int i = 0; i < 5; ++i)
            QTest::qWait(10);
    }
    // The clock in the year before the working year, whose file in ordner has Giro end the year
    // at 1025.50.
    void uhr_im_vorjahr(const QTemporaryDir& ordner)
    {
        auto vorjahr = jahr(2023);
        EXPECT_TRUE(vorjahr->uebernehme_datensatz(buchung(20231210, kasse, giro, 0, 1025.5), Buchungsmodus::neu));
        uhr_vor_dem_arbeitsjahr::einrichten(std::move(vorjahr), ordner.path() + QLatin1Char('/'));
    }
    void konto_waehlen(int konto) { w->Konten_auswahl->setCurrentIndex(w->Konten_auswahl->findData(nr(konto))); }
};

// A refused text and the retry: the cell, the item, the total and the year move by the
// difference from the cell's value before the first try; Escape puts the last valid text back.
TEST_F(Summendatenfenster, AbgelehnterTextUndNeuerVersuchImPostenraster)
{
    w->TabPanel1->setCurrentIndex(1);
    w->Auswahl_Haushaltsposten->setCurrentIndex(w->Auswahl_Haushaltsposten->findData(haus_nr(miete)));
    QTableWidget* t = w->Haushalts_summen_daten_anzeige;
    ASSERT_EQ(t->item(0, 3)->text().toStdString(), "-50.00");
    ASSERT_EQ(t->item(0, 2)->text().toStdString(), "-55.00");

    tippen(t, 0, 3, QStringLiteral("12x"), Qt::Key_Return);
    ASSERT_FALSE(meldungen.dialoge.empty());
    EXPECT_EQ(meldungen.dialoge.back().text.toStdString(), "Falscher Betrag !");
    tippen(t, 0, 3, QStringLiteral("60"), Qt::Key_Return, false);
    EXPECT_EQ(t->item(0, 3)->text().toStdString(), "-60.00");
    EXPECT_EQ(t->item(0, 2)->text().toStdString(), "-65.00");
    EXPECT_EQ(t->item(12, 2)->text().toStdString(), "-65.00");
    EXPECT_EQ(t->item(12, 3)->text().toStdString(), "-60.00");
    QTest::mouseClick(w->haushalts_daten_uebernehmen, Qt::LeftButton);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[1], -65.0);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[0], -65.0);
    EXPECT_EQ(d().haushaltn[0]->monats_summen[1], -60.0);

    // Refused, then Escape: the cell shows its value again and a take-over writes it.
    tippen(t, 1, 3, QStringLiteral("abc"), Qt::Key_Return);
    tippen(t, 1, 3, QString(), Qt::Key_Escape, false);
    EXPECT_EQ(t->item(1, 3)->text().toStdString(), "0.00");
    const auto dialoge = meldungen.dialoge.size();
    d().haushaltn[miete]->monats_summen[2] = 9.0;
    QTest::mouseClick(w->haushalts_daten_uebernehmen, Qt::LeftButton);
    EXPECT_EQ(meldungen.dialoge.size(), dialoge);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[2], 0.0);
}

TEST_F(Summendatenfenster, EscapeNachAbgelehntemTextImKontoraster)
{
    konto_waehlen(giro);
    QTest::mouseClick(w->konto_neu_berechnen, Qt::LeftButton);
    ASSERT_TRUE(w->konto_aenderungen_uebernehmen->isEnabled());
    QTableWidget* k = w->anzeige_kontostaende;
    const QString vorher = k->item(4, 1)->text();
    tippen(k, 4, 1, QStringLiteral("abc"), Qt::Key_Return);
    ASSERT_FALSE(meldungen.dialoge.empty());
    EXPECT_EQ(meldungen.dialoge.back().text.toStdString(), "Falscher Betrag !");
    tippen(k, 4, 1, QString(), Qt::Key_Escape, false);
    EXPECT_EQ(k->item(4, 1)->text(), vorher);
    QTest::mouseClick(w->konto_aenderungen_uebernehmen, Qt::LeftButton);
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[5], giro_richtig[5]);
}

// The offered year-end correction, accepted once, is not offered again by any refresh of the
// page; the difference is shown with the system's decimal mark.
TEST_F(Summendatenfenster, JahresendkorrekturNurEinmal)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::haushalts_daten.resize(2);
    Felder_dim::haushalts_daten[1] = jahr(2023);
    Felder_dim::haushalts_daten[1]->konton[giro]->zinsen[0].zinssummen[360] = 1025.5;
    d().konton[giro]->zinsen[0].zinssummen[0] = 1000.0;
    konto_waehlen(giro);
    ASSERT_TRUE(w->checke_auf_abweichungen->isEnabled());
    QTest::mouseClick(w->checke_auf_abweichungen, Qt::LeftButton);
    ASSERT_FALSE(meldungen.dialoge.empty());
    EXPECT_TRUE(meldungen.dialoge.back().text.endsWith(QStringLiteral("um : 25,50"))) << meldungen.dialoge.back().text.toStdString();
    EXPECT_FALSE(w->checke_auf_abweichungen->isEnabled());

    // Refreshes of the page: a recompute, a cell edit, a take-over.
    QTest::mouseClick(w->konto_neu_berechnen, Qt::LeftButton);
    EXPECT_FALSE(w->checke_auf_abweichungen->isEnabled());
    tippen(w->anzeige_kontostaende, 0, 1, QStringLiteral("5"), Qt::Key_Return);
    EXPECT_FALSE(w->checke_auf_abweichungen->isEnabled());
    QTest::mouseClick(w->checke_auf_abweichungen, Qt::LeftButton);
    QTest::mouseClick(w->konto_aenderungen_uebernehmen, Qt::LeftButton);
    EXPECT_FALSE(w->checke_auf_abweichungen->isEnabled());
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[0], 1025.5);

    // Another account and back offers it again.
    w->Konten_auswahl->setCurrentIndex(0);
    konto_waehlen(giro);
    EXPECT_TRUE(w->checke_auf_abweichungen->isEnabled());
}

// The clock in the year before the working year: the year-end check compares with the year
// before the working year, read from its file into its reserved slot, and the correction is
// dated on the working year's first day; the year pop-up offers both years, and the listings
// are told to refresh the working year.
TEST_F(Summendatenfenster, WithTheClockBeforeTheWorkingYearThePreviousYearIsTheOneBeforeIt)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTemporaryDir ordner;
    uhr_im_vorjahr(ordner);
    std::vector<double>& tage = d().konton[giro]->zinsen[0].zinssummen;
    tage[0] = 1000.0;
    const double erster = tage[1];
    w = summendaten_aenderung::instanz();
    ASSERT_TRUE(w);
    w->show();

    konto_waehlen(giro);
    ASSERT_TRUE(w->checke_auf_abweichungen->isEnabled());
    QTest::mouseClick(w->checke_auf_abweichungen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);  // the previous year read from its file
    ASSERT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, 2023);
    EXPECT_TRUE(meldungen.dialoge.back().text.endsWith(QStringLiteral("um : 25,50"))) << meldungen.dialoge.back().text.toStdString();
    QTest::mouseClick(w->konto_aenderungen_uebernehmen, Qt::LeftButton);
    // The start and the first day move by the difference.
    EXPECT_EQ(tage[0], 1025.5);
    EXPECT_DOUBLE_EQ(tage[1], erster + 25.5);

    QComboBox* jahre = w->auflistungsjahr;
    ASSERT_EQ(jahre->count(), 2);
    EXPECT_EQ(jahre->itemText(0), QStringLiteral("2024"));
    EXPECT_EQ(jahre->itemText(1), QStringLiteral("2023"));
    jahre->setFocus();
    QTest::keyClick(jahre, Qt::Key_Down);
    ASSERT_EQ(jahre->currentText(), QStringLiteral("2023"));
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 2u);
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, 2023);
    QTest::keyClick(jahre, Qt::Key_Up);
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    Felder_dim::Auflistung_aufdatierungs_jahr = 0;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Felder_dim::Auflistung_aufdatierungs_jahr, 2024);
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

// The clock in the year before the working year: the run over all years from the window's button
// reads the previous year from its file and goes on to the working year, whose sums of all years
// it sets from both years' bookings.
TEST_F(Summendatenfenster, WithTheClockBeforeTheWorkingYearTheRunOverAllYearsReachesTheWorkingYear)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTemporaryDir ordner;
    uhr_im_vorjahr(ordner);
    Felder_dim::w_erstes_jahr = 2023;
    Konto_haushaltsdaten& g = *d().konton[giro];
    g.summe_aller_gutschriften = 999.0;
    const double lastschriften = g.summe_jahres_lastschriften;
    w = summendaten_aenderung::instanz();
    ASSERT_TRUE(w);
    w->show();
    // The run's window ends by itself after a full run; should it stay, it is closed for the test to go on.
    QTimer::singleShot(20000, [] {
        if (anzeige_window::offen())
            anzeige_window::instanz()->close();
    });
    QTest::mouseClick(w->datenbank_checken1, Qt::LeftButton);
    EXPECT_FALSE(anzeige_window::offen());
    EXPECT_DOUBLE_EQ(g.summe_aller_gutschriften, 1025.5);
    EXPECT_DOUBLE_EQ(g.summe_aller_lastschriften, lastschriften);
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, -2023);
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Summendatenfenster, NeuBerechnenUndUebernehmenAufBeidenSeiten)
{
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
    EXPECT_EQ(summendaten_aenderung::instanz(), w.data());
    EXPECT_EQ(w->Auswahl_Haushaltsposten->itemText(0).toStdString(), "Gesamtausgaben :");
    EXPECT_EQ(w->Auswahl_Haushaltsposten->itemText(1).toStdString(), "Gesamteinnahmen :");
    EXPECT_FALSE(w->konto_neu_berechnen->isEnabled());

    // Accounts: a recompute alone changes nothing in the year.
    w->Konten_auswahl->setCurrentIndex(w->Konten_auswahl->findData(nr(giro)));
    EXPECT_EQ(w->konten().gewaehltes_konto, giro);
    ASSERT_TRUE(w->konto_neu_berechnen->isEnabled());
    QTest::mouseClick(w->konto_neu_berechnen, Qt::LeftButton);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[20], giro_richtig[20] + 3.0);
    EXPECT_TRUE(w->anzeige_kontostaende->item(19, 1)->font().bold());
    EXPECT_FALSE(w->anzeige_kontostaende->item(18, 1)->font().bold());
    ASSERT_TRUE(w->konto_aenderungen_uebernehmen->isEnabled());
    QTest::mouseClick(w->konto_aenderungen_uebernehmen, Qt::LeftButton);
    EXPECT_TRUE(d().speicher_flag);
    for (int tag = 0; tag <= 75; ++tag)
        EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[static_cast<std::size_t>(tag)], giro_richtig[static_cast<std::size_t>(tag)]) << tag;
    EXPECT_FALSE(w->konto_aenderungen_uebernehmen->isEnabled());

    // A value typed into a day cell and ended with Tab is taken over by the button at once.
    QTableWidget* k = w->anzeige_kontostaende;
    k->setCurrentCell(4, 1);
    k->editItem(k->item(4, 1));
    auto* feld = k->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("12,5"));
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_TRUE(w->konto_aenderungen_uebernehmen->isEnabled());
    QTest::mouseClick(w->konto_aenderungen_uebernehmen, Qt::LeftButton);
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[5], 12.5);

    // Household: the recompute puts the item's sums right.
    w->TabPanel1->setCurrentIndex(1);
    w->Auswahl_Haushaltsposten->setCurrentIndex(w->Auswahl_Haushaltsposten->findData(haus_nr(miete)));
    EXPECT_EQ(w->haushalt().gewaehlter_haushaltsposten, miete);
    EXPECT_EQ(w->Haushalts_summen_daten_anzeige->item(0, 2)->text().toStdString(), "-55.00");
    QTest::mouseClick(w->Berechne_haushaltsdaten_neu, Qt::LeftButton);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen, miete_richtig);
    EXPECT_EQ(w->Haushalts_summen_daten_anzeige->item(0, 2)->text().toStdString(), "-50.00");
    EXPECT_TRUE(w->haushalts_daten_uebernehmen->isEnabled());

    // A typed sub-item cell moves the item's and the total's cells with it.
    QTableWidget* t = w->Haushalts_summen_daten_anzeige;
    t->setCurrentCell(0, 3);
    t->editItem(t->item(0, 3));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("60"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit is evaluated once the typed text stands in the cell, from the event loop.
    for (int i = 0; i < 200 && t->item(0, 2)->text() != QStringLiteral("-60.00"); ++i)
        QTest::qWait(10);
    EXPECT_EQ(t->item(0, 3)->text().toStdString(), "-60.00");
    EXPECT_EQ(t->item(0, 2)->text().toStdString(), "-60.00");
    EXPECT_EQ(t->item(12, 1)->text().toStdString(), "-60.00");
    QTest::mouseClick(w->haushalts_daten_uebernehmen, Qt::LeftButton);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[1], -60.0);
    EXPECT_EQ(d().haushaltn[0]->monats_summen[0], -60.0);

    w->close();
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
    EXPECT_TRUE(Felder_dim::auflistungs_aufdatierungs_flag);
}

TEST_F(Summendatenfenster, GeloeschtesKontoZurueckholenUndSonderzeichenErsetzen)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d().item_loeschen(KD::k_konto, kasse);  // a booking names it: it stays, deleted
    d().index_feld.front()->e_text = QStringLiteral("M√ºller");
    Felder_dim::datumf->init(QStringLiteral("20240315"));
    Felder_dim::erstes_datum = QStringLiteral("20240101");
    d().speicher_flag = false;
    w = summendaten_aenderung::instanz();
    ASSERT_TRUE(w);

    QTreeWidget* konten = w->geloeschte_konten;
    ASSERT_EQ(konten->topLevelItemCount(), 1);
    EXPECT_EQ(konten->topLevelItem(0)->text(0).toStdString(), "Kasse");
    const int kein_typ_und_live = w->Konten_auswahl->count();
    konten->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
    ASSERT_TRUE(w->konten_posten_loeschen_rueckgaengig_machen->isEnabled());
    QTest::mouseClick(w->konten_posten_loeschen_rueckgaengig_machen, Qt::LeftButton);
    EXPECT_EQ(konten->topLevelItemCount(), 0);
    EXPECT_GE(d().konton[4]->anzeige_position, 0);
    EXPECT_EQ(d().b_typ_out(KD::k_konto, 4, 0).toStdString(), "Kasse");
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_EQ(w->Konten_auswahl->count(), kein_typ_und_live + 1);  // the pop-up follows
    ASSERT_FALSE(meldungen.dialoge.empty());
    EXPECT_EQ(meldungen.dialoge.back().text, summendaten_aenderung_texte::k_txt_kontodaten_neu_eingeben());

    EXPECT_EQ(w->auflistungsjahr->itemText(0).toStdString(), "2024");
    QTest::mouseClick(w->umlaute_suchen, Qt::LeftButton);
    ASSERT_EQ(w->umlaute->topLevelItemCount(), 1);
    w->umlaute->topLevelItem(0)->setText(0, QStringLiteral("Müller"));
    QTest::mouseClick(w->umlaute_aendern, Qt::LeftButton);
    EXPECT_EQ(d().index_feld.front()->e_text.text().toStdString(), "Müller");
    EXPECT_EQ(w->umlaute->topLevelItemCount(), 0);
}

TEST_F(Summendatenfenster, EineNeuberechnungOhneUebernahmeSpeichertDieGleichenBytes)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
    const auto lies = [&] {
        QFile f(d().datei_name + QStringLiteral(".kvd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    d().daten_version = KD::k_daten_version;  // a first save of an older version rewrites it
    d().speicher_flag = true;
    d().speichern();
    const QByteArray vorher = lies();
    ASSERT_FALSE(vorher.isEmpty());

    w->Konten_auswahl->setCurrentIndex(w->Konten_auswahl->findData(nr(giro)));
    QTest::mouseClick(w->konto_neu_berechnen, Qt::LeftButton);
    EXPECT_FALSE(d().speicher_flag);
    d().speicher_flag = true;
    d().speichern();
    EXPECT_EQ(lies(), vorher);
}

// Enlarged on page 1, the window's other pages follow when the user clicks their tabs: grids
// grow, controls held at the bottom or right move, the others keep their places.
TEST_F(Summendatenfenster, AlleSeitenFolgenDerFenstergroesse)
{
    QApplication::processEvents();
    struct Erwartet {
        QWidget* w;
        int seite, dx, dy, db, dh;
    };
    const std::vector<Erwartet> controls = {
        {w->anzeige_kontostaende, 0, 0, 0, 100, 100},
        {w->konto_neu_berechnen, 0, 0, 100, 0, 0},
        {w->Konten_auswahl, 0, 0, 0, 0, 0},
        {w->Haushalts_summen_daten_anzeige, 1, 0, 0, 100, 100},
        {w->Berechne_haushaltsdaten_neu, 1, 0, 100, 0, 0},
        {w->km_vorjahr, 1, 0, 100, 0, 0},
        {w->Auswahl_Haushaltsposten, 1, 0, 0, 0, 0},
        {w->posten_loeschen, 2, 100, 0, 0, 0},
        {w->konten_posten_loeschen_rueckgaengig_machen, 2, 0, 100, 0, 0},
        {w->geloeschte_konten, 2, 0, 0, 0, 0},
        {w->umlaute_suchen, 3, 0, 0, 0, 0},
        {w->Bearbeitungs_ende, -1, 100, 100, 0, 0},
    };
    std::vector<QRect> vorher;
    for (const Erwartet& e : controls)
        vorher.push_back(e.w->geometry());
    ASSERT_EQ(w->TabPanel1->currentIndex(), 0);
    w->resize(w->width() + 100, w->height() + 100);
    QApplication::processEvents();
    for (int seite = 0; seite < 4; ++seite) {
        QTabBar* reiter = w->TabPanel1->tabBar();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(seite).center());
        QApplication::processEvents();
        ASSERT_EQ(w->TabPanel1->currentIndex(), seite);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Erwartet& e = controls[i];
            if (e.seite != seite && !(e.seite < 0 && seite == 0))
                continue;
            const QRect r = e.w->geometry();
            const QRect a = vorher[i];
            EXPECT_EQ(r.topLeft(), a.topLeft() + QPoint(e.dx, e.dy)) << "Seite " << seite + 1 << ", Control " << i;
            EXPECT_EQ(r.size(), a.size() + QSize(e.db, e.dh)) << "Seite " << seite + 1 << ", Control " << i;
            // Wholly inside its page.
            EXPECT_TRUE(e.w->parentWidget()->rect().contains(r)) << "Seite " << seite + 1 << ", Control " << i;
        }
    }
}

// The two grids draw the grid lines of the settings, not the table's own grid.
TEST_F(Summendatenfenster, DieRasterZeigenDieLinienDerEinstellungen)
{
    QApplication::processEvents();
    EXPECT_TRUE(listen_linien_pruefung::zeigt(w->anzeige_kontostaende, false, false));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // "Waagrechte Linien" as the settings give it.
    Felder_dim::wagrechte_linien = 2;
    Felder_dim::senkrechte_linien = 1;
    w = summendaten_aenderung::instanz();
    ASSERT_TRUE(w);
    w->show();
    konto_waehlen(giro);
    QApplication::processEvents();
    EXPECT_TRUE(listen_linien_pruefung::zeigt(w->anzeige_kontostaende, true, false));
    QTabBar* reiter = w->TabPanel1->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_TRUE(listen_linien_pruefung::zeigt(w->Haushalts_summen_daten_anzeige, true, false));
}

} // namespace
