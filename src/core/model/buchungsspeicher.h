#pragma once
// Booking records of one year file's load, taken one after the other from one reserved range
// instead of one heap block each. The range is given back when the last record made in it is
// gone (every record's control block holds a reference to it).
#include "core/model/index_datum.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace buchungsspeicher {

class Bereich final : public buchungs_text::Textplatz {
public:
    // Room for about anzahl records; more are taken from further ranges.
    explicit Bereich(std::size_t anzahl);
    Bereich(const Bereich&) = delete;
    Bereich& operator=(const Bereich&) = delete;
    ~Bereich();

    void* nehmen(std::size_t groesse, std::size_t ausrichtung);
    // The bytes of a booking text, beside its record.
    char* nehmen(qsizetype anzahl) override {
        return static_cast<char*>(nehmen(static_cast<std::size_t>(anzahl), k_ausrichtung));
    }
    void halten() noexcept { bezuege_.fetch_add(1, std::memory_order_relaxed); }
    void loslassen() noexcept {
        if (bezuege_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    struct Stueck {
        char* anfang;
        std::size_t groesse;
    };
    void reservieren(std::size_t groesse);

    std::atomic<std::size_t> bezuege_{0};
    std::vector<Stueck> stuecke_;
    char* frei_ = nullptr;
    std::size_t rest_ = 0;
    std::size_t erwartet_ = 0; // bytes expected for the records still to come
};

// The allocator of the records' shared blocks; a copy holds the range.
template <class T>
class Zuteiler {
public:
    using value_type = T;
    explicit Zuteiler(Bereich* bereich) noexcept : bereich_(bereich) { bereich_->halten(); }
    Zuteiler(const Zuteiler& anderer) noexcept : bereich_(anderer.bereich_) { bereich_->halten(); }
    template <class U>
    Zuteiler(const Zuteiler<U>& anderer) noexcept : bereich_(anderer.bereich()) {
        bereich_->halten();
    }
    Zuteiler& operator=(const Zuteiler&) = delete;
    ~Zuteiler() { bereich_->loslassen(); }

    T* allocate(std::size_t n) { return static_cast<T*>(bereich_->nehmen(n * sizeof(T), alignof(T))); }
    // The room of a record comes back with its range.
    void deallocate(T*, std::size_t) noexcept {}
    Bereich* bereich() const noexcept { return bereich_; }
    template <class U>
    bool operator==(const Zuteiler<U>& anderer) const noexcept {
        return bereich_ == anderer.bereich();
    }

private:
    Bereich* bereich_;
};

// Records for one load: about anzahl of them.
class Speicher {
public:
    explicit Speicher(std::size_t anzahl) : zuteiler_(new Bereich(anzahl)) {}
    std::shared_ptr<index_datum> neu() const { return std::allocate_shared<index_datum>(zuteiler_); }
    buchungs_text::Textplatz* textplatz() const { return zuteiler_.bereich(); }

private:
    Zuteiler<index_datum> zuteiler_;
};

} // namespace buchungsspeicher
