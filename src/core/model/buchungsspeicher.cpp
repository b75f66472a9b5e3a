#include "core/model/buchungsspeicher.h"

#include "core/base/speicher_vorrat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace buchungsspeicher {
namespace {

constexpr std::size_t k_kleinster_bereich = 64u << 10;
// A record's shared block: the record, its table pointer, its two counts and the allocator.
constexpr std::size_t k_je_datensatz = sizeof(index_datum) + 3 * sizeof(void*);

} // namespace

Bereich::Bereich(std::size_t anzahl) : erwartet_(anzahl * k_je_datensatz) {}

Bereich::~Bereich() {
    for (const Stueck& s : stuecke_)
        std::free(s.anfang);
}

void Bereich::reservieren(std::size_t groesse) {
    groesse = std::max(groesse, k_kleinster_bereich);
    // From the heap, which the load made ready on large pages; a range larger than that
    // gets large pages of its own where records will fill them whole.
    void* p = std::malloc(groesse);
    if (!p) throw std::bad_alloc();
    char* anfang = static_cast<char*>(p);
    speicher_vorrat::grosse_seiten(anfang, std::min(groesse, erwartet_));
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
