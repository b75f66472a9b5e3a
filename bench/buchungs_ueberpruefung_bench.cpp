// The booking review's heavy road: one account of a year of 100,000 bookings listed with its
// running balance, 5,000 ticks set and taken over while the rows no longer stand at their
// found bookings, so every booking is found by its number (target 50 ms).
#include "core/accounts/pruef_liste.h"
#include "core/accounts/such_beschreibung.h"
#include "bench_jahr.h"
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;

// Builds the year once outside the timing, then sends one account through the whole chain in each
// pass: the search fills s, the list makes rows from it, ticks them all and takes the ticks over
// into the bookings. The search is addressed by slot while the list reads s; both mean the same
// result.
void BM_Pruefung_100000_Buchungen_5000_Haken(benchmark::State& state)
{
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241231"));

    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = 2024;
    d->min_datum = 20240000;
    d->max_datum = 20241231;
    d->aktuelles_datum = 20241231;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->b_typ_in(KD::k_haus, d->neues_daten_item(KD::k_haus), 0, QStringLiteral("Miete"));
    // Position 0 is filled by hand and the count set to 1, so that the loop's accounts follow from
    // position 1; the bookings below rely on positions 1 to 20.
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    constexpr int konten = 20;
    for (int i = 0; i < konten; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        d->b_typ_in(KD::k_konto, p, 0, QStringLiteral("Konto %1").arg(i));
    }
    constexpr int n = 100000;
    for (int i = 0; i < n; ++i) {
        // Spreads the bookings evenly and in ascending order over twelve months of 30 days: i =
        // 50000 gives tag 180 and so 20240701, the last booking 20241230. The product stays below
        // 36 million and fits an int.
        const int tag = i * 360 / n;
        auto b = neue_buchung();
        b->datum = 20240000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        // Each booking needs a number of its own, since the number is what identifies it once the
        // order has changed.
        b->datensatz_nummer = 100000000LL + i;
        // Deals the bookings out in turn, so account 1 gets i = 0, 20, 40 and so on, 5,000 in all.
        b->q_konto = d->konton[static_cast<std::size_t>(1 + i % konten)]->nr;
        b->haushaltstyp = d->haushaltn[2]->nr;
        b->unter_typ = 2;
        b->betraege[0] = 1.0 + i % 500;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        b->e_text = QStringLiteral("Lastschrift %1").arg(i);
        d->index_feld.push_back(std::move(b));
    }
    // Taken before the move below, which empties d but leaves the year itself where it is, so the
    // reference stays valid.
    KAVELO_daten& jahr = *d;
    Felder_dim::haushalts_daten.clear();
    Felder_dim::haushalts_daten.push_back(std::move(d));
    Buchungs_bearbeitung::init();
    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    such_ergebnisse& s = *Buchungs_bearbeitung::ergebnis(slot);
    Such_beschreibung::pruefung(s, 2024, QStringLiteral("20240101"));
    const int konto_nr = jahr.konton[1]->nr;
    Such_beschreibung::konto_setzen(s, konto_nr);

    for (auto _ : state) {
        // Clearing the flags gives each pass the same unticked start, and the pause keeps this
        // walk over all bookings out of the measured time.
        state.PauseTiming();
        for (const auto& b : jahr.index_feld)
            b->kontroll_flag = 0;
        state.ResumeTiming();
        Buchungs_bearbeitung::daten_suche(slot);
        Buchungs_ueberpruefung::Liste liste([&jahr](const index_datum& b) { return jahr.zerlege_datensatz(b, 1); });
        liste.beginnen({konto_nr, QStringLiteral("EUR"), 1}, 0.0);
        liste.anzeigen(s.gefundene_daten);
        liste.alle_ankreuzen(s.gefundene_daten);
        // Has to come after the ticking and before the take-over. With 5,000 hits the booking of
        // row 0 moves to index 4999, and as the count is even, none keeps its place.
        std::reverse(s.gefundene_daten.begin(), s.gefundene_daten.end());
        benchmark::DoNotOptimize(liste.uebernehmen(s.gefundene_daten));
    }
    // Shows the hits of the last pass; a value other than 5,000 means the search did not cover the
    // account as intended.
    state.counters["Zeilen"] = static_cast<double>(s.gefundene_daten.size());
}

} // namespace

BENCHMARK(BM_Pruefung_100000_Buchungen_5000_Haken)->Unit(benchmark::kMillisecond)->Iterations(10);
