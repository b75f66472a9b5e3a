/*
 * Deletes accounts and household items without breaking what still refers to them. item_loeschen
 * marks the item, counts the references to its internal number, and then either drops the record
 * or moves it to the end of its list. Lists are addressed by position but references carry the
 * number, so both are needed, and the index is rebuilt at the end because positions have shifted.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/vordefinierte_texte.h"

#include <algorithm>
#include <cstdlib>

namespace KD = Konstanten_definitionen;

namespace {

// A booking that names the same account as source and target counts once.
bool nennt(const index_datum& b, int typ, int nummer)
{
    if (typ == KD::k_konto)
        return b.q_konto == nummer || b.z_konto == nummer;
    return b.haushaltstyp == nummer;
}

// Bookings, standing orders, links of other live accounts and predefined texts that still
// name an item. The year's own lists are read directly, not through a search slot, so private copies count too.
int zaehle_verweise(const KAVELO_daten& d, int typ, int position, int nummer)
{
    int anzahl = 0;
    for (const auto& b : d.index_feld)
        if (b && nennt(*b, typ, nummer))
            ++anzahl;
    for (const auto& b : d.dauerauftraegen)
        if (b && nennt(*b, typ, nummer))
            ++anzahl;
    for (std::size_t p = 1; p < d.konton.size(); ++p) {
        const auto& konto = d.konton[p];
        // Deleted accounts do not hold others back, and an account's link to itself does not keep
        // it alive.
        if (!konto || konto->anzeige_position < 0 || (typ == KD::k_konto && static_cast<int>(p) == position))
            continue;
        if (typ == KD::k_konto && konto->verechnungs_konto == nummer)
            ++anzahl;
        if (typ == KD::k_haus && !konto->zinsen.empty() && konto->zinsen.front().haushaltstyp == nummer)
            ++anzahl;
    }
    // Number 0 is not looked up in the predefined texts.
    if (typ == KD::k_haus && nummer != 0)
        anzahl += vordefinierte_texte::nennungen_posten(nummer);
    return anzahl;
}

} // namespace

// Translates the position into the item's number before counting; an invalid position or empty
// slot gives 0, the same as an item without references.
int KAVELO_daten::zaehle_verweise(int typ, int position) const
{
    const auto& liste = typ == KD::k_konto ? konton : haushaltn;
    if (position < 0 || position >= static_cast<int>(liste.size()) || !liste[static_cast<std::size_t>(position)])
        return 0;
    return ::zaehle_verweise(*this, typ, position, liste[static_cast<std::size_t>(position)]->nr);
}

void KAVELO_daten::item_loeschen(int typ, int position)
{
    if (aenderung_abgelehnt())
        return;
    Beschaeftigt_sperre sperre(*this);
    auto& liste = typ == KD::k_konto ? konton : haushaltn;
    // Account deletion starts at position 1, household deletion at 2, so the expense root at 0 and
    // the entry at 1 cannot be removed.
    const int erste = typ == KD::k_konto ? 1 : 2;
    if ((typ != KD::k_konto && typ != KD::k_haus) || position < erste
        || position >= static_cast<int>(liste.size()) || !liste[static_cast<std::size_t>(position)]) {
        index_erstellen(typ);
        return;
    }

    monat_in_bin(typ, position, KD::k_pos_ktohaus_anz_pos, QString(), -1.0);
    const int nummer = static_cast<int>(monat_out_bin(typ, position, KD::k_pos_ktohaus_interne_nummer, QString()));
    // Decided before the list changes, while position still addresses this item.
    const bool behalten = ::zaehle_verweise(*this, typ, position, nummer) > 0;

    if (typ == KD::k_konto) {
        if (behalten) {
            monat_in_bin(typ, position, KD::k_pos_kto_uebernahmeperiode, QString(), 0.0);
            monat_in_bin(typ, position, KD::k_pos_kto_bilanzkto, QString(), 0.0);
            // The kept account's holdings get a negative depot number: 7 becomes -7, and -7 stays
            // as it is.
            for (const auto& bestand : liste[static_cast<std::size_t>(position)]->aktien_daten)
                if (bestand)
                    bestand->gehoert_zu_depot = -std::abs(bestand->gehoert_zu_depot);
        } else {
            std::erase_if(aktien_depot_daten,
                          [&](const auto& bestand) { return bestand && bestand->gehoert_zu_depot == nummer; });
        }
    }
    // The record is moved out first because erase destroys its slot. With positions 1 to 5,
    // deleting a referenced item at 3 moves 4 and 5 up to 3 and 4 and puts the kept record at 5.
    // An unreferenced one is freed when this method returns.
    auto satz = std::move(liste[static_cast<std::size_t>(position)]);
    liste.erase(liste.begin() + position);
    if (behalten)
        liste.push_back(std::move(satz));
    index_erstellen(typ);
}
