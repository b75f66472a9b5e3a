// Reading a bank statement of 20,000 lines into columns: decoding, analysis and splitting.
#include "core/import/dateizerlegung.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

static void BM_Kontoauszug_zerlegen(benchmark::State& state)
{
    const int zeilen = 20000;
    QByteArray daten("Buchungstag;Valuta;Auftraggeber;Verwendungszweck;Betrag;W\xe4hrung\r\n");
    for (int i = 0; i < zeilen; ++i)
        daten += "01.02.2024;01.02.2024;\"Stadtwerke; Abt. Kasse\";\"Abschlag Strom\r\nKunde 4711\";-85,40;EUR\r\n";
    for (auto _ : state) {
        const QString text = Dateizerlegung::dekodiere(daten, 1);
        const Dateizerlegung::Analyse a = Dateizerlegung::analysiere(text, QStringLiteral("umsatz.csv"));
        const Dateizerlegung::Zerlegung z = Dateizerlegung::zerlege(text, a.satz_trenner, a.feld_trenner);
        benchmark::DoNotOptimize(z.spalten_zahl);
    }
    // Rows per second: at least 200k/s keeps a row within 5 microseconds.
    state.counters["Zeilen"] = benchmark::Counter(zeilen, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Kontoauszug_zerlegen)->Unit(benchmark::kMillisecond);
