#pragma once
// The window registry's relays from the year file's save routine to the save window; both
// do nothing while the save window is closed.
#include <QString>

namespace Fensterbearbeitung {
void speicher_anzeige_text(const QString& text);
void speicher_anzeige_aufdatieren();
} // namespace Fensterbearbeitung
