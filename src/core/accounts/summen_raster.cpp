/*
 * Converts between cell texts and amounts and carries a cell edit through refusals: after
 * abgelehnt, beginnen on the same cell keeps the remembered text until beendet or abbrechen ends
 * the edit.
 */
#include "core/accounts/summen_raster.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/model/daten_wandlung.h"

#include <cmath>

namespace summen_raster {

QString normiert(const QString& text)
{
    return Dienstprogramme::eingabe_test(text, 2);
}

QString zelltext(double wert)
{
    return daten_wandlung::normiere_double_betrag(wert, 2);
}

// 0.06 and 0.05 count as different, 0.054 and 0.05 do not.
bool verschieden(double a, double b)
{
    // A difference of exactly one cent stored as binary doubles may fall a hair below 0.01.
    return std::abs(a - b) >= k_toleranz - 1e-9;
}

} // namespace summen_raster

// A position outside the grid throws std::out_of_range, as index() then yields the vector's size.
double Summen_raster::wert(int zeile, int spalte) const
{
    const QString n = summen_raster::normiert(text(zeile, spalte));
    return n.startsWith(QLatin1Char('M')) ? 0.0 : n.toDouble();
}

void Zell_bearbeitung::beginnen(const Summen_raster& raster, int zeile, int spalte)
{
    if (abgelehnt_ && zeile == zeile_ && spalte == spalte_)
        return;
    vorher_ = raster.text(zeile, spalte);
    zeile_ = zeile;
    spalte_ = spalte;
    abgelehnt_ = false;
}

void Zell_bearbeitung::abgelehnt(int zeile, int spalte)
{
    zeile_ = zeile;
    spalte_ = spalte;
    abgelehnt_ = true;
}

void Zell_bearbeitung::beendet()
{
    *this = Zell_bearbeitung();
}

bool Zell_bearbeitung::abbrechen(Summen_raster& raster, int zeile, int spalte)
{
    // Another cell's edit stays pending.
    if (zeile != zeile_ || spalte != spalte_)
        return false;
    const bool zurueck = abgelehnt_;
    if (zurueck)
        raster.text(zeile, spalte) = vorher_;
    // Clears abgelehnt_ and vorher_, so both must be used before this.
    beendet();
    return zurueck;
}
