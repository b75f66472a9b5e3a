#pragma once
// The predefined-text pop-up of the entry windows: the texts, a separator, "Text löschen" and
// "Menütexte bearbeiten". Each row carries its role, a text row also its record; every pop-up
// filled here is rebuilt whenever the text editor writes the list back.
#include <QString>

class KAVELO_daten;
class QComboBox;

namespace feste_texte {

enum Rolle { k_keine = 0, k_vorgabe = 1, k_text_loeschen = 2, k_texte_bearbeiten = 3 };

// Fills the pop-up from the program-wide list and keeps it for later rebuilds.
void belegen(QComboBox* popup);
// Every pop-up filled so far, rebuilt from the program-wide list.
void alle_neu_belegen();
Rolle rolle(const QComboBox* popup, int zeile);
// The record of a text row (empty for the other rows).
QString satz(const QComboBox* popup, int zeile);

// The editor opened by the row "Menütexte bearbeiten" on a year, for its opener's pop-up; the
// text editor names itself here.
using Bearbeiten = void (*)(KAVELO_daten& jahr, QComboBox* popup);
void bearbeiten_setzen(Bearbeiten oeffnen);
void bearbeiten(KAVELO_daten& jahr, QComboBox* popup);

} // namespace feste_texte
