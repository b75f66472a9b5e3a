#pragma once
// Texts of the information window and the currency calculator.
#include "core/base/texte.h"

namespace Info_und_waehrungsrechner_texte {
KAVELO_TEXT(Info_und_waehrungsrechner_texte, k_txt_schliessen, "Schliessen")
} // namespace Info_und_waehrungsrechner_texte
