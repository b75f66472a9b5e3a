/*
 * Packs the set fields of a record into one block of bytes and reads them back by counting mask
 * bits. A change of one field unpacks the block into views, alters one value, builds a complete
 * new block and only then releases the old one. Blocks come either from malloc or from a load's
 * room, and bit 31 of the mask tells ersetze which of them it may free. Numbers and lengths can
 * lie at unaligned addresses, so they are read and written with memcpy.
 */
#include "core/model/seltene_felder.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr unsigned k_text_bits = (1u << seltene_felder::k_texte) - 1;
constexpr unsigned k_erstes_zahl_bit = seltene_felder::k_texte;
constexpr unsigned k_zahl_bits = ((1u << seltene_felder::k_zahlen) - 1) << k_erstes_zahl_bit;
constexpr unsigned k_platz_bit = 1u << 31;
// With 5 texts and 11 numbers the fields use bits 0 to 15. The check stops the build if added
// fields ever reach the room bit.
static_assert((k_text_bits | k_zahl_bits) < k_platz_bit);
constexpr std::size_t k_kopf = 4;
constexpr std::size_t k_laenge = sizeof(std::uint32_t);

// Numbers are compared by bit pattern, so -0.0 counts as set and differs from 0.0, and a NaN
// equals itself.
std::uint64_t bits(double wert) { return std::bit_cast<std::uint64_t>(wert); }

unsigned maske_an(const unsigned char* d) {
    std::uint32_t m;
    std::memcpy(&m, d, sizeof m);
    return m;
}

unsigned texte_in(unsigned maske) { return static_cast<unsigned>(std::popcount(maske & k_text_bits)); }
unsigned zahlen_in(unsigned maske) { return static_cast<unsigned>(std::popcount(maske & k_zahl_bits)); }

// stelle is the rank among the set texts, not the text_feld: with only fields 1 and 4 set, field 4
// has stelle 1.
std::uint32_t laenge_an(const unsigned char* d, unsigned stelle) {
    std::uint32_t laenge;
    std::memcpy(&laenge, d + k_kopf + k_laenge * stelle, k_laenge);
    return laenge;
}

// Where the characters begin.
std::size_t zeichen_ab(unsigned maske) { return k_kopf + k_laenge * texte_in(maske) + sizeof(double) * zahlen_in(maske); }

// The texts returned are views into the block, so it must not be freed while the result is in use.
// A null block gives all fields unset.
seltene_felder::Werte lies(const unsigned char* d) {
    seltene_felder::Werte werte;
    if (!d) return werte;
    const unsigned maske = maske_an(d);
    const std::size_t zeichen = zeichen_ab(maske);
    std::size_t versatz = 0;
    unsigned stelle = 0;
    for (int i = 0; i < seltene_felder::k_texte; ++i) {
        if (!(maske & (1u << i))) continue;
        const std::uint32_t laenge = laenge_an(d, stelle++);
        werte.texte[i] = QStringView(reinterpret_cast<const QChar*>(d + zeichen) + versatz, laenge);
        versatz += laenge;
    }
    const unsigned char* zahl = d + k_kopf + k_laenge * texte_in(maske);
    for (int i = 0; i < seltene_felder::k_zahlen; ++i) {
        if (!(maske & (1u << (k_erstes_zahl_bit + i)))) continue;
        std::memcpy(&werte.zahlen[i], zahl, sizeof(double));
        zahl += sizeof(double);
    }
    return werte;
}

// Also counts the UTF-16 units of all set texts in zeichen, which the caller needs for the block
// size. A text too long for the 32-bit length throws before anything is allocated.
unsigned maske_von(const seltene_felder::Werte& werte, std::size_t& zeichen) {
    unsigned maske = 0;
    zeichen = 0;
    for (int i = 0; i < seltene_felder::k_texte; ++i) {
        if (werte.texte[i].isEmpty()) continue;
        if (static_cast<std::size_t>(werte.texte[i].size()) > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        maske |= 1u << i;
        zeichen += static_cast<std::size_t>(werte.texte[i].size());
    }
    for (int i = 0; i < seltene_felder::k_zahlen; ++i)
        if (bits(werte.zahlen[i]) != 0) maske |= 1u << (k_erstes_zahl_bit + i);
    return maske;
}

// p runs over the lengths and then the numbers, z over the characters. The tests for a set field
// must stay the same as in maske_von, otherwise the entries no longer match the mask bits. The
// room bit may be in maske, as the counting ignores it.
void schreibe(unsigned char* d, unsigned maske, const seltene_felder::Werte& werte) {
    const std::uint32_t kopf = maske;
    std::memcpy(d, &kopf, k_kopf);
    unsigned char* p = d + k_kopf;
    unsigned char* z = d + zeichen_ab(maske);
    for (const QStringView& text : werte.texte) {
        if (text.isEmpty()) continue;
        const auto laenge = static_cast<std::uint32_t>(text.size());
        std::memcpy(p, &laenge, k_laenge);
        p += k_laenge;
        std::memcpy(z, text.utf16(), laenge * sizeof(char16_t));
        z += laenge * sizeof(char16_t);
    }
    for (const double zahl : werte.zahlen) {
        if (bits(zahl) == 0) continue;
        std::memcpy(p, &zahl, sizeof(double));
        p += sizeof(double);
    }
}

unsigned char* heap_block(std::size_t groesse) {
    // Must stay malloc, since ersetze releases the block with std::free.
    auto* d = static_cast<unsigned char*>(std::malloc(groesse));
    if (!d) throw std::bad_alloc();
    return d;
}

// A heap block of just the set fields; none when nothing is set.
unsigned char* baue(const seltene_felder::Werte& werte) {
    std::size_t zeichen;
    const unsigned maske = maske_von(werte, zeichen);
    if (maske == 0) return nullptr;
    unsigned char* d = heap_block(zeichen_ab(maske) + zeichen * sizeof(char16_t));
    schreibe(d, maske, werte);
    return d;
}

} // namespace

