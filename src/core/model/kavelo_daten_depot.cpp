/*
 * Carries a share booking into the depot holdings and the account's day values, and prepares the
 * holdings for a new year. datiere_depot_aktien_auf drives a booking: it reads the share data from
 * the booking's text, gets the year prices, finds or creates the holding, lets
 * datiere_depot_konto_auf move the counts and then adjusts the account's days. The holdings live
 * in aktien_depot_daten; the accounts' aktien_daten point to the same objects, so a count changed
 * through one list shows in the other. depot_aktien_verteilen rebuilds those account lists from
 * the holdings.
 */
#include "core/model/kavelo_daten.h"

#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_felder.h"

#include <algorithm>
#include <cmath>

namespace KD = Konstanten_definitionen;
namespace felder = daten_wandlung::felder;

namespace {

// Last index of a holding's day counts, so a full array has 361 entries, 0 to 360.
constexpr int k_letzter_tag = 360;
// Counts carry four decimals; a remainder below this is no share at all.
constexpr double k_anzahl_toleranz = 0.00005;

// First day index a dated change reaches in a data set: 0 for an earlier year.
int start_tag(const KAVELO_daten& daten, int datum)
{
    // The division leaves the year: 20231115 / 10000 is 2023, so in a data set of 2024 the change
    // counts from index 0, that is for the whole year.
    if (datum / 10000 < daten.gueltiges_jahr)
        return 0;
    return Dienstprogramme::berechne_jul_zinsdatum(datum);
}

// Blanks around a currency code and its case do not count, so " EUR" and "eur" need no conversion.
bool gleich(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// Watch-list entries (liste 1) are found here too. The depot number is compared by magnitude, so
// an entry stored under the negative number matches as well; the first match wins and -1 means
// none.
int KAVELO_daten::finde_depot_aktien_index(int konto_nr, int aktien_nr) const
{
    for (std::size_t i = 0; i < aktien_depot_daten.size(); ++i) {
        const depot_aktie* a = aktien_depot_daten[i].get();
        if (a && std::abs(a->gehoert_zu_depot) == konto_nr && a->aktien_nr == aktien_nr)
            return static_cast<int>(i);
    }
    return -1;
}

// Passes over watch-list entries, so that a booking does not put its count on an entry that is
// merely watched.
int KAVELO_daten::finde_depot_bestand_index(int konto_nr, int aktien_nr) const
{
    for (std::size_t i = 0; i < aktien_depot_daten.size(); ++i) {
        const depot_aktie* a = aktien_depot_daten[i].get();
        if (a && a->liste != 1 && std::abs(a->gehoert_zu_depot) == konto_nr && a->aktien_nr == aktien_nr)
            return static_cast<int>(i);
    }
    return -1;
}

// z_kurs of aenderung carries the number of shares here, not a price. With 10 shares, vorzeichen 1
// and a start at day 100, entries 100 to 360 rise by 10 and entries 0 to 99 stay. A position
// outside the list or an empty place changes nothing.
void KAVELO_daten::datiere_depot_konto_auf(const kurs_datum& aenderung, int position, int vorzeichen, double betrag)
{
    if (position < 0 || position >= static_cast<int>(aktien_depot_daten.size()))
        return;
    depot_aktie* bestand = aktien_depot_daten[static_cast<std::size_t>(position)].get();
    if (!bestand)
        return;
    // A newly made holding may have no day entries yet; they are filled up with zeros before the
    // loop writes to index 360.
    if (static_cast<int>(bestand->anzahl.size()) <= k_letzter_tag)
        bestand->anzahl.resize(k_letzter_tag + 1, 0.0);
    const double delta = aenderung.z_kurs * vorzeichen;
    for (int tag = start_tag(*this, aenderung.m_datum); tag <= k_letzter_tag; ++tag)
        bestand->anzahl[static_cast<std::size_t>(tag)] += delta;
    bestand->gesamt_anzahl += delta;
    // The amount's own sign is dropped, so vorzeichen alone gives the direction: 500 and -500 with
    // vorzeichen -1 both take 500 off the purchase price.
    bestand->gesamt_kaufpreis += vorzeichen * std::abs(betrag);
}

// Returns the value of the moved shares on the first day reached, negative when shares leave; if
// the booking moves no holding, betrag comes back unchanged. A modus up to 1 enters the booking, a
// higher one takes it back. tageswerte_geschrieben may be null.
double KAVELO_daten::datiere_depot_aktien_auf(const index_datum& buchung, int modus, int konto_nr, double betrag,
                                             bool* tageswerte_geschrieben)
{
    if (tageswerte_geschrieben)
        *tageswerte_geschrieben = false;
    const QString& text = buchung.e_aktien_daten;
    // The pieces of the text, parted by k_bel: 1 the share number, 2 the count, 3 the price, 4 its
    // currency, 5 the direction.
    const int aktien_nr = felder::ganzzahl(felder::stueck(text, felder::k_bel, 1));
    if (aktien_nr < 1 || keine_fehler_anzeige_flag)
        return betrag;
    // A share that is not in the table has no price to value the holding with: left alone.
    if (aktienverwaltung::suche_aktien_index(aktien_nr) < 0)
        return betrag;

    const int datum = buchung.datum;
    const double anzahl = felder::dezimal(felder::stueck(text, felder::k_bel, 2));
    kurs_datum buchungs_kurs;
    buchungs_kurs.m_datum = datum;
    buchungs_kurs.z_kurs = felder::dezimal(felder::stueck(text, felder::k_bel, 3));
    buchungs_kurs.waehrung = felder::stueck(text, felder::k_bel, 4).toString();

    // The year prices first: without them neither the holding nor the account value moves.
    // The take-over may load the previous year, which merges year arrays into the shares:
    // the share is looked up again afterwards and its prices copied.
    const indexdatum jahres_stelle = modus <= 1
                                         ? aktienverwaltung::aktien_kurs_uebernahme(-aktien_nr, buchungs_kurs)
                                         : aktienverwaltung::suche_aktien_jahreskurs_index(
                                               datum, aktienverwaltung::suche_aktien_index(aktien_nr));
    const int aktie = aktienverwaltung::suche_aktien_index(aktien_nr);
    if (jahres_stelle.jahres_index < 0 || aktie < 0)
        return betrag;
    const Aktien& a = *Felder_dim::aktien_daten[static_cast<std::size_t>(aktie)];
    if (jahres_stelle.jahres_index >= static_cast<int>(a.kurs.size()))
        return betrag;
    const std::vector<double> kurse = a.kurs[static_cast<std::size_t>(jahres_stelle.jahres_index)].kurse;
    const QString kurs_waehrung = a.kurs[static_cast<std::size_t>(jahres_stelle.jahres_index)].waehrung;

    int bestand = finde_depot_bestand_index(konto_nr, aktien_nr);
    const int konto = nr_zu_index(KD::k_konto, konto_nr);
    // The first booking of a share in this depot creates its holding. The same object goes into
    // both lists, so later changes need no copying; index 0 from nr_zu_index counts as no account.
    if (bestand < 0) {
        auto neu = std::make_shared<depot_aktie>();
        neu->gehoert_zu_depot = konto_nr;
        neu->datum_des_ersten_kaufs = datum;
        neu->aktien_nr = aktien_nr;
        aktien_depot_daten.push_back(neu);
        if (konto > 0 && konton[static_cast<std::size_t>(konto)])
            konton[static_cast<std::size_t>(konto)]->aktien_daten.push_back(neu);
        bestand = static_cast<int>(aktien_depot_daten.size()) - 1;
    }
    const QString konto_waehrung = konto > 0 ? monat_out(KD::k_konto, konto, KD::k_pos_kto_waehrung, QString())
                                             : QString();

    // A fifth piece of "1" makes the sign -1. Taking back turns it round once more, so undoing
    // such a booking adds its shares again.
    int vorzeichen = felder::stueck(text, felder::k_bel, 5) == QLatin1String("1") ? -1 : 1;
    if (modus > 1)
        vorzeichen = -vorzeichen;
    kurs_datum aenderung;
    aenderung.m_datum = datum;
    aenderung.z_kurs = anzahl;
    // The counts move before the day values, because a depot's days are valued below from its
    // holdings.
    datiere_depot_konto_auf(aenderung, bestand, vorzeichen, betrag);

    const double bewegt = anzahl * vorzeichen;
    const int erster = start_tag(*this, datum);
    std::vector<double>* tage = nullptr;
    // The account's day values sit in its first interest entry. Without one, tage stays null and
    // just the holding changes.
    if (konto > 0 && konton[static_cast<std::size_t>(konto)] && !konton[static_cast<std::size_t>(konto)]->zinsen.empty())
        tage = &konton[static_cast<std::size_t>(konto)]->zinsen.front().zinssummen;
    const bool umrechnen = !konto_waehrung.trimmed().isEmpty() && !kurs_waehrung.trimmed().isEmpty()
                           && !gleich(kurs_waehrung, konto_waehrung);
    const QString datums_text = QString::number(datum);
    const bool depot = konto > 0 && konton[static_cast<std::size_t>(konto)]
                       && konton[static_cast<std::size_t>(konto)]->kontohaus_art >= KD::k_typ_depot_konto;

    double wert_erster_tag = 0.0;
    double letzter_preis = 0.0;
    double letzter_wert = 0.0;
    bool gerechnet = false;
    for (int tag = erster; tag <= k_letzter_tag && tag < static_cast<int>(kurse.size()); ++tag) {
        const double preis = kurse[static_cast<std::size_t>(tag)];
        // Prices are written forward, so runs of equal days are converted once.
        if (!gerechnet || preis != letzter_preis) {
            letzter_wert = bewegt * preis;
            if (umrechnen)
                letzter_wert = waehrungsverwaltung::waehrungs_umrechnung_double_neu(letzter_wert, kurs_waehrung,
                                                                                   konto_waehrung, datums_text);
            letzter_preis = preis;
            gerechnet = true;
        }
        // Kept for the return value; it stays 0 if the prices end before the first day.
        if (tag == erster)
            wert_erster_tag = letzter_wert;
        // Other accounts get the change added day by day; a depot's days are left to
        // depot_tage_bewerten after the loop.
        if (!depot && tage && tag < static_cast<int>(tage->size()))
            (*tage)[static_cast<std::size_t>(tag)] += letzter_wert;
    }
    // A depot is worth its holdings at each day's price, also the shares it held before:
    // the booking's price may have changed the days after it.
    if (depot && tage)
        aktienverwaltung::depot_tage_bewerten(*this, konto, erster);
    if (tageswerte_geschrieben)
        *tageswerte_geschrieben = tage != nullptr;
    return wert_erster_tag;
}

// The clearing comes first, because the loop after it uses each entry without a null check.
void KAVELO_daten::richte_depotaktien_fuer_neues_jahr_ein()
{
    std::erase_if(aktien_depot_daten, [this](const std::shared_ptr<depot_aktie>& a) {
        if (!a)
            return true;
        // Index 0 means the holding's account no longer exists in this data set.
        if (nr_zu_index(KD::k_konto, a->gehoert_zu_depot) == 0)
            return true;
        // Watch-list entries hold no shares and are kept.
        return a->liste != 1 && std::abs(a->gesamt_anzahl) < k_anzahl_toleranz;
    });
    for (const auto& a : aktien_depot_daten) {
        if (static_cast<int>(a->anzahl.size()) <= k_letzter_tag)
            a->anzahl.resize(k_letzter_tag + 1, 0.0);
        // The count of the last day becomes the opening count of the new year: 12 shares at index
        // 360 give 12 at every index from 0 to 360, and new bookings add to that.
        std::fill(a->anzahl.begin(), a->anzahl.end(), a->anzahl[k_letzter_tag]);
    }
}

void KAVELO_daten::depot_aktien_verteilen()
{
    for (std::size_t i = 1; i < konton.size(); ++i) {
        Konto_haushaltsdaten* konto = konton[i].get();
        if (!konto || konto->kontohaus_art < KD::k_typ_depot_konto)
            continue;
        if (konto->anzeige_position < 1 || konto->anzeige_position > 65534)
            continue;
        // Cleared first, so that a repeated call does not list a holding twice. Accounts passed
        // over above keep the list they have.
        konto->aktien_daten.clear();
        // Compared with its sign: a holding under a negative depot number is not attached here,
        // though both search methods find it.
        for (const auto& a : aktien_depot_daten)
            if (a && a->gehoert_zu_depot == konto->nr)
                konto->aktien_daten.push_back(a);
    }
}
