// The memory of an import run with its review list: a bank statement of 8 MiB read from disk,
// checked and listed in the review window offscreen; the peak resident size above the size
// before the run, per byte of the file.
#include "../import_bench.h"
#include "../prozess_status.h"

#include "core/import/import_lauf.h"
#include "ui/import/import_zuordnung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_Importspeicher_mit_Pruefliste_je_Dateibyte(benchmark::State& state)
{
    const int index = import_bench::vorbereiten();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    if (!import_bench::auszug_schreiben(pfad, import_bench::k_auszug_groesse)) {
        state.SkipWithError("file not written");
        return;
    }
    const double groesse = static_cast<double>(QFile(pfad).size());
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
    ImportZuordnung::import_lauf = [](int format, const QString&) { return Importverarbeitung::importieren(format); };
    double verhaeltnis = 0;
    int zeilen = 0;
    for (auto _ : state) {
        prozess_status::spitze_zuruecksetzen();
        const long vorher = prozess_status::kib("VmRSS");
        ImportZuordnung::import_starten(index, 1);
        ImportZuordnung* w = ImportZuordnung::offene_instanz();
        QElapsedTimer uhr;
        uhr.start();
        while (w && w->anzeige->topLevelItemCount() == 0 && uhr.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        zeilen = w ? w->anzeige->topLevelItemCount() : 0;
        verhaeltnis = static_cast<double>(prozess_status::kib("VmHWM") - vorher) * 1024.0 / groesse;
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
