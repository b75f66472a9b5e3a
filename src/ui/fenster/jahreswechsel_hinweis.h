#pragma once
// What a window open over a change of working year tells the user when typed input of it is
// lost. The notice is posted: it comes after the change has finished, never between its steps.
class QWidget;

namespace jahreswechsel_hinweis {

// The window now shows the new working year; what was typed in it is gone.
void eingaben_verworfen(QWidget* fenster);
// The window ended with the change; what was typed in it is gone.
void fenster_geschlossen(QWidget* fenster);

// The event loop depth the window's own code runs at, taken when it opens.
int ebene();
// Closes the window through its own close road, at once when no event loop entered after its
// own runs, else once every such loop (a message, a file chooser, a dialog, of this window or
// another) has returned: a window that ends with a change is never deleted under its own code.
void schliessen(QWidget* fenster, int ebene);

} // namespace jahreswechsel_hinweis
