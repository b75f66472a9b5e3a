#pragma once
// A floating window's remembered place: read from its entry "left;top;width;height",
// restored inside the available screen area, and written back when it has changed.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace fenster_lage {

// The four numbers of the entry, the left reduced to max_x; all 0 for an entry of six
// characters or fewer.
std::array<int, 4> lesen(const QString& eintrag, int max_x);
// Where a window of that size opens: nothing when left and top are both 0 (the window
// keeps its placement), otherwise the place moved so that the whole window lies inside
// the available area.
std::optional<QPoint> ort(const std::array<int, 4>& gelesen, QSize groesse, const QRect& verfuegbar);
// The new entry for the window's geometry at closing; nothing when it equals what was read.
std::optional<QString> neuer_eintrag(const std::array<int, 4>& gelesen, const QRect& jetzt);
// Writes that new entry into the window-position list at index eintrag.
void eintragen(int eintrag, const std::array<int, 4>& gelesen, const QRect& jetzt);

} // namespace fenster_lage
