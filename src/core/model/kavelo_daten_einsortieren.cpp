/*
 * Keeps index_feld in date order together with monats_index, which narrows the search for a
 * booking's place. A single booking goes in through sortiere_daten_satz_ein, which updates list
 * and table at once. Many bookings go through buchung_anhaengen, which leaves both unordered until
 * buchungen_ordnen has run.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_buchungsnummer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// A booking number below this counts as not yet given and is replaced by a new one.
constexpr std::int64_t k_kleinste_buchungsnr = 99991333;

int monat_von(const index_datum& b) { return (b.datum / 100) % 100; }

// Month table from the list itself: entry 0 the count, entry k the bookings of months below k.
void monats_index_neu(KAVELO_daten& d)
{
    // Two bookings in January and one in March give entry 1 = 0, entries 2 and 3 = 2, entries 4 to
    // 12 = 3. December bookings show in entry 0 alone.
    std::vector<int> tabelle(13, 0);
    for (const auto& b : d.index_feld) {
        if (!b)
            continue;
        const int m = monat_von(*b);
        for (int k = std::max(m + 1, 1); k <= 12; ++k)
            ++tabelle[static_cast<std::size_t>(k)];
    }
    tabelle[0] = static_cast<int>(d.index_feld.size());
    d.monats_index = std::move(tabelle);
}

// A full list grows by an eighth, not twice its size: a year of a million bookings does not
// hold two lists at once for one booking more.
void platz_fuer_eine_mehr(std::vector<buchungs_zeiger>& feld)
{
    // A full list of 800 gets room for 800 + 100 + 16 = 916.
    if (feld.size() == feld.capacity())
        feld.reserve(feld.size() + feld.size() / 8 + 16);
}

} // namespace

// Returns the booking's index, or -1 for a date below 1, which changes nothing.
int KAVELO_daten::sortiere_daten_satz_ein(const buchungs_zeiger& buchung, Einsortierung art)
{
    if (!buchung)
        throw std::invalid_argument("sortiere_daten_satz_ein: keine Buchung");
    index_datum& b = *buchung;
    if (b.datum < 1)
        return -1;
    if (b.datensatz_nummer < k_kleinste_buchungsnr)
        b.datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(b.datum);
    const int m = monat_von(b);
    // A table that disagrees with the list is rebuilt from it; the list is never dropped.
    if (monats_index.size() != 13 || monats_index[0] != static_cast<int>(index_feld.size()))
        monats_index_neu(*this);

    std::size_t p = 0;
    if (!index_feld.empty()) {
        const long letzte = static_cast<long>(index_feld.size()) - 1;
        // Entry m + 1 is the index of the first booking after month m, so the backward search can
        // skip the later months; 50 places are added and the end of the list caps it.
        const long start = m < 12 ? std::min<long>(monats_index[static_cast<std::size_t>(m + 1)] + 50L, letzte)
                                  : std::min<long>(monats_index[0] - 1L, letzte);
        for (long n = start; n >= 0; --n) {
            const auto& element = index_feld[static_cast<std::size_t>(n)];
            if (!element)
                throw std::logic_error("sortiere_daten_satz_ein: leerer Eintrag in index_feld");
            // Stops at the last booking of the same or an earlier day, so equal dates keep their
            // order of entry. If there is none, p stays 0.
            if (element->datum <= b.datum) {
                p = static_cast<std::size_t>(n + 1);
                break;
            }
        }
    }
    platz_fuer_eine_mehr(index_feld);
    index_feld.insert(index_feld.begin() + static_cast<std::ptrdiff_t>(p), buchung);
    b.daten_gueltig = true;
    gueltiges_jahr = std::abs(gueltiges_jahr);
    for (int k = std::max(m + 1, 1); k <= 12; ++k)
        ++monats_index[static_cast<std::size_t>(k)];
    ++monats_index[0];
    if (art == Einsortierung::geaendert)
        speicher_flag = true;
    return static_cast<int>(p);
}

// The returned index holds until buchungen_ordnen moves the bookings.
int KAVELO_daten::buchung_anhaengen(const buchungs_zeiger& buchung)
{
    if (!buchung)
        throw std::invalid_argument("buchung_anhaengen: keine Buchung");
    index_datum& b = *buchung;
    if (b.datum < 1)
        return -1;
    if (b.datensatz_nummer < k_kleinste_buchungsnr)
        b.datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(b.datum);
    platz_fuer_eine_mehr(index_feld);
    index_feld.push_back(buchung);
    b.daten_gueltig = true;
    gueltiges_jahr = std::abs(gueltiges_jahr);
    return static_cast<int>(index_feld.size()) - 1;
}

void KAVELO_daten::buchungen_ordnen()
{
    // Stable, so bookings of one day stay in the order they were appended; an empty entry would be
    // dereferenced here.
    std::stable_sort(index_feld.begin(), index_feld.end(),
                     [](const auto& a, const auto& b) { return a->datum < b->datum; });
    monats_index_neu(*this);
}
