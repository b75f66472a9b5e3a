/*
 * Works on records that stay in the year's lists with a negative anzeige_position. Filling the
 * listing also stores where the deleted records start, and a later restore relies on that start.
 * Purging rebuilds the index of its kind itself, while restoring leaves that to a separate call of
 * indexe_erstellen.
 */
#include "core/accounts/geloeschte_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <cstdlib>

namespace KD = Konstanten_definitionen;

namespace {

std::vector<std::unique_ptr<Konto_haushaltsdaten>>* liste_von(KAVELO_daten& d, int typ)
{
    if (typ == KD::k_konto)
        return &d.konton;
    if (typ == KD::k_haus)
        return &d.haushaltn;
    return nullptr;
}

bool geloescht(const std::unique_ptr<Konto_haushaltsdaten>& satz)
{
    return satz && satz->anzeige_position < 0;
}

} // namespace

std::vector<Geloeschte_daten::Zeile> Geloeschte_daten::geloeschte_konte_posten_belegen(int typ)
{
    std::vector<Zeile> zeilen;
    auto* liste = liste_von(speicher_, typ);
    if (!liste)
        return zeilen;
    // The array has two elements, so typ may index it only after liste_von has accepted it.
    int& start = start_geloeschter_daten[static_cast<std::size_t>(typ)];
    start = 0;
    // Position 0 is never listed, which leaves 0 free to mean that no deleted record was found.
    for (std::size_t j = 1; j < liste->size(); ++j) {
        if (!geloescht((*liste)[j]))
            continue;
        if (start == 0)
            start = static_cast<int>(j);
        zeilen.push_back({speicher_.b_typ_out(typ, static_cast<int>(j), 0).trimmed(), static_cast<int>(j)});
    }
    return zeilen;
}

void Geloeschte_daten::haken_geaendert(bool vorher_gesetzt)
{
    anzahl_aufgehobener_loeschungen = std::max(0, anzahl_aufgehobener_loeschungen + (vorher_gesetzt ? 1 : -1));
}

int Geloeschte_daten::verweise(int typ, int position) const
{
    return speicher_.zaehle_verweise(typ, position);
}

bool Geloeschte_daten::endgueltig_entfernen(int typ, int position)
{
    auto* liste = liste_von(speicher_, typ);
    if (!liste || position < 1 || position >= static_cast<int>(liste->size())
        || !geloescht((*liste)[static_cast<std::size_t>(position)]) || speicher_.aenderung_abgelehnt())
        return false;
    if (typ == KD::k_konto) {
        // The account's holdings go with it.
        const int nummer = (*liste)[static_cast<std::size_t>(position)]->nr;
        // Compared by absolute value, because a deleted account's holdings can carry its number
        // negated.
        std::erase_if(speicher_.aktien_depot_daten,
                      [&](const auto& bestand) { return bestand && std::abs(bestand->gehoert_zu_depot) == nummer; });
    }
    liste->erase(liste->begin() + position);
    // Records behind the erased one have moved down by one, so the old index no longer fits.
    speicher_.index_erstellen(typ);
    speicher_.speicher_flag = true;
    return true;
}

// Expects ascending positions. Each record moves forward to s + k, which shifts only the entries
// between there and p, so larger positions stay valid. With s = 5 and positions 6 and 8, record 6
// goes to 5, then record 8 is still at 8 and goes to 6. Without an earlier fill s is 0 and nothing
// is restored.
int Geloeschte_daten::posten_loeschen_rueckgaengig_machen(int typ, const std::vector<int>& positionen)
{
    auto* liste = liste_von(speicher_, typ);
    if (!liste || positionen.empty() || speicher_.aenderung_abgelehnt())
        return 0;
    const int s = start_geloeschter_daten[static_cast<std::size_t>(typ)];
    int k = 0;
    for (int p : positionen) {
        if (s < 1 || p < s + k || p >= static_cast<int>(liste->size()) || !geloescht((*liste)[static_cast<std::size_t>(p)]))
            continue;
        auto satz = std::move((*liste)[static_cast<std::size_t>(p)]);
        liste->erase(liste->begin() + p);
        satz->anzeige_position = s;
        if (typ == KD::k_konto)
            for (const auto& bestand : satz->aktien_daten)
                if (bestand)
                    bestand->gehoert_zu_depot = std::abs(bestand->gehoert_zu_depot);
        liste->insert(liste->begin() + s + k, std::move(satz));
        ++k;
    }
    if (k > 0)
        speicher_.speicher_flag = true;
    return k;
}

void Geloeschte_daten::indexe_erstellen()
{
    speicher_.index_erstellen(KD::k_konto);
    speicher_.index_erstellen(KD::k_haus);
}
