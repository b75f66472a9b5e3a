// Windows that delete themselves on close, ended while code of their own still runs in an event
// loop: a file dialog standing when the date check changes the working year at midnight, and a
// grid cell holding a refused text when the window is ended. The program's real message boxes
// and file dialogs stand, each with its own event loop.
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/portfolio/aktien_eingabe.h"

#include "core/app/programm_ende.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/datums_timer.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/program/hauptfenster_timer.h"
#include "support/fenster_frist.h"
#include "support/programm_menue.h"
#include "support/zelle_tippen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

namespace {

using namespace buchungs_fixture;

// The main window as the date check sees it.
struct Mitternachts_anzeige final : Hauptfenster_timer::Datums_anzeige {
    void jahreswechsel_warten(bool) override {}
    void arbeitsjahr_uebernehmen(KAVELO_daten&) override {}
    void kontodatum_zeigen(const QString&) override {}
};
struct Mitternachts_timer final : Datums_timer {
    int modus() const override { return wiederholt; }
    void setze_modus(int) override {}
    int periode() const override { return 1000; }
    void setze_periode(int) override {}
};

struct Eigene_schleife : buchungs_fixture::Test {
    QTemporaryDir ordner;
    anwendung::Meldungen_qt echt;
    QStringList gesagt;  // the texts of the message boxes, in their order
    QTimer antworten;    // answers every message box with its default button once it stands
    std::function<bool(QMessageBox*)> vor_der_antwort;  // true: the box is left standing

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::initiere_datum();
        Felder_dim::m_aktuelles_datum = 20240315;
        d().aktueller_monat = 3;
        d().voriges_jahr_geladen = true;
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        d().erstelle_dateinamen(QStringLiteral("2024"), QString());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        meldungen::installieren(&echt);
        antworten.setInterval(5);
        QObject::connect(&antworten, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->defaultButton()) {
                    if (vor_der_antwort && vor_der_antwort(box))
                        return;
                    gesagt << box->text();
                    box->defaultButton()->click();
                    return;
                }
        });
        antworten.start();
    }
    void TearDown() override
    {
        antworten.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose) || qobject_cast<QDialog*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        meldungen::installieren(&meldungen);
        Hauptfenster_timer::pruef_datum.clear();
        Hauptfenster_timer::jahreswechsel_zuruecksetzen();
        buchungs_fixture::Test::TearDown();
    }

    // The last day of the working year.
    static void silvester()
    {
        Felder_dim::datumf->init(QStringLiteral("20241231"));
        Felder_dim::m_aktuelles_datum = 20241231;
    }
    // The date check as the main window's timer runs it, once the clock stands on 2 January.
    static void mitternacht()
    {
        Mitternachts_anzeige anzeige;
        Mitternachts_timer timer;
        Hauptfenster_timer::pruef_datum = QStringLiteral("20250102");
        Hauptfenster_timer::datum_ueberpruefung(anzeige, timer);
    }
    static QFileDialog* stehender_dateidialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // The click opens a file dialog; midnight comes while it stands, from the dialog's own loop.
    bool mitternacht_unter_dem_dateidialog(QAbstractButton* knopf)
    {
        bool gekommen = false;
        QTimer warten;
        warten.setInterval(5);
        QObject::connect(&warten, &QTimer::timeout, [&] {
            if (!stehender_dateidialog() || gekommen)
                return;
            gekommen = true;
            mitternacht();
        });
        warten.start();
        QTest::mouseClick(knopf, Qt::LeftButton);
        // A dialog the change left standing is the user's to answer: cancelled.
        (void)QTest::qWaitFor([&] {
            if (QFileDialog* d = stehender_dateidialog())
                d->reject();
            return gekommen;
        }, 5000);
        return gekommen;
    }
    // A cell double-clicked and its text replaced by "x"; the editor stays open.
    static QLineEdit* x_tippen(QTableWidget* tabelle, int zeile, int spalte)
    {
        const QPoint p = tabelle->visualItemRect(tabelle->item(zeile, spalte)).center();
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, p);
        QLineEdit* feld = zelle_tippen::offener_editor(tabelle);
        if (!feld)
            return nullptr;
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, QStringLiteral("x"));
        return feld;
    }
};

// Midnight while a file dialog of the plan window stands: the change ends the window as it
// always does, the dialog first, cancelled; the program goes on in the new year, and the plan
// is saved nowhere.
struct Mitternacht_unter_dem_dateidialog : Eigene_schleife, testing::WithParamInterface<const char*> {};

