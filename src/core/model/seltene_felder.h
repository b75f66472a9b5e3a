#pragma once
// The fields most bookings leave empty: tax category, voucher number, share, extra and car data
// and the car's kilometres and litres. They take one pointer in the record; a heap block exists
// only while one of them is set, and it holds just the set ones (a length and the UTF-16 of
// each set text, each set number). Unset reads as the empty text and 0.0. A record being read
// from a year file may take its block from the room of the load's records instead.
#include "core/model/buchungs_text.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

class seltene_felder {
public:
    enum text_feld : std::uint8_t { k_steuer_index, k_belgeg_nr, k_aktien_daten, k_zusatz_daten, k_auto_daten };
    // The car's numbers, the three further amounts and the integers that are 0 in nearly
    // every booking (an integer is kept exactly as a double).
    enum zahl_feld : std::uint8_t {
        k_km,
        k_liter,
        k_betrag_1,
        k_betrag_2,
        k_betrag_3,
        k_zinsbuchung,
        k_externes_konto,
        k_wiederholung,
        k_record_nr,
        k_computer,
        k_export_steuerung
    };
    static constexpr int k_texte = 5;
    static constexpr int k_zahlen = 11;

    // All fields at once, indexed by text_feld and zahl_feld.
    struct Werte {
        QStringView texte[k_texte];
        double zahlen[k_zahlen] = {};
    };

    seltene_felder() = default;
    // A copy has a block of its own: it may outlive the room of its source's block.
    seltene_felder(const seltene_felder& anderer);
    seltene_felder(seltene_felder&& anderer);
    // No move assignment, a move assigns a copy: the field names of index_datum compare their
    // values with the source's after a record's block was assigned, so the source stays whole.
    seltene_felder& operator=(const seltene_felder& anderer);
    ~seltene_felder();

    // The text where it lies in the block: valid until the next change of these fields.
    QStringView text(text_feld feld) const { return gesetzt(feld) ? text_im_block(feld) : QStringView(); }
    double zahl(zahl_feld feld) const { return gesetzt(k_texte + feld) ? zahl_im_block(feld) : 0.0; }
    // An empty text or a number of all bits 0 (+0.0) unsets the field; an equal value leaves
    // the block alone.
    void setze(text_feld feld, QStringView text);
    void setze(zahl_feld feld, double wert);
    // Every field as werte has it, in one block; in platz where one is given (this must then
    // live no longer than that room).
    void setze(const Werte& werte, buchungs_text::Textplatz* platz = nullptr);
    bool leer() const { return d_ == nullptr; }
    // The bytes of the block (0 without one).
    std::size_t block_groesse() const;

private:
    bool gesetzt(int bit) const { return d_ && (maske() & (1u << bit)); }
    std::uint32_t maske() const
    {
        std::uint32_t m;
        std::memcpy(&m, d_, sizeof m);
        return m;
    }
    QStringView text_im_block(text_feld feld) const;
    double zahl_im_block(zahl_feld feld) const;
    bool im_platz() const;
    void ersetze(unsigned char* neu);

    // Bytes 0-3: one bit for each set text (bit = text_feld) and number (bit 5 + zahl_feld),
    // bit 31 for a block in a load's room; from byte 4 a 32-bit length for each set text, then
    // each set number, then the characters.
    unsigned char* d_ = nullptr;
};

// What a name standing in record Satz shares: it reaches the record's rare block (Glied is the
// name's own class, Satz::seltene_von finds the record from its place).
template <class Satz, class Glied>
class satz_glied {
protected:
    const seltene_felder& felder() const { return Satz::seltene_von(static_cast<const Glied*>(this)); }
    seltene_felder& felder() { return const_cast<seltene_felder&>(Satz::seltene_von(static_cast<const Glied*>(this))); }
};

// A rare text of record Satz seen as a member of it: it takes no room (declare it
// [[no_unique_address]]) and reaches the record's block through Satz::seltene_von. It lives
// only inside a record.
template <class Satz, seltene_felder::text_feld Feld>
class seltener_text : public satz_glied<Satz, seltener_text<Satz, Feld>> {
    using satz_glied<Satz, seltener_text>::felder;

public:
    seltener_text() = default;
    QStringView ansicht() const { return felder().text(Feld); }
    QString text() const { return ansicht().toString(); }
    operator QString() const { return text(); }
    operator QStringView() const { return ansicht(); }
    bool isEmpty() const { return ansicht().isEmpty(); }
    qsizetype size() const { return ansicht().size(); }
    bool startsWith(const QString& anfang) const { return ansicht().startsWith(anfang); }
    void clear() { felder().setze(Feld, QStringView()); }

    seltener_text& operator=(const QString& text)
    {
        felder().setze(Feld, text);
        return *this;
    }
    seltener_text& operator=(QStringView text)
    {
        felder().setze(Feld, text);
        return *this;
    }
    // The value of another record's (or this record's) field. A whole record's copy, which
    // took the block first, finds it equal here and costs nothing more.
    seltener_text& operator=(const seltener_text& anderer) { return *this = anderer.ansicht(); }
    template <seltene_felder::text_feld Anderes>
    seltener_text& operator=(const seltener_text<Satz, Anderes>& anderer)
    {
        return *this = anderer.ansicht();
    }

