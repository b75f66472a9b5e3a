#include "core/import/dateizerlegung.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/zeichensaetze.h"
#include "core/import/importformate.h"

#include <QFileInfo>

#include <algorithm>

namespace Dateizerlegung {
namespace {

const QByteArray k_bom("\xEF\xBB\xBF");

qsizetype felder_bei(const QString& text, const QString& trenner)
{
    return text.count(trenner) + 1;
}

bool mit_anfuehrung(const QString& feld_trenner)
{
    return feld_trenner == QLatin1String(",") || feld_trenner == QLatin1String(";");
}

bool steht_bei(const QString& text, qsizetype pos, const QString& teil)
{
    return !teil.isEmpty() && QStringView(text).mid(pos).startsWith(teil);
}

} // namespace

QString erweiterung(const QString& pfad)
{
    const qsizetype ab = std::max<qsizetype>(0, pfad.size() - 7);
    const qsizetype punkt = pfad.indexOf(QLatin1Char('.'), ab);
    return punkt < 0 ? QString() : pfad.mid(punkt + 1).toUpper();
}

bool hat_utf8_bom(const QByteArray& bytes)
{
    return bytes.startsWith(k_bom);
}

bool kein_utf8(const QByteArray& bytes)
{
    return !hat_utf8_bom(bytes) && zeichensaetze::nicht_ascii(bytes)
           && !zeichensaetze::ist_utf8_mit_sonderzeichen(bytes);
}

QString dekodiere(const QByteArray& bytes, int computer)
{
    // The computer chosen stands; only a byte order mark overrides it.
    if (hat_utf8_bom(bytes) || computer == zeichensaetze::k_computer_utf8)
        return zeichensaetze::importtext(bytes, zeichensaetze::k_computer_utf8);
    return computer == 1 ? zeichensaetze::von_windows_ansi(bytes) : zeichensaetze::von_macroman(bytes);
}

int erkannter_computer(const QByteArray& bytes, int computer)
{
    return hat_utf8_bom(bytes) || zeichensaetze::ist_utf8_mit_sonderzeichen(bytes) ? zeichensaetze::k_computer_utf8
                                                                                   : computer;
}

Analyse analysiere(const QString& text, const QString& pfad)
{
    Analyse a;
    const QString cr = Konstanten_definitionen::k_txt_zeilenumbruch;
    const QString lf = QStringLiteral("\n");
    if (text.contains(Konstanten_definitionen::k_txt_zeilenumbruch_pc)) {
        a.satz_trenner = Konstanten_definitionen::k_txt_zeilenumbruch_pc;
        a.computer = 1;
    } else {
        a.satz_trenner = felder_bei(text, cr) < felder_bei(text, lf) ? lf : cr;
    }

    const QString ext = erweiterung(pfad);
    if (ext == QLatin1String("CSV")) {
        a.feld_trenner = felder_bei(text, QStringLiteral(";")) > felder_bei(text, QStringLiteral(","))
                             ? QStringLiteral(";")
                             : QStringLiteral(",");
    } else if (ext == QLatin1String("ASC") || ext == QLatin1String("TXT")) {
        a.feld_trenner = Konstanten_definitionen::k_txt_tab;
    } else {
        qsizetype bester = -1;
        for (const QString& t : {Konstanten_definitionen::k_txt_tab, QStringLiteral(","), QStringLiteral(";"),
                                QStringLiteral(":")}) {
            const qsizetype n = felder_bei(text, t);
            if (n > bester) {
                bester = n;
                a.feld_trenner = t;
            }
        }
    }
    return a;
}

namespace {

// The splitter; without mit_feldern only the records are cut (their fields stay empty). With
// grenzen the records go there as places, and so does the first record whose cut looked for
// text beyond the end.
template <bool mit_feldern>
Zerlegung zerlege_mit(const QString& text, const QString& satz_trenner, const QString& feld_trenner,
                      Satzgrenzen* grenzen = nullptr, bool ende_des_textes = true)
{
    Zerlegung z;
    if (text.isEmpty())
        return z;
    const bool quotes = mit_anfuehrung(feld_trenner);
    const QChar quote(u'"');
    const qsizetype n = text.size();

    const QChar satz0 = satz_trenner.isEmpty() ? QChar() : satz_trenner.at(0);
    const bool crlf = satz_trenner == QLatin1String("\r\n");
    const QChar feld0 = feld_trenner.isEmpty() ? QChar() : feld_trenner.at(0);
    qsizetype pos = 0;
    qsizetype satz_anfang = 0;
    QStringList felder;
    QString feld;
    bool feld_leer = true;       // the current field has no text yet
    bool feld_begonnen = false;  // the record has a field so far (an empty record has none)
    bool satz_offen = false;     // the record has a quote that does not close

    std::size_t unsicher_ab = SIZE_MAX;
    auto satzzahl = [&] {
        return grenzen ? grenzen->saetze.size() : static_cast<std::size_t>(z.saetze.size());
    };
    // Whether the text holds teil at pos; a start of it at the end may go on beyond.
    auto steht = [&](qsizetype pos, const QString& teil) {
        if (!steht_bei(text, pos, teil)) {
            if (grenzen && !teil.isEmpty() && pos + teil.size() > n &&
                QStringView(teil).startsWith(QStringView(text).mid(pos)))
                unsicher_ab = std::min(unsicher_ab, satzzahl());
            return false;
        }
        return true;
    };
    auto satz_ende = [&](qsizetype ende) {
        if (satz_offen)
            z.offen.push_back(satzzahl());
        satz_offen = false;
        if (grenzen)
            grenzen->saetze.emplace_back(satz_anfang, ende - satz_anfang);
        else
            z.saetze.append(text.mid(satz_anfang, ende - satz_anfang));
        if constexpr (mit_feldern) {
            if (feld_begonnen || !feld.isEmpty())
                felder.append(feld);
            z.spalten_zahl = std::max(z.spalten_zahl, static_cast<int>(felder.size()));
            z.felder.push_back(std::move(felder));
            felder = QStringList();
            feld.clear();
        }
        feld_leer = true;
        feld_begonnen = false;
    };

    while (pos < n) {
        // A quoted field: from its opening quote to the quote that closes it.
        if (quotes && feld_leer && text.at(pos) == quote) {
            qsizetype i = pos + 1;
            QString inhalt;
            bool geschlossen = false;
            int zeilen = 0;  // record separators inside the quotes
            while (i < n) {
                const QChar c = text.at(i);
                if (c == quote) {
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        if constexpr (mit_feldern)
                            inhalt += quote;
                        i += 2;
                        continue;
                    }
                    geschlossen = true;
                    ++i;
                    break;
                }
                if (c == satz0 && steht(i, satz_trenner) && ++zeilen > k_max_zeilen_im_feld)
                    break;
                qsizetype naechstes = i + 1;
                while (naechstes < n && text.at(naechstes) != quote && text.at(naechstes) != satz0)
                    ++naechstes;
                if constexpr (mit_feldern)
                    inhalt += QStringView(text).mid(i, naechstes - i);
                i = naechstes;
            }
            if (!geschlossen && i >= n)
                unsicher_ab = std::min(unsicher_ab, satzzahl());
            // Across a record separator only a quote that ends the field closes it: any other
            // would join the following lines into this record.
            if (geschlossen && zeilen > 0 && i >= n)
                unsicher_ab = std::min(unsicher_ab, satzzahl());
            if (geschlossen && zeilen > 0 && i < n && !steht(i, feld_trenner) && !steht(i, satz_trenner) &&
                text.at(i) != u'\r' && text.at(i) != u'\n')
                geschlossen = false;
            if (geschlossen) {
                if constexpr (mit_feldern)
                    feld = inhalt;
                feld_leer = i - pos == 2;  // "" holds nothing
                feld_begonnen = true;
                pos = i;
                // Text between the closing quote and the next separator stays with the field.
                continue;
            }
            // A quote never closed protects nothing, and its record is faulty.
            satz_offen = true;
        }
        const QChar c = text.at(pos);
        if (c == satz0 && steht(pos, satz_trenner)) {
            satz_ende(pos);
            pos += satz_trenner.size();
            satz_anfang = pos;
            continue;
        }
        // Under CR LF a lone CR ends a line too, as an editor shows it: that line is a record
        // of its own, so that it cannot take the next line's booking with it.
        if (crlf && c == u'\r' && (pos + 1 < n ? text.at(pos + 1) != u'\n' : ende_des_textes)) {
            satz_ende(pos);
            ++pos;
            satz_anfang = pos;
            continue;
        }
        if (c == feld0 && steht(pos, feld_trenner)) {
            if constexpr (mit_feldern) {
                felder.append(feld);
                feld.clear();
            }
            feld_leer = true;
            feld_begonnen = true;
            pos += feld_trenner.size();
            continue;
        }
        // Plain text up to the next character that may start a separator.
        qsizetype ende = pos + 1;
        while (ende < n && text.at(ende) != satz0 && text.at(ende) != feld0)
            ++ende;
        if constexpr (mit_feldern) {
            // A field of one piece takes no more room than its text.
            if (feld.isEmpty())
                feld = text.mid(pos, ende - pos);
            else
                feld += QStringView(text).mid(pos, ende - pos);
        }
        feld_leer = false;
        feld_begonnen = true;
        pos = ende;
    }
    satz_ende(n);
    z.spalten_zahl = std::min(z.spalten_zahl, Importformate::k_max_spalten);
    if (grenzen)
        grenzen->fertig = ende_des_textes ? grenzen->saetze.size()
                                          : std::min(unsicher_ab, grenzen->saetze.size() - 1);
    return z;
}

} // namespace

Zerlegung zerlege(const QString& text, const QString& satz_trenner, const QString& feld_trenner)
{
    return zerlege_mit<true>(text, satz_trenner, feld_trenner);
}

QStringList saetze(const QString& text, const QString& satz_trenner, const QString& feld_trenner)
{
    return zerlege_mit<false>(text, satz_trenner, feld_trenner).saetze;
}

Satzgrenzen satzgrenzen(const QString& text, const QString& satz_trenner, const QString& feld_trenner,
                        bool ende)
{
    Satzgrenzen g;
    zerlege_mit<false>(text, satz_trenner, feld_trenner, &g, ende);
    return g;
}

QStringList felder(const QString& satz, const QString& feld_trenner, bool* offen)
{
    Zerlegung z = zerlege(satz, QString(), feld_trenner);
    if (offen)
        *offen = !z.offen.empty();
    return z.felder.empty() ? QStringList() : std::move(z.felder.front());
}

} // namespace Dateizerlegung