seltene_felder::seltene_felder(const seltene_felder& anderer) {
    const std::size_t groesse = anderer.block_groesse();
    if (groesse == 0) return;
    d_ = heap_block(groesse);
    std::memcpy(d_, anderer.d_, groesse);
    // The copy lies on the heap even if the source lay in a room; with the bit left set, ersetze
    // would never free it.
    const std::uint32_t kopf = maske_an(d_) & ~k_platz_bit;
    std::memcpy(d_, &kopf, k_kopf);
}

seltene_felder::seltene_felder(seltene_felder&& anderer) {
    // A block in a room is copied, because the new object may outlive that room; this allocates
    // and can throw. A heap block changes hands and leaves the source empty.
    if (anderer.im_platz()) {
        *this = anderer;
        return;
    }
    d_ = anderer.d_;
    anderer.d_ = nullptr;
}

seltene_felder& seltene_felder::operator=(const seltene_felder& anderer) {
    if (this != &anderer) {
        // The copy is made first, so a failed allocation leaves this object as it was. The old
        // block goes with kopie, whose destructor respects the room bit that travels inside the
        // block.
        seltene_felder kopie(anderer);
        std::swap(d_, kopie.d_);
    }
    return *this;
}

seltene_felder::~seltene_felder() { ersetze(nullptr); }

bool seltene_felder::im_platz() const { return d_ && (maske_an(d_) & k_platz_bit); }

// A block in a load's room goes with that room.
void seltene_felder::ersetze(unsigned char* neu) {
    // The room bit is read from the old block, so this has to come before d_ is overwritten; free
    // accepts the null of an empty object.
    if (!im_platz()) std::free(d_);
    d_ = neu;
}

// The characters of the texts lie one after the other in the order of their bits.
QStringView seltene_felder::text_im_block(text_feld feld) const {
    const unsigned maske = maske_an(d_);
    // Counts the set texts below feld. With texts 0 and 2 set, of 3 and 4 characters, field 2 gets
    // stelle 1 and versatz 3. The field's own bit must be set, which text() checks beforehand.
    const unsigned stelle = static_cast<unsigned>(std::popcount(maske & k_text_bits & ((1u << feld) - 1)));
    std::size_t versatz = 0;
    for (unsigned i = 0; i < stelle; ++i) versatz += laenge_an(d_, i);
    return QStringView(reinterpret_cast<const QChar*>(d_ + zeichen_ab(maske)) + versatz, laenge_an(d_, stelle));
}

// The numbers lie behind the lengths in the order of their bits.
double seltene_felder::zahl_im_block(zahl_feld feld) const {
    const unsigned maske = maske_an(d_);
    // With bits 5 and 7 set, k_betrag_1 (bit 7) has one number before it and is read 8 bytes
    // behind the lengths.
    const unsigned davor = maske & k_zahl_bits & ((1u << (k_erstes_zahl_bit + feld)) - 1);
    double wert;
    std::memcpy(&wert, d_ + k_kopf + k_laenge * texte_in(maske) + sizeof(double) * std::popcount(davor), sizeof wert);
    return wert;
}

void seltene_felder::setze(text_feld feld, QStringView text) {
    Werte werte = lies(d_);
    // Null and empty views compare equal, so clearing an unset field changes nothing. A real
    // change also moves a block from a load's room to the heap, since baue builds only there.
    if (werte.texte[feld] == text) return;
    werte.texte[feld] = text;
    ersetze(baue(werte));  // built before the old block goes: text may lie in it
}

void seltene_felder::setze(zahl_feld feld, double wert) {
    Werte werte = lies(d_);
    if (bits(werte.zahlen[feld]) == bits(wert)) return;
    werte.zahlen[feld] = wert;
    ersetze(baue(werte));
}

void seltene_felder::setze(const Werte& werte, buchungs_text::Textplatz* platz) {
    std::size_t zeichen;
    const unsigned maske = maske_von(werte, zeichen);
    if (maske == 0 || !platz) {
        ersetze(baue(werte));
        return;
    }
    // The room gives bytes without alignment; the characters want an even address.
    const std::size_t groesse = zeichen_ab(maske) + zeichen * sizeof(char16_t);
    // One spare byte lets an odd start move up by one: from address 1001 the block begins at 1002
    // and still fits.
    char* roh = platz->nehmen(static_cast<qsizetype>(groesse + 1));
    auto* d = reinterpret_cast<unsigned char*>(roh + (reinterpret_cast<std::uintptr_t>(roh) & 1));
    // Written before ersetze releases the old block, because the views in werte may point into it.
    schreibe(d, maske | k_platz_bit, werte);
    ersetze(d);
}

// Worked out from the mask and the lengths, as the size is not stored. The spare byte of a room
// block is not counted, so the copy constructor takes over exactly the block's content.
std::size_t seltene_felder::block_groesse() const {
    if (!d_) return 0;
    const unsigned maske = maske_an(d_);
    std::size_t zeichen = 0;
    for (unsigned i = 0; i < texte_in(maske); ++i) zeichen += laenge_an(d_, i);
    return zeichen_ab(maske) + zeichen * sizeof(char16_t);
}
