/*
 * Decides whether a booking fits the running year or the one before, then looks up its item and
 * accounts in the data set of that year. The tests run from cheap to costly: the previous year is
 * loaded only once the date has passed, and vorjahres_flag carries state between calls.
 */
#include "core/program/dienstprogramme_vorjahr.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"

namespace Dienstprogramme {
namespace {

// A number of 0 or less means that the booking names nothing here, which is not counted as
// missing.
bool fehlt(const KAVELO_daten& daten, int typ, int nummer)
{
    return nummer > 0 && daten.nr_zu_index(typ, nummer) == 0;
}

// "M009" when the item or one of the accounts of the booking is missing in the year.
QString pruefe_posten(const index_datum& buchung, const KAVELO_daten& daten)
{
    using Konstanten_definitionen::k_haus;
    using Konstanten_definitionen::k_konto;
    const bool haus_fehlt = fehlt(daten, k_haus, buchung.haushaltstyp);
    const bool quelle_fehlt = fehlt(daten, k_konto, buchung.q_konto);
    const bool ziel_fehlt = fehlt(daten, k_konto, buchung.z_konto);
    if (haus_fehlt || quelle_fehlt || ziel_fehlt)
        return Konstanten_definitionen::fehler_nr_posten_nicht_gefunden();
    return QString();
}

} // namespace

QString ueberpruefe_posten_im_neuen_jahr(const index_datum& buchung, KAVELO_daten& daten, bool& vorjahres_flag)
{
    // The date is a number of the form yyyymmdd: 20240315 gives 2024.
    const int buchungsjahr = buchung.datum / 10000;
    // The year before the working year is the previous year, also while the clock lies before it.
    const int jahr = laufendes_jahr(Felder_dim::datumf->jahr());

    if (buchungsjahr >= jahr && !vorjahres_flag)
        return QString();
    // When the data begin in the running year, any earlier booking ends here, even one several
    // years back that would otherwise get the next error.
    if (!vorjahres_flag && Felder_dim::erstes_datum.left(4) == QString::number(jahr))
        return Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden();
    if (buchungsjahr < jahr - 1)
        return Konstanten_definitionen::fehler_nr_nur_vorjahr();
    // Reached only with the flag set, since the first test returned otherwise. The flag is cleared
    // even when the check then reports a missing item.
    if (buchungsjahr >= jahr) {
        vorjahres_flag = false;
        return pruefe_posten(buchung, daten);
    }

    // Only the year directly before the running one gets this far, for example 2024 when jahr is
    // 2025.
    if (!daten.voriges_jahr_geladen && !daten.voriges_jahr_laden(QString::number(buchungsjahr)))
        return Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden();
    if (!daten.voriges_jahr)
        return Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden();
    const QString ergebnis = pruefe_posten(buchung, *daten.voriges_jahr);
    // A successful check leaves the flag as the caller passed it.
    if (!ergebnis.isEmpty())
        vorjahres_flag = true;
    return ergebnis;
}

} // namespace Dienstprogramme
