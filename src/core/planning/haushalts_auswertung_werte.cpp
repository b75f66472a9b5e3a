/*
 * Computes the figures of the household evaluation from a year's monthly sums, for the two lists
 * on screen and for the tab-separated export of all items. Sums are read as magnitudes through
 * wert, so whether an item is income or expense has to come from ist_einnahme and decides the sign
 * of the difference. Items 0 and 1 serve as the expense and income totals, and real items start at
 * 2. ausgaben_zuerst sets the item order for this export and for the paged report.
 */
#include "core/planning/haushalts_auswertung_werte.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/kavelo_daten.h"
#include "core/planning/plan_summen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace haushalts_auswertung {

namespace {

namespace KD = Konstanten_definitionen;

// Months 1 to 12 go to rows 0 to 11 and the total, month 0, to row 13; row 12 is never filled and
// stays as initialised.
int zeile_von(int monat) { return monat == 0 ? 13 : monat - 1; }

double wert(KAVELO_daten& jahr, int posten, int position, const QString& waehrung)
{
    if (posten < 0 || posten >= static_cast<int>(jahr.haushaltn.size()))
        return 0.0;
    return std::fabs(jahr.monat_out_bin(KD::k_haus, posten, position, waehrung));
}

} // namespace

bool ist_einnahme(KAVELO_daten& jahr, int posten)
{
    if (posten <= 1)
        return posten == 1;
    if (posten >= static_cast<int>(jahr.haushaltn.size()))
        return false;
    // A stored text that is not a number converts to 0 and so counts as expense.
    return jahr.monat_out(KD::k_haus, posten, KD::k_pos_einnahmen, QString()).trimmed().toInt() != 0;
}

Liste soll_ist(KAVELO_daten& jahr, int posten, const QString& waehrung, int maximaler_monat)
{
    Liste l{};
    if (posten < 0)
        return l;
    const bool einnahme = ist_einnahme(jahr, posten);
    for (int m = 0; m <= 12; ++m) {
        const double ist = wert(jahr, posten, m, waehrung);
        const double soll = wert(jahr, posten, m + 13, waehrung);
        Zeile& z = l[static_cast<std::size_t>(zeile_von(m))];
        // A positive difference is the favourable one: actual 120 against plan 100 gives 20 for
        // income but -20 for an expense.
        z.werte = {ist, soll, einnahme ? ist - soll : soll - ist};
        // Months after the limit are still filled and only marked italic; the total row never is.
        z.kursiv = m >= 1 && m > maximaler_monat;
    }
    return l;
}

Liste einnahmen_ausgaben(KAVELO_daten& jahr, const QString& waehrung, int maximaler_monat)
{
    Liste l{};
    for (int m = 0; m <= 12; ++m) {
        const double ein = wert(jahr, 1, m, waehrung);
        const double aus = wert(jahr, 0, m, waehrung);
        Zeile& z = l[static_cast<std::size_t>(zeile_von(m))];
        z.werte = {ein, aus, ein - aus};
        z.kursiv = m >= 1 && m > maximaler_monat;
    }
    return l;
}

QStringList sammel_posten_export(KAVELO_daten& jahr, const QString& waehrung, int maximaler_monat, QChar komma)
{
    namespace AT = allgemeine_text_definitionen;
    const QChar tab(9);
    const int m_max = std::clamp(maximaler_monat, 1, 12);
    // The doubled tabs put each period name over the middle of its three columns: the total at
    // column 2 above 1 to 3, the first month at column 5 above 4 to 6.
    QString perioden = Kontodaten_texte::k_txt_monate() + tab + tab + AT::k_txt_gesamtsumme() + tab + tab;
    QString spalten = KD::k_txt_haushaltstyp() + tab;
    const QString drei = AT::K_txt_ist() + tab + AT::k_txt_soll() + tab + Depot_konto_texte::k_txt_Differenz() + tab;
    spalten += drei;
    for (int m = 1; m <= m_max; ++m) {
        perioden += tab + (m < KD::monate.size() ? KD::monate.at(m) : QString()) + tab + tab;
        spalten += drei;
    }
    QStringList zeilen{QString(), perioden, spalten};
    const auto posten_zeile = [&](int p, bool einnahme) {
        QString z = jahr.b_typ_out(KD::k_haus, p, 0);
        // Month 0 comes first, so the total stands ahead of the months as in the heading lines.
        for (int m = 0; m <= m_max; ++m) {
            const double ist = wert(jahr, p, m, waehrung);
            const double soll = wert(jahr, p, m + 13, waehrung);
            for (double w : {ist, soll, einnahme ? ist - soll : soll - ist})
                z += tab + zelle(w, komma);
        }
        return z;
    };
    const std::vector<int> einnahmen = ausgaben_zuerst(jahr, [&](int p) { zeilen << posten_zeile(p, false); });
    // The expense total keeps the rule of the expense items above it.
    zeilen << posten_zeile(0, false) << QString() << AT::k_txt_einnahmen();
    for (int p : einnahmen)
        zeilen << posten_zeile(p, true);
    zeilen << posten_zeile(1, true);
    return zeilen;
}

// The callback runs at once for each expense item in ascending order, while income items are only
// collected; the caller has to write them itself, after its expense total.
std::vector<int> ausgaben_zuerst(KAVELO_daten& jahr, const std::function<void(int)>& ausgabe)
{
    std::vector<int> einnahmen;
    const int hoechster = static_cast<int>(jahr.haushaltn.size()) - 1;
    for (int p = 2; p <= hoechster; ++p) {
        // Unused slots in the middle of the list are skipped, so item numbers need not be
        // contiguous.
        if (!jahr.haushaltn[static_cast<std::size_t>(p)])
            continue;
        if (ist_einnahme(jahr, p))
            einnahmen.push_back(p);
        else
            ausgabe(p);
    }
    return einnahmen;
}

QString zelle(double wert, QChar komma)
{
    return plan_anzeige::betrag(wert, komma, false);
}

} // namespace haushalts_auswertung
