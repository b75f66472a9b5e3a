// Saving and loading a realistic year file: 8 accounts, 60 household items with sub-items,
// 20 currencies with daily rates, 20 shares with daily prices, 40 standing orders and N
// bookings. Reports time and memory per booking (resident and heap in use after loading).
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "bench_jahr.h"
#include "prozess_status.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
// Both benchmarks write a year file of n bookings into a temporary folder of their own and then
// time only laden or speichern on it. erzeuge_jahr resets the global state and fills the global
// currency and share tables before it builds the year, and those tables stay in place while the
// file is loaded again. A base name without extension links the steps: the year is saved and
// loaded under it, and the file on disk carries .kvd behind it. The bookings are computed from
// their running index alone, so runs of the same size work on the same data.
constexpr int k_jahr = 2024;

// The second number in statm is the count of resident pages, so the first is read only to get past
// it. If the file cannot be read, both stay 0 and so does the result.
long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0;
    long resident = 0;
    statm >> gesamt >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long heap_bytes() {
    return static_cast<long>(prozess_status::heap_bytes());
}

// The resets come first because the rest sets global values and appends to the global tables.
void programm_vorbereiten() {
    programmzustand::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    aktienverwaltung::zuruecksetzen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20241115"));
    Felder_dim::aktuelles_jahr = QString::number(k_jahr);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");

    for (int i = 0; i < 20; ++i) {
        auto w = std::make_unique<waehrungs_daten>();
        // The first currency is the home currency EUR with rate 1; the others are padded to two
        // digits, so i = 3 gives W03 with the rate 0.5 + 3 * 0.137 = 0.911.
        w->wkn = i == 0 ? QStringLiteral("EUR") : QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
        w->anzeige_text = w->wkn;
        w->land = QStringLiteral("Land %1").arg(i);
        w->landeswaehrung = i == 0 ? 1 : 0;
        w->aktueller_umrechnungskurs = i == 0 ? 1.0 : 0.5 + i * 0.137;
        kurs_daten k;
        k.jahr = k_jahr;
        // Each slot lies 1/3600 of the base rate above the one before, so slot 36 is 1 percent
        // above the base and neighbouring days differ.
        for (std::size_t t = 0; t < k.kurse.size(); ++t)
            k.kurse[t] = w->aktueller_umrechnungskurs * (1.0 + static_cast<double>(t) / 3600.0);
        w->kurs.push_back(k);
        Felder_dim::waehrungen.push_back(std::move(w));
    }
    for (int i = 0; i < 20; ++i) {
        auto a = std::make_unique<Aktien>();
        a->aktien_nr = i + 1;
        a->name = QStringLiteral("Aktie Nummer %1 AG").arg(i + 1);
        a->isin = QStringLiteral("DE000%1").arg(100000 + i);
        a->wkn = QString::number(500000 + i);
        a->waehrung = QStringLiteral("EUR");
        a->aktueller_kurs = 10.0 + i;
        kurs_daten_neu p;
        p.jahr = k_jahr;
        p.waehrung = QStringLiteral("EUR");
        // Prices rise by 0.01 a slot: the first share starts at 10.00 and reaches 11.00 in slot
        // 100.
        for (std::size_t t = 0; t < p.kurse.size(); ++t)
            p.kurse[t] = a->aktueller_kurs + static_cast<double>(t) / 100.0;
        a->kurs.push_back(p);
        Felder_dim::aktien_daten.push_back(std::move(a));
    }
}

// Spreads the bookings by remainders of i. For i = 60 this gives household type 2 + 60 % 58 = 4,
// sub-type 0, account 1 + 60 % 8 = 5, the first text with " 60" behind it and the amount 72.34.
// Household types run from 2 to 59 and accounts from 1 to 8; a text comes back after 5 * 997 =
// 4985 bookings.
buchungs_zeiger buchung(int datum, std::int64_t nummer, int i) {
    static const QString texte[] = {QStringLiteral("Einkauf Supermarkt"),
                                    QString::fromUtf8("Bäckerei Müller"), QStringLiteral("Tankstelle"),
                                    QString::fromUtf8("Überweisung Miete"),
                                    QStringLiteral("Restaurant am Markt")};
    auto b = neue_buchung();
    b->datum = datum;
    b->datensatz_nummer = nummer;
    b->haushaltstyp = 2 + i % 58;
    b->unter_typ = i % 4;
    b->q_konto = 1 + i % 8;
    b->e_text = texte[i % 5] + QStringLiteral(" %1").arg(i % 997);
    b->betraege = {12.34 + i % 500, 0.0, 0.0, 0.0};
    b->waehrung = QStringList(4, QStringLiteral("EUR"));
    b->vorzeichen = 1;
    return b;
}

