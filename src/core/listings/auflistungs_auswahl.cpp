/*
 * Builds the rows of the selection lists as display text plus a tag, and it is the tag that
 * carries a choice onward. Kind tags hold the codes or rows that typ_fuer_haushaltscode and
 * typ_fuer_kontozeile map to a listing type. An item tag holds the item's number in hex, which
 * unterposten_zeilen turns back into a position of the given year and extends by a sub-item code
 * that zerlege_tag splits off again.
 */
#include "core/listings/auflistungs_auswahl.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/daten_wandlung_grunddaten.h"

namespace Auflistungen {

namespace AT = Auflistungs_texte;
namespace KD = Konstanten_definitionen;

std::vector<Auswahl_zeile> art_zeilen(bool haus_modus)
{
    // The tag must be read instead of the row position: code 7 stands before code 6, so the
    // seventh row (index 6) means the car data, while code 6 means all bookings.
    if (haus_modus)
        return {{AT::k_txt_Posten_nach_Datum(), QStringLiteral("0")},
                {AT::k_txt_eines_Posten(), QStringLiteral("1")},
                {AT::k_txt_Unterpostensummen(), QStringLiteral("2")},
                {AT::k_txt_Postensummen(), QStringLiteral("3")},
                {AT::k_txt_planungssummen(), QStringLiteral("4")},
                {AT::k_txt_alle_unterpostensummen(), QStringLiteral("5")},
                {AT::k_txt_autodaten(), QStringLiteral("7")},
                {AT::k_txt_alle_Posten_nach_Datum(), QStringLiteral("6")}};
    return {{AT::k_txt_eines_Kontos(), QStringLiteral("0")},
            {KD::k_txt_kontostaende(), QStringLiteral("1")},
            {allgemeine_text_definitionen::k_txt_bilanzsumme(), QStringLiteral("2")},
            {AT::k_txt_alle_Posten_nach_Datum(), QStringLiteral("3")}};
}

std::vector<Auswahl_zeile> posten_zeilen(KAVELO_daten& d, int typ)
{
    std::vector<Auswahl_zeile> zeilen;
    const bool konto = typ == KD::k_konto;
    const int ende = konto ? static_cast<int>(d.konton.size()) : static_cast<int>(d.haushaltn.size());
    for (int p = konto ? 1 : 2; p < ende; ++p) {
        QString name = d.b_typ_out(typ, p, 0);
        if (!konto)
            name.prepend(d.monat_out(KD::k_haus, p, KD::k_pos_einnahmen, QString()).trimmed() == QLatin1String("0")
                             ? QLatin1Char('-')
                             : QLatin1Char('+'));
        // The tag is made from the item's number and not from p, because the position is looked up
        // per year through nr_zu_index.
        zeilen.push_back({name, daten_wandlung::normierte_hexzahl(d.index_zu_nr(typ, p), 4),
                          d.monat_out_bin(typ, p, KD::k_pos_ktohaus_anz_pos, QString()) < 0});
    }
    return zeilen;
}

std::vector<Auswahl_zeile> unterposten_zeilen(KAVELO_daten& d, const QString& tag)
{
    std::vector<Auswahl_zeile> zeilen;
    const int p = d.nr_zu_index(KD::k_haus, tag.toInt(nullptr, 16));
    // Positions 0 and 1 are not offered by posten_zeilen either, so such a tag gives an empty
    // list.
    if (p < 2)
        return zeilen;
    for (int code = 2; code <= 9; ++code) {
        const QString name = d.b_typ_out(code, p, 0);
        if (!name.trimmed().isEmpty())
            zeilen.push_back({name, tag + QLatin1Char(',') + QString::number(code)});
    }
    return zeilen;
}

} // namespace Auflistungen
