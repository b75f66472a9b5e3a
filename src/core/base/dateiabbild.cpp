#include "core/base/dateiabbild.h"

#include "core/base/speicher_vorrat.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dateiabbild {
namespace {

// The one mapping a SIGBUS may hit (a load at a time; a second one reads into the heap).
std::atomic<char*> g_anfang{nullptr};
std::atomic<std::size_t> g_laenge{0};
volatile std::sig_atomic_t g_abgeschnitten = 0;
struct sigaction g_vorher {};
std::size_t g_seite = 4096;

// A read behind the end of a file cut while it was mapped: zero pages from there to the end
// of the mapping, and the read goes on. Any other SIGBUS takes the action from before.
void bei_sigbus(int nummer, siginfo_t* info, void*) {
    char* const anfang = g_anfang.load();
    const std::size_t laenge = g_laenge.load();
    char* const stelle = static_cast<char*>(info->si_addr);
    if (anfang && stelle >= anfang && stelle < anfang + laenge) {
        const auto seite = reinterpret_cast<std::uintptr_t>(stelle) / g_seite * g_seite;
        const auto ende = (reinterpret_cast<std::uintptr_t>(anfang) + laenge + g_seite - 1) / g_seite * g_seite;
        if (::mmap(reinterpret_cast<void*>(seite), ende - seite, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
                   0) != MAP_FAILED) {
            g_abgeschnitten = 1;
            return;
        }
    }
    ::sigaction(nummer, &g_vorher, nullptr);
}

} // namespace

Abbild::~Abbild() {
    if (abgebildet_) {
        ::munmap(block_, laenge_);
        ::sigaction(SIGBUS, &g_vorher, nullptr);
        g_anfang.store(nullptr);
        g_laenge.store(0);
    } else {
        std::free(block_);
    }
}

bool Abbild::abgeschnitten() const { return abgebildet_ && g_abgeschnitten != 0; }

int Abbild::lesen(QFile& datei) {
    struct stat info {};
    const int fd = datei.handle();
    char* frei = nullptr;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        !g_anfang.compare_exchange_strong(frei, reinterpret_cast<char*>(1)))
        return einlesen(datei);
    const auto groesse = static_cast<std::size_t>(info.st_size);
    void* p = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    struct stat danach {};
    if (p == MAP_FAILED || ::fstat(fd, &danach) != 0 || danach.st_size != info.st_size) {
        // Grown while it was mapped, or no mapping: read as a stream.
        if (p != MAP_FAILED) ::munmap(p, groesse);
        g_anfang.store(nullptr);
        return einlesen(datei);
    }
    block_ = static_cast<char*>(p);
    laenge_ = umfang_ = groesse;
    abgebildet_ = true;
    g_seite = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    g_abgeschnitten = 0;
    g_laenge.store(groesse);
    g_anfang.store(block_);
    struct sigaction neu {};
    neu.sa_sigaction = bei_sigbus;
    neu.sa_flags = SA_SIGINFO;
    sigemptyset(&neu.sa_mask);
    ::sigaction(SIGBUS, &neu, &g_vorher);
    return 0;
}

int Abbild::einlesen(QFile& datei) {
    const qint64 erwartet = std::max<qint64>(datei.size(), 0);
    // One byte more than expected tells whether the file grew.
    if (!reservieren(static_cast<std::size_t>(erwartet) + 1)) return ENOMEM;
    for (;;) {
        const qint64 gelesen = datei.read(block_ + laenge_, static_cast<qint64>(umfang_ - laenge_));
        if (gelesen < 0) return EIO;
        if (gelesen == 0) return 0;
        laenge_ += static_cast<std::size_t>(gelesen);
        if (laenge_ == umfang_ && !reservieren(umfang_ * 2)) return ENOMEM;
    }
}

void Abbild::freigeben_bis(const char* bis) {
    // Mapped pages go back to the page cache; those of the heap in large-page steps.
    const std::uintptr_t seite = abgebildet_ ? g_seite : speicher_vorrat::k_grosse_seite;
    const std::uintptr_t schritt = speicher_vorrat::k_grosse_seite;
    const auto anfang = reinterpret_cast<std::uintptr_t>(block_);
    const std::uintptr_t von = std::max((anfang + seite - 1) / seite * seite, frei_bis_);
    const std::uintptr_t ende = reinterpret_cast<std::uintptr_t>(bis) / seite * seite;
    if (ende < von + schritt) return;
    ::madvise(reinterpret_cast<void*>(von), ende - von, MADV_DONTNEED);
    frei_bis_ = ende;
}

bool Abbild::reservieren(std::size_t groesse) {
    void* neu = std::realloc(block_, groesse);
    if (!neu) return false;
    block_ = static_cast<char*>(neu);
    umfang_ = groesse;
    speicher_vorrat::grosse_seiten(block_, umfang_);
    return true;
}

} // namespace dateiabbild
