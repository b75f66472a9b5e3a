/*
 * Converts amounts between doubles, a signed hexadecimal notation and decimal text, and reads and
 * writes the separated fields of a record. The parsing cores are templates over the view type, so
 * UTF-16 text and raw bytes follow the same rules; the writing cores are templates over the
 * target, a QString or a raw buffer. Numbers are built from their last digit backwards in Ziffern
 * and then appended in one go. Readers report no errors: they stop at the first character that
 * does not fit, and a field without digits gives 0. The functions that write to a raw buffer
 * return the position after their last byte and leave the room to the caller.
 */
#include "core/model/daten_wandlung.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/base/zeichensaetze.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace daten_wandlung {
namespace {

// Indexed by the number of decimals, so an index must lie in 0 to 9; the callers clamp or test it
// first.
constexpr std::array<std::uint64_t, 10> k_zehner = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull};

int hexwert(char16_t u) {
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}
int hexwert(QChar c) { return hexwert(c.unicode()); }
// A byte above 127 is no digit, as no character above 127 is.
char16_t einheit(char c) { return static_cast<unsigned char>(c); }
char16_t einheit(QChar c) { return c.unicode(); }

// The leading hexadecimal digits of a text; saturates instead of overflowing.
template <class Sicht>
std::uint64_t hex64(Sicht text) {
    std::uint64_t wert = 0;
    for (const auto c : text) {
        const int h = hexwert(einheit(c));
        if (h < 0) break;
        // Tested before the shift, while the top four bits can still be seen. Sixteen digits F fit
        // exactly; a further digit gives the maximum.
        if (wert > (std::numeric_limits<std::uint64_t>::max() >> 4))
            return std::numeric_limits<std::uint64_t>::max();
        wert = (wert << 4) | static_cast<std::uint64_t>(h);
    }
    return wert;
}

// Reads a sign, one digit for the number of decimals, then the whole part and the fraction in
// hexadecimal. In "+2C32" the last two digits are 0x32 = 50, divided by 100, and the C before them
// is 12, which makes 12.5. Texts of up to two characters, such as the writer's plain "0", give 0.
template <class Sicht>
double hexkomma(Sicht text) {
    const qsizetype n = text.size();
    if (n <= 2) return 0.0;
    const char16_t zaehler = einheit(text[1]);
    const int d = (zaehler >= '0' && zaehler <= '9') ? zaehler - '0' : 0;
    // A text too short for its stated decimals lends what it has, while the divisor stays: "+25"
    // gives 5 / 100 = 0.05.
    const qsizetype bruchlaenge = std::min<qsizetype>(d, n - 2);
    const double bruch = static_cast<double>(hex64(text.last(bruchlaenge))) /
                         static_cast<double>(k_zehner[static_cast<std::size_t>(d)]);
    const double ganz = static_cast<double>(hex64(text.sliced(2, n - 2 - bruchlaenge)));
    const double wert = ganz + bruch;
    return einheit(text[0]) == '-' ? -wert : wert;
}

// Skips leading spaces, takes one optional sign and reads decimal digits up to the first other
// character: "  -42x" gives -42, and a sign alone gives 0.
template <class Sicht>
std::int64_t ganzzahl_von(Sicht feld) {
    qsizetype i = 0;
    const qsizetype n = feld.size();
    while (i < n && einheit(feld[i]) == ' ')
        ++i;
    bool negativ = false;
    if (i < n && (einheit(feld[i]) == '-' || einheit(feld[i]) == '+')) {
        negativ = einheit(feld[i]) == '-';
        ++i;
    }
    std::uint64_t wert = 0;
    constexpr std::uint64_t grenze = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (; i < n; ++i) {
        const char16_t u = einheit(feld[i]);
        if (u < '0' || u > '9') break;
        wert = wert * 10 + static_cast<std::uint64_t>(u - '0');
        if (wert > grenze) {
            wert = grenze;
            break;
        }
    }
    const auto w = static_cast<std::int64_t>(wert);
    return negativ ? -w : w;
}

// Hexadecimal text read as a 32-bit two's complement value (only its last 32 bits count).
std::int32_t hex32(QStringView text) {
    std::uint32_t wert = 0;
    for (QChar c : text) {
        const int h = hexwert(c);
        if (h < 0) break;
        // Older digits are shifted out at the top, so both "FFFFFFFF" and "1FFFFFFFF" give -1.
        wert = (wert << 4) | static_cast<std::uint32_t>(h);
    }
    return static_cast<std::int32_t>(wert);
}

