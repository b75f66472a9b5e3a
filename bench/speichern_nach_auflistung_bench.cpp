// A household of 30 years of 5,000 bookings each, every file written by the program's own save;
// a listing over all years loads the 29 before the working year to read them; one booking in the
// working year, then the save of everything changed (Ctrl+S). Reports the time of that save and
// how many year files it wrote and backed up (only the working year's is due).
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_speichern.h"
#include "bench_jahr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
constexpr int k_arbeitsjahr = 2024;
constexpr int k_jahre = 30;
constexpr int k_buchungen = 5000;
// 2024 - 30 + 1 = 1995: the loops run from this year to the working year, both included, which
// gives 30.
constexpr int k_erstes = k_arbeitsjahr - k_jahre + 1;

// Writes the year files on construction and owns their folder, which goes when the object is
// destroyed.
struct Haushalt {
    QTemporaryDir ordner;
    QString basis(int jahr) const { return ordner.filePath(QStringLiteral("KAVELO%1").arg(jahr)); }
    Haushalt()
    {
        bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
        for (int j = k_erstes; j <= k_arbeitsjahr; ++j) {
            auto d = bench_jahr::buchungsjahr(j, k_buchungen);
            d->datei_name = basis(j);
            // A past year stands at its last day, for 1995 at 19951231 in month 12; the working
            // year keeps the position buchungsjahr gave it.
            if (j < k_arbeitsjahr) {
                d->aktuelles_datum = j * 10000 + 1231;
                d->aktueller_monat = 12;
                d->aktuelles_jul_datum = 360;
            }
            d->speicher_flag = true;
            d->speichern();
        }
    }
    // Comparing this time before and after the save tells whether the year file was written again.
    QDateTime zeit(int jahr) const { return QFileInfo(basis(jahr) + QStringLiteral(".kvd")).lastModified(); }
};

void BM_Speichern_nach_Auflistung_30_Jahre_je_5000(benchmark::State& state)
{
    // Static, so the 30 files are generated once and stay for the whole process; the passes reuse
    // them.
    static Haushalt haushalt;
    int geschrieben = 0;
    int gesichert = 0;
    for (auto _ : state) {
        // The loading and the booking are not timed; the clock runs again only around the save.
        state.PauseTiming();
        bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
        Felder_dim::aktuelles_jahr = QString::number(k_arbeitsjahr);
        Felder_dim::grunddatei_pfad = haushalt.ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        // A backup left by the pass before would be counted as one of this pass, so all are
        // removed first.
        for (int j = k_erstes; j <= k_arbeitsjahr; ++j)
            QFile::remove(haushalt.basis(j) + QStringLiteral(".kvb"));
        auto& liste = Felder_dim::haushalts_daten;
        liste.clear();
        liste.push_back(std::make_unique<KAVELO_daten>());
        // The list holds owning pointers, so this reference stays good while the other years are
        // added to it; it ends with the clear at the end of the pass.
        KAVELO_daten& arbeit = *liste.front();
        arbeit.erstelle_dateinamen(QString::number(k_arbeitsjahr), QString());
        if (!arbeit.laden()) {
            // After SkipWithError the loop must be left, hence the break here and at the two
            // checks below.
            state.SkipWithError("laden fehlgeschlagen");
            break;
        }
        // The listing over all years.
        Buchungs_bearbeitung::lade_buchungsdaten_mehrere_jahre(k_arbeitsjahr, k_erstes);
        if (static_cast<int>(liste.size()) < k_jahre) {
            state.SkipWithError("nicht alle Jahre geladen");
            break;
        }
        auto b = neue_buchung();
        // 2024 * 10000 + 1115 = 20241115, the same day the environment was prepared with.
        b->datum = k_arbeitsjahr * 10000 + 1115;
        b->q_konto = arbeit.konton[1]->nr;
        b->haushaltstyp = arbeit.haushaltn[3]->nr;
        b->unter_typ = 2;
        b->betraege[0] = 1.0;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        if (!arbeit.uebernehme_datensatz(b, Buchungsmodus::neu)) {
            state.SkipWithError("nicht gebucht");
            break;
        }
        // Taken after the loading and the booking, so only files written by the timed save show a
        // changed time.
        std::map<int, QDateTime> vorher;
        for (int j = k_erstes; j <= k_arbeitsjahr; ++j)
            vorher[j] = haushalt.zeit(j);
        state.ResumeTiming();

        Dienstprogramme::automatisches_speichern();

        state.PauseTiming();
        // Set to zero in each pass, so the counters report the last finished pass and not a sum
        // over all five.
        geschrieben = gesichert = 0;
        for (int j = k_erstes; j <= k_arbeitsjahr; ++j) {
            geschrieben += haushalt.zeit(j) != vorher[j] ? 1 : 0;
            gesichert += QFileInfo::exists(haushalt.basis(j) + QStringLiteral(".kvb")) ? 1 : 0;
        }
        // Taking 30 years apart is slow too and is kept out of the time.
        liste.clear();
        state.ResumeTiming();
    }
    state.counters["geschriebene_jahre"] = geschrieben;
    state.counters["gesicherte_jahre"] = gesichert;
}

} // namespace

BENCHMARK(BM_Speichern_nach_Auflistung_30_Jahre_je_5000)->Unit(benchmark::kMillisecond)->Iterations(5);
