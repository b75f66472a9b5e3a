#pragma once
// Texts of failed file operations.
#include "core/base/texte.h"

namespace dateizugriff_texte {
KAVELO_TEXT(dateizugriff_texte, k_txt_kein_platz, "Kein Platz auf dem Datenträger: \"%1\" konnte nicht geschrieben werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_schreibgeschuetzt, "Der Ordner \"%1\" ist schreibgeschützt.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ordner_fehlt, "Der Ordner \"%1\" existiert nicht.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ein_ausgabefehler,
            "Ein- und Ausgabefehler des Datenträgers: \"%1\" konnte nicht sicher geschrieben werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_datei_schreibgeschuetzt, "Die Datei \"%1\" ist schreibgeschützt.")
KAVELO_TEXT(dateizugriff_texte, k_txt_anderer_fehler, "\"%1\" konnte nicht geschrieben werden (Fehler %2).")
// Only the folder's sync failed after the file was written.
KAVELO_TEXT(dateizugriff_texte, k_txt_datei_gespeichert, "\"%1\" ist gespeichert.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ordner_nicht_dauerhaft,
            "Der Ordnereintrag ist vielleicht noch nicht dauerhaft auf dem Datenträger; bei einem Stromausfall kann "
            "die vorige Fassung wieder erscheinen.")
} // namespace dateizugriff_texte
