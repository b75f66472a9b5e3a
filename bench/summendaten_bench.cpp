// The sum data window's heavy roads: the recomputed copy and the comparison of every account
// for 20 years of 5,000 bookings (target 0.3 s), and the special-character search of one year
// of 100,000 bookings (target 50 ms).
#include "bench_jahr.h"

#include "core/accounts/kontostaende.h"
#include "core/accounts/sonderzeichen.h"
#include "core/accounts/summen_neuberechnung.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

namespace KD = Konstanten_definitionen;

void vorbereiten() { bench_jahr::umgebung_vorbereiten(QStringLiteral("20241231")); }

// A year with 8 accounts, 40 items and n bookings in its list (the sums are not needed).
std::unique_ptr<KAVELO_daten> jahr(int j, int n, bool falsche_texte)
{
    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = j;
    // For 2024 the bounds are 20240000 and 20241231; the lower one lies just below the first of
    // January.
    d->min_datum = j * 10000;
    d->max_datum = j * 10000 + 1231;
    d->aktuelles_datum = j * 10000 + 1231;
    d->aktueller_monat = 12;
    d->aktuelles_jul_datum = 360;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    // This item and the next take positions 0 and 1, so the 40 named ones follow at 2 to 41.
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    for (int i = 0; i < 40; ++i)
        d->b_typ_in(KD::k_haus, d->neues_daten_item(KD::k_haus), 0, QStringLiteral("Posten %1").arg(i));
    // Position 0 is filled by hand; the bookings use the accounts at 1 to 8.
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    for (int i = 0; i < 8; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        d->konton[static_cast<std::size_t>(p)]->kontohaus_art = 1;
        d->b_typ_in(KD::k_konto, p, 0, QStringLiteral("Konto %1").arg(i));
    }
    for (int i = 0; i < n; ++i) {
        // Spreads the bookings evenly over twelve months of 30 days. With n = 5000, i = 2500 gives
        // day 180, which becomes month 7, day 1. The days never go down as i grows, so the
        // bookings can be appended without sorting.
        const int tag = i * 360 / n;
        auto b = neue_buchung();
        b->datum = j * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        b->q_konto = d->konton[static_cast<std::size_t>(1 + i % 8)]->nr;
        // As 40 is a multiple of 8, each item always meets the same account: position 2 goes with
        // account 1, position 3 with account 2.
        b->haushaltstyp = d->haushaltn[static_cast<std::size_t>(2 + i % 40)]->nr;
        b->unter_typ = 2;
        b->betraege[0] = 1.0 + i % 500;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        b->nutzer = 1;
        // With falsche_texte every 50th booking ends in the wrongly encoded text, which makes
        // 2,000 among 100,000; the others give the search nothing of that kind to find.
        b->e_text = QStringLiteral("Lastschrift %1 Kundennummer 4711 Verwendungszweck Miete Wohnung ").arg(i)
            + (falsche_texte && i % 50 == 0 ? QStringLiteral("M√ºller Gr√º√üe") : QStringLiteral("Mueller Gruesse"));
        d->index_feld.push_back(std::move(b));
    }
    return d;
}

// One pass recomputes 20 years with 8 accounts each, 160 accounts in all; building the years is
// not timed.
void BM_Neuberechnung_20_Jahre_je_5000(benchmark::State& state)
{
    // The shared environment is prepared before the first year is built.
    vorbereiten();
    std::vector<std::unique_ptr<KAVELO_daten>> jahre;
    for (int j = 0; j < 20; ++j)
        jahre.push_back(jahr(2005 + j, 5000, false));
    for (auto _ : state) {
        for (auto& d : jahre) {
            // Fresh sums for each year, so nothing carries over from the one before. The household
            // sums are taken over first, as konten is built on neu; neu is declared earlier and so
            // outlives it.
            Summen_neuberechnung neu;
            neu.haushaltssummen_uebernehmen(*d);
            Kontostaende konten(*d, neu);
            // The accounts sit at positions 1 to 8; 0 is the entry filled by hand. Each must be
            // chosen before it is recomputed.
            for (int k = 1; k <= 8; ++k) {
                konten.konto_waehlen(k);
                konten.berechne_konto_neu();
            }
        }
    }
}

void BM_Sonderzeichen_100000(benchmark::State& state)
{
    vorbereiten();
    auto d = jahr(2024, 100000, true);
    for (auto _ : state) {
        // A new object in every pass, so the finds of the pass before cannot add to this one.
        Sonderzeichen s;
        s.falsche_umlaute_suchen(*d);
        benchmark::DoNotOptimize(s.e_umlaute.size());
    }
}

} // namespace

// A fixed number of passes keeps the run short, as each one goes through 100,000 bookings.
BENCHMARK(BM_Neuberechnung_20_Jahre_je_5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sonderzeichen_100000)->Unit(benchmark::kMillisecond)->Iterations(10);