void anhaengen(QString& ziel, const char* p, qsizetype n) { ziel.append(QLatin1StringView(p, n)); }
// A buffer with room enough, written from its front.
struct Rohziel {
    char* p;
};
// Counterpart of the QString overload, so that the templates below can write to either target. It
// moves the position on and adds no terminating zero.
void anhaengen(Rohziel& ziel, const char* p, qsizetype n) {
    std::memcpy(ziel.p, p, static_cast<std::size_t>(n));
    ziel.p += n;
}

// Digits are gathered from the right end of a small buffer and appended at once.
struct Ziffern {
    // The longest number written here is a hexadecimal amount: sign, decimals digit, 16 and 9
    // digits and a closing character, 28 in all.
    std::array<char, 48> p{};
    std::size_t anfang = p.size();
    void vorne(char c) { p[--anfang] = c; }
    template <class Ziel>
    void an(Ziel& ziel) const {
        anhaengen(ziel, p.data() + anfang, static_cast<qsizetype>(p.size() - anfang));
    }
};

// Hexadecimal digits of the value in front of the buffer, at least mindestbreite of them.
void hex_vorne(Ziffern& z, std::uint64_t wert, int mindestbreite) {
    // The loop runs at least once, so 0 still gives one digit. With a width of 2, the value 5
    // becomes "05".
    int n = 0;
    do {
        z.vorne("0123456789ABCDEF"[wert & 0xF]);
        wert >>= 4;
        ++n;
    } while (wert != 0 && n < 20);
    for (; n < mindestbreite && n < 20; ++n)
        z.vorne('0');
}

template <class Ziel>
void haenge_hex_an(Ziel& ziel, std::uint64_t wert, int mindestbreite) {
    Ziffern z;
    hex_vorne(z, wert, mindestbreite);
    z.an(ziel);
}

// Text of the value in the fixed layout with d decimals, without a minus for a value that
// rounds to zero.
QString fest_langsam(double wert, int dezimalen) {
    QString t = QLocale::c().toString(wert, 'f', std::max(dezimalen, 0));
    if (t.startsWith(QLatin1Char('-'))) {
        // Looks for a digit other than 0; if there is none, "-0.00" becomes "0.00".
        bool null = true;
        for (QChar c : t)
            if (c.isDigit() && c != QLatin1Char('0')) null = false;
        if (null) t.remove(0, 1);
    }
    return t;
}

// The same for ordinary amounts without the formatter: the value in units of the last
// decimal, rounded, is exact below 1e11 unless it lies within 1/1000 of a half unit (the
// formatter rounds those ties away from zero, which the rounding here may miss).
QString fest(double wert, int dezimalen) {
    const int d = std::max(dezimalen, 0);
    if (d <= 9) {
        const double einheiten = wert * static_cast<double>(k_zehner[static_cast<std::size_t>(d)]);
        // NaN and infinity fail this comparison too and go to the formatter.
        if (std::fabs(einheiten) < 1e11) {
            const double rest = std::fabs(einheiten - std::trunc(einheiten));
            // For 12.345 with two decimals the units are about 1234.5, too near a half to trust,
            // so the formatter decides. For 12.34 they are about 1234, and the digits are taken
            // from that integer.
            if (std::fabs(rest - 0.5) > 1e-3) {
                const auto n = static_cast<std::int64_t>(std::llround(std::fabs(einheiten)));
                const auto teiler = static_cast<std::int64_t>(k_zehner[static_cast<std::size_t>(d)]);
                Ziffern z;
                std::int64_t bruch = n % teiler;
                for (int k = 0; k < d; ++k) {
                    z.vorne(static_cast<char>('0' + bruch % 10));
                    bruch /= 10;
                }
                if (d > 0) z.vorne('.');
                std::int64_t ganz = n / teiler;
                do {
                    z.vorne(static_cast<char>('0' + ganz % 10));
                    ganz /= 10;
                } while (ganz != 0);
                // The rounded value decides on the minus: -0.004 with two decimals gives n = 0 and
                // so "0.00".
                if (wert < 0 && n != 0) z.vorne('-');
                QString t;
                z.an(t);
                return t;
            }
        }
    }
    return fest_langsam(wert, dezimalen);
}