TEST_P(Mitternacht_unter_dem_dateidialog, EndsThePlanWindowAndTheProgramGoesOnInTheNewYear)
{
    const QString name = QString::fromUtf8(GetParam());
    silvester();
    const std::size_t buchungen = d().index_feld.size();
    QPointer<haushaltsplanung> f = haushaltsplanung::instanz();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    QAbstractButton* knopf = name == QStringLiteral("Daten laden") ? static_cast<QAbstractButton*>(f->lade_externe_daten_knopf)
                                                                   : f->speicher_als;
    ASSERT_TRUE(mitternacht_unter_dem_dateidialog(knopf));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 5000));
    EXPECT_EQ(stehender_dateidialog(), nullptr);
    EXPECT_FALSE(haushaltsplanung::offen());
    ASSERT_FALSE(Felder_dim::haushalts_daten.empty());
    EXPECT_EQ(Felder_dim::haushalts_daten.front()->gueltiges_jahr, 2025);
    EXPECT_TRUE(QDir(ordner.path()).entryList({QStringLiteral("*.kpl")}, QDir::Files).isEmpty());
    // The old year, saved by the change, holds every booking.
    KAVELO_daten* alt = Felder_dim::haushalts_daten.size() > 1 ? Felder_dim::haushalts_daten[1].get() : nullptr;
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->index_feld.size(), buchungen);
    // The program goes on: the plan window opens again, in the new year.
    QPointer<haushaltsplanung> wieder = haushaltsplanung::instanz();
    wieder->show();
    EXPECT_TRUE(fenster_frist::belichtet(wieder));
}

std::string dateidialog_name(const testing::TestParamInfo<const char*>& info)
{
    return QString::fromUtf8(info.param).remove(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Planfenster, Mitternacht_unter_dem_dateidialog, testing::Values("Daten laden", "Speichern als"),
                         dateidialog_name);

// A window that follows the change by closing (as windows sign on for it) while its message
// stands at midnight: the message goes first, cancelled, then the window; the program goes on.
TEST_F(Eigene_schleife, MidnightUnderTheMessageOfAWindowThatEndsWithTheChange)
{
    QPointer<waehrungs_eingabe> f = waehrungs_eingabe::instanz();
    const int nr = Arbeitsjahr_wechsel::anmelden([f] {
        if (f)
            f->close();
    });
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(f));
    f->waehrungswahl2->setCurrentIndex(1);
    // The refusal stands when midnight comes, from the box's own loop.
    bool gekommen = false;
    vor_der_antwort = [&gekommen](QMessageBox* box) {
        if (gekommen || box->text() != QStringLiteral("Falscher Betrag !"))
            return false;
        gekommen = true;
        QTimer::singleShot(0, [] { mitternacht(); });
        return true;
    };
    zelle_tippen::tippen(f->anzeige, 2, 1, QStringLiteral("1,2x"));
    EXPECT_TRUE(gekommen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 5000));
    Arbeitsjahr_wechsel::abmelden(nr);
    EXPECT_EQ(Felder_dim::haushalts_daten.front()->gueltiges_jahr, 2025);
}

// The share window follows the change with its own sign-on while its refusal stands at
// midnight: after the answer it stands, offering the new year's months.
TEST_F(Eigene_schleife, MidnightUnderTheShareWindowsMessageLeavesItFollowingTheNewYear)
{
    QPointer<aktien_eingabe> f = aktien_eingabe::instanz();
    f->aktien_ein[0]->setText(QStringLiteral("Basis AG"));
    f->aktien_ein[1]->setText(QStringLiteral("DE0001"));
    f->aktien_ein[3]->setText(QStringLiteral("10"));
    QTest::mouseClick(f->aktienuebernahme, Qt::LeftButton);
    f->aktienwahl->setCurrentIndex(1);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(f));
    bool gekommen = false;
    vor_der_antwort = [&gekommen](QMessageBox* box) {
        if (gekommen || box->text() != QStringLiteral("Falscher Betrag !"))
            return false;
        gekommen = true;
        QTimer::singleShot(0, [] { mitternacht(); });
        return true;
    };
    zelle_tippen::tippen(f->anzeige, 3, 1, QStringLiteral("12a"));
    EXPECT_TRUE(gekommen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gesagt.contains(QStringLiteral("Falscher Betrag !")); }, 5000));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Felder_dim::haushalts_daten.front()->gueltiges_jahr, 2025);
    EXPECT_GE(f->zeitauswahl->findData(QPoint(1, 2025)), 0);
}

