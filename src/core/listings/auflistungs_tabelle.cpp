#include "core/listings/auflistungs_tabelle.h"

#include <QLocale>

#include <cmath>

namespace Auflistungen {

void Auflistungs_tabelle::anhaengen(QStringList zellen, bool fett_zeile)
{
    while (zellen.size() < inhalt.koepfe.size())
        zellen.append(QString());
    inhalt.zeilen.push_back(std::move(zellen));
    fett.push_back(fett_zeile);
}

void Auflistungs_tabelle::entfernen(int zeile)
{
    if (zeile < 0 || zeile >= zeilen())
        return;
    inhalt.zeilen.erase(inhalt.zeilen.begin() + zeile);
    fett.erase(fett.begin() + zeile);
}

QString Auflistungs_tabelle::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilen())
        return QString();
    return inhalt.zeilen[static_cast<std::size_t>(zeile)].value(spalte);
}

QString betrag_muster(double wert)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    const double gerundet = std::round(wert * 100.0) / 100.0;
    return ort.toString(gerundet == 0.0 ? 0.0 : gerundet, 'f', 2);
}

} // namespace Auflistungen
