/*
 * Translates between what the kind and item lists deliver and what a run works with. A kind code
 * or account row is mapped by table to a listing type, a row tag is split into item and sub-item,
 * and the type then selects the heading text, which fenster_titel puts behind the program's name.
 * The functions keep no state, and unknown codes end as k_kein_typ with an empty heading.
 */
#include "core/listings/auflistungs_typen.h"

#include "core/base/auflistungs_texte.h"
#include "core/base/konstanten_definitionen_texte.h"

#include <array>

namespace Auflistungen {

namespace AT = Auflistungs_texte;

int typ_fuer_haushaltscode(int code)
{
    // The index is the kind code, so the order is binding and differs from the enum: code 2 gives
    // the sub-item sums (13) and code 3 the item sums (12).
    static constexpr std::array<int, 8> typen{k_haushalts_buchungen, k_posten_buchungen, k_unterpostensummen,
                                              k_postensummen,        k_planungssummen,   k_alle_unterpostensummen,
                                              k_alle_buchungen,      k_autodaten};
    return code >= 0 && code < static_cast<int>(typen.size()) ? typen[static_cast<std::size_t>(code)] : k_kein_typ;
}

int typ_fuer_kontozeile(int zeile)
{
    // Row 3 leads to the same type as household code 6, so the type alone does not tell which mode
    // was chosen.
    static constexpr std::array<int, 4> typen{k_konto_buchungen, k_kontosummen, k_bilanzsummen, k_alle_buchungen};
    return zeile >= 0 && zeile < static_cast<int>(typen.size()) ? typen[static_cast<std::size_t>(zeile)] : k_kein_typ;
}

bool ist_summen_typ(int typ)
{
    // Works by exclusion: a newly added type counts as a sums type until it is named here.
    return typ != k_alle_buchungen && typ != k_konto_buchungen && typ != k_haushalts_buchungen
           && typ != k_posten_buchungen && typ != k_kein_typ;
}

Posten_tag zerlege_tag(const QString& tag)
{
    const int komma = tag.indexOf(QLatin1Char(','));
    if (komma < 0)
        return {tag, -1};
    // "001A,3" gives "001A" and 3; a suffix that is not a number gives 0, which differs from the
    // -1 of a tag without a comma.
    return {tag.left(komma), tag.mid(komma + 1).trimmed().toInt()};
}

QString ueberschrift(int typ, const QString& posten, const QString& zeitraum, const QString& im_jahr)
{
    const QString blank = QStringLiteral(" ");
    switch (typ) {
    case k_alle_buchungen: return AT::k_txt_auflistung_aller_posten() + zeitraum;
    case k_konto_buchungen: return AT::k_txt_auflistung_des_kontos() + posten + blank + zeitraum;
    case k_kontosummen: return AT::k_txt_auflistung_Kontosummen() + im_jahr;
    case k_bilanzsummen: return AT::k_txt_auflistung_bilanzsummen() + im_jahr;
    case k_haushalts_buchungen: return AT::k_txt_auflistung_aller_haushaltsposten() + posten + blank + zeitraum;
    case k_posten_buchungen: return AT::k_txt_auflistung_des_Haushaltsposten() + posten + blank + zeitraum;
    case k_postensummen: return AT::k_txt_auflistung_haushaltssummen() + posten + blank + im_jahr;
    case k_unterpostensummen:
    case k_alle_unterpostensummen: return AT::k_txt_auflistung_unterposten_summen() + posten + blank + im_jahr;
    case k_planungssummen: return AT::k_txt_auflistung_planungssummen() + posten + blank + im_jahr;
    case k_autodaten: return AT::k_txt_auflistung_auto_daten_fuer() + posten;
    default: return QString();
    }
}

QString fenster_titel(const QString& kopf)
{
    return Konstanten_definitionen::k_txt_zaderirI() + QStringLiteral(" : ") + kopf;
}

} // namespace Auflistungen