// A grid cell holds a refused text ("x") when the window is ended: by its own end button, Ctrl+W,
// the close box or Ctrl+Q. The window goes, the refusal is said at most once or dropped, the
// program goes on, and what was taken over before stays in the year.
enum class Schleifen_fenster { Summen_konto, Summen_posten, Waehrung, Aktie };
enum class Schleifen_ende { Knopf, Strg_w, Schliessfeld, Strg_q };
const char* const schleifen_fenster_namen[] = {"Summenkonto", "Summenposten", "Waehrung", "Aktie"};
const char* const schleifen_ende_namen[] = {"Knopf", "StrgW", "Schliessfeld", "StrgQ"};
void PrintTo(Schleifen_fenster f, std::ostream* os) { *os << schleifen_fenster_namen[static_cast<int>(f)]; }
void PrintTo(Schleifen_ende e, std::ostream* os) { *os << schleifen_ende_namen[static_cast<int>(e)]; }
struct Zelle_beim_ende : Eigene_schleife, testing::WithParamInterface<std::tuple<Schleifen_fenster, Schleifen_ende>> {};

TEST_P(Zelle_beim_ende, TheWindowGoesAndTheProgramGoesOnWithWhatWasTakenOver)
{
    const auto [welches, ende] = GetParam();
    Programm_menue leiste;
    int beendet = 0;
    Programm_ende::ende_setzen([&beendet] {
        ++beendet;
        // The end of the process takes every window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose) && w->isVisible())
                w->close();
    });
    QPointer<QWidget> f;
    QTableWidget* tabelle = nullptr;
    QPushButton* end_knopf = nullptr;
    int zeile = 0;
    int spalte = 1;
    switch (welches) {
    case Schleifen_fenster::Summen_konto:
    case Schleifen_fenster::Summen_posten: {
        d().b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d().b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 50.0), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, kasse, 0, 20.0), Buchungsmodus::neu));
        Felder_dim::Eingabe_flag = true;
        summendaten_aenderung* s = summendaten_aenderung::instanz();
        f = s;
        end_knopf = s->Bearbeitungs_ende;
        if (welches == Schleifen_fenster::Summen_konto) {
            s->Konten_auswahl->setCurrentIndex(s->Konten_auswahl->findData(nr(giro)));
            tabelle = s->anzeige_kontostaende;
            zeile = 4;
        } else {
            s->TabPanel1->setCurrentIndex(1);
            s->Auswahl_Haushaltsposten->setCurrentIndex(s->Auswahl_Haushaltsposten->findData(haus_nr(miete)));
            tabelle = s->Haushalts_summen_daten_anzeige;
            spalte = 3;
        }
        break;
    }
    case Schleifen_fenster::Waehrung: {
        waehrungs_eingabe* w = waehrungs_eingabe::instanz();
        f = w;
        QTest::keyClicks(w->waehrung_ein[0], QStringLiteral("CHF"));
        QTest::keyClicks(w->waehrung_ein[1], QStringLiteral("Fr"));
        QTest::keyClicks(w->waehrung_ein[2], QStringLiteral("Schweiz"));
        QTest::keyClicks(w->waehrung_ein[3], QStringLiteral("0,95"));
        QTest::mouseClick(w->waehrungsuebernahme, Qt::LeftButton);
        w->waehrungswahl2->setCurrentIndex(1);
        tabelle = w->anzeige;
        zeile = 2;
        break;
    }
    case Schleifen_fenster::Aktie: {
        aktien_eingabe* a = aktien_eingabe::instanz();
        f = a;
        a->aktien_ein[0]->setText(QStringLiteral("Basis AG"));
        a->aktien_ein[1]->setText(QStringLiteral("DE0001"));
        a->aktien_ein[3]->setText(QStringLiteral("10"));
        QTest::mouseClick(a->aktienuebernahme, Qt::LeftButton);
        a->aktienwahl->setCurrentIndex(1);
        tabelle = a->anzeige;
        zeile = 3;
        break;
    }
    }
    ASSERT_TRUE(ende != Schleifen_ende::Knopf || end_knopf);
    ASSERT_TRUE(f && tabelle);
    // The share or currency the window took over, as typed.
    const auto uebernommen = [welches] {
        if (welches == Schleifen_fenster::Aktie)
            return std::any_of(Felder_dim::aktien_daten.begin(), Felder_dim::aktien_daten.end(), [](const auto& a) {
                return a && a->name == QStringLiteral("Basis AG") && a->isin == QStringLiteral("DE0001") &&
                       a->aktueller_kurs == 10.0;
            });
        if (welches == Schleifen_fenster::Waehrung)
            return std::any_of(Felder_dim::waehrungen.begin(), Felder_dim::waehrungen.end(), [](const auto& w) {
                return w && w->wkn == QStringLiteral("CHF") && w->anzeige_text == QStringLiteral("Fr") &&
                       w->land == QStringLiteral("Schweiz") && w->aktueller_umrechnungskurs == 0.95;
            });
        return true;
    };
    ASSERT_TRUE(uebernommen());
    f->show();
    f->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(f));
    // What the year holds before: the refused text and the end change nothing of it.
    const std::size_t buchungen = d().index_feld.size();
    const std::vector<double> posten = d().haushaltn[miete]->monats_summen;
    const std::vector<double> konto = d().konton[giro]->zinsen[0].zinssummen;
    QLineEdit* feld = x_tippen(tabelle, zeile, spalte);
    ASSERT_NE(feld, nullptr);
    switch (ende) {
    case Schleifen_ende::Knopf:
        // The press ends the edit; the refusal comes up before the button is let go, and the
        // release, which the button still takes, ends the window under the standing message.
        vor_der_antwort = [end_knopf, losgelassen = false](QMessageBox*) mutable {
            if (losgelassen)
                return false;
            losgelassen = true;
            QTest::mouseRelease(end_knopf, Qt::LeftButton);
            return true;
        };
        QTest::mousePress(end_knopf, Qt::LeftButton);
        break;
    case Schleifen_ende::Strg_w:
        QTest::keyClick(feld, Qt::Key_W, Qt::ControlModifier);
        break;
    case Schleifen_ende::Schliessfeld:
        f->windowHandle()->close();
        break;
    case Schleifen_ende::Strg_q:
        QTest::keyClick(feld, Qt::Key_Q, Qt::ControlModifier);
        break;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 5000));
    // Nothing stands and nothing more is said once the window is gone.
    QTest::qWait(50);
    EXPECT_LE(gesagt.count(QStringLiteral("Falscher Betrag !")), 1) << gesagt.join(u'|').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->isModal()) << w->metaObject()->className();
    EXPECT_EQ(d().index_feld.size(), buchungen);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen, posten);
    EXPECT_TRUE(uebernommen());
    // A save at the quit brings the balances up to its day.
    if (ende != Schleifen_ende::Strg_q) {
        EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen, konto);
    }
    EXPECT_EQ(beendet, ende == Schleifen_ende::Strg_q ? 1 : 0);
    Programm_ende::ende_setzen({});
}

