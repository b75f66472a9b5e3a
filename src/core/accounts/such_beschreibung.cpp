/*
 * Fills a search description for one account: pruefung sets the kind and period, konto_setzen the
 * account. They write different fields, so either may come first.
 */
#include "core/accounts/such_beschreibung.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/such_ergebnisse.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QString>

namespace KD = Konstanten_definitionen;

namespace Such_beschreibung {

namespace {
QString vierstellig(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')); }
} // namespace

bool pruefung(such_ergebnisse& s, int jahr, const QString& erstes_datum)
{
    bool ok = false;
    // An unreadable or empty date counts as year 0 and so selects the previous year as well.
    int erstes_jahr = erstes_datum.left(4).toInt(&ok);
    if (!ok)
        erstes_jahr = 0;
    s.such_art = KD::k_konto;
    s.kontroll_flag = true;
    s.end_jahr = jahr;
    s.end_datum = vierstellig(jahr) + QStringLiteral("1231");
    // For 2024 and a first date of "20230415" the period is 20230100 to 20241231; with "20240105"
    // it starts at 20240100. Day 00 sorts before 1 January.
    const bool vorjahr = erstes_jahr < jahr;
    s.start_jahr = vorjahr ? jahr - 1 : jahr;
    s.start_datum = vierstellig(s.start_jahr) + QStringLiteral("0100");
    return vorjahr;
}

void konto_setzen(such_ergebnisse& s, int konto_nr)
{
    s.such_typ = daten_wandlung::normierte_hexzahl(konto_nr, KD::k_len_typ);
}

} // namespace Such_beschreibung
