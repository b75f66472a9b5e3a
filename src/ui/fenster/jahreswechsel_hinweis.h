#pragma once
// What a window open over a change of working year tells the user when typed input of it is
// lost. The notice is posted: it comes after the change has finished, never between its steps.
class QWidget;

namespace jahreswechsel_hinweis {

// The window now shows the new working year; what was typed in it is gone.
void eingaben_verworfen(QWidget* fenster);
// The window ended with the change; what was typed in it is gone.
void fenster_geschlossen(QWidget* fenster);


} // namespace jahreswechsel_hinweis
