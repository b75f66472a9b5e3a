/*
 * Turns tab-separated price-event rows into five display texts each, resolving share and account
 * numbers against the data held in Felder_dim. A row whose share number finds no index is dropped,
 * so the result can be shorter than the input and its positions need not match.
 */
#include "core/finance/kurs_ereignisse.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"

namespace kurs_ereignisse {

std::vector<std::array<QString, 5>> zeilen(const QStringList& ereignisse)
{
    namespace KD = Konstanten_definitionen;
    std::vector<std::array<QString, 5>> ergebnis;
    // Account names come from the first year in the list; with no year loaded the second text
    // stays empty.
    const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten.front().get();
    for (const QString& zeile : ereignisse) {
        const QStringList f = zeile.split(KD::k_txt_tab);
        // n counts from 1 while f.value counts from 0, so zahl(5) reads f.value(4). A missing or
        // non-numeric field gives 0.
        auto zahl = [&f](int n) { return f.value(n - 1).toDouble(); };
        const int index = aktienverwaltung::suche_aktien_index(static_cast<int>(zahl(1)));
        if (index < 0)
            continue;
        std::array<QString, 5> z;
        z[0] = Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->name;
        const QString waehrung = f.value(3);
        if (jahr)
            z[1] = jahr->b_typ_out(KD::k_konto, jahr->nr_zu_index(KD::k_konto, static_cast<int>(zahl(2))), 0);
        // A code other than 0, 1 or 2 leaves the event text empty but keeps the row.
        switch (static_cast<int>(zahl(3))) {
        case 0:
            z[2] = QStringLiteral("Stop");
            break;
        case 1:
            z[2] = QStringLiteral("Verkauf");
            break;
        case 2:
            z[2] = QStringLiteral("Kauf");
            break;
        default:
            break;
        }
        z[3] = daten_wandlung::normiere_double_betrag(zahl(5), 2) + QLatin1Char(' ') + waehrung;
        z[4] = daten_wandlung::normiere_double_betrag(zahl(6), 2) + QLatin1Char(' ') + waehrung;
        ergebnis.push_back(z);
    }
    return ergebnis;
}

} // namespace kurs_ereignisse
