#pragma once
// The four currency codes of a booking. Every distinct code is kept once in a program-wide
// table, so a booking holds only the places of its codes there; an empty code is place 0.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

class waehrungs_codes {
public:
    static constexpr qsizetype k_anzahl = 4;

    // One writable code.
    class Eintrag {
    public:
        operator const QString&() const { return code_an(stelle_); }
        Eintrag& operator=(const QString& code)
        {
            stelle_ = stelle_von(code);
            return *this;
        }
        Eintrag& operator=(const Eintrag& anderer) { return *this = static_cast<const QString&>(anderer); }
        // A code given as ASCII bytes (a field of a year file): the same place as its text.
        void setze_ascii(QByteArrayView code) { stelle_ = stelle_von_ascii(code); }
        const QString& text() const { return code_an(stelle_); }
        bool isEmpty() const { return stelle_ == 0; }
        void clear() { stelle_ = 0; }
        QString trimmed() const { return text().trimmed(); }
        int compare(const QString& anderer, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
        {
            return text().compare(anderer, cs);
        }

    private:
        friend class waehrungs_codes;
        explicit Eintrag(std::uint16_t& stelle) : stelle_(stelle) {}
        std::uint16_t& stelle_;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = const QString*;
        using reference = const QString&;
        const_iterator() = default;
        explicit const_iterator(const std::uint16_t* p) : p_(p) {}
        const QString& operator*() const { return code_an(*p_); }
        const QString* operator->() const { return &code_an(*p_); }
        const_iterator& operator++()
        {
            ++p_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator alt = *this;
            ++p_;
            return alt;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const std::uint16_t* p_ = nullptr;
    };

    waehrungs_codes() = default;
    // The first four entries of a list; missing ones stay empty.
    waehrungs_codes(const QStringList& liste) { *this = liste; }
    waehrungs_codes& operator=(const QStringList& liste)
    {
        for (qsizetype i = 0; i < k_anzahl; ++i)
            stellen_[static_cast<std::size_t>(i)] = i < liste.size() ? stelle_von(liste.at(i)) : 0;
        return *this;
    }

    const QString& operator[](std::size_t i) const { return code_an(stellen_[i]); }
    Eintrag operator[](std::size_t i) { return Eintrag(stellen_[i]); }
    const QString& at(qsizetype i) const { return code_an(stellen_[static_cast<std::size_t>(i)]); }
    // The code at i; the empty text outside 0..3.
    QString value(qsizetype i) const { return i >= 0 && i < k_anzahl ? at(i) : QString(); }
    static constexpr qsizetype size() { return k_anzahl; }
    const_iterator begin() const { return const_iterator(stellen_.data()); }
    const_iterator end() const { return const_iterator(stellen_.data() + stellen_.size()); }
    bool operator==(const waehrungs_codes&) const = default;

private:
    // Place of a code in the table, taken in when new. Throws std::length_error when the
    // table is full (65,535 distinct codes).
    static std::uint16_t stelle_von(const QString& code);
    // The same for ASCII bytes; the codes met last are found by their bytes, without hashing.
    static std::uint16_t stelle_von_ascii(QByteArrayView code);
    static const QString& code_an(std::uint16_t stelle);

    std::array<std::uint16_t, k_anzahl> stellen_{};
};
