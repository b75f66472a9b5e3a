#pragma once
// Windows whose controls stand at fixed places: when a window is first shown, every text
// control too small for its text with this desktop's fonts grows and the controls after it
// move, list headings widen to their texts, and the window is placed on the available screen.
#include <QComboBox>
#include <QHeaderView>
#include <QWidget>

#include <functional>
#include <set>

namespace fenster_einpassen {

// Fits and places every window of the application once, when it is first shown.
void installieren();

// The width a text control needs for its whole text (0: not a text control).
int noetige_breite(const QWidget* w);

// The width a window needs for its frame's title bar to show its whole title.
int titel_breite(const QWidget* fenster);

// Grows the text controls of the window that are too small for their texts, and the window to
// its title.
void texte_einpassen(QWidget* fenster);

// Fits the texts now, at the window's own size, for a window that takes a stored size
// before it is shown; showing it then does not fit them again.
void vor_dem_zeigen(QWidget* fenster);

// A label that shows its text in another font at times (a link under the mouse): it is
// fitted to hold its text in that font too.
void auch_in_schrift(QWidget* label, const QFont& schrift);

// The controls a fitting moved or grew.
using Eingepasst = std::set<const QWidget*>;

// Runs f each time the texts of the window that holds the control have been fitted, for as
// long as the control lives, with the controls the fitting moved or grew: their places are the
// anchors' base from then on. Destroying the returned object ends it earlier.
QObject* nach_dem_einpassen(QWidget* control, std::function<void(const Eingepasst&)> f);

// Widens the sections of a list heading that are narrower than their texts. A list that fits its
// columns itself (a child of this name, which fits them on a LayoutRequest event) is fitted by it.
inline constexpr const char* k_spalten_einpasser = "kavelo_spalten";
void kopf_einpassen(QHeaderView* kopf);

// Shrinks the window to the available screen where its minimum size allows and moves it
// wholly onto it (to the screen's top left where it is larger still).
void auf_bildschirm(QWidget* fenster);

// Centres the window on the main screen's free area, frame and all (shifted by versatz): now,
// again when it is first shown at the size its texts gave it, and once more when the window
// manager has framed it. A place given to the window after this call, before it is shown (a
// stored one), replaces it.
void mittig(QWidget* fenster, QPoint versatz = QPoint());

// Grows a pop-up whose items changed after its window was fitted to its widest item, into the
// room its parent has to its right.
void auswahl_einpassen(QComboBox* c);

// Places the window beside the other one (right of it where the screen has room, else left of it,
// else on the side with more room), its top level with the other's, wholly on the screen.
void neben_fenster(QWidget* fenster, const QWidget* neben);
// True when the place (screen coordinates) covers a shown field, pop-up, button or list of the window.
bool ueber_feldern(const QRect& ort, const QWidget* fenster);

} // namespace fenster_einpassen
