#pragma once
// The Tab key's order in the program's windows: the controls by their place on screen, top to
// bottom and left to right, a group box's controls together where the box stands.
#include <vector>

class QWidget;

namespace tab_folge {

// The controls of the window that can take the focus, in reading order.
std::vector<QWidget*> lesefolge(QWidget* fenster);

// Puts the window's focus chain into reading order.
void setzen(QWidget* fenster);

// From now on every window of the program gets its reading order when it is shown and before
// each Tab, so that controls that moved or appeared since are in their places.
void ueberall_einrichten();

} // namespace tab_folge
