/*
 * Computes the column-width texts of list boxes, comma-separated pixel widths, and scrolls sum-row
 * lists by blanking columns. For booking-style lists, layout_spalten() chooses the kinds of column
 * and berechne_spaltenbreiten() turns them into pixels with the text measurer passed in. For
 * sum-row lists, the width text is also the stored state: berechne_neue_summen_position() reads
 * the widths back from the current text and writes a new one. breite_text() and spalten_werte()
 * must therefore stay inverse to each other, with a blank entry standing for 0.
 */
#include "core/base/fensterbearbeitung_spalten.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace Fensterbearbeitung {

QString breite_text(int breite) { return breite == 0 ? QString() : QString::number(breite); }

QList<int> spalten_werte(const QString& spalten)
{
    // "35,,13%" gives 35, 0 and 13. Entries that are not numbers also become 0, so positions are
    // never shifted.
    QList<int> werte;
    const QStringList teile = spalten.split(QLatin1Char(','));
    for (QString teil : teile) {
        teil = teil.trimmed();
        if (teil.endsWith(QLatin1Char('%')))
            teil.chop(1);
        werte << teil.toInt();
    }
    return werte;
}

namespace {

QString heute_text()
{
    // Without a date object only the three blanks added by the caller are measured.
    if (!Felder_dim::datumf)
        return QString();
    return Felder_dim::datumf->ak_datum(false);
}

QString verbinde(const std::vector<int>& spalten)
{
    QStringList teile;
    for (const int s : spalten)
        teile << breite_text(s);
    return teile.join(QLatin1Char(','));
}

} // namespace

Spaltenbreiten layout_spalten(int art)
{
    using S = Spaltenbreite;
    Spaltenbreiten s;
    if (art > 8 || art == -7) {
        s = {S::datum, S::kurz, S::datum, S::text, S::text, S::text, S::text, S::rest, S::betrag};
        // Takes out two of the four text columns, leaving date, short, date, two texts, rest and
        // amount.
        if (art < 1)
            s.erase(s.begin() + 3, s.begin() + 5);
    } else {
        s = {art == 8 ? S::datum_breit : S::datum, S::text, S::text, S::text, S::text, S::rest, S::betrag};
        // Kinds 1 to 5 lose the first two text columns; kinds 6 to 8 keep four that stretch.
        if (art >= 1 && art <= 5)
            s.erase(s.begin() + 1, s.begin() + 3);
        else if (art < 1)
            s[1] = s[2] = S::text_fest; // only the last two text columns stretch
    }
    // Appended last, after the erasures above, whose positions count from the front.
    s.push_back(S::verborgen);
    return s;
}

QString berechne_spaltenbreiten(int breite, const Spaltenbreiten& spalten, const QString& font, int groesse,
                                const Text_messer& messer)
{
    using S = Spaltenbreite;
    const int A = messer(QStringLiteral("-123456789.99 DEM  "), font, groesse);
    const int L = messer(QStringLiteral("wwwwwww"), font, groesse);
    const int W9 = messer(QStringLiteral("wwwwwwwww"), font, groesse);
    const int P = messer(QStringLiteral("wwwwwwwwwwwwwwwwwwww"), font, groesse);
    const int D = messer(heute_text() + QStringLiteral("   "), font, groesse);
    const bool kurz = std::find(spalten.begin(), spalten.end(), S::kurz) != spalten.end();
    const int H = kurz ? messer(QStringLiteral("99M"), font, groesse) : 0;

    std::vector<int> w;
    int basis = 0;   // the least width the columns are laid out for
    int texte = 0;   // text columns
    int gedehnt = 0; // of them those that stretch
    int summe = 0;
    for (const S s : spalten) {
        const int b = s == S::text || s == S::text_fest ? L
                      : s == S::datum                   ? D
                      : s == S::datum_breit             ? D + 32
                      : s == S::kurz                    ? H
                      : s == S::rest                    ? W9
                      : s == S::betrag                  ? A
                                                        : 0;
        w.push_back(b);
        summe += b;
        // The amount is left out of the base but is part of summe. In a narrow list R therefore
        // becomes negative, and the stretched columns shrink below seven "w".
        if (s != S::betrag)
            basis += b;
        texte += s == S::text || s == S::text_fest;
        gedehnt += s == S::text;
    }
    // The base counts four text columns also where fewer are shown.
    basis += std::max(0, 4 - texte) * L;

    // Example with L 50, D 70, W9 65, A 120, P 150, kind 7 and breite 800: summe is 455, R is 784
    // - 455 = 329. The four text columns share 329 * 84 / 139 = 198, 49 each, so T is 99. R falls
    // to 329 - 196 = 133 and the rest column gets 65 + 133 = 198. Together the columns fill 784.
    int R = std::max(breite - 16, basis) - summe;
    // Guards the division for a layout without stretched columns.
    if (gedehnt > 0) {
        // About 84/139 of the spare width goes to the stretched columns in equal shares.
        const int T = std::min(L + ((R * 84) / 139) / gedehnt, P);
        for (std::size_t i = 0; i < spalten.size(); ++i)
            if (spalten[i] == S::text)
                w[i] = T;
        // Uses the T really given, so pixels lost in rounding or cut off by the limit P go to the
        // rest column.
        R -= gedehnt * (T - L);
    }
    // Keeps the rest column from falling below its nine "w".
    R = std::max(0, R);
    const auto rest = std::find(spalten.begin(), spalten.end(), S::rest);
    if (rest != spalten.end())
        w[static_cast<std::size_t>(rest - spalten.begin())] += R;

    QStringList teile;
    // A hidden column needs a written "0"; breite_text() would leave the entry blank.
    for (std::size_t i = 0; i < spalten.size(); ++i)
        teile << (spalten[i] == S::verborgen ? QStringLiteral("0") : breite_text(w[i]));
    return teile.join(QLatin1Char(','));
}

