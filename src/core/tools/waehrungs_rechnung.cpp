/*
 * Lists the currencies to choose from and converts an amount between two of them, holding no state
 * of its own: the rows come from the tables in Felder_dim, and the code of a chosen row serves as
 * von or nach in the conversion.
 */
#include "core/tools/waehrungs_rechnung.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QLocale>

namespace waehrungs_rechnung {

Zeilen waehrungs_zeilen()
{
    Zeilen z;
    for (const auto& w : Felder_dim::waehrungen) {
        if (!w || w->landeswaehrung == 2)
            continue;
        z.zeilen.append({w->anzeige_text + QStringLiteral(" - ") + w->land, w->wkn.trimmed(), false});
        // Also the index of the separator, if one follows: after 20 table rows it stands at index
        // 20.
        ++z.start_eurowaehrungen;
    }
    if (Konstanten_definitionen::ist_euro(Felder_dim::e_landes_waehrung)) {
        z.zeilen.append({QString(), QString(), true});
        const QStringList& kennung = Konstanten_definitionen::laenderkennung;
        for (qsizetype i = 0; i < Felder_dim::euro_waehrung.size(); ++i) {
            const QString& kurz = Felder_dim::euro_waehrung.at(i);
            // value(i) yields an empty text where kennung is shorter than the currency list; at(i)
            // would need equal lengths.
            z.zeilen.append({kurz + QStringLiteral(" - ") + kennung.value(i), kurz.trimmed(), false});
        }
    }
    return z;
}

Ergebnis berechne_waehrung(const QString& betrag, const QString& von, const QString& nach)
{
    const QString geprueft = Dienstprogramme::eingabe_test(betrag, 2);
    if (geprueft.startsWith(QLatin1Char('M')))
        return {daten_wandlung::normiere_double_betrag(0.0, 2), geprueft};
    double wert = QLocale::c().toDouble(geprueft);
    // Equal codes skip the conversion, so 12.50 stays 12.50.
    if (von.trimmed() != nach.trimmed())
        wert = waehrungsverwaltung::waehrungs_umrechnung_double_neu(wert, von, nach, QString());
    return {daten_wandlung::normiere_double_betrag(wert, 2), QString()};
}

} // namespace waehrungs_rechnung
