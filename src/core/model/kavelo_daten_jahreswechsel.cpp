// Year change of the accounts and of the household items of a set filled from the year before.
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten_intern.h"

#include <algorithm>

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

void KAVELO_daten::richte_konten_fuer_neues_jahr_ein()
{
    for (int n = static_cast<int>(konton.size()) - 1; n >= 1; --n) {
        if (!konton[static_cast<std::size_t>(n)])
            continue; // an empty slot holds no account
        Konto_haushaltsdaten& konto = satz(konton, n);
        // A deleted account goes, unless a standing order or another account still names it:
        // what is booked on it in the new year must find it.
        if (konto.anzeige_position < 0 && zaehle_verweise(KD::k_konto, n) == 0) {
            konton.erase(konton.begin() + n);
            continue;
        }
        for (int f = 1; f <= KD::k_pos_kto_ak_positiv_zinsen; ++f)
            monat_in_bin(KD::k_konto, n, f, QString(), 0.0);
        // The closing balance of the old year: its day 360, not the day the copy was dated to.
        const double stand = element(zins(konto).zinssummen, 360);
        monat_in_bin(KD::k_konto, n, 1, QString(), stand);
        monat_in_bin(KD::k_konto, n, KD::k_pos_kto_stand_vorjahr, QString(), stand);
        konto.summe_jahres_gutschriften = 0.0;
        konto.summe_jahres_lastschriften = 0.0;
        for (zinsdaten& z : konto.zinsen) {
            const double ende = element(z.zinssummen, 360);
            z.zinssummen.assign(361, ende);
        }
        monat_in_bin(KD::k_konto, n, KD::k_pos_kto_pruef_vorjahr, QString(), 1.0);
        for (const auto& bestand : konto.aktien_daten) {
            if (!bestand)
                continue;
            const double anzahl = element(bestand->anzahl, 360);
            bestand->anzahl.assign(361, anzahl);
        }
    }
    // Positions moved up behind removed accounts: the index follows them and counts the live ones.
    index_erstellen(KD::k_konto);
}

void KAVELO_daten::richte_haushalt_fuer_neues_jahr_ein()
{
    for (int n = static_cast<int>(haushaltn.size()) - 1; n >= 0; --n) {
        if (!haushaltn[static_cast<std::size_t>(n)])
            continue;
        Konto_haushaltsdaten& posten = satz(haushaltn, n);
        if (posten.anzeige_position < 0 && n > 1 && zaehle_verweise(KD::k_haus, n) == 0) {
            haushaltn.erase(haushaltn.begin() + n);
            continue;
        }
        std::fill(posten.monats_summen.begin(), posten.monats_summen.end(), 0.0);
        if (n > 1) {
            if (posten.untertypsummen.size() < 8)
                posten.untertypsummen.resize(8);
            for (auto& zeile : posten.untertypsummen) {
                if (zeile.size() < 13)
                    zeile.resize(13, 0.0);
                std::fill(zeile.begin(), zeile.begin() + 13, 0.0);
            }
        }
        posten.km_vorjahr = posten.km_gesamt;
        posten.liter_vorjahr = posten.liter_gesamt;
        speicher_flag = true;
    }
    index_erstellen(KD::k_haus);
}
