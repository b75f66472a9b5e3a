// Load and save of a large year whose booking texts look like bank statements (payee, IBAN,
// BIC and memo: about 140 characters), beside a plain reader of the same file that only
// splits lines and fields and keeps date, amount and text of each booking.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "bench_jahr.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace KD = Konstanten_definitionen;
// The three benchmarks with the same n share one year file, which datei() writes on first request
// and keeps until the program ends. Loading and saving go through KAVELO_daten, while the plain
// reader parses the bytes of the .kvd file itself and so gives a yardstick for the cost of the
// model. vorbereiten puts the global state in order before the year is built and again before it
// is loaded.
constexpr int k_jahr = 2024;

// Gives the size at the moment of the call, not a peak, so the caller has to measure while the
// data is still held. An unreadable statm gives 0.
long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0;
    long resident = 0;
    statm >> gesamt >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void vorbereiten() {
    programmzustand::zuruecksetzen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20241115"));
    Felder_dim::aktuelles_jahr = QString::number(k_jahr);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
}

// For i = 7 the text has the second payee, DE17, the account number 1000055433, the second
// purpose, Ref. 217 and NOTPROVIDED7.
QString kontoauszugstext(int i) {
    static const char* empfaenger[] = {"REWE Markt GmbH", "Stadtwerke Musterstadt", "Bäckerei Müller KG",
                                       "Deutsche Bahn AG", "Allianz Versicherungs-AG", "Amazon EU S.a.r.l."};
    static const char* zweck[] = {"Kartenzahlung girocard", "Abschlag Strom Gas Wasser", "Lastschrift Einzug",
                                  "Fahrkarte Online-Ticket", "Beitrag Hausrat Police", "Bestellung Versand"};
    return QString::fromUtf8("%1 IBAN DE%2 0000 %3 BIC COBADEFFXXX %4 Ref. %5 End-to-End %6")
        .arg(QString::fromUtf8(empfaenger[i % 6]))
        .arg(10 + i % 89)
        .arg(1000000000 + i * 7919 % 899999999)
        .arg(QString::fromUtf8(zweck[(i / 6) % 6]))
        .arg(i * 31 % 1000003)
        .arg(QStringLiteral("NOTPROVIDED%1").arg(i % 9973));
}

void erzeuge(const QString& basis, int n) {
    vorbereiten();
    KAVELO_daten d;
    bench_jahr::kopf_setzen(d, k_jahr, basis);
    // The numbers are read back from the new items and accounts, so the bookings below refer to
    // entries that exist, whatever numbers were given out.
    std::vector<int> posten, konten;
    for (int i = 0; i < 40; ++i) {
        const int p = d.neues_daten_item(KD::k_haus);
        posten.push_back(d.haushaltn[static_cast<std::size_t>(p)]->nr);
        d.haushaltn[static_cast<std::size_t>(p)]->namen[0] = QStringLiteral("Posten %1").arg(i);
        d.haushaltn[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
    }
    d.haushaltn[1]->einnahme_posten = 1;
    d.konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d.konto_nummer = 1;
    for (int i = 0; i < 6; ++i) {
        const int p = d.neues_daten_item(KD::k_konto);
        konten.push_back(d.konton[static_cast<std::size_t>(p)]->nr);
        d.konton[static_cast<std::size_t>(p)]->namen = QStringList(8, QStringLiteral("Konto %1").arg(i));
        d.konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
    }
    d.index_feld.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The day runs from 0 to 359 in months of 30 days. With n = 100000, i = 50000 gives day
        // 180, the date 20240701 and the record number 202418150000.
        const int tag = i * 360 / n;
        auto b = neue_buchung();
        b->datum = k_jahr * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        b->datensatz_nummer = (k_jahr * 1000LL + tag + 1) * 100000 + i % 100000;
        // 40 items and 6 accounts share the factor 2, so the pairing of item and account repeats
        // after 120 bookings.
        b->haushaltstyp = posten[static_cast<std::size_t>(i % 40)];
        b->q_konto = konten[static_cast<std::size_t>(i % 6)];
        b->e_text = kontoauszugstext(i);
        b->betraege[0] = 3.5 + i % 700;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        d.sortiere_daten_satz_ein(b, Einsortierung::geladen);
    }
    d.speicher_flag = true;
    d.speichern();
}

// The folder must be declared before the base name, because members are initialised in that order
// and the base name is built from the folder's path. The folder and its file are removed with the
// object, so it has to outlive each use of the path.
struct Datei {
    QTemporaryDir ordner;
    QString basis;
    explicit Datei(int n) : basis(ordner.filePath(QStringLiteral("KAVELO%1").arg(k_jahr))) { erzeuge(basis, n); }
};

