#pragma once
// Texts of the sum data window.
#include "core/base/texte.h"

namespace summendaten_aenderung_texte {

KAVELO_TEXT(summendaten_aenderung_texte, k_txt_zinsbuchung, "Zinsbuchung")

} // namespace summendaten_aenderung_texte
