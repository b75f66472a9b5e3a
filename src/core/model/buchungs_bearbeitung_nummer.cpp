/*
 * Finds, deletes, inserts and changes single bookings in the year lists, and derives an item's
 * highest z_km value from them. Lookup by date and number is the shared first step: deletion,
 * change and flag setting go through it and then work on the year and position it gives. A year's
 * booking list and its monats_index belong together, so a removal adjusts both and sets
 * speicher_flag. A change is either an update in the booking's slot or a deletion followed by a
 * new insertion; afterwards the highest z_km is brought up to date if the new booking has
 * e_auto_daten.
 */
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_buchungsnummer.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_bearbeitung_intern.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>

namespace Buchungs_bearbeitung {
namespace {

namespace KD = Konstanten_definitionen;

// Window around the booking's month in which a booking is looked up by its number.
constexpr int k_suchrand = 100;

struct Fund {
    KAVELO_daten* jahr = nullptr;
    int position = -1;
};

// Dates are read as yyyymmdd, so 20240315 gives year 2024 and month 3. A null jahr in the result
// stands for every kind of miss; when jahr is set, the slot at position is not null.
Fund finde(int datum, qint64 nummer)
{
    if (datum <= KD::k_grund_datum)
        return {};
    const QString antwort = lade_buchungsdaten(datum / 10000);
    if (antwort.startsWith(QLatin1Char('M')))
        return {};
    KAVELO_daten* daten = jahr_an(antwort.toInt());
    if (!daten || daten->index_feld.empty())
        return {};
    const int monat = std::clamp(datum / 100 % 100, 1, 12);
    const auto& mi = daten->monats_index;
    const int letzte = static_cast<int>(daten->index_feld.size()) - 1;
    // monats_index[m] is the start of month m and entry 0 the end of the list, which is why
    // December is bounded by mi[0]. With mi[3] = 40 and mi[4] = 65, March is scanned from 165, or
    // the last booking if that comes earlier, down to 0.
    const int oben = std::min(monat < 12 ? mi[static_cast<std::size_t>(monat + 1)] + k_suchrand : mi[0] - 1, letzte);
    const int unten = std::max(0, mi[static_cast<std::size_t>(monat)] - k_suchrand);
    for (int j = oben; j >= unten; --j) {
        const auto& b = daten->index_feld[static_cast<std::size_t>(j)];
        if (b && b->datensatz_nummer == nummer && b->datum == datum)
            return {daten, j};
    }
    return {};
}

void protokolliere_fehlende_buchung(int datum, qint64 nummer)
{
    Felder_dim::e_protokoll << QStringLiteral("Buchung nicht gefunden : %1 %2").arg(datum).arg(nummer);
}

// The year that receives a booking of this date, loaded when needed; nullptr when it cannot be.
KAVELO_daten* zieljahr(int datum) { return jahr_an(verfuegbares_jahr(datum / 10000)); }

// The item record of a number in a year, or nullptr when the year does not hold it.
Konto_haushaltsdaten* posten_satz(KAVELO_daten& daten, int nummer)
{
    const int p = daten.nr_zu_index(KD::k_haus, nummer);
    if (p <= 0 || p >= static_cast<int>(daten.haushaltn.size()))
        return nullptr;
    Konto_haushaltsdaten* item = daten.haushaltn[static_cast<std::size_t>(p)].get();
    // The sign is ignored: number -7 finds the record whose nr is 7.
    return item && std::abs(item->nr) == std::abs(nummer) ? item : nullptr;
}

// Only a real change marks the year, so writing the same value again leaves speicher_flag as it
// was.
void setze(double& feld, double wert, KAVELO_daten& daten)
{
    if (feld != wert) {
        feld = wert;
        daten.speicher_flag = true;
    }
}

} // namespace

buchungs_zeiger buchungs_nummer_suchen(int datum, qint64 nummer)
{
    const Fund f = finde(datum, nummer);
    if (!f.jahr)
        return nullptr;
    return f.jahr->index_feld[static_cast<std::size_t>(f.position)];
}

// A booking that is not found is passed over without a log entry, and speicher_flag is not
// touched.
void edit_flag_bearbeiten(qint64 nummer, int datum, bool wert)
{
    const Fund f = finde(datum, nummer);
    if (f.jahr)
        f.jahr->index_feld[static_cast<std::size_t>(f.position)]->edit_flag = wert;
}

bool loeschen(const index_datum& buchung)
{
    const Fund f = finde(buchung.datum, buchung.datensatz_nummer);
    if (!f.jahr) {
        protokolliere_fehlende_buchung(buchung.datum, buchung.datensatz_nummer);
        return false;
    }
    KAVELO_daten* daten = f.jahr;
    // The handle is copied before the erase, because the slot then belongs to the next booking
    // while the date is still needed below.
    const buchungs_zeiger s = daten->index_feld[static_cast<std::size_t>(f.position)];
    daten->index_feld.erase(daten->index_feld.begin() + f.position);
    // The same months as the insertion raised.
    const int monat = s->datum / 100 % 100;
    // Deleting in March lowers the starts of April to December. In December the loop does not run
    // and just the end in entry 0 moves.
    for (int m = std::max(monat + 1, 1); m <= 12; ++m)
        --daten->monats_index[static_cast<std::size_t>(m)];
    --daten->monats_index[0];
    daten->speicher_flag = true;
    return true;
}

// Gives -1 when the booking, its date or the year cannot be used. A negative jahr_index lets the
// date choose the year. A number below k_kleinste_buchungsnr is replaced in the passed booking
// itself, even if the year then turns out to be unavailable.
int sortiere_ein(const buchungs_zeiger& buchung, Einsortierung art, int jahr_index)
{
    if (!buchung || buchung->datum < 1)
        return -1;
    if (buchung->datensatz_nummer < k_kleinste_buchungsnr)
        buchung->datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(buchung->datum);
    KAVELO_daten* daten = jahr_index >= 0 ? jahr_an(jahr_index) : zieljahr(buchung->datum);
    if (!daten || daten->gueltiges_jahr < 0)
        return -1;
    daten->sortiere_daten_satz_ein(buchung, art);
    return static_cast<int>(daten->index_feld.size()) - 1;
}

// Both arguments mean a change, neu alone an insertion, alt alone a deletion with the result -1;
// two nulls give 0. Both error codes are returned before a list has been altered.
int sortiere_geaenderten_datensatz_ein(const buchungs_zeiger& alt,
                                       const buchungs_zeiger& neu)
{
    buchungs_zeiger s;
    Fund f;
    if (alt) {
        f = finde(alt->datum, alt->datensatz_nummer);
        if (f.jahr)
            s = f.jahr->index_feld[static_cast<std::size_t>(f.position)];
        if (!s) {
            // Inserting neu now would leave the old booking in place beside it.
            protokolliere_fehlende_buchung(alt->datum, alt->datensatz_nummer);
            return k_nicht_gefunden;
        }
    }

    int antwort = 0;
    int km_datum = 0;
    if (neu && s) {
        km_datum = s->datum;
        if (neu->datum == s->datum) {
            // With the date unchanged the sort order still holds, so the booking keeps its slot
            // and number and monats_index stays valid.
            neu->datensatz_nummer = s->datensatz_nummer;
            daten_wandlung::uebergebe_daten_werte_index_datum(s.get(), neu.get());
            f.jahr->speicher_flag = true;
            antwort = f.position;
        } else {
            // The booking leaves its place only when its new place is there.
            KAVELO_daten* ziel = neu->datum >= 1 ? zieljahr(neu->datum) : nullptr;
            if (!ziel)
                return k_jahr_nicht_verfuegbar;
            const bool gleiches_jahr = neu->datum / 10000 == s->datum / 10000;
            neu->datensatz_nummer = gleiches_jahr ? 0 : s->datensatz_nummer;
            loeschen(*s);
            antwort = sortiere_ein(neu, Einsortierung::geaendert, -1);
            ziel->speicher_flag = true;
        }
    } else if (neu) {
        km_datum = neu->datum;
        antwort = sortiere_ein(neu, Einsortierung::geaendert, -1);
    } else if (s) {
        loeschen(*s);
        antwort = -1;
    }

    if (neu && !neu->e_auto_daten.isEmpty())
        max_km_stand_feststellen(neu->haushaltstyp, km_datum, true);
    return antwort;
}

// jahr may be a year or a full date: 20240315 becomes 2024. An item of 0 or below is a negated
// position, so -7 means the number at position 7. The result is 0.0 when the year is unavailable
// or holds no positive z_km for the item.
double max_km_stand_feststellen(int item, int jahr, bool aktualisieren)
{
    if (jahr > 9999)
        jahr /= 10000;
    KAVELO_daten* daten = jahr_an(suche_jahr(jahr, false));
    if (!daten || daten->gueltiges_jahr < 0)
        return 0.0;
    const int nummer = item <= 0 ? daten->index_zu_nr(KD::k_haus, -item) : item;

    double x = 0.0;
    for (const auto& b : daten->index_feld) {
        if (b && b->haushaltstyp == nummer && b->z_km > 0.0)
            x = std::max<double>(x, b->z_km);
    }
    if (!aktualisieren)
        return x;

    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : jahr;
    // Last year's maximum is carried into the current year: with x = 52000 and a km_gesamt of
    // 50000 there, km_gesamt and km_vorjahr both become 52000. A higher km_gesamt stays.
    if (jahr + 1 == heute) {
        KAVELO_daten* aktuell = jahr_an(suche_jahr(heute, false));
        Konto_haushaltsdaten* satz = aktuell && aktuell->gueltiges_jahr > 0 ? posten_satz(*aktuell, nummer) : nullptr;
        if (satz) {
            setze(satz->km_gesamt, std::max(satz->km_gesamt, x), *aktuell);
            setze(satz->km_vorjahr, x, *aktuell);
        }
    }
    // In the searched year itself km_gesamt is set to x outright and may also fall. Years before
    // last year are left alone.
    if (jahr + 1 >= heute) {
        if (Konto_haushaltsdaten* satz = posten_satz(*daten, nummer))
            setze(satz->km_gesamt, x, *daten);
    }
    return x;
}

} // namespace Buchungs_bearbeitung
