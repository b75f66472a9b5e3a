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

QString berechne_spaltenbreite_listbox_fenster(int breite, int art, const QString& font, int groesse,
                                               const Text_messer& messer)
{
    const int A = messer(QStringLiteral("-123456789.99 DEM  "), font, groesse);
    const int L = messer(QStringLiteral("wwwwwww"), font, groesse);
    const int W9 = messer(QStringLiteral("wwwwwwwww"), font, groesse);
    const int P = messer(QStringLiteral("wwwwwwwwwwwwwwwwwwww"), font, groesse);
    const int D = messer(heute_text() + QStringLiteral("   "), font, groesse);
    int B = 4 * L + W9;

    std::vector<int> spalten;
    int gruppe = 0;  // position (from 1) of the first stretched column
    int rest = 0;    // position (from 1) of the remainder column
    if (art > 8 || art == -7) {
        const int H = messer(QStringLiteral("99M"), font, groesse);
        spalten = {D, H, D, L, L, L, L, W9, A};
        B += D + H;
        if (art < 1)
            spalten.erase(spalten.begin() + 3, spalten.begin() + 5);
        gruppe = 4;
        rest = art >= 1 ? 8 : 6;
    } else {
        spalten = {art == 8 ? D + 32 : D, L, L, L, L, W9, A};
        gruppe = 2;
        rest = 6;
    }
    if (art >= 1 && art <= 5) {
        spalten.erase(spalten.begin() + 1, spalten.begin() + 3);
        rest = 4;
    }
    B += spalten.front();

    int summe = 0;
    for (const int s : spalten)
        summe += s;
    int R = std::max(breite - 16, B) - summe;
    const int Z = (R * 84) / 139;
    if (art > 5) {
        const int T = std::min(L + Z / 4, P);
        for (int i = 0; i < 4; ++i)
            spalten[static_cast<size_t>(gruppe - 1 + i)] = T;
        R = std::max(0, R - 4 * (T - L));
    } else {
        const int T = std::min(L + Z / 2, P);
        R = std::max(0, R - 2 * (T - L));
        const int erste = art < 1 ? 4 : 2;
        spalten[static_cast<size_t>(erste - 1)] = T;
        spalten[static_cast<size_t>(erste)] = T;
    }
    spalten[static_cast<size_t>(rest - 1)] += R;
    return verbinde(spalten) + QStringLiteral(",0");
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
        const int w = i < werte.size() ? werte[i] : 0;
        feste.push_back(w);
        F += w;
    }
    int K = 0;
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
        const int Q = (U - F) / K;
        p.maximum = std::max(0, n - Q - 2);
        p.seitenschritt = Q;
        p.wert = std::clamp(wert, 0, p.maximum);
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
