// The bookings list of a depot over a year of 100,000 bookings: every twentieth booking buys a
// share into the depot, an investment account whose rows are compared with the price history;
// the search of the year and the rows of the list (target 50 ms).
#include "bench_jahr.h"

#include "core/finance/depot_buchungen.h"
#include "core/model/aktien.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;

// Prepares accounts, shares and bookings once, then times three steps per pass: describing the
// search in s, running it through slot, and turning the hits in s into rows. Each step needs the
// result of the one before.
void BM_Depotbuchungen_100000(benchmark::State& state)
{
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241231"));
    auto d = std::make_unique<KAVELO_daten>();
    bench_jahr::kopf_setzen(*d, 2024, QString());
    // Replaces the 15 November set by kopf_setzen, so that the year's date agrees with the
    // program's today and with the end date given to the search.
    d->aktuelles_datum = 20241231;
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    constexpr int konten = 20;
    for (int i = 0; i < konten; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        d->b_typ_in(KD::k_konto, p, 0, QStringLiteral("Konto %1").arg(i));
    }
    // Account 1 becomes the depot. Its number is kept because the bookings refer to accounts by
    // number, not by position.
    d->konton[1]->kontohaus_art = KD::k_typ_invest_konto;
    const int depot_nr = d->konton[1]->nr;
    // 300 shares with a year of prices each.
    for (int a = 1; a <= 300; ++a) {
        auto aktie = std::make_unique<Aktien>();
        aktie->aktien_nr = a;
        aktie->name = QStringLiteral("Aktie %1").arg(a);
        kurs_daten_neu k;
        k.jahr = 2024;
        k.waehrung = QStringLiteral("EUR");
        // The price is the same all year, 10 plus the share's number, so a booking's date has no
        // influence on the comparison.
        std::fill(k.kurse.begin(), k.kurse.end(), 10.0 + a);
        aktie->kurs.push_back(k);
        Felder_dim::aktien_daten.push_back(std::move(aktie));
    }
    constexpr int n = 100000;
    const QChar bel(7);
    for (int i = 0; i < n; ++i) {
        const int tag = i * 360 / n;
        auto b = neue_buchung();
        b->datum = 20240000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        b->datensatz_nummer = 100000000LL + i;
        // Takes positions 2 to 20 only, so the depot is never a source account and is reached
        // solely as the target set below.
        b->q_konto = d->konton[static_cast<std::size_t>(2 + i % (konten - 1))]->nr;
        b->betraege[0] = 100.0;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        if (i % 20 == 0) {
            // As i is a multiple of 20 here, only 15 of the 300 shares are bought: 1, 21, 41 and
            // so on up to 281.
            const int aktie = 1 + i % 300;
            b->z_konto = depot_nr;
            // Number, 2.5, price, currency and 0, each closed by the BEL character. The purchases
            // alternate between matching and differing prices: i = 40 buys share 41 at 51, its
            // price in the history, while i = 20 buys share 21 at 40 against 31. A price of 40
            // would match share 30 only, which is never bought.
            b->e_aktien_daten = QString::number(aktie) + bel + QStringLiteral("2.5") + bel +
                                QString::number(i % 40 == 0 ? 10.0 + aktie : 40.0) + bel + QStringLiteral("EUR") + bel +
                                QStringLiteral("0") + bel;
        }
        d->index_feld.push_back(std::move(b));
    }
    Felder_dim::haushalts_daten.clear();
    Felder_dim::haushalts_daten.push_back(std::move(d));
    Buchungs_bearbeitung::init();
    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    such_ergebnisse& s = *Buchungs_bearbeitung::ergebnis(slot);
    // Declared outside the loop because the list is gone after each pass and the counter is set at
    // the end.
    std::size_t zeilen = 0;
    for (auto _ : state) {
        depot_buchungen::suche_beschreiben(s, depot_nr, 2024, false, 20241231);
        Buchungs_bearbeitung::daten_suche(slot);
        const auto liste = depot_buchungen::buchungszeilen(s, true);
        zeilen = liste.size();
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}

} // namespace

BENCHMARK(BM_Depotbuchungen_100000)->Unit(benchmark::kMillisecond)->Iterations(10);
