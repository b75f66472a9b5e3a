// The listing window offscreen: "alle Posten nach Datum" of a year of 100,000 bookings, from
// the run button to the first paint of the result list (target 300 ms).
#include "../bench_jahr.h"

#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/listings/auflistung.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_Auflistungsfenster_100000_bis_zum_ersten_Bild(benchmark::State& state)
{
    // Today the year's last day: the whole year lists all its bookings.
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241231"));
    Felder_dim::haushalts_daten.clear();
    Felder_dim::haushalts_daten.push_back(bench_jahr::buchungsjahr(2024, 100000));
    Buchungs_bearbeitung::zuruecksetzen();
    Buchungs_bearbeitung::init();
    Auflistung::fabrik_einrichten();
    Felder_dim::schalter_fuer_anzeige = Konstanten_definitionen::k_haus;
    Fensterbearbeitung::oeffne_auflistungsfenster();
    auto* w = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
    w->Auflistungsart->setCurrentItem(w->Auflistungsart->topLevelItem(7));  // alle Posten nach Datum
    w->gesamtes_jahr->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        w->auflistung_ausfuehren_button->click();
        w->anzeige->viewport()->repaint();
        state.counters["zeilen"] = w->anzeige->model()->rowCount();
    }
    delete w;
    Fensterbearbeitung::auflistungs_fabrik_setzen({});
}

} // namespace

BENCHMARK(BM_Auflistungsfenster_100000_bis_zum_ersten_Bild)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