// Fields count from 1; a missing or empty one reads as 0.
double autodaten_feld(const QString& auto_daten, int k) {
    return felder::dezimal(felder::stueck(auto_daten, felder::k_bel, k));
}

// Writes the notation that hexkomma reads, back to front: closing character, fraction, whole part,
// number of decimals, sign. 12.5 with two decimals has t = 12 and w = 50 and gives "+2C32".
// Decimals outside 0 to 9 are clamped, and NaN is written as "0".
template <class Ziel>
void hexkommazahl_an(Ziel& ziel, double wert, int dezimalen, char danach = '\0') {
    const int d = std::clamp(dezimalen, 0, 9);
    const double m = std::fabs(wert);
    Ziffern z;
    if (danach) z.vorne(danach);
    if (std::isnan(m)) {
        z.vorne('0');
        z.an(ziel);
        return;
    }
    // Integer parts beyond 64 bits are cut to the largest one.
    constexpr double k_grenze = 1.8e19;
    const std::uint64_t v = k_zehner[static_cast<std::size_t>(d)];
    std::uint64_t t = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t w = 0;
    // The conversion to a 64-bit integer is defined only for values that fit, so larger ones,
    // infinity included, keep the maximum and a fraction of 0.
    if (m < k_grenze) {
        t = static_cast<std::uint64_t>(std::floor(m));
        w = static_cast<std::uint64_t>(
            std::floor((m - static_cast<double>(t)) * static_cast<double>(v) + 0.5));
    }
    // Rounding can fill the fraction up: 1.999 with two decimals gives w = 100, which carries to 2
    // and a fraction of 0. With no decimals v is 1, so this carry is what rounds to the whole
    // number.
    if (w >= v) {
        w = 0;
        if (t < std::numeric_limits<std::uint64_t>::max()) ++t;
    }
    // A value that rounds to zero loses its sign and its decimals digit, whatever dezimalen says.
    if (t == 0 && w == 0) {
        z.vorne('0');
        z.an(ziel);
        return;
    }
    // A number below 10^d needs at most d hexadecimal digits, so padding to d gives the fraction a
    // fixed width. The reader depends on it to find where the whole part ends.
    if (d > 0) hex_vorne(z, w, d);
    hex_vorne(z, t, 1);
    z.vorne(static_cast<char>('0' + d));
    z.vorne(wert < 0 ? '-' : '+');
    z.an(ziel);
}

} // namespace

void haenge_hexkommazahl_an(QString& ziel, double wert, int dezimalen) {
    hexkommazahl_an(ziel, wert, dezimalen);
}

// The buffer must hold up to 28 bytes. A danach of zero means no closing character, and the text
// is not zero-terminated.
char* schreibe_hexkommazahl(char* ziel, double wert, int dezimalen, char danach) {
    Rohziel r{ziel};
    hexkommazahl_an(r, wert, dezimalen, danach);
    return r.p;
}

QString double_zahl_zu_hexkommazahl(double wert, int dezimalen) {
    QString text;
    haenge_hexkommazahl_an(text, wert, dezimalen);
    return text;
}

double hexkommazahl_zu_doublezahl(QStringView text) {
    return hexkomma(text);
}

double hexkommazahl_zu_doublezahl_roh(QByteArrayView bytes) {
    return hexkomma(bytes);
}

