// The memory an import run takes for a bank statement file of 8 MiB read from disk: the peak
// resident size of the run above the size before it, per byte of the file.
#include "import_bench.h"

#include <benchmark/benchmark.h>

static void BM_Importspeicher_je_Dateibyte(benchmark::State& state)
{
    const import_bench::Auszug auszug;
    if (auszug.groesse == 0) {
        state.SkipWithError("file not written");
        return;
    }
    double verhaeltnis = 0;
    std::size_t saetze = 0;
    for (auto _ : state) {
        verhaeltnis = auszug.speicher_je_dateibyte([&] {
            const Import_daten lauf = Importverarbeitung::importieren(auszug.index);
            saetze = lauf.daten.size();
            benchmark::DoNotOptimize(saetze);
        });
    }
    if (saetze == 0)
        state.SkipWithError("no records");
    state.counters["Speicher_je_Dateibyte"] = verhaeltnis;
    state.counters["Saetze"] = static_cast<double>(saetze);
    Importverarbeitung::importdatei_waehlen = {};
    programmzustand::zuruecksetzen();
}
BENCHMARK(BM_Importspeicher_je_Dateibyte)->Unit(benchmark::kMillisecond)->Iterations(1);
