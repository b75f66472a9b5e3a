#pragma once
// Booking records of one year file's load, taken one after the other from one reserved range
// instead of one heap block each. The range is given back when the last record made in it is
// gone: it counts its records, and a record finds its range by its address (the range's
// pieces are laid out in aligned blocks, each beginning with the name of its range).
#include "core/model/buchungs_zeiger.h"
#include "core/model/index_datum.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace buchungsspeicher {

class Bereich final : public buchungs_text::Textplatz {
public:
    // Room for about anzahl records; more are taken from further pieces.
    explicit Bereich(std::size_t anzahl);
    Bereich(const Bereich&) = delete;
    Bereich& operator=(const Bereich&) = delete;
    ~Bereich();

    // groesse bytes, ausrichtung at most 16.
    void* nehmen(std::size_t groesse, std::size_t ausrichtung);
    // The bytes of a booking text, beside its record.
    char* nehmen(qsizetype anzahl) override {
        return static_cast<char*>(nehmen(static_cast<std::size_t>(anzahl), k_ausrichtung));
    }
    void halten() noexcept { ++bezuege_; }
    void loslassen() noexcept {
        if (--bezuege_ == 0) delete this;
    }

    // The range whose room holds p, for bytes of at most k_im_block taken from a range.
    static Bereich* von(const void* p) noexcept {
        return *reinterpret_cast<Bereich* const*>(reinterpret_cast<std::uintptr_t>(p) & ~(k_block - 1));
    }

    // Ranges not yet given back, in all.
    static std::size_t lebende() noexcept { return lebende_; }

    // Every k_block-aligned block of a piece begins with k_kopf bytes that name the range;
    // nothing taken from a range crosses a block's end.
    static constexpr std::size_t k_block = 64u << 10;
    static constexpr std::size_t k_kopf = 16;
    static constexpr std::size_t k_im_block = k_block - k_kopf;

private:
    void reservieren(std::size_t groesse);
    void neuer_block(char* anfang);

    static std::size_t lebende_;

    std::size_t bezuege_ = 0; // the records made in it, and the Speicher that makes them
    std::vector<char*> stuecke_;  // the pieces, block-aligned
    std::vector<char*> einzelne_; // bytes too large for a block, one heap block each
    char* frei_ = nullptr;
    char* block_ende_ = nullptr;
    char* stueck_ende_ = nullptr;
    std::size_t erwartet_ = 0; // bytes expected for the records still to come
};

// Records for one load: about anzahl of them. The records and the range outlive it.
class Speicher {
public:
    explicit Speicher(std::size_t anzahl) : bereich_(new Bereich(anzahl)) { bereich_->halten(); }
    Speicher(const Speicher&) = delete;
    Speicher& operator=(const Speicher&) = delete;
    ~Speicher() { bereich_->loslassen(); }

    buchungs_zeiger neu() const {
        index_datum* d = new (bereich_->nehmen(sizeof(index_datum), alignof(index_datum))) index_datum();
        d->zaehler.wert_ = buchungs_zaehler::k_im_bereich | 1u;
        bereich_->halten();
        return buchungs_zeiger(d);
    }
    buchungs_text::Textplatz* textplatz() const { return bereich_; }

private:
    Bereich* bereich_;
};

} // namespace buchungsspeicher
