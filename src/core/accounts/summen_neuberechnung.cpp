#include "core/accounts/summen_neuberechnung.h"

#include "core/accounts/summen_raster.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_monate = 13;    // the year (0) and the months 1-12
constexpr int k_untertypen = 8;

void haushalt_leeren(KAVELO_daten& kopie)
{
    for (std::size_t i = 0; i < kopie.haushaltn.size(); ++i) {
        auto& posten = kopie.haushaltn[i];
        if (!posten)
            continue;
        if (posten->monats_summen.size() < k_monate)
            posten->monats_summen.resize(k_monate, 0.0);
        std::fill_n(posten->monats_summen.begin(), k_monate, 0.0);
        if (i > 1)
            posten->untertypsummen.assign(k_untertypen, std::vector<double>(k_monate, 0.0));
    }
}

void konten_zuruecksetzen(KAVELO_daten& kopie)
{
    for (std::size_t i = 1; i < kopie.konton.size(); ++i) {
        auto& konto = kopie.konton[i];
        if (!konto)
            continue;
        if (konto->monats_summen.size() < k_monate)
            konto->monats_summen.resize(k_monate, 0.0);
        std::fill_n(konto->monats_summen.begin(), k_monate, 0.0);
        for (zinsdaten& z : konto->zinsen) {
            const double vortrag = z.zinssummen.empty() ? 0.0 : z.zinssummen[0];
            z.zinssummen.assign(361, vortrag);
            konto->monats_summen[0] = vortrag;
            z.positive_zinssummen.assign(k_monate, 0.0);
            z.negative_zinssummen.assign(k_monate, 0.0);
        }
    }
    // The holdings' daily counts start again from the carried-over count, so that the replay
    // does not count the copied purchases a second time.
    for (const auto& bestand : kopie.aktien_depot_daten) {
        if (!bestand || bestand->anzahl.empty())
            continue;
        const double vortrag = bestand->anzahl[0];
        std::fill(bestand->anzahl.begin(), bestand->anzahl.end(), vortrag);
    }
}

} // namespace

Summen_neuberechnung::Summen_neuberechnung() = default;
Summen_neuberechnung::~Summen_neuberechnung() = default;

const KAVELO_daten& Summen_neuberechnung::kopie(const KAVELO_daten& speicher)
{
    if (!speicher1_)
        haushaltsdaten_neu_berechnen(speicher);
    return *speicher1_;
}

void Summen_neuberechnung::verwerfen()
{
    speicher1_.reset();
}

void Summen_neuberechnung::haushaltsdaten_neu_berechnen(const KAVELO_daten& speicher)
{
    auto kopie = std::make_unique<KAVELO_daten>();
    kopie->kontovorschau_flag = true;
    kopie->keine_fehler_anzeige_flag = true;
    // A failed replay drops the copy (the exception leaves before it is kept).
    kopie->wegwerfkopie = true;
    Felder_dim::klasse.hole_daten(speicher, *kopie, 39);
    // The copy covers the working year as it stands, whatever today is.
    kopie->gueltiges_jahr = speicher.gueltiges_jahr;
    kopie->min_datum = speicher.min_datum;
    kopie->max_datum = speicher.max_datum;
    kopie->aktuelles_datum = speicher.aktuelles_datum;
    kopie->aktuelles_jul_datum = speicher.aktuelles_jul_datum;
    kopie->aktueller_monat = speicher.aktueller_monat;
    kopie->voriges_jahr_laden(QString());
    kopie->voriges_jahr->keine_fehler_anzeige_flag = true;
    haushalt_leeren(*kopie);
    konten_zuruecksetzen(*kopie);
    // A booking the copy refuses stays out of its sums, as in the stored year.
    for (const auto& buchung : speicher.index_feld)
        if (buchung)
            static_cast<void>(
                kopie->uebernehme_datensatz(daten_wandlung::index_datum_uebergeben(buchung), Buchungsmodus::in_plankopie));
    // The replay's list of new entries means nothing in a copy.
    kopie->eingabenn.assign(1, nullptr);
    kopie->wegwerfkopie = false;
    speicher1_ = std::move(kopie);
}

bool Summen_neuberechnung::haushaltssummen_uebernehmen(KAVELO_daten& speicher)
{
    const KAVELO_daten& neu = kopie(speicher);
    bool geschrieben = false;
    const auto angleichen = [&](double quelle, double& ziel) {
        if (!summen_raster::verschieden(quelle, ziel))
            return;
        ziel = quelle;
        geschrieben = true;
    };
    const std::size_t n = std::min(neu.haushaltn.size(), speicher.haushaltn.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& q = neu.haushaltn[i];
        auto& z = speicher.haushaltn[i];
        if (!q || !z)
            continue;
        for (std::size_t j = 0; j < k_monate; ++j) {
            if (i > 1) {
                for (std::size_t k = 0; k < k_untertypen && k < q->untertypsummen.size(); ++k) {
                    if (z->untertypsummen.size() <= k)
                        z->untertypsummen.resize(k + 1);
                    auto& zeile = z->untertypsummen[k];
                    if (zeile.size() < k_monate)
                        zeile.resize(k_monate, 0.0);
                    const double wert = j < q->untertypsummen[k].size() ? q->untertypsummen[k][j] : 0.0;
                    angleichen(wert, zeile[j]);
                }
            }
            if (z->monats_summen.size() < k_monate)
                z->monats_summen.resize(k_monate, 0.0);
            const double wert = j < q->monats_summen.size() ? q->monats_summen[j] : 0.0;
            angleichen(wert, z->monats_summen[j]);
        }
    }
    if (geschrieben)
        speicher.speicher_flag = true;
    return geschrieben;
}
