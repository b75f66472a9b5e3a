/*
 * Lists, enters and removes the watched shares of a depot account. A watch entry is an ordinary
 * depot entry with liste equal to 1, and it is held by shared pointer in two places, the depot's
 * own list and the year's overall list, which have to change together. Rows are addressed by their
 * index in the depot's list, so positions handed out by zeilen stay valid only until that list
 * changes.
 */
#include "core/finance/watchlist.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/finance/depot_bestand.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>

namespace watchlist {
namespace {

namespace felder = daten_wandlung::felder;

// Date and share data arrive either as content or as an error number starting with M in the same
// string.
bool ist_fehler(const QString& t) { return t.startsWith(QLatin1Char('M')); }

} // namespace

std::vector<Zeile> zeilen(const Konto_haushaltsdaten& depot)
{
    std::vector<Zeile> r;
    for (std::size_t p = 0; p < depot.aktien_daten.size(); ++p) {
        const depot_aktie* e = depot.aktien_daten[p].get();
        if (!e || e->liste != 1)
            continue;
        Zeile z;
        // The index counts the skipped entries too: after one held share the first watched one has
        // position 1. entfernen and the gewaehlt of uebernehmen use the same counting.
        z.position = static_cast<int>(p);
        // An entry whose share is no longer found still gets its row, with name and identifier
        // left empty, so it can be seen and removed.
        z.aktien_index = aktienverwaltung::suche_aktien_index(e->aktien_nr);
        z.zellen[0] = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(e->datum_des_ersten_kaufs) : QString();
        z.zellen[1] = z.aktien_index >= 0 ? Felder_dim::aktien_daten[static_cast<std::size_t>(z.aktien_index)]->name
                                          : QString();
        z.zellen[2] = z.aktien_index >= 0 ? aktienverwaltung::isin_wkn_holen(z.aktien_index, 0) : QString();
        z.zellen[3] = daten_wandlung::normiere_double_betrag(e->verkaufs_kurs, 2) + waehrungsverwaltung::e_waehrung(e->waehrung);
        z.zellen[4] = depot_bestand::zeilen_schluessel(z.position, z.aktien_index);
        r.push_back(std::move(z));
    }
    return r;
}

// With | in place of k_bel, share 17 watched at 45.50 EUR gives the number, an empty piece, the
// price and the currency, roughly 17||45.50|EUR|.
QString aktiendaten_text(const depot_aktie& e)
{
    const QChar b = felder::k_bel;
    return QString::number(e.aktien_nr) + b + b + daten_wandlung::normiere_double_betrag(e.verkaufs_kurs, 2) + b +
           e.waehrung + b;
}

Ergebnis uebernehmen(KAVELO_daten& speicher, Konto_haushaltsdaten& depot, const QString& datum_text,
                     const QString& aktien_daten, int gewaehlt)
{
    Ergebnis r;
    const QString datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, datum_text)
                                             : QStringLiteral("M001");
    // Both error checks come before any lookup, so a rejected input neither sets up a share nor
    // changes an entry. An error in the share data wins over one in the date.
    if (ist_fehler(aktien_daten)) {
        r.fehler = aktien_daten.left(4);
        return r;
    }
    if (ist_fehler(datum)) {
        r.fehler = datum;
        return r;
    }
    const QStringList t = aktien_daten.split(felder::k_tab);
    const QString werte = t.value(1);
    const double kurs = felder::dezimal(felder::stueck(werte, felder::k_bel, 2));
    const QString waehrung = felder::stueck(werte, felder::k_bel, 3).toString().trimmed();
    const int tag = felder::ganzzahl(t.value(0));

    std::shared_ptr<depot_aktie> eintrag;
    // With a chosen row only price, date and currency of that entry change; the share named in the
    // data is not looked at. A position beyond the list returns a result with neither entry nor
    // error.
    if (gewaehlt >= 0) {
        if (gewaehlt >= static_cast<int>(depot.aktien_daten.size()))
            return r;
        eintrag = depot.aktien_daten[static_cast<std::size_t>(gewaehlt)];
    } else {
        int index = -1;
        // A negative number means that no registered share was picked, so the identifiers decide.
        // Only when they find nothing is a share set up, with name, identifiers and currency from
        // the input.
        if (tag < 0) {
            // A share already in the registry is found by its identifiers and kept as it is.
            index = aktienverwaltung::suche_aktien_index_isin(t.value(3).trimmed(), t.value(4).trimmed(),
                                                              t.value(5).trimmed());
            if (index < 0)
                index = aktienverwaltung::neue_aktie_einrichten(datum.toInt(), t.value(2), t.value(3).trimmed(),
                                                                t.value(4), t.value(5), 0.0, waehrung);
        } else {
            index = aktienverwaltung::suche_aktien_index(tag);
        }
        if (index < 0) {
            r.fehler = Konstanten_definitionen::fehler_nr_keine_isin_wkn();
            return r;
        }
        const int nr = Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->aktien_nr;
        // The loop does not stop at the first watch entry, because a held entry of the same share
        // may follow and has to win. The sign of the depot number does not matter here.
        for (const auto& e : speicher.aktien_depot_daten) {
            if (!e || std::abs(e->gehoert_zu_depot) != depot.nr || e->aktien_nr != nr)
                continue;
            if (e->liste != 1) {
                r.gehalten = true;
                return r;
            }
            // An existing watch entry is reused, so entering the same share again updates it and
            // does not add a second one.
            if (!eintrag)
                eintrag = e;
        }
        if (!eintrag) {
            eintrag = std::make_shared<depot_aktie>();
            eintrag->gehoert_zu_depot = depot.nr;
            eintrag->aktien_nr = nr;
            eintrag->liste = 1;
            // Both lists receive the same object, so a later change through one is seen in the
            // other.
            depot.aktien_daten.push_back(eintrag);
            speicher.aktien_depot_daten.push_back(eintrag);
        }
    }
    // Reached with null only when the chosen slot of the depot's list is empty.
    if (!eintrag)
        return r;
    // For a watch entry the sale price field holds the watch price and the first purchase date
    // holds the entered date, which is what zeilen shows.
    eintrag->verkaufs_kurs = kurs;
    eintrag->datum_des_ersten_kaufs = datum.toInt();
    // The watch price is checked in the currency it was typed in.
    eintrag->waehrung = waehrung;
    speicher.speicher_flag = true;
    r.eintrag = eintrag;
    return r;
}

// Removes a watch entry from both lists; a held share, an empty slot or a position outside the
// list gives false and changes nothing.
bool entfernen(KAVELO_daten& speicher, Konto_haushaltsdaten& depot, int position)
{
    if (position < 0 || position >= static_cast<int>(depot.aktien_daten.size()))
        return false;
    // This has to be a copy of the pointer. A reference into the vector would name the following
    // entry after the first erase, and the second erase would then remove the wrong one.
    const std::shared_ptr<depot_aktie> e = depot.aktien_daten[static_cast<std::size_t>(position)];
    if (!e || e->liste != 1)
        return false;
    depot.aktien_daten.erase(depot.aktien_daten.begin() + position);
    std::erase(speicher.aktien_depot_daten, e);
    speicher.speicher_flag = true;
    return true;
}

} // namespace watchlist
