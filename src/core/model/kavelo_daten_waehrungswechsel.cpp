// Currency change of the stored amounts of an account or of the household items.
#include "core/model/kavelo_daten.h"

#include "core/model/waehrungsverwaltung.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten_intern.h"

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

void KAVELO_daten::aendere_waehrung(int typ, int konto, const QString& waehrung)
{
    if (typ == KD::k_konto) {
        Konto_haushaltsdaten& k = satz(konton, konto);
        // Positions 0 to 12 read the daily balances of the current day and the month ends.
        for (int f = 0; f <= KD::k_pos_kto_gesamt_gutzinsen; ++f)
            monat_in_bin(KD::k_konto, konto, f, QString(), monat_out_bin(KD::k_konto, konto, f, waehrung));
        const QString alt = monat_out(KD::k_konto, konto, KD::k_pos_kto_waehrung, QString());
        monat_in(KD::k_konto, konto, KD::k_pos_kto_waehrung, QString(), waehrung);
        // Each day at its own day's rate; day 0, the opening balance, at today's.
        for (zinsdaten& z : k.zinsen)
            for (std::size_t tag = 0; tag < z.zinssummen.size() && tag <= 360; ++tag)
                z.zinssummen[tag] = waehrungsverwaltung::waehrungs_umrechnung_double_neu(z.zinssummen[tag], alt, waehrung,
                                                                                         QString::number(tag));
        return;
    }
    const auto wandle = [&](double betrag) {
        return gleiche_waehrung(haushalts_waehrung, waehrung) ? betrag : umrechnen(betrag, haushalts_waehrung, waehrung);
    };
    for (auto& posten : haushaltn) {
        if (!posten)
            continue;
        for (double& wert : posten->monats_summen)
            wert = wandle(wert);
        for (std::size_t t = 0; t < posten->untertypsummen.size() && t < 8; ++t) {
            auto& zeile = posten->untertypsummen[t];
            for (std::size_t m = 0; m < zeile.size() && m <= 12; ++m)
                zeile[m] = wandle(zeile[m]);
        }
    }
    speicher_flag = true;
}