// Reads another notation than hexkomma: no sign or decimals digit in front, but two's complement
// groups, the last breite digits being the fraction. "C32" with two decimals gives "12.50", or
// "1250" with ohne_punkt. A whole part of 0 is left out, so "32" gives ".50".
QString hexkommazahl_zu_zahl(const QString& text, int dezimalen, bool ohne_punkt) {
    const QString s = text.trimmed();
    const qsizetype n = s.size();
    const int breite = dezimalen <= 0 ? 0 : (dezimalen == 3 ? 3 : 2);

    if (breite == 0) {
        const std::int32_t ganz = hex32(s);
        return ganz == 0 ? QString() : QString::number(ganz);
    }

    // A group shorter than eight digits is negative if its first digit is 8 or more, and needs
    // leading F digits for hex32 to see that: "FB" becomes "FFFFFFFB", which is -5.
    auto vorzeichen_fuellen = [](QString teil) {
        if (teil.size() < 8 && !teil.isEmpty() && hexwert(teil[0]) >= 8)
            teil = QString(8 - teil.size(), QLatin1Char('F')) + teil;
        return teil;
    };
    // A text no longer than the fraction has an empty whole part, which reads as 0.
    const qsizetype ganzlaenge = std::max<qsizetype>(n - breite, 0);
    const std::int32_t g = hex32(vorzeichen_fuellen(s.left(ganzlaenge)));
    const std::int32_t f = hex32(vorzeichen_fuellen(s.mid(ganzlaenge)));

    QString ergebnis = g == 0 ? QString() : QString::number(g);
    if (!ohne_punkt) ergebnis += QLatin1Char('.');
    QString ziffern = QString::number(std::abs(static_cast<std::int64_t>(f)));
    if (ziffern.size() < dezimalen) ziffern = QString(dezimalen - ziffern.size(), QLatin1Char('0')) + ziffern;
    ergebnis += ziffern.right(dezimalen);
    // Otherwise the minus comes with the whole part. Here that part is left out, so the fraction
    // has to supply it: "CE" is -50 and gives "-.50".
    if (g == 0 && f < 0) ergebnis.prepend(QLatin1Char('-'));
    return ergebnis;
}

QString normiere_double_betrag(double wert, int dezimalen) {
    return fest(wert, dezimalen);
}

QString normierter_betrag(double wert, int dezimalen) {
    if (dezimalen <= 0) return fest(wert, 0);
    if (dezimalen == 1) return fest(wert, 1);
    QString t = fest(wert, dezimalen);
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    qsizetype ende = t.size();
    // Drops closing zeros but keeps two decimals: with four decimals, 12.5 gives "12.50" and
    // 12.345 gives "12.345".
    while (ende > punkt + 3 && t[ende - 1] == QLatin1Char('0'))
        --ende;
    t.truncate(ende);
    return t;
}

double km_aus_autodaten(const QString& auto_daten) {
    const double km = autodaten_feld(auto_daten, 1);
    // A 1 in field 2 marks the distance in field 1 as miles. The exact comparison holds because
    // the text "1" is parsed to exactly 1.0.
    return autodaten_feld(auto_daten, 2) == 1.0 ? km * 1.60934 : km;
}

double liter_aus_autodaten(const QString& auto_daten) {
    const double liter = autodaten_feld(auto_daten, 3);
    // Field 4 marks the quantity in field 3 in the same way, here as US gallons.
    return autodaten_feld(auto_daten, 4) == 1.0 ? liter * 3.7854118 : liter;
}

// ---------------------------------------------------------------- field helpers

