#include "core/model/buchungsspeicher.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace buchungsspeicher {
namespace {

constexpr std::size_t k_seite = 4096;
constexpr std::size_t k_grosse_seite = 2u << 20;
constexpr std::size_t k_kleinster_bereich = 64u << 10;
// A record's shared block: the record, its table pointer, its two counts and the allocator.
constexpr std::size_t k_je_datensatz = sizeof(index_datum) + 3 * sizeof(void*);

std::size_t aufgerundet(std::size_t n, std::size_t schritt) { return (n + schritt - 1) / schritt * schritt; }

} // namespace

Bereich::Bereich(std::size_t anzahl) : erwartet_(anzahl * k_je_datensatz) {}

Bereich::~Bereich() {
    for (const Stueck& s : stuecke_)
        ::munmap(s.anfang, s.groesse);
}

void Bereich::reservieren(std::size_t groesse) {
    groesse = aufgerundet(std::max(groesse, k_kleinster_bereich), k_seite);
    void* p = ::mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    char* anfang = static_cast<char*>(p);
    // Large pages only where records will fill them whole (a hint; without it nothing changes).
    const auto adresse = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t von = aufgerundet(adresse, k_grosse_seite);
    const std::uintptr_t bis = (adresse + std::min(groesse, erwartet_)) / k_grosse_seite * k_grosse_seite;
    if (bis > von) ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
    stuecke_.push_back({anfang, groesse});
    frei_ = anfang;
    rest_ = groesse;
}

void* Bereich::nehmen(std::size_t groesse, std::size_t ausrichtung) {
    std::size_t luecke = (ausrichtung - reinterpret_cast<std::uintptr_t>(frei_) % ausrichtung) % ausrichtung;
    if (!frei_ || luecke + groesse > rest_) {
        reservieren(std::max(erwartet_, groesse + ausrichtung));
        luecke = 0;
    }
    char* p = frei_ + luecke;
    frei_ = p + groesse;
    rest_ -= luecke + groesse;
    erwartet_ -= std::min(erwartet_, groesse);
    return p;
}

} // namespace buchungsspeicher
