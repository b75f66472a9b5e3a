/*
 * Supplies the lists behind the form's controls and answers questions about the year's accounts
 * and household items. Some functions take an internal number and others a position in the year's
 * list, so the two must not be mixed up.
 */
#include "core/program/buchungs_formular.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

namespace Buchungs_formular {
namespace {
namespace KD = Konstanten_definitionen;
} // namespace

std::vector<Listen_zeile> haushalts_zeilen(KAVELO_daten& jahr)
{
    std::vector<Listen_zeile> zeilen;
    const int n = jahr.anzahl_gueltiger_items(KD::k_haus);
    // Position 1 is left out, so the first row returned belongs to position 2, and the row's own
    // number must be used to find the item again.
    for (int p = 2; p <= n; ++p) {
        const bool ausgabe = jahr.monat_out(KD::k_haus, p, KD::k_pos_einnahmen, QString()) == QLatin1String("0");
        zeilen.push_back({(ausgabe ? QStringLiteral("-") : QStringLiteral("+")) + jahr.b_typ_out(KD::k_haus, p, 0),
                          jahr.index_zu_nr(KD::k_haus, p)});
    }
    return zeilen;
}

int kontotyp(KAVELO_daten& jahr, int nr)
{
    // Number 0 and an unknown account both end as type 0.
    const int p = nr != 0 ? jahr.nr_zu_index(KD::k_konto, nr) : 0;
    return p > 0 ? static_cast<int>(jahr.monat_out_bin(KD::k_konto, p, KD::k_pos_kto_typ, QString())) : 0;
}

int einnahmen_flag(KAVELO_daten& jahr, int position)
{
    // No item counts as flag 0, the same as an expense.
    if (position <= 0)
        return 0;
    return jahr.monat_out(KD::k_haus, position, KD::k_pos_einnahmen, QString()).trimmed().toInt();
}

bool ist_autoposten(KAVELO_daten& jahr, int position)
{
    return position > 0 && jahr.monat_out_bin(KD::k_haus, position, KD::k_pos_kto_typ, QString()) >= 1;
}

int untertyp_zeile_zu_tag(const std::vector<Untertyp_zeile>& zeilen, int tag)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].tag > 0 && zeilen[i].tag == tag)
            return static_cast<int>(i);
    return 0;
}

QStringList datums_zeilen(int heute)
{
    QStringList zeilen;
    int datum = heute;
    // Gives at most 15 dates, starting with today and going backwards.
    for (int i = 0; i < 15 && datum > 0; ++i) {
        zeilen << (Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(datum) : QString::number(datum));
        datum = Datum::berechne_neues_datum_mit_tagen(datum, -1);
    }
    return zeilen;
}

} // namespace Buchungs_formular
