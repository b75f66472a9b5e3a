#include "core/model/daten_wandlung_buchung.h"

#include "core/base/zeichensaetze.h"
#include "core/model/buchungssatz_felder.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"

#include <algorithm>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstring>
#include <limits>

namespace daten_wandlung {
namespace {

using namespace felder;
namespace B = buchungssatz;

constexpr int k_anzahl_felder = B::k_anzahl;
constexpr std::int64_t k_ungueltige_nummer = 1000000000;
constexpr qsizetype k_laenge_buchungsnummer = 12;
constexpr qsizetype k_mindestlaenge_autodaten = 5;

void feld(QString& ziel, QStringView wert, bool mit_bel = false) {
    text(ziel, wert, mit_bel);
    ziel.append(k_tab);
}

void feld(QString& ziel, std::int64_t wert, bool leer_bei_null = false) {
    zahl(ziel, wert, leer_bei_null);
    ziel.append(k_tab);
}


void betrag(QString& ziel, double wert) {
    haenge_hexkommazahl_an(ziel, wert, 2);
    ziel.append(k_tab);
}

void ende(QString& ziel) { ziel.append(k_soh); }

// The bytes a record can take at most: the writer below stays within them.
struct Messer {
    qsizetype n = 0;
};
void feld(Messer& m, QStringView wert, bool = false) { m.n += wert.size() + 1; }
void feld(Messer& m, std::int64_t, bool = false) { m.n += 24; }
void betrag(Messer& m, double) { m.n += 32; }
void ende(Messer& m) { m.n += 1; }

// Writes a record's MacRoman bytes into room measured by Messer; gut turns false at a
// character MacRoman lacks (the text road then writes what the codec substitutes).
struct Rohzeile {
    char* p;
    bool gut = true;
};
void feld(Rohzeile& r, QStringView wert, bool mit_bel = false) {
    if (!r.gut) return;
    char* const ende = schreibe_text_macroman(r.p, wert, mit_bel);
    if (!ende) {
        r.gut = false;
        return;
    }
    *ende = '\t';
    r.p = ende + 1;
}
void feld(Rohzeile& r, std::int64_t wert, bool leer_bei_null = false) {
    r.p = schreibe_zahl(r.p, wert, leer_bei_null, '\t');
}
void betrag(Rohzeile& r, double wert) { r.p = schreibe_hexkommazahl(r.p, wert, 2, '\t'); }
void ende(Rohzeile& r) { *r.p++ = '\x01'; }

// A booking text goes the road of its characters.
template <class Ziel>
void feld(Ziel& z, const buchungs_text& text) {
    thread_local std::u16string puffer;
    feld(z, text.ansicht(puffer));
}

// Amount i (0 to 3) of the record.
double betrag_nr(const index_datum& d, std::size_t i) { return i < d.betraege.size() ? d.betraege[i] : 0.0; }

template <class Ziel>
void feld_an(Ziel& z, const index_datum& d, B::Feld f) {
    switch (f) {
    case B::datum: feld(z, d.datum, true); return;
    case B::nummer: feld(z, d.datensatz_nummer); return;
    case B::haushaltstyp: feld(z, d.haushaltstyp); return;
    case B::unter_typ: feld(z, d.unter_typ); return;
    case B::q_konto: feld(z, d.q_konto); return;
    case B::z_konto: feld(z, d.z_konto); return;
    case B::text: feld(z, d.e_text); return;
    case B::betrag: betrag(z, betrag_nr(d, 0)); return;
    case B::waehrung: feld(z, d.waehrung.value(0)); return;
    case B::vorzeichen: feld(z, d.vorzeichen); return;
    case B::zinsbuchung: feld(z, d.zinsbuchungsflag); return;
    case B::dauerauftrag: feld(z, d.dauer_auftrags_flag ? 1 : 0); return;
    case B::wiederholung: feld(z, d.dauerauftrags_wiederholung); return;
    case B::kontroll_flag: feld(z, d.kontroll_flag); return;
    case B::computer: feld(z, d.computer); return;
    case B::export_steuerung: feld(z, d.export_steuerung); return;
    case B::externes_konto: feld(z, d.externes_konto); return;
    case B::aktien_daten: feld(z, d.e_aktien_daten, true); return;
    case B::steuer_index: feld(z, d.steuer_index); return;
    case B::beleg_nr: feld(z, d.belgeg_nr); return;
    case B::betrag2: betrag(z, betrag_nr(d, 1)); return;
    case B::waehrung2: feld(z, d.waehrung.value(1)); return;
    case B::betrag3: betrag(z, betrag_nr(d, 2)); return;
    case B::waehrung3: feld(z, d.waehrung.value(2)); return;
    case B::betrag4: betrag(z, betrag_nr(d, 3)); return;
    case B::waehrung4: feld(z, d.waehrung.value(3)); return;
    case B::nutzer: feld(z, 1); return;
    case B::auto_daten: feld(z, d.e_auto_daten, true); return;
    case B::ende_der_felder: return;
    }
}

// The fields in their order, then the end mark.
template <class Ziel>
void postendaten_an(Ziel& z, const index_datum& d) {
    for (int n = 1; n <= B::k_anzahl; ++n) feld_an(z, d, static_cast<B::Feld>(n));
    ende(z);
}

// A booking text that is UTF-8 taken for MacRoman ("Geb√ºhr") comes back as written
// ("Gebühr"); any other text stays as it is.
void text_reparieren(index_datum& d) {
    if (!d.e_text.contains(QChar(0x221A)) && !d.e_text.contains(QChar(0x201A))) return;
    const QByteArray mac = zeichensaetze::nach_macroman(d.e_text.text());
    if (zeichensaetze::ist_utf8_mit_sonderzeichen(mac)) d.e_text = QString::fromUtf8(mac);
}

} // namespace

void haenge_postendaten_an(QString& z, const index_datum& d) {
    postendaten_an(z, d);
}

bool haenge_postendaten_an(QByteArray& z, const index_datum& d) {
    Messer m;
    postendaten_an(m, d);
    const qsizetype anfang = z.size();
    z.resize(anfang + m.n);
    Rohzeile r{z.data() + anfang};
    postendaten_an(r, d);
    if (r.gut) {
        z.truncate(r.p - z.constData());
        return true;
    }
    z.truncate(anfang);
    QString text;
    postendaten_an(text, d);
    zeichensaetze::haenge_macroman_an(z, text);
    return zeichensaetze::in_macroman(text);
}

void haenge_postendaten_utf8_an(QByteArray& z, const index_datum& d) {
    QString text;
    postendaten_an(text, d);
    z += text.toUtf8();
}

QString wandele_daten_postendaten_out(const index_datum* datensatz) {
    if (!datensatz) return QString();
    QString text;
    text.reserve(160 + datensatz->e_text.size());
    haenge_postendaten_an(text, *datensatz);
    return text;
}

namespace {

// The fields of a record text, read as the record's members need them.
struct Textfelder {
    std::array<QStringView, k_anzahl_felder + 1> f{};
    buchungs_text::Textplatz* platz = nullptr;
    QString text(int k) const { return f[static_cast<std::size_t>(k)].toString(); }
    void buchungstext(buchungs_text& ziel, int k) const { ziel = buchungs_text(f[static_cast<std::size_t>(k)]); }
    QString geteilt(int k) const { return geteilter_text(f[static_cast<std::size_t>(k)]); }
    void code(waehrungs_codes::Eintrag ziel, int k) const { ziel = geteilt(k); }
    std::int64_t ganzzahl64(int k) const { return felder::ganzzahl64(f[static_cast<std::size_t>(k)]); }
    double betrag(int k) const { return hexkommazahl_zu_doublezahl(f[static_cast<std::size_t>(k)]); }
    qsizetype laenge(int k) const { return f[static_cast<std::size_t>(k)].size(); }
    bool ist_eins(int k) const { return ist(f[static_cast<std::size_t>(k)], QLatin1Char('1')); }
};

bool nur_ascii(QByteArrayView b) {
    const char* p = b.data();
    const char* const ende = p + b.size();
#if defined(__SSE2__)
    for (; ende - p >= 16; p += 16)
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) != 0) return false;
#endif
    for (; p < ende; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// The same fields as raw bytes of a year file. Numbers are read from the bytes; a field of
// a UTF-8 file with a byte above 127 is decoded first, as its characters are not its bytes.
struct Bytefelder {
    const std::array<QByteArrayView, k_anzahl_felder + 1>& f;
    zeichensaetze::Dateikodierung kodierung;
    buchungs_text::Textplatz* platz = nullptr;

    QByteArrayView roh(int k) const { return f[static_cast<std::size_t>(k)]; }
    bool bytes_sind_zeichen(int k) const {
        return kodierung != zeichensaetze::Dateikodierung::Utf8 || nur_ascii(roh(k));
    }
    QString text(int k) const {
        const QByteArrayView b = roh(k);
        if (b.isEmpty()) return QString();
        // ASCII reads the same in every encoding of the year files.
        if (nur_ascii(b)) return QString::fromLatin1(b);
        // Inside a line a byte order mark is a character (the decoder drops a leading one).
        if (kodierung == zeichensaetze::Dateikodierung::Utf8 && b.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder utf8(QStringConverter::Utf8,
                                QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
            return utf8.decode(b);
        }
        return zeichensaetze::dekodiere(kodierung, b);
    }
    // ASCII goes into the booking text as it is, without a UTF-16 text in between; in the
    // room of the load's records where there is one.
    void buchungstext(buchungs_text& ziel, int k) const {
        const QByteArrayView b = roh(k);
        if (nur_ascii(b))
            buchungs_text::aus_latin1(ziel, b, platz);
        else if (kodierung == zeichensaetze::Dateikodierung::MacRoman)
            buchungs_text::aus_macroman(ziel, b, platz);
        else
            ziel = buchungs_text(text(k));
    }
    QString geteilt(int k) const {
        const QByteArrayView b = roh(k);
        if (b.isEmpty()) return QString();
        // A short ASCII field (a currency code) is compared without a text of its own.
        std::array<char16_t, 8> zeichen;
        if (b.size() > static_cast<qsizetype>(zeichen.size())) return geteilter_text(text(k));
        for (qsizetype i = 0; i < b.size(); ++i) {
            if (static_cast<unsigned char>(b[i]) >= 0x80) return geteilter_text(text(k));
            zeichen[static_cast<std::size_t>(i)] = static_cast<char16_t>(b[i]);
        }
        return geteilter_text(QStringView(zeichen.data(), b.size()));
    }
    // A currency code of ASCII bytes goes to its place without a text of its own.
    void code(waehrungs_codes::Eintrag ziel, int k) const {
        if (nur_ascii(roh(k)))
            ziel.setze_ascii(roh(k));
        else
            ziel = geteilt(k);
    }
    std::int64_t ganzzahl64(int k) const {
        return bytes_sind_zeichen(k) ? felder::ganzzahl64_roh(roh(k)) : felder::ganzzahl64(text(k));
    }
    double betrag(int k) const {
        return bytes_sind_zeichen(k) ? hexkommazahl_zu_doublezahl_roh(roh(k)) : hexkommazahl_zu_doublezahl(text(k));
    }
    qsizetype laenge(int k) const { return bytes_sind_zeichen(k) ? roh(k).size() : text(k).size(); }
    bool ist_eins(int k) const { return roh(k).size() == 1 && roh(k).front() == '1'; }
};

// A number beyond an int stops at its ends; the lowest is one above INT_MIN, so that every
// number a file gives has its negation (the lookups compare numbers without their sign).
int als_int(std::int64_t wert) {
    return static_cast<int>(std::clamp<std::int64_t>(wert, -std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::max()));
}

template <class Felder>
void fuelle(index_datum& d, const Felder& f, bool textreparatur) {
    d.datum = als_int(f.ganzzahl64(B::datum));
    const std::int64_t nummer = f.ganzzahl64(B::nummer);
    if (f.laenge(B::nummer) >= k_laenge_buchungsnummer || f.ist_eins(B::dauerauftrag))
        d.datensatz_nummer = nummer == k_ungueltige_nummer ? 0 : nummer;
    d.haushaltstyp = als_int(f.ganzzahl64(B::haushaltstyp));
    d.unter_typ = als_int(f.ganzzahl64(B::unter_typ));
    d.q_konto = als_int(f.ganzzahl64(B::q_konto));
    d.z_konto = als_int(f.ganzzahl64(B::z_konto));
    f.buchungstext(d.e_text, B::text);
    d.betraege[0] = f.betrag(B::betrag);
    f.code(d.waehrung[0], B::waehrung);
    // The rare fields in one block, beside the record where the load has room.
    using S = seltene_felder;
    S::Werte selten;
    d.vorzeichen = als_int(f.ganzzahl64(B::vorzeichen));
    selten.zahlen[S::k_zinsbuchung] = als_int(f.ganzzahl64(B::zinsbuchung));
    d.dauer_auftrags_flag = f.ist_eins(B::dauerauftrag);
    selten.zahlen[S::k_wiederholung] = als_int(f.ganzzahl64(B::wiederholung));
    d.kontroll_flag = als_int(f.ganzzahl64(B::kontroll_flag));
    selten.zahlen[S::k_computer] = als_int(f.ganzzahl64(B::computer));
    selten.zahlen[S::k_export_steuerung] = als_int(f.ganzzahl64(B::export_steuerung));
    selten.zahlen[S::k_externes_konto] = als_int(f.ganzzahl64(B::externes_konto));
    // Amounts 2 to 4, each with its currency behind it.
    for (std::size_t i = 1; i < 4; ++i) {
        const int k = B::betrag2 + 2 * static_cast<int>(i - 1);
        selten.zahlen[S::k_betrag_1 + i - 1] = f.betrag(k);
        f.code(d.waehrung[i], k + 1);
    }
    d.nutzer = als_int(f.ganzzahl64(B::nutzer));
    // Kept as the record had it: the line holds none.
    selten.zahlen[S::k_record_nr] = d.record_nr;
    const QString aktien = f.text(B::aktien_daten);
    const QString steuer = f.text(B::steuer_index);
    const QString beleg = f.text(B::beleg_nr);
    const QString autodaten =
        f.laenge(B::auto_daten) >= k_mindestlaenge_autodaten ? f.text(B::auto_daten) : QString();
    selten.texte[S::k_aktien_daten] = aktien;
    selten.texte[S::k_steuer_index] = steuer;
    selten.texte[S::k_belgeg_nr] = beleg;
    if (!autodaten.isEmpty()) {
        selten.texte[S::k_auto_daten] = autodaten;
        selten.zahlen[S::k_liter] = liter_aus_autodaten(autodaten);
        selten.zahlen[S::k_km] = km_aus_autodaten(autodaten);
    }
    d.selten.setze(selten, f.platz);
    if (textreparatur && !d.dauer_auftrags_flag) text_reparieren(d);
}

} // namespace

buchungs_zeiger wandele_daten_postendaten_in(QStringView text, bool textreparatur) {
    auto d = neue_buchung();
    if (text.startsWith(QLatin1Char('B'))) text = text.mid(2);

    // The fields; the end mark, or the end of the text, ends them.
    Textfelder f;
    Teiler teiler(text, k_tab);
    int anzahl = 0;
    while (anzahl < k_anzahl_felder && !teiler.ende()) {
        const QStringView v = teiler.naechstes();
        if (ist(v, k_soh)) break;
        f.f[static_cast<std::size_t>(++anzahl)] = v;
    }
    if (anzahl == 0) return d;
    fuelle(*d, f, textreparatur);
    return d;
}

buchungs_zeiger wandele_daten_postendaten_in(QByteArrayView bytes, zeichensaetze::Dateikodierung kodierung,
                                                          bool textreparatur, const buchungsspeicher::Speicher* speicher) {
    if (bytes.startsWith('B')) {
        // Two characters are skipped; in UTF-8 a byte above 127 may start a longer one.
        if (bytes.size() > 1 && kodierung == zeichensaetze::Dateikodierung::Utf8 &&
            static_cast<unsigned char>(bytes[1]) >= 0x80)
            return wandele_daten_postendaten_in(zeichensaetze::dekodiere(kodierung, bytes), textreparatur);
        bytes = bytes.sliced(std::min<qsizetype>(2, bytes.size()));
    }
    jahresdatei_pruefung::Buchungsfelder f;
    const char* p = bytes.data();
    const char* const ende = p + bytes.size();
    while (f.anzahl < k_anzahl_felder) {
        const void* tab = p < ende ? std::memchr(p, '\t', static_cast<std::size_t>(ende - p)) : nullptr;
        const char* feldende = tab ? static_cast<const char*>(tab) : ende;
        const QByteArrayView v(p, feldende - p);
        if (v == QByteArrayView("\x01")) break;
        f.feld[static_cast<std::size_t>(++f.anzahl)] = v;
        if (!tab) break;
        p = feldende + 1;
    }
    return wandele_daten_postendaten_in(f, kodierung, textreparatur, speicher);
}

buchungs_zeiger wandele_daten_postendaten_in(const jahresdatei_pruefung::Buchungsfelder& felder,
                                                          zeichensaetze::Dateikodierung kodierung, bool textreparatur,
                                                          const buchungsspeicher::Speicher* speicher) {
    auto d = speicher ? speicher->neu() : neue_buchung();
    if (felder.anzahl > 0) fuelle(*d, Bytefelder{felder.feld, kodierung, speicher ? speicher->textplatz() : nullptr}, textreparatur);
    return d;
}

} // namespace daten_wandlung