std::string zelle_beim_ende_name(const testing::TestParamInfo<std::tuple<Schleifen_fenster, Schleifen_ende>>& info)
{
    return std::string(schleifen_fenster_namen[static_cast<int>(std::get<0>(info.param))]) + "_" +
           schleifen_ende_namen[static_cast<int>(std::get<1>(info.param))];
}

// The currency and the share window have no end button of their own.
INSTANTIATE_TEST_SUITE_P(
    AlleFenster, Zelle_beim_ende,
    testing::Values(std::tuple(Schleifen_fenster::Summen_konto, Schleifen_ende::Knopf),
                    std::tuple(Schleifen_fenster::Summen_konto, Schleifen_ende::Strg_w),
                    std::tuple(Schleifen_fenster::Summen_konto, Schleifen_ende::Schliessfeld),
                    std::tuple(Schleifen_fenster::Summen_konto, Schleifen_ende::Strg_q),
                    std::tuple(Schleifen_fenster::Summen_posten, Schleifen_ende::Knopf),
                    std::tuple(Schleifen_fenster::Summen_posten, Schleifen_ende::Strg_w),
                    std::tuple(Schleifen_fenster::Summen_posten, Schleifen_ende::Schliessfeld),
                    std::tuple(Schleifen_fenster::Summen_posten, Schleifen_ende::Strg_q),
                    std::tuple(Schleifen_fenster::Waehrung, Schleifen_ende::Strg_w),
                    std::tuple(Schleifen_fenster::Waehrung, Schleifen_ende::Schliessfeld),
                    std::tuple(Schleifen_fenster::Waehrung, Schleifen_ende::Strg_q),
                    std::tuple(Schleifen_fenster::Aktie, Schleifen_ende::Strg_w),
                    std::tuple(Schleifen_fenster::Aktie, Schleifen_ende::Schliessfeld),
                    std::tuple(Schleifen_fenster::Aktie, Schleifen_ende::Strg_q)),
    zelle_beim_ende_name);

} // namespace
