/*
 * Converts dates between the text the user types or reads and the number year * 10000 + month *
 * 100 + day, and moves such numbers by days or months. init() has to run first: it finds the order
 * and separator of the parts from the locale and stores them in Felder_dim and
 * Konstanten_definitionen, where the conversions read them on each call. checke_datum() takes
 * typed text through datum_zu_hexdatum(), which checks and completes it, and back through
 * datum_zu_textdatum(). The arithmetic works on the number alone, and lege_datum_fest() works out
 * the order of a column of foreign dates from its values.
 */
#include "core/base/datum.h"

#include "core/base/dienstprogramme_datum.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/transl.h"

#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

// Indexed by the month itself, so entry 0 is a filler; the 28 is not read, as monats_laenge() asks
// schaltjahr() for February.
constexpr std::array<int, 13> k_tage_je_monat = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int k_kein_datum = 19000000; // a moved date not above it is no date

// Days of a month; February by the year. A month outside 1-12 has none.
int monats_laenge(int monat, int jahr) {
    if (monat == 2) return Datum::schaltjahr(jahr);
    if (monat < 1 || monat > 12) return 0;
    return k_tage_je_monat[monat];
}

bool ist_ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool position_gueltig(int p) { return p >= 0 && p <= 2; }

// The n-th field (from 1) of a text divided by a separator; empty when there are fewer.
// Without a separator the whole text is the first field.
QStringView feld(QStringView text, QStringView trenner, int n) {
    if (trenner.isEmpty()) return n == 1 ? text : QStringView();
    qsizetype anfang = 0;
    // For "27.10.1999" and n = 2 the first round finds the dot at 2 and moves anfang to 3; the
    // second finds the next dot at 5 and returns the two characters between, "10".
    for (int i = 1;; ++i) {
        const qsizetype ende = text.indexOf(trenner, anfang);
        if (i == n) return ende < 0 ? text.mid(anfang) : text.mid(anfang, ende - anfang);
        if (ende < 0) return QStringView();
        anfang = ende + trenner.size();
    }
}

// Reads a whole number the way the platform's number conversion does: leading blanks,
// an optional sign, then digits up to the first other character. 0 when there are none
// or when the value does not fit.
class Zahl_leser {
public:
    // The state outlasts the call, so several pieces passed in turn are read as one number; a
    // character that ends the number in one piece also shuts out the later ones.
    void lies(QStringView teil) {
        for (QChar c : teil) {
            if (fertig_) return;
            zeichen(c);
        }
    }
    void zeichen(QChar c) {
        if (ist_ziffer(c)) {
            begonnen_ = true;
            wert_ = wert_ * 10 + (c.unicode() - '0');
            // Stopping at the first value above the int range also keeps the 64-bit sum from
            // overflowing, however many digits follow.
            if (wert_ > std::numeric_limits<int>::max()) ueberlauf_ = fertig_ = true;
        } else if (!begonnen_ && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            // leading white space
        } else if (!begonnen_ && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            // A sign starts the number, so a blank or a second sign after it ends the reading: "-
            // 5" gives 0.
            begonnen_ = true;
            negativ_ = c == QLatin1Char('-');
        } else {
            fertig_ = true;
        }
    }
    int wert() const {
        if (ueberlauf_) return 0;
        return static_cast<int>(negativ_ ? -wert_ : wert_);
    }

private:
    qint64 wert_ = 0;
    bool begonnen_ = false;
    bool negativ_ = false;
    bool fertig_ = false;
    bool ueberlauf_ = false;
};

int lies_zahl(QStringView text) {
    Zahl_leser l;
    l.lies(text);
    return l.wert();
}

// Leading hexadecimal digits as a number; 0 when the value does not fit.
qint64 lies_hex(QStringView text) {
    qint64 wert = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        int z;
        if (u >= u'0' && u <= u'9')
            z = u - u'0';
        else if (u >= u'a' && u <= u'f')
            z = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            z = u - u'A' + 10;
        else
            break;
        wert = wert * 16 + z;
        if (wert > std::numeric_limits<int>::max()) return 0;
    }
    return wert;
}

