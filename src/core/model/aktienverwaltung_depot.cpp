/*
 * Values share depots day by day and checks holdings against their price limits. A revaluation
 * loads each year from the start date on, pairs the account's holdings with copies of their
 * prices, and writes count times price into the day sums of the account's first interest entry.
 * The last value of a year is carried into the next, so years must be processed in ascending
 * order. Accounts are handed on by number and resolved to a position in each year's data set.
 */
#include "core/model/aktienverwaltung.h"

#include "core/model/aktienverwaltung_intern.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace KD = Konstanten_definitionen;

namespace aktienverwaltung {

using namespace intern;

namespace {

// Days run to 360 and index 0 holds the carried value, so day arrays need 361 entries.
constexpr int k_letzter_tag = 360;

// Accepts the negative answer of a failed load and turns it into null, so a load result can be
// passed in directly.
KAVELO_daten* jahr_an(int position)
{
    auto& jahre = Felder_dim::haushalts_daten;
    if (position < 0 || position >= static_cast<int>(jahre.size()))
        return nullptr;
    return jahre[static_cast<std::size_t>(position)].get();
}

// Position 0 is no account. Every kind from k_typ_depot_konto upwards passes, and callers get null
// for anything else.
Konto_haushaltsdaten* depotkonto(KAVELO_daten& jahr, int position)
{
    if (position < 1 || position >= static_cast<int>(jahr.konton.size()))
        return nullptr;
    Konto_haushaltsdaten* k = jahr.konton[static_cast<std::size_t>(position)].get();
    return k && k->kontohaus_art >= KD::k_typ_depot_konto ? k : nullptr;
}

// Collects numbers without duplicates, so a depot found in two years is revalued once.
void depotkonten_anhaengen(KAVELO_daten& jahr, std::vector<int>& nummern)
{
    for (std::size_t i = 1; i < jahr.konton.size(); ++i) {
        const Konto_haushaltsdaten* k = depotkonto(jahr, static_cast<int>(i));
        if (k && std::find(nummern.begin(), nummern.end(), k->nr) == nummern.end())
            nummern.push_back(k->nr);
    }
}

// One holding of the account with its share's prices of the year, copied so that a year
// loaded by a rate lookup cannot move them.
struct Bewerteter_bestand {
    // Shared ownership keeps the holding alive while it is being valued, even if the account's
    // list changes.
    std::shared_ptr<depot_aktie> bestand;
    std::vector<double> kurse;
    QString waehrung;
};

std::vector<Bewerteter_bestand> bestands_tabelle(const Konto_haushaltsdaten& konto, int jahr)
{
    std::vector<Bewerteter_bestand> tabelle;
    for (const auto& bestand : konto.aktien_daten) {
        if (!bestand)
            continue;
        const int aktie = suche_aktien_index(bestand->aktien_nr);
        // A holding whose share is unknown, or has no price array for the year, is left out and
        // adds nothing to the depot's value.
        if (aktie < 0)
            continue;
        const int reihe = suche_aktien_jahreskurs_index(jahr, aktie).jahres_index;
        if (reihe < 0)
            continue;
        const kurs_daten_neu& k = aktie_an(aktie)->kurs[static_cast<std::size_t>(reihe)];
        tabelle.push_back({bestand, k.kurse, k.waehrung});
    }
    return tabelle;
}

double tageswert(const std::vector<Bewerteter_bestand>& tabelle, const QString& konto_waehrung, int jahr, int tag)
{
    double wert = 0.0;
    const auto t = static_cast<std::size_t>(tag);
    for (const Bewerteter_bestand& b : tabelle) {
        // A day beyond the end of either array counts as no value, which also guards the two index
        // accesses below.
        if (t >= b.kurse.size() || t >= b.bestand->anzahl.size())
            continue;
        double preis = b.kurse[t];
        // The rate is looked up for each day, so the value follows the exchange rate as well as
        // the price. Ten shares at a converted price of 20 add 200.
        if (b.waehrung != konto_waehrung)
            preis = umrechnen(preis, b.waehrung, konto_waehrung, jahr_tag_text(jahr, tag));
        wert += b.bestand->anzahl[t] * preis;
    }
    return wert;
}

} // namespace

void berechne_neue_depotkonten_summen(int datum)
{
    KAVELO_daten* arbeitsjahr = jahr_an(0);
    if (!arbeitsjahr)
        return;
    std::vector<int> nummern;
    depotkonten_anhaengen(*arbeitsjahr, nummern);

    const int start_jahr = datum / 10000;
    if (start_jahr < heutiges_jahr()) {
        // Adds depots that exist in the earlier year but no longer in the working year.
        if (KAVELO_daten* frueher = jahr_an(Dienstprogramme::lade_neue_haushaltsdaten(true, start_jahr)))
            depotkonten_anhaengen(*frueher, nummern);
    }

    for (const int nr : nummern) {
        depot_summen_eines_depot_berechnen(nr, datum);
        // Fetched anew in each round, since the revaluation may have loaded years and changed the
        // list of data sets.
        KAVELO_daten* jahr = jahr_an(0);
        if (!jahr)
            return;
        const int position = jahr->nr_zu_index(KD::k_konto, nr);
        if (position > 0)
            jahr->posten_im_fenster_aendern(KD::k_konto, position, false);
    }
    // A depot in the balance counts with its new value there too.
    KAVELO_daten* jahr = jahr_an(0);
    if (!jahr)
        return;
    for (const int nr : nummern) {
        const Konto_haushaltsdaten* k = depotkonto(*jahr, jahr->nr_zu_index(KD::k_konto, nr));
        if (k && k->bilanz_konto > 0) {
            // One rebuild covers all depots, so the search ends at the first one that belongs to
            // the balance.
            jahr->erstelle_bilanzsumme();
            return;
        }
    }
}

void depot_summen_eines_depot_berechnen(int konto_nr, int datum)
{
    const int start_jahr = datum / 10000;
    const int start_tag = Dienstprogramme::berechne_jul_zinsdatum(datum);
    const int aktuelles_jahr = heutiges_jahr();
    const int heute_tag = heutiger_tag();
    double laufwert = 0.0;

    for (int jahr = start_jahr; jahr <= aktuelles_jahr; ++jahr) {
        KAVELO_daten* daten = jahr_an(Dienstprogramme::lade_neue_haushaltsdaten(true, jahr));
        // A year that cannot be loaded is skipped, and laufwert then still holds the value of the
        // last year processed.
        if (!daten)
            continue;
        const int position = daten->nr_zu_index(KD::k_konto, konto_nr);
        Konto_haushaltsdaten* konto = depotkonto(*daten, position);
        if (!konto || konto->zinsen.empty())
            continue;
        const QString waehrung = konto->waehrung;
        daten->depot_aktien_verteilen();
        const std::vector<Bewerteter_bestand> tabelle = bestands_tabelle(*konto, jahr);

        // Starting on day 315 of 2022 with today as day 75 of 2024, the loop values days 315 to
        // 360, then 1 to 360, then 1 to 75.
        const int erster = jahr == start_jahr ? start_tag : 1;
        const int letzter = jahr == aktuelles_jahr ? heute_tag : k_letzter_tag;
        std::vector<double>& tage = konto->zinsen.front().zinssummen;
        if (static_cast<int>(tage.size()) <= k_letzter_tag)
            tage.resize(k_letzter_tag + 1, 0.0);
        // Index 0 takes the closing value of the year before. In the start year it is left as it
        // is, because nothing earlier was calculated.
        if (jahr > start_jahr)
            tage[0] = laufwert;
        for (int tag = erster; tag <= letzter; ++tag) {
            laufwert = tageswert(tabelle, waehrung, jahr, tag);
            tage[static_cast<std::size_t>(tag)] = laufwert;
        }
        // The days after today repeat today's value up to the end of the year. A start day later
        // than today skips this, as no value was calculated for the current year.
        if (jahr == aktuelles_jahr && erster <= letzter)
            std::fill(tage.begin() + letzter + 1, tage.end(), laufwert);
    }
}

// Unlike the revaluation across years, this loads no data set, does not stop at today and carries
// nothing over; each day up to 360 is valued with its own stored price.
void depot_tage_bewerten(KAVELO_daten& jahr, int konto_position, int erster_tag)
{
    Konto_haushaltsdaten* konto = depotkonto(jahr, konto_position);
    if (!konto || konto->zinsen.empty())
        return;
    const std::vector<Bewerteter_bestand> tabelle = bestands_tabelle(*konto, jahr.gueltiges_jahr);
    std::vector<double>& tage = konto->zinsen.front().zinssummen;
    if (static_cast<int>(tage.size()) <= k_letzter_tag)
        tage.resize(k_letzter_tag + 1, 0.0);
    for (int tag = std::max(erster_tag, 0); tag <= k_letzter_tag; ++tag)
        tage[static_cast<std::size_t>(tag)] = tageswert(tabelle, konto->waehrung, jahr.gueltiges_jahr, tag);
}

bool checke_stop_kurse()
{
    // Cleared before any early return, so rows of a previous check cannot survive.
    e_aktien_kurs_warnung.clear();
    KAVELO_daten* arbeitsjahr = jahr_an(0);
    if (!arbeitsjahr)
        return false;
    // The list is copied because a rate lookup in the loop may load a year and alter the original
    // while it is being walked.
    const std::vector<std::shared_ptr<depot_aktie>> bestaende = arbeitsjahr->aktien_depot_daten;
    // Today's price is that of the day the working year has reached.
    int heute_datum = Felder_dim::m_aktuelles_datum;
    if (heute_datum > 0)
        heute_datum = waehrungsverwaltung::heutiges_datum();
    const QString& tab = KD::k_txt_tab;

    for (const auto& h : bestaende) {
        if (!h)
            continue;
        const std::optional<kurs_datum> r = suche_aktien_kurs(heute_datum, -h->aktien_nr);
        if (!r || r->z_kurs <= 0.0)
            continue;
        double preis = r->z_kurs;
        // An entry without a currency of its own is kept in its share's currency.
        if (!h->waehrung.trimmed().isEmpty() && r->waehrung.trimmed() != h->waehrung.trimmed())
            preis = waehrungsverwaltung::waehrungs_umrechnung_double_neu(r->z_kurs, r->waehrung, h->waehrung,
                                                                        QString::number(heute_datum));
        int code = -1;
        double grenze = 0.0;
        // Watch entries use verkaufs_kurs as a lower limit: with a limit of 50, a price of 48
        // gives code 2. For holdings the same field is an upper limit: with stop 40 and sell 60, a
        // price of 40 gives code 0, 60 gives code 1 and 50 gives nothing. The stop is tested first
        // and wins if both apply. A limit of 0 is switched off.
        if (h->liste == 1) {
            if (h->verkaufs_kurs > 0.0 && preis <= h->verkaufs_kurs) {
                code = 2;
                grenze = h->verkaufs_kurs;
            }
        } else if (h->stopp_kurs > 0.0 && preis <= h->stopp_kurs) {
            code = 0;
            grenze = h->stopp_kurs;
        } else if (h->verkaufs_kurs > 0.0 && preis >= h->verkaufs_kurs) {
            code = 1;
            grenze = h->verkaufs_kurs;
        }
        if (code < 0)
            continue;
        // Rounding happens only in the row. A price of 40.004 against a stop of 40 raises nothing,
        // although it would print as 40.00.
        e_aktien_kurs_warnung.append(QString::number(h->aktien_nr) + tab + QString::number(h->gehoert_zu_depot) + tab
                                     + QString::number(code) + tab + h->waehrung + tab
                                     + daten_wandlung::normiere_double_betrag(grenze, 2) + tab
                                     + daten_wandlung::normiere_double_betrag(preis, 2));
    }
    return !e_aktien_kurs_warnung.isEmpty();
}

} // namespace aktienverwaltung
