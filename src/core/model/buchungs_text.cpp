/*
 * Builds, copies, compares and reads booking texts that are held as one marked address. Each
 * setter picks the encoding first, has anlegen write the length header, fills in the characters
 * and hands the block to ersetze last, which frees the old one. Because of that order the input
 * may lie in the text's own old block, and a failed allocation leaves the old text standing. An
 * empty input becomes address 0 with no block, and isEmpty relies on this.
 */
#include "core/model/buchungs_text.h"

#include "core/base/zeichensaetze.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Writes the length header but leaves the characters unset; the caller must fill exactly anzahl of
// them. The largest value of the short length field marks the long form, so a one-byte text of 254
// characters has a 1-byte head, while one of 255 has 1 + 8 = 9 bytes and takes 264 in all.
std::uintptr_t buchungs_text::anlegen(qsizetype anzahl, bool utf16, Textplatz* platz, char*& zeichen) {
    const bool kurz = anzahl < static_cast<qsizetype>(utf16 ? k_lang_utf16 : k_lang_ein_byte);
    const qsizetype laenge_kurz = utf16 ? 2 : 1;
    const qsizetype kopf = laenge_kurz + (kurz ? 0 : static_cast<qsizetype>(sizeof(std::int64_t)));
    const qsizetype groesse = kopf + (utf16 ? 2 * anzahl : anzahl);
    char* b = nullptr;
    std::uintptr_t marken = utf16 ? k_utf16 : 0;
    if (platz && !utf16) {
        b = platz->nehmen(groesse);
        // The two low address bits must be zero, since the marks are put there. A null from nehmen
        // passes this test and still ends in the heap branch below.
        if (reinterpret_cast<std::uintptr_t>(b) % Textplatz::k_ausrichtung != 0) b = nullptr;
    }
    if (!b) {
        // Aligned for any mark and for UTF-16 characters.
        b = static_cast<char*>(::operator new(static_cast<std::size_t>(groesse)));
        marken |= k_eigen;
    }
    if (utf16) {
        const std::uint16_t l =
            kurz ? static_cast<std::uint16_t>(anzahl) : static_cast<std::uint16_t>(k_lang_utf16);
        std::memcpy(b, &l, sizeof l);
    } else {
        b[0] = static_cast<char>(kurz ? static_cast<unsigned>(anzahl) : k_lang_ein_byte);
    }
    if (!kurz) {
        const std::int64_t lang = anzahl;
        std::memcpy(b + laenge_kurz, &lang, sizeof lang);
    }
    zeichen = b + kopf;
    return reinterpret_cast<std::uintptr_t>(b) | marken;
}

void buchungs_text::freigeben(std::uintptr_t p) noexcept {
    // Address 0 and blocks in a Textplatz lack k_eigen, so nothing happens for them. The marks
    // must come off first, as delete needs the address that new returned.
    if (p & k_eigen) ::operator delete(reinterpret_cast<void*>(p & ~k_marken));
}

std::uintptr_t buchungs_text::kopie() const {
    if (p_ == 0) return 0;
    const Zeichen z = zeichen();
    const bool utf16 = (p_ & k_utf16) != 0;
    char* ziel = nullptr;
    // Without a Textplatz the block comes from the heap, so the copy does not depend on the room
    // the source lies in.
    const std::uintptr_t neu = anlegen(z.anzahl, utf16, nullptr, ziel);
    std::memcpy(ziel, z.anfang, static_cast<std::size_t>(utf16 ? 2 * z.anzahl : z.anzahl));
    return neu;
}

buchungs_text buchungs_text::aus_latin1(QByteArrayView bytes) {
    buchungs_text t;
    aus_latin1(t, bytes, nullptr);
    return t;
}

void buchungs_text::aus_latin1(buchungs_text& t, QByteArrayView bytes, Textplatz* platz) {
    if (bytes.isEmpty()) {
        t.ersetze(0);
        return;
    }
    char* z = nullptr;
    const std::uintptr_t neu = anlegen(bytes.size(), false, platz, z);
    std::memcpy(z, bytes.data(), static_cast<std::size_t>(bytes.size()));
    t.ersetze(neu);
}

buchungs_text buchungs_text::aus_macroman(QByteArrayView bytes) {
    buchungs_text t;
    aus_macroman(t, bytes, nullptr);
    return t;
}

