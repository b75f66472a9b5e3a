#include "core/model/buchungsspeicher.h"

#include "core/base/speicher_vorrat.h"

#include <algorithm>
#include <cstdlib>

namespace buchungsspeicher {
namespace {

constexpr std::size_t k_kleinster_bereich = 64u << 10;
// A piece is this much short of whole blocks: the heap's own bytes in front of the next block
// it hands out then leave that block aligned, so pieces taken one after another lie close.
constexpr std::size_t k_luecke = 16;

std::uintptr_t adresse(const char* p) { return reinterpret_cast<std::uintptr_t>(p); }

} // namespace

std::size_t Bereich::lebende_ = 0;

Bereich::Bereich(std::size_t anzahl) : erwartet_(anzahl * sizeof(index_datum)) { ++lebende_; }

Bereich::~Bereich() {
    for (char* s : stuecke_)
        std::free(s);
    for (char* e : einzelne_)
        std::free(e);
    --lebende_;
}

void Bereich::neuer_block(char* anfang) {
    new (anfang) Bereich*(this);
    frei_ = anfang + k_kopf;
    block_ende_ = anfang + std::min<std::size_t>(k_block, static_cast<std::size_t>(stueck_ende_ - anfang));
}

void Bereich::reservieren(std::size_t groesse) {
    const std::size_t bloecke = (std::max(groesse, k_kleinster_bereich) + k_block - 1) / k_block;
    const std::size_t bytes = bloecke * k_block - k_luecke;
    // From the heap, which the load made ready on large pages; a piece larger than that gets
    // large pages of its own where records will fill them whole.
    void* p = nullptr;
    if (::posix_memalign(&p, k_block, bytes) != 0) throw std::bad_alloc();
    char* anfang = static_cast<char*>(p);
    try {
        stuecke_.push_back(anfang);
    } catch (...) {
        std::free(anfang);
        throw;
    }
    speicher_vorrat::grosse_seiten(anfang, std::min(bytes, erwartet_));
    stueck_ende_ = anfang + bytes;
    neuer_block(anfang);
}

void* Bereich::nehmen(std::size_t groesse, std::size_t ausrichtung) {
    if (groesse > k_im_block) {
        char* p = static_cast<char*>(std::malloc(groesse));
        if (!p) throw std::bad_alloc();
        try {
            einzelne_.push_back(p);
        } catch (...) {
            std::free(p);
            throw;
        }
        return p;
    }
    for (;;) {
        if (frei_) {
            const std::uintptr_t p = (adresse(frei_) + ausrichtung - 1) / ausrichtung * ausrichtung;
            if (p + groesse <= adresse(block_ende_)) {
                char* platz = frei_ + (p - adresse(frei_));
                frei_ = platz + groesse;
                erwartet_ -= std::min(erwartet_, groesse);
                return platz;
            }
            if (block_ende_ != stueck_ende_) {
                neuer_block(block_ende_);
                continue;
            }
        }
        reservieren(std::max(erwartet_, groesse + k_kopf));
    }
}

void beenden(index_datum* datensatz) noexcept {
    Bereich* bereich = Bereich::von(datensatz);
    datensatz->~index_datum();
    bereich->loslassen();
}

} // namespace buchungsspeicher
