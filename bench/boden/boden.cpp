// The floors of a year's load: plain C++ programs without Qt and without checks that read the
// file in one go and split its lines and TAB fields into a vector of fixed booking records.
//   kavelo_boden <file>            texts copied into strings (einfach_lesen)
//   kavelo_boden --streng <file>   every field read, texts as views into the one buffer, the
//                                  memory made ready on large pages as the program's load does
// Output as kavelo_ladeprobe's: "ms=… buchungen=… hwm_kib=… rss_kib=… rss_vorher_kib=… heap_kib=…".
#include "../einfacher_leser.h"
#include "../prozess_status.h"

#include "core/base/speicher_vorrat.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bookings the closing line counts ("B=<n>"), the room for their records; 0 without it.
std::size_t gezaehlte_buchungen(std::string_view datei) {
    const std::size_t schluss = datei.rfind("\rT\tSUMME\t");
    const std::size_t b = schluss == std::string_view::npos ? schluss : datei.find("\tB=", schluss);
    if (b == std::string_view::npos) return 0;
    return std::strtoull(datei.data() + b + 3, nullptr, 10);
}

// The file into one heap block; its bookings and sums into the vectors.
std::size_t streng_lesen(const char* pfad, std::vector<einfacher_leser::Strenge_buchung>& buchungen,
                         std::vector<double>& salden) {
    const int fd = ::open(pfad, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return 0;
    const auto groesse = static_cast<std::size_t>(info.st_size);
    speicher_vorrat::bereitstellen(groesse * 3);
    char* puffer = static_cast<char*>(std::malloc(groesse));
    std::size_t gelesen = 0;
    while (puffer && gelesen < groesse) {
        const ssize_t n = ::read(fd, puffer + gelesen, groesse - gelesen);
        if (n <= 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!puffer) return 0;
    const std::string_view datei(puffer, gelesen);
    buchungen.reserve(gezaehlte_buchungen(datei));
    return einfacher_leser::streng_lesen(datei, buchungen, salden);
}

} // namespace

int main(int argc, char** argv) {
    const bool streng = argc == 3 && std::strcmp(argv[1], "--streng") == 0;
    if (argc != 2 && !streng) {
        std::fprintf(stderr, "kavelo_boden [--streng] <Datei>\n");
        return 2;
    }
    const long rss_vorher = prozess_status::kib("VmRSS");
    const std::size_t heap_vorher = prozess_status::heap_bytes();
    const auto start = std::chrono::steady_clock::now();
    std::vector<einfacher_leser::Einfache_buchung> buchungen;
    std::vector<einfacher_leser::Strenge_buchung> strenge;
    std::vector<double> salden;
    const std::size_t n = streng ? streng_lesen(argv[2], strenge, salden)
                                 : einfacher_leser::einfach_lesen(argv[1], buchungen, salden);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ms=%.3f buchungen=%zu hwm_kib=%ld rss_kib=%ld rss_vorher_kib=%ld heap_kib=%zu\n", ms, n,
                prozess_status::kib("VmHWM"), prozess_status::kib("VmRSS"), rss_vorher,
                (prozess_status::heap_bytes() - heap_vorher) / 1024);
    std::fflush(stdout);
    // As the load probe: the records are not taken apart before the process ends.
    std::_Exit(n > 0 ? 0 : 1);
}
