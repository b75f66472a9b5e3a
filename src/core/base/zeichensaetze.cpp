/*
 * Converts between byte strings and QString for the single-byte sets MacRoman and Windows ANSI,
 * swaps German letters with the Atari set, and finds out which encoding a file has. Decoding looks
 * up a 128-entry table for the upper half; encoding uses the inverse of that table, built by
 * running all upper bytes through the decoder. These tables are function-local statics, filled at
 * first use and only read afterwards. For year files jahresdatei_kodierung picks the encoding and
 * dekodiere applies it, while importtext does both in one call.
 */
#include "core/base/zeichensaetze.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace zeichensaetze {
namespace {

// MacRoman and Atari code of Ä ä Ö ö Ü ü ß.
constexpr std::array<unsigned char, 7> k_mac = {0x80, 0x8A, 0x85, 0x9A, 0x86, 0x9F, 0xA7};
// Paired with k_mac by index: entry 0 is Ä in both, 0x80 there and 0x8E here. Reordering one array
// alone would swap letters.
constexpr std::array<unsigned char, 7> k_atari = {0x8E, 0x84, 0x99, 0x94, 0x9A, 0x81, 0x9E};

// Works through a full 256-entry map, so each byte is replaced once, from its original value.
// Replacing letter after letter in the buffer would chain: Atari ö 0x94 becomes Mac ö 0x9A, which
// is also Atari Ü and would then turn into 0x86.
QByteArray tausche(QByteArray bytes, const std::array<unsigned char, 7>& von,
                   const std::array<unsigned char, 7>& nach) {
    std::array<unsigned char, 256> tabelle{};
    for (int i = 0; i < 256; ++i)
        tabelle[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    // Overrides the identity map for the seven letters only; the other bytes map to themselves.
    for (std::size_t i = 0; i < von.size(); ++i)
        tabelle[von[i]] = nach[i];
    for (char& c : bytes)
        c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
    return bytes;
}

} // namespace

namespace {

// The byte of each character of a single-byte set's upper half; 0 for a character it lacks.
using Rueckwaerts = std::array<unsigned char, 65536>;

// What stands in the bytes for a character the set lacks: visible, and no control character.
constexpr char k_ersatz = '?';

// Inverts a decoded upper half: position i holds the character of byte 0x80 + i. In MacRoman Ä
// (U+00C4) is at position 0, so t[0x00C4] becomes 0x80. Zero can mean "lacking" because the stored
// bytes start at 0x80. The limit of 128 keeps 0x80 + i within a byte.
Rueckwaerts rueckwaerts(const QString& obere_haelfte) {
    Rueckwaerts t{};
    for (qsizetype i = 0; i < obere_haelfte.size() && i < 128; ++i)
        if (obere_haelfte[i] != QChar::ReplacementCharacter) t[obere_haelfte[i].unicode()] = static_cast<unsigned char>(0x80 + i);
    return t;
}

// The bytes 0x80 to 0xFF in ascending order, so that a character's position in the decoded text
// tells its byte.
QByteArray obere_bytes() {
    QByteArray bytes(128, '\0');
    for (int i = 0; i < 128; ++i)
        bytes[i] = static_cast<char>(0x80 + i);
    return bytes;
}

// Taken once from the decoder, so that writing and reading agree byte for byte.
const Rueckwaerts& macroman_obere_haelfte() {
    static const Rueckwaerts tabelle = rueckwaerts(von_macroman(obere_bytes()));
    return tabelle;
}

const Rueckwaerts& windows_ansi_obere_haelfte() {
    static const Rueckwaerts tabelle = rueckwaerts(von_windows_ansi(obere_bytes()));
    return tabelle;
}

// Characters below 0x80 need no lookup, as they are the same in both sets. An empty text passes,
// and a surrogate fails since no table has an entry for it.
bool im_satz(QStringView text, const Rueckwaerts& obere_haelfte) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && !obere_haelfte[c.unicode()]) return false;
    return true;
}

// Appends the byte of each character; one the set lacks (a surrogate pair is one) becomes
// k_ersatz.
void haenge_einbytig_an(QByteArray& ergebnis, QStringView text, const Rueckwaerts& obere_haelfte) {
    // What the array already holds stays in front; writing starts behind it.
    const qsizetype anfang = ergebnis.size();
    // Growth by doubling: a file is assembled from many short lines.
    if (ergebnis.capacity() < anfang + text.size())
        ergebnis.reserve(std::max(anfang + text.size(), 2 * ergebnis.capacity()));
    // One byte per UTF-16 unit is the upper bound, so ziel cannot run past the end. Surrogate
    // pairs take fewer, which the truncate at the end settles.
    ergebnis.resize(anfang + text.size());
    char* ziel = ergebnis.data() + anfang;
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            ziel[n++] = static_cast<char>(u);
        } else if (const unsigned char b = obere_haelfte[u]) {
            ziel[n++] = static_cast<char>(b);
        } else {
            // Skips the low half of a pair so that it gives one k_ersatz, not two: "a", a pair and
            // "b" are four units but three bytes, "a?b". An unpaired half also gives one.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            ziel[n++] = k_ersatz;
        }
    }
    ergebnis.truncate(anfang + n);
}

} // namespace

