/*
 * Defines the German captions for searching by text or by amount, with Und and Oder as the ways to
 * join the search terms; each KAVELO_TEXT ties a constant to its wording.
 */
#pragma once
// Texts of the search window of a listing window.
#include "core/base/texte.h"

namespace such_fenster_texte {
KAVELO_TEXT(such_fenster_texte, k_txt_nach_text_suchen, "Suche nach Text")
KAVELO_TEXT(such_fenster_texte, k_txt_nach_Betrag_suchen, "Suche nach Betrag")
KAVELO_TEXT(such_fenster_texte, k_txt_und, "Und")
KAVELO_TEXT(such_fenster_texte, k_txt_oder, "Oder")
KAVELO_TEXT(such_fenster_texte, k_txt_verknuepfung, "Verknüpfung der Suchwerte")
KAVELO_TEXT(such_fenster_texte, k_txt_suchbegriffe, "Eingabe der Suchbegriffe")
KAVELO_TEXT(such_fenster_texte, k_txt_titel_suchfenster, "KAVELO : Suchen")
} // namespace such_fenster_texte
