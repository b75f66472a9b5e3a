/*
 * Turns the contents of a list box, headings plus rows of text cells, into a paged UTF-8 text
 * file, into several byte formats for export, or into printed pages. The public entry points store
 * the list in anzeige and ask for a file name or a drawing surface; the work itself is done by
 * methods that build bytes or draw. Text output and printing communicate through members: column
 * widths, page-line template, title and column count must be set before the method that reads them
 * runs. The export builders instead take the list as a parameter and return bytes, so they need
 * none of that state. Printing first sets up page and font, then measures and distributes column
 * widths, and then draws row by row with page breaks.
 */
#include "core/listings/listbox_ausgabe.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateitypen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/zeichensaetze.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/listings/druckflaeche.h"
#include "core/model/daten_wandlung_konverter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;
using Stringfunktionen::Mid_str;
using Stringfunktionen::Space;

namespace {

// The text with a line break or other control character inside a cell as a blank.
QString ohne_steuerzeichen(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return text;
}

// The text as the characters the MacRoman exports can hold, one character per byte.
QString kodiert(const QString& text)
{
    // The round trip replaces characters the set lacks right away, so a later left() or mid() on
    // the result counts exactly the bytes that will be written.
    return zeichensaetze::von_macroman(zeichensaetze::nach_macroman(ohne_steuerzeichen(text)));
}

// Whether a cell of the row loses a character in MacRoman.
bool verliert_zeichen(const QStringList& zellen)
{
    return std::any_of(zellen.begin(), zellen.end(), [](const QString& z) { return !zeichensaetze::in_macroman(z); });
}

// The MacRoman bytes of a cell, control characters as blanks.
void haenge_zelle_an(QByteArray& ziel, QStringView text)
{
    // Only the bytes appended from here on are cleaned; tabs that already separate earlier cells
    // in ziel are below 0x20 too and must stay.
    const qsizetype anfang = ziel.size();
    zeichensaetze::haenge_macroman_an(ziel, text);
    // The pointer is fetched after the append, because appending may move the buffer.
    char* z = ziel.data();
    for (qsizetype i = anfang, n = ziel.size(); i < n; ++i)
        if (static_cast<unsigned char>(z[i]) < 0x20)
            z[i] = ' ';
}

// The UTF-16 units of the character at i of the text: 2 for a surrogate pair.
qsizetype einheiten(QStringView text, qsizetype i)
{
    // A surrogate without its partner counts as one unit, so a loop that steps by this result
    // always advances and never reads past the end.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// The characters of a text (a surrogate pair is one).
qsizetype zeichenzahl(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += einheiten(text, i))
        ++n;
    return n;
}

// Appends the UTF-8 of the characters of the text from character ab on, at most hoechstens of
// them, control characters as blanks; returns how many were appended.
qsizetype haenge_utf8_an(QByteArray& ziel, QStringView text, qsizetype ab, qsizetype hoechstens)
{
    // The first ab characters are skipped by characters, not units, so a surrogate pair is never
    // cut in half.
    qsizetype i = 0;
    for (qsizetype k = 0; i < text.size() && k < ab; ++k)
        i += einheiten(text, i);
    qsizetype zeichen = 0;
    while (i < text.size() && zeichen < hoechstens) {
        // A run of ASCII goes in at once.
        const qsizetype bis = std::min(text.size(), i + hoechstens - zeichen);
        // In a run below 0x80 one unit is one character and one byte, so the limit bis can be
        // given in units and the bytes are written without a conversion.
        qsizetype j = i;
        while (j < bis && text[j].unicode() < 0x80)
            ++j;
        if (j > i) {
            const qsizetype p = ziel.size();
            ziel.resize(p + j - i);
            char* z = ziel.data() + p;
            for (qsizetype m = i; m < j; ++m) {
                const char16_t u = text[m].unicode();
                z[m - i] = u < 0x20 ? ' ' : static_cast<char>(u);
            }
            zeichen += j - i;
            i = j;
            continue;
        }
        // Anything beyond ASCII goes in one character at a time, with both units of a pair
        // converted together.
        const qsizetype n = einheiten(text, i);
        ziel += text.sliced(i, n).toUtf8();
        i += n;
        ++zeichen;
    }
    // The count is in characters, not bytes; the callers that pad a field to its width depend on
    // that, since an umlaut takes two bytes.
    return zeichen;
}

// The field of a cell left-aligned in breite characters, cut to w (a width of 0 keeps one).
void feld_links(QByteArray& zeile, QStringView text, int w, int breite)
{
    // breite must be at least max(w, 1), or the padding count turns negative. With w 11 and breite
    // 12 a date of 10 characters is followed by 2 blanks; with w 0 and breite 1 a single character
    // fills the field.
    const qsizetype n = haenge_utf8_an(zeile, text, 0, std::max(w, 1));
    zeile.append(breite - n, ' ');
}

// The field right-aligned in w + 1 characters, its last characters kept.
void feld_rechts(QByteArray& zeile, QStringView text, const char* anhang, int w)
{
    const qsizetype laenge_anhang = static_cast<qsizetype>(std::strlen(anhang));
    const qsizetype n = zeichenzahl(text);
    // ueber is the number of characters too many for the field, negative when there is room. With
    // w 11, no suffix and 9 characters it is -3, so 3 blanks come first and the field is 12 wide.
    const qsizetype ueber = n + laenge_anhang - (w + 1);
    if (ueber < 0)
        zeile.append(-ueber, ' ');
    // A text that is too long loses its beginning: with w 4, the suffix " " and 6 characters,
    // ueber is 2, and the last 4 characters plus the blank make up the 5 places.
    haenge_utf8_an(zeile, text, std::max<qsizetype>(ueber, 0), n);
    // The suffix is shortened only when it does not fit even without the text. With w 0, two
    // blanks as suffix and 3 characters, ueber is 4, the text disappears and 1 of the 2 blanks is
    // dropped.
    const qsizetype weg = std::clamp<qsizetype>(ueber - n, 0, laenge_anhang);
    zeile.append(anhang + weg, laenge_anhang - weg);
}

// Trailing blanks removed, down to position ab.
void ohne_end_blanks_ab(QByteArray& zeile, qsizetype ab)
{
    // ab is the start of the current line, so blanks belonging to text written before it are never
    // touched.
    qsizetype e = zeile.size();
    while (e > ab && zeile[e - 1] == ' ')
        --e;
    zeile.truncate(e);
}


// A number read from the start of the text with the point as decimal separator, up to the
// first character that cannot continue it; 0 when there is none.
double lies_punktzahl(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    const qsizetype anfang = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80)
        ++i;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 0x80)
            ++i;
    }
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toDouble(&ok);
    return ok ? wert : 0.0;
}

// The value with two decimals, a minus only when negative, no grouping.
QString zwei_dezimalen(double wert)
{
    // A small negative value such as -0.004 rounds to "-0.00"; the sign is dropped there so that a
    // zero never looks like an expense.
    QString t = QString::number(wert, 'f', 2);
    if (t == QLatin1String("-0.00"))
        t = QStringLiteral("0.00");
    return t;
}