// "00" + n, right two characters.
QString zwei_stellen(int n) {
    n = std::abs(n) % 100;
    const QChar z[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(z, 2);
}

// The decimal digits of a number in a small buffer, without allocating.
struct Ziffern {
    // The longest int, -2147483648, has 11 characters and fits.
    char16_t z[12];
    int n = 0;
    explicit Ziffern(int wert) {
        char puffer[12];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
        n = static_cast<int>(r.ptr - puffer);
        for (int i = 0; i < n; ++i)
            z[i] = static_cast<char16_t>(puffer[i]);
    }
    // Points into this object, which must outlive the view and each part cut from it.
    QStringView view() const { return QStringView(z, n); }
};

} // namespace

Datum::Datum() = default;

void Datum::init(const QString& test_datum) {
    // The short date of 27 October 1999 in the system's format; a month name in the format
    // stands for the month's number. No locale set (unset, C or POSIX) is no choice of the
    // user: the program's own German order and separator apply.
    const QLocale ort;
    QString format = ort.language() == QLocale::C ? QStringLiteral("dd.MM.yyyy") : ort.dateFormat(QLocale::ShortFormat);
    // The four letters go first: replacing "MMM" in "MMMM" would leave "MMM", again a month name,
    // and the month's digits would be missing from the sample.
    format.replace(QLatin1String("MMMM"), QLatin1String("MM")).replace(QLatin1String("MMM"), QLatin1String("MM"));
    // 27, 10 and 1999 or 99 differ from each other, so each number in the sample tells which field
    // it is.
    const QString probe = QDate(1999, 10, 27).toString(format);

    std::array<QString, 3> teile;
    QString trenner1;
    int trenner = 0;
    for (QChar c : probe) {
        if (ist_ziffer(c)) {
            teile[trenner] += c;
        } else if (trenner < 2) {
            if (trenner == 0) trenner1 = c;
            ++trenner;
        }
    }

    const QLatin1String tag(QLatin1String("27")), monat(QLatin1String("10"));
    // For "10/27/99" the day is at 1 and the month at 0; the year takes the place left over, 2.
    const int tag_pos = teile[0] == tag ? 0 : (teile[1] == tag ? 1 : 2);
    const int monats_pos = teile[1] == monat ? 1 : (teile[0] == monat ? 0 : 2);
    int jahres_pos = 0;
    for (int p = 2; p >= 0; --p) {
        if (p != tag_pos && p != monats_pos) {
            jahres_pos = p;
            break;
        }
    }
    Felder_dim::tag_index = tag_pos;
    Felder_dim::monats_index = monats_pos;
    Felder_dim::jahres_index = jahres_pos;
    // The order as codes by position, 0 day, 1 month, 2 year, joined by dots whatever the
    // separator is: month/day/year becomes "1.0.2".
    std::array<QString, 3> codes;
    codes[tag_pos] = QStringLiteral("0");
    codes[monats_pos] = QStringLiteral("1");
    codes[jahres_pos] = QStringLiteral("2");
    Felder_dim::e_datums_format = codes[0] + QLatin1Char('.') + codes[1] + QLatin1Char('.') + codes[2];
    Konstanten_definitionen::datum_trenner = trenner1;

    us_datumtrenner = QStringLiteral("/");
    eu_datumtrenner = QStringLiteral(".");

    QDate heute;
    if (!test_datum.isEmpty()) {
        // 19991027 splits into 1999, 10 and 27. Text that is no number gives 0 and, like an
        // impossible day, falls back to the current date below.
        const int t = test_datum.toInt();
        heute = QDate(t / 10000, (t / 100) % 100, t % 100);
    }
    aktuelles_datum = heute.isValid() ? heute : QDate::currentDate();
    aktuelles_jul_dat = Dienstprogramme::berechne_jul_zinsdatum(aktuelles_datum.year() * 10000 +
                                                                aktuelles_datum.month() * 100 + aktuelles_datum.day());
}

int Datum::jahr() const { return aktuelles_datum.year(); }

// The arguments come by meaning and are placed by position: 27, 10, 1999 with the month first and
// "/" give "10/27/1999". Their contents are not checked; a position outside 0 to 2 gives an empty
// text.
QString Datum::verbinde_in_systemreihenfolge(const QString& tag, const QString& monat, const QString& jahr) const {
    const int t = Felder_dim::tag_index, m = Felder_dim::monats_index, j = Felder_dim::jahres_index;
    if (!position_gueltig(t) || !position_gueltig(m) || !position_gueltig(j)) return QString();
    std::array<const QString*, 3> teile{};
    teile[t] = &tag;
    teile[m] = &monat;
    teile[j] = &jahr;
    const QString& trenner = Konstanten_definitionen::datum_trenner;
    QString ergebnis;
    ergebnis.reserve(tag.size() + monat.size() + jahr.size() + 2 * trenner.size());
    for (int i = 0; i < 3; ++i) {
        if (i > 0) ergebnis += trenner;
        if (teile[i]) ergebnis += *teile[i];
    }
    return ergebnis;
}

