// The share window's price import: the modal field assignment window and the run it returns.
#include "support/testumgebung.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/import_lauf.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "support/aktien_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Runs the share window's price import without a user: the tests replace the file choice through
// `datei_waehlen`, and a polling timer operates the assignment window while the import call is
// still waiting. The share numbered 7 and its ISIN, set up here, are what an imported price row is
// matched against.
struct Preisimport : aktien_fixture::Test {
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        Felder_dim::kavelo_30_flag = true;
        Konstanten_definitionen::Definitionen();
        Konstanten_definitionen::import_formate(true);
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        drei_waehrungen();
        aktien_fixture::neue_aktie(7, QStringLiteral("Beispiel AG"), QStringLiteral("DE000BSP001"));
        import_dialoge_qt::installieren();
    }
    void TearDown() override
    {
        // The file chooser is static and may hold a lambda that refers to a test's locals, so it
        // is emptied after each test. Objects given to deleteLater() are then destroyed before the
        // base fixture is torn down.
        import_dialoge_qt::entfernen();
        importformat_festlegen::datei_waehlen = {};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aktien_fixture::Test::TearDown();
    }

    // Once the open field assignment window has read its file, act() runs on it.
    static void sobald_gelesen(std::function<void(importformat_festlegen*)> act)
    {
        // Must be armed before the import call, which does not return while the modal window is
        // open; the timer fires from that window's event loop. A column count of 0 means the file
        // is not read yet, so the next tick looks again.
        auto* zeitgeber = new QTimer;
        QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = qobject_cast<importformat_festlegen*>(w);
                if (!f || !f->isVisible() || f->spalten_zahl == 0)
                    continue;
                // Stopped before act(), so that events handled inside it cannot start it a second
                // time. deleteLater() rather than delete, because this lambda belongs to the
                // timer's connection and is still running.
                zeitgeber->stop();
                zeitgeber->deleteLater();
                act(f);
                return;
            }
        });
        zeitgeber->start(20);
    }
};

TEST_F(Preisimport, TakenOverFormatGivesTheCheckedRun)
{
    ASSERT_TRUE(aktien_eingabe::kurs_import);
    importformat_festlegen::datei_waehlen = [](QWidget*) {
        return testumgebung::daten(u"/import/aktienkurse.csv");
    };
    bool modal = false;
    sobald_gelesen([&modal](importformat_festlegen* f) {
        modal = f->isModal() || f->windowModality() == Qt::ApplicationModal;
        EXPECT_EQ(f->schalter, 2);
        f->spalte_zuordnen(0, QStringLiteral("Datum"));
        f->spalte_zuordnen(1, QStringLiteral("ISIN"));
        f->spalte_zuordnen(2, QStringLiteral("Kurs"));
        f->weiter->click();
    });
    const Import_daten lauf = aktien_eingabe::kurs_import();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(lauf.zerlegte_daten_vorhanden);
    EXPECT_EQ(lauf.anzahl_stellen, 2);
    ASSERT_EQ(lauf.daten.size(), 3u);
    EXPECT_FALSE(lauf.daten[0].e_fehler.isEmpty());  // the heading line
    EXPECT_EQ(lauf.daten[1].feld(zerlegter_datensatz::f_kurs), "12.50");
    // No column was assigned to the share number; 7 comes from the row's ISIN.
    EXPECT_EQ(lauf.daten[1].feld(zerlegter_datensatz::f_aktien), "7");
    EXPECT_EQ(lauf.daten[2].m_datum, 20240304);
    EXPECT_EQ(lauf.daten[2].zeile, 3);
}

TEST_F(Preisimport, ClosedWindowGivesAnEmptyRun)
{
    importformat_festlegen::datei_waehlen = [](QWidget*) {
        return testumgebung::daten(u"/import/aktienkurse.csv");
    };
    // Closed without pressing `weiter`, so nothing is taken over.
    sobald_gelesen([](importformat_festlegen* f) { f->close(); });
    const Import_daten lauf = aktien_eingabe::kurs_import();
    EXPECT_FALSE(lauf.zerlegte_daten_vorhanden);
    EXPECT_TRUE(lauf.daten.empty());
}

TEST_F(Preisimport, BookingImportsAskThroughTheFileDialog)
{
    int gefragt = 0;
    importformat_festlegen::datei_waehlen = [&gefragt](QWidget*) {
        ++gefragt;
        return testumgebung::daten(u"/import/format3_bank.txt");
    };
    // No window action is armed here: the call has to return after the file choice alone.
    const Import_daten lauf = Importverarbeitung::importieren(3);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(lauf.daten.size(), 2u);
}

} // namespace
