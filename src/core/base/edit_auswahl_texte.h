#pragma once
// Texts of the booking change window.
#include "core/base/texte.h"

namespace edit_auswahl_texte {
KAVELO_TEXT(edit_auswahl_texte, k_txt_aenderung_im, "Änderung im :")
KAVELO_TEXT(edit_auswahl_texte, k_txt_im_monat, "im Monat :")
KAVELO_TEXT(edit_auswahl_texte, k_txt_posten_suchen, "Posten suchen")
KAVELO_TEXT(edit_auswahl_texte, k_txt_aendern_fuer, "Ändern für :")
KAVELO_TEXT(edit_auswahl_texte, k_txt_titel_edit_auswahl, "KAVELO : Auswahl zum Ändern und Löschen von Daten")
KAVELO_TEXT(edit_auswahl_texte, k_txt_titel_dauerlist, "KAVELO : Auflistung aller Daueraufträge")
KAVELO_TEXT(edit_auswahl_texte, k_txt_aenderungsauswahl, "Auswahl für die Änderungsdaten")
// Asked before Shift+"Löschen" removes a booking but leaves its amounts in the sums.
KAVELO_TEXT(edit_auswahl_texte, k_txt_loeschen_ohne_summen,
            "Die Buchung wird gelöscht, ihre Beträge bleiben aber in allen Summen und Kontoständen. Trotzdem löschen ?")
} // namespace edit_auswahl_texte