// A leading 0 marks hexadecimal digits, other text is read as decimal: "013109F3" and "19991027"
// both stand for 27 October 1999. Values not above k_grund_datum give an empty text.
QString Datum::hex_zu_textdatum(const QString& gespeichert) {
    const QStringView text(gespeichert);
    const qint64 wert = text.startsWith(QLatin1Char('0')) ? lies_hex(text) : lies_zahl(text);
    if (wert <= Konstanten_definitionen::k_grund_datum) return QString();
    return datum_zu_textdatum(static_cast<int>(wert));
}

// Cuts the decimal digits by place, so the number needs eight of them. Whether the day exists is
// not checked: 19990231 comes out as 31 February.
QString Datum::datum_zu_textdatum(int datum) {
    const int t = Felder_dim::tag_index, m = Felder_dim::monats_index, j = Felder_dim::jahres_index;
    const Ziffern z(datum);
    if (!position_gueltig(t) || !position_gueltig(m) || !position_gueltig(j)) {
        meldungen::meldung(z.view().toString() + QStringLiteral(" : ") + QString::number(j));
        return QString();
    }
    // Day: the last two digits, month: digits 5 and 6, year: the first four.
    const QStringView ziffern = z.view();
    std::array<QStringView, 3> teile;
    teile[t] = ziffern.right(2);
    teile[m] = ziffern.mid(4, 2);
    teile[j] = ziffern.left(4);
    const QString& trenner = Konstanten_definitionen::datum_trenner;
    QString ergebnis;
    ergebnis.reserve(8 + 2 * trenner.size());
    ergebnis.append(teile[0]).append(trenner).append(teile[1]).append(trenner).append(teile[2]);
    return ergebnis;
}

// The list is indexed by the month number, so October is entry 10; a number outside the list gives
// an empty name. The month's two digits follow the semicolon.
QString Datum::aktueller_monat() const {
    const int monat = aktuelles_datum.month();
    const QStringList& namen = Konstanten_definitionen::monate;
    const QString name = monat >= 0 && monat < namen.size() ? namen.at(monat) : QString();
    return Stringfunktionen::Mid_str(Stringfunktionen::Space(12), name, 1, 0) + QLatin1Char(';') +
           zwei_stellen(monat);
}

QString Datum::aktueller_tag() const {
    // QDate counts Monday 1 to Sunday 7, the table Sunday 1 to Saturday 7.
    const int wochentag = aktuelles_datum.dayOfWeek() % 7 + 1;
    // Sunday gives 7 % 7 + 1 = 1, Wednesday 3 % 7 + 1 = 4. The number behind the semicolon is the
    // day of the month, not this weekday number.
    const QStringList& namen = Konstanten_definitionen::wochentage;
    const QString name = wochentag < namen.size() ? namen.at(wochentag) : QString();
    return Stringfunktionen::Mid_str(Stringfunktionen::Space(10), name, 1, 0) + QLatin1Char(';') +
           zwei_stellen(aktuelles_datum.day());
}

// Besides giving the year it sets the shared length of February in k_monats_tage; ak_datum() and
// datum_zu_hexdatum() call it and so refresh that entry too.
QString Datum::aktuelles_jahr() {
    const int jahr = aktuelles_datum.year();
    Konstanten_definitionen::k_monats_tage[2] = schaltjahr(jahr);
    return QString::number(jahr);
}

QString Datum::ak_datum(bool als_zahl) {
    const QString jahr = aktuelles_jahr();
    if (als_zahl)
        return QString::number(aktuelles_datum.year() * 10000 + aktuelles_datum.month() * 100 + aktuelles_datum.day());
    return verbinde_in_systemreihenfolge(zwei_stellen(aktuelles_datum.day()), zwei_stellen(aktuelles_datum.month()),
                                         jahr);
}

