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

constexpr int k_auto = 2;  // list position of the car item

void vorbereiten()
{
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
    Felder_dim::haushalts_daten.clear();
}

// A year of 40 items (the first a car with a fuel sub-item), 8 balance accounts and n
// bookings, every hundredth a fill-up of the car; item sums and month balances filled.
std::unique_ptr<KAVELO_daten> jahr(int j, int n)
{
    auto d = std::make_unique<KAVELO_daten>();
    bench_jahr::kopf_setzen(*d, j, QString());
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    for (int i = 0; i < 40; ++i) {
        const int p = d->neues_daten_item(KD::k_haus);
        d->b_typ_in(KD::k_haus, p, 0, QStringLiteral("Posten %1").arg(i));
        for (int m = 0; m <= 25; ++m)
            d->monat_in_bin(KD::k_haus, p, m, QString(), -10.0 * (m + i));
    }
    d->haushaltn[k_auto]->kontohaus_art = 1;
    d->b_typ_in(4, k_auto, 0, QStringLiteral("Benzin"));
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    for (int i = 0; i < 8; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        d->konton[static_cast<std::size_t>(p)]->bilanz_konto = 1;
        d->b_typ_in(KD::k_konto, p, 0, QStringLiteral("Konto %1").arg(i));
    }
    double km = 10000.0 * (j - 2000);
    for (int i = 0; i < n; ++i) {
        const int tag = i * 360 / n;
        auto b = std::make_shared<index_datum>();
        b->datum = j * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        b->q_konto = d->konton[static_cast<std::size_t>(1 + i % 8)]->nr;
        const bool tanken = i % 100 == 0;
        b->haushaltstyp = d->haushaltn[static_cast<std::size_t>(tanken ? k_auto : 3 + i % 38)]->nr;
        b->unter_typ = tanken ? 4 : 2;
        b->betraege[0] = 1.0 + i % 500;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        if (tanken) {
            km += 450.0;
            b->e_auto_daten = QStringLiteral("%1\a0\a30\a0\a").arg(km);
        }
        d->index_feld.push_back(std::move(b));
    }
    return d;
}

void BM_Summentabellen_100000(benchmark::State& state)
{
    vorbereiten();
    Felder_dim::haushalts_daten.push_back(jahr(2024, 100000));
    Summen_auftrag a;
    a.start_jahr = a.end_jahr = 2024;
    a.start_monat = 1;
    a.end_monat = 11;
    for (auto _ : state) {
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
    for (int j = 2024; j > 2004; --j)
        Felder_dim::haushalts_daten.push_back(jahr(j, 5000));
    KAVELO_daten& arbeit = *Felder_dim::haushalts_daten.front();
    Auto_auftrag a;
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
        autodaten_berechnen(a, v);
        Auflistungs_tabelle t;
        autoposten_listung(arbeit, a, v, t);
        state.counters["zeilen"] = t.zeilen();
    }
}

} // namespace

BENCHMARK(BM_Summentabellen_100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Autokosten_20_Jahre_je_5000)->Unit(benchmark::kMillisecond)->Iterations(20);
