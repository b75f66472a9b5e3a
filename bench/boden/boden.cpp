// The floor of a year's load: a plain C++ program without Qt and without checks that reads the
// file in one go and splits its lines and TAB fields into a vector of fixed booking records.
//   kavelo_boden <file>
// Output as kavelo_ladeprobe's: "ms=… buchungen=… hwm_kib=… rss_kib=… rss_vorher_kib=… heap_kib=…".
#include "../einfacher_leser.h"
#include "../prozess_status.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kavelo_boden <Datei>\n");
        return 2;
    }
    const long rss_vorher = prozess_status::kib("VmRSS");
    const std::size_t heap_vorher = prozess_status::heap_bytes();
    const auto start = std::chrono::steady_clock::now();
    std::vector<einfacher_leser::Einfache_buchung> buchungen;
    std::vector<double> salden;
    const std::size_t n = einfacher_leser::einfach_lesen(argv[1], buchungen, salden);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ms=%.3f buchungen=%zu hwm_kib=%ld rss_kib=%ld rss_vorher_kib=%ld heap_kib=%zu\n", ms, n,
                prozess_status::kib("VmHWM"), prozess_status::kib("VmRSS"), rss_vorher,
                (prozess_status::heap_bytes() - heap_vorher) / 1024);
    std::fflush(stdout);
    // As the load probe: the records are not taken apart before the process ends.
    std::_Exit(n > 0 ? 0 : 1);
}
