#pragma once
// Texts of the internal data window.
#include "core/base/texte.h"

namespace ueberpruefung_texte {
KAVELO_TEXT(ueberpruefung_texte, k_txt_kein_vorjahr, "Das Vorjahr ist nicht geladen.")
KAVELO_TEXT(ueberpruefung_texte, k_txt_kein_item, "Dieses Item gibt es im gewählten Jahr nicht.")
KAVELO_TEXT(ueberpruefung_texte, k_txt_keine_zinsdaten, "Dieses Konto hat keine Zinsdaten.")
} // namespace ueberpruefung_texte
