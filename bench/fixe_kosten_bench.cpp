// Opening the household plan and a year's fixed-cost run on a working year of 150 household
// items and 100 standing orders (every tenth daily).
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten.h"
#include "core/planning/fixe_kosten_rechnung.h"
#include "core/planning/haushaltsplan.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
// The literal dates 20240115 and 1.2.2024 further down carry the same year and have to change
// together with this constant.
constexpr int k_jahr = 2024;

// Resets the shared program state and returns a year owned by the caller. It is not entered in the
// global list of years; the benchmarks hand it to the plan and the calculation directly.
std::unique_ptr<KAVELO_daten> arbeitsjahr()
{
    programmzustand::zuruecksetzen();
    KD::definiere_fehler();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20240115"));
    Felder_dim::aktuelles_jahr = QString::number(k_jahr);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    KD::anzeige_waehrung = QStringLiteral("EUR");

    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = k_jahr;
    d->min_datum = k_jahr * 10000;
    d->max_datum = d->min_datum + 1231;
    d->aktuelles_datum = 20240115;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    // Positions 0 and 1 stay without a name, which leaves 150 named items at positions 2 to 151.
    for (int i = 0; i < 152; ++i) {
        const int p = d->neues_daten_item(KD::k_haus);
        if (p >= 2)
            d->b_typ_in(KD::k_haus, p, 0, QStringLiteral("Posten %1").arg(p));
    }
    d->haushaltn[1]->einnahme_posten = 1;
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    // Feeds the year's own base data back into it, but only the part after the last CR, as section
    // with -1 counts from the end.
    d->hole_grunddaten(d->uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
    for (int i = 0; i < 100; ++i) {
        auto o = neue_buchung();
        // Start dates run from 20240201 to 20240228; i = 30 gives 20240203. Staying within 28 days
        // keeps each of them a real date in February.
        o->datum = k_jahr * 10000 + 200 + 1 + i % 28;
        // With 100 orders the remainder never wraps, so each order has an item of its own, at
        // positions 2 to 101.
        o->haushaltstyp = d->haushaltn[static_cast<std::size_t>(2 + i % 150)]->nr;
        o->unter_typ = 2;
        o->betraege[0] = 10.0 + i;
        o->waehrung[0] = QStringLiteral("EUR");
        o->vorzeichen = 1;
        // Gives 10 orders the value -1 and the other 90 the value 1.
        o->dauerauftrags_wiederholung = i % 10 == 0 ? -1 : 1;
        d->uebernehme_dauerauftrag(o);
    }
    return d;
}

// Plan and calculation are created anew in each pass, so their construction is part of the
// measured time, while the year is built once before the loop.
void BM_PlanOeffnenUndFixeKostenEinesJahres(benchmark::State& state)
{
    const auto d = arbeitsjahr();
    std::size_t ausgefuehrt = 0;
    for (auto _ : state) {
        Haushaltsplan plan;
        plan.initialisiere(*d);
        Fixe_kosten_rechnung r(*d);
        r.berechnung_durchfuehren(true, QStringLiteral("1.2.2024"));
        // Read from the calculation's copy, not from d. The copy must hold at least one entry,
        // because the unsigned subtraction would wrap on an empty one.
        ausgefuehrt = r.kopie().eingabenn.size() - 1;
        benchmark::DoNotOptimize(ausgefuehrt);
    }
    state.counters["Ausfuehrungen"] = static_cast<double>(ausgefuehrt);
}
// Without a fixed iteration count the library may call the function several times; each call then
// builds its year again, untimed.
BENCHMARK(BM_PlanOeffnenUndFixeKostenEinesJahres)->Unit(benchmark::kMillisecond);

// The plan of the next year on the copy, its sums, and the plan lines written and read back.
void BM_PlanNaechstesJahrMitPlanzeilen(benchmark::State& state)
{
    const auto d = arbeitsjahr();
    for (auto _ : state) {
        Haushaltsplan plan;
        plan.initialisiere(*d);
        plan.berechnung_beginnen(true);
        const std::vector<QString> zeilen = plan.erzeuge_plansummen_daten();
        const QByteArray text = plan_datei::text(zeilen);
        // Only the number of lines read back is used; the take-over below works on the lines as
        // first generated.
        benchmark::DoNotOptimize(plan_datei::zeilen(text).size());
        for (const QString& z : zeilen)
            if (!z.isEmpty())
                plan.plansummen_posten_uebernahme(-1, z, true, 1, 0);
        // Has to follow the take-over of all lines, so that the sum read next includes them.
        plan.plan_summen.summen_neu_berechnen(1);
        benchmark::DoNotOptimize(plan.plan_summen(1, 2, 0, 0));
    }
}
BENCHMARK(BM_PlanNaechstesJahrMitPlanzeilen)->Unit(benchmark::kMillisecond);

} // namespace
