#pragma once
// Texts of the share and price entry window of its own.
#include "core/base/texte.h"

namespace aktien_eingabe {
KAVELO_TEXT(aktien_eingabe, k_txt_aktie_vorhanden,
            "Diese Aktie ist schon vorhanden. Sie wurde ausgewählt und bleibt unverändert.")
} // namespace aktien_eingabe
