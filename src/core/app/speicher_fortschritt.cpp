/*
 * Thins out one call per saved record to the few that move the bar, and passes these to the
 * installed window while the save display flag is set.
 */
#include "core/app/speicher_fortschritt.h"

#include "core/base/felder_dim.h"

#include <algorithm>
#include <cmath>

namespace speicher_fortschritt {
namespace {

Fenster* aktiv = nullptr;

// The flag is tested at each call, so an installed window gets nothing while it is off.
Fenster* offenes_fenster() { return Felder_dim::speicher_status_anzeige_flag ? aktiv : nullptr; }

} // namespace

void Schritte::vorbereiten(int n)
{
    schritt_weite = 950.0 / std::max(n, 1);
    naechster_schritt = std::max(1, static_cast<int>(schritt_weite));
}

std::optional<int> Schritte::aufdatieren()
{
    // With n = 100 the width is 9.5 and the first step 9: the first record returns 9, the second
    // 18. With n = 2000 the width is 0.475, and only the third record returns 1.
    schritt_zaehler += schritt_weite;
    if (schritt_zaehler < naechster_schritt)
        return std::nullopt;
    const int wert = naechster_schritt;
    naechster_schritt = static_cast<int>(std::trunc(naechster_schritt + std::max(schritt_weite, 1.0)));
    return wert;
}

void fenster_setzen(Fenster* fenster) { aktiv = fenster; }

void vorbereiten(int anzahl_datensaetze)
{
    if (Fenster* f = offenes_fenster()) {
        f->maximum(1000);
        f->schritte().vorbereiten(anzahl_datensaetze);
    }
}

void text(const QString& teil)
{
    if (Fenster* f = offenes_fenster())
        f->text(teil);
}

void aufdatieren()
{
    if (Fenster* f = offenes_fenster()) {
        if (const auto wert = f->schritte().aufdatieren())
            f->wert(*wert);
    }
}

} // namespace speicher_fortschritt