// Converts without checking: "7.3.1999" is read as 1999, 0, 3, 0, 7 and gives 19990307, and 31
// February passes through. Invalid positions or an empty text give 0.
int Datum::datumstring_zu_zahl(const QString& textdatum) {
    const int t = Felder_dim::tag_index, m = Felder_dim::monats_index, j = Felder_dim::jahres_index;
    if (!position_gueltig(t) || !position_gueltig(m) || !position_gueltig(j)) return 0;
    const QStringView text(textdatum);
    const QStringView trenner(Konstanten_definitionen::datum_trenner);
    std::array<QStringView, 3> teile = {feld(text, trenner, 1), feld(text, trenner, 2), feld(text, trenner, 3)};

    // Year, month and day joined and read as one number; a one-digit month or day is
    // read as if it had a leading zero.
    Zahl_leser leser;
    // One reader takes the three parts, so a foreign character in the year, even a blank behind
    // it, ends the number there: "1999 " leaves 1999 without month and day.
    leser.lies(teile[j]);
    for (const QStringView teil : {teile[m], teile[t]}) {
        if (teil.size() == 1) leser.zeichen(QLatin1Char('0'));
        leser.lies(teil);
    }
    return leser.wert();
}

// Checks typed text in the system order and fills missing parts from the present day. The result
// is decimal digits such as "19991027", or "M001" for input it refuses. With dauerauftrag the day
// may go up to 31 in any month.
QString Datum::datum_zu_hexdatum(bool dauerauftrag, const QString& eingabe) {
    const QString fehler = QStringLiteral("M001");
    (void)aktuelles_jahr();
    const int uhr = aktuelles_datum.isValid() ? aktuelles_datum.year() * 10000 + aktuelles_datum.month() * 100 + aktuelles_datum.day() : 0;
    // gegenwart, when set, is asked with the clock's date as a number and may name another present
    // day; an answer that is no valid date leaves the clock's date in force.
    const int g = gegenwart && uhr > 0 ? gegenwart(uhr) : uhr;
    const QDate gesetzt(g / 10000, g / 100 % 100, g % 100);
    const QDate heute = g != uhr && gesetzt.isValid() ? gesetzt : aktuelles_datum;
    const QString jahr_heute = QString::number(heute.year());
    if (eingabe.isEmpty())
        return QString::number(heute.year() * 10000 + heute.month() * 100 + heute.day());

    const int t = Felder_dim::tag_index, m = Felder_dim::monats_index, j = Felder_dim::jahres_index;
    if (!position_gueltig(t) || !position_gueltig(m) || !position_gueltig(j)) return fehler;

    const QString& trenner = Konstanten_definitionen::datum_trenner;
    const bool hat_trenner = !trenner.isEmpty();
    std::array<QString, 3> teile;
    int teil = 0;
    for (QChar c : eingabe) {
        if (ist_ziffer(c)) {
            // Digits are not split by count: with the day first, "271099" fails at its third
            // digit, as a separator has to end each part.
            if (teile[teil].size() >= (teil == j ? 4 : 2)) return fehler;
            teile[teil] += c;
        } else if (hat_trenner && c == trenner.at(0)) {
            // A third separator would lead past the three parts.
            if (teil == 2) return fehler;
            ++teil;
        } else if (c != QLatin1Char(' ')) {
            return fehler;
        }
    }
    // Kept as typed, before completion and the range checks, so it also holds the parts of a date
    // refused below.
    e_datumsfelder = teile;

    // Year: completed from the current year; two or three digits stay within 50 years of it.
    const int jahr_heute_wert = heute.year();
    const QString& j_teil = teile[j];
    QString jahr_text;
    int jahr;
    if (j_teil.size() == 4) {
        jahr_text = j_teil;
        jahr = j_teil.toInt();
    } else {
        // The missing front digits come from the current year: in 2024 "7" becomes 2027, and an
        // empty part becomes 2024.
        const qsizetype vorne = j_teil.isEmpty() ? jahr_heute.size() : 4 - j_teil.size();
        jahr = (jahr_heute.left(vorne) + j_teil).toInt();
        // In 2024 "70" becomes 2070, 46 years ahead, and stays; "99" becomes 2099, 75 years ahead,
        // and drops to 1999.
        if ((j_teil.size() == 2 || j_teil.size() == 3) && std::abs(jahr - jahr_heute_wert) > 50) jahr -= 100;
        jahr_text = QString::number(jahr);
    }

    // Missing month and day come from the present day: on 27 October 1999, typing just "5" with
    // the day first gives 19991005.
    QString monat_text = teile[m];
    if (monat_text.isEmpty())
        monat_text = zwei_stellen(heute.month());
    else if (monat_text.size() == 1)
        monat_text.prepend(QLatin1Char('0'));
    const int monat = monat_text.toInt();
    if (monat < 1 || monat > 12) return fehler;

    QString tag_text = teile[t];
    if (tag_text.isEmpty())
        tag_text = zwei_stellen(heute.day());
    else if (tag_text.size() == 1)
        tag_text.prepend(QLatin1Char('0'));
    const int tag = tag_text.toInt();
    if (tag < 1) return fehler;
    // Comes after the year is complete, because the length of February depends on it. 31 April is
    // refused here unless dauerauftrag is set.
    if (tag > (dauerauftrag ? 31 : monats_laenge(monat, jahr))) return fehler;

    return jahr_text + monat_text + tag_text;
}

