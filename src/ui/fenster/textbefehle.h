#pragma once
// The standard editing commands (undo, cut, copy, paste, delete) on the text field that holds
// the focus: a line edit, an editable pop-up's line, a text edit. Any other widget has none.
class QWidget;

namespace textbefehle {

enum class Befehl { Keiner, Rueckgaengig, Ausschneiden, Kopieren, Einfuegen, Loeschen };

// The command can act on the widget: a text field, editable where the command changes the
// text, with a selection where it takes the selection.
bool moeglich(Befehl befehl, QWidget* fokus);
// Runs the command on the widget when it can; anything else is left as it is.
void ausfuehren(Befehl befehl, QWidget* fokus);

} // namespace textbefehle
