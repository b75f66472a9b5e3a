/*
 * Copies the parts of a data set that a mask selects into another set as new records, then lets
 * the target work out what depends on them. hole_daten takes the two fixed household entries
 * first, the selected lists next and the base data after them. The date, the indexes and the
 * distribution of the holdings come last, since they build on what was copied.
 */
#include "core/model/sema.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <stdexcept>

namespace KD = Konstanten_definitionen;

namespace Felder_dim {
const sema klasse;
} // namespace Felder_dim

namespace {

// The bits add up: 39 = 1 + 2 + 4 + 32 copies items, accounts, external accounts and holdings, but
// no standing orders.
enum : int { k_haus_bit = 1, k_konto_bit = 2, k_ext_bit = 4, k_dauer_bit = 8, k_depot_bit = 32, k_ohne_depot_bit = 64 };

// Last position of the list that a selector code names (-6 items, -7 accounts, -8 external accounts).
int letzte_position(const KAVELO_daten& d, int code)
{
    // An empty list gives -1, so the callers' loops from 0 to n do not run.
    switch (code) {
    case -6:
        return static_cast<int>(d.haushaltn.size()) - 1;
    case -7:
        return static_cast<int>(d.konton.size()) - 1;
    default:
        return static_cast<int>(d.ext_konto.size()) - 1;
    }
}

// A new record copied from the source's entry; an empty slot stays empty.
std::unique_ptr<Konto_haushaltsdaten> kopie(const KAVELO_daten& quelle, int typ, int j)
{
    const auto& liste = typ == KD::k_haus ? quelle.haushaltn : quelle.konton;
    if (!liste.at(static_cast<std::size_t>(j)))
        return nullptr;
    return quelle.hole_daten_item(typ, j);
}

void kopiere_liste(const KAVELO_daten& quelle, KAVELO_daten& ziel, int typ, int code)
{
    const int n = letzte_position(quelle, code);
    ziel.uebernehme_item(code, n, QString());
    for (int j = 0; j <= n; ++j)
        ziel.uebernehme_daten_item(typ, j, kopie(quelle, typ, j));
}

// Every field, the issue surcharge and the new-price mark included, so a change of year keeps them.
std::shared_ptr<depot_aktie> bestand_kopie(const depot_aktie& q) { return std::make_shared<depot_aktie>(q); }

} // namespace

void sema::hole_daten(const KAVELO_daten& quelle, KAVELO_daten& ziel, int maske) const
{
    // With one and the same set, clearing the standing orders would lose them, and appending
    // holdings would grow the list being read.
    if (&quelle == &ziel)
        throw std::invalid_argument("hole_daten: Quelle und Ziel sind derselbe Datenbestand");
    ziel.uebernehme_item(-6, 1, QString());
    for (int j = 0; j <= 1; ++j)
        ziel.uebernehme_daten_item(KD::k_haus, j, quelle.hole_daten_item(KD::k_haus, j));

    if (maske & k_haus_bit)
        kopiere_liste(quelle, ziel, KD::k_haus, -6);
    if (maske & k_konto_bit)
        kopiere_liste(quelle, ziel, KD::k_konto, -7);
    if (maske & k_ext_bit) {
        const int n = letzte_position(quelle, -8);
        ziel.uebernehme_item(-8, n, QString());
        for (int j = 0; j <= n; ++j)
            ziel.uebernehme_item(KD::k_ext_konto, j, quelle.ext_konto.at(j));
    }
    if (maske & k_dauer_bit) {
        ziel.dauerauftraegen.clear();
        // An empty place copies as nothing: it is no order.
        for (const auto& auftrag : quelle.dauerauftraegen)
            if (auftrag)
                ziel.dauerauftraegen.push_back(daten_wandlung::index_datum_uebergeben(auftrag));
        ziel.uebernehme_item(-1100, quelle.anzahl_dauerauftraege, QString());
    }
    if (maske & k_depot_bit) {
        // An empty holding becomes a default one, so the later ones keep their distance from the
        // first.
        for (const auto& bestand : quelle.aktien_depot_daten)
            ziel.aktien_depot_daten.push_back(bestand ? bestand_kopie(*bestand) : std::make_shared<depot_aktie>());
    }
    if (maske & k_ohne_depot_bit) {
        for (std::size_t j = 0; j < quelle.konton.size(); ++j) {
            const auto& konto = quelle.konton[j];
            // Each account goes to its source position; a skipped one leaves the target's slot as
            // it is.
            if (konto && konto->kontohaus_art < KD::k_typ_depot_konto)
                ziel.uebernehme_daten_item(KD::k_konto, static_cast<int>(j), quelle.hole_daten_item(KD::k_konto, static_cast<int>(j)));
        }
    }

    // At most the first 21 entries: 25 give 21, 18 give 18.
    const qsizetype anzahl = std::min<qsizetype>(quelle.grunddaten.size(), 21);
    ziel.grunddaten = quelle.grunddaten.mid(0, anzahl);
    ziel.hole_grunddaten(QString());
    // Moves the target to today; a caller that needs the source's date sets it again afterwards,
    // as summen_nachrechnung::kopie does.
    ziel.aktuelles_datum_festlegen(QString(), false);
    ziel.index_erstellen(KD::k_konto);
    ziel.index_erstellen(KD::k_haus);
    ziel.depot_aktien_verteilen();
}