QString Datum::checke_datum(const QString&, const QString& eingabe) {
    const QString& trenner = Konstanten_definitionen::datum_trenner;
    QString text = eingabe;
    const bool hat_systemtrenner = !trenner.isEmpty() && eingabe.contains(trenner);
    const bool us = !us_datumtrenner.isEmpty() && eingabe.contains(us_datumtrenner);
    const bool eu = !eu_datumtrenner.isEmpty() && eingabe.contains(eu_datumtrenner);
    // Text holding the system's separator is taken as it stands, even if another mark occurs as
    // well; when both foreign marks occur without it, the slash wins.
    if (eingabe.size() >= 2 && !hat_systemtrenner && (us || eu)) {
        // Rewrite month/day/year or day.month.year into the system order.
        const QStringView t = us ? QStringView(us_datumtrenner) : QStringView(eu_datumtrenner);
        const QString erstes = feld(eingabe, t, 1).toString();
        const QString zweites = feld(eingabe, t, 2).toString();
        const QString jahr = feld(eingabe, t, 3).toString();
        // With German settings "10/27/1999" has the month first and turns into "27.10.1999" before
        // the check.
        text = us ? verbinde_in_systemreihenfolge(zweites, erstes, jahr)
                  : verbinde_in_systemreihenfolge(erstes, zweites, jahr);
    }
    const QString ergebnis = datum_zu_hexdatum(false, text);
    // An error starts with M and a date with a digit, which tells the two apart; the date goes
    // back as text with its missing parts filled in.
    if (ergebnis.startsWith(QLatin1Char('M'))) return ergebnis;
    return datum_zu_textdatum(ergebnis.toInt());
}

// reihenfolge names the meaning of each field, split at dots: "1.0.2" with "10/27/1999" puts 10
// into slot 1 and 27 into slot 0, so the result is day, month, year joined by the system
// separator. It needs three codes, since a missing one reads as 0 and takes the day's slot.
QString Datum::wandele_datum_in_normalform(const QString& trenner, const QString& reihenfolge,
                                           const QString& textdatum) const {
    std::array<QStringView, 3> teile;
    for (int i = 1; i <= 3; ++i) {
        const int code = lies_zahl(feld(reihenfolge, u".", i));
        if (position_gueltig(code)) teile[code] = feld(textdatum, trenner, i);
    }
    const QString& system_trenner = Konstanten_definitionen::datum_trenner;
    QString ergebnis;
    ergebnis.append(teile[0]).append(system_trenner).append(teile[1]).append(system_trenner).append(teile[2]);
    return ergebnis;
}

// Returns the length of February, not a yes or no: 29 for 2024 and 2000, 28 for 1900, as a full
// century counts just when 400 divides it.
int Datum::schaltjahr(int jahr) {
    return (jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0)) ? 29 : 28;
}

