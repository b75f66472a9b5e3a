#include "core/model/jahresdatei_pruefung.h"

#include "core/base/dateizugriff.h"
#include "core/base/zeichensaetze.h"
#include "core/model/kavelo_daten_texte.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jahresdatei_pruefung {
namespace {

constexpr QByteArrayView k_kopf = zeichensaetze::k_jahresdatei_pruefkopf;
constexpr QByteArrayView k_summe("T\tSUMME\t");
constexpr QByteArrayView k_crc("CRC=");

void zaehle(Zaehler& z, QByteArrayView zeile) {
    ++z[zeile.isEmpty() ? 0 : static_cast<unsigned char>(zeile.front())];
}

QByteArray schluessel(int art) {
    if (art == 0) return QByteArrayLiteral("leer");
    if ((art >= 'A' && art <= 'Z') || (art >= 'a' && art <= 'z')) return QByteArray(1, static_cast<char>(art));
    return QByteArrayLiteral("x") + QByteArray::number(art, 16).toUpper();
}

QByteArray summentext(const Zaehler& z, std::uint32_t crc) {
    QByteArray t(k_summe.data(), k_summe.size());
    for (int art = 0; art < 256; ++art) {
        if (z[static_cast<std::size_t>(art)] == 0) continue;
        t += schluessel(art);
        t += '=';
        t += QByteArray::number(z[static_cast<std::size_t>(art)]);
        t += '\t';
    }
    t += k_crc.data();
    t += QByteArray::number(crc, 16).toUpper().rightJustified(8, '0');
    return t;
}

constexpr int k_buchungsfelder = Buchungsfelder::k_anzahl;

// Splits the bytes from a of a booking line behind its letter and TAB at its TABs, up to e or,
// where bis_cr, the first CR before it: the fields into f, the rest into s. The line's end.
const char* teile(const char* a, const char* e, bool bis_cr, Buchungsfelder& f, Schnitt& s) {
    auto& feld = f.feld;
    int anzahl = 0;
    const char* anfang = a;
    const char* steuer = nullptr;
    bool zu_viele = false;
    const auto tab = [&](const char* stelle) {
        if (anzahl == k_buchungsfelder) {
            zu_viele = true;
            return;
        }
        feld[static_cast<std::size_t>(++anzahl)] = QByteArrayView(anfang, stelle - anfang);
        anfang = stelle + 1;
    };
    const char* p = a;
    const char* ende = nullptr;
#if defined(__SSE2__)
    // Sixteen bytes at a time; the bits of a block stop at its first CR. Most blocks hold no
    // byte below 14 but TABs, which one comparison tells.
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i sohs = _mm_set1_epi8('\x01');
    const __m128i nullen = _mm_setzero_si128();
    for (; e - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned t = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, tabs)));
        const unsigned klein =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, crs), block)));
        unsigned cr = 0;
        unsigned davor = 0xFFFFu;
        if (klein != t) {
            cr = bis_cr ? static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, crs))) : 0u;
            davor = cr != 0 ? (cr & (0u - cr)) - 1 : 0xFFFFu;
            const unsigned st = static_cast<unsigned>(_mm_movemask_epi8(
                                    _mm_or_si128(_mm_cmpeq_epi8(block, sohs), _mm_cmpeq_epi8(block, nullen)))) &
                                davor;
            if (st != 0 && !steuer) steuer = p + __builtin_ctz(st);
        }
        for (unsigned maske = t & davor; maske != 0; maske &= maske - 1)
            tab(p + __builtin_ctz(maske));
        if (cr != 0) {
            ende = p + __builtin_ctz(cr);
            break;
        }
    }
#endif
    for (; !ende && p < e; ++p) {
        if (*p == '\t') {
            tab(p);
        } else if (*p == '\r' && bis_cr) {
            ende = p;
        } else if ((*p == '\x01' || *p == '\0') && !steuer) {
            steuer = p;
        }
    }
    if (!ende) ende = e;
    f.anzahl = anzahl;
    s = {zu_viele, steuer, anfang};
    return ende;
}

} // namespace

