#pragma once
// Amount fields: whatever brings the focus into one (the mouse, Tab, the program), its whole
// text is selected, so that a typed amount replaces the one shown.
class QLineEdit;

namespace betragsfeld {

void einrichten(QLineEdit* feld);

} // namespace betragsfeld
