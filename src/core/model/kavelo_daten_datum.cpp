/*
 * Moves the loaded year forward to a new day and carries account balances along. A date change
 * first fills day balances per account, then derives month-end balances and the current account
 * balance from them, so the day step has to run before the month step. The two share the day
 * numbers of the last and the current date, where a month counts 30 days and a year ends at 360.
 * Beside this, budget sums take up single amounts, and the balance total adds up the flagged
 * accounts.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten_intern.h"

#include <algorithm>

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

// An empty text means today's date. The date only moves forward: a result equal to or earlier than
// the current one leaves everything as it is.
void KAVELO_daten::aktuelles_datum_festlegen(const QString& datum, bool)
{
    const QString text = datum.isEmpty() ? Felder_dim::datumf->ak_datum(true) : datum;
    int neues_datum = ganzzahl(lies_zahl(text));
    // A loaded year never moves past its own end (a timer tick on 1 January), nor before its
    // first day when the clock lies before the year, nor before the day its file reached: the
    // file's bookings and balances reach up to it, whatever clock wrote it.
    if (gueltiges_jahr >= 1900 && max_datum > 0 && neues_datum > max_datum)
        neues_datum = max_datum;
    if (gueltiges_jahr >= 1900 && min_datum > 0) {
        // Dates are numbers of the form yyyymmdd, so adding 101 raises month and day by one:
        // 20240000 would become 20240101.
        if (neues_datum < min_datum)
            neues_datum = min_datum + 101;
        if (letztes_datum <= max_datum)
            neues_datum = std::max(neues_datum, letztes_datum);
    }
    if (aktuelles_datum >= neues_datum)
        return;
    Beschaeftigt_sperre sperre(*this);
    // 20240315 / 100 gives 202403, and the remainder by 100 is month 3.
    const int neuer_monat = (neues_datum / 100) % 100;
    aktuelles_datum = std::max(neues_datum, aktuelles_datum);
    aktuelles_jul_datum = Dienstprogramme::berechne_jul_zinsdatum(aktuelles_datum);
    // Needs the new day number already set and aktueller_monat still holding the old month, since
    // the old month's end is written again too.
    neuer_monatskontostand(aktueller_monat, neuer_monat);
    aktueller_monat = neuer_monat;
    plansummen_berechnen();
    anzeige_monat = aktueller_monat;
}

void KAVELO_daten::neuer_monatskontostand(int von_monat, int bis_monat)
{
    if (letztes_jul_datum >= aktuelles_jul_datum)
        return;
    Beschaeftigt_sperre sperre(*this);
    // The day step adds another 62 days, so on day 75 balances are filled up to day 167.
    const int bezugs_tag = aktuelles_jul_datum + 30;
    for (std::size_t konto = 1; konto < konton.size(); ++konto) {
        if (!konton[konto])
            continue;
        datiere_tages_kontostand_auf(static_cast<int>(konto), letztes_jul_datum, bezugs_tag);
        datiere_monatskontostaende_auf(static_cast<int>(konto), von_monat, bis_monat);
    }
    speicher_flag = true;
    // Set only after the loop, because each account starts its carry from the old value.
    letztes_jul_datum = aktuelles_jul_datum;
}

// Each amount goes to position 0 and to its month, for the item and its sum item under k_haus, and
// under unter_typ for the item alone. Subtype 3 counts negative: 50 is added as -50.
void KAVELO_daten::datiere_haushaltsstaende_auf(int summen_nr, int nummer, int unter_typ, double betrag, int monat,
                                                const QString& waehrung)
{
    const double wert = unter_typ == 3 ? -betrag : betrag;
    addiere_hauskont(KD::k_haus, nummer, 0, wert, waehrung);
    addiere_hauskont(KD::k_haus, summen_nr, 0, wert, waehrung);
    addiere_hauskont(KD::k_haus, nummer, monat, wert, waehrung);
    addiere_hauskont(unter_typ, nummer, monat, wert, waehrung);
    addiere_hauskont(unter_typ, nummer, 0, wert, waehrung);
    addiere_hauskont(KD::k_haus, summen_nr, monat, wert, waehrung);
    speicher_flag = true;
}

// Only the amount is converted into the item's currency; the stored sum stays untouched by rates.
void KAVELO_daten::addiere_hauskont(int typ, int nummer, int position, double betrag, const QString& waehrung)
{
    const double bisher = monat_out_bin(typ, nummer, position, QString());
    double dazu = betrag;
    try {
        dazu = in_item_waehrung(typ, nummer, betrag, waehrung);
    } catch (const std::exception&) {
        // If the conversion fails, the sum keeps its old value and the failure is reported here,
        // not passed to the caller.
        meldungen::meldung(zugriffsfehler_text("monat_in_bin", position, nummer));
        return;
    }
    monat_in_bin(typ, nummer, position, QString(), bisher + dazu);
}

double KAVELO_daten::erstelle_bilanzsumme_monat(int position, const QString& waehrung)
{
    const std::size_t letztes = konton.size();
    double summe = 0.0;
    for (std::size_t konto = 1; konto < letztes; ++konto) {
        if (!konton[konto])
            continue;
        const int k = static_cast<int>(konto);
        if (monat_out_bin(KD::k_konto, k, KD::k_pos_kto_bilanzkto, QString()) == 1.0)
            summe += monat_out_bin(KD::k_konto, k, position, waehrung);
    }
    return summe;
}

void KAVELO_daten::erstelle_bilanzsumme()
{
    bilanzsumme = erstelle_bilanzsumme_monat(KD::k_pos_kontostand, KD::anzeige_waehrung);
    posten_im_fenster_aendern(100, 0, false);
}

// Overwrites the days from start to end with the start day's balance, then adds later bookings
// again, so a repeated run doesn't count them twice. With 500 on day 75 and a booking of 40 on day
// 80, days 75 to 79 hold 500 and later ones 540. Accounts from k_typ_invest_konto upwards just
// carry the balance.
void KAVELO_daten::datiere_tages_kontostand_auf(int konto, int start_tag, int bezugs_tag)
{
    if (start_tag <= 0)
        start_tag = aktuelles_jul_datum;
    if (bezugs_tag < 0)
        bezugs_tag = aktuelles_jul_datum;
    const int von = std::min(360, start_tag);
    const int bis = std::min(360, bezugs_tag + 62);
    if (von > bis)
        return;
    std::vector<double>& tage = zins(satz(konton, konto)).zinssummen;
    const double stand = element(tage, von);
    element(tage, bis); // von and bis exist, so every day between them does
    // Taken after both element calls, since growing the vector would invalidate the pointer.
    double* const tag_stand = tage.data();
    for (int tag = von; tag <= bis; ++tag)
        tag_stand[tag] = stand;
    // The carried balance holds the bookings up to the start day only: later ones count again
    // from their own day, so that a booking dated ahead reaches its days when they come.
    if (!konton[static_cast<std::size_t>(konto)] ||
        konton[static_cast<std::size_t>(konto)]->kontohaus_art < KD::k_typ_invest_konto) {
        // Walks from the newest booking backwards; both breaks rely on index_feld being in
        // ascending date order.
        for (auto b = index_feld.rbegin(); b != index_feld.rend(); ++b) {
            if (!*b)
                continue;
            if ((*b)->datum < min_datum)
                break;
            const int tag = Dienstprogramme::berechne_jul_zinsdatum((*b)->datum);
            if (tag <= von)
                break;
            // Beyond the filled range, but earlier bookings still follow, so the walk goes on.
            if (tag > bis)
                continue;
            const double betrag = tageswirkung(**b, konto);
            if (betrag == 0.0)
                continue;
            for (int t = tag; t <= bis; ++t)
                tag_stand[t] += betrag;
        }
    }
    speicher_flag = true;
}

QString KAVELO_daten::aktueller_tages_kontostand(int konto, int tag)
{
    // A day outside the range up to today falls back to today.
    if (tag < 0 || tag > aktuelles_jul_datum)
        tag = aktuelles_jul_datum;
    return zahltext(element(zins(satz(konton, konto)).zinssummen, tag), 2);
}

void KAVELO_daten::datiere_monatskontostaende_auf(int konto, int erster_monat, int letzter_monat)
{
    if (erster_monat > letzter_monat)
        return;
    // Each month end holds the day balance as its two-decimal text reads back.
    Konto_haushaltsdaten& k = satz(konton, konto);
    std::vector<double>& tage = zins(k).zinssummen;
    double stand = 0.0;
    for (int monat = erster_monat; monat <= letzter_monat; ++monat) {
        // A running month has no end yet and takes today's balance: on day 75, month 2 reads day
        // 60 and month 3 reads day 75.
        int tag = std::min(monat * 30, aktuelles_jul_datum);
        if (tag < 0)
            tag = aktuelles_jul_datum;
        stand = zahltext_wert(element(tage, tag), 2);
        element(k.monats_summen, monat) = stand;
    }
    // The last month's value also becomes the account's current balance.
    element(k.monats_summen, KD::k_pos_kontostand) = stand;
    speicher_flag = true;
}
