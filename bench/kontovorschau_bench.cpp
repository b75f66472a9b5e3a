// The account forecast of one year: 365 day steps over 20 accounts and 100 standing orders
// (every tenth weekly), from the copy of the working year to the roll-over into the next.
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten.h"
#include "core/planning/kontovorschau.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
// The working year is built once outside the timing, and each pass takes a new Kontovorschau
// through the same order of calls: initialisiere, konto_uebernahme, berechnung_beginnen, then the
// day steps. The accounts and orders of arbeitsjahr thus set the work of a step, and the end date
// sets the number of steps.
constexpr int k_jahr = 2024;
constexpr int k_konten = 20;

std::unique_ptr<KAVELO_daten> arbeitsjahr()
{
    programmzustand::zuruecksetzen();
    KD::definiere_fehler();
    KD::initiere_datum();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20240101"));
    Felder_dim::aktuelles_jahr = QString::number(k_jahr);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    KD::anzeige_waehrung = QStringLiteral("EUR");

    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = k_jahr;
    // Dates are numbers of the form year, month, day, so the bounds are 20240000 and 20241231.
    d->min_datum = k_jahr * 10000;
    d->max_datum = d->min_datum + 1231;
    d->aktuelles_datum = 20240101;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    // Two items are added because slot 1 is marked as the income item below.
    d->neues_daten_item(KD::k_haus);
    d->neues_daten_item(KD::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    for (int i = 0; i < k_konten; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->b_typ_in(KD::k_konto, p, 0, QStringLiteral("Konto %1").arg(p));
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
    }
    d->index_erstellen(KD::k_konto);
    // Passes on only the part behind the last CR; of a text "a", CR, "b" that is "b".
    d->hole_grunddaten(d->uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
    for (int i = 0; i < 100; ++i) {
        auto o = neue_buchung();
        // First dates run from 20240101 to 20240128, so i = 30 falls on 20240103.
        o->datum = k_jahr * 10000 + 100 + 1 + i % 28;
        o->q_konto = d->konton[static_cast<std::size_t>(1 + i % k_konten)]->nr;
        // The target is the account after the source, in a ring: i = 19 books from account 20 to
        // account 1. Source and target therefore never coincide.
        o->z_konto = d->konton[static_cast<std::size_t>(1 + (i + 1) % k_konten)]->nr;
        o->betraege[0] = 10.0 + i;
        o->waehrung[0] = QStringLiteral("EUR");
        o->vorzeichen = 1;
        // -7 stands for the weekly orders, which are 10 of the 100.
        o->dauerauftrags_wiederholung = i % 10 == 0 ? -7 : 1;
        d->uebernehme_dauerauftrag(o);
    }
    return d;
}

void BM_Kontovorschau_ein_Jahr(benchmark::State& state)
{
    auto d = arbeitsjahr();
    std::vector<int> nummern;
    // Starts at 1 because slot 0 was filled by hand and is not one of the 20 accounts.
    for (int p = 1; p <= k_konten; ++p)
        nummern.push_back(d->index_zu_nr(KD::k_konto, p));
    for (auto _ : state) {
        Kontovorschau plan;
        plan.initialisiere(*d);
        plan.konto_uebernahme(nummern);
        plan.berechnung_beginnen(QStringLiteral("31.12.2024"));
        // The plan itself ends the loop by clearing sperr_flag; each call moves the calculation
        // on.
        while (plan.sperr_flag)
            plan.berechne_neue_kontostaende();
        benchmark::DoNotOptimize(plan.aktiv().aktuelles_datum);
    }
}
BENCHMARK(BM_Kontovorschau_ein_Jahr)->Unit(benchmark::kMillisecond);

} // namespace
