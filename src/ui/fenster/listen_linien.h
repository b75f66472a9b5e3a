#pragma once
// The grid lines of a list box: the horizontal and the vertical lines each in a style of the
// settings, 1 (or less) none, 2 lines.
class QAbstractItemView;

namespace listen_linien {

// Draws the lines over the list's rows and columns; a later call replaces the styles.
void setzen(QAbstractItemView* liste, int wagrecht, int senkrecht);

// The styles of the settings, `Felder_dim::wagrechte_linien` and `Felder_dim::senkrechte_linien`.
void aus_einstellungen(QAbstractItemView* liste);

} // namespace listen_linien