Zeilenleser::Zeilenleser(QByteArrayView datei) : p_(datei.data()), n_(datei.size()) {
    // Without any LF, CR alone ends every line: the lines are found by memchr.
    nur_cr_ = n_ == 0 || !std::memchr(p_, '\n', static_cast<std::size_t>(n_));
}

bool Zeilenleser::naechste(Zeile& zeile) {
    if (pos_ >= n_) return false;
    qsizetype ende = pos_;
    const Schnitt* schnitt = nullptr;
    const char* const a = p_ + pos_;
    if (nur_cr_ && felder_ && n_ - pos_ >= 2 && (a[0] == 'B' || a[0] == 'D') && a[1] == '\t') {
        ende = teile(a + 2, p_ + n_, true, *felder_, schnitt_) - p_;
        schnitt = &schnitt_;
    } else if (nur_cr_) {
        const void* cr = std::memchr(a, '\r', static_cast<std::size_t>(n_ - pos_));
        ende = cr ? static_cast<const char*>(cr) - p_ : n_;
    } else {
        while (ende < n_ && p_[ende] != '\r' && p_[ende] != '\n')
            ++ende;
    }
    zeile = {QByteArrayView(a, ende - pos_), ++nummer_, schnitt};
    if (ende >= n_) {
        ohne_ende_ = true;
        pos_ = n_;
        return true;
    }
    pos_ = ende + 1;
    if (p_[ende] == '\r' && pos_ < n_ && p_[pos_] == '\n') ++pos_;
    return true;
}

namespace {
QString freie_kopie(const QString& kvd, QLatin1StringView endung) {
    const QString name = kvd + endung;
    if (!QFileInfo::exists(name)) return name;
    for (int n = 2;; ++n)
        if (!QFileInfo::exists(name + QStringLiteral("-%1").arg(n))) return name + QStringLiteral("-%1").arg(n);
}
} // namespace

QString kopie_vor_umstellung(const QString& kvd) { return freie_kopie(kvd, k_endung_vor_umstellung); }
QString kopie_abgelehnt(const QString& kvd) { return freie_kopie(kvd, k_endung_abgelehnt); }

QByteArray kopfzeile() { return QByteArray(k_kopf.data(), k_kopf.size()) + '\r'; }

QByteArray summenzeile(QByteArrayView davor) {
    Zaehler z{};
    Zeilenleser leser(davor);
    for (Zeile zeile; leser.naechste(zeile);)
        zaehle(z, zeile.bytes);
    return summentext(z, dateizugriff::crc32(davor)) + '\r';
}

void Summe::zeilen(QByteArrayView bytes) {
    crc_ = dateizugriff::crc32(bytes, crc_);
    const char* p = bytes.data();
    const char* ende = p + bytes.size();
    while (p < ende) {
        const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(ende - p));
        const char* zeilenende = cr ? static_cast<const char*>(cr) : ende;
        zaehle(anzahl_, QByteArrayView(p, zeilenende - p));
        p = zeilenende + 1;
    }
}

QByteArray Summe::zeile() const { return summentext(anzahl_, crc_) + '\r'; }

std::uint32_t Summe::pruefsumme_mit(QByteArrayView schluss) const { return dateizugriff::crc32(schluss, crc_); }