// Strips blanks at both ends without copying. The result points into the same bytes and is valid
// only as long as they are unchanged.
QByteArrayView ohne_rand(QByteArrayView t)
{
    while (!t.isEmpty() && t.front() == ' ')
        t = t.sliced(1);
    while (!t.isEmpty() && t.back() == ' ')
        t.chop(1);
    return t;
}

// The number at the start of the bytes (point as decimal separator) with two decimals.
void haenge_zahl_an(QByteArray& ziel, QByteArrayView t)
{
    // Reads and writes without the locale, directly on the bytes. Whatever follows the number is
    // dropped, so "7.5 x" becomes "7.50", and bytes without a number become "0.00".
    t = ohne_rand(t);
    qsizetype i = 0;
    bool minus = false;
    // The sign is taken off by hand because from_chars does not accept a plus.
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        minus = t[i++] == '-';
    const qsizetype ziffern = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
    }
    double wert = 0.0;
    // On failure, for example on a lone point or a number out of range, from_chars leaves wert at
    // 0.0.
    if (i > ziffern)
        std::from_chars(t.data() + ziffern, t.data() + i, wert);
    if (minus)
        wert = -wert;
    // The longest double in fixed notation has 309 digits before the point; with sign, point and
    // two decimals it fits into this buffer.
    char text[400];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 2);
    const char* anfang = text;
    // Same rule as in zwei_dezimalen: a negative value that rounds to zero is written without its
    // minus.
    if (fehler == std::errc() && ende - text == 5 && std::memcmp(text, "-0.00", 5) == 0)
        ++anfang;
    ziel.append(anfang, fehler == std::errc() ? ende - anfang : 0);
}

// The bytes without the first "/-" and then the first "/+" (in puffer when there is one).
QByteArrayView ohne_vorzeichenpaare(QByteArrayView t, QByteArray& puffer)
{
    // Without a slash there is nothing to remove, and the original view goes back uncopied.
    // Otherwise the result points into puffer and is valid until puffer is used again: "12.50/-"
    // comes back as "12.50".
    if (!t.contains('/'))
        return t;
    puffer.truncate(0);
    puffer.append(t);
    for (const char* paar : {"/-", "/+"}) {
        const qsizetype i = puffer.indexOf(paar);
        if (i >= 0)
            puffer.remove(i, 2);
    }
    return puffer;
}

bool leer_getrimmt(const QString& text) { return text.trimmed().isEmpty(); }

// Holds the one function of the program that supplies print surfaces. It is created on first use
// and is empty until drucker_dienst_setzen fills it; while it is empty, drucken returns false.
listbox_ausgabe::Drucker_dienst& drucker_dienst_ref()
{
    static listbox_ausgabe::Drucker_dienst dienst;
    return dienst;
}

} // namespace

// Sets the column widths and the page-line template that zeilen_text and seitenweise read. The
// value of breite chooses the table: from 76 breit, 1 to 75 schmal, 0 to -74 dauer_breit, and
// below that dauer_schmal.
void listbox_ausgabe::berechne_text_laenge(int breite)
{
    w_len_datum = 11;
    w_len_betrag = 16;
    w_len_waehrung = 3;
    w_len_wiederholung = 5;
    w_len_end_dauer_datum = 11;
    // anzahl_spalten is the index of the last column, not a count, so one more entry is needed. At
    // least one entry exists even for a list without headings.
    const int n = std::max(anzahl_spalten, 0) + 1;
    w_len.assign(static_cast<std::size_t>(n), 0);
    e_text = QStringList(n, QString());
    static constexpr std::array<int, 9> breit{11, 20, 20, 20, 20, 55, 18, 0, 0};
    static constexpr std::array<int, 9> schmal{11, 6, 6, 6, 6, 16, 18, 0, 0};
    static constexpr std::array<int, 9> dauer_breit{11, 4, 11, 20, 20, 20, 20, 55, 18};
    static constexpr std::array<int, 9> dauer_schmal{11, 4, 11, 4, 4, 4, 4, 8, 18};
    const std::array<int, 9>& tabelle =
        breite >= 76 ? breit : breite >= 1 ? schmal : breite >= -74 ? dauer_breit : dauer_schmal;
    // The tables name nine columns; further ones keep the width 0 from assign.
    for (int j = 0; j < n && j < 9; ++j)
        w_len[static_cast<std::size_t>(j)] = tabelle[static_cast<std::size_t>(j)];
    // Adds up the line width from each column plus its separating blank, leaving out the last
    // column.
    int fuss = 0;
    for (int j = 0; j < n; ++j) {
        e_text[j] = Space(w_len[static_cast<std::size_t>(j)] + 1);
        if (j < n - 1)
            fuss += w_len[static_cast<std::size_t>(j)] + 1;
    }
    const QString seite = ohne_steuerzeichen(allgemeine_text_definitionen::k_txt_seite());
    // Centres the page word under the columns. With 8 headings in the table breit, fuss is 171; a
    // word of 5 characters then starts at 83, and its number belongs at 89.
    const int a = static_cast<int>((fuss - seite.size()) / 2);
    e_seitennummer = Mid_str(Space(fuss), seite, a, 0);
    pos_seiten_nummer = a + static_cast<int>(seite.size()) + 1;
}

// Builds the whole paged text of the booking list. Before the call anzeige, ueberschrift,
// anzahl_spalten and zeilen_pro_seite must be set, as ausgabe does; the widths are computed here.
QByteArray listbox_ausgabe::zeilen_text(int breite)
{
    berechne_text_laenge(breite);
    // With a positive breite the column of the last heading is not written: 8 headings give
    // anzahl_spalten 7, columns 0 to 5 stand left-aligned and column 6 right-aligned. With 0 or a
    // negative breite every column is written, the last one right-aligned.
    const int l = breite >= 1 ? anzahl_spalten - 2 : anzahl_spalten - 1;
    const int letzte = l + 1;

    // A line of fields: columns 0..l left-aligned, column l + 1 right-aligned, appended to
    // the text with its trailing blanks removed.
    const auto zeile = [&](QByteArray& text, const QStringList& zellen, const char* anhang) {
        const qsizetype anfang = text.size();
        // A row may have fewer cells than there are headings; the missing ones count as empty and
        // still take up their width.
        const auto zelle = [&zellen](int j) { return j < zellen.size() ? QStringView(zellen.at(j)) : QStringView(); };
        for (int j = 0; j <= l; ++j)
            feld_links(text, zelle(j), w_len[static_cast<std::size_t>(j)], w_len[static_cast<std::size_t>(j)] + 1);
        // With very few headings letzte can be negative, and then there is no right-aligned
        // column.
        if (letzte >= 0 && letzte < static_cast<int>(w_len.size()))
            feld_rechts(text, zelle(letzte), anhang, w_len[static_cast<std::size_t>(letzte)]);
        ohne_end_blanks_ab(text, anfang);
    };
    QByteArray kopf;
    // The two blanks move the last heading two places to the left, over amounts that themselves
    // end in two blanks.
    zeile(kopf, anzeige.koepfe, "  ");
    return seitenweise(kopf, [&](QByteArray& text, const QStringList& zellen) { zeile(text, zellen, ""); }, 1);
}

QList<QByteArray> listbox_ausgabe::zeilen_listung(int breite) { return als_zeilen(zeilen_text(breite)); }

