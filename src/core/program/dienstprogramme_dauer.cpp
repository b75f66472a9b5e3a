/*
 * Reduces the standing orders of one data set to those a plan uses, in a household variant and an
 * account variant. Both walk the list, change each order through its pointer and collect the ones
 * to keep, then hand list and count to one shared last step. Orders that are dropped have already
 * been changed by then, so the data set must be one whose orders may be altered.
 */
#include "core/program/dienstprogramme_dauer.h"

#include "core/model/waehrungsverwaltung.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <memory>
#include <vector>

namespace Dienstprogramme {
namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

constexpr int k_selektor_anzahl_dauerauftraege = -1100;
constexpr int k_selektor_grunddaten = 128;

using Auftragsliste = std::vector<buchungs_zeiger>;

// The count comes separately because the list may hold one empty entry that is not an order.
void uebernehme_auftraege(KAVELO_daten& daten, Auftragsliste behalten, int anzahl)
{
    daten.dauerauftraegen = std::move(behalten);
    daten.uebernehme_item(k_selektor_anzahl_dauerauftraege, anzahl, QString());
    daten.uebernehme_item(k_selektor_grunddaten, 0, QString());
}

} // namespace

void dauerauftraege_haus_ueberpruefen(KAVELO_daten& daten, const QString& waehrung)
{
    Auftragsliste behalten;
    for (const auto& auftrag : daten.dauerauftraegen) {
        if (!auftrag)
            continue;
        auftrag->q_konto = 0;
        auftrag->z_konto = 0;
        if (auftrag->haushaltstyp == 0 || daten.nr_zu_index(k_haus, auftrag->haushaltstyp) == 0)
            continue;
        // The comparison ignores case, so "eur" against "EUR" leaves amount and currency text
        // untouched.
        if (!waehrung.isEmpty() && auftrag->waehrung[0].compare(waehrung, Qt::CaseInsensitive) != 0) {
            auftrag->betraege[0] = waehrungsverwaltung::waehrungs_umrechnung_double_neu(
                auftrag->betraege[0], auftrag->waehrung[0], waehrung, QString());
            // Set only after the conversion, which reads the old currency from this field.
            auftrag->waehrung[0] = waehrung;
        }
        behalten.push_back(auftrag);
    }
    const int anzahl = static_cast<int>(behalten.size());
    uebernehme_auftraege(daten, std::move(behalten), anzahl);
}

void dauerauftraege_konto_ueberpruefen(KAVELO_daten& daten)
{
    Auftragsliste behalten;
    for (const auto& auftrag : daten.dauerauftraegen) {
        if (!auftrag)
            continue;
        auftrag->haushaltstyp = 0;
        auftrag->unter_typ = 0;
        const int quelle = auftrag->q_konto == 0 ? 0 : daten.nr_zu_index(k_konto, auftrag->q_konto);
        const int ziel = auftrag->z_konto == 0 ? 0 : daten.nr_zu_index(k_konto, auftrag->z_konto);
        // A known source account keeps the order as it is; a target the set lacks is cleared, so
        // source 5 with unknown target 9 stays as 5 and 0.
        if (quelle > 0) {
            if (ziel == 0)
                auftrag->z_konto = 0;
        } else if (ziel > 0) {
            auftrag->q_konto = auftrag->z_konto;
            auftrag->z_konto = 0;
            // The account type is read by list position, hence ziel and not the account number.
            const int kontotyp = static_cast<int>(
                daten.monat_out(k_konto, ziel, Konstanten_definitionen::k_pos_kto_typ, QString()).toDouble());
            if (kontotyp != Konstanten_definitionen::k_zaehl_konto)
                auftrag->vorzeichen = auftrag->vorzeichen == 1 ? 0 : 1;
        } else {
            continue;
        }
        behalten.push_back(auftrag);
    }
    // Counted before the empty entry goes in: with no order left the list has length one but the
    // stored count is 0.
    const int anzahl = static_cast<int>(behalten.size());
    if (behalten.empty())
        behalten.push_back(nullptr);
    uebernehme_auftraege(daten, std::move(behalten), anzahl);
}

} // namespace Dienstprogramme