// Fills a one-byte block on the assumption that the characters fit Latin-1, and gives it up at the
// first one that does not. After a single non-ASCII byte the sixteen-byte step is tried again from
// the next position.
void buchungs_text::aus_macroman(buchungs_text& t, QByteArrayView bytes, Textplatz* platz) {
    if (bytes.isEmpty()) {
        t.ersetze(0);
        return;
    }
    const qsizetype n = bytes.size();
    char* p = nullptr;
    const std::uintptr_t neu = anlegen(n, false, platz, p);
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // ASCII reads the same in MacRoman: sixteen such bytes at a time go over as they are.
        if (i + 16 <= n) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
            if (_mm_movemask_epi8(b) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), b);
                i += 16;
                continue;
            }
        }
#endif
        const char16_t c = zeichensaetze::macroman_zeichen(static_cast<unsigned char>(bytes[i]));
        // A character beyond Latin-1 (€, –, „ …): the text keeps its UTF-16.
        if (c >= 0x100) {
            // Frees a heap block; bytes taken from platz stay unused there. The whole input is
            // then converted anew, and its UTF-16 block lies on the heap even where platz was
            // given.
            freigeben(neu);
            t.setze(zeichensaetze::von_macroman(bytes));
            return;
        }
        p[i] = static_cast<char>(c);
        ++i;
    }
    t.ersetze(neu);
}

void buchungs_text::setze(QStringView text) {
    if (text.isEmpty()) {
        ersetze(0);
        return;
    }
    // One character from 0x100 up makes the whole text UTF-16; otherwise each code unit fits one
    // byte.
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    char* z = nullptr;
    const std::uintptr_t neu = anlegen(text.size(), !latin1, nullptr, z);
    if (latin1) {
        for (qsizetype i = 0; i < text.size(); ++i)
            z[i] = static_cast<char>(text[i].unicode());
    } else {
        std::memcpy(z, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
    }
    ersetze(neu);
}

QString buchungs_text::text() const {
    if (p_ == 0) return QString();
    if (ein_byte()) {
        const Zeichen z = zeichen();
        return QString::fromLatin1(z.anfang, z.anzahl);
    }
    return zwei_byte().toString();
}

QStringView buchungs_text::ansicht(std::u16string& puffer) const {
    if (p_ == 0) return QStringView();
    if (!ein_byte()) return zwei_byte();
    const Zeichen zeichen_ = zeichen();
    const qsizetype n = zeichen_.anzahl;
    // The buffer grows but does not shrink, so one buffer can serve many calls. The view takes its
    // length from n, as the buffer may hold longer leftovers, and it holds until the buffer is
    // next written.
    if (puffer.size() < static_cast<std::size_t>(n)) puffer.resize(static_cast<std::size_t>(n));
    const auto* q = reinterpret_cast<const unsigned char*>(zeichen_.anfang);
    char16_t* z = puffer.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each widened to its character.
    const __m128i null = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + i), _mm_unpacklo_epi8(b, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + i + 8), _mm_unpackhi_epi8(b, null));
    }
#endif
    // Takes what the blocks of sixteen left over: of 37 characters, the last five.
    for (; i < n; ++i)
        z[i] = static_cast<char16_t>(q[i]);
    return QStringView(z, n);
}

bool buchungs_text::contains(QChar zeichen_) const {
    if (p_ == 0) return false;
    if (!ein_byte()) return zwei_byte().contains(zeichen_);
    const Zeichen z = zeichen();
    // The range test must come first: the cast would cut U+0141 to 0x41 and find an A.
    return zeichen_.unicode() < 0x100 &&
           QByteArrayView(z.anfang, z.anzahl).contains(static_cast<char>(zeichen_.unicode()));
}

bool buchungs_text::gleich(QStringView text) const {
    if (p_ == 0) return text.isEmpty();
    if (!ein_byte()) return zwei_byte() == text;
    const Zeichen z = zeichen();
    return QLatin1String(z.anfang, z.anzahl) == text;
}

bool buchungs_text::gleich(const buchungs_text& anderer) const {
    // ein_byte is also false for an empty text, so an empty and a one-byte text meet here and
    // compare as views. An empty and a UTF-16 text go on below and differ in length.
    if (ein_byte() != anderer.ein_byte()) {
        // A text keeps UTF-16 only for a character beyond Latin-1, so this is rare.
        std::u16string puffer;
        return gleich(anderer.ansicht(puffer));
    }
    const Zeichen a = zeichen();
    const Zeichen b = anderer.zeichen();
    if (a.anzahl != b.anzahl) return false;
    const qsizetype bytes = ein_byte() ? a.anzahl : 2 * a.anzahl;
    // Two empty texts have null pointers, which must not reach memcmp.
    return bytes == 0 || std::memcmp(a.anfang, b.anfang, static_cast<std::size_t>(bytes)) == 0;
}