namespace felder {

// Counts pieces from 1. Too few pieces or a k below 1 give an empty view, which a caller cannot
// tell from an empty piece. The result owns no characters, so the text must outlive it.
QStringView stueck(QStringView text, QChar trenner, int k) {
    Teiler teiler(text, trenner);
    QStringView feld;
    for (int i = 1; i <= k; ++i) {
        if (teiler.ende()) return {};
        feld = teiler.naechstes();
    }
    return feld;
}

std::int64_t ganzzahl64(QStringView feld) {
    return ganzzahl_von(feld);
}

std::int64_t ganzzahl64_roh_mehrstellig(QByteArrayView feld) {
    // Digits alone, as the writer gives dates and numbers; eighteen of them fit.
    if (feld.size() <= 18) {
        std::int64_t wert = 0;
        for (const char c : feld) {
            // Characters below '0' wrap round to large unsigned values, so one comparison catches
            // both sides. A sign or space sends the whole field to the general reader, from its
            // start.
            const unsigned ziffer = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
            if (ziffer > 9) return ganzzahl_von(feld);
            wert = wert * 10 + ziffer;
        }
        return wert;
    }
    return ganzzahl_von(feld);
}

// As a booking's numbers: one above INT_MIN at the lowest, so that its negation is an int.
int ganzzahl(QStringView feld) {
    return static_cast<int>(std::clamp<std::int64_t>(ganzzahl64(feld), -std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::max()));
}

// Marks out the number by hand and hands just that stretch to QLocale, so text behind it does no
// harm: "12.5 km" gives 12.5. Exponents and group separators end the number.
double dezimal(QStringView feld) {
    qsizetype i = 0;
    const qsizetype n = feld.size();
    while (i < n && feld[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < n && (feld[i] == QLatin1Char('-') || feld[i] == QLatin1Char('+'))) ++i;
    bool ziffer = false;
    // isDigit also accepts digits of other scripts; the second test keeps to ASCII.
    while (i < n && feld[i].isDigit() && feld[i].unicode() < 128) {
        ++i;
        ziffer = true;
    }
    if (i < n && feld[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && feld[i].unicode() >= '0' && feld[i].unicode() <= '9') {
            ++i;
            ziffer = true;
        }
    }
    if (!ziffer) return 0.0;
    bool ok = false;
    QString zahl = feld.mid(start, i - start).toString();
    if (zahl.endsWith(QLatin1Char('.'))) zahl.chop(1);
    const double wert = QLocale::c().toDouble(zahl, &ok);
    return ok ? wert : 0.0;
}

int hexzahl(QStringView feld) {
    return hex32(feld);
}

bool ist(QStringView feld, QChar zeichen) {
    return feld.size() == 1 && feld[0] == zeichen;
}

// Appends wert with each control character up to 10, and 13, turned into a space, because a TAB or
// chr(1) inside a field would read as a separator. With mit_bel, character 7 stays. The length is
// unchanged, and what ziel held before is not touched.
void text(QString& ziel, QStringView wert, bool mit_bel) {
    const auto steuerzeichen = [mit_bel](char16_t u) {
        return (u <= 10 || u == 13) && !(mit_bel && u == 7);
    };
    const qsizetype anfang = ziel.size();
    ziel.append(wert);
    for (qsizetype i = 0; i < wert.size(); ++i)
        if (steuerzeichen(wert[i].unicode())) ziel[anfang + i] = QChar(u' ');
}

namespace {

template <class Ziel>
void zahl_an(Ziel& ziel, std::int64_t wert, bool leer_bei_null, char danach = '\0') {
    Ziffern z;
    if (danach) z.vorne(danach);
    if (wert == 0) {
        if (!leer_bei_null) z.vorne('0');
        z.an(ziel);
        return;
    }
    // Negating as unsigned also works for the smallest 64-bit value, whose magnitude has no signed
    // counterpart.
    std::uint64_t betrag = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    while (betrag != 0) {
        z.vorne(static_cast<char>('0' + betrag % 10));
        betrag /= 10;
    }
    if (wert < 0) z.vorne('-');
    z.an(ziel);
}

} // namespace

void zahl(QString& ziel, std::int64_t wert, bool leer_bei_null) {
    zahl_an(ziel, wert, leer_bei_null);
}

char* schreibe_zahl(char* ziel, std::int64_t wert, bool leer_bei_null, char danach) {
    Rohziel r{ziel};
    zahl_an(r, wert, leer_bei_null, danach);
    return r.p;
}

char* schreibe_text_macroman(char* ziel, QStringView wert, bool mit_bel) {
    char* const ende = zeichensaetze::schreibe_macroman(ziel, wert);
    // A null means the conversion gave no result; it is passed on, so the caller must test for it
    // before writing further.
    if (!ende) return nullptr;
    // MacRoman keeps ASCII as it is and has no other byte below 32, so the control characters
    // are found among the bytes as they were among the characters.
    for (char* p = ziel; p < ende; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if ((u <= 10 || u == 13) && !(mit_bel && u == 7)) *p = ' ';
    }
    return ende;
}

void hex(QString& ziel, int wert) {
    // The cast to 32 bits keeps a negative value at eight digits: -1 gives "FFFFFFFF", which
    // hexzahl reads back as -1.
    haenge_hex_an(ziel, static_cast<std::uint32_t>(wert), 1);
}

// Hands out one shared QString for texts that keep recurring, so that equal fields need no storage
// of their own. The last eight new texts are kept, and a further one replaces the oldest entry
// even if that was just found again. The cache has no lock, so calls must not run on several
// threads at once.
QString geteilter_text(QStringView feld) {
    if (feld.isEmpty()) return QString();
    static std::array<QString, 8> zuletzt;
    static std::size_t naechster = 0;
    for (const QString& t : zuletzt)
        if (t == feld) return t;
    QString neu = feld.toString();
    zuletzt[naechster] = neu;
    naechster = (naechster + 1) % zuletzt.size();
    return neu;
}

} // namespace felder
} // namespace daten_wandlung
