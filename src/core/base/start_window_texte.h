#pragma once
// Texts of the start window, keyed "start_window_texte." + name.
#include "core/base/texte.h"

namespace start_window_texte {
KAVELO_TEXT(start_window_texte, k_txt_Programmstart, "Programmstart :")
KAVELO_TEXT(start_window_texte, k_txt_einstellungen_unlesbar, "Die Einstellungsdatei \"%1\" kann nicht gelesen werden.")
KAVELO_TEXT(start_window_texte, k_txt_einstellungen_unlesbar_erklaerung,
            "Das Programm wird beendet, damit die Datei, der Datenordner und das Passwort, die sie nennt, erhalten bleiben.")
} // namespace start_window_texte
