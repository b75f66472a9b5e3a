/*
 * Turns form choices and typed text into values the booking form can use: the year to book into,
 * the credit side, account flags, list rows and converted quantities. The functions keep no state;
 * positions are looked up in the year passed in. A template entry goes through vorgabe_lesen and
 * then vorgabe_zeilen, whose rows fit only lists built from that same year.
 */
#include "core/program/buchungs_formular.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kraftstoff_texte.h"
#include "core/model/vordefinierte_texte.h"

#include <algorithm>

namespace Buchungs_formular {
namespace {
namespace KD = Konstanten_definitionen;

QString umrechnen(const QString& text, int dezimalen, bool nach_zweiter, double (*rechne)(double, int))
{
    const QString geprueft = Dienstprogramme::eingabe_test(text, dezimalen);
    // A text starting with M is an error code and is handed back in place of a number, so callers
    // must test for it.
    if (geprueft.startsWith(QLatin1Char('M')))
        return geprueft;
    // Mode 1 into the base unit, any other into the second unit.
    return daten_wandlung::normiere_double_betrag(rechne(geprueft.toDouble(), nach_zweiter ? 2 : 1), dezimalen);
}

} // namespace

KAVELO_daten& eingabejahr(KAVELO_daten& speicher, bool vorjahres_flag)
{
    // Falls back to speicher unless the previous year is both marked as loaded and present, so a
    // null pointer is not followed.
    return vorjahres_flag && speicher.voriges_jahr_geladen && speicher.voriges_jahr ? *speicher.voriges_jahr
                                                                                    : speicher;
}

bool gutschrift_nach_regel(int einnahmen_flag, bool rueckbuchung)
{
    return einnahmen_flag == 0 ? rueckbuchung : !rueckbuchung;
}

bool gutschrift_von_hand(int einnahmen_flag, bool rueckbuchung, bool gewuenscht)
{
    // Only flags 0 and 1 force the side by rule; with another flag the user's wish stands.
    if (einnahmen_flag != 0 && einnahmen_flag != 1)
        return gewuenscht;
    return gutschrift_nach_regel(einnahmen_flag, rueckbuchung);
}

bool ist_kraftstoff(const QString& untertyp_name)
{
    const QString n = untertyp_name.toUpper();
    return n == Haushalts_eingabe_texte::k_txt_benzin().toUpper() ||
           n == Haushalts_eingabe_texte::k_txt_kraftstoff().toUpper() ||
           n == Haushalts_eingabe_texte::k_txt_diesel().toUpper();
}

Konto_bits konto_bits(int kontotyp, int seitenbit)
{
    // With seitenbit 2, an account of exactly the investment type gives {2, 2}, a higher type {2,
    // 0} and a lower one {0, 0}.
    return {kontotyp >= KD::k_typ_invest_konto ? seitenbit : 0, kontotyp == KD::k_typ_invest_konto ? seitenbit : 0};
}

Vorgabe vorgabe_lesen(const QString& eintrag)
{
    const Vordefinierter_text t = Vordefinierter_text::zerlegen(eintrag);
    return {t.text, t.quellkonto, t.haushaltstyp, t.untertyp, t.zielkonto};
}

Vorgabe_zeilen vorgabe_zeilen(KAVELO_daten& jahr, const Vorgabe& v)
{
    Vorgabe_zeilen z;
    const int q = v.quellkonto != 0 ? jahr.nr_zu_index(KD::k_konto, v.quellkonto) : 0;
    z.quellkonto_zeile = std::max(q - 1, 0);
    const int h = v.haushaltstyp > 0 ? jahr.nr_zu_index(KD::k_haus, v.haushaltstyp) : 0;
    z.haushaltstyp_zeile = h >= 2 ? h - 1 : 0;
    const int ziel = v.zielkonto != 0 ? jahr.nr_zu_index(KD::k_konto, v.zielkonto) : 0;
    // The target list has a leading row for no account, so position 3 is row 3 here but row 2 in
    // the source list.
    z.zielkonto_zeile = std::max(ziel, 0);
    z.untertyp_tag = v.untertyp;
    return z;
}

QString menge_umrechnen(const QString& text, bool nach_gallonen)
{
    return umrechnen(text, 3, nach_gallonen, &daten_wandlung::rechne_liter_gallonen_um);
}

QString strecke_umrechnen(const QString& text, bool nach_meilen)
{
    return umrechnen(text, 2, nach_meilen, &daten_wandlung::rechne_km_meilen_um);
}

} // namespace Buchungs_formular
