#pragma once
// Plain C++ readers of a year file's bookings, for comparison with the program's load: one
// read, lines at CR, fields at TAB; each booking's fields into a plain struct, and the sums
// per account. The simple one copies each text into a std::string; the strict one reads
// every field of a booking and keeps its texts as views into the file's one buffer.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace einfacher_leser {

// The first six fields of a booking, numbers both readers take alike.
struct Buchungskopf {
    int datum = 0;
    std::int64_t nummer = 0;
    int posten = 0;
    int unterposten = 0;
    int quelle = 0;
    int ziel = 0;
};

struct Einfache_buchung : Buchungskopf {
    std::string text;
    std::array<double, 4> betraege{};
    std::array<std::array<char, 4>, 4> waehrung{};
    int vorzeichen = 0;
};

inline long long dezimal(const char* a, const char* e) {
    bool minus = a < e && *a == '-';
    if (minus) ++a;
    long long w = 0;
    for (; a < e && *a >= '0' && *a <= '9'; ++a) w = w * 10 + (*a - '0');
    return minus ? -w : w;
}

inline double hexkomma(const char* a, const char* e) {
    if (e - a <= 2) return 0.0;
    const int d = a[1] - '0';
    std::uint64_t ganz = 0;
    std::uint64_t bruch = 0;
    const char* bruch_anfang = e - d;
    for (const char* p = a + 2; p < e; ++p) {
        const int h = *p <= '9' ? *p - '0' : *p - 'A' + 10;
        (p < bruch_anfang ? ganz : bruch) = (p < bruch_anfang ? ganz : bruch) * 16 + static_cast<std::uint64_t>(h);
    }
    static const double zehner[] = {1, 10, 100, 1000, 10000, 100000, 1e6, 1e7, 1e8, 1e9};
    const double w = static_cast<double>(ganz) + static_cast<double>(bruch) / zehner[d];
    return *a == '-' ? -w : w;
}

// The first six fields, zahl(k) giving the number of the field k (from 0).
template <class Zahl>
void lies_kopf(Buchungskopf& b, const Zahl& zahl) {
    b.datum = static_cast<int>(zahl(0));
    b.nummer = zahl(1);
    b.posten = static_cast<int>(zahl(2));
    b.unterposten = static_cast<int>(zahl(3));
    b.quelle = static_cast<int>(zahl(4));
    b.ziel = static_cast<int>(zahl(5));
}

// The amount from the source account to the target account.
inline void buche(int quelle, int ziel, double betrag, std::vector<double>& salden) {
    for (const int k : {quelle, ziel}) {
        if (k <= 0) continue;
        if (static_cast<std::size_t>(k) >= salden.size()) salden.resize(static_cast<std::size_t>(k) + 1, 0.0);
        salden[static_cast<std::size_t>(k)] += k == quelle ? betrag : -betrag;
    }
}

