// The listing's sums tables of a year of 100,000 bookings (accounts, items, plan and balance
// sums) and the car costs of one car over 20 years of 5,000 bookings (target 50 ms each).
#include "bench_jahr.h"

#include "core/listings/auto_kosten.h"
#include "core/listings/summen_tabellen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
using namespace Auflistungen;

using bench_jahr::k_auto;
using bench_jahr::buchungsjahr;

// Must run before a benchmark adds its years: the list of years is shared program state, and years
// left by an earlier benchmark would be counted along and could stand at the front.
void vorbereiten()
{
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
    Felder_dim::haushalts_daten.clear();
}

void BM_Summentabellen_100000(benchmark::State& state)
{
    vorbereiten();
    Felder_dim::haushalts_daten.push_back(buchungsjahr(2024, 100000));
    Summen_auftrag a;
    a.start_jahr = a.end_jahr = 2024;
    a.start_monat = 1;
    a.end_monat = 11;
    for (auto _ : state) {
        // A fresh table per pass keeps the counter at the rows of one pass; all four lists append
        // to it, so "zeilen" is their total.
        Auflistungs_tabelle t;
        summen_list(a, KD::k_konto, 0, t);
        summen_list(a, KD::k_haus, 0, t);
        summen_list(a, KD::k_haus, 13, t);
        bilanzsummen_list(a, t);
        state.counters["zeilen"] = t.zeilen();
    }
}

void BM_Autokosten_20_Jahre_je_5000(benchmark::State& state)
{
    vorbereiten();
    // Runs from 2024 down to 2005, newest first, because the next line takes the front entry as
    // the working year.
    for (int j = 2024; j > 2004; --j)
        Felder_dim::haushalts_daten.push_back(buchungsjahr(j, 5000));
    KAVELO_daten& arbeit = *Felder_dim::haushalts_daten.front();
    Auto_auftrag a;
    // The item's number becomes four hex digits padded with zeros; a number of 26 would give
    // "001a".
    a.haushalts_typ = QStringLiteral("%1").arg(arbeit.index_zu_nr(KD::k_haus, k_auto), 4, 16, QLatin1Char('0'));
    a.start_datum = QStringLiteral("20050301");
    a.end_datum = QStringLiteral("20241115");
    a.start_jahr = 2005;
    a.end_jahr = 2024;
    a.start_monat = 3;
    a.waehrung = QStringLiteral("EUR");
    a.von_bis = true;
    for (auto _ : state) {
        Verbrauchs_daten v;
        // v carries the consumption figures from the calculation to the listing, so the two calls
        // cannot be swapped.
        autodaten_berechnen(a, v);
        Auflistungs_tabelle t;
        autoposten_listung(arbeit, a, v, t);
        state.counters["zeilen"] = t.zeilen();
    }
}

} // namespace

// With a fixed iteration count the library does not call the function repeatedly to find one, so
// the costly year is not rebuilt for calibration.
BENCHMARK(BM_Summentabellen_100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Autokosten_20_Jahre_je_5000)->Unit(benchmark::kMillisecond)->Iterations(20);
