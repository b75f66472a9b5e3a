#include "core/model/kavelo_daten.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/dauerauftrags_meldung.h"
#include "core/base/lauf_sperre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_kein_datum = 19000000;

// The end date of a standing order: the low 32 bits of its number.
int end_datum(const index_datum& auftrag)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(auftrag.datensatz_nummer & 0xFFFFFFFF));
}

// Puts a booked order back at its next date; one without a next date within its end is done.
void weiter_einplanen(KAVELO_daten& daten, const buchungs_zeiger& auftrag)
{
    if (auftrag->dauerauftrags_wiederholung == 0)
        return;
    const int naechstes = Datum::berechne_neues_datum(auftrag->datum, auftrag->dauerauftrags_wiederholung, 0);
    const int ende = end_datum(*auftrag);
    if (ende > k_kein_datum && ende < naechstes)
        return;
    auftrag->datum = naechstes;
    daten.uebernehme_dauerauftrag(auftrag);
}

} // namespace

bool KAVELO_daten::bucht_termin(const index_datum& a) const
{
    return std::any_of(index_feld.begin(), index_feld.end(), [&a](const buchungs_zeiger& b) {
        return b && b->datum == a.datum && b->e_text == a.e_text && b->q_konto == a.q_konto &&
               b->z_konto == a.z_konto && b->haushaltstyp == a.haushaltstyp &&
               std::abs(b->betraege[0] - a.betraege[0]) < 0.005;
    });
}

void KAVELO_daten::gebuchte_termine_ueberspringen(int bis)
{
    std::vector<buchungs_zeiger> weiter;
    for (auto a = dauerauftraegen.begin(); a != dauerauftraegen.end();) {
        if (!*a || (*a)->datum > bis || (*a)->datum <= KD::k_grund_datum || !bucht_termin(**a)) {
            ++a;
            continue;
        }
        buchungs_zeiger auftrag = *a;
        a = dauerauftraegen.erase(a);
        --anzahl_dauerauftraege;
        while (auftrag && auftrag->datum <= bis && bucht_termin(*auftrag)) {
            const int vorher = auftrag->datum;
            weiter_einplanen(*this, auftrag);
            // Put back by weiter_einplanen: taken out again until it stands past its booked days.
            if (!entferne_dauerauftrag(*auftrag) || auftrag->datum == vorher)
                auftrag.reset();
        }
        if (auftrag)
            weiter.push_back(auftrag);
    }
    for (const auto& a : weiter)
        uebernehme_dauerauftrag(a);
}

void KAVELO_daten::uebernehme_dauerauftrag(const buchungs_zeiger& auftrag)
{
    if (!auftrag || aenderung_abgelehnt())
        return;
    auftrag->dauer_auftrags_flag = true;
    if (auftrag->record_nr < 1)
        auftrag->record_nr = ++dauer_auftrags_nr;
    // The list holds orders only: an empty place would stop every run in front of the orders behind it.
    std::erase(dauerauftraegen, nullptr);
    auto stelle = dauerauftraegen.begin();
    while (stelle != dauerauftraegen.end() && (*stelle)->datum < auftrag->datum)
        ++stelle;
    dauerauftraegen.insert(stelle, auftrag);
    anzahl_dauerauftraege = std::max(anzahl_dauerauftraege, 0) + 1;
    dauer_speicher_flag = true;
    speicher_flag = true;
    Dauerauftrags_meldung::melden(*this);
}

bool KAVELO_daten::entferne_dauerauftrag(const index_datum& auftrag)
{
    auto stelle = std::find_if(dauerauftraegen.begin(), dauerauftraegen.end(),
                               [&](const auto& a) { return a.get() == &auftrag; });
    if (stelle == dauerauftraegen.end() && auftrag.record_nr > 0)
        stelle = std::find_if(dauerauftraegen.begin(), dauerauftraegen.end(),
                              [&](const auto& a) { return a && a->record_nr == auftrag.record_nr; });
    if (stelle == dauerauftraegen.end())
        return false;
    dauerauftraegen.erase(stelle);
    anzahl_dauerauftraege = static_cast<int>(std::count_if(dauerauftraegen.begin(), dauerauftraegen.end(),
                                                           [](const auto& a) { return a != nullptr; }));
    dauer_speicher_flag = true;
    speicher_flag = true;
    return true;
}

void KAVELO_daten::dauersuch(int datum)
{
    // A year not loaded completely books nothing: its orders would move on unbooked.
    if (dauerauftraegen.empty() || dauerauftrag_fehler_flag || dauersuch_laeuft
        || (laden_fehlgeschlagen && gueltiges_jahr > 1900))
        return;
    Lauf_sperre lauf(dauersuch_laeuft);
    Beschaeftigt_sperre beschaeftigt_sperre(*this);
    // The open listings hear of the run once, at its end.
    const Dauerauftrags_meldung::Sammeln sammeln;

    int bis = datum > k_kein_datum ? datum : aktuelles_datum;
    // The last day of a month makes the orders of the days beyond it due; February by the date's own year.
    const int monat = (bis / 100) % 100;
    if (monat >= 1 && monat <= 12) {
        const int laenge = monat == 2 ? Datum::schaltjahr(bis / 10000)
                                      : KD::k_monats_tage[static_cast<std::size_t>(monat)];
        if (bis % 100 == laenge)
            bis = bis / 100 * 100 + 31;
    }

    bool faellig = false;
    // The order taken out of the list and not yet back in it, and the booking made from it.
    buchungs_zeiger auftrag;
    buchungs_zeiger buchung;
    try {
        while (!dauerauftraegen.empty()) {
            if (!dauerauftraegen.front() || dauerauftraegen.front()->datum > bis
                || dauerauftraegen.front()->datum <= KD::k_grund_datum)
                break;
            auftrag = dauerauftraegen.front();
            buchung.reset();
            faellig = true;
            Dauerauftrags_meldung::melden(*this);

            // Taken out before it is booked, so that a booking that loads a year cannot meet it again.
            dauerauftraegen.erase(dauerauftraegen.begin());
            --anzahl_dauerauftraege;

            const int ende = end_datum(*auftrag);
            const bool nach_ende = ende > k_kein_datum && auftrag->datum > ende;
            if (!dauer_berechnungs_sperr_flag && !nach_ende) {
                buchung = daten_wandlung::index_datum_uebergeben(auftrag);
                // Cleared by the booking once it starts to change the data: a failure on the
                // way tells below whether the order was booked in part.
                buchung->dauer_auftrags_flag = true;
                buchung->datensatz_nummer = 0;
                // A refusal was shown by its number; the order moves on as after its booking.
                static_cast<void>(
                    uebernehme_datensatz(buchung, kontovorschau_flag ? Buchungsmodus::in_plankopie : Buchungsmodus::neu));
            }
            if (!nach_ende)
                weiter_einplanen(*this, auftrag);
            auftrag.reset();
        }
        if (faellig)
            zins_uebernahme_ueberpruefen(0, 0);
    } catch (const std::exception&) {
        // An order whose booking changed nothing goes back unchanged; one booked even in part
        // moves on to its next date, so that it is never booked twice. The runs stay off until
        // the orders are edited.
        dauerauftrag_fehler_flag = true;
        if (auftrag && buchung && !buchung->dauer_auftrags_flag)
            weiter_einplanen(*this, auftrag);
        else if (auftrag)
            uebernehme_dauerauftrag(auftrag);
        Dienstprogramme::fehler(QStringLiteral("M030"));
        return;
    }

    if (faellig)
        erstelle_bilanzsumme();
}