Ergebnis pruefe(QByteArrayView datei) {
    Ergebnis e;
    Zeilenleser leser(datei);
    e.nur_cr = leser.nur_cr();
    QByteArrayView erste;
    // Without CR alone the CRC goes line by line, each with one CR; that before the last line
    // is kept.
    std::uint32_t crc = 0;
    std::uint32_t crc_vor_zeile = 0;
    static const char k_cr = '\r';
    // Empty lines behind the closing line (line ends an editor added) are no content: the
    // closing line is the last line that is not empty.
    qsizetype letzte_nummer = 0;
    for (Zeile z; leser.naechste(z);) {
        if (z.nummer == 1) erste = z.bytes;
        zaehle(e.arten, z.bytes);
        e.zeilen = z.nummer;
        if (!z.bytes.isEmpty() || z.nummer == 1) {
            e.letzte_zeile = z.bytes;
            letzte_nummer = z.nummer;
            crc_vor_zeile = crc;
        }
        if (!e.nur_cr) {
            crc = dateizugriff::crc32(z.bytes, crc);
            crc = dateizugriff::crc32(QByteArrayView(&k_cr, 1), crc);
        }
    }
    e.ohne_ende = leser.ohne_ende();
    e.inhalt = e.zeilen;
    const bool mit_kopf = e.zeilen > 0 && erste == k_kopf;
    const bool mit_summe = e.zeilen > 0 && e.letzte_zeile.startsWith(k_summe);
    if (!mit_kopf && !mit_summe) return e;

    e.befund = Befund::Ungueltig;
    if (!mit_summe || e.ohne_ende) {
        e.grund = KAVELO_daten_texte::k_txt_pruefzeile_fehlt();
        return e;
    }
    e.inhalt = letzte_nummer - 1;
    // The empty lines behind it count under 0 as the sum line's count never does.
    e.arten[0] -= e.zeilen - letzte_nummer;
    Zaehler zaehler = e.arten;
    --zaehler[e.letzte_zeile.isEmpty() ? 0 : static_cast<unsigned char>(e.letzte_zeile.front())];
    if (e.nur_cr) {
        // The lines lie one after the other with one CR each: one pass over the bytes.
        crc = dateizugriff::crc32(QByteArrayView(datei.data(), e.letzte_zeile.data() - datei.data()));
    } else {
        crc = crc_vor_zeile;
    }
    e.crc_davor = crc;
    if (summentext(zaehler, crc) != e.letzte_zeile) {
        e.grund = KAVELO_daten_texte::k_txt_pruefsumme_falsch();
        return e;
    }
    if (!mit_kopf) {
        e.grund = KAVELO_daten_texte::k_txt_pruefzeile_fehlt();
        return e;
    }
    e.befund = Befund::Gueltig;
    return e;
}

namespace {

// The CRC-32 of the bytes going on from crc, and whether they hold an LF: piece by piece, so
// that each piece is read from memory once for both.
std::uint32_t crc_und_lf(QByteArrayView bytes, std::uint32_t crc, bool& lf) {
    constexpr qsizetype k_stueck = 64 << 10;
    for (qsizetype i = 0; i < bytes.size(); i += k_stueck) {
        const QByteArrayView stueck = bytes.sliced(i, std::min(k_stueck, bytes.size() - i));
        lf = lf || std::memchr(stueck.data(), '\n', static_cast<std::size_t>(stueck.size())) != nullptr;
        crc = dateizugriff::crc32(stueck, crc);
    }
    return crc;
}

// The counts a closing line gives, as summentext writes them, for the lines from anfang to it;
// false where it reads otherwise or gives more lines than there are bytes.
bool gegebene_zaehlung(const char* anfang, QByteArrayView zeile, Zaehler& z) {
    QByteArrayView rest = zeile.sliced(k_summe.size());
    while (!rest.startsWith(k_crc)) {
        const qsizetype gleich = rest.indexOf('=');
        const qsizetype tab = rest.indexOf('\t');
        if (gleich <= 0 || tab <= gleich) return false;
        const QByteArrayView name = rest.first(gleich);
        int art = -1;
        if (name == QByteArrayView("leer"))
            art = 0;
        else if (name.size() == 1)
            art = static_cast<unsigned char>(name.front());
        else if (name.size() == 3 && name.front() == 'x')
            art = static_cast<int>(name.sliced(1).toUInt(nullptr, 16));
        bool ok = false;
        const qsizetype anzahl = rest.sliced(gleich + 1, tab - gleich - 1).toLongLong(&ok);
        // Each line takes a byte at least.
        if (art < 0 || art > 255 || !ok || anzahl < 0 || anzahl > zeile.data() - anfang) return false;
        z[static_cast<std::size_t>(art)] = anzahl;
        rest = rest.sliced(tab + 1);
    }
    return true;
}

} // namespace

