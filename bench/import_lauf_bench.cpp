// An import run over a bank statement of 20,000 lines: reading, splitting, the checks and
// the assignment of household items and accounts, in a working year of 100 items and 10
// accounts.
#include "bench_jahr.h"

#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/zeichensaetze.h"
#include "core/import/import_lauf.h"
#include "core/model/kavelo_daten.h"

#include <benchmark/benchmark.h>

namespace {

namespace KD = Konstanten_definitionen;
constexpr int k_zeilen = 20000;

int vorbereiten()
{
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf->init(QStringLiteral("20241115"));
    KD::definiere_fehler();
    KD::import_formate(true);
    auto d = std::make_unique<KAVELO_daten>();
    bench_jahr::kopf_setzen(*d, 2024, QStringLiteral("bench"));
    for (int i = 0; i < 100; ++i)
        d->b_typ_in(KD::k_haus, d->neues_daten_item(KD::k_haus), 0, QStringLiteral("Posten %1").arg(i));
    for (int i = 0; i < 10; ++i) {
        const int pos = d->neues_daten_item(KD::k_konto);
        d->b_typ_in(KD::k_konto, pos, 0, QStringLiteral("Konto %1").arg(i));
        d->b_typ_in(KD::k_konto, pos, 3, QStringLiteral("10%1").arg(i));
    }
    Felder_dim::haushalts_daten.push_back(std::move(d));
    // Date, value date, item, text, source account number, amount, currency.
    KD::import_beschreibung << QStringLiteral("Bank\t-1:1\t7:59:0;-1;1;5;11;6;7:13,10\t46:0.1.2");
    return static_cast<int>(KD::import_beschreibung.size()) - 1;
}

QString kontoauszug()
{
    QByteArray daten("Buchungstag;Valuta;Posten;Verwendungszweck;Konto;Betrag;W\xe4hrung\r\n");
    for (int i = 0; i < k_zeilen; ++i) {
        const QByteArray tag = QByteArray::number(1 + i % 28).rightJustified(2, '0');
        const QByteArray monat = QByteArray::number(1 + i % 12).rightJustified(2, '0');
        daten += tag + '.' + monat + ".2024;" + tag + '.' + monat + ".2024;Posten " + QByteArray::number(i % 120) +
                 ";\"Stadtwerke; Abt. Kasse\r\nKunde 4711\";10" + QByteArray::number(i % 10) + ";-1.085,40;EUR\r\n";
    }
    return zeichensaetze::von_macroman(daten);
}

} // namespace

static void BM_Kontoauszug_importieren(benchmark::State& state)
{
    const int index = vorbereiten();
    const QString text = kontoauszug();
    std::size_t saetze = 0;
    for (auto _ : state) {
        const Import_daten lauf = Importverarbeitung::importieren(index, text);
        saetze = lauf.daten.size();
        benchmark::DoNotOptimize(saetze);
    }
    if (saetze != k_zeilen + 1)
        state.SkipWithError("wrong number of records");
    // Rows per second: at least 200k/s keeps a row within 5 microseconds.
    state.counters["Zeilen"] = benchmark::Counter(k_zeilen, benchmark::Counter::kIsIterationInvariantRate);
    programmzustand::zuruecksetzen();
}
BENCHMARK(BM_Kontoauszug_importieren)->Unit(benchmark::kMillisecond);
