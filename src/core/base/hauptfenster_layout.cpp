/*
 * Turns window rectangles into stored text and back, and works out how a resize shifts and
 * rewrites the overview columns. Reading gives four raw numbers in the order left, top, width,
 * height, and the restoring functions then bound them to the screen. The code keeps no state of
 * its own.
 */
#include "core/base/hauptfenster_layout.h"

#include "core/base/fensterbearbeitung_spalten.h"

#include <QStringList>

#include <algorithm>

namespace Hauptfenster_layout {

QString geometrie_text(const QRect& r)
{
    return QStringLiteral("%1;%2;%3;%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

bool geometrie_lesen(const QString& text, std::array<int, 4>& x_y)
{
    // The shortest complete text, "1;2;3;4", has 7 characters. On false x_y keeps its old content.
    if (text.size() <= 6)
        return false;
    const QStringList felder = text.split(QLatin1Char(';'));
    // Going through double accepts fractions and cuts them off, so "12.7" gives 12. Fields after
    // the fourth are ignored.
    for (int i = 0; i < 4; ++i)
        x_y[static_cast<size_t>(i)] = i < felder.size() ? static_cast<int>(felder.at(i).trimmed().toDouble()) : 0;
    return true;
}

QRect wiederherstellen(const std::array<int, 4>& x_y, const QRect& verfuegbar)
{
    // The inner max keeps the upper bound from falling below 64, since std::clamp is undefined
    // when its bounds cross.
    int breite = std::clamp(x_y[2], 64, std::max(64, verfuegbar.width()));
    int hoehe = std::clamp(x_y[3], 64, std::max(64, verfuegbar.height() - 22));
    int oben = std::max(x_y[1], verfuegbar.top() + 22);
    int links = x_y[0];
    // The size must be final before the position is bounded. QRect::right() is left + width - 1,
    // hence the + 1: with 0 to 999 available and a width of 400, a stored left of 900 becomes 600.
    links = std::clamp(links, verfuegbar.left(), std::max(verfuegbar.left(), verfuegbar.right() + 1 - breite));
    oben = std::clamp(oben, verfuegbar.top() + 22, std::max(verfuegbar.top() + 22, verfuegbar.bottom() + 1 - hoehe));
    return QRect(links, oben, breite, hoehe);
}

int verschiebung(int fenster_breite, int konten_rechts, int haus_breite)
{
    int a = 0;
    if (fenster_breite < konten_rechts + 12) {
        if (haus_breite > 366) {
            // Shrinking gives a negative shift: window 900, right edge 950 and list 380 give -31,
            // which would leave 349, so the shift is cut to -14 and the list ends at 366.
            a = (fenster_breite - konten_rechts - 12) / 2;
            if (haus_breite + a < 367)
                a = 366 - haus_breite;
        }
    } else if (haus_breite < 467) {
        // Growing mirrors this: window 1000, right edge 900 and list 450 give 44, cut to 16 so
        // that the list ends at 466.
        a = (fenster_breite - konten_rechts - 12) / 2;
        if (haus_breite + a > 466)
            a = 466 - haus_breite;
    }
    return a;
}

QString haus_spalten(int neue_breite, const QString& alt)
{
    const QStringList teile = alt.split(QLatin1Char(','));
    // The old first width is dropped. value() returns an empty string for a missing column, so a
    // short text causes no access out of range.
    return Fensterbearbeitung::breite_text(neue_breite - 266) + QLatin1Char(',') + teile.value(1) +
           QLatin1Char(',') + teile.value(2);
}

QString konten_spalten(int neue_breite, const QString& alt)
{
    const QStringList teile = alt.split(QLatin1Char(','));
    return Fensterbearbeitung::breite_text(neue_breite - 141) + QLatin1Char(',') + teile.value(1);
}

QRect eingabefenster_geometrie(const std::array<int, 4>& x_y, int verfuegbar_oben, int max_x, int max_y)
{
    int oben = std::max(x_y[1], verfuegbar_oben + 22);
    // With an available top of 0, a stored top of 5 first becomes 22 and then 40; with an
    // available top of 25 it becomes 47 and stays.
    if (oben <= 30)
        oben = 40;
    return {std::min(x_y[0], max_x), oben, x_y[2], std::min(x_y[3], max_y)};
}

QRect fenster_geometrie(const std::array<int, 4>& x_y, const QRect& verfuegbar, int max_x, int max_y)
{
    // The caps come first because the restore derives the lowest permitted top from the height it
    // is given.
    return wiederherstellen({std::min(x_y[0], max_x), x_y[1], x_y[2], std::min(x_y[3], max_y)}, verfuegbar);
}

} // namespace Hauptfenster_layout