// Reads the bookings of a year file and sums them per account.
inline std::size_t einfach_lesen(const std::string& pfad, std::vector<Einfache_buchung>& buchungen,
                          std::vector<double>& salden) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long groesse = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::string roh(static_cast<std::size_t>(groesse), '\0');
    const std::size_t gelesen = std::fread(roh.data(), 1, roh.size(), f);
    std::fclose(f);
    roh.resize(gelesen);
    const char* p = roh.data();
    const char* ende = p + roh.size();
    while (p < ende) {
        const char* zeilenende = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(ende - p)));
        if (!zeilenende) zeilenende = ende;
        if (zeilenende - p > 2 && p[0] == 'B' && p[1] == '\t') {
            std::array<const char*, 30> feld{};
            std::array<const char*, 30> feldende{};
            int n = 0;
            const char* a = p + 2;
            while (n < 29 && a <= zeilenende) {
                const char* t = a;
                while (t < zeilenende && *t != '\t') ++t;
                feld[static_cast<std::size_t>(n)] = a;
                feldende[static_cast<std::size_t>(n)] = t;
                ++n;
                a = t + 1;
            }
            if (n >= 27) {
                Einfache_buchung b;
                lies_kopf(b, [&](std::size_t k) { return dezimal(feld[k], feldende[k]); });
                b.text.assign(feld[6], feldende[6]);
                b.betraege[0] = hexkomma(feld[7], feldende[7]);
                for (std::size_t i = 0; i < 4; ++i) {
                    const std::size_t k = i == 0 ? 8 : 19 + 2 * i;
                    if (i > 0) b.betraege[i] = hexkomma(feld[k - 1], feldende[k - 1]);
                    const std::size_t laenge = std::min<std::size_t>(3, static_cast<std::size_t>(feldende[k] - feld[k]));
                    std::memcpy(b.waehrung[i].data(), feld[k], laenge);
                }
                b.vorzeichen = static_cast<int>(dezimal(feld[9], feldende[9]));
                buche(b.quelle, b.ziel, b.vorzeichen == 1 ? -b.betraege[0] : b.betraege[0], salden);
                buchungen.push_back(std::move(b));
            }
        }
        p = zeilenende + 1;
    }
    return buchungen.size();
}

// Every field of a booking line; the texts and currency codes point into the file's buffer.
struct Strenge_buchung : Buchungskopf {
    std::string_view text;
    std::array<double, 4> betraege{};
    std::array<std::string_view, 4> waehrung{};
    int vorzeichen = 0;
    std::array<int, 7> kennzahlen{}; // fields 11 to 17
    std::string_view aktien, steuer, beleg, autodaten;
    int nutzer = 0;
};

// Reads the bookings of the file in the buffer (which outlives them): lines at CR found by
// memchr, fields at TAB by memchr, every field of a booking into its record, the sums per account.
inline std::size_t streng_lesen(std::string_view datei, std::vector<Strenge_buchung>& buchungen,
                                std::vector<double>& salden) {
    const char* p = datei.data();
    const char* const ende = p + datei.size();
    while (p < ende) {
        const char* zeilenende = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(ende - p)));
        if (!zeilenende) zeilenende = ende;
        if (zeilenende - p > 2 && p[0] == 'B' && p[1] == '\t') {
            // Fields 1 to 28, 0-based.
            std::array<std::string_view, 28> f{};
            std::size_t n = 0;
            for (const char* a = p + 2; n < f.size() && a < zeilenende; ++n) {
                const char* t = static_cast<const char*>(std::memchr(a, '\t', static_cast<std::size_t>(zeilenende - a)));
                if (!t) t = zeilenende;
                f[n] = std::string_view(a, static_cast<std::size_t>(t - a));
                a = t + 1;
            }
            if (n == f.size()) {
                const auto zahl = [&f](std::size_t k) { return dezimal(f[k].data(), f[k].data() + f[k].size()); };
                const auto betrag = [&f](std::size_t k) { return hexkomma(f[k].data(), f[k].data() + f[k].size()); };
                Strenge_buchung& b = buchungen.emplace_back();
                lies_kopf(b, zahl);
                b.text = f[6];
                b.betraege[0] = betrag(7);
                b.waehrung[0] = f[8];
                b.vorzeichen = static_cast<int>(zahl(9));
                for (std::size_t i = 0; i < b.kennzahlen.size(); ++i)
                    b.kennzahlen[i] = static_cast<int>(zahl(10 + i));
                b.aktien = f[17];
                b.steuer = f[18];
                b.beleg = f[19];
                for (std::size_t i = 1; i < 4; ++i) {
                    b.betraege[i] = betrag(18 + 2 * i);
                    b.waehrung[i] = f[19 + 2 * i];
                }
                b.nutzer = static_cast<int>(zahl(26));
                b.autodaten = f[27];
                buche(b.quelle, b.ziel, b.vorzeichen == 1 ? -b.betraege[0] : b.betraege[0], salden);
            }
        }
        p = zeilenende + 1;
    }
    return buchungen.size();
}

} // namespace einfacher_leser
