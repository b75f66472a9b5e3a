#include "core/model/seltene_felder.h"

#include <bit>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr unsigned k_text_bits = (1u << seltene_felder::k_texte) - 1;
constexpr unsigned k_erstes_zahl_bit = seltene_felder::k_texte;
constexpr std::size_t k_kopf = 4;
constexpr std::size_t k_laenge = sizeof(std::uint32_t);

std::uint64_t bits(double wert) { return std::bit_cast<std::uint64_t>(wert); }

unsigned texte_in(unsigned maske) { return static_cast<unsigned>(std::popcount(maske & k_text_bits)); }
unsigned zahlen_in(unsigned maske) { return static_cast<unsigned>(std::popcount(maske >> k_erstes_zahl_bit)); }

std::uint32_t laenge_an(const unsigned char* d, unsigned stelle) {
    std::uint32_t laenge;
    std::memcpy(&laenge, d + k_kopf + k_laenge * stelle, k_laenge);
    return laenge;
}

// Where the characters begin.
std::size_t zeichen_ab(unsigned maske) { return k_kopf + k_laenge * texte_in(maske) + sizeof(double) * zahlen_in(maske); }

// All fields of a block (or none) as views into it.
struct Inhalt {
    QStringView texte[seltene_felder::k_texte];
    double zahlen[seltene_felder::k_zahlen] = {};
};

Inhalt lies(const unsigned char* d) {
    Inhalt inhalt;
    if (!d) return inhalt;
    const unsigned maske = d[0];
    const std::size_t zeichen = zeichen_ab(maske);
    std::size_t versatz = 0;
    unsigned stelle = 0;
    for (int i = 0; i < seltene_felder::k_texte; ++i) {
        if (!(maske & (1u << i))) continue;
        const std::uint32_t laenge = laenge_an(d, stelle++);
        inhalt.texte[i] = QStringView(reinterpret_cast<const QChar*>(d + zeichen) + versatz, laenge);
        versatz += laenge;
    }
    const unsigned char* zahl = d + k_kopf + k_laenge * texte_in(maske);
    for (int i = 0; i < seltene_felder::k_zahlen; ++i) {
        if (!(maske & (1u << (k_erstes_zahl_bit + i)))) continue;
        std::memcpy(&inhalt.zahlen[i], zahl, sizeof(double));
        zahl += sizeof(double);
    }
    return inhalt;
}

// A block of just the set fields; none when nothing is set.
unsigned char* baue(const Inhalt& inhalt) {
    unsigned maske = 0;
    std::size_t zeichen = 0;
    for (int i = 0; i < seltene_felder::k_texte; ++i) {
        if (inhalt.texte[i].isEmpty()) continue;
        if (static_cast<std::size_t>(inhalt.texte[i].size()) > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        maske |= 1u << i;
        zeichen += static_cast<std::size_t>(inhalt.texte[i].size());
    }
    for (int i = 0; i < seltene_felder::k_zahlen; ++i)
        if (bits(inhalt.zahlen[i]) != 0) maske |= 1u << (k_erstes_zahl_bit + i);
    if (maske == 0) return nullptr;

    const std::size_t anfang = zeichen_ab(maske);
    auto* d = static_cast<unsigned char*>(std::malloc(anfang + zeichen * sizeof(char16_t)));
    if (!d) throw std::bad_alloc();
    std::memset(d, 0, k_kopf);
    d[0] = static_cast<unsigned char>(maske);
    unsigned char* p = d + k_kopf;
    unsigned char* z = d + anfang;
    for (const QStringView& text : inhalt.texte) {
        if (text.isEmpty()) continue;
        const auto laenge = static_cast<std::uint32_t>(text.size());
        std::memcpy(p, &laenge, k_laenge);
        p += k_laenge;
        std::memcpy(z, text.utf16(), laenge * sizeof(char16_t));
        z += laenge * sizeof(char16_t);
    }
    for (const double zahl : inhalt.zahlen) {
        if (bits(zahl) == 0) continue;
        std::memcpy(p, &zahl, sizeof(double));
        p += sizeof(double);
    }
    return d;
}

} // namespace

seltene_felder::seltene_felder(const seltene_felder& anderer) {
    const std::size_t groesse = anderer.block_groesse();
    if (groesse == 0) return;
    d_ = static_cast<unsigned char*>(std::malloc(groesse));
    if (!d_) throw std::bad_alloc();
    std::memcpy(d_, anderer.d_, groesse);
}

seltene_felder& seltene_felder::operator=(const seltene_felder& anderer) {
    if (this != &anderer) {
        seltene_felder kopie(anderer);
        std::swap(d_, kopie.d_);
    }
    return *this;
}

seltene_felder::~seltene_felder() { std::free(d_); }

QStringView seltene_felder::text(text_feld feld) const {
    if (!d_ || !(d_[0] & (1u << feld))) return {};
    return lies(d_).texte[feld];
}

double seltene_felder::zahl(zahl_feld feld) const {
    if (!d_ || !(d_[0] & (1u << (k_erstes_zahl_bit + feld)))) return 0.0;
    return lies(d_).zahlen[feld];
}

void seltene_felder::setze(text_feld feld, QStringView text) {
    Inhalt inhalt = lies(d_);
    if (inhalt.texte[feld] == text) return;
    inhalt.texte[feld] = text;
    unsigned char* neu = baue(inhalt);  // before the old block goes: text may lie in it
    std::free(d_);
    d_ = neu;
}

void seltene_felder::setze(zahl_feld feld, double wert) {
    Inhalt inhalt = lies(d_);
    if (bits(inhalt.zahlen[feld]) == bits(wert)) return;
    inhalt.zahlen[feld] = wert;
    unsigned char* neu = baue(inhalt);
    std::free(d_);
    d_ = neu;
}

std::size_t seltene_felder::block_groesse() const {
    if (!d_) return 0;
    const unsigned maske = d_[0];
    std::size_t zeichen = 0;
    for (unsigned i = 0; i < texte_in(maske); ++i) zeichen += laenge_an(d_, i);
    return zeichen_ab(maske) + zeichen * sizeof(char16_t);
}