    friend bool operator==(const seltener_text& a, const seltener_text& b) { return a.ansicht() == b.ansicht(); }
    friend bool operator==(const seltener_text& a, const QString& b) { return a.ansicht() == b; }

private:
    // Copied only as part of its record.
    friend Satz;
    seltener_text(const seltener_text&) = default;

};

// A rare number of record Satz seen as a member of it, like seltener_text: a double, or an
// integer (T = int, kept exactly).
template <class Satz, seltene_felder::zahl_feld Feld, class T = double>
class seltene_zahl : public satz_glied<Satz, seltene_zahl<Satz, Feld, T>> {
    using satz_glied<Satz, seltene_zahl>::felder;

public:
    seltene_zahl() = default;
    operator T() const { return static_cast<T>(felder().zahl(Feld)); }
    seltene_zahl& operator=(T wert)
    {
        felder().setze(Feld, static_cast<double>(wert));
        return *this;
    }
    seltene_zahl& operator=(const seltene_zahl& anderer) { return *this = static_cast<T>(anderer); }
    seltene_zahl& operator+=(T wert) { return *this = static_cast<T>(*this) + wert; }
    seltene_zahl& operator-=(T wert) { return *this = static_cast<T>(*this) - wert; }
    seltene_zahl& operator|=(T wert) { return *this = static_cast<T>(*this) | wert; }
    seltene_zahl& operator&=(T wert) { return *this = static_cast<T>(*this) & wert; }
    seltene_zahl& operator++() { return *this += 1; }
    seltene_zahl& operator--() { return *this -= 1; }
    T operator++(int)
    {
        const T alt = *this;
        *this = alt + 1;
        return alt;
    }

private:
    // Copied only as part of its record.
    friend Satz;
    seltene_zahl(const seltene_zahl&) = default;
};

template <class Satz, seltene_felder::zahl_feld Feld>
using seltene_ganzzahl = seltene_zahl<Satz, Feld, int>;

// The four amounts of record Satz: the first in the record, the three further ones (which a
// booking in one currency leaves 0) in its rare block. Reads and writes as std::array<double, 4>.
template <class Satz>
class betrags_reihe : public satz_glied<Satz, betrags_reihe<Satz>> {
    using satz_glied<Satz, betrags_reihe>::felder;

public:
    static constexpr std::size_t k_anzahl = 4;

    // One writable amount.
    class Eintrag {
    public:
        operator double() const { return reihe_.wert(stelle_); }
        Eintrag& operator=(double wert)
        {
            reihe_.setze(stelle_, wert);
            return *this;
        }
        Eintrag& operator=(const Eintrag& anderer) { return *this = static_cast<double>(anderer); }
        Eintrag& operator+=(double wert) { return *this = static_cast<double>(*this) + wert; }
        Eintrag& operator-=(double wert) { return *this = static_cast<double>(*this) - wert; }
        Eintrag& operator*=(double wert) { return *this = static_cast<double>(*this) * wert; }

    private:
        friend class betrags_reihe;
        Eintrag(betrags_reihe& reihe, std::size_t stelle) : reihe_(reihe), stelle_(stelle) {}
        Eintrag(const Eintrag&) = default;
        betrags_reihe& reihe_;
        std::size_t stelle_;
    };

    betrags_reihe() = default;
    betrags_reihe& operator=(const betrags_reihe& andere)
    {
        for (std::size_t i = 0; i < k_anzahl; ++i)
            setze(i, andere.wert(i));
        return *this;
    }
    betrags_reihe& operator=(const std::array<double, k_anzahl>& werte)
    {
        for (std::size_t i = 0; i < k_anzahl; ++i)
            setze(i, werte[i]);
        return *this;
    }

    double operator[](std::size_t i) const { return wert(i); }
    Eintrag operator[](std::size_t i) { return Eintrag(*this, i); }
    static constexpr std::size_t size() { return k_anzahl; }
    std::array<double, k_anzahl> werte() const { return {wert(0), wert(1), wert(2), wert(3)}; }
    operator std::array<double, k_anzahl>() const { return werte(); }

    friend bool operator==(const betrags_reihe& a, const betrags_reihe& b) { return a.werte() == b.werte(); }
    friend bool operator==(const betrags_reihe& a, const std::array<double, k_anzahl>& b) { return a.werte() == b; }

private:
    // Copied only as part of its record (whose rare block goes with it).
    friend Satz;
    betrags_reihe(const betrags_reihe&) = default;

    static seltene_felder::zahl_feld feld(std::size_t i)
    {
        return static_cast<seltene_felder::zahl_feld>(seltene_felder::k_betrag_1 + (i - 1));
    }
    double wert(std::size_t i) const { return i == 0 ? erster_ : felder().zahl(feld(i)); }
    void setze(std::size_t i, double wert)
    {
        if (i == 0)
            erster_ = wert;
        else
            felder().setze(feld(i), wert);
    }

    double erster_ = 0.0;
};
