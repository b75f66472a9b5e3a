/*
 * Hands out records as detached copies and takes edited ones back into the lists. hole_daten_item
 * keeps just the parts that belong to the type and brings their vectors to fixed lengths, so that
 * a receiver can index them without checking; uebernehme_daten_item takes ownership of the record
 * it is given.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten_intern.h"

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

namespace {

// Works on its own copy, so the source keeps its length; surplus values are cut off and absent
// ones are value-initialised.
template <class T>
std::vector<T> mit_laenge(std::vector<T> werte, std::size_t laenge)
{
    werte.resize(laenge);
    return werte;
}

} // namespace

std::unique_ptr<Konto_haushaltsdaten> KAVELO_daten::hole_daten_item(int typ, int position) const
{
    // satz throws for a position outside the list or an empty slot, so quelle is always a real
    // record.
    const Konto_haushaltsdaten& quelle = satz(typ == KD::k_haus ? haushaltn : konton, position);
    auto kopie = std::make_unique<Konto_haushaltsdaten>(quelle);
    kopie->zinsen.clear();
    // The holdings sit behind shared pointers; keeping the copied ones would let a change in the
    // copy reach the source.
    kopie->aktien_daten.clear();
    if (typ == KD::k_haus) {
        kopie->untertypsummen.resize(8);
        for (auto& zeile : kopie->untertypsummen)
            zeile.resize(std::max<std::size_t>(zeile.size(), 14), 0.0);
        return kopie;
    }
    kopie->untertypsummen.clear();
    kopie->km_gesamt = kopie->km_vorjahr = kopie->liter_gesamt = kopie->liter_vorjahr = 0.0;
    if (typ != KD::k_konto)
        return kopie;
    for (const zinsdaten& z : quelle.zinsen) {
        zinsdaten neu = z;
        neu.zinssatz = mit_laenge(z.zinssatz, 3);
        neu.zinsstufen_summen = mit_laenge(z.zinsstufen_summen, 3);
        neu.zins_flag = mit_laenge(z.zins_flag, 3);
        neu.negative_zinssummen = mit_laenge(z.negative_zinssummen, 13);
        neu.positive_zinssummen = mit_laenge(z.positive_zinssummen, 13);
        kopie->zinsen.push_back(std::move(neu));
    }
    for (const auto& bestand : quelle.aktien_daten) {
        // An empty entry becomes a default holding, which keeps the order and number of holdings.
        // The 361 values make index 360, the year's end, available.
        auto neu = bestand ? std::make_shared<depot_aktie>(*bestand) : std::make_shared<depot_aktie>();
        neu->anzahl.resize(361, 0.0);
        kopie->aktien_daten.push_back(std::move(neu));
    }
    return kopie;
}

void KAVELO_daten::uebernehme_daten_item(int typ, int position, std::unique_ptr<Konto_haushaltsdaten> daten)
{
    auto& liste = typ == KD::k_konto ? konton : haushaltn;
    if (position < 0)
        throw std::out_of_range("uebernehme_daten_item: negative Position");
    // A position inside the list replaces the record there; a higher one appends. With five
    // entries, position 9 therefore lands at 5.
    if (position < static_cast<int>(liste.size()))
        liste[static_cast<std::size_t>(position)] = std::move(daten);
    else
        liste.push_back(std::move(daten));
}
