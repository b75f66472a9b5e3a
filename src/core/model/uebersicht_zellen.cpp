/*
 * Chooses, reads and marks the two sums of one household row. haushalts_zellen takes the field
 * positions from positionen, reads both texts with monat_out and, when marking is on, turns the
 * texts back into numbers for the comparisons in fett. Nothing is kept between calls.
 */
#include "core/model/uebersicht_zellen.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <QLocale>

#include <algorithm>

namespace KD = Konstanten_definitionen;

namespace Uebersicht {

std::array<int, 2> positionen(int anzeige_art, int monat)
{
    // A month outside 1 to 12 is pulled to the nearest end, so 13 + m stays within 14 to 25; month
    // 3 in kind 1 gives {3, 16}.
    const int m = std::clamp(monat, 1, 12);
    if (anzeige_art == 1)
        return {m, 13 + m};
    if (anzeige_art == 2)
        return {0, 13};
    return {m, 0};
}

double fuehrende_zahl(const QString& text)
{
    const QString t = text.trimmed();
    int ende = 0;
    if (ende < t.size() && (t[ende] == QLatin1Char('-') || t[ende] == QLatin1Char('+')))
        ++ende;
    bool punkt = false;
    while (ende < t.size() && (t[ende].isDigit() || (t[ende] == QLatin1Char('.') && !punkt))) {
        punkt = punkt || t[ende] == QLatin1Char('.');
        ++ende;
    }
    bool ok = false;
    // The point is the decimal sign whatever the system's locale. A lone sign or an empty text
    // fails to convert and gives 0.
    const double wert = QLocale::c().toDouble(t.left(ende), &ok);
    return ok ? wert : 0.0;
}

std::array<bool, 2> fett(int anzeige_art, double wert1, double wert2, double monats_soll, double jahres_soll)
{
    // Strictly below: a sum equal to its target stays plain.
    const bool erste = anzeige_art == 2 ? wert1 < wert2 : wert1 < monats_soll;
    const bool zweite = anzeige_art != 1 && wert2 < jahres_soll;
    return {erste, zweite};
}

Haushalts_zellen haushalts_zellen(KAVELO_daten& jahr, int nr, int anzeige_art, int monat, const QString& waehrung,
                                  bool markieren)
{
    const std::array<int, 2> pos = positionen(anzeige_art, monat);
    Haushalts_zellen z;
    z.wert1 = jahr.monat_out(KD::k_haus, nr, pos[0], waehrung);
    z.wert2 = jahr.monat_out(KD::k_haus, nr, pos[1], waehrung);
    if (markieren) {
        const int m = std::clamp(monat, 1, 12);
        const auto f = fett(anzeige_art, fuehrende_zahl(z.wert1), fuehrende_zahl(z.wert2),
                            fuehrende_zahl(jahr.monat_out(KD::k_haus, nr, 13 + m, waehrung)),
                            fuehrende_zahl(jahr.monat_out(KD::k_haus, nr, 13, waehrung)));
        z.fett1 = f[0];
        z.fett2 = f[1];
    }
    return z;
}

} // namespace Uebersicht