QList<QByteArray> listbox_ausgabe::als_zeilen(const QByteArray& text)
{
    // The text ends with a line feed, so split yields one empty entry too many; only that one is
    // removed, and intended blank lines before it remain.
    QList<QByteArray> zeilen = text.split('\n');
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// Puts title, heading line and page number around the rows and lets the given function write each
// row. The page line comes from e_seitennummer and pos_seiten_nummer, which the caller must have
// set for its own layout. Every finished page ends with a blank line, the page line and another
// blank line; the last one ends with the page line.
QByteArray listbox_ausgabe::seitenweise(const QByteArray& kopf,
                                        const std::function<void(QByteArray&, const QStringList&)>& zeile,
                                        int zusatz_fuellzeile)
{
    const int r = static_cast<int>(anzeige.zeilen.size());
    QByteArray aus;
    // Only an estimate to avoid repeated reallocation; longer rows still fit, because the array
    // grows.
    aus.reserve(static_cast<qsizetype>(r) * (kopf.size() + 16) + 256);
    const auto schreibe = [&aus](const QString& text) {
        aus += text.toUtf8();
        aus += '\n';
    };
    int seite = 0;
    const auto seitenzeile = [&] {
        ++seite;
        const QString t = Mid_str(e_seitennummer, QString::number(seite), pos_seiten_nummer, 4);
        schreibe(t.left(pos_seiten_nummer + 5));
    };
    // This changes the member, so the value has to be set again before another list is written.
    if (zeilen_pro_seite < 1)
        zeilen_pro_seite = r;
    // Without a page length k is never counted up: the title and headings appear once at the top,
    // and there are no page lines.
    const bool seiten = Felder_dim::seiten_zeilen_fuer_datei > 0;
    int k = -1;
    for (int z = 0; z < r; ++z) {
        // k counts the rows on the current page. Its start value -1 forces the first heading, and
        // the test for k above 0 keeps a page line from appearing before it.
        if (k >= zeilen_pro_seite || k < 0) {
            if (k > 0) {
                schreibe(QString());
                seitenzeile();
                schreibe(QString());
            }
            schreibe(ueberschrift);
            schreibe(QString());
            aus += kopf;
            aus += '\n';
            k = 0;
        }
        zeile(aus, anzeige.zeilen[static_cast<std::size_t>(z)]);
        aus += '\n';
        if (seiten)
            ++k;
    }
    if (seiten) {
        // Fills the last page so that its page line stands near the foot. With 60 rows a page and
        // 10 on the last one, 51 blank lines follow for zusatz_fuellzeile 1 and 50 for 0. An empty
        // list gets blank lines and a page line, but no title.
        for (; k < zeilen_pro_seite + zusatz_fuellzeile; ++k)
            schreibe(QString());
        schreibe(QString());
        seitenzeile();
    }
    return aus;
}

// Builds the paged text of the totals list with fixed widths: 21 characters for the label, 5 for
// the currency and 14 for each value. Lines are not trimmed at the end.
QByteArray listbox_ausgabe::summen_text(int)
{
    // Leaves out the column of the last heading. Because the member itself is lowered,
    // anzahl_spalten has to be set anew before each call; with 8 headings it goes from 7 to 6.
    --anzahl_spalten;
    const auto zeile = [&](QByteArray& text, const QStringList& zellen) {
        for (int j = 0; j <= anzahl_spalten; ++j) {
            if (j == 0) {
                feld_links(text, zellen.value(j), 21, 21);
            } else if (j == 1) {
                // the currency field is always five wide, so the values stay in their columns
                feld_rechts(text, QString(QLatin1Char(' ') + zellen.value(j)), " ", 4);
            } else {
                // A value fills 13 places right-aligned and is followed by a blank, so value
                // column j begins at 26 + 14 * (j - 2). Of a value that is too long the end
                // survives, not the beginning.
                feld_rechts(text, zellen.value(j), "", 12);
                text += ' ';
            }
        }
    };
    const QString seite = ohne_steuerzeichen(allgemeine_text_definitionen::k_txt_seite());
    // This layout does not use berechne_text_laenge, so it sets its own template with the page
    // word at a fixed place.
    e_seitennummer = Space(35) + seite + Space(10);
    pos_seiten_nummer = static_cast<int>(seite.size()) + 37;
    QByteArray kopf;
    zeile(kopf, anzeige.koepfe);
    return seitenweise(kopf, zeile, 0);
}

QList<QByteArray> listbox_ausgabe::summen_listung(int breite) { return als_zeilen(summen_text(breite)); }

// Asks for the file first, so a cancel leaves the stored list as it was. Mode 0 writes the booking
// list and mode 100 the totals; any other mode returns false without writing. A failed write also
// returns false, after a message.
bool listbox_ausgabe::ausgabe(int breite, const Listbox_inhalt& liste, const QString& titel, int modus)
{
    const QString pfad = meldungen::dienst().datei_sichern(QString(), QStringLiteral("Kavelo.txt"), FileTypes::pText());
    if (pfad.isEmpty())
        return false;
    anzeige = liste;
    ueberschrift = ohne_steuerzeichen(titel);
    // Besides its rows a full page has six lines: title, blank, headings, then blank, page line,
    // blank. With 66 lines a page 60 rows remain. A result below 1 makes seitenweise take all rows
    // as one page.
    zeilen_pro_seite = Felder_dim::seiten_zeilen_fuer_datei - 6;
    anzahl_spalten = static_cast<int>(liste.koepfe.size()) - 1;
    if (modus != 0 && modus != 100)
        return false;
    // A text for a person to read: UTF-8, every letter kept.
    const QByteArray bytes = modus == 0 ? zeilen_text(breite) : summen_text(breite);
    QString fehler;
    if (!Dienstprogramme::sicher_ausgeben(pfad, bytes, &fehler)) {
        meldungen::meldung(listbox_ausgabe_texte::k_txt_textdatei_nicht_geschrieben() + pfad, fehler);
        return false;
    }
    return true;
}

// --- Exports ---

namespace {

// Writes the bytes to the file chosen in the save dialog; the dialog has asked before an
// existing file is replaced, the old file stays whole until the new one is complete. Then
// says in how many of its zeilen entries characters became "?".
bool export_schreiben(const QString& vorschlag, const QByteArray& bytes, int verloren, qsizetype zeilen)
{
    const QString pfad = meldungen::dienst().datei_sichern(QString(), vorschlag);
    if (pfad.isEmpty())
        return false;
    QString fehler;
    if (!Dienstprogramme::sicher_ausgeben(pfad, bytes, &fehler)) {
        meldungen::meldung(listbox_ausgabe_texte::k_txt_export_nicht_geschrieben() + pfad, fehler);
        return false;
    }
    // Reached only after a successful write, so a cancelled or failed export says nothing about
    // replaced characters.
    Dienstprogramme::melde_ersetzte_zeichen(verloren, zeilen);
    return true;
}

} // namespace

// Builds tab-separated lines, each row ending in a carriage return. Type 0 trims every cell and
// splits the amount into number and currency; the other types write the columns from index 2 on as
// numbers with two decimals, and type 1 also converts the rows to the Atari set. Fewer than six
// headings give no bytes.
QByteArray listbox_ausgabe::gesamt_export_daten(const Listbox_inhalt& liste, int export_typ, int* verloren)
{
    if (verloren)
        *verloren = 0;
    int n = static_cast<int>(liste.koepfe.size()) - 1;
    if (n < 5)
        return {};
    const QString tab = Konstanten_definitionen::k_txt_tab;
    const QString betrag_kopf = Konstanten_definitionen::k_txt_betrag();
    // Encoded once in advance, because the cells are compared with it after they have been
    // encoded.
    const QByteArray k_a = zeichensaetze::nach_macroman(Konstanten_definitionen::k_txt_k_a());
    const int alle = n;
    int betrag_spalte = 0;
    QString kopf;
    for (int j = 0; j <= alle; ++j) {
        const QString& h = liste.koepfe[j];
        // A heading of a single blank is left out and shortens the rows by one column at their
        // end. Headings and cells therefore line up when such headings stand after the named ones:
        // of 8 headings with the last one blank, columns 0 to 6 are written.
        if (h == QLatin1String(" ")) {
            --n;
            continue;
        }
        kopf += kodiert(h) + tab;
        if (h == betrag_kopf)
            betrag_spalte = j;
    }
    // The rows split the amount into two fields, so the heading line needs one label more; it
    // stands over the currency when the amount is the last column written.
    if (export_typ == 0)
        kopf += kodiert(allgemeine_text_definitionen::k_txt_waehrung());
    QByteArray aus = zeichensaetze::nach_macroman(kopf + Konstanten_definitionen::k_txt_zeilenumbruch);
    aus.reserve(aus.size() + static_cast<qsizetype>(liste.zeilen.size()) * 120);
    // Declared outside the loop so that their memory is reused from row to row.
    QByteArray zeile, zelle, paare;
    const QString leer;
    for (const QStringList& zellen : liste.zeilen) {
        // Counts rows, not characters, and looks only at the cells that are really written.
        if (verloren && verliert_zeichen(zellen.mid(0, n + 1)))
            ++*verloren;
        zeile.truncate(0);
        for (int k = 0; k <= n; ++k) {
            const QString& text = k < zellen.size() ? zellen[k] : leer;
            if (export_typ == 0 && k != betrag_spalte) {
                // Straight into the line, without the blanks at its ends (control characters
                // become blanks, so they go there too).
                const qsizetype p = zeile.size();
                QStringView v(text);
                while (!v.isEmpty() && v.front().unicode() <= 0x20)
                    v = v.sliced(1);
                while (!v.isEmpty() && v.back().unicode() <= 0x20)
                    v.chop(1);
                haenge_zelle_an(zeile, v);
                // Only the part just appended is compared. A cell equal to this text becomes
                // empty, but its tab still follows, so the columns stay in place.
                if (QByteArrayView(zeile).sliced(p) == k_a)
                    zeile.truncate(p);
                zeile += '\t';
                continue;
            }
            zelle.truncate(0);
            haenge_zelle_an(zelle, text);
            // v points into zelle, which must not change until v has been written.
            QByteArrayView v = ohne_rand(zelle);
            if (export_typ == 0) {
                // Splits at the first blank: "-12.50 DEM" gives "-12.50" and "DEM". Without a
                // blank b is 0, the amount field stays empty and the whole cell goes into the
                // second field.
                const qsizetype b = std::max<qsizetype>(v.indexOf(' '), 0);
                const QByteArrayView a = ohne_vorzeichenpaare(ohne_rand(v.first(b)), paare);
                // Only an amount with a point is brought to two decimals; one without a point is
                // copied unchanged.
                if (a.contains('.'))
                    haenge_zahl_an(zeile, a);
                else
                    zeile += a;
                zeile += '\t';
                v = ohne_rand(v.sliced(b));
            } else if (k >= 2 && !v.isEmpty()) {
                // Columns 0 and 1 stay text. An empty cell stays empty here instead of becoming
                // "0.00", and v is cleared afterwards so that only the tab follows.
                haenge_zahl_an(zeile, ohne_vorzeichenpaare(v, paare));
                v = {};
            }
            zeile += v;
            zeile += '\t';
        }
        zeile += '\r';
        if (export_typ == 1)
            aus += zeichensaetze::macroman_zu_atari(zeile);
        else
            aus += zeile;
    }
    return aus;
}

bool listbox_ausgabe::gesamt_export(const Listbox_inhalt& liste, int export_typ)
{
    // The same limit as in gesamt_export_daten, checked before the dialog, so nobody is asked for
    // a file that would have no content.
    if (liste.koepfe.size() - 1 < 5)
        return false;
    anzeige = liste;
    int verloren = 0;
    const QByteArray bytes = gesamt_export_daten(anzeige, export_typ, &verloren);
    return export_schreiben(QStringLiteral("export.txt"), bytes, verloren, static_cast<qsizetype>(anzeige.zeilen.size()));
}

// Writes six lines for each row: column 0, the first 27 characters of column 5, the rest of it,
// the amount, the currency, and columns 1 and 3 with up to 9 characters each. Columns 2 and 4 are
// not exported. Column 6 must exist, hence the minimum of seven headings.
QByteArray listbox_ausgabe::atari_export_daten(const Listbox_inhalt& liste, int* verloren)
{
    if (verloren)
        *verloren = 0;
    QByteArray aus;
    if (liste.koepfe.size() < 7)
        return aus;
    const QString ende = Konstanten_definitionen::k_txt_zeilenumbruch_pc;
    for (const QStringList& zellen : liste.zeilen) {
        // Tests exactly the five columns that go into the block, so a character lost elsewhere is
        // not counted.
        if (verloren && verliert_zeichen({zellen.value(0), zellen.value(1), zellen.value(3), zellen.value(5), zellen.value(6)}))
            ++*verloren;
        const QString text = kodiert(zellen.value(5)).trimmed();
        const QString betrag = kodiert(zellen.value(6)).trimmed();
        // The amount ends at the first blank; without one b is 0 and the whole cell lands in the
        // currency line.
        const qsizetype b = std::max<qsizetype>(betrag.indexOf(QLatin1Char(' ')), 0);
        QString a = betrag.left(b).trimmed();
        // An amount with a minus loses its first character, and one without gets a plus: "-12.50
        // DEM" becomes "12.50", "12.50 DEM" becomes "+12.50".
        a = a.contains(QLatin1Char('-')) ? a.mid(1) : QLatin1Char('+') + a;
        QString block = kodiert(zellen.value(0)) + ende;
        block += text.left(27) + ende;
        // Written even when the text has 27 characters or fewer; the empty line keeps every block
        // at six lines.
        block += text.mid(27) + ende;
        block += a + ende;
        block += betrag.mid(b).trimmed() + ende;
        block += kodiert(zellen.value(1)).left(9) + QLatin1Char(' ') + kodiert(zellen.value(3)).left(9) + ende;
        aus += daten_wandlung::asci_mac_zu_atari(block);
    }
    return aus;
}

bool listbox_ausgabe::atari_export(const Listbox_inhalt& liste)
{
    anzeige = liste;
    int verloren = 0;
    const QByteArray bytes = atari_export_daten(anzeige, &verloren);
    return export_schreiben(QStringLiteral("export.asc"), bytes, verloren, static_cast<qsizetype>(anzeige.zeilen.size()));
}

// Writes tab-separated lines ending in a line feed, with the values from column 2 on as numbers
// with two decimals. The column of the last heading is left out: with 5 headings columns 0 to 3
// are written.
QByteArray listbox_ausgabe::summen_export_daten(const Listbox_inhalt& liste, int* verloren)
{
    if (verloren)
        *verloren = 0;
    const int letzte = static_cast<int>(liste.koepfe.size()) - 2;
    const QString tab = Konstanten_definitionen::k_txt_tab;
    const auto zeile = [&](const QStringList& zellen, bool kopf) {
        QString t;
        for (int j = 0; j <= letzte; ++j) {
            QString v = kodiert(zellen.value(j));
            // The heading line passes kopf as true, otherwise its words would be read as numbers
            // and become "0.00". Empty value cells stay empty.
            if (!kopf && j >= 2 && !v.isEmpty()) {
                // lies_punktzahl stops at a comma, so "12,50" must first become "12.50" or its
                // decimals would be lost. A cell that already has a point is left as it is.
                if (!v.contains(QLatin1Char('.')))
                    v.replace(QLatin1Char(','), QLatin1Char('.'));
                v = zwei_dezimalen(lies_punktzahl(v));
            }
            if (j > 0)
                t += tab;
            t += v;
        }
        return t + QLatin1Char('\n');
    };
    QByteArray aus = zeichensaetze::nach_macroman(zeile(liste.koepfe, true));
    for (const QStringList& zellen : liste.zeilen) {
        if (verloren && verliert_zeichen(zellen.mid(0, letzte + 1)))
            ++*verloren;
        zeichensaetze::haenge_macroman_an(aus, zeile(zellen, false));
    }
    return aus;
}

bool listbox_ausgabe::summen_export(const Listbox_inhalt& liste)
{
    anzeige = liste;
    int verloren = 0;
    const QByteArray bytes = summen_export_daten(anzeige, &verloren);
    return export_schreiben(QStringLiteral("export.asc"), bytes, verloren, static_cast<qsizetype>(anzeige.zeilen.size()) + 1);
}

// --- Printing ---

namespace Dienstprogramme {

int text_auf_drucker(Druckflaeche& g, int x, int y, int spalten_breite, int umbruch_breite, const QString& text,
                     int modus, int abstand)
{
    const int breite = std::max(spalten_breite, 0);
    const Spaltentext s =
        spalte_einpassen(text, x, breite, modus, [&g](const QString& t) { return g.text_breite(t); });
    // An empty cell is not drawn, but the returned x still moves on, so the columns after it keep
    // their places.
    if (!s.text.isEmpty())
        g.zeichne(s.x, y, umbruch_breite, s.text);
    return x + spalten_breite + abstand;
}

} // namespace Dienstprogramme

using Dienstprogramme::text_auf_drucker;

namespace {

// A cell as the print measures and draws it: without the blanks the list pads it with (its
// amounts end in two), so that a column as wide as its widest cell holds every cell whole.
QString gedruckt(const QString& zelle) { return zelle.trimmed(); }

} // namespace

void listbox_ausgabe::drucker_dienst_setzen(Drucker_dienst dienst) { drucker_dienst_ref() = std::move(dienst); }

// Common frame of all print jobs: stores list and title, obtains a surface and lets seiten draw on
// it. The surface belongs to this call and is destroyed when it ends, so nothing may keep a
// reference to it. False means that no service is set or that it supplied no surface.
bool listbox_ausgabe::drucken(const Listbox_inhalt& liste, const QString& titel,
                              const std::function<void(Druckflaeche&)>& seiten)
{
    anzeige = liste;
    ueberschrift = titel;
    std::unique_ptr<Druckflaeche> g = drucker_dienst_ref() ? drucker_dienst_ref()() : nullptr;
    if (!g)
        return false;
    seiten(*g);
    return true;
}

// Must run before anything is measured, since text widths depend on the font set here. w_ is the
// width between the side margins; b_ is the limit for y counted from the top of the page, so the
// upper margin is not subtracted.
void listbox_ausgabe::druck_seite_einrichten(Druckflaeche& g)
{
    using namespace Konstanten_definitionen;
    w_ = g.druckbare_breite() - raender_definitionen[k_linker_rand] - raender_definitionen[k_rechter_rand];
    b_ = g.druckbare_hoehe() - raender_definitionen[k_unterer_rand];
    g.schrift_setzen(text_font, textgroesse);
}

// Derives the column widths from sample texts in the current font. letzte is the index of the last
// heading, not of the last printed column, and together with wiederholung it selects the layout.
// One column, dehnung, takes up whatever is left so that the row fills the width w.
void listbox_ausgabe::stelle_startpunkte_fest(Druckflaeche& g, int w, int letzte, bool wiederholung)
{
    const int s = g.text_breite(QStringLiteral(" "));
    w_len_1_zeichen = s;
    const int a = g.text_breite(QStringLiteral("-12345678.00 DEM")) + s;
    const int k = g.text_breite(QStringLiteral("wwwww ")) + s;
    const int m = g.text_breite(QStringLiteral("wwwwwwwwww "));
    const int l = g.text_breite(QStringLiteral("wwwwwwwwwwwwwwwwwwww ")) + s;
    const int r = g.text_breite(QStringLiteral("99M "));
    const QString heute = Felder_dim::datumf ? Felder_dim::datumf->ak_datum(false) : QStringLiteral("31.12.2000");
    const int d = g.text_breite(heute);

    std::vector<int> breiten;
    std::vector<int> flexibel;
    int dehnung = 0;
    if (letzte == 4) {
        // The two text columns share the rest equally, and the amount gives up the gaps at the
        // end. With w 500, d 50, s 5 and a 100, h is 172 and the widths become 55, 172, 172 and
        // 86, which with three gaps of 5 make 500. The local flexibel stays empty here, so the
        // sharing step below is skipped.
        const int h = (w - (d + s) - a - 4 * s) / 2 + 2 * s;
        breiten = {d + s, h, h, a};
        dehnung = 3;
        flexibel_ = {1, 2};
    } else if (letzte == 5) {
        breiten = {d, k, k, m, a};
        flexibel = {1, 2};
        dehnung = 3;
    } else if (letzte == 7 && wiederholung) {
        breiten = {d, r, d, k, k, m, a};
        flexibel = {3, 4};
        dehnung = 5;
    } else if (letzte == 7) {
        breiten = {d, k, k, k, k, m, a};
        flexibel = {1, 2, 3, 4};
        dehnung = 5;
    } else {
        breiten = {d, r, d, k, k, k, k, m, a};
        flexibel = {3, 4, 5, 6};
        dehnung = 7;
    }
    if (!flexibel.empty()) {
        int summe = 0;
        for (int b : breiten)
            summe += b;
        // The flexible columns share 84/139 of the spare room, and the rest falls to the column
        // dehnung. With 278 spare and two flexible columns each gets 84 more: a k of 40 becomes
        // 124, is capped at l, and s is taken off. If the samples are already wider than w, the
        // share is negative and the columns shrink.
        const int g_rest = (w - summe) * 84 / 139;
        const int anteil = g_rest / static_cast<int>(flexibel.size());
        for (int i : flexibel)
            breiten[static_cast<std::size_t>(i)] = std::max(std::min(k + anteil, l) - s, 0);
    }
    // Columns beyond the layout (a list of more printed columns than it names) get a short text's width.
    int gedruckt = letzte + 1;
    // The same condition decides in drucke_daten which column is printed last; the two have to
    // change together, or widths and columns no longer match.
    if (letzte <= 7 || (letzte == 9 && wiederholung))
        --gedruckt;
    while (static_cast<int>(breiten.size()) < gedruckt)
        breiten.push_back(k);
    for (int& b : breiten)
        b = std::max(b, 0);
    int summe = 0;
    for (int b : breiten)
        summe += b;
    const int c = static_cast<int>(breiten.size());
    int& dehn = breiten[static_cast<std::size_t>(dehnung)];
    // Brings widths plus gaps to exactly w. If the others already need more than that, this column
    // becomes 0 and the row stays wider than w until the page calls shorten nothing further.
    dehn = std::max(dehn + w - (summe + (c - 1) * s), 0);
    druck_positionen = breiten;
    // Reset for each job, because the member would otherwise keep the text column of the previous
    // layout.
    text_spalte_ = -1;
    if (letzte != 4) {
        flexibel_ = flexibel;
        flexibel_.push_back(dehnung);
        text_spalte_ = dehnung;
    }
}

// Shifts width between the columns until headings and fixed columns fit as far as there is room.
// Width is only moved, so the total set by stelle_startpunkte_fest, which must have run before,
// stays the same.
void listbox_ausgabe::spalten_einpassen(Druckflaeche& g, int letzte)
{
    const int n = std::min(letzte + 1, static_cast<int>(druck_positionen.size()));
    std::vector<int> noetig(static_cast<std::size_t>(std::max(n, 0)), 0);
    // Headings are printed bold and the cells are not, so each is measured in the weight it is
    // drawn in.
    g.fett_setzen(true);
    for (int j = 0; j < n; ++j)
        noetig[static_cast<std::size_t>(j)] = g.text_breite(gedruckt(anzeige.koepfe.value(j)));
    g.fett_setzen(false);
    for (int j = 0; j < n; ++j) {
        // The cells of flexible columns make no demand in this first round; otherwise one long
        // text could take room from dates and amounts.
        if (std::find(flexibel_.begin(), flexibel_.end(), j) != flexibel_.end())
            continue;
        for (const QStringList& z : anzeige.zeilen)
            noetig[static_cast<std::size_t>(j)] = std::max(noetig[static_cast<std::size_t>(j)], g.text_breite(gedruckt(z.value(j))));
    }
    // The room comes from the columns with the most to spare beyond what they need.
    const auto nehmen = [this, n](int j, const std::vector<int>& bedarf) {
        int fehlt = bedarf[static_cast<std::size_t>(j)] - druck_positionen[static_cast<std::size_t>(j)];
        // The column with the most to spare gives first, and none goes below its own need. If 30
        // are missing and two columns have 20 and 15 to spare, they give 20 and 10. The loop ends
        // when the need is met or no column has anything left.
        while (fehlt > 0) {
            int geber = -1, spare = 0;
            for (int i = 0; i < n; ++i) {
                const int frei = druck_positionen[static_cast<std::size_t>(i)] - bedarf[static_cast<std::size_t>(i)];
                if (i != j && frei > spare) {
                    geber = i;
                    spare = frei;
                }
            }
            if (geber < 0)
                break;
            const int d = std::min(fehlt, spare);
            druck_positionen[static_cast<std::size_t>(geber)] -= d;
            druck_positionen[static_cast<std::size_t>(j)] += d;
            fehlt -= d;
        }
    };
    for (int j = 0; j < n; ++j)
        nehmen(j, noetig);
    // Then the text column takes what the others leave beyond their widest cells, so that a long
    // text (a fuel booking's kilometres and litres) stays whole where the page has room.
    if (text_spalte_ >= 0 && text_spalte_ < n) {
        // Here the flexible columns count with their widest cells as well, so the text column
        // takes only room that no other column needs.
        std::vector<int> ganz = noetig;
        for (const int j : flexibel_)
            if (j < n)
                for (const QStringList& z : anzeige.zeilen)
                    ganz[static_cast<std::size_t>(j)] = std::max(ganz[static_cast<std::size_t>(j)], g.text_breite(gedruckt(z.value(j))));
        nehmen(text_spalte_, ganz);
    }
}

bool listbox_ausgabe::drucken_von_daten(const Listbox_inhalt& liste, const QString& titel)
{
    return drucken(liste, titel, [&](Druckflaeche& g) { drucke_daten(g); });
}

// Prints the booking list, with title and headings repeated on every page. Page setup, starting
// widths and fitting must run in this order, as each uses the results of the one before.
void listbox_ausgabe::drucke_daten(Druckflaeche& g)
{
    using namespace Konstanten_definitionen;
    druck_seite_einrichten(g);
    const int spalten = static_cast<int>(anzeige.koepfe.size());
    const bool wiederholung = spalten > 1 && anzeige.koepfe[1] == k_txt_wiederholung();
    // Receives the index of the last heading before it is lowered below, because the layout is
    // chosen by the number of headings.
    stelle_startpunkte_fest(g, w_, spalten - 1, wiederholung);
    int letzte = spalten - 1;
    // Up to eight headings, and with ten when there is a repetition column, the last one is not
    // printed: 8 headings give columns 0 to 6, while 9 print all of theirs.
    if (letzte <= 7 || (letzte == 9 && wiederholung))
        --letzte;
    letzte = std::min(letzte, static_cast<int>(druck_positionen.size()) - 1);
    spalten_einpassen(g, letzte);
    const int links = raender_definitionen[k_linker_rand];
    const int oben = raender_definitionen[k_oberer_rand];
    const int gap = w_len_1_zeichen;
    const auto breite = [this](int j) { return druck_positionen[static_cast<std::size_t>(j)]; };
    const int n = static_cast<int>(anzeige.zeilen.size());
    int r = 0;
    // The body runs at least once, so an empty list still gives a page with title and headings.
    do {
        g.fett_setzen(true);
        const int hb = g.text_hoehe();
        text_auf_drucker(g, links, oben, w_, w_, ueberschrift, 12, gap);
        int x = links;
        for (int j = 0; j <= letzte; ++j)
            x = text_auf_drucker(g, x, oben + 2 * hb, breite(j), w_, gedruckt(anzeige.koepfe[j]), 12, gap);
        g.fett_setzen(false);
        const int hp = g.text_hoehe();
        int y = oben + 3 * hb;
        while (r < n) {
            const QStringList& zellen = anzeige.zeilen[static_cast<std::size_t>(r)];
            x = links;
            for (int j = 0; j <= letzte; ++j) {
                // The last printed column is right-aligned, and so is column 1 in the layouts with
                // more than eight printed columns.
                const bool rechts = j == letzte || (j == 1 && letzte > 7);
                x = text_auf_drucker(g, x, y, breite(j), w_, gedruckt(zellen.value(j)), rechts ? 21 : 10, gap);
            }
            y += hp;
            ++r;
            // Checked after the row has been drawn, so every page takes at least one row and the
            // loop always moves on.
            if (y > b_)
                break;
        }
        // A new page is started only when rows remain, so no empty page follows the last row.
        if (r < n)
            g.neue_seite();
    } while (r < n);
}

// Decides whether the totals fit on one line per row and sets the widths for it; true means they
// do. On false the fourth entry of druck_positionen is not a width but the number of rows that
// stand side by side in a block.
bool listbox_ausgabe::stelle_summen_startpunkte_fest(Druckflaeche& g, int spalten, int w, int)
{
    const int s = g.text_breite(QStringLiteral(" "));
    w_len_1_zeichen = s;
    const int h = g.text_breite(QStringLiteral("-123456789.00"));
    const int l = g.text_breite(QStringLiteral("wwwwwwwwwww"));
    const int m = g.text_breite(QStringLiteral(" DEM"));
    const int rest = w - l - m - 3 * s;
    // The number of value columns that fit, each with its gap. With w 500, l 77, m 28, s 5 and h
    // 65, rest is 380 and o is 5; for n 5 the label column then gets 77 + 380 - 350 = 107.
    const int o = h + s > 0 ? rest / (h + s) : 0;
    const int n = spalten + 1;
    if (n <= o) {
        // the label column takes the room the values leave, up to twice its sample
        druck_positionen = {std::max(std::min(2 * l, l + rest - n * (h + s)), 0), m, h, h};
        return true;
    }
    // At least one row per block, since with 0 the block loop in drucke_summendaten would never
    // advance.
    druck_positionen = {g.text_breite(Auflistungs_texte::k_txt_periodensumme()), h, m / 2, std::max(o, 1)};
    return false;
}

bool listbox_ausgabe::drucken_von_summendaten(const Listbox_inhalt& liste, const QString& titel, int auflistungs_art)
{
    return drucken(liste, titel, [&](Druckflaeche& g) { drucke_summendaten(g, auflistungs_art); });
}

// Prints the totals either as a table with one line per row or, when that is too wide, turned
// round in blocks where rows become columns. An empty list draws nothing.
void listbox_ausgabe::drucke_summendaten(Druckflaeche& g, int auflistungs_art)
{
    using namespace Konstanten_definitionen;
    druck_seite_einrichten(g);
    anzahl_spalten = static_cast<int>(anzeige.koepfe.size()) - 1;
    const bool eine_zeile = stelle_summen_startpunkte_fest(g, anzahl_spalten - 1, w_, auflistungs_art);
    const int n = static_cast<int>(anzeige.zeilen.size());
    if (n == 0)
        return;
    const int links = raender_definitionen[k_linker_rand];
    const int oben = raender_definitionen[k_oberer_rand];
    const int gap = w_len_1_zeichen;
    // All columns from index 3 on share the fourth width. In the block layout only the first two
    // entries are used as widths.
    const auto dp = [this](int j) { return druck_positionen[static_cast<std::size_t>(std::min(j, 3))]; };
    const auto zelle = [this](int r, int j) { return anzeige.zeilen[static_cast<std::size_t>(r)].value(j); };
    int r = 0;
    if (eine_zeile) {
        while (r < n) {
            g.fett_setzen(true);
            const int hb = g.text_hoehe();
            text_auf_drucker(g, links, oben, w_, w_, ueberschrift, 12, gap);
            int x = links;
            for (int j = 0; j <= anzahl_spalten; ++j)
                x = text_auf_drucker(g, x, oben + 2 * hb, dp(j), w_, anzeige.koepfe[j], 12, gap);
            g.fett_setzen(false);
            const int hp = g.text_hoehe();
            int y = oben + 3 * hb;
            bool erste = true;
            // The first row of a page is drawn even when y is already past the limit, so that
            // every page makes progress.
            while (r < n && (y < b_ || erste)) {
                x = links;
                for (int j = 0; j <= anzahl_spalten; ++j) {
                    QString t = zelle(r, j);
                    if (j >= 2) {
                        // Only the first point is replaced: "12.50" is printed as "12,50".
                        const qsizetype p = t.indexOf(QLatin1Char('.'));
                        if (p >= 0)
                            t[p] = QLatin1Char(',');
                    }
                    x = text_auf_drucker(g, x, y, dp(j), w_, t, j < 2 ? 10 : 21, gap);
                }
                y += hp;
                ++r;
                erste = false;
            }
            if (r < n)
                g.neue_seite();
        }
        return;
    }

    // Block layout: o rows turned into printed columns, one printed line per month.
    const int o = druck_positionen[3];
    const bool konto = auflistungs_art == k_konto;
    // The columns before d0 are not printed as lines. For k_konto the block heading already shows
    // columns 0 and 1, so its lines begin at column 2.
    const int d0 = konto ? 2 : 3;
    // k_haus gets one more line at the end, the total, whose values come from column 2. With 8
    // headings anzahl_spalten is 7, so the lines are columns 3 to 6 and then the total.
    const int ende = anzahl_spalten + (auflistungs_art == k_haus ? 1 : 0);
    // Lives outside the page loop because it remembers at which line a block cut by the page end
    // goes on.
    int d = d0;
    while (r < n) {
        g.fett_setzen(true);
        int hb = g.text_hoehe();
        text_auf_drucker(g, links, oben, w_, w_, ueberschrift, 12, gap);
        int y = oben + hb;
        bool gedruckt = false;
        while (y < b_ && r < n) {
            // A block takes up to o rows: 7 rows with o 3 give blocks of 3, 3 and 1.
            const int bis = std::min(r + o, n);
            g.fett_setzen(true);
            hb = g.text_hoehe();
            y += hb;
            if (konto) {
                text_auf_drucker(g, links, y, dp(0), w_, k_txt_konten(), 10, gap);
                text_auf_drucker(g, links, y + hb, dp(0), w_, allgemeine_text_definitionen::k_txt_waehrung(), 10, gap);
            }
            int x = links + dp(0) + gap;
            for (int z = r; z < bis; ++z) {
                text_auf_drucker(g, x, y, dp(1), w_, zelle(z, 0), 12, gap);
                if (konto)
                    text_auf_drucker(g, x, y + hb, dp(1), w_, zelle(z, 1), 2, gap);
                x += dp(1) + gap;
            }
            if (konto)
                y += hb;
            g.fett_setzen(false);
            const int hp = g.text_hoehe();
            // a block cut by the bottom limit goes on on the next page, labels again
            while (d < ende && (y < b_ || !gedruckt)) {
                y += hp;
                const bool summe = d >= anzahl_spalten;
                text_auf_drucker(g, links, y, dp(0), w_,
                                 summe ? allgemeine_text_definitionen::k_txt_gesamtsumme() : anzeige.koepfe.value(d), 10,
                                 gap);
                x = links + dp(0) + gap;
                for (int z = r; z < bis; ++z)
                    x = text_auf_drucker(g, x, y, dp(1), w_, zelle(z, summe ? 2 : d), 21, gap);
                ++d;
                gedruckt = true;
            }
            // The block is not finished: r and d keep their values, so the next page repeats the
            // headings of the same rows and goes on with line d.
            if (d < ende)
                break;
            // One line of space follows the finished block, then the next rows begin again at the
            // first line.
            y += hp;
            r = bis;
            d = d0;
        }
        if (r < n)
            g.neue_seite();
    }
}

bool listbox_ausgabe::summen_listbox_drucken(const Listbox_inhalt& liste, const QString& titel)
{
    return drucken(liste, titel, [&](Druckflaeche& g) { drucke_summen_listbox(g); });
}

// Prints the totals list box with two label columns and as many value columns as fit. If they do
// not all fit, each group of rows is printed twice, first with the front columns and then with the
// rest. A group ends before a row whose column 1 is blank.
void listbox_ausgabe::drucke_summen_listbox(Druckflaeche& g)
{
    using namespace Konstanten_definitionen;
    druck_seite_einrichten(g);
    const int n = static_cast<int>(anzeige.zeilen.size());
    // Counts only headings with text, less one, so this is the index of the last value column as
    // long as the empty headings stand at the end.
    anzahl_spalten = -1;
    for (const QString& k : anzeige.koepfe)
        if (!k.isEmpty())
            ++anzahl_spalten;
    const int s = g.text_breite(QStringLiteral(" "));
    druck_positionen = {g.text_breite(QStringLiteral("WWWWWWWWWWWWWWWW")) + s, g.text_breite(QStringLiteral("WWWWW")) + s,
                        g.text_breite(QStringLiteral("-WWWWWWWWWW,WW")) + 1};
    const int gap = w_len_1_zeichen;
    const auto zelle = [this](int r, int j) { return anzeige.zeilen[static_cast<std::size_t>(r)].value(j); };
    const auto benannt = [&](int r) { return !leer_getrimmt(zelle(r, 0)) && !leer_getrimmt(zelle(r, 1)); };

    // end of the plan: the first empty value cell of a named row under a heading
    int ende_zeile = n, ende_spalte = -1;
    // If no such cell exists, ende_zeile stays at n and ende_anwenden changes nothing.
    for (int r = 0; r < n && ende_spalte < 0; ++r)
        for (int c = 2; c <= anzahl_spalten; ++c)
            if (zelle(r, c).isEmpty() && benannt(r) && !leer_getrimmt(anzeige.koepfe.value(c))) {
                ende_spalte = c - 1;
                ende_zeile = r - 1;
                break;
            }

    const double q = druck_positionen[2] > 0
                         ? double(w_ - druck_positionen[0] - druck_positionen[1]) / druck_positionen[2]
                         : 0.0;
    // Value columns begin at index 2, so v is the last index of a first pass: with q 4.6 four
    // columns fit, and v is 5. If the list goes up to column 7, columns 6 and 7 need a second
    // pass.
    const int v = static_cast<int>(std::floor(q)) + 1;
    const bool zwei_gaenge = v <= anzahl_spalten;
    const int letzte_spalte = anzahl_spalten;
    // the last value column that a named row of the group beginning at row a fills
    const auto gruppen_ende = [&](int a) {
        // The value 1 stands for a group without values, since index 1 is the last label column. A
        // row with columns 2 to 4 filled and 5 empty gives 4; the widest row decides. Row a always
        // belongs to the group, even when its column 1 is blank.
        int ende = 1;
        for (int z = a; z < n && (z == a || !leer_getrimmt(zelle(z, 1))); ++z) {
            if (!benannt(z))
                continue;
            int c = 2;
            while (c <= letzte_spalte && !zelle(z, c).isEmpty())
                ++c;
            ende = std::max(ende, c - 1);
        }
        return ende;
    };
    int p = zwei_gaenge ? v : anzahl_spalten;
    // p stays the last column of the first pass, while e and x_start bound the pass being printed.
    // gruppe is the row to which a second pass returns.
    int e = zwei_gaenge ? std::min(p, gruppen_ende(0)) : p, x_start = 2, gruppe = 0, r = 0;
    // in one line a row: the heading of a page from the plan's last row on ends with the plan
    const auto ende_anwenden = [&] {
        if (!zwei_gaenge && ende_zeile <= r) {
            if (ende_spalte < p) {
                p = ende_spalte;
                e = std::min(e, ende_spalte);
            }
            anzahl_spalten = ende_spalte;
        }
    };
    const int links = raender_definitionen[k_linker_rand];
    const int oben = raender_definitionen[k_oberer_rand];
    const auto kopfzeile = [&](int y) {
        int x = text_auf_drucker(g, links, y, druck_positionen[0], w_, anzeige.koepfe.value(0), 10, gap);
        x = text_auf_drucker(g, x, y, druck_positionen[1], w_, anzeige.koepfe.value(1), 10, gap);
        for (int c = x_start; c <= e; ++c)
            x = text_auf_drucker(g, x, y, druck_positionen[2], w_, anzeige.koepfe.value(c), 112, gap);
    };

    while (r < n) {
        g.fett_setzen(true);
        int hb = g.text_hoehe();
        text_auf_drucker(g, links, oben, w_, w_, ueberschrift, 12, gap);
        int y = oben + 2 * hb;
        // Must come before kopfzeile, which draws the headings from x_start to e.
        ende_anwenden();
        kopfzeile(y);
        y += hb;
        g.fett_setzen(false);
        int hp = g.text_hoehe();
        bool erste = true;
        while (r < n && (y < b_ || erste)) {
            erste = false;
            int x = text_auf_drucker(g, links, y, druck_positionen[0], w_, zelle(r, 0), 10, gap);
            x = text_auf_drucker(g, x, y, druck_positionen[1], w_, zelle(r, 1), 10, gap);
            for (int c = x_start; c <= e; ++c) {
                const QString t = zelle(r, c);
                // the row's data end here
                if (t.isEmpty() && benannt(r))
                    break;
                // An empty cell of an unnamed row stays blank instead of showing "0,00".
                const QString wert =
                    t.isEmpty() ? QString() : zwei_dezimalen(lies_punktzahl(t)).replace(QLatin1Char('.'), QLatin1Char(','));
                x = text_auf_drucker(g, x, y, druck_positionen[2], w_, wert, 21, gap);
            }
            y += hp;
            ++r;
            if (!zwei_gaenge) {
                e = p;
                continue;
            }
            // a group's months past the first pass follow for the same rows, then the next group
            bool neuer_kopf = false;
            // Checked after r has moved on, so it looks at the next row: the group is complete
            // when that row has a blank column 1 or there is none.
            if (r >= n || leer_getrimmt(zelle(r, 1))) {
                const int ende = gruppen_ende(gruppe);
                // Starts the second pass: with p 5, ende 8 and a group of rows 0 to 3, r goes back
                // to 0 and columns 6 to 8 follow. Then x_start is no longer 2, so the group is not
                // repeated again.
                if (x_start == 2 && e < ende) {
                    e = ende;
                    r = gruppe;
                    x_start = p + 1;
                    neuer_kopf = true;
                } else if (r < n) {
                    x_start = 2;
                    gruppe = r;
                    e = std::min(p, gruppen_ende(r));
                    neuer_kopf = true;
                }
            }
            if (neuer_kopf) {
                y += 2 * hp;
                g.fett_setzen(true);
                hb = g.text_hoehe();
                // A new heading is begun only if there is room for some lines below it. Otherwise
                // the page ends here, and the next one draws the heading from the values of r,
                // x_start and e already set.
                if (y + 3 * hb >= b_) {
                    g.fett_setzen(false);
                    break;
                }
                ende_anwenden();
                kopfzeile(y);
                y += hb;
                g.fett_setzen(false);
                hp = g.text_hoehe();
            }
        }
        if (r < n)
            g.neue_seite();
    }
}
