/*
 * Takes planned amounts from a text line into fields 13 to 25 of a household item and keeps the
 * line itself in planungs_summen. plansummen_berechnen later overwrites field 13 with the sum of
 * the months reached so far.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/model/plan_zeile.h"

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

void KAVELO_daten::uebernehme_planungssummen(const QString& zeile)
{
    // Old lines carry a currency number; the amounts are converted from the line's currency.
    const plan_zeile::Daten d = plan_zeile::lies(zeile, Felder_dim::e_landes_waehrung, Felder_dim::e_ex_eurowaehrung);
    const int nummer = plan_zeile::posten(d, [this](int nr) { return nr_zu_index(KD::k_haus, nr); });
    // A line whose item cannot be found is dropped without a message.
    if (nummer < 0 || nummer >= static_cast<int>(haushaltn.size()) || !haushaltn[static_cast<std::size_t>(nummer)])
        return;
    Beschaeftigt_sperre sperre(*this);
    // Expenses are stored as negative amounts: fixed 100 and variable 20 give -120.
    const double vorzeichen = d.einnahme ? 1.0 : -1.0;
    for (int p = 13; p <= 25; ++p) {
        // Field 13 takes element 0 and field 25 element 12, so both amount lists need 13 values.
        const auto m = static_cast<std::size_t>(p - 13);
        monat_in_bin(KD::k_haus, nummer, p, d.waehrung, (d.fest[m] + d.variabel[m]) * vorzeichen);
    }
    haushaltn[static_cast<std::size_t>(nummer)]->planungs_summen = zeile;
    speicher_flag = true;
}

void KAVELO_daten::plansummen_berechnen()
{
    Beschaeftigt_sperre sperre(*this);
    for (std::size_t i = 0; i < haushaltn.size(); ++i) {
        if (!haushaltn[i])
            continue;
        const int nummer = static_cast<int>(i);
        double summe = 0.0;
        // In month 3 this adds fields 14, 15 and 16; in month 0 the sum stays 0.
        for (int p = 14; p <= aktueller_monat + 13; ++p)
            summe += monat_out_bin(KD::k_haus, nummer, p, QString());
        monat_in_bin(KD::k_haus, nummer, 13, QString(), summe);
    }
}

void KAVELO_daten::plandaten_in(int nummer, const QString& text)
{
    // Replaces the text alone; the amounts in fields 13 to 25 stay as they are.
    satz(haushaltn, nummer).planungs_summen = text;
}

QString KAVELO_daten::plandaten_out(int nummer) const
{
    return satz(haushaltn, nummer).planungs_summen;
}
