#pragma once
// A table cell whose text was refused is opened for editing again.
#include <functional>

class QTableWidget;

namespace zellen_bearbeitung {

// Opens the cell for editing again, with the keys in its editor, once the edit that is being
// committed has closed (the table refuses a new editor before). The text stays as it stands now;
// when the list was refilled meanwhile, the cell took another text or the table's window is
// closing or gone, nothing opens.
void wieder_oeffnen(QTableWidget* tabelle, int zeile, int spalte);

// A refused text: sagen says why (a message with its own event loop, inside which the window
// may be ended), then the cell is opened again if the table's window still stands.
void abweisen(QTableWidget* tabelle, int zeile, int spalte, const std::function<void()>& sagen);

} // namespace zellen_bearbeitung
