#pragma once
// Texts of the booking review, keyed "Konto_ueberpruefungstexte." + name.
#include "core/base/texte.h"

namespace Konto_ueberpruefungstexte {
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_auswahl, "Auswahl")
} // namespace Konto_ueberpruefungstexte