// The entry for a new n starts as a null pointer and is filled on first use; later calls skip the
// costly writing. The map holds pointers to the objects, so a returned reference stays valid when
// other sizes are added.
Datei& datei(int n) {
    static std::map<int, std::unique_ptr<Datei>> dateien;
    auto& d = dateien[n];
    if (!d) d = std::make_unique<Datei>(n);
    return *d;
}

void BM_Tempo_laden(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Datei& f = datei(n);
    long spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vorbereiten();
        // Frees unused heap pages before the baseline is taken, so that the load does not grow
        // into pages that already count as resident.
        malloc_trim(0);
        const long vorher = resident_bytes();
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = f.basis;
        state.ResumeTiming();
        // SkipWithError marks the run as failed but does not leave the function, so the rest of
        // this pass still runs.
        if (!d->laden()) state.SkipWithError("laden fehlgeschlagen");
        state.PauseTiming();
        // Taken before d.reset(), while the loaded year still occupies its memory.
        spitze = std::max(spitze, resident_bytes() - vorher);
        d.reset();
        state.ResumeTiming();
    }
    state.counters["buchungen"] = n;
    state.counters["MiB_resident"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
    state.counters["B_je_buchung"] = static_cast<double>(spitze) / n;
    state.counters["datei_MiB"] = static_cast<double>(QFile(f.basis + QStringLiteral(".kvd")).size()) / (1024.0 * 1024.0);
}

// Loading happens once and untimed; the passes then save the same year under the shared base name.
void BM_Tempo_speichern(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Datei& f = datei(n);
    vorbereiten();
    KAVELO_daten d;
    d.datei_name = f.basis;
    if (!d.laden()) state.SkipWithError("laden fehlgeschlagen");
    for (auto _ : state) {
        d.speicher_flag = true;
        d.speichern();
    }
    state.counters["buchungen"] = n;
}

// The plain reader: one read, lines at CR, fields at TAB; date, amount and text of each booking.
struct Einfache_buchung {
    int datum;
    double betrag;
    std::string text;
};

// Opens and reads the file anew in each pass, so the figure covers reading as well as splitting.
// The lines are searched in place; only the booking texts are copied.
void BM_Einfacher_leser(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Datei& f = datei(n);
    const std::string pfad = (f.basis + QStringLiteral(".kvd")).toStdString();
    for (auto _ : state) {
        std::ifstream ein(pfad, std::ios::binary);
        std::string alles((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        std::vector<Einfache_buchung> buchungen;
        buchungen.reserve(static_cast<std::size_t>(n));
        const char* p = alles.data();
        const char* ende = p + alles.size();
        while (p < ende) {
            const char* z = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(ende - p)));
            // A last line without CR ends at the end of the data; p then moves past it and the
            // loop stops.
            if (!z) z = ende;
            // Only lines that start with B are split, and the length test makes sure that the
            // fields starting at p + 2 lie inside the line.
            if (z - p > 2 && p[0] == 'B') {
                // Fields the line does not have stay null. They are filled from left to right, so
                // a set felder[7] proves that fields 0 to 6 are there too.
                const char* felder[9] = {};
                const char* q = p + 2;
                for (int k = 0; k < 9 && q < z; ++k) {
                    felder[k] = q;
                    const char* t = static_cast<const char*>(std::memchr(q, '\t', static_cast<std::size_t>(z - q)));
                    q = t ? t + 1 : z;
                }
                if (felder[7]) {
                    // Field 7 starts right behind a TAB, so one character back is the end of field
                    // 6; an empty text gives length 0.
                    const char* text_ende = felder[7] - 1;
                    // Both conversions stop at the first character that is not part of the number,
                    // so the fields need no copy or terminator of their own. The amount is read
                    // from the third character of field 7.
                    buchungen.push_back({std::atoi(felder[0]), std::strtod(felder[7] + 2, nullptr),
                                         std::string(felder[6], static_cast<std::size_t>(text_ende - felder[6]))});
                }
            }
            p = z + 1;
        }
        benchmark::DoNotOptimize(buchungen.data());
    }
    state.counters["buchungen"] = n;
}

} // namespace

BENCHMARK(BM_Tempo_laden)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Tempo_speichern)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
// Runs only at 100000 bookings, on the same file as the large load and save.
BENCHMARK(BM_Einfacher_leser)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
