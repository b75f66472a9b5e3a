#pragma once
// A window whose controls stand at the layout's coordinates below the program's menu bar:
// the menu bar at the top, then one content area of the layout's size for the controls.
#include <QWidget>

namespace fenster_inhalt {

// The content area of the window, breite x hoehe; the window takes that size plus its menu bar.
QWidget* anlegen(QWidget* fenster, int breite, int hoehe);

// The menu bar put above a window whose controls were already placed at window coordinates:
// they move into a content area of the window's present size, which the window keeps below
// the bar. The content area, or nullptr without a menu bar.
QWidget* leiste_einsetzen(QWidget* fenster);

} // namespace fenster_inhalt
