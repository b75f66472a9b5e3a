/*
 * Turns a year, a month and an account number into the date range and the kind of a booking
 * search, all written into the caller's description.
 */
#include "core/accounts/aenderungs_suche.h"

#include "core/base/datum.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/such_ergebnisse.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <algorithm>

namespace Aenderungs_suche {

void monat_setzen(such_ergebnisse& suche, int jahr, int monat, int konto_nr)
{
    namespace KD = Konstanten_definitionen;
    // Month 0 becomes January and 13 December, which also keeps the table index below in range.
    monat = std::clamp(monat, 1, 12);
    // schaltjahr supplies February's number of days, so February 2024 ends at 20240229.
    const int tage = monat == 2 ? Datum::schaltjahr(jahr) : KD::k_monats_tage[static_cast<std::size_t>(monat)];
    const QString praefix = QStringLiteral("%1%2").arg(jahr, 4, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0'));
    suche.start_datum = praefix + QStringLiteral("01");
    suche.end_datum = praefix + QStringLiteral("%1").arg(tage, 2, 10, QLatin1Char('0'));
    suche.start_jahr = jahr;
    suche.end_jahr = jahr;
    suche.such_art = konto_nr == 0 ? KD::k_haus : KD::k_konto;
    suche.such_typ = daten_wandlung::normierte_hexzahl(konto_nr, KD::k_len_typ);
}

} // namespace Aenderungs_suche
