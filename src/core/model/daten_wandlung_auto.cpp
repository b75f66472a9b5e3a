/*
 * Converts car data between metric and US units and renders a booking's chr(7)-separated car text,
 * either for display or as raw fields separated by tabs. The listing row is built through the same
 * function: erstelle_autodaten asks for the raw form and parses it back, so the order and
 * separator of the raw fields bind both.
 */
#include "core/model/daten_wandlung_auto.h"

#include "core/base/felder_dim.h"
#include "core/base/auflistungs_texte.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"

#include <algorithm>
#include <limits>

namespace daten_wandlung {
namespace {

const QChar k_bel(7);
const QChar k_tab(9);

} // namespace

// einheit names the unit wert is in, not the wanted one: 100 with code 1 gives 160.934, and
// 160.934 with code 0 gives 100. No code leaves the value alone, so the caller checks first
// whether a conversion is needed.
double rechne_km_meilen_um(double wert, int einheit)
{
    return einheit == 1 ? wert * k_km_pro_meile : wert / k_km_pro_meile;
}

double rechne_liter_gallonen_um(double wert, int einheit)
{
    return einheit == 1 ? wert * k_liter_pro_gallone : wert / k_liter_pro_gallone;
}

// Dividing the constant by the value works in both directions: 30 gives about 7.84, and 7.84 gives
// about 30.
double rechne_mpg_ltrper100_um(double verbrauch)
{
    if (verbrauch == 0.0)
        return std::numeric_limits<double>::infinity();
    return k_verbrauchsfaktor / verbrauch;
}

QString km_liter_aus_autodaten(const QString& text, int modus)
{
    const bool roh = modus >= 100;
    // Below 100 the mode doubles as the wanted unit code and is compared directly with the stored
    // codes; the raw form always aims at code 0.
    const int ziel = roh ? 0 : modus;
    const bool meilen = !roh && modus == 1;
    QString ergebnis = roh ? QString() : QStringLiteral(", ");

    double strecke = felder::dezimal(felder::stueck(text, k_bel, 1));
    const int einheit_strecke = felder::ganzzahl(felder::stueck(text, k_bel, 2));
    if (einheit_strecke != ziel)
        strecke = rechne_km_meilen_um(strecke, einheit_strecke);
    ergebnis += normiere_double_betrag(strecke, 1);
    // The unit written is the typed one although the number is already in kilometres: 100 miles
    // come out as 160.9 with unit 1. Whoever reads the raw form must not convert again.
    if (roh)
        ergebnis += k_tab + QString::number(einheit_strecke) + k_tab;
    else
        ergebnis += QLatin1Char(' ') + (meilen ? Auflistungs_texte::k_txt_mls() : Auflistungs_texte::k_txt_km()) +
                    QStringLiteral(", ");

    double menge = felder::dezimal(felder::stueck(text, k_bel, 3));
    const int einheit_menge = felder::ganzzahl(felder::stueck(text, k_bel, 4));
    if (einheit_menge != ziel)
        menge = rechne_liter_gallonen_um(menge, einheit_menge);
    if (roh)
        ergebnis += normiere_double_betrag(menge, 3) + k_tab + QString::number(einheit_menge);
    else if (meilen)
        ergebnis += normiere_double_betrag(menge, 3) + QLatin1Char(' ') + Auflistungs_texte::k_txt_gls();
    else
        ergebnis += normiere_double_betrag(menge, 2) + QLatin1Char(' ') + Auflistungs_texte::k_txt_ltr();
    return ergebnis;
}

auto_daten erstelle_autodaten(const index_datum& buchung)
{
    auto_daten zeile;
    const QString roh = km_liter_aus_autodaten(buchung.e_auto_daten, 100);
    zeile.tacho_stand = felder::dezimal(felder::stueck(roh, k_tab, 1));
    zeile.tacho_flag = felder::ganzzahl(felder::stueck(roh, k_tab, 2));
    zeile.gesamt_verbrauch = felder::dezimal(felder::stueck(roh, k_tab, 3));
    zeile.verbrauch_flag = felder::ganzzahl(felder::stueck(roh, k_tab, 4));
    zeile.datum = buchung.datum;
    // Bounded by the shorter of the two lists, so that i is a valid index in both.
    const qsizetype n = std::min<qsizetype>(4, std::min<qsizetype>(buchung.waehrung.size(),
                                                                     static_cast<qsizetype>(buchung.betraege.size())));
    for (qsizetype i = 0; i < n; ++i) {
        // The loop runs on after a match, so the last matching amount wins: matches at 0 and 2
        // give amount 2. Without a match, amount and currency keep their initial values.
        if (buchung.waehrung.at(i) == Felder_dim::e_landes_waehrung) {
            zeile.betrag = buchung.betraege[static_cast<std::size_t>(i)];
            zeile.waehrung = Felder_dim::e_landes_waehrung;
        }
    }
    return zeile;
}

} // namespace daten_wandlung
