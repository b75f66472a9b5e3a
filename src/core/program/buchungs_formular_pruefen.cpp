/*
 * Checks date and amount before a booking is made, returning an error code or an empty text when
 * both are correct.
 */
#include "core/program/buchungs_formular.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"

namespace Buchungs_formular {

QString datum_betrag_pruefen(const QString& datum, const QString& betrag)
{
    const QString tag =
        Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, datum) : QStringLiteral("M001");
    // A wrong date ends the check, so its code takes precedence over the amount's.
    if (tag.startsWith(QLatin1Char('M')))
        return tag;
    const QString b = Dienstprogramme::betrags_test(betrag.isEmpty() ? QStringLiteral("0") : betrag, 2, 0);
    return b.startsWith(QLatin1Char('M')) ? b : QString();
}

} // namespace Buchungs_formular
