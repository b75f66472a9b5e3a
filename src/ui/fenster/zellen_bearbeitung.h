#pragma once
// A table cell whose text was refused is opened for editing again.
class QTableWidget;

namespace zellen_bearbeitung {

// Opens the cell for editing again, with the keys in its editor, once the edit that is being
// committed has closed (the table refuses a new editor before). The text stays as it stands now;
// when the list was refilled meanwhile or the cell took another text, nothing opens.
void wieder_oeffnen(QTableWidget* tabelle, int zeile, int spalte);

} // namespace zellen_bearbeitung
