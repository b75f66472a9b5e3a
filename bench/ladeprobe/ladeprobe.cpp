// Loads year files in a process of its own, as the program does at its start, and prints the
// time of the loads and the memory of the process:
//   kavelo_ladeprobe laden <base name>...   the program's load of each year
//   kavelo_ladeprobe einfach <file>          the plain reader of the same bookings
//   kavelo_ladeprobe leer                    nothing (the process start alone)
//   kavelo_ladeprobe buchen <base> <target>  load one year, book once, save it under target
// Output: one line "ms=… buchungen=… hwm_kib=… rss_kib=… rss_vorher_kib=… heap_kib=…".
#include "../bench_jahr.h"
#include "../einfacher_leser.h"
#include "../prozess_status.h"

#include "core/model/kavelo_daten.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

long status_kib(const char* feld) { return prozess_status::kib(feld); }

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "kavelo_ladeprobe laden <Basisname>... | einfach <Datei> | leer\n");
        return 2;
    }
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241231"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    const long rss_vorher = status_kib("VmRSS");
    const std::size_t heap_vorher = prozess_status::heap_bytes();
    std::size_t buchungen = 0;
    std::vector<std::unique_ptr<KAVELO_daten>> jahre;
    std::vector<einfacher_leser::Einfache_buchung> einfach;
    std::vector<double> salden;
    const auto start = std::chrono::steady_clock::now();
    if (std::strcmp(argv[1], "laden") == 0) {
        for (int i = 2; i < argc; ++i) {
            jahre.push_back(std::make_unique<KAVELO_daten>());
            if (!jahre.back()->laden(QString::fromLocal8Bit(argv[i]))) {
                std::fprintf(stderr, "laden fehlgeschlagen: %s\n", argv[i]);
                return 1;
            }
            buchungen += jahre.back()->index_feld.size();
        }
    } else if (std::strcmp(argv[1], "buchen") == 0 && argc == 4) {
        auto jahr = std::make_unique<KAVELO_daten>();
        if (!jahr->laden(QString::fromLocal8Bit(argv[2])) || jahr->index_feld.empty()) {
            std::fprintf(stderr, "laden fehlgeschlagen: %s\n", argv[2]);
            return 1;
        }
        auto buchung = neue_buchung(*jahr->index_feld.back());
        buchung->e_text = QStringLiteral("Nachtrag");
        ++buchung->datensatz_nummer;
        jahr->sortiere_daten_satz_ein(buchung, Einsortierung::geladen);
        jahr->speicher_flag = true;
        try {
            jahr->speichern(QString::fromLocal8Bit(argv[3]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "speichern fehlgeschlagen: %s\n", e.what());
            return 1;
        }
        buchungen = jahr->index_feld.size();
        jahre.push_back(std::move(jahr));
    } else if (std::strcmp(argv[1], "einfach") == 0 && argc == 3) {
        buchungen = einfacher_leser::einfach_lesen(argv[2], einfach, salden);
    } else if (std::strcmp(argv[1], "leer") != 0) {
        std::fprintf(stderr, "unbekannt: %s\n", argv[1]);
        return 2;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ms=%.3f buchungen=%zu hwm_kib=%ld rss_kib=%ld rss_vorher_kib=%ld heap_kib=%zu\n", ms, buchungen,
                status_kib("VmHWM"), status_kib("VmRSS"), rss_vorher, (prozess_status::heap_bytes() - heap_vorher) / 1024);
    std::fflush(stdout);
    // The process ends here; the years are not taken apart first.
    std::_Exit(0);
}
