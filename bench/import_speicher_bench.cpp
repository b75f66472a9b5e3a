// The memory an import run takes for a bank statement file of 8 MiB read from disk: the peak
// resident size of the run above the size before it, per byte of the file.
#include "import_bench.h"
#include "prozess_status.h"

#include "core/import/import_lauf.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_Importspeicher_je_Dateibyte(benchmark::State& state)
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
    double verhaeltnis = 0;
    std::size_t saetze = 0;
    for (auto _ : state) {
        prozess_status::spitze_zuruecksetzen();
        const long vorher = prozess_status::kib("VmRSS");
        {
            const Import_daten lauf = Importverarbeitung::importieren(index);
            saetze = lauf.daten.size();
            benchmark::DoNotOptimize(saetze);
        }
        verhaeltnis = static_cast<double>(prozess_status::kib("VmHWM") - vorher) * 1024.0 / groesse;
    }
    if (saetze == 0)
        state.SkipWithError("no records");
    state.counters["Speicher_je_Dateibyte"] = verhaeltnis;
    state.counters["Saetze"] = static_cast<double>(saetze);
    Importverarbeitung::importdatei_waehlen = {};
    programmzustand::zuruecksetzen();
}
BENCHMARK(BM_Importspeicher_je_Dateibyte)->Unit(benchmark::kMillisecond)->Iterations(1);
