/*
 * Passes both calls straight on to speicher_fortschritt and keeps no state of its own.
 */
#include "core/app/fensterbearbeitung_speicher.h"

#include "core/app/speicher_fortschritt.h"

namespace Fensterbearbeitung {

void speicher_anzeige_text(const QString& text) { speicher_fortschritt::text(text); }

void speicher_anzeige_aufdatieren() { speicher_fortschritt::aufdatieren(); }

} // namespace Fensterbearbeitung
