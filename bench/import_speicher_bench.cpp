// The memory an import run takes for a bank statement file of 8 MiB read from disk: the peak
// resident size of the run above the size before it, per byte of the file.
#include "import_bench.h"
#include "prozess_status.h"

#include "core/import/import_lauf.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr qint64 k_dateigroesse = 8LL << 20;

// A statement of about 100 bytes a line.
bool datei_schreiben(const QString& pfad)
{
    QByteArray daten("Buchungstag;Valuta;Posten;Verwendungszweck;Konto;Betrag;W\xe4hrung\r\n");
    for (int i = 0; daten.size() < k_dateigroesse; ++i) {
        const QByteArray tag = QByteArray::number(1 + i % 28).rightJustified(2, '0');
        const QByteArray monat = QByteArray::number(1 + i % 12).rightJustified(2, '0');
        daten += tag + '.' + monat + ".2024;" + tag + '.' + monat + ".2024;Posten " + QByteArray::number(i % 120) +
                 ";Stadtwerke Abschlag Kunde " + QByteArray::number(i) + ";10" + QByteArray::number(i % 10) +
                 ";-1.085,40;EUR\r\n";
    }
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size();
}

// Sets the peak resident size back to the present one.
void spitze_zuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

static void BM_Importspeicher_je_Dateibyte(benchmark::State& state)
{
    const int index = import_bench::vorbereiten();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    if (!datei_schreiben(pfad)) {
        state.SkipWithError("file not written");
        return;
    }
    const double groesse = static_cast<double>(QFile(pfad).size());
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
    double verhaeltnis = 0;
    std::size_t saetze = 0;
    for (auto _ : state) {
        spitze_zuruecksetzen();
        const long vorher = prozess_status::kib("VmRSS");
        {
            const Import_daten lauf = Importverarbeitung::importieren(index);
            saetze = lauf.daten.size();
            benchmark::DoNotOptimize(saetze);
        }
        verhaeltnis = static_cast<double>(prozess_status::kib("VmHWM") - vorher) * 1024.0 / groesse;
    }
    if (saetze == 0)
        state.SkipWithError("no records");
    state.counters["Speicher_je_Dateibyte"] = verhaeltnis;
    state.counters["Saetze"] = static_cast<double>(saetze);
    Importverarbeitung::importdatei_waehlen = {};
    programmzustand::zuruecksetzen();
}
BENCHMARK(BM_Importspeicher_je_Dateibyte)->Unit(benchmark::kMillisecond)->Iterations(1);
