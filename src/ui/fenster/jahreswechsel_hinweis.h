#pragma once
// What a window open over a change of working year tells the user when typed input of it is
// lost. The notice is posted: it comes after the change has finished, never between its steps.
class QWidget;

namespace jahreswechsel_hinweis {

// The window now shows the new working year; what was typed in it is gone.
void eingaben_verworfen(QWidget* fenster);
// The window ends with the change of working year: it signs off from the change (the number
// becomes 0), says so when typed input that was not taken over goes with it, and closes.
void fenster_endet(QWidget* fenster, int& jahreswechsel_nr, bool eingaben_offen);

} // namespace jahreswechsel_hinweis