namespace {
// year * 10000 + month * 100 + day when that is above 19000000, else 0.
int neues_datum_oder_null(qint64 jahr, qint64 monat, qint64 tag) {
    const qint64 datum = jahr * 10000 + monat * 100 + tag;
    return datum > k_kein_datum && datum <= std::numeric_limits<int>::max() ? static_cast<int>(datum) : 0;
}

// Stepping also leads a month outside 1 to 12 back into the range, so the day loops below, which
// count 0 days for such a month, still come to an end.
void naechster_monat(int& monat, int& jahr) {
    if (monat >= 12) {
        monat = 1;
        ++jahr;
    } else {
        ++monat;
    }
}

void voriger_monat(int& monat, int& jahr) {
    if (monat <= 1) {
        monat = 12;
        --jahr;
    } else {
        --monat;
    }
}
} // namespace

// A b other than 0 takes precedence and moves by its absolute value in months. Otherwise a
// negative a counts days and a positive one months: from 19991027, a = 3 gives 20000127 and a = -5
// gives 19991101. The move never goes backwards.
int Datum::berechne_neues_datum(int datum, int a, int b) {
    qint64 monate = 0;
    qint64 tage = 0;
    if (b != 0)
        monate = std::abs(qint64(b));
    else if (a < 0)
        tage = -qint64(a);
    else
        monate = a;

    int jahr = datum / 10000;
    int monat = (datum / 100) % 100;
    qint64 tag = datum % 100;
    if (monate != 0) {
        // The day stays, also beyond the end of a shorter month.
        const qint64 m = monat + monate;
        // Counting months from 0 makes the division work: October plus 3 is 13, (13 - 1) / 12 adds
        // one year and (13 - 1) % 12 + 1 is January.
        const qint64 j = jahr + (m - 1) / 12;
        return neues_datum_oder_null(j, (m - 1) % 12 + 1, tag);
    }
    tag += tage;
    // 27 October plus 5 days is 32; taking off October's 31 leaves 1 November. The length is taken
    // off before the month advances, as it belongs to the month being left.
    while (tag > monats_laenge(monat, jahr)) {
        tag -= monats_laenge(monat, jahr);
        naechster_monat(monat, jahr);
    }
    return neues_datum_oder_null(jahr, monat, tag);
}

// Here the sign of tage gives the direction, unlike in berechne_neues_datum(). A result before
// 1900 or beyond the int range gives 0.
int Datum::berechne_neues_datum_mit_tagen(int datum, int tage) {
    int jahr = datum / 10000;
    int monat = (datum / 100) % 100;
    qint64 tag = datum % 100 + qint64(tage);
    if (tag > 0) {
        while (tag > monats_laenge(monat, jahr)) {
            tag -= monats_laenge(monat, jahr);
            naechster_monat(monat, jahr);
        }
    } else {
        // Going back, the month changes first, because the days to add are those of the earlier
        // month: 20000101 minus 1 gives day 0, then December 1999 adds 31, so 19991231.
        while (tag < 1) {
            voriger_monat(monat, jahr);
            tag += monats_laenge(monat, jahr);
        }
    }
    return neues_datum_oder_null(jahr, monat, tag);
}

namespace {
// The separator of a text that begins like a date: digits, a mark that is no letter, digit
// or blank, and a digit; empty for any other text (a heading, a sum line, a bare number).
QString datums_trenner_von(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    while (i < text.size() && ist_ziffer(text[i])) ++i;
    if (i == 0 || i + 1 >= text.size()) return QString();
    const QChar t = text[i];
    // "27.10.99" gives the dot, while "1. Quartal" gives nothing because a blank follows the mark.
    if (t.isLetterOrNumber() || t.isSpace() || !ist_ziffer(text[i + 1])) return QString();
    return QString(t);
}
} // namespace

