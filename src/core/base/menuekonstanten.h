#pragma once
// Captions of the menu bar, keyed "Menuekonstanten." + name.
#include "core/base/texte.h"

namespace Menuekonstanten {
KAVELO_TEXT(Menuekonstanten, k_men_quit, "Programmende")
} // namespace Menuekonstanten