QString berechne_spaltenbreite_listbox_fenster(int breite, int art, const QString& font, int groesse,
                                               const Text_messer& messer)
{
    return berechne_spaltenbreiten(breite, layout_spalten(art), font, groesse, messer);
}

int summenspalten_breite(const QString& font, int groesse, const Text_messer& messer)
{
    return messer(QStringLiteral("-12345678.99  "), font, groesse);
}

QString berechne_listBox_summenzeilen_laenge(int anzahl_spalten, const QString& font, int groesse,
                                             const Text_messer& messer)
{
    std::vector<int> spalten{messer(QStringLiteral("wwwwwwwwwwwwwwwwwwww"), font, groesse),
                             messer(QStringLiteral("wwww"), font, groesse)};
    // Measured once through the shared function, so that the amount columns are equally wide, as
    // the scrolling assumes.
    const int betrag = summenspalten_breite(font, groesse, messer);
    for (int i = 0; i < anzahl_spalten; ++i)
        spalten.push_back(betrag);
    return verbinde(spalten) + QStringLiteral(",0");
}

Summen_position berechne_neue_summen_position(int listen_breite, const QString& spalten, int wert, int fest,
                                              int scroll, int spalten_breite)
{
    Summen_position p;
    const int U = listen_breite - 20;
    const QList<int> werte = spalten_werte(spalten);
    std::vector<int> feste;
    int F = 0;
    for (int i = 0; i < fest; ++i) {
        // A text with fewer entries than fixed columns counts the missing ones as 0.
        const int w = i < werte.size() ? werte[i] : 0;
        feste.push_back(w);
        F += w;
    }
    int K = 0;
    // Columns scrolled out were written blank and read as 0, so the first one wider than 0 tells
    // the common width K.
    for (int i = fest; i < werte.size(); ++i)
        if (werte[i] > 0) {
            K = werte[i];
            break;
        }
    // Every scroll column hidden: the measured width stands in, so the reading ends and
    // nothing is divided by zero.
    if (K <= 0)
        K = std::max(1, spalten_breite);
    const int n = fest + scroll;
    const int N = F + scroll * K;
    std::vector<int> neu = feste;
    if (N >= U) {
        p.rollbalken = true;
        // Q is the number of whole scroll columns that fit beside the fixed ones. With U 500, F
        // 140, K 80, two fixed and twelve scroll columns, Q is 360 / 80 = 4 and the maximum is 14
        // - 4 - 2 = 8.
        const int Q = (U - F) / K;
        p.maximum = std::max(0, n - Q - 2);
        p.seitenschritt = Q;
        // The list may have grown wider since the last call, which lowers the maximum; the old
        // value is pulled back into range before columns are hidden by it.
        p.wert = std::clamp(wert, 0, p.maximum);
        // With two fixed columns the value is the number of hidden scroll columns: 3 blanks
        // indexes 2 to 4, and 8 leaves the last four of twelve.
        for (int i = fest; i < n; ++i)
            neu.push_back(i - 1 <= p.wert ? 0 : K);
        p.spalten = verbinde(neu);
    } else {
        for (int i = 0; i <= scroll; ++i)
            neu.push_back(K);
        p.spalten = verbinde(neu) + QStringLiteral(",0");
        p.wert = wert;
    }
    return p;
}

} // namespace Fensterbearbeitung