// Returns the order of day, month and year in a column as codes 0, 1 and 2. erkannt may be null;
// it becomes true when the values, or vorgabe among several fitting orders, settle the matter, and
// stays false for a guess.
QString Datum::lege_datum_fest(const QList<QStringList>& zeilen, int spalte, bool* erkannt, const QString& vorgabe) {
    if (erkannt) *erkannt = false;
    QString trenner;
    std::array<int, 3> groesster = {0, 0, 0};
    // Whether every part of a position has exactly two digits.
    std::array<bool, 3> zweistellig = {true, true, true};
    bool gemessen = false;
    for (const QStringList& zeile : zeilen) {
        const QString roh = spalte >= 0 && spalte < zeile.size() ? zeile.at(spalte) : QString();
        const QString eigener = datums_trenner_von(roh);
        // The first text that looks like a date fixes the separator for the whole column; rows
        // with another one are skipped.
        if (trenner.isEmpty()) trenner = eigener;
        // Only dates count; lines of other kinds (headings, footers) are passed over.
        if (trenner.isEmpty() || eigener != trenner) continue;
        const QString text = roh.trimmed();
        gemessen = true;
        for (int i = 0; i < 3; ++i) {
            const QStringView teil = feld(text, trenner, i + 1);
            if (!teil.isEmpty()) groesster[i] = std::max(groesster[i], lies_zahl(teil));
            // Once false, a position stays false: a single "5" or "1999" rules it out as a
            // two-digit year.
            zweistellig[i] = zweistellig[i] && teil.size() == 2 && ist_ziffer(teil[0]) && ist_ziffer(teil[1]);
        }
    }

    // Above 31 is the year, 13 to 31 the day; of several, the last counts.
    int jahres_pos = -1;
    int tag_pos = -1;
    // "10/27/1999" and "03/05/1999" have the maxima 10, 27 and 1999, so the day is at 1 and the
    // year at 2.
    for (int i = 0; i < 3; ++i) {
        if (groesster[i] > 31)
            jahres_pos = i;
        else if (groesster[i] >= 13)
            tag_pos = i;
    }
    const auto verbunden = [&trenner](char a, char b, char c) {
        return QChar::fromLatin1(a) + trenner + QChar::fromLatin1(b) + trenner + QChar::fromLatin1(c);
    };
    if (jahres_pos >= 0 && tag_pos >= 0) {
        // Each position starts as the month, so the one that is neither year nor day keeps its 1;
        // the example above gives "1/0/2".
        std::array<char, 3> code = {'1', '1', '1'};
        code[jahres_pos] = '2';
        code[tag_pos] = '0';
        if (erkannt) *erkannt = true;
        return verbunden(code[0], code[1], code[2]);
    }

    // Two-digit years: an order reads the column when its year has two digits everywhere, its
    // day goes above 12 somewhere and its month never does.
    if (jahres_pos < 0 && gemessen) {
        const auto liest = [&](const QString& folge) {
            if (folge.size() != 5) return false;
            // 3 means not yet seen. A repeated or unknown code is refused, so after the loop each
            // entry is an index from 0 to 2.
            std::array<std::size_t, 3> pos = {3, 3, 3};  // of day, month, year
            for (std::size_t i = 0; i < 3; ++i) {
                const int code = folge.at(static_cast<qsizetype>(2 * i)).digitValue();
                if (code < 0 || code > 2 || pos[static_cast<std::size_t>(code)] < 3) return false;
                pos[static_cast<std::size_t>(code)] = i;
            }
            return zweistellig[pos[2]] && groesster[pos[0]] >= 13 && groesster[pos[1]] <= 12;
        };
        QStringList passend;
        for (const char* f : {"0.1.2", "1.0.2", "2.1.0", "2.0.1", "0.2.1", "1.2.0"})
            if (liest(QString::fromLatin1(f))) passend << QString::fromLatin1(f);
        // Maxima of 17, 3 and 24 with two digits throughout fit both "0.1.2" and "2.1.0". vorgabe
        // then decides if it is one of them; otherwise nothing is chosen and the guess below
        // follows.
        const QString gewaehlt = passend.contains(vorgabe) ? vorgabe : passend.size() == 1 ? passend.front() : QString();
        if (!gewaehlt.isEmpty()) {
            if (erkannt) *erkannt = true;
            return verbunden(gewaehlt.at(0).toLatin1(), gewaehlt.at(2).toLatin1(), gewaehlt.at(4).toLatin1());
        }
    }

    // From here on the order is a guess, reported by a message. A known position of the year picks
    // the order, and failing that a likely position of the day.
    meldungen::meldung(Transl::C03204161());
    if (jahres_pos == 0) return verbunden('2', '1', '0');
    if (jahres_pos == 1) return verbunden('0', '2', '1');
    if (jahres_pos == 2) return verbunden('0', '1', '2');
    if (tag_pos == 0) return verbunden('0', '1', '2');
    if (tag_pos == 1) return verbunden('1', '0', '2');
    if (tag_pos == 2) return verbunden('2', '1', '0');
    // No value above 12 was found, so the slash alone speaks for the month before the day.
    if (trenner == QLatin1String("/")) return QStringLiteral("1/0/2");
    return verbunden('0', '1', '2');
}
