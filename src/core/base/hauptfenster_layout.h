#pragma once
// The arithmetic of the main window's geometry: the stored geometry text, the restore into
// the screen, and the share of a width change between the two halves of the overview.
#include <QRect>
#include <QString>

#include <array>

namespace Hauptfenster_layout {

// "left;top;width;height".
QString geometrie_text(const QRect& r);
// The four numbers of a geometry text (missing or non-numeric fields 0); nothing for a text
// of 6 characters or fewer.
bool geometrie_lesen(const QString& text, std::array<int, 4>& x_y);

// The restored window: the top at least 22 below the available area's top, then the whole
// rectangle moved and cut so that it lies inside the available area.
QRect wiederherstellen(const std::array<int, 4>& x_y, const QRect& verfuegbar);

// Shift of the overview on a resize: the household list stays 366..466 wide and each half
// takes half of the change. konten_rechts is the account list's right edge.
int verschiebung(int fenster_breite, int konten_rechts, int haus_breite);
// New column widths of the household list (first column takes the change) and of the
// account list.
QString haus_spalten(int neue_breite, const QString& alt);
QString konten_spalten(int neue_breite, const QString& alt);

// The booking entry window's stored geometry: its top at least 22 below the available area's
// top (and then above 30, else 40), its left cut to max_x and its height to max_y.
QRect eingabefenster_geometrie(const std::array<int, 4>& x_y, int verfuegbar_oben, int max_x, int max_y);

// A stored frame of a freely sized window: its left cut to max_x and its height to max_y,
// then restored into the available area as the main window's is.
QRect fenster_geometrie(const std::array<int, 4>& x_y, const QRect& verfuegbar, int max_x, int max_y);

inline constexpr int k_max_breite = 800;

} // namespace Hauptfenster_layout