// A year of n bookings in its file base name + ".kvd".
void erzeuge_jahr(const QString& basis, int n) {
    programm_vorbereiten();
    KAVELO_daten d;
    bench_jahr::kopf_setzen(d, k_jahr, basis);
    for (int i = 0; i < 60; ++i) {
        const int p = d.neues_daten_item(KD::k_haus);
        auto& h = *d.haushaltn[static_cast<std::size_t>(p)];
        h.namen[0] = QStringLiteral("Haushaltsposten %1").arg(i);
        // Name 0 is the item itself and names 1 to 4 are its sub-items.
        for (int u = 1; u < 5; ++u)
            h.namen[u] = QStringLiteral("Unterposten %1.%2").arg(i).arg(u);
        h.waehrung = QStringLiteral("EUR");
    }
    d.haushaltn[1]->einnahme_posten = 1;
    d.konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d.konto_nummer = 1;
    for (int i = 0; i < 8; ++i) {
        const int p = d.neues_daten_item(KD::k_konto);
        auto& k = *d.konton[static_cast<std::size_t>(p)];
        k.namen = QStringList(8, QString());
        k.namen[0] = QStringLiteral("Konto %1").arg(i);
        k.waehrung = QStringLiteral("EUR");
        k.zinsen[0].zinssummen.assign(361, 1000.0 * i);
    }
    for (int i = 0; i < 40; ++i) {
        // The orders start on 20241201 to 20241228; the 29th order begins again at 20241201. All
        // 40 carry the same record number.
        auto o = buchung(20241201 + i % 28, 20241201, i);
        o->dauer_auftrags_flag = true;
        o->dauerauftrags_wiederholung = 1;
        d.dauerauftraegen.push_back(o);
    }
    for (int i = 0; i < 8; ++i) {
        auto x = std::make_shared<depot_aktie>();
        x->gehoert_zu_depot = 8;
        // Share numbers 1 to 8 exist in the table of 20 shares that programm_vorbereiten fills.
        x->aktien_nr = i + 1;
        x->gesamt_anzahl = 10 + i;
        x->anzahl.assign(361, 10.0 + i);
        d.aktien_depot_daten.push_back(x);
    }
    d.index_feld.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Spreads the n bookings evenly over twelve months of 30 days, in ascending order. With n
        // = 5000, i = 2500 gives day 180 and the date 20240701; the last booking falls on
        // 20241230. The product i * 360 fits an int up to about 5.9 million bookings.
        const int tag = i * 360 / n;
        const int datum = k_jahr * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        // The number is year and day in front of five digits of i: for i = 2500 of 5000 it is
        // 2024181 * 100000 + 2500 = 202418102500. That exceeds 32 bits, hence the LL. The five
        // digits keep numbers distinct up to 100000 bookings, the largest size used here.
        d.sortiere_daten_satz_ein(buchung(datum, (k_jahr * 1000LL + tag + 1) * 100000 + i % 100000, i), Einsortierung::geladen);
    }
    d.speicher_flag = true;
    d.speichern();
}

// Loads into a fresh object in each pass; creating, measuring and releasing it happen while the
// clock is paused.
void BM_Jahresdatei_laden(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("KAVELO%1").arg(k_jahr));
    erzeuge_jahr(basis, n);
    long rss = 0;
    long heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Hands free heap pages back to the system. Otherwise the load could reuse pages left by
        // the pass before, which already count as resident, and the growth would come out too
        // small.
        malloc_trim(0);
        const long rss_vorher = resident_bytes();
        const long heap_vorher = heap_bytes();
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = basis;
        state.ResumeTiming();
        const bool ok = d->laden();
        state.PauseTiming();
        if (!ok) state.SkipWithError("laden fehlgeschlagen");
        // Measured while the loaded year is still alive, so before d.reset(). The largest growth
        // of all passes is kept.
        rss = std::max(rss, resident_bytes() - rss_vorher);
        heap = std::max(heap, heap_bytes() - heap_vorher);
        d.reset();
        state.ResumeTiming();
    }
    state.counters["buchungen"] = n;
    // The growth includes accounts, items and the year object itself, so this fixed share weighs
    // more per booking at 5000 than at 100000.
    state.counters["bytes_resident_pro_buchung"] = static_cast<double>(rss) / n;
    state.counters["bytes_heap_pro_buchung"] = static_cast<double>(heap) / n;
    state.counters["datei_bytes"] = static_cast<double>(QFile(basis + QStringLiteral(".kvd")).size());
}

// The year is loaded once before the loop, and each pass saves that same object again.
void BM_Jahresdatei_speichern(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("KAVELO%1").arg(k_jahr));
    erzeuge_jahr(basis, n);
    KAVELO_daten d;
    d.datei_name = basis;
    d.laden();
    for (auto _ : state) {
        d.speicher_flag = true;
        d.speichern();
    }
    state.counters["buchungen"] = n;
}

} // namespace

// The iteration count is fixed, so the library does not search for one by run time.
BENCHMARK(BM_Jahresdatei_laden)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Jahresdatei_speichern)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
