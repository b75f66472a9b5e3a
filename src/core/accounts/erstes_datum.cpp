/*
 * Reads and replaces the program-wide first date; a replacement also rewrites its settings line
 * and marks the settings for saving.
 */
#include "core/accounts/erstes_datum.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/verschluesselung.h"

namespace Summendaten {

namespace {
const QString k_schluessel = QStringLiteral("ERSTES_DATUM");
} // namespace

QString erstes_datum_text()
{
    return Felder_dim::datumf->datum_zu_textdatum(Felder_dim::w_erstes_datum);
}

QString uebernehme_neues_erstes_datum(const QString& eingabe)
{
    const QString t = Felder_dim::datumf->datum_zu_hexdatum(false, eingabe);
    // A leading 'M' marks an error number, not a date; leaving here keeps fields and settings
    // untouched.
    if (t.startsWith(QLatin1Char('M')))
        return t;
    daten_wandlung::erstes_datum_setzen(t.toInt());
    // Built from the program-wide field, not from t, so the setter has to run first.
    const QString zeile = k_schluessel + QLatin1Char(':') + Verschluesselung::verschluesseln(Felder_dim::e_first_date);
    for (qsizetype i = Felder_dim::inf_daten.size() - 1; i >= 0; --i) {
        if (Felder_dim::inf_daten.at(i).section(QLatin1Char(':'), 0, 0) == k_schluessel) {
            Felder_dim::inf_daten[i] = zeile;
            break;
        }
    }
    Felder_dim::inf_speicher_flag = true;
    return QString();
}

} // namespace Summendaten
