#pragma once
// The handle of a booking record: one pointer; the count of the handles lies in the record.
// Records stay on the thread that made them, so the count is a plain one.
#include <cstddef>
#include <cstdint>
#include <utility>

class index_datum;

namespace buchungsspeicher {
class Speicher;
// Ends a record made in a load's range and gives its hold on the range back.
void beenden(index_datum* datensatz) noexcept;
} // namespace buchungsspeicher

template <class T>
class zaehl_zeiger;

// The count member of a record. A copy of a record is a record of its own: it starts without
// handles, and an assignment to a record keeps the record's count.
class buchungs_zaehler {
public:
    buchungs_zaehler() noexcept = default;
    buchungs_zaehler(const buchungs_zaehler&) noexcept {}
    buchungs_zaehler& operator=(const buchungs_zaehler&) noexcept { return *this; }
    ~buchungs_zaehler() = default;

    std::uint32_t anzahl() const noexcept { return wert_ & ~k_im_bereich; }
    bool im_bereich() const noexcept { return (wert_ & k_im_bereich) != 0; }

private:
    template <class T>
    friend class zaehl_zeiger;
    friend class buchungsspeicher::Speicher;

    // Top bit: the record lies in a load's range; below it the number of handles.
    static constexpr std::uint32_t k_im_bereich = 1u << 31;
    std::uint32_t wert_ = 0;
};

// T is the record (index_datum); a template only so that a header may hold handles of a record
// it merely declares. The record must be complete where a handle is copied or ended.
template <class T>
class zaehl_zeiger {
public:
    zaehl_zeiger() noexcept = default;
    zaehl_zeiger(std::nullptr_t) noexcept {}
    zaehl_zeiger(const zaehl_zeiger& anderer) noexcept : p_(anderer.p_) {
        if (p_) ++p_->zaehler.wert_;
    }
    zaehl_zeiger(zaehl_zeiger&& anderer) noexcept : p_(std::exchange(anderer.p_, nullptr)) {}
    zaehl_zeiger& operator=(const zaehl_zeiger& anderer) noexcept {
        zaehl_zeiger(anderer).swap(*this);
        return *this;
    }
    zaehl_zeiger& operator=(zaehl_zeiger&& anderer) noexcept {
        zaehl_zeiger(std::move(anderer)).swap(*this);
        return *this;
    }
    zaehl_zeiger& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~zaehl_zeiger() {
        if (p_) loslassen(p_);
    }

    // A record of its own on the heap, made from args as T's constructor takes them.
    template <class... A>
    static zaehl_zeiger neu(A&&... args) {
        T* p = new T(std::forward<A>(args)...);
        p->zaehler.wert_ = 1;
        return zaehl_zeiger(p);
    }

    T* get() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { zaehl_zeiger().swap(*this); }
    void swap(zaehl_zeiger& anderer) noexcept { std::swap(p_, anderer.p_); }
    friend void swap(zaehl_zeiger& a, zaehl_zeiger& b) noexcept { a.swap(b); }

    friend bool operator==(const zaehl_zeiger& a, const zaehl_zeiger& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const zaehl_zeiger& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    friend class buchungsspeicher::Speicher;
    // Takes a record whose count already holds this handle.
    explicit zaehl_zeiger(T* uebernommen) noexcept : p_(uebernommen) {}

    static void loslassen(T* p) noexcept {
        buchungs_zaehler& z = p->zaehler;
        if ((--z.wert_ & ~buchungs_zaehler::k_im_bereich) != 0) return;
        if (z.wert_ & buchungs_zaehler::k_im_bereich)
            buchungsspeicher::beenden(p);
        else
            delete p;
    }

    T* p_ = nullptr;
};

using buchungs_zeiger = zaehl_zeiger<index_datum>;

// A new record on the heap, ended with its last handle: index_datum's constructor arguments
// (none, or a record to copy).
template <class... A>
buchungs_zeiger neue_buchung(A&&... args) {
    return buchungs_zeiger::neu(std::forward<A>(args)...);
}