Ergebnis pruefe_enden(QByteArrayView datei) {
    const char* const anfang = datei.data();
    const char* const ende = anfang + datei.size();
    // The closing line: the last line that is not empty, ended by its CR.
    const char* schluss_ende = ende;
    while (schluss_ende > anfang && (schluss_ende[-1] == '\r' || schluss_ende[-1] == '\n'))
        --schluss_ende;
    const char* schluss = schluss_ende;
    while (schluss > anfang && schluss[-1] != '\r' && schluss[-1] != '\n')
        --schluss;
    const QByteArrayView letzte(schluss, schluss_ende - schluss);
    const bool mit_kopf = datei.size() > k_kopf.size() && datei.startsWith(k_kopf) && datei[k_kopf.size()] == '\r';
    if (schluss_ende == ende || schluss == anfang || !mit_kopf || !letzte.startsWith(k_summe)) return pruefe(datei);
    Ergebnis e;
    bool lf = false;
    e.crc_davor = crc_und_lf(QByteArrayView(anfang, schluss - anfang), 0, lf);
    lf = lf || std::memchr(schluss, '\n', static_cast<std::size_t>(ende - schluss)) != nullptr;
    const QByteArray crc_text = k_crc.toByteArray() + QByteArray::number(e.crc_davor, 16).toUpper().rightJustified(8, '0');
    if (lf || !letzte.endsWith(crc_text) || !gegebene_zaehlung(anfang, letzte, e.arten)) return pruefe(datei);
    e.befund = Befund::Gueltig;
    e.letzte_zeile = letzte;
    e.zaehlung_offen = true;
    return e;
}

bool zaehlung_stimmt(const Ergebnis& ergebnis, const Zaehler& gezaehlt) {
    return summentext(gezaehlt, ergebnis.crc_davor) == ergebnis.letzte_zeile;
}

} // namespace jahresdatei_pruefung

namespace jahresdatei_pruefung {
namespace {

namespace T = KAVELO_daten_texte;

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }
// The hexadecimal digits by byte, one look-up each.
constexpr auto k_hex = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    return t;
}();
bool ist_hex(char c) { return k_hex[static_cast<unsigned char>(c)]; }

// An amount as the writer gives it: empty, "0", or sign, count of decimals, hex digits.
bool ist_betrag(QByteArrayView f) {
    if (f.isEmpty() || (f.size() == 1 && f.front() == '0')) return true;
    if (f.size() < 3 || (f[0] != '+' && f[0] != '-') || !ist_ziffer(f[1])) return false;
    for (qsizetype i = 2; i < f.size(); ++i)
        if (!ist_hex(f[i])) return false;
    return f.size() - 2 >= (f[1] - '0') + 1;
}

// An internal number or code as the writer gives it: "0", or an optional minus and digits
// without a leading 0, within an int (the reader stops larger ones at its ends). Most are one
// digit.
[[gnu::always_inline]] inline bool ist_nummer(QByteArrayView f) {
    const char* p = f.data();
    qsizetype n = f.size();
    if (n == 1) return ist_ziffer(*p);
    if (n == 0) return false;
    if (*p == '-') {
        ++p;
        --n;
    }
    if (n < 1 || n > 10 || *p < '1' || *p > '9') return false;
    for (qsizetype i = 1; i < n; ++i)
        if (!ist_ziffer(p[i])) return false;
    return n < 10 || std::memcmp(p, "2147483647", 10) <= 0;
}

