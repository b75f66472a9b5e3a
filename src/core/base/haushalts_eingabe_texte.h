#pragma once
// Texts of the household entry forms, keyed "Haushalts_eingabe_texte." + name.
#include "core/base/texte.h"

namespace Haushalts_eingabe_texte {
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_steuer, "Steuern")
} // namespace Haushalts_eingabe_texte
