// The household evaluation of a year of 150 household items: the copy and both pages for
// every item, the all-items export and the paged report with their file bytes.
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"
#include "core/planning/haushalts_auswertung_ausgabe.h"
#include "core/planning/haushalts_auswertung_werte.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
namespace HA = haushalts_auswertung;
// Dates are whole numbers of the form year, month, day, so the year is multiplied by 10000 to
// build the bounds below.
constexpr int k_jahr = 2024;

// Sets process-wide state (Felder_dim, the default QLocale) besides the year it returns. Each
// benchmark calls it once before its timing loop, so the setup stays out of the measured time.
std::unique_ptr<KAVELO_daten> arbeitsjahr()
{
    programmzustand::zuruecksetzen();
    KD::Definitionen();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20241115"));
    Felder_dim::aktuelles_jahr = QString::number(k_jahr);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");

    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = k_jahr;
    // For 2024 the bounds become 20240000 and 20241231.
    d->min_datum = k_jahr * 10000;
    d->max_datum = d->min_datum + 1231;
    d->aktuelles_datum = 20241115;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    // Indexes 0 and 1 get no name or amounts, so 152 calls leave the 150 filled items 2 to 151.
    for (int i = 0; i < 152; ++i) {
        const int p = d->neues_daten_item(KD::k_haus);
        if (p < 2)
            continue;
        d->b_typ_in(KD::k_haus, p, 0, QStringLiteral("Posten %1").arg(p));
        // Every seventh item (7, 14, up to 147) counts as income, so both kinds occur in the
        // evaluation.
        if (p % 7 == 0)
            d->haushaltn[static_cast<std::size_t>(p)]->einnahme_posten = 1;
        // Each of the 26 slots gets its own negative amount: item 10 in slot 4 holds -(30 + 1) =
        // -31.
        for (int m = 0; m <= 25; ++m)
            d->monat_in_bin(KD::k_haus, p, m, QString(), -(p * 3.0 + m * 0.25));
    }
    d->haushaltn[1]->einnahme_posten = 1;
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    // Only the part after the last carriage return of the base data text is read back in.
    d->hole_grunddaten(d->uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
    return d;
}

void BM_AuswertungAllerPosten(benchmark::State& state)
{
    const auto d = arbeitsjahr();
    for (auto _ : state) {
        // The copy is made anew in each pass and is part of the measured time, with its flag set
        // before the data arrive.
        KAVELO_daten kopie;
        kopie.kontovorschau_flag = true;
        Felder_dim::klasse.hole_daten(*d, kopie, 9);
        double summe = 0.0;
        for (int p = 0; p < static_cast<int>(kopie.haushaltn.size()); ++p)
            summe += HA::soll_ist(kopie, p, QStringLiteral("USD"), 11)[13].werte[2];
        summe += HA::einnahmen_ausgaben(kopie, QStringLiteral("USD"), 11)[13].werte[2];
        // Uses the sum, so the compiler cannot drop the page calculations as dead code.
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_AuswertungAllerPosten)->Unit(benchmark::kMillisecond);

void BM_ExportAllerPosten(benchmark::State& state)
{
    const auto d = arbeitsjahr();
    for (auto _ : state)
        benchmark::DoNotOptimize(HA::text(HA::sammel_posten_export(*d, QString(), 12, QLatin1Char(','))).size());
}
BENCHMARK(BM_ExportAllerPosten)->Unit(benchmark::kMillisecond);

void BM_BerichtAllerPosten(benchmark::State& state)
{
    const auto d = arbeitsjahr();
    // The report settings are the same for every pass, so they are filled once outside the loop.
    HA::Bericht b;
    b.maximaler_monat = 12;
    b.jahr = k_jahr;
    b.koepfe = {QStringLiteral("Monat"), QStringLiteral("Ist"), QStringLiteral("Soll"), QStringLiteral("Differenz")};
    b.zeilen_pro_seite = 60;
    b.komma = QLatin1Char(',');
    for (auto _ : state)
        benchmark::DoNotOptimize(HA::text(HA::asc_ausgabe_gesamt(*d, b)).size());
}
BENCHMARK(BM_BerichtAllerPosten)->Unit(benchmark::kMillisecond);

} // namespace
