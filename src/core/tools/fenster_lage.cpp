/*
 * Restores a window's place and records it again at closing. The four numbers from lesen serve
 * twice, first for ort and later as the state that neuer_eintrag compares with the closing
 * geometry, so the caller must keep them in between.
 */
#include "core/tools/fenster_lage.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/hauptfenster_layout.h"

#include <algorithm>

namespace fenster_lage {

std::array<int, 4> lesen(const QString& eintrag, int max_x)
{
    std::array<int, 4> x_y{0, 0, 0, 0};
    if (!Hauptfenster_layout::geometrie_lesen(eintrag, x_y))
        return {0, 0, 0, 0};
    x_y[0] = BasicFunktionen::MinInt(x_y[0], max_x);
    return x_y;
}

std::optional<QPoint> ort(const std::array<int, 4>& gelesen, QSize groesse, const QRect& verfuegbar)
{
    if (gelesen[0] == 0 && gelesen[1] == 0)
        return std::nullopt;
    if (!verfuegbar.isValid())
        return QPoint(gelesen[0], gelesen[1]);
    // right() is left plus width minus 1, hence the + 1: a 300 wide window in an area from 0 to
    // 999 gets at most x = 700. The inner max keeps the bounds in order when the window is larger
    // than the area.
    const int x = std::clamp(gelesen[0], verfuegbar.left(), std::max(verfuegbar.left(), verfuegbar.right() + 1 - groesse.width()));
    const int y = std::clamp(gelesen[1], verfuegbar.top(), std::max(verfuegbar.top(), verfuegbar.bottom() + 1 - groesse.height()));
    return QPoint(x, y);
}

std::optional<QString> neuer_eintrag(const std::array<int, 4>& gelesen, const QRect& jetzt)
{
    if (jetzt.x() == gelesen[0] && jetzt.y() == gelesen[1] && jetzt.width() == gelesen[2] &&
        jetzt.height() == gelesen[3])
        return std::nullopt;
    return Hauptfenster_layout::geometrie_text(jetzt);
}

void eintragen(int eintrag, const std::array<int, 4>& gelesen, const QRect& jetzt)
{
    if (const auto neu = neuer_eintrag(gelesen, jetzt)) {
        while (Felder_dim::fenster_grunddaten.size() <= eintrag)
            Felder_dim::fenster_grunddaten << QString();
        Felder_dim::fenster_grunddaten[eintrag] = *neu;
    }
}

} // namespace fenster_lage
