#pragma once
// Texts of the start window, keyed "start_window_texte." + name.
#include "core/base/texte.h"

namespace start_window_texte {
KAVELO_TEXT(start_window_texte, k_txt_Programmstart, "Programmstart :")
} // namespace start_window_texte
