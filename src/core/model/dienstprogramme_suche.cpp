/*
 * Looks up accounts, household items and sub-items in one year's data, and tax categories in a
 * global text list. The year-based searches get their data from jahresdaten, which may load the
 * year first. They then either walk the live positions and compare texts, or turn an internal
 * number into a position with nr_zu_index. Callers deal in internal numbers; positions stay inside
 * these functions.
 */
#include "core/model/dienstprogramme_suche.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>

namespace Dienstprogramme {
namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

constexpr int k_eintrag_name = 0;
constexpr int k_eintrag_blz = 2;
constexpr int k_eintrag_ktonr = 3;
constexpr int k_erster_untertyp = 2;
constexpr int k_letzter_untertyp = 9;
constexpr int k_letzter_gemeinsamer_untertyp = 3;

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Even a pure search goes through the loading call, so it can read a file and, on success, counts
// one more user of the year. The pointer belongs to the year list and holds until that slot is
// removed or replaced.
KAVELO_daten* jahresdaten(int jahr)
{
    const int slot = checke_haushaltsdaten_jahr_geladen(jahr);
    if (slot < 0 || slot >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return nullptr;
    return Felder_dim::haushalts_daten[static_cast<std::size_t>(slot)].get();
}

// Both ends are included; when letzte lies below erste the range is empty and the loops do not
// run.
struct Bereich {
    int erste;
    int letzte;
};

// Positions of the live items of a kind.
Bereich lebende_positionen(const KAVELO_daten& daten, int typ)
{
    // The stored count is capped by the list size, so it cannot lead past the end: typanz_konto 12
    // with 10 entries gives positions 1 to 9.
    if (typ == k_konto)
        return {1, std::min(daten.typanz_konto, static_cast<int>(daten.konton.size()) - 1)};
    return {2, std::min(daten.typanz_haus, static_cast<int>(daten.haushaltn.size()) - 1)};
}

int interne_nummer(KAVELO_daten& daten, int typ, int position)
{
    return static_cast<int>(
        daten.monat_out_bin(typ, position, Konstanten_definitionen::k_pos_ktohaus_interne_nummer, QString()));
}

} // namespace

int suche_konto_haushalts_namen(int typ, int jahr, const QString& name)
{
    if (name.trimmed().isEmpty())
        return 0;
    KAVELO_daten* daten = jahresdaten(jahr);
    if (!daten)
        return 0;
    const int art = typ == k_konto ? k_konto : k_haus;
    const Bereich bereich = lebende_positionen(*daten, art);
    int ergebnis = 0;
    for (int position = bereich.erste; position <= bereich.letzte; ++position) {
        if (!gleich(daten->b_typ_out(art, position, k_eintrag_name), name))
            continue;
        // A match whose number is 0 or less is only a fallback. The search goes on, so two equal
        // names with the numbers 0 and 7 give 7.
        ergebnis = interne_nummer(*daten, art, position);
        if (ergebnis > 0)
            break;
    }
    return ergebnis;
}

int suche_haushalts_untertyp_index(int jahr, int haus_nr, const QString& name)
{
    const QString gesucht = name.trimmed();
    if (gesucht.isEmpty())
        return 0;
    KAVELO_daten* daten = jahresdaten(jahr);
    if (!daten)
        return 0;
    const int position = daten->nr_zu_index(k_haus, haus_nr);
    // Without the item only the two sub-items that all items share can be named.
    const int letzter = position > 0 ? k_letzter_untertyp : k_letzter_gemeinsamer_untertyp;
    // The sub-item code is also the typ that b_typ_out expects, so the loop variable serves as
    // both the question and the result.
    for (int code = k_erster_untertyp; code <= letzter; ++code) {
        if (gleich(daten->b_typ_out(code, position, k_eintrag_name).trimmed(), gesucht))
            return code;
    }
    return k_erster_untertyp;
}

QString bestimme_konto_aus_blz_ktonr(int jahr, const QString& blz, const QString& ktonr)
{
    if (ktonr.trimmed().isEmpty())
        return QString();
    KAVELO_daten* daten = jahresdaten(jahr);
    if (!daten)
        return QString();
    const QString gegebene_blz = blz.trimmed();
    const Bereich bereich = lebende_positionen(*daten, k_konto);
    QString ergebnis;
    for (int position = bereich.erste; position <= bereich.letzte; ++position) {
        if (!gleich(daten->b_typ_out(k_konto, position, k_eintrag_ktonr), ktonr))
            continue;
        const QString eigene_blz = daten->b_typ_out(k_konto, position, k_eintrag_blz);
        if (!gegebene_blz.isEmpty() && !eigene_blz.isEmpty() && !gleich(eigene_blz, gegebene_blz))
            continue;
        const int nummer = interne_nummer(*daten, k_konto, position);
        ergebnis = daten->b_typ_out(k_konto, position, k_eintrag_name) + Konstanten_definitionen::k_txt_tab
                   + QString::number(nummer);
        // As in the name search, an account without a positive number is kept only until a later
        // match replaces it.
        if (nummer > 0)
            break;
    }
    return ergebnis;
}

QString suche_konto_haushaltsnamen_aus_nr(int typ, int nr, int jahr)
{
    KAVELO_daten* daten = jahresdaten(jahr);
    if (!daten)
        return QString();
    const int position = daten->nr_zu_index(typ == k_konto ? k_konto : k_haus, nr);
    // Codes 2 and 3 have a name even at position 0; for every other typ position 0 means that the
    // number was not found.
    const bool gemeinsamer_untertyp = typ >= k_erster_untertyp && typ <= k_letzter_gemeinsamer_untertyp;
    if (position == 0 && !gemeinsamer_untertyp)
        return QString();
    return daten->b_typ_out(typ, position, k_eintrag_name);
}

QString steuer_typ_suchen(const QString& nummer)
{
    // Each entry reads "number;name[;...]"; compared in place, as the listings ask per booking.
    const QStringList& texte = Felder_dim::steuer_texte;
    // Entry 0 is not searched. The whole first field must match, so "1" does not find an entry
    // that begins with "19;".
    for (int i = 1; i < texte.size(); ++i) {
        const QStringView eintrag(texte[i]);
        const qsizetype trenner = eintrag.indexOf(QLatin1Char(';'));
        const QStringView nr = trenner < 0 ? eintrag : eintrag.left(trenner);
        if (nr.compare(nummer, Qt::CaseInsensitive) != 0)
            continue;
        if (trenner < 0)
            return QString();
        const QStringView rest = eintrag.sliced(trenner + 1);
        const qsizetype zweiter = rest.indexOf(QLatin1Char(';'));
        // From "19;Miete;x" rest is "Miete;x" and the result "Miete". toString copies it, since
        // the view only points into the list entry.
        return (zweiter < 0 ? rest : rest.left(zweiter)).toString();
    }
    return QString();
}

} // namespace Dienstprogramme
