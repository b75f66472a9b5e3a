#include "core/model/buchungs_text.h"

#include "core/base/zeichensaetze.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr qsizetype k_kopf_zwei_byte = 2;

// The characters of a two-byte text where they lie.
QStringView zwei_byte(const QByteArray& d) {
    return QStringView(reinterpret_cast<const char16_t*>(d.constData() + k_kopf_zwei_byte),
                       (d.size() - k_kopf_zwei_byte) / 2);
}
} // namespace

char* buchungs_text::ein_byte_platz(qsizetype anzahl, Textplatz* platz) {
    char* p = nullptr;
    if (platz) {
        p = platz->nehmen(anzahl + 1);
        d_ = QByteArray::fromRawData(p, anzahl + 1);
    } else {
        d_ = QByteArray(anzahl + 1, Qt::Uninitialized);
        p = d_.data();
    }
    p[0] = k_ein_byte;
    return p;
}

buchungs_text buchungs_text::aus_latin1(QByteArrayView bytes) {
    buchungs_text t;
    aus_latin1(t, bytes, nullptr);
    return t;
}

void buchungs_text::aus_latin1(buchungs_text& t, QByteArrayView bytes, Textplatz* platz) {
    if (bytes.isEmpty()) {
        t.d_.clear();
        return;
    }
    char* p = t.ein_byte_platz(bytes.size(), platz);
    std::memcpy(p + 1, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

buchungs_text buchungs_text::aus_macroman(QByteArrayView bytes) {
    buchungs_text t;
    aus_macroman(t, bytes, nullptr);
    return t;
}

void buchungs_text::aus_macroman(buchungs_text& t, QByteArrayView bytes, Textplatz* platz) {
    if (bytes.isEmpty()) {
        t.d_.clear();
        return;
    }
    char* p = t.ein_byte_platz(bytes.size(), platz);
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // ASCII reads the same in MacRoman: sixteen such bytes at a time go over as they are.
        if (i + 16 <= n) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
            if (_mm_movemask_epi8(b) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 1), b);
                i += 16;
                continue;
            }
        }
#endif
        const char16_t c = zeichensaetze::macroman_zeichen(static_cast<unsigned char>(bytes[i]));
        // A character beyond Latin-1 (€, –, „ …): the text keeps its UTF-16.
        if (c >= 0x100) {
            t.setze(zeichensaetze::von_macroman(bytes));
            return;
        }
        p[i + 1] = static_cast<char>(c);
        ++i;
    }
}

void buchungs_text::setze(QStringView text) {
    if (text.isEmpty()) {
        d_.clear();
        return;
    }
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (latin1) {
        char* p = ein_byte_platz(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            p[i + 1] = static_cast<char>(text[i].unicode());
        return;
    }
    d_ = QByteArray(k_kopf_zwei_byte + text.size() * 2, Qt::Uninitialized);
    char* p = d_.data();
    p[0] = k_zwei_byte;
    p[1] = 0;
    std::memcpy(p + k_kopf_zwei_byte, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
}

qsizetype buchungs_text::size() const {
    if (d_.isEmpty()) return 0;
    return ein_byte() ? d_.size() - 1 : zwei_byte(d_).size();
}

QString buchungs_text::text() const {
    if (d_.isEmpty()) return QString();
    if (ein_byte()) return QString::fromLatin1(QByteArrayView(d_).sliced(1));
    return zwei_byte(d_).toString();
}

QStringView buchungs_text::ansicht(std::u16string& puffer) const {
    if (d_.isEmpty()) return QStringView();
    if (!ein_byte()) return zwei_byte(d_);
    const qsizetype n = size();
    if (puffer.size() < static_cast<std::size_t>(n)) puffer.resize(static_cast<std::size_t>(n));
    const auto* q = reinterpret_cast<const unsigned char*>(d_.constData() + 1);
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
    for (; i < n; ++i)
        z[i] = static_cast<char16_t>(q[i]);
    return QStringView(z, n);
}

bool buchungs_text::contains(QChar zeichen) const {
    if (d_.isEmpty()) return false;
    if (ein_byte())
        return zeichen.unicode() < 0x100 && QByteArrayView(d_).sliced(1).contains(static_cast<char>(zeichen.unicode()));
    return zwei_byte(d_).contains(zeichen);
}

bool buchungs_text::gleich(QStringView text) const {
    if (d_.isEmpty()) return text.isEmpty();
    if (!ein_byte()) return zwei_byte(d_) == text;
    return QLatin1String(QByteArrayView(d_).sliced(1)) == text;
}
