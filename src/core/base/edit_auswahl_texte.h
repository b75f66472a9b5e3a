#pragma once
// Texts of the booking change window's module.
#include "core/base/texte.h"

namespace edit_auswahl_texte {

// Title of the standing-order listing window.
KAVELO_TEXT(edit_auswahl_texte, k_txt_titel_dauerlist, "ZaderirI : Auflistung aller Daueraufträge")

} // namespace edit_auswahl_texte
