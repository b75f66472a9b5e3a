/*
 * Holds a listing's rows in parallel vectors (cells, bold, centred, booking) that share one index,
 * so a row must be added to or removed from all four together. Booking rows start without cells
 * and get them on first reading in zeile(), which the single-cell and whole-table reads both go
 * through. The number helpers round first and then format without grouping.
 */
#include "core/listings/auflistungs_tabelle.h"

#include <QLocale>

#include <cmath>

namespace Auflistungen {

void Auflistungs_tabelle::anhaengen(QStringList zellen, bool fett_zeile, bool zentriert_zeile)
{
    // Padding goes by the headings present now, so koepfe() has to be filled before rows are
    // added.
    while (zellen.size() < inhalt_.koepfe.size())
        zellen.append(QString());
    inhalt_.zeilen.push_back(std::move(zellen));
    fett.push_back(fett_zeile);
    zentriert.push_back(zentriert_zeile);
    buchungen_.push_back(nullptr);
}

void Auflistungs_tabelle::anhaengen(buchungs_zeiger buchung)
{
    inhalt_.zeilen.emplace_back();
    fett.push_back(false);
    zentriert.push_back(false);
    buchungen_.push_back(std::move(buchung));
}

void Auflistungs_tabelle::entfernen(int zeile)
{
    if (zeile < 0 || zeile >= zeilen())
        return;
    inhalt_.zeilen.erase(inhalt_.zeilen.begin() + zeile);
    fett.erase(fett.begin() + zeile);
    zentriert.erase(zentriert.begin() + zeile);
    buchungen_.erase(buchungen_.begin() + zeile);
}

const QStringList& Auflistungs_tabelle::zeile(int r) const
{
    static const QStringList leer;
    if (r < 0 || r >= zeilen())
        return leer;
    QStringList& z = inhalt_.zeilen[static_cast<std::size_t>(r)];
    const auto& b = buchungen_[static_cast<std::size_t>(r)];
    // An empty cell list means not yet written; the result is kept in the mutable content, so
    // buchungs_zellen runs once per row as long as it returns cells.
    if (z.isEmpty() && b && buchungs_zellen)
        z = buchungs_zellen(*b);
    return z;
}

QString Auflistungs_tabelle::zelle(int r, int spalte) const { return zeile(r).value(spalte); }

const Listbox_inhalt& Auflistungs_tabelle::vollstaendig() const
{
    for (int r = 0; r < zeilen(); ++r)
        zeile(r);
    return inhalt_;
}

QString betrag_muster(double wert) { return zahl_muster(wert, 2); }

QString zahl_muster(double wert, int stellen)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    const double faktor = std::pow(10.0, stellen);
    const double gerundet = std::round(wert * faktor) / faktor;
    // A value such as -0.004 rounds to negative zero, which would print with a minus sign; the
    // comparison replaces it by plain 0.
    return ort.toString(gerundet == 0.0 ? 0.0 : gerundet, 'f', stellen);
}

} // namespace Auflistungen
