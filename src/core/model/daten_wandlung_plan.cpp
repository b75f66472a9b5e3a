#include "core/model/daten_wandlung_plan.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"

namespace daten_wandlung {
namespace {

namespace KD = Konstanten_definitionen;
using namespace felder;

constexpr int k_werte = 13;
constexpr int k_reihe = k_werte * KD::k_len_betrag;

// Characters from position (counted from 1), empty beyond the end of the record.
QString zeichen(const QString& satz, int position, int laenge) {
    return satz.mid(position - 1, laenge);
}

void hexfeld(QString& zeile, const QString& satz, int position, int laenge) {
    zahl(zeile, static_cast<unsigned int>(hexzahl(zeichen(satz, position, laenge))));
    zeile.append(k_tab);
}

void reihe(QString& zeile, const QString& satz, int start) {
    for (int i = 0; i < k_werte; ++i) {
        const QString alt =
            hexkommazahl_zu_zahl(zeichen(satz, start + KD::k_len_betrag * i, KD::k_len_betrag), 2, false);
        haenge_hexkommazahl_an(zeile, dezimal(alt), 2);
        zeile.append(k_tab);
    }
}

} // namespace

QString wandele_alte_plan_daten_in_neue(const QString& satz) {
    QString zeile = QStringLiteral("P") + k_tab;
    hexfeld(zeile, satz, KD::k_pos_anzpos, KD::k_len_anzpos);
    hexfeld(zeile, satz, KD::k_pos_typnr, KD::k_len_typ);

    const QString name = zeichen(satz, KD::k_pos_name, KD::k_len_name);
    const qsizetype null = name.indexOf(QLatin1Char('0'));
    text(zeile, null >= 1 ? name.left(null) : name);
    zeile.append(k_tab);

    hexfeld(zeile, satz, KD::k_pos_grunddat_haushalts_waehrung, KD::k_len_waehrung);
    text(zeile, zeichen(satz, KD::k_pos_einnahmen, KD::k_len_flag));
    zeile.append(k_tab);

    zeile.append(k_bel);
    reihe(zeile, satz, KD::k_daten_pos_start);
    zeile.append(k_bel);
    reihe(zeile, satz, KD::k_daten_pos_start + k_reihe);
    zeile.append(k_bel);
    zeile.append(k_soh);
    return zeile;
}

} // namespace daten_wandlung
