// The tax listing of a year of 100,000 bookings: the tax search of the year and the rows of
// the bookings it finds (every tenth carries a tax category), all categories and one.
#include "bench_jahr.h"
#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/listings/steuer_auflistung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/such_ergebnisse.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

namespace KD = Konstanten_definitionen;
namespace BB = Buchungs_bearbeitung;

constexpr int k_jahr = 2024;
constexpr int k_buchungen = 100000;

// Builds the year, puts it into the global list and returns the slot of the registered search,
// which the benchmark uses for the search as well as the listing.
int vorbereiten()
{
    programmzustand::zuruecksetzen();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    KD::Definitionen();
    Felder_dim::steuer_texte = QStringList(Felder_dim::k_anzahl_steuer_texte, QString());
    Felder_dim::steuer_texte[1] = QStringLiteral("1;Werbungskosten");
    Felder_dim::steuer_texte[2] = QStringLiteral("A;Spenden");
    auto d = std::make_unique<KAVELO_daten>();
    bench_jahr::kopf_setzen(*d, k_jahr, QString());
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    // The returned position is kept, since the item's name and the bookings' item number are both
    // reached through it.
    const int posten = d->neues_daten_item(KD::k_haus);
    d->b_typ_in(KD::k_haus, posten, 0, QStringLiteral("Arbeitsmittel"));
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    const int konto = d->neues_daten_item(KD::k_konto);
    d->konton[static_cast<std::size_t>(konto)]->waehrung = QStringLiteral("EUR");
    d->b_typ_in(KD::k_konto, konto, 0, QStringLiteral("Girokonto"));
    for (int i = 0; i < k_buchungen; ++i) {
        auto b = neue_buchung();
        // The day stops at 28, so the date exists in every month. For i = 13 the month is 2 and
        // the day 14, giving 20240214.
        b->datum = k_jahr * 10000 + (i % 12 + 1) * 100 + i % 28 + 1;
        b->q_konto = d->konton[static_cast<std::size_t>(konto)]->nr;
        b->haushaltstyp = d->haushaltn[static_cast<std::size_t>(posten)]->nr;
        b->betraege[0] = 12.5 + i % 100;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        b->e_text = QStringLiteral("Beleg %1 Fachliteratur").arg(i);
        b->datensatz_nummer = BB::k_kleinste_buchungsnr + i;
        // Multiples of 20 get category 1 and the other multiples of 10 get A: 5,000 bookings each,
        // while 90,000 stay without a category.
        if (i % 10 == 0)
            b->steuer_index = i % 20 == 0 ? QStringLiteral("1") : QStringLiteral("A");
        d->buchung_anhaengen(b);
    }
    // The dates jump back as they are appended (i = 11 is 12 December, i = 12 is 13 January), so
    // the ordering runs once after the last one.
    d->buchungen_ordnen();
    Felder_dim::haushalts_daten.clear();
    // The global list owns the year from here on and d is empty; anything that fills the year has
    // to come before.
    Felder_dim::haushalts_daten.push_back(std::move(d));
    BB::zuruecksetzen();
    BB::init();
    const int slot = BB::fuer_ergebnis_anmelden();
    // The search range is written into the result of the slot, so the slot must have been
    // registered first.
    Steuer_listung::jahr_setzen(*BB::ergebnis(slot), k_jahr);
    return slot;
}

void BM_Steuerlisting_Jahr(benchmark::State& state)
{
    const int slot = vorbereiten();
    // Taken only after the setup, which clears the list and would leave an earlier reference
    // dangling.
    KAVELO_daten& d = *Felder_dim::haushalts_daten[0];
    // Argument 0 lists all categories, argument 1 only A.
    const QString kategorie = state.range(0) == 0 ? QStringLiteral("0") : QStringLiteral("A");
    std::size_t zeilen = 0;
    for (auto _ : state) {
        // The search is repeated in every pass, so the time covers the search and the building of
        // the rows.
        BB::daten_suche(slot);
        const auto r = Steuer_listung::mache_auflistung(d, *BB::ergebnis(slot), kategorie, QStringLiteral("EUR"));
        zeilen = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_Steuerlisting_Jahr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
