// The memory of an import run with its review list: a bank statement of 8 MiB read from disk,
// checked and listed in the review window offscreen; the peak resident size above the size
// before the run, per byte of the file.
#include "../import_bench.h"

#include "ui/import/import_zuordnung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_Importspeicher_mit_Pruefliste_je_Dateibyte(benchmark::State& state)
{
    const import_bench::Auszug auszug;
    if (auszug.groesse == 0) {
        state.SkipWithError("file not written");
        return;
    }
    ImportZuordnung::import_lauf = [](int format, const QString&) { return Importverarbeitung::importieren(format); };
    double verhaeltnis = 0;
    int zeilen = 0;
    for (auto _ : state) {
        ImportZuordnung* w = nullptr;
        verhaeltnis = auszug.speicher_je_dateibyte([&] {
            ImportZuordnung::import_starten(auszug.index, 1);
            w = ImportZuordnung::offene_instanz();
            QElapsedTimer uhr;
            uhr.start();
            while (w && w->anzeige->topLevelItemCount() == 0 && uhr.elapsed() < 60000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        });
        zeilen = w ? w->anzeige->topLevelItemCount() : 0;
        if (w) {
            w->importierte_daten.reset();
            w->close();
        }
    }
    if (zeilen == 0)
        state.SkipWithError("no rows");
    state.counters["Speicher_je_Dateibyte"] = verhaeltnis;
    state.counters["Zeilen"] = zeilen;
    ImportZuordnung::import_lauf = {};
    Importverarbeitung::importdatei_waehlen = {};
}

} // namespace

BENCHMARK(BM_Importspeicher_mit_Pruefliste_je_Dateibyte)->Unit(benchmark::kMillisecond)->Iterations(1);
