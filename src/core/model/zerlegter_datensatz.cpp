/*
 * Holds a sparse list of numbered texts either as an open QList or as one packed byte block, and
 * converts between the two. maske_ has a bit for each field in use, and both forms store only
 * those fields in ascending number, so a field's slot is the count of set bits below its own.
 * Write access unpacks first, while reading a packed field walks the length prefixes from the
 * start. gepackt_ tells which pointer owns the memory, and copying, moving and freeing depend on
 * it.
 */
#include "core/model/zerlegter_datensatz.h"

#include <cstring>
#include <utility>

// A packed block: the width of a character (1 or 2), then for each field with room, by
// number, its length in characters (7 bits a byte, the high bit says that a byte follows)
// and its characters.
namespace {

constexpr std::size_t k_kopf = 1;

// Must agree with laenge_schreiben, because packen sizes the block with it: 127 takes one byte,
// 128 takes two.
std::size_t laengen_bytes(qsizetype n)
{
    std::size_t k = 1;
    for (; n >= 0x80; n >>= 7)
        ++k;
    return k;
}

// Writes the lowest seven bits first and moves p on: 300 becomes the bytes 0xAC 0x02, read back as
// 44 + 2 * 128.
void laenge_schreiben(unsigned char*& p, qsizetype n)
{
    for (; n >= 0x80; n >>= 7)
        *p++ = static_cast<unsigned char>((n & 0x7f) | 0x80);
    *p++ = static_cast<unsigned char>(n);
}

// p must stand on the first byte of a length; afterwards it stands on the first character.
qsizetype laenge_lesen(const unsigned char*& p)
{
    qsizetype n = 0;
    for (int schritt = 0;; schritt += 7) {
        const unsigned char c = *p++;
        n |= static_cast<qsizetype>(c & 0x7f) << schritt;
        if (!(c & 0x80))
            return n;
    }
}

QString text_an(const unsigned char* p, qsizetype laenge, int breite)
{
    if (breite == 1)
        return QString::fromLatin1(reinterpret_cast<const char*>(p), laenge);
    QString t(laenge, Qt::Uninitialized);
    // Copied bytewise because two-byte characters may start at an odd address in the block.
    std::memcpy(t.data(), p, static_cast<std::size_t>(laenge) * 2);
    return t;
}

} // namespace

Felderliste::Felderliste(const Felderliste& andere) : maske_(andere.maske_), groesse_(andere.groesse_)
{
    if (andere.gepackt_) {
        // The block does not record its size, so it is measured by walking the fields.
        const std::size_t g = andere.blockgroesse();
        block_ = new unsigned char[g];
        std::memcpy(block_, andere.block_, g);
        gepackt_ = true;
    } else if (andere.offen_) {
        offen_ = new QList<QString>(*andere.offen_);
    }
}

Felderliste& Felderliste::operator=(const Felderliste& andere)
{
    if (this != &andere)
        *this = Felderliste(andere);
    return *this;
}

Felderliste::Felderliste(Felderliste&& andere) noexcept
    : maske_(std::exchange(andere.maske_, 0)), groesse_(std::exchange(andere.groesse_, 0)),
      gepackt_(andere.gepackt_)
{
    uebernehmen(andere);
}

Felderliste& Felderliste::operator=(Felderliste&& andere) noexcept
{
    if (this != &andere) {
        // Must come before gepackt_ is overwritten, since the old flag chooses between delete[]
        // and delete.
        freigeben();
        maske_ = std::exchange(andere.maske_, 0);
        groesse_ = std::exchange(andere.groesse_, 0);
        gepackt_ = andere.gepackt_;
        uebernehmen(andere);
    }
    return *this;
}

// Takes only the pointer; the caller sets mask, size and flag. The source is left as an empty open
// list that can be used again.
void Felderliste::uebernehmen(Felderliste& andere) noexcept
{
    if (andere.gepackt_)
        block_ = std::exchange(andere.block_, nullptr);
    else
        offen_ = std::exchange(andere.offen_, nullptr);
    andere.offen_ = nullptr;
    andere.gepackt_ = false;
}

