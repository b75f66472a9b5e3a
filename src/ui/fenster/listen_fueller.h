#pragma once
// Filling pop-up menus and list boxes with the accounts, household items or sub-items of
// one year; the rows of accounts and household items carry the item's internal number
// as item data (Qt::UserRole, an int).
class KAVELO_daten;
class QComboBox;
class QTreeWidget;

namespace Dienstprogramme {

// Cell type of a check box in Alle_checkboxen_bearbeiten.
inline constexpr int k_zelle_checkbox = 2;

// Replaces the rows of the pop-up by those of the kind and mode (see pop_up_zeilen) and
// selects row 0 when there is one. The second integer is not read.
void pop_up_belegen(int art, int, int modus, KAVELO_daten& daten, QComboBox* pop_up);

// Replaces the rows of the list box by one-cell rows of the kind and mode (see
// list_box_zeilen); selects nothing. The second integer is not read.
void list_box_belegen(int art, int, int modus, KAVELO_daten& daten, QTreeWidget* liste);

// For every row: a cell type of 0 or more is given to the cell of the column (2 makes it a
// check box, any other value takes the check box away); then a cell that is a check box
// gets the tick flag. A negative cell type changes only cells that already are check boxes.
void Alle_checkboxen_bearbeiten(QTreeWidget* liste, int spalte, int zellen_typ, bool haken);

} // namespace Dienstprogramme
