#include "core/planning/haushalts_auswertung_werte.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/planning/plan_summen.h"

#include <cmath>

namespace haushalts_auswertung {

namespace {

namespace KD = Konstanten_definitionen;

int zeile_von(int monat) { return monat == 0 ? 13 : monat - 1; }

double wert(KAVELO_daten& jahr, int posten, int position, const QString& waehrung)
{
    if (posten < 0 || posten >= static_cast<int>(jahr.haushaltn.size()))
        return 0.0;
    return std::fabs(jahr.monat_out_bin(KD::k_haus, posten, position, waehrung));
}

} // namespace

bool ist_einnahme(KAVELO_daten& jahr, int posten)
{
    if (posten <= 1)
        return posten == 1;
    if (posten >= static_cast<int>(jahr.haushaltn.size()))
        return false;
    return jahr.monat_out(KD::k_haus, posten, KD::k_pos_einnahmen, QString()).trimmed().toInt() == 1;
}

Liste soll_ist(KAVELO_daten& jahr, int posten, const QString& waehrung, int maximaler_monat)
{
    Liste l{};
    if (posten < 0)
        return l;
    const bool einnahme = ist_einnahme(jahr, posten);
    for (int m = 0; m <= 12; ++m) {
        const double ist = wert(jahr, posten, m, waehrung);
        const double soll = wert(jahr, posten, m + 13, waehrung);
        Zeile& z = l[static_cast<std::size_t>(zeile_von(m))];
        z.werte = {ist, soll, einnahme ? ist - soll : soll - ist};
        z.kursiv = m >= 1 && m > maximaler_monat;
    }
    return l;
}

Liste einnahmen_ausgaben(KAVELO_daten& jahr, const QString& waehrung, int maximaler_monat)
{
    Liste l{};
    for (int m = 0; m <= 12; ++m) {
        const double ein = wert(jahr, 1, m, waehrung);
        const double aus = wert(jahr, 0, m, waehrung);
        Zeile& z = l[static_cast<std::size_t>(zeile_von(m))];
        z.werte = {ein, aus, ein - aus};
        z.kursiv = m >= 1 && m > maximaler_monat;
    }
    return l;
}

QString zelle(double wert, QChar komma)
{
    return plan_anzeige::betrag(wert, komma, false);
}

} // namespace haushalts_auswertung
