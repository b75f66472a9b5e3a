// Decoding a year file of 150,000 lines from MacRoman.
#include <QByteArray>
#include <QStringDecoder>
#include <benchmark/benchmark.h>

static void BM_MacRomanDecodieren(benchmark::State& state) {
    QByteArray zeile("B\t0A1B2C3D\t\x8A\x9A\x9F Einkauf \xDB 12,34\t0\t1\r");
    QByteArray daten;
    for (int i = 0; i < 150000; ++i) daten += zeile;
    for (auto _ : state) {
        // The decoder keeps state between calls, so each pass gets a new one; the assignment to
        // QString is what carries out the decoding.
        QStringDecoder dec("macintosh");
        QString text = dec(daten);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_MacRomanDecodieren);