// The item, sub-item and account fields of a booking or standing order.
constexpr std::array<int, 4> k_nummernfelder{buchungssatz::haushaltstyp, buchungssatz::unter_typ,
                                             buchungssatz::q_konto, buchungssatz::z_konto};

bool ist_datum(QByteArrayView f, int jahr) {
    if (f.size() != 8) return false;
    int z[8];
    for (qsizetype i = 0; i < 8; ++i) {
        if (!ist_ziffer(f[i])) return false;
        z[i] = f[i] - '0';
    }
    const int monat = z[4] * 10 + z[5];
    const int tag = z[6] * 10 + z[7];
    if (jahr > 0 && z[0] * 1000 + z[1] * 100 + z[2] * 10 + z[3] != jahr) return false;
    return monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31;
}

// Ends with its end mark, and no end mark inside is followed by the start of another line
// (a record letter and TAB): two lines whose CR was lost.
bool endet_einmal_mit(QByteArrayView zeile, QByteArrayView marke) {
    if (!zeile.endsWith(marke)) return false;
    const qsizetype letzte = zeile.size() - marke.size();
    for (qsizetype i = zeile.indexOf(marke); i >= 0 && i < letzte; i = zeile.indexOf(marke, i + 1)) {
        const qsizetype n = i + marke.size();
        if (n + 1 < zeile.size() && zeile[n] >= 'A' && zeile[n] <= 'Z' && zeile[n + 1] == '\t') return false;
    }
    return true;
}

// Whether a booking or standing-order record begins inside the line behind its first byte, as
// a line of the file begins: "B" or "D", TAB, a date of eight digits, TAB. A field ending in
// such a letter before a field of eight digits never stands in a record the writer writes.
bool hat_satzanfang(QByteArrayView zeile) {
    for (qsizetype i = zeile.indexOf('\t', 2); i >= 0 && i + 9 < zeile.size(); i = zeile.indexOf('\t', i + 1)) {
        if (zeile[i - 1] != 'B' && zeile[i - 1] != 'D') continue;
        bool datum = zeile[i + 9] == '\t';
        for (qsizetype k = i + 1; datum && k < i + 9; ++k)
            datum = ist_ziffer(zeile[k]);
        if (datum) return true;
    }
    return false;
}

// A booking or standing order behind "B"/"D" and TAB, split by teile: TAB-ended fields, then
// chr(1) as the last byte.
QString buchungsfehler(QByteArrayView zeile, const Schnitt& s, int jahr, bool streng, bool buchung,
                       Buchungsfelder& f) {
    const qsizetype ende = zeile.size() - 1;
    if (zeile.size() < 2 || zeile[1] != '\t' || zeile[ende] != '\x01') return T::k_txt_grund_felder();
    // Every field ends with TAB, chr(1) stands only at the end.
    const char* const letztes = zeile.data() + ende;
    if (s.zu_viele || (s.steuer && s.steuer < letztes) || s.rest != letztes) return T::k_txt_grund_felder();
    auto& felder = f.feld;
    const int anzahl = f.anzahl;
    for (int k = anzahl + 1; k <= k_buchungsfelder; ++k)
        felder[static_cast<std::size_t>(k)] = QByteArrayView();
    if (anzahl == 0 || (streng && anzahl != k_buchungsfelder)) return T::k_txt_grund_felder();
    namespace B = buchungssatz;
    // Of an older version the fields of a record cut off and the next one's may together be
    // no more than a line carries.
    if (!streng && hat_satzanfang(zeile)) return T::k_txt_grund_felder();
    if (!ist_datum(felder[B::datum], buchung ? jahr : 0)) return T::k_txt_grund_datum();
    for (int i : {B::betrag, B::betrag2, B::betrag3, B::betrag4})
        if (i <= anzahl && !ist_betrag(felder[i])) return T::k_txt_grund_betrag();
    // Read otherwise, the booking would go to another item or account.
    for (int i : k_nummernfelder)
        if (!ist_nummer(felder[static_cast<std::size_t>(i)])) return T::k_txt_grund_nummer();
    return QString();
}

