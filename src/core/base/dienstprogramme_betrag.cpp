/*
 * Turns typed numbers into one normal form with a decimal point, and formats doubles back into
 * text for display. betrags_test does the reading in a single pass over the characters, after
 * tausenderzeichen has decided which mark, if any, is grouping. Its result is text, either a
 * number or an error number, so a caller has to tell the two apart before calculating.
 * betrag_summierbar works on that normal form and not on raw input.
 */
#include "core/base/dienstprogramme_betrag.h"

#include "core/base/konstanten_definitionen_fehler.h"

#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace Dienstprogramme {

QString betrags_test(const QString& eingabe, int dezimalen, int modus) {
    const QStringView text = QStringView(eingabe).trimmed();

    // Grouped input: the thousands mark is left out.
    const QChar tausender = modus == 3 ? tausenderzeichen(text) : QChar();

    const int stellen = std::max(dezimalen, 0);
    QString ergebnis;
    ergebnis.reserve(text.size() + stellen + 2);
    // Counts the minus sign and the decimal mark as well. For "2.345,67" in mode 3 the points are
    // skipped, the comma is character 5 of 7, and 7 - 5 = 2 decimals.
    qsizetype gelesen = 0;      // characters read, thousands marks left out
    qsizetype dezimal_pos = 0;  // position of the decimal mark from 1; 0: none
    qsizetype nachkomma = 0;    // digits after it
    bool fehler = false;
    for (const QChar c : text) {
        if (!tausender.isNull() && c == tausender) continue;
        ++gelesen;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ergebnis += c;
            if (dezimal_pos > 0) ++nachkomma;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (dezimal_pos > 0) {
                fehler = true;
                continue;
            }
            dezimal_pos = gelesen;
            // ",5" becomes "0.50" with two decimals.
            if (ergebnis.isEmpty()) ergebnis += QLatin1Char('0');
            ergebnis += QLatin1Char('.');
        } else if (c == QLatin1Char('-') && gelesen == 1) {
            ergebnis += c;
        } else {
            fehler = true;
        }
    }
    // Too many decimals are refused, not cut: "1.234" with two decimals is an error, since a lone
    // point is a decimal mark. A negative dezimalen refuses even a bare mark.
    if (gelesen == 0 || fehler || (dezimal_pos > 0 && gelesen - dezimal_pos > dezimalen))
        return Konstanten_definitionen::fehler_nr_betrag();

    // A whole number gets its point here, also with no decimals wanted: "12" then gives "12.".
    if (dezimal_pos == 0) {
        if (ergebnis.isEmpty()) ergebnis += QLatin1Char('0');
        ergebnis += QLatin1Char('.');
    }
    for (qsizetype i = nachkomma; i < stellen; ++i)
        ergebnis += QLatin1Char('0');
    return ergebnis;
}

QChar tausenderzeichen(QStringView text) {
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    // With only one kind of mark nothing shows that it is grouping, so "1.234.567" keeps both
    // points and betrags_test refuses the second.
    if (punkt < 0 || komma < 0) return QChar();
    return punkt < komma ? QLatin1Char('.') : QLatin1Char(',');
}

QString eingabe_test(const QString& text, int dezimalen)
{
    return betrags_test(text, dezimalen, 3);
}

QString betrag_mit_komma(double wert, QChar komma) {
    const double gerundet = std::round(wert * 100.0) / 100.0;
    QString t = QString::number(std::fabs(gerundet), 'f', 2);
    t.replace(QLatin1Char('.'), komma);
    // The sign comes from the rounded value, so -0.004 shows as "0.00" and not "-0.00".
    return gerundet < 0.0 ? QLatin1Char('-') + t : t;
}

QString betrag_systemform(double wert) {
    const QString komma = QLocale().decimalPoint();
    return betrag_mit_komma(wert, komma.isEmpty() ? QLatin1Char('.') : komma.at(0));
}

// Counts characters without checking that they are digits; "M002" would pass as four, so the error
// number has to be ruled out first. "-0012345.67" counts as 5.
bool betrag_summierbar(const QString& normalisiert)
{
    QStringView ganz = QStringView(normalisiert);
    if (ganz.startsWith(QLatin1Char('-')))
        ganz = ganz.mid(1);
    const qsizetype punkt = ganz.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        ganz = ganz.left(punkt);
    while (ganz.startsWith(QLatin1Char('0')))
        ganz = ganz.mid(1);
    return ganz.size() <= k_stellen_vor_dem_komma;
}

} // namespace Dienstprogramme
