/*
 * Finds shares by number or identifier and reads and writes their daily prices. Public calls first
 * turn their argument into a table position, then find the year's price array, then index it by
 * day number. The share table is shared global state, and loading a year or converting a currency
 * can change it, so positions are looked up again after such calls. The helpers in the inner
 * namespace also serve the booking and depot code.
 */
#include "core/model/aktienverwaltung.h"

#include "core/model/aktienverwaltung_intern.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <cmath>

namespace aktienverwaltung {

bool falsche_aktien_daten_flag = false;
QStringList e_aktien_kurs_warnung;

namespace intern {

// The table keeps ownership of the record. Null means that the position is out of range or its
// slot is empty, so callers must test the result.
Aktien* aktie_an(int position)
{
    auto& tabelle = Felder_dim::aktien_daten;
    if (position < 0 || position >= static_cast<int>(tabelle.size()))
        return nullptr;
    return tabelle[static_cast<std::size_t>(position)].get();
}

// An argument of -7 searches for share number 7, while 7 is position 7 itself. Share number 0
// cannot be addressed this way, because 0 is the first position.
int position_von(int aktie)
{
    if (aktie < 0)
        return suche_aktien_index(-aktie);
    return aktie_an(aktie) ? aktie : -1;
}

// Blanks around the code and its case do not count, so " eur" equals "EUR"; two empty codes are
// equal as well.
bool gleiche_waehrung(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// With a blank currency on either side there is no rate to look up, so the amount comes back
// unchanged.
double umrechnen(double betrag, const QString& von, const QString& nach, const QString& datum)
{
    if (von.trimmed().isEmpty() || nach.trimmed().isEmpty() || gleiche_waehrung(von, nach))
        return betrag;
    return waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag, von, nach, datum);
}

int heute() { return waehrungsverwaltung::heutiges_datum(); }

int heutiges_jahr() { return Dienstprogramme::laufendes_jahr(); }

int heutiger_tag()
{
    const int datum = heute();
    return datum > 0 ? Dienstprogramme::berechne_jul_zinsdatum(datum) : 1;
}

// Day 35 of 2024 becomes "2024#35", the form handed to the conversion when only a day number is
// known and no calendar date.
QString jahr_tag_text(int jahr, int tag)
{
    return QString::number(jahr) + QLatin1Char('#') + QString::number(tag);
}

} // namespace intern

using namespace intern;

namespace {

int jahres_position(const Aktien& aktie, int jahr)
{
    for (std::size_t i = 0; i < aktie.kurs.size(); ++i)
        if (aktie.kurs[i].jahr == jahr)
            return static_cast<int>(i);
    return -1;
}

// The stored identifier as compared: upper case, with schneiden the part before the first ".".
QString schluessel(const QString& text, bool schneiden)
{
    QString s = text.toUpper();
    if (schneiden) {
        const qsizetype punkt = s.indexOf(QLatin1Char('.'));
        if (punkt >= 0)
            s.truncate(punkt);
    }
    return s;
}

bool nennt(const Aktien& aktie, const QString& schl, bool schneiden)
{
    // An empty key would otherwise equal the blank field of some share and name it by mistake.
    if (schl.isEmpty())
        return false;
    return schluessel(aktie.wkn, schneiden) == schl || schluessel(aktie.isin, schneiden) == schl
           || schluessel(aktie.Symbol, schneiden) == schl;
}

// Table order outranks the kind of identifier: a WKN match at position 2 wins over an ISIN match
// at position 5, since each share is tested for all keys before the next one.
int suche_durchgang(const QString& isin, const QString& wkn, const QString& symbol, bool schneiden)
{
    const QString isin_s = schluessel(isin, schneiden);
    const QString wkn_s = schluessel(wkn, schneiden);
    const QString symbol_s = schluessel(symbol, schneiden);
    const auto& tabelle = Felder_dim::aktien_daten;
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const Aktien* a = tabelle[i].get();
        if (!a)
            continue;
        if (nennt(*a, isin_s, schneiden))
            return static_cast<int>(i);
        if (!wkn_s.isEmpty()) {
            if (nennt(*a, wkn_s, schneiden))
                return static_cast<int>(i);
        } else if (nennt(*a, symbol_s, schneiden)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Makes the data set of the year before the current one available; false when it cannot be had.
bool vorjahr_verfuegbar(int jahr)
{
    // A negative answer to the first call is not final; the second call with the flag set decides.
    if (Dienstprogramme::lade_neue_haushaltsdaten(false, jahr) >= 0)
        return true;
    return Dienstprogramme::lade_neue_haushaltsdaten(true, jahr) >= 0;
}

// The working year's own day number comes first; today's day is used only when no year is loaded
// or its day is not set.
int arbeits_tag()
{
    const auto& jahre = Felder_dim::haushalts_daten;
    if (!jahre.empty() && jahre.front() && jahre.front()->aktuelles_jul_datum > 0)
        return jahre.front()->aktuelles_jul_datum;
    return heutiger_tag();
}

} // namespace

void aktien_import_beginnen() { falsche_aktien_daten_flag = false; }

void zuruecksetzen()
{
    // Destroys the records, so pointers obtained from aktie_an before this are invalid afterwards.
    Felder_dim::aktien_daten.clear();
    falsche_aktien_daten_flag = false;
    e_aktien_kurs_warnung.clear();
}

int suche_aktien_index(int aktien_nr)
{
    const auto& tabelle = Felder_dim::aktien_daten;
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (tabelle[i] && tabelle[i]->aktien_nr == aktien_nr)
            return static_cast<int>(i);
    return -1;
}

int suche_aktien_index_isin(const QString& isin, const QString& wkn, const QString& symbol)
{
    if (isin.isEmpty() && wkn.isEmpty() && symbol.isEmpty())
        return -1;
    // The exact pass covers the whole table before texts are cut, so a shortened match on an early
    // share cannot beat an exact match on a later one.
    const int genau = suche_durchgang(isin, wkn, symbol, false);
    if (genau >= 0)
        return genau;
    return suche_durchgang(isin, wkn, symbol, true);
}

QString isin_wkn_holen(int aktie, int code)
{
    const Aktien* a = aktie_an(position_von(aktie));
    if (!a)
        return QString();
    switch (code) {
    case 0:
        if (!a->isin.isEmpty())
            return a->isin;
        return a->wkn.isEmpty() ? a->Symbol : a->wkn;
    case 1:
        return a->wkn;
    case 2:
        return a->Symbol;
    case 3:
        return a->name;
    case -1:
        if (!a->wkn.isEmpty() && !a->Symbol.isEmpty())
            return a->wkn + QLatin1Char('/') + a->Symbol;
        // At least one of the two is empty here, so joining them needs no separator.
        return a->wkn + a->Symbol;
    default:
        return QString();
    }
}

indexdatum aktien_kurs_uebernahme(int aktie, const kurs_datum& kurs)
{
    const int datum = kurs.m_datum;
    const int tag = Dienstprogramme::berechne_jul_zinsdatum(datum);
    const int jahr = datum / 10000;
    const int aktuelles = heutiges_jahr();
    const int position = position_von(aktie);
    // An unknown share is answered without raising falsche_aktien_daten_flag; only the year checks
    // below set it.
    if (position < 0)
        return {-1, tag};

    if (jahr < aktuelles - 1) {
        falsche_aktien_daten_flag = true;
        return {-1, tag};
    }
    if (jahr == aktuelles - 1 && !vorjahr_verfuegbar(jahr)) {
        falsche_aktien_daten_flag = true;
        return {-1, tag};
    }

    // The load above may have merged year arrays into the share: look it up only now.
    Aktien* a = aktie_an(position);
    if (!a)
        return {-1, tag};
    int s = jahres_position(*a, jahr);
    const double preis = kurs.z_kurs;
    // A price without a currency counts as one in e_landes_waehrung when it founds or first fills
    // a year array.
    const QString eigene = kurs.waehrung.isEmpty() ? Felder_dim::e_landes_waehrung : kurs.waehrung;

    // A price of 0.01 is written, one of 0.005 is not; the year's existing array is still reported
    // and the current price still refreshed.
    if (std::abs(preis) > 0.009) {
        if (s < 0) {
            kurs_daten_neu neu;
            neu.jahr = jahr;
            neu.waehrung = eigene;
            // The first price of a year fills every entry, including index 0 and the days before
            // its date, so that no day is without a price.
            std::fill(neu.kurse.begin(), neu.kurse.end(), preis);
            a->kurs.push_back(std::move(neu));
            s = static_cast<int>(a->kurs.size()) - 1;
        } else if (a->kurs[static_cast<std::size_t>(s)].waehrung.isEmpty()) {
            kurs_daten_neu& k = a->kurs[static_cast<std::size_t>(s)];
            k.waehrung = eigene;
            k.kurse.assign(kurs_daten_neu::k_anzahl_kurse, preis);
        } else {
            // An array keeps the currency it was started with, and later prices are converted into
            // it. The code is copied because the conversion may load a year and replace the array.
            const QString array_waehrung = a->kurs[static_cast<std::size_t>(s)].waehrung;
            double wert = preis;
            if (!gleiche_waehrung(array_waehrung, kurs.waehrung) && !kurs.waehrung.trimmed().isEmpty())
                wert = waehrungsverwaltung::waehrungs_umrechnung_double_neu(preis, kurs.waehrung, array_waehrung,
                                                                           jahr_tag_text(jahr, tag));
            // Looked up again because the conversion may have changed the share's arrays.
            a = aktie_an(position);
            if (!a || s >= static_cast<int>(a->kurs.size()))
                return {-1, tag};
            std::vector<double>& kurse = a->kurs[static_cast<std::size_t>(s)].kurse;
            if (static_cast<int>(kurse.size()) < kurs_daten_neu::k_anzahl_kurse)
                kurse.resize(kurs_daten_neu::k_anzahl_kurse, 0.0);
            // The old value is saved before the loop overwrites it. If days 75 to 100 hold 10 and
            // day 101 holds 12, storing 11 on day 75 changes days 75 to 100 and stops at 101,
            // leaving the later price intact.
            const double alt = kurse[static_cast<std::size_t>(tag)];
            for (int e = tag; e <= 360 && (e == tag || kurse[static_cast<std::size_t>(e)] == alt); ++e)
                kurse[static_cast<std::size_t>(e)] = wert;
        }
    }

    // The current price is read at the working day, not at the stored date: with the working day
    // at 80, a price entered for day 90 leaves it at the value of day 80.
    if (jahr == aktuelles && s >= 0) {
        const kurs_daten_neu& k = a->kurs[static_cast<std::size_t>(s)];
        const int t = std::clamp(arbeits_tag(), 0, static_cast<int>(k.kurse.size()) - 1);
        a->aktueller_kurs = k.kurse[static_cast<std::size_t>(t)];
        a->waehrung = k.waehrung;
    }
    return {s, tag};
}

// Takes a position only; a negative share number finds nothing here, so callers convert it first.
indexdatum suche_aktien_jahreskurs_index(int datum_oder_jahr, int aktie)
{
    const Aktien* a = aktie_an(aktie);
    if (!a)
        return {-1, -1};
    // 2024 is taken as a bare year, while 20240315 is a date whose year is 20240315 / 10000 =
    // 2024.
    const bool ist_datum = datum_oder_jahr > 10000;
    const int jahr = ist_datum ? datum_oder_jahr / 10000 : datum_oder_jahr;
    const int s = jahres_position(*a, jahr);
    const int tag = s >= 0 && ist_datum ? Dienstprogramme::berechne_jul_zinsdatum(datum_oder_jahr) : -1;
    return {s, tag};
}

std::optional<kurs_datum> suche_aktien_kurs(int datum, int aktie)
{
    const int position = position_von(aktie);
    if (position < 0)
        return std::nullopt;
    const indexdatum r = suche_aktien_jahreskurs_index(datum, position);
    if (r.jahres_index < 0 || r.item_index < 0)
        return std::nullopt;
    const kurs_daten_neu& k = aktie_an(position)->kurs[static_cast<std::size_t>(r.jahres_index)];
    if (r.item_index >= static_cast<int>(k.kurse.size()))
        return std::nullopt;
    // Only price and currency are filled in; date and identifiers stay at their defaults. A stored
    // 0.0 is returned as a price, so callers that need a real one must test for it.
    kurs_datum ergebnis;
    ergebnis.z_kurs = k.kurse[static_cast<std::size_t>(r.item_index)];
    ergebnis.waehrung = k.waehrung;
    return ergebnis;
}

std::optional<double> nur_aktien_kurs(int datum, int aktie, const QString& waehrung)
{
    const std::optional<kurs_datum> r = suche_aktien_kurs(datum, aktie);
    if (!r)
        return std::nullopt;
    if (waehrung == r->waehrung)
        return r->z_kurs;
    return umrechnen(r->z_kurs, r->waehrung, waehrung, QString::number(datum));
}

} // namespace aktienverwaltung
