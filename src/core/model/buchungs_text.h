#pragma once
// The text of a booking: one pointer in the record. Bank texts are nearly always Latin-1: such a
// text keeps one byte a character, any other text its UTF-16. Reads as a QString.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

class buchungs_text {
public:
    // Room for the bytes of texts that live exactly as long as the records holding them (the
    // range of a load's records): no heap block of their own.
    class Textplatz {
    public:
        // Room for anzahl bytes on an address divisible by k_ausrichtung (a text given other
        // room takes a heap block of its own instead).
        virtual char* nehmen(qsizetype anzahl) = 0;
        static constexpr std::size_t k_ausrichtung = 4;

    protected:
        ~Textplatz() = default;
    };

    buchungs_text() noexcept = default;
    // A copy or a move of a text in a load's room has its own bytes: it may outlive that room.
    buchungs_text(const buchungs_text& anderer) : p_(anderer.kopie()) {}
    buchungs_text(buchungs_text&& anderer)
        : p_(anderer.eigen() ? std::exchange(anderer.p_, 0) : anderer.kopie()) {}
    buchungs_text& operator=(const buchungs_text& anderer) {
        if (this != &anderer) ersetze(anderer.kopie());
        return *this;
    }
    buchungs_text& operator=(buchungs_text&& anderer) {
        if (this != &anderer) ersetze(anderer.eigen() ? std::exchange(anderer.p_, 0) : anderer.kopie());
        return *this;
    }
    ~buchungs_text() { freigeben(p_); }
    buchungs_text(const QString& text) { setze(text); }
    buchungs_text(QStringView text) { setze(text); }
    buchungs_text& operator=(const QString& text) {
        setze(text);
        return *this;
    }
    // Bytes that are Latin-1 characters (ASCII among them), taken as they are.
    static buchungs_text aus_latin1(QByteArrayView bytes);
    // MacRoman bytes, read with their characters without a UTF-16 text in between.
    static buchungs_text aus_macroman(QByteArrayView bytes);
    // The same into ziel, in platz where one is given (ziel must live no longer than that).
    static void aus_latin1(buchungs_text& ziel, QByteArrayView bytes, Textplatz* platz);
    static void aus_macroman(buchungs_text& ziel, QByteArrayView bytes, Textplatz* platz);

    QString text() const;
    operator QString() const { return text(); }
    bool isEmpty() const { return p_ == 0; }
    qsizetype size() const { return zeichen().anzahl; }
    bool contains(QChar zeichen) const;
    QString trimmed() const { return text().trimmed(); }
    QStringList split(QChar trenner) const { return text().split(trenner); }

    // The characters as UTF-16 without a text of their own: a one-byte text is widened into
    // puffer (which the view then points into), a UTF-16 text is viewed where it lies.
    QStringView ansicht(std::u16string& puffer) const;
    // A one-byte text's Latin-1 bytes, where they lie; false for a text that keeps UTF-16 (or none).
    bool latin1(QByteArrayView& bytes) const {
        if (p_ == 0 || (p_ & k_utf16)) return false;
        const Zeichen z = zeichen();
        bytes = QByteArrayView(z.anfang, z.anzahl);
        return true;
    }

    friend bool operator==(const buchungs_text& a, const buchungs_text& b) { return a.gleich(b); }
    friend bool operator==(const buchungs_text& a, QStringView b) { return a.gleich(b); }
    friend bool operator==(const buchungs_text& a, const QString& b) { return a.gleich(QStringView(b)); }

private:
    // p_ is 0 for no text, else the address of the text's block with two marks in its low bits:
    // k_eigen for a heap block of its own (freed with the text; else it lies in a Textplatz),
    // k_utf16 for UTF-16 characters (always in a block of its own).
    // A one-byte block: the length in one byte (k_lang_ein_byte: the length follows in eight
    // bytes), then the characters. A UTF-16 block: the length in two bytes (k_lang_utf16: eight
    // bytes follow), then the characters, on even addresses.
    static constexpr std::uintptr_t k_eigen = 1;
    static constexpr std::uintptr_t k_utf16 = 2;
    static constexpr std::uintptr_t k_marken = k_eigen | k_utf16;
    static constexpr unsigned k_lang_ein_byte = 0xFF;
    static constexpr unsigned k_lang_utf16 = 0xFFFF;

    struct Zeichen {
        const char* anfang = nullptr;
        qsizetype anzahl = 0;
    };
    Zeichen zeichen() const {
        if (p_ == 0) return {};
        const char* b = reinterpret_cast<const char*>(p_ & ~k_marken);
        unsigned kurz = 0;
        qsizetype kopf = 0;
        if (p_ & k_utf16) {
            std::uint16_t l;
            std::memcpy(&l, b, sizeof l);
            kurz = l;
            kopf = sizeof l;
            if (kurz != k_lang_utf16) return {b + kopf, kurz};
        } else {
            kurz = static_cast<unsigned char>(b[0]);
            kopf = 1;
            if (kurz != k_lang_ein_byte) return {b + kopf, kurz};
        }
        std::int64_t lang;
        std::memcpy(&lang, b + kopf, sizeof lang);
        return {b + kopf + static_cast<qsizetype>(sizeof lang), static_cast<qsizetype>(lang)};
    }
    QStringView zwei_byte() const {
        const Zeichen z = zeichen();
        return QStringView(reinterpret_cast<const char16_t*>(z.anfang), z.anzahl);
    }
    bool eigen() const { return (p_ & k_eigen) != 0; }
    bool ein_byte() const { return p_ != 0 && !(p_ & k_utf16); }

    // A block for anzahl characters of the kind, in platz where one is given and it fits; its
    // marked address, and where its characters go.
    static std::uintptr_t anlegen(qsizetype anzahl, bool utf16, Textplatz* platz, char*& zeichen);
    static void freigeben(std::uintptr_t p) noexcept;
    // A block of its own with the same text.
    std::uintptr_t kopie() const;
    void ersetze(std::uintptr_t neu) noexcept { freigeben(std::exchange(p_, neu)); }
    void setze(QStringView text);
    bool gleich(QStringView text) const;
    bool gleich(const buchungs_text& anderer) const;

    std::uintptr_t p_ = 0;
};

static_assert(sizeof(buchungs_text) == 8, "a booking text takes one pointer in the record");