bool mit_nullbyte(QByteArrayView zeile) {
    return std::memchr(zeile.data(), '\0', static_cast<std::size_t>(zeile.size())) != nullptr;
}

// A line that passes holds no NUL byte (the split looks for them); one that fails is looked
// through for them, whose reason goes first.
QString buchungsgrund(QByteArrayView zeile, const Schnitt& s, int jahr, bool streng, Buchungsfelder& f) {
    const QString grund = buchungsfehler(zeile, s, jahr, streng, zeile.front() == 'B', f);
    if (grund.isEmpty()) return grund;
    f.anzahl = 0;
    return mit_nullbyte(zeile) ? T::k_txt_grund_nullbytes() : grund;
}

} // namespace

QString zeilenfehler(QByteArrayView zeile, int jahr, bool streng, Buchungsfelder* felder) {
    if (zeile.isEmpty() || (zeile.front() != 'B' && zeile.front() != 'D'))
        return zeilenfehler(Zeile{zeile}, jahr, streng, felder);
    if (!felder) {
        Buchungsfelder eigene;
        return zeilenfehler(zeile, jahr, streng, &eigene);
    }
    Schnitt s;
    felder->anzahl = 0;
    if (zeile.size() >= 2) teile(zeile.data() + 2, zeile.data() + zeile.size(), false, *felder, s);
    return buchungsgrund(zeile, s, jahr, streng, *felder);
}

bool ganze_buchungsfelder(QByteArrayView zeile, bool streng, Buchungsfelder& f) {
    namespace B = buchungssatz;
    f.anzahl = 0;
    if (zeile.size() < 2 || zeile[1] != '\t') return false;
    const char* p = zeile.data() + 2;
    const char* const ende = zeile.data() + zeile.size();
    while (f.anzahl < k_buchungsfelder && p < ende) {
        const void* tab = std::memchr(p, '\t', static_cast<std::size_t>(ende - p));
        if (!tab) break;
        const QByteArrayView v(p, static_cast<const char*>(tab) - p);
        if (mit_nullbyte(v) || v.contains('\x01')) break;
        f.feld[static_cast<std::size_t>(++f.anzahl)] = v;
        p = static_cast<const char*>(tab) + 1;
    }
    for (int k = f.anzahl + 1; k <= k_buchungsfelder; ++k)
        f.feld[static_cast<std::size_t>(k)] = QByteArrayView();
    // More fields than a record holds, or another record begun within: the fields behind its
    // letter may belong to another line.
    const bool mehr = f.anzahl == k_buchungsfelder && std::memchr(p, '\t', static_cast<std::size_t>(ende - p));
    bool traegt = !mehr && !hat_satzanfang(zeile) &&
                  f.anzahl >= (streng ? k_buchungsfelder : static_cast<int>(B::vorzeichen)) &&
                  !f.feld[B::waehrung].isEmpty();
    for (int k : k_nummernfelder)
        traegt = traegt && ist_nummer(f.feld[static_cast<std::size_t>(k)]);
    for (int k : {B::betrag, B::betrag2, B::betrag3, B::betrag4})
        traegt = traegt && (k > f.anzahl || ist_betrag(f.feld[static_cast<std::size_t>(k)]));
    if (!traegt) f.anzahl = 0;
    return traegt;
}

