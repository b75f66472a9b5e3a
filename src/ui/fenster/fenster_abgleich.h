#pragma once
// The window system's events caught up with: a step that ran without the event loop (the
// loading of the working year) decides only after every event the window system had sent the
// program meanwhile (a close request among them) has been delivered.
#include <QWidget>

#include <functional>

namespace fenster_abgleich {

// Calls tun from the event loop once every event the window system had for the program when
// this was called has been delivered to its windows: on X11 after a mark sent to the window
// through the X server has come back, behind those events, however late the program reads
// them; elsewhere after the events queued now. Not called when the window is gone first.
void danach(QWidget* fenster, std::function<void()> tun);

} // namespace fenster_abgleich