// Unlike haenge_einbytig_an it substitutes nothing and stops at the first character without a
// byte, so the caller has to check for nullptr before using the result as a position.
char* schreibe_macroman(char* ziel, QStringView text) {
    const auto& obere_haelfte = macroman_obere_haelfte();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *ziel++ = static_cast<char>(u);
        } else if (const unsigned char b = obere_haelfte[u]) {
            *ziel++ = static_cast<char>(b);
        } else {
            return nullptr;
        }
    }
    return ziel;
}

bool in_macroman(QStringView text) { return im_satz(text, macroman_obere_haelfte()); }

void haenge_macroman_an(QByteArray& ergebnis, QStringView text) {
    haenge_einbytig_an(ergebnis, text, macroman_obere_haelfte());
}

bool in_windows_ansi(QStringView text) { return im_satz(text, windows_ansi_obere_haelfte()); }

void haenge_windows_ansi_an(QByteArray& ergebnis, QStringView text) {
    haenge_einbytig_an(ergebnis, text, windows_ansi_obere_haelfte());
}

QByteArray nach_macroman(QStringView text) {
    QByteArray ergebnis;
    haenge_macroman_an(ergebnis, text);
    return ergebnis;
}

namespace {

// The upper half of a single-byte character set, taken once from the codec: all 128 bytes in
// one go where each gives one character, else byte by byte.
using Obere_haelfte = std::array<char16_t, 128>;

// The fast path holds only if 128 bytes gave exactly 128 characters without an error; otherwise
// positions could no longer be matched to bytes, and each byte is decoded by itself.
Obere_haelfte obere_haelfte_von(const char* codec) {
    Obere_haelfte tabelle{};
    std::array<char, 128> bytes{};
    for (int i = 0; i < 128; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(0x80 + i);
    QStringDecoder ganz(codec, QStringConverter::Flag::Stateless);
    const QString alle = ganz.decode(QByteArrayView(bytes.data(), 128));
    if (alle.size() == 128 && !ganz.hasError()) {
        for (int i = 0; i < 128; ++i)
            tabelle[static_cast<std::size_t>(i)] = alle[i].unicode();
        return tabelle;
    }
    for (int i = 0; i < 128; ++i) {
        // A fresh decoder for each byte, so that an error or a pending state from one byte cannot
        // affect the next.
        QStringDecoder dekodierer(codec, QStringConverter::Flag::Stateless);
        const char byte = static_cast<char>(0x80 + i);
        const QString zeichen = dekodierer.decode(QByteArrayView(&byte, 1));
        // A byte that does not give exactly one character is stored as U+FFFD, which rueckwaerts
        // leaves out, so it is never chosen when writing.
        tabelle[static_cast<std::size_t>(i)] = zeichen.size() == 1 ? zeichen[0].unicode() : char16_t(0xFFFD);
    }
    return tabelle;
}

QString einbytig(QByteArrayView bytes, const Obere_haelfte& tabelle) {
    // The text can start uninitialised because one byte gives exactly one UTF-16 unit and the loop
    // writes every position.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        ziel[i] = b < 0x80 ? char16_t(b) : tabelle[b - 0x80u];
    }
    return text;
}

// MacRoman's upper half as Qt's "macintosh" codec reads it (a test holds the two together):
// built in, so a load does not wait for the codec's tables.
constexpr Obere_haelfte k_macroman = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

} // namespace

QString von_macroman(QByteArrayView bytes) { return einbytig(bytes, k_macroman); }

char16_t macroman_zeichen(unsigned char byte) { return byte < 0x80 ? char16_t(byte) : k_macroman[byte - 0x80u]; }

QString von_windows_ansi(QByteArrayView bytes) {
    // Asks the codec at the first call only; later calls reuse the table.
    static const Obere_haelfte tabelle = obere_haelfte_von("windows-1252");
    return einbytig(bytes, tabelle);
}

