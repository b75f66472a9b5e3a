// An import run over a bank statement of 20,000 lines: reading, splitting, the checks and
// the assignment of household items and accounts, in a working year of 100 items and 10
// accounts.
#include "import_bench.h"

#include "core/base/zeichensaetze.h"
#include "core/import/import_lauf.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int k_zeilen = 20000;

QString kontoauszug()
{
    QByteArray daten("Buchungstag;Valuta;Posten;Verwendungszweck;Konto;Betrag;W\xe4hrung\r\n");
    for (int i = 0; i < k_zeilen; ++i) {
        const QByteArray tag = QByteArray::number(1 + i % 28).rightJustified(2, '0');
        const QByteArray monat = QByteArray::number(1 + i % 12).rightJustified(2, '0');
        daten += tag + '.' + monat + ".2024;" + tag + '.' + monat + ".2024;Posten " + QByteArray::number(i % 120) +
                 ";\"Stadtwerke; Abt. Kasse\r\nKunde 4711\";10" + QByteArray::number(i % 10) + ";-1.085,40;EUR\r\n";
    }
    return zeichensaetze::von_macroman(daten);
}

} // namespace

static void BM_Kontoauszug_importieren(benchmark::State& state)
{
    const int index = import_bench::vorbereiten();
    const QString text = kontoauszug();
    std::size_t saetze = 0;
    for (auto _ : state) {
        const Import_daten lauf = Importverarbeitung::importieren(index, text);
        saetze = lauf.daten.size();
        benchmark::DoNotOptimize(saetze);
    }
    if (saetze != k_zeilen + 1)
        state.SkipWithError("wrong number of records");
    // Rows per second: at least 200k/s keeps a row within 5 microseconds.
    state.counters["Zeilen"] = benchmark::Counter(k_zeilen, benchmark::Counter::kIsIterationInvariantRate);
    programmzustand::zuruecksetzen();
}
BENCHMARK(BM_Kontoauszug_importieren)->Unit(benchmark::kMillisecond);