void Felderliste::freigeben()
{
    if (gepackt_)
        delete[] block_;
    else
        delete offen_;
    offen_ = nullptr;
    gepackt_ = false;
}

QList<QString>& Felderliste::offen()
{
    if (gepackt_)
        auspacken();
    if (!offen_)
        offen_ = new QList<QString>();
    return *offen_;
}

QString& Felderliste::operator[](int n)
{
    QList<QString>& werte = offen();
    if (n >= groesse_)
        groesse_ = n + 1;
    // n must lie between 0 and 63, the width of the mask.
    const std::uint64_t bit = std::uint64_t{1} << n;
    // With fields 1, 2 and 4 in use, field 4 has slot 2. Adding field 3 also gives slot 2 and
    // moves field 4 to slot 3.
    const int s = std::popcount(maske_ & (bit - 1));
    if (!(maske_ & bit)) {
        maske_ |= bit;
        werte.insert(s, QString());
    }
    // Even a mere read through this operator creates the field. The reference holds only until the
    // next insertion or packing.
    return werte[s];
}

void Felderliste::reserve(int n)
{
    // A packed list is left alone, since reserving would unpack it.
    if (!gepackt_)
        offen().reserve(n);
}

QStringList Felderliste::liste() const
{
    QStringList l;
    l.reserve(groesse_);
    for (int n = 0; n < groesse_; ++n)
        l.append(at(n));
    return l;
}

std::size_t Felderliste::blockgroesse() const
{
    const unsigned char* p = block_ + k_kopf;
    const int breite = block_[0];
    // laenge_lesen moves p past the length before the addition uses it, because the right side of
    // += is evaluated first.
    for (int i = belegt(); i > 0; --i)
        p += laenge_lesen(p) * breite;
    return static_cast<std::size_t>(p - block_);
}

QString Felderliste::gepackt_an(int s) const
{
    const unsigned char* p = block_ + k_kopf;
    const int breite = block_[0];
    for (int i = 0; i < s; ++i)
        p += laenge_lesen(p) * breite;
    const qsizetype laenge = laenge_lesen(p);
    return text_an(p, laenge, breite);
}

void Felderliste::packen()
{
    if (gepackt_ || !offen_)
        return;
    const QList<QString>& werte = *offen_;
    bool latin1 = true;
    std::size_t groesse = k_kopf;
    for (const QString& w : werte) {
        // One character above 0xFF makes the whole block two bytes wide.
        latin1 = latin1 && std::all_of(w.cbegin(), w.cend(), [](QChar c) { return c.unicode() < 0x100; });
        groesse += laengen_bytes(w.size()) + static_cast<std::size_t>(w.size());
    }
    // The first pass counted one byte per character; this adds the second. "Zürich" and "€" need
    // 10 bytes at first and 17 in the end.
    if (!latin1)
        for (const QString& w : werte)
            groesse += static_cast<std::size_t>(w.size());
    auto* block = new unsigned char[groesse];
    block[0] = latin1 ? 1 : 2;
    unsigned char* p = block + k_kopf;
    for (const QString& w : werte) {
        laenge_schreiben(p, w.size());
        if (latin1) {
            for (const QChar c : w)
                *p++ = static_cast<unsigned char>(c.unicode());
        } else {
            std::memcpy(p, w.constData(), static_cast<std::size_t>(w.size()) * 2);
            p += w.size() * 2;
        }
    }
    // werte refers to this list, so it can go only after the last text is written.
    delete offen_;
    block_ = block;
    gepackt_ = true;
}

void Felderliste::auspacken()
{
    auto* werte = new QList<QString>();
    const int anzahl = belegt();
    werte->reserve(anzahl);
    const unsigned char* p = block_ + k_kopf;
    const int breite = block_[0];
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype laenge = laenge_lesen(p);
        // The texts are copies in slot order, so the mask stays valid and the block can be freed
        // afterwards.
        werte->append(text_an(p, laenge, breite));
        p += laenge * breite;
    }
    delete[] block_;
    offen_ = werte;
    gepackt_ = false;
}
