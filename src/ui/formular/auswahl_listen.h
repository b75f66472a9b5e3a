#pragma once
// The selection lists and keys that the entry windows share: the item and account lists of a
// year (each row's number in the hidden column 1), the sub-item rows of an item, and the keys
// that press the default and cancel buttons.
class KAVELO_daten;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QString;
class QVariant;
class QWidget;

#include <vector>

namespace auswahl_listen {

// "kein Typ" and the items of jahr; the source accounts; "kein Typ" and the target accounts.
// No signal is raised and nothing is selected.
void belegen(KAVELO_daten& jahr, QTreeWidget* haushaltstyp, QTreeWidget* quellkonto, QTreeWidget* zielkonto);

// Only the two fixed rows "Allgemein" and "Rückbuchung" stay.
void untertypen_kuerzen(QTreeWidget* untertyp);

// The fixed rows and then the sub-items of the item at that list position (none for
// position 0), their number in column 1 and their code as the row's data.
void untertypen_belegen(QTreeWidget* untertyp, KAVELO_daten& jahr, int position);

// A sub-item pop-up refilled with the rows of the item at that list position (the fixed rows
// alone for position 0), each row's code as its data, row 0 chosen; no signal is raised.
// Returns the codes in row order.
std::vector<int> untertypen_belegen(QComboBox* untertyp, KAVELO_daten& jahr, int position);

// The row selected in a list, or -1; the number in column 1 of a row (0 for none).
int zeile(const QTreeWidget* liste);
int zeilen_nr(const QTreeWidget* liste, int zeile);

// The codes 2 and 3 of the two fixed rows.
void feste_zeilen_markieren(QTreeWidget* untertyp);

// The form controls a predefined text fills, as lists (the entry windows) or as pop-ups (the
// main window's panel); waehlen selects a row as the window's handlers expect, haushaltstyp_index
// is the window's item position after the item list's handler.
template <class Liste>
struct Formular_mit {
    QComboBox* feste_texte;
    QLineEdit* text;
    QLineEdit* betrag;
    Liste *quellkonto, *zielkonto, *haushaltstyp, *untertyp;
    const int* haushaltstyp_index;
    void (*waehlen)(Liste*, int);
};
using Formular = Formular_mit<QTreeWidget>;
using Formular_popups = Formular_mit<QComboBox>;

// Row r of the predefined-text pop-up chosen: a text fills text and lists from jahr (a source
// account not stored or gone gives the first, nothing is said), the clearing command empties
// text and choices, the editing command opens the text editor on jahr.
void feste_texte_anwenden(const Formular& f, KAVELO_daten& jahr, int r);
void feste_texte_anwenden(const Formular_popups& f, KAVELO_daten& jahr, int r);

// Return and Enter press ok, Escape presses ende. True when the key was taken.
bool taste(QKeyEvent* e, QPushButton* ok, QPushButton* ende);

// Pop-ups of the booking forms, set from code without their signal (the caller runs the
// handler): the row (-1 none, beyond the list the first row); the row whose item data is wert,
// else sonst; the row of a currency code.
void zeile_setzen(QComboBox* box, int zeile);
int zeile_mit(const QComboBox* box, const QVariant& wert, int sonst);
void waehrung_zeigen(QComboBox* box, const QString& code);
// The message of an error number in the window-modal dialog.
void fehler_im_fenster(const QString& nr);

} // namespace auswahl_listen
