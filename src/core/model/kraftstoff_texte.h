#pragma once
// The words that name the fuel sub-item of a car item, keyed "Haushalts_eingabe_texte." + name.
#include "core/base/texte.h"

namespace Haushalts_eingabe_texte {
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_benzin, "Benzin")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_kraftstoff, "Kraftstoff")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_diesel, "Diesel")
} // namespace Haushalts_eingabe_texte
