#include "core/model/summen_nachrechnung.h"

#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace summen_nachrechnung {

namespace {

constexpr std::size_t k_monate = 13;    // the year (0) and the months 1-12
constexpr std::size_t k_untertypen = 8;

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
        // The year's credits and debits are those of its bookings alone.
        konto->summe_jahres_gutschriften = konto->summe_jahres_lastschriften = 0.0;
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

// A difference of exactly one cent stored as binary doubles may fall a hair below 0.01.
bool verschieden(double a, double b) { return std::abs(a - b) >= 0.01 - 1e-9; }

struct Abgleich {
    bool schreiben;
    bool anders = false;
    // A year's sum of credits or debits, and with it the sum over all years.
    void jahressumme(double quelle, double& ziel, double& alle)
    {
        if (!verschieden(quelle, ziel))
            return;
        anders = true;
        if (!schreiben)
            return;
        alle += quelle - ziel;
        ziel = quelle;
    }
    // The values of quelle over the first n places of ziel (missing ones count as 0).
    void reihe(const std::vector<double>& quelle, std::vector<double>& ziel, std::size_t n)
    {
        for (std::size_t j = 0; j < n; ++j) {
            const double q = j < quelle.size() ? quelle[j] : 0.0;
            const double z = j < ziel.size() ? ziel[j] : 0.0;
            if (!verschieden(q, z))
                continue;
            anders = true;
            if (!schreiben)
                continue;
            if (ziel.size() <= j)
                ziel.resize(n, 0.0);
            ziel[j] = q;
        }
    }
};

} // namespace

std::unique_ptr<KAVELO_daten> kopie(const KAVELO_daten& jahr)
{
    auto kopie = std::make_unique<KAVELO_daten>();
    kopie->kontovorschau_flag = true;
    kopie->keine_fehler_anzeige_flag = true;
    // A failed replay drops the copy (the exception leaves before it is kept).
    kopie->wegwerfkopie = true;
    kopie->nachrechnung = true;
    Felder_dim::klasse.hole_daten(jahr, *kopie, 39);
    // The copy covers the year as it stands, whatever today is.
    kopie->gueltiges_jahr = jahr.gueltiges_jahr;
    kopie->min_datum = jahr.min_datum;
    kopie->max_datum = jahr.max_datum;
    kopie->aktuelles_datum = jahr.aktuelles_datum;
    kopie->aktuelles_jul_datum = jahr.aktuelles_jul_datum;
    kopie->aktueller_monat = jahr.aktueller_monat;
    kopie->voriges_jahr_laden(QString());
    kopie->voriges_jahr->keine_fehler_anzeige_flag = true;
    haushalt_leeren(*kopie);
    konten_zuruecksetzen(*kopie);
    // A booking whose account or item the year lacks (its line lost at a load in part, or purged)
    // counts in what is still there; one that counts nowhere the copy refuses, and it stays out
    // of its sums.
    for (const auto& buchung : jahr.index_feld)
        if (buchung)
            static_cast<void>(
                kopie->uebernehme_datensatz(daten_wandlung::index_datum_uebergeben(buchung), Buchungsmodus::in_plankopie));
    // The replay's list of new entries means nothing in a copy.
    kopie->eingabenn.assign(1, nullptr);
    kopie->wegwerfkopie = false;
    return kopie;
}

bool angleichen(const KAVELO_daten& kopie, KAVELO_daten& jahr, Teil teil, bool schreiben)
{
    Abgleich a{schreiben};
    if (static_cast<int>(teil) & static_cast<int>(Teil::haushalt)) {
        const std::size_t n = std::min(kopie.haushaltn.size(), jahr.haushaltn.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& q = kopie.haushaltn[i];
            auto& z = jahr.haushaltn[i];
            if (!q || !z)
                continue;
            if (i > 1) {
                for (std::size_t k = 0; k < k_untertypen && k < q->untertypsummen.size(); ++k) {
                    if (schreiben && z->untertypsummen.size() <= k)
                        z->untertypsummen.resize(k + 1);
                    std::vector<double> leer;
                    a.reihe(q->untertypsummen[k], k < z->untertypsummen.size() ? z->untertypsummen[k] : leer, k_monate);
                }
            }
            a.reihe(q->monats_summen, z->monats_summen, k_monate);
        }
    }
    if (static_cast<int>(teil) & static_cast<int>(Teil::konten)) {
        const std::size_t n = std::min(kopie.konton.size(), jahr.konton.size());
        for (std::size_t i = 1; i < n; ++i) {
            const auto& q = kopie.konton[i];
            auto& z = jahr.konton[i];
            if (!q || !z || q->nr != z->nr)
                continue;
            a.reihe(q->monats_summen, z->monats_summen, k_monate);
            a.jahressumme(q->summe_jahres_gutschriften, z->summe_jahres_gutschriften, z->summe_aller_gutschriften);
            a.jahressumme(q->summe_jahres_lastschriften, z->summe_jahres_lastschriften, z->summe_aller_lastschriften);
            for (std::size_t k = 0; k < q->zinsen.size() && k < z->zinsen.size(); ++k) {
                a.reihe(q->zinsen[k].zinssummen, z->zinsen[k].zinssummen, q->zinsen[k].zinssummen.size());
                a.reihe(q->zinsen[k].positive_zinssummen, z->zinsen[k].positive_zinssummen, k_monate);
                a.reihe(q->zinsen[k].negative_zinssummen, z->zinsen[k].negative_zinssummen, k_monate);
            }
        }
    }
    if (a.anders && schreiben)
        jahr.speicher_flag = true;
    return a.anders;
}

} // namespace summen_nachrechnung