std::vector<QByteArray> verbundene_zeilen(QByteArrayView zeile, int jahr, bool streng, bool* abgeschnitten) {
    if (abgeschnitten) *abgeschnitten = false;
    const qsizetype n = zeile.size();
    const auto satzanfang = [&](qsizetype p) {
        return p + 1 < n && (zeile[p] == 'B' || zeile[p] == 'D') && zeile[p + 1] == '\t';
    };
    // The record from a to e, with its end mark or (ohne_marke) cut off behind a field's TAB
    // just before it: whole when the check takes it with that mark.
    Buchungsfelder felder;
    const auto ganz = [&](qsizetype a, qsizetype e, bool ohne_marke) {
        const QByteArrayView satz = zeile.sliced(a, e - a);
        if (!ohne_marke) return zeilenfehler(satz, jahr, streng, &felder).isEmpty();
        return ganze_buchungsfelder(satz, streng, felder) &&
               zeilenfehler(satz.toByteArray() + '\x01', jahr, streng, &felder).isEmpty();
    };
    // The ends of the whole records that begin at a, each at the next record's start or the
    // line's end.
    const auto enden = [&](qsizetype a, auto&& nimm) {
        qsizetype p = a + 2;
        for (int feld = 0; feld < k_buchungsfelder; ++feld) {
            const qsizetype tab = zeile.indexOf('\t', p);
            if (tab < 0) break;
            p = tab + 1;
            if (satzanfang(p) && ganz(a, p, true)) nimm(p);
            if (p < n && zeile[p] == '\x01' && (p + 1 == n || satzanfang(p + 1)) && ganz(a, p + 1, false)) nimm(p + 1);
        }
    };
    // Where a whole record ends (and the next begins), with the start of that record; taken in
    // the order of the line, each start reached by the records before it.
    std::map<qsizetype, qsizetype> vor{{0, -1}};
    for (auto it = vor.begin(); it != vor.end(); ++it) {
        const qsizetype a = it->first;
        if (satzanfang(a)) enden(a, [&](qsizetype e) { vor.emplace(e, a); });
    }
    std::vector<QByteArray> teile;
    const auto satz_von = [&](qsizetype a, qsizetype e) {
        QByteArray satz = zeile.sliced(a, e - a).toByteArray();
        if (!satz.endsWith('\x01')) satz += '\x01';
        return satz;
    };
    const auto ende = vor.find(n);
    if (ende != vor.end()) {
        if (ende->second == 0) return teile;
        for (qsizetype e = n; e > 0;) {
            const qsizetype a = vor.at(e);
            teile.insert(teile.begin(), satz_von(a, e));
            e = a;
        }
        return teile;
    }
    // Not every piece is whole: the line is split at each start of a record as the file's
    // lines begin ("B" or "D", TAB, a date of eight digits, TAB), and a piece that is no whole
    // record up to the next such start is left out. Of the ways through the line the one that
    // leaves out the fewest pieces; none when it takes no record.
    std::vector<qsizetype> anfaenge; // such starts behind the line's own
    for (qsizetype i = zeile.indexOf('\t', 2); i >= 0 && i + 9 < n; i = zeile.indexOf('\t', i + 1)) {
        if (!satzanfang(i - 1) || i - 1 < 1 || zeile[i + 9] != '\t') continue;
        bool datum = true;
        for (qsizetype k = i + 1; datum && k < i + 9; ++k)
            datum = ist_ziffer(zeile[k]);
        if (datum) anfaenge.push_back(i - 1);
    }
    // A record begun behind the last one's end mark and cut before its date's TAB (the file
    // ended there): a start of its own, the piece behind it left out.
    for (qsizetype p = std::max<qsizetype>(1, n - 10); p + 1 < n; ++p) {
        if (zeile[p - 1] != '\x01' || !satzanfang(p)) continue;
        bool ziffern = true;
        for (qsizetype k = p + 2; ziffern && k < n; ++k)
            ziffern = ist_ziffer(zeile[k]);
        if (ziffern && (anfaenge.empty() || anfaenge.back() < p)) anfaenge.push_back(p);
        break;
    }
    if (anfaenge.empty()) return teile;
    // From the line's end backwards: the fewest pieces left out from a start on, and the next step.
    struct Weg {
        int ausgelassen;
        qsizetype weiter;
        bool ganz;
    };
    std::map<qsizetype, Weg> weg{{n, {0, n, true}}};
    std::vector<qsizetype> knoten{0};
    for (qsizetype p = 1; p < n; ++p)
        if (satzanfang(p)) knoten.push_back(p);
    for (auto k = knoten.rbegin(); k != knoten.rend(); ++k) {
        const qsizetype a = *k;
        Weg bester{std::numeric_limits<int>::max(), n, false};
        enden(a, [&](qsizetype e) {
            const auto w = weg.find(e);
            if (w != weg.end() && w->second.ausgelassen < bester.ausgelassen) bester = {w->second.ausgelassen, e, true};
        });
        if (a == 0 || std::binary_search(anfaenge.begin(), anfaenge.end(), a)) {
            const auto naechster = std::upper_bound(anfaenge.begin(), anfaenge.end(), a);
            const qsizetype e = naechster == anfaenge.end() ? n : *naechster;
            const auto w = weg.find(e);
            if (w != weg.end() && w->second.ausgelassen + 1 < bester.ausgelassen)
                bester = {w->second.ausgelassen + 1, e, false};
        }
        if (bester.ausgelassen != std::numeric_limits<int>::max()) weg.emplace(a, bester);
    }
    const auto start = weg.find(0);
    if (start == weg.end()) return teile;
    for (qsizetype a = 0; a < n;) {
        const Weg& w = weg.at(a);
        if (w.ganz) teile.push_back(satz_von(a, w.weiter));
        a = w.weiter;
    }
    if (abgeschnitten) *abgeschnitten = !teile.empty() && start->second.ausgelassen > 0;
    return teile;
}

