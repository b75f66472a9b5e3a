#pragma once
// One booking as numbered text fields. The entry windows, the import and the split of a
// stored booking fill it; the booking builder turns it into an index_datum and collects its
// error numbers in e_fehler. The enum below is the one list of the field numbers.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// The text fields of a record by number, below 64. Only fields that were set take room (an
// import record sets a few of its 48), each read in constant time; a field never set reads
// as the empty text. The size counts fields as a list of that size would.
// A list that is only read from now on can be packed: its texts then lie in one block, one
// byte a character when each fits in Latin-1, and a read walks the lengths of the fields
// before it and hands out a copy. A write unpacks.
class Felderliste {
public:
    Felderliste() = default;
    explicit Felderliste(int groesse) : groesse_(groesse) {}
    Felderliste(const Felderliste& andere);
    Felderliste& operator=(const Felderliste& andere);
    Felderliste(Felderliste&& andere) noexcept;
    Felderliste& operator=(Felderliste&& andere) noexcept;
    ~Felderliste() { freigeben(); }

    int size() const { return groesse_; }
    QString at(int n) const
    {
        const int s = platz(n);
        if (s < 0)
            return QString();
        return gepackt_ ? gepackt_an(s) : offen_->at(s);
    }
    QString value(int n) const { return at(n); }
    QString operator[](int n) const { return at(n); }
    // Field n for writing; it takes room from now on.
    QString& operator[](int n);
    // Sets field n; an empty text for a field never set takes no room.
    void setze(int n, const QString& wert)
    {
        if (wert.isEmpty() && platz(n) < 0)
            groesse_ = std::max(groesse_, n + 1);
        else
            (*this)[n] = wert;
    }
    void reserve(int n);
    // The number of fields that take room.
    int belegt() const { return std::popcount(maske_); }
    QStringList liste() const;
    // Packs the texts into one block (see above); a list without a field with room stays.
    void packen();
    bool gepackt() const { return gepackt_; }

    class const_iterator {
    public:
        const_iterator(const Felderliste* l, int n) : l_(l), n_(n) {}
        QString operator*() const { return l_->at(n_); }
        const_iterator& operator++() { ++n_; return *this; }
        bool operator!=(const const_iterator& o) const { return n_ != o.n_; }
    private:
        const Felderliste* l_;
        int n_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, groesse_}; }

private:
    int platz(int n) const
    {
        if (n < 0 || n >= 64 || !(maske_ >> n & 1))
            return -1;
        return std::popcount(maske_ & ((std::uint64_t{1} << n) - 1));
    }
    QString gepackt_an(int s) const;
    std::size_t blockgroesse() const;
    void auspacken();
    QList<QString>& offen();
    void freigeben();
    void uebernehmen(Felderliste& andere) noexcept;  // its storage, which it then lacks

    std::uint64_t maske_ = 0;  // bit n: field n has room
    union {
        QList<QString>* offen_ = nullptr;  // the fields with room, by number
        unsigned char* block_;             // or the same packed (see packen)
    };
    int groesse_ = 0;
    bool gepackt_ = false;
};

class zerlegter_datensatz {
public:
    // Field numbers (index into datensatz_zerlegt). Fields 0, 16, 44, 46 and 47 are unused.
    enum Feld : int {
        f_datum = 1,              // booking date; standing order: first due date
        f_buchungsnr = 2,         // booking number; standing order: last execution date
        f_haushaltstyp = 3,       // household item
        f_unter_typ = 4,          // sub-item (first sub-item is 2)
        f_quellkonto = 5,
        f_zielkonto = 6,          // "0" for none
        f_text = 7,
        f_betrag = 8,
        f_waehrung = 9,
        f_vorzeichen = 10,        // "1" debit, "0" credit
        f_zinsbuchung = 11,
        f_dauerauftrag = 12,      // "1" standing order
        f_wiederholung = 13,      // "+0003" every 3 months, "-0014" every 14 days
        f_kontroll_flag = 14,
        f_computer = 15,
        f_leer_17 = 17,           // written "0" by the split, read by nobody
        f_aktien_text = 18,       // share-data text of a stored booking
        f_steuer_index = 19,
        f_beleg_nr = 20,
        f_betrag2 = 21,
        f_waehrung2 = 22,
        f_betrag3 = 23,
        f_waehrung3 = 24,
        f_betrag4 = 25,
        f_waehrung4 = 26,
        f_nutzer = 27,
        f_aktien = 28,            // share-data field: empty, "M0..", TAB form or share number
        f_anzahl = 29,            // number of shares
        f_kurs = 30,              // price of one share
        f_kurs_waehrung = 31,
        f_kauf_verkauf = 32,      // "0" buy, "1" sell
        f_aktien_name = 33,
        f_isin = 34,
        f_wkn = 35,
        f_blz_quelle = 36,        // import only
        f_kontonr_quelle = 37,    // import only
        f_blz_ziel = 38,          // import only
        f_kontonr_ziel = 39,      // import only
        f_quellbetrag = 40,       // import only
        f_quellwaehrung = 41,     // import only
        f_symbol = 42,            // ticker symbol
        f_autodaten = 43,         // car-data text of a fuel booking
        f_zeilenart = 45,         // import only: kind of a bank-statement line
    };
    static constexpr int k_anzahl_felder = 48;        // fresh record: fields 0..47
    static constexpr int k_anzahl_felder_zerlegt = 47; // split of a stored booking: 0..46

    Felderliste datensatz_zerlegt = Felderliste(k_anzahl_felder);
    std::array<int, 2> kto_indizes{0, 0};   // source, target account
    QString ein;                             // fields 1-28, each followed by a line feed
    std::array<int, 2> haus_indizes{0, 0};  // household item number, sub-item
    int m_datum = 0;                         // import: date YYYYMMDD
    bool datum_flag = false;                 // import: the line has a date column
    bool konten_flag = false;                // import: the line has account or item columns
    bool aktien_flag = false;                // import: the line has share columns
    QStringList e_fehler;                    // error numbers "Mnnn" in the order found
    bool betrags_flag = false;               // import: the line has amount columns
    int zeile = 0;                           // import: line of the record in the file, from 1

    // Field n; the empty text for a number beyond the list.
    QString feld(int n) const { return datensatz_zerlegt.at(n); }
    // Sets field n, growing the list when needed.
    void setze(int n, const QString& wert) { datensatz_zerlegt.setze(n, wert); }
};