// Walks the bytes sequence by sequence and stops at the first malformed one. Empty and pure ASCII
// input returns false, although it is valid UTF-8, because it says nothing about the encoding.
bool ist_utf8_mit_sonderzeichen(QByteArrayView bytes) {
    bool sonderzeichen = false;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        unsigned int wert = 0;
        // The lead byte fixes how many bytes follow and gives the top bits of the value. 0x80 to
        // 0xBF are continuation bytes and cannot lead; 0xC0 and 0xC1 could only begin overlong
        // forms.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            wert = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            wert = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            wert = b & 0x07u;
        } else {
            return false;
        }
        // i + folge is the index of the sequence's last byte, so a sequence cut off at the end of
        // the input is rejected before it is read.
        if (i + folge >= n) return false;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(bytes[i + k]);
            if ((f & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds six bits: for C3 A4 the value goes from 0x03 to (0x03 <<
            // 6) | 0x24 = 0xE4, which is ä.
            wert = (wert << 6) | (f & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond the code space are no UTF-8.
        if ((folge == 2 && wert < 0x800) || (folge == 3 && (wert < 0x10000 || wert > 0x10FFFF)) ||
            (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        sonderzeichen = true;
        i += folge + 1;
    }
    return sonderzeichen;
}

QByteArray macroman_zu_atari(QByteArray bytes) {
    return tausche(std::move(bytes), k_mac, k_atari);
}

QByteArray atari_zu_macroman(QByteArray bytes) {
    return tausche(std::move(bytes), k_atari, k_mac);
}

namespace {

// The first line of the bytes; rest: what follows its end (CR, LF or CR LF).
QByteArrayView erste_zeile(QByteArrayView bytes, QByteArrayView& rest) {
    qsizetype ende = 0;
    while (ende < bytes.size() && bytes[ende] != '\r' && bytes[ende] != '\n') ++ende;
    qsizetype weiter = ende;
    // Steps over one line end: the increment passes a CR or LF, and an LF right after a CR goes
    // with it. For "AB\r\nC" ende is 2, weiter becomes 4 and rest is "C". Without a line end rest
    // is empty.
    if (weiter < bytes.size() && bytes[weiter++] == '\r' && weiter < bytes.size() && bytes[weiter] == '\n') ++weiter;
    rest = bytes.sliced(weiter);
    return bytes.first(ende);
}

} // namespace

Dateikodierung jahresdatei_kodierung(QByteArrayView bytes) {
    QByteArrayView rest;
    QByteArrayView zeile = erste_zeile(bytes, rest);
    // rest can be source and target at once, since erste_zeile takes its view by value.
    if (zeile == k_jahresdatei_pruefkopf) zeile = erste_zeile(rest, rest);
    if (!zeile.startsWith('C')) return Dateikodierung::MacRoman;
    const qsizetype tab = zeile.indexOf('\t');
    // The name is the field between the first tab and the next one or the line's end; without a
    // tab it is empty and only the byte test below can lead to UTF-8.
    QByteArrayView name = tab < 0 ? QByteArrayView() : zeile.sliced(tab + 1);
    const qsizetype naechster = name.indexOf('\t');
    if (naechster >= 0) name = name.first(naechster);
    if (name == QByteArrayView("MacRoman")) return Dateikodierung::MacRoman;
    if (name == QByteArrayView("WindowsANSI")) return Dateikodierung::WindowsAnsi;
    // 0xC3 leads the UTF-8 form of the German umlauts and ß. The known names are compared first,
    // because in the single-byte sets the same byte is an ordinary character.
    if (name == QByteArrayView("UTF8") || bytes.contains('\xC3')) return Dateikodierung::Utf8;
    return Dateikodierung::MacRoman;
}

QString dekodiere(Dateikodierung kodierung, QByteArrayView bytes) {
    switch (kodierung) {
    case Dateikodierung::WindowsAnsi: return von_windows_ansi(bytes);
    case Dateikodierung::Utf8: return QString::fromUtf8(bytes);
    case Dateikodierung::MacRoman: break;
    }
    return von_macroman(bytes);
}

bool nicht_ascii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

QString importtext(QByteArrayView bytes, int computer) {
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(QByteArrayView(bom, 3))) return QString::fromUtf8(bytes.sliced(3));
    // Comes before the look at computer, so UTF-8 content wins over the format's setting: C3 A4 is
    // read as ä even for computer 1, not as two ANSI characters.
    if (ist_utf8_mit_sonderzeichen(bytes)) return QString::fromUtf8(bytes);
    // A format for UTF-8 files meeting bytes that are no UTF-8 reads them as Windows ANSI,
    // which has a character for each of them.
    if (computer == 1 || (computer == k_computer_utf8 && nicht_ascii(bytes))) return von_windows_ansi(bytes);
    // Only ASCII bytes get here for this code, as the line above took those with higher ones.
    if (computer == k_computer_utf8) return QString::fromUtf8(bytes);
    // Goes through MacRoman because there is no decoding table for the Atari set: 0x84 becomes
    // 0x8A, which decodes to ä.
    if (computer == 2) return von_macroman(atari_zu_macroman(bytes.toByteArray()));
    return von_macroman(bytes);
}

} // namespace zeichensaetze