bool bekannte_art(char art) {
    return QByteArrayView("ABCDEFGHIKPSTWXZ").contains(art);
}

QString zeilenfehler(const Zeile& z, int jahr, bool streng, Buchungsfelder* felder) {
    const QByteArrayView zeile = z.bytes;
    if (z.schnitt) return buchungsgrund(zeile, *z.schnitt, jahr, streng, *felder);
    if (felder) felder->anzahl = 0;
    if (zeile.isEmpty()) return QString();
    if (zeile.front() == 'B' || zeile.front() == 'D') return zeilenfehler(zeile, jahr, streng, felder);
    if (mit_nullbyte(zeile)) return T::k_txt_grund_nullbytes();
    switch (zeile.front()) {
    case 'H':
    case 'K':
    case 'A':
        return endet_einmal_mit(zeile, "\x02\x08\x01") ? QString() : T::k_txt_grund_felder();
    case 'X':
        return endet_einmal_mit(zeile, "\x01\x08") ? QString() : T::k_txt_grund_felder();
    case 'W':
        for (qsizetype i = zeile.indexOf('\x08'); i >= 0 && i + 2 < zeile.size(); i = zeile.indexOf('\x08', i + 1))
            if (zeile[i + 1] >= 'A' && zeile[i + 1] <= 'Z' && zeile[i + 2] == '\t') return T::k_txt_grund_felder();
        return zeile.endsWith('\x08') ? QString() : T::k_txt_grund_felder();
    case 'E':
        for (const char c : zeile)
            if (static_cast<unsigned char>(c) < 0x20) return T::k_txt_grund_felder();
        return QString();
    case 'G': {
        const qsizetype tab = zeile.lastIndexOf('\t');
        for (qsizetype i = tab + 1; i < zeile.size(); ++i)
            if (zeile[i] != ' ') return T::k_txt_grund_felder();
        return QString();
    }
    case 'C':
    case 'I':
    case 'S':
    case 'P':
    case 'F':
    case 'T':
    case 'Z':
        return QString();
    default:
        return T::k_txt_grund_unbekannte_art();
    }
}

} // namespace jahresdatei_pruefung
