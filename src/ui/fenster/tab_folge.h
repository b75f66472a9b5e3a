#pragma once
// The Tab key's order in the program's windows: a window's own order where it sets one, and
// otherwise the controls by their place on screen, top to bottom and left to right, a group
// box's controls together where the box stands.
#include <vector>

class QWidget;

namespace tab_folge {

// The controls of the window that can take the focus, in reading order.
std::vector<QWidget*> lesefolge(QWidget* fenster);

// The window's own Tab order for these controls, as its layout gives it. Tab keeps it; the
// window's controls outside every such chain follow after them in reading order.
void kette(const std::vector<QWidget*>& folge);

// The window keeps the whole focus chain it built itself; Tab leaves it as it is.
void eigene(QWidget* fenster);

// Puts the window's focus chain into reading order, its own chains first where it has any.
void setzen(QWidget* fenster);

// From now on every window of the program gets its order (setzen) when it is shown and before
// each Tab, so that controls that moved or appeared since are in their places.
void ueberall_einrichten();

} // namespace tab_folge
