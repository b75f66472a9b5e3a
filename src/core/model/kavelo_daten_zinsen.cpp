// Daily balances of a booking, interest calculation, interest take-over and interest sums.
#include "core/model/kavelo_daten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten_intern.h"

#include <algorithm>
#include <cmath>

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

namespace {

// The size every balance list must reach before it is indexed with a day.
constexpr int k_tage = 361; // daily balances 0..360

// Hands out the account's own list, so callers change the stored balances directly. The size check
// makes the indexes 0 to 360 valid for them.
std::vector<double>& tagesstaende(KAVELO_daten& d, int konto)
{
    std::vector<double>& tage = zins(satz(d.konton, konto)).zinssummen;
    if (static_cast<int>(tage.size()) < k_tage)
        throw Feldzugriffsfehler("Tageskontostände unvollständig");
    return tage;
}

double runde2(double wert) { return daten_wandlung::normiere_double_betrag(wert, 2).toDouble(); }

int zahl_feld(KAVELO_daten& d, int konto, int position)
{
    return ganzzahl(d.monat_out_bin(KD::k_konto, konto, position, QString()));
}

// Writes only a value that differs, so a calculation that changes nothing marks nothing changed.
void setze_feld(KAVELO_daten& d, int konto, int position, double wert)
{
    if (d.monat_out_bin(KD::k_konto, konto, position, QString()) != wert)
        d.monat_in_bin(KD::k_konto, konto, position, QString(), wert);
}

QString fehlertext(int nummer)
{
    // A number past the end of the table gives an empty text, so the message can still be shown
    // with the account's name.
    return nummer < KD::fehler_text.size() ? KD::fehler_text.at(nummer) : QString();
}

QString kontoname(const KAVELO_daten& d, int konto) { return d.b_typ_out(KD::k_konto, konto, 0); }

// Sampling step in days of a calculation period code.
int schritt_tage(int periode)
{
    // The steps follow a year of 360 days: code 4 samples every 90 days and code 12 every 30.
    // Other codes, such as 360, read each day.
    switch (periode) {
    case 1:
        return 360;
    case 2:
        return 180;
    case 4:
        return 90;
    case 12:
        return 30;
    default:
        return 1;
    }
}

// Daily balances of one account over the previous and this year on one axis: 0..359 are the
// previous year's days, 360 + d is day d of this year (360 is this year's opening balance).
struct Zinsachse {
    // Stays null when the previous year is not needed or does not hold the account. stand() must
    // then not be asked for a day below 360, which is why zins_berechnung starts at 360 in that
    // case.
    const std::vector<double>* vorjahr = nullptr;
    const std::vector<double>* jahr = nullptr;
    double stand(int t) const
    {
        // Day 350 reads the previous year's entry 350, and day 372 reads this year's entry 12.
        // Both branches clamp, so a day beyond the axis reads the nearest end.
        if (t < 360)
            return (*vorjahr)[static_cast<std::size_t>(std::max(t, 0))];
        return (*jahr)[static_cast<std::size_t>(std::min(t - 360, 360))];
    }
};

// The daily balances of the same account (by internal number) in the linked previous year,
// or nullptr when that year does not hold it.
const std::vector<double>* vorjahres_staende(KAVELO_daten& d, int konto)
{
    // Expects that voriges_jahr_laden has succeeded before; the exception ends up in the handler
    // of zins_berechnung.
    KAVELO_daten* v = d.voriges_jahr;
    if (!v)
        throw std::logic_error("kein voriges Jahr");
    // The same account can stand at another position in the other year, so its internal number is
    // the link.
    const int position = v->nr_zu_index(KD::k_konto, d.index_zu_nr(KD::k_konto, konto));
    if (position < 1 || position >= static_cast<int>(v->konton.size()) || !v->konton[static_cast<std::size_t>(position)])
        return nullptr;
    const Konto_haushaltsdaten& k = *v->konton[static_cast<std::size_t>(position)];
    // An incomplete list is treated like a missing account: interest then starts with this year's
    // opening balance instead of failing.
    if (k.zinsen.empty() || static_cast<int>(k.zinsen.front().zinssummen.size()) < k_tage)
        return nullptr;
    return &k.zinsen.front().zinssummen;
}

void zinsmeldung(KAVELO_daten& d, int nummer, int konto, bool mit_ende)
{
    QString text = fehlertext(nummer) + kontoname(d, konto);
    if (mit_ende)
        text += allgemeine_text_definitionen::k_txt_zinsberechnung_beendet();
    meldungen::meldung(text);
}

// Take-over check of one account up to the date b.
void uebernahme_eines_kontos(KAVELO_daten& d, int konto, int b)
{
    // a is the next date up to which interest is calculated, u the next date on which the
    // collected interest is booked, both as yyyymmdd.
    int a = zahl_feld(d, konto, KD::k_pos_kto_zinsdatum);
    int u = zahl_feld(d, konto, KD::k_pos_zins_uebernahme_datum);
    const int periode = zahl_feld(d, konto, KD::k_pos_kto_zinsperiode);
    // Not yearly: a take-over on 31 December is booked on the 30th.
    if (periode != 1 && u % 10000 > 1230) {
        // 20231231 becomes 20231230. The calculation date moves along, because a on the 31st would
        // lie after u and the booking would go ahead without that interest.
        u = u / 10000 * 10000 + 1230;
        if (a % 10000 > 1230)
            a = a / 10000 * 10000 + 1230;
    }
    int monate = zahl_feld(d, konto, KD::k_pos_kto_uebernahmeperiode);
    // Without two real dates and a period the account bears no interest. Zeroing the interest date
    // further down therefore switches the account off for later calls too.
    if (a <= 19000000 || u <= 19000000 || periode == 0)
        return;
    // With 0 months the dates would not advance and the loops would run into the step limit.
    if (monate == 0)
        monate = 12;
    // For the year 2024, a date in 2023 needs the previous year loaded and one in 2022 goes on
    // without loading. An older date, or a failed load, reports the account and clears its
    // interest date.
    if (u < d.min_datum || a < d.min_datum) {
        const int frueh = std::min(a, u) / 10000;
        bool fehler = false;
        if (frueh == d.gueltiges_jahr - 1)
            fehler = !d.voriges_jahr_laden(QString::number(frueh));
        else if (frueh != d.gueltiges_jahr - 2)
            fehler = true;
        if (fehler) {
            zinsmeldung(d, 11, konto, true);
            setze_feld(d, konto, KD::k_pos_kto_zinsdatum, 0);
            return;
        }
    }
    // Calculations and take-overs share this counter, which bounds both loops. For example, a
    // yearly account with both dates at 20231231 and b at 20240115 takes one calculation and one
    // take-over, after which both dates are 20241231 and the loops end.
    int schritte = 0;
    while (u <= b && schritte < 1500) {
        while (a <= u && schritte < 1500) {
            // Daily interest is calculated in one stretch right up to the take-over date.
            if (periode == 360)
                a = u;
            if (!d.zins_berechnung(konto, a, true))
                return; // interest of the account is off now
            // The calculation overwrites its two result fields each time, so they are added here
            // to the running sums that zins_uebernahme books and clears.
            const double soll = d.monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_berechnete_soll_zinsen, QString());
            const double haben = d.monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_berechnete_habens_zinsen, QString());
            setze_feld(d, konto, KD::k_pos_kto_ak_negativ_zinsen,
                       d.monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_ak_negativ_zinsen, QString()) + soll);
            setze_feld(d, konto, KD::k_pos_kto_ak_positiv_zinsen,
                       d.monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_ak_positiv_zinsen, QString()) + haben);
            // The end of this stretch becomes the start of the next one. It must be stored before
            // a is advanced, otherwise the next calculation would skip a whole period.
            setze_feld(d, konto, KD::k_pos_kto_vor_zinsdatum, a);
            a = Datum::berechne_neues_datum(a, 0, monate);
            setze_feld(d, konto, KD::k_pos_kto_zinsdatum, a);
            ++schritte;
        }
        // Leaves before the take-over, so a calculation cut off by the limit is not booked.
        if (schritte >= 1500)
            break;
        u = d.zins_uebernahme(konto, u, monate);
        ++schritte;
    }
    if (schritte >= 1500) {
        zinsmeldung(d, 24, konto, false);
        setze_feld(d, konto, KD::k_pos_kto_zinsdatum, 0);
    }
}

} // namespace

// A negated account number tells zinsdaten_uebernahme to set the balance instead of adding to it.
// That call writes the current day and the loop fills the days before it: on day 100 the call sets
// entry 100 and the loop 0 to 99. Later days stay untouched.
void KAVELO_daten::eroeffnungsbestand(int konto, double betrag, int datum)
{
    zinsdaten_uebernahme(-konto, betrag, datum, QString(), 0);
    std::vector<double>& tage = tagesstaende(*this, konto);
    for (int tag = 0; tag < std::clamp(aktuelles_jul_datum, 0, 360); ++tag)
        tage[static_cast<std::size_t>(tag)] = betrag;
}

// Brings one booking into an account's daily balances, month balances and yearly sums. A positive
// konto adds betrag as a change from the booking's day on; a negative one only sets the current
// day's balance and returns.
void KAVELO_daten::zinsdaten_uebernahme(int konto, double betrag, int datum, const QString& waehrung,
                                        int zinsbuchungsflag, bool ruecknahme, bool tageswerte_bewegt)
{
    if (konto < 0) {
        tagesstaende(*this, -konto)[static_cast<std::size_t>(std::clamp(aktuelles_jul_datum, 0, 360))] = betrag;
        return;
    }
    std::vector<double>& tage = tagesstaende(*this, konto);
    Konto_haushaltsdaten& k = satz(konton, konto);
    // The balances are kept in the account's currency, so everything below works with the
    // converted amount.
    if (!waehrung.isEmpty() && !gleiche_waehrung(waehrung, k.waehrung))
        betrag = waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag, waehrung, k.waehrung, QString());

    // A booking dated on or before min_datum counts from the opening balance, that is from day 0
    // and month 1.
    int start_tag = 0;
    int start_monat = 1;
    if (min_datum < datum) {
        start_tag = Dienstprogramme::berechne_jul_zinsdatum(datum);
        start_monat = (datum / 100) % 100;
    }
    // Balances are kept up to 62 days ahead and at most to day 360: on day 100 the loop ends at
    // 162. With tageswerte_bewegt the end is -1, so no day is changed, while the months and sums
    // are still updated.
    const int end_tag = tageswerte_bewegt ? -1 : std::min(360, aktuelles_jul_datum + 62);
    for (int tag = start_tag; tag <= end_tag; ++tag)
        tage[static_cast<std::size_t>(tag)] += betrag;
    // A month after the current month has no balance to write yet.
    if (start_monat <= aktueller_monat)
        datiere_monatskontostaende_auf(konto, start_monat, aktueller_monat);

    // Interest bookings stay out of the credit and debit sums.
    if (zinsbuchungsflag == 0) {
        // A reversal arrives with the opposite sign and must lower the sum it once raised: taking
        // back a credit of 50 comes as -50 and is added to the credits.
        if (ruecknahme ? betrag < 0 : betrag > 0) {
            k.summe_aller_gutschriften += betrag;
            k.summe_jahres_gutschriften += betrag;
        } else {
            k.summe_aller_lastschriften += betrag;
            k.summe_jahres_lastschriften += betrag;
        }
    }
    const int periode = zahl_feld(*this, konto, KD::k_pos_kto_zinsperiode);
    if (periode >= 2 && periode <= 11 && zahl_feld(*this, konto, KD::k_pos_kto_vor_zinsdatum) < min_datum) {
        setze_feld(*this, konto, KD::k_pos_kto_zins_berechnungs_betrag,
                   monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_zins_berechnungs_betrag, QString()) + betrag);
    }
}

// Goes through the three steps in stored order, and the last one whose limit is reached wins. With
// limits 0, 1000 and 10000 and rates 1.0, 1.5 and 2.0, a balance of 5000 gets 1.5. If no step
// fits, the rate is 0.
double KAVELO_daten::bestimme_zinssatz(int konto, double kontostand)
{
    // A balance of exactly 0 is looked up among the debit steps.
    const QString art = kontostand > 0 ? QStringLiteral("1") : QStringLiteral("0");
    double satz_gefunden = 0.0;
    bool gewaehlt = false;
    double gewaehlte_grenze = 0.0;
    for (int stufe = 0; stufe < 3; ++stufe) {
        if (monat_out(KD::k_konto, konto, KD::k_pos_kto_zinsflag1 + stufe, QString()) != art)
            continue;
        const double grenze = lies_zahl(monat_out(KD::k_konto, konto, KD::k_pos_kto_zinsgrenz1 + stufe, QString()));
        // Of two steps with the same limit the first one counts, so a later one does not replace
        // its rate.
        if (gewaehlt && grenze == gewaehlte_grenze)
            continue;
        // Limits are compared without sign, since overdrawn balances are negative.
        if (std::fabs(kontostand) >= grenze) {
            satz_gefunden =
                lies_zahl(monat_out(KD::k_konto, konto, KD::k_pos_kto_zinssatz1 + stufe * KD::k_len_betrag, QString()));
            gewaehlte_grenze = grenze;
            gewaehlt = true;
        }
    }
    return satz_gefunden;
}

// The stretch runs from the previous interest date to its own end date, also when that lies
// in the previous year, and its last step counts only the days up to the end: consecutive
// stretches never charge a day twice. Days of this year are charged at this year's balances.
bool KAVELO_daten::zins_berechnung(int konto, int end_datum, bool)
{
    try {
        // Results of an earlier calculation never survive a skipped or failed one.
        setze_feld(*this, konto, KD::k_pos_kto_berechnete_soll_zinsen, 0.0);
        setze_feld(*this, konto, KD::k_pos_kto_berechnete_habens_zinsen, 0.0);
        const int typ = zahl_feld(*this, konto, KD::k_pos_kto_typ);
        // True means only that the caller may go on, also when nothing was charged; false comes
        // from the exception handler alone.
        if (typ == KD::k_zaehl_konto || typ == KD::k_kassen_konto)
            return true;
        const int periode = zahl_feld(*this, konto, KD::k_pos_kto_zinsperiode);
        if (periode <= 0)
            return true;
        // Without a real end date the calculation runs up to the current date.
        const int ende = end_datum > 19000000 ? end_datum : aktuelles_datum;
        const int von = zahl_feld(*this, konto, KD::k_pos_kto_vor_zinsdatum);
        const int jahr = gueltiges_jahr;

        Zinsachse achse;
        achse.jahr = &tagesstaende(*this, konto);
        // The previous year is loaded only if the stretch touches it, and in the account preview
        // only for years after the present one.
        const bool vorjahr_teil =
            (von / 10000 < jahr || ende / 10000 < jahr) && (!kontovorschau_flag || jahr > Dienstprogramme::laufendes_jahr());
        if (vorjahr_teil && voriges_jahr_laden(QString::number(jahr - 1)))
            achse.vorjahr = vorjahres_staende(*this, konto);

        // Without previous-year balances an earlier start moves to this year's opening balance.
        // With them, a start older than the previous year begins at its day 0. From day 315 of the
        // previous year to day 45 of this one the axis runs from 315 to 405, which is 90 days.
        int start = 360;
        if (von / 10000 >= jahr)
            start = 360 + Dienstprogramme::berechne_jul_zinsdatum(von);
        else if (achse.vorjahr)
            start = von / 10000 == jahr - 1 ? Dienstprogramme::berechne_jul_zinsdatum(von) : 0;
        // An end that lies on neither year's part of the axis leaves 0, so the loop does not run
        // and both results are zero.
        int ziel = 0;
        if (ende / 10000 >= jahr)
            ziel = 360 + Dienstprogramme::berechne_jul_zinsdatum(ende);
        else if (ende / 10000 == jahr - 1 && achse.vorjahr)
            ziel = Dienstprogramme::berechne_jul_zinsdatum(ende);

        const int n = schritt_tage(periode);
        double soll = 0.0;
        double haben = 0.0;
        int t = start;
        double gelesen = t < ziel ? achse.stand(t) : 0.0;
        // Each pass gathers successive samples with an equal balance into one stretch and charges
        // it once. gelesen already holds the first differing balance, which the next pass starts
        // with.
        while (t < ziel) {
            const double stand = gelesen;
            int tage = 0;
            do {
                // The last step is cut to the days left, so t lands exactly on ziel.
                const int schritt = std::min(n, ziel - t);
                t += schritt;
                tage += schritt;
                if (t < ziel)
                    gelesen = achse.stand(t);
            } while (gelesen == stand && t < ziel);
            const double rate = bestimme_zinssatz(konto, stand);
            // 10000 at 3 percent for 90 days gives 75 either way: with code 360 as 10000 * 3 * 90
            // / 36000, with code 12 as 10000 * 3 * 3 / 1200.
            const double zins = periode == 360 ? stand * rate * tage / 36000.0
                                               : stand * rate * (static_cast<double>(tage) / n) / (100.0 * periode);
            (zins < 0 ? soll : haben) += zins;
        }
        // Stored only after the whole stretch is done; if something throws before, the zeros
        // written at the start remain.
        setze_feld(*this, konto, KD::k_pos_kto_berechnete_soll_zinsen, soll);
        setze_feld(*this, konto, KD::k_pos_kto_berechnete_habens_zinsen, haben);
        return true;
    } catch (const std::exception&) {
        meldungen::meldung(fehlertext(24) + kontoname(*this, konto) + QLatin1Char(' ') +
                           allgemeine_text_definitionen::k_txt_zinsberechnung_beendet());
        // Period 0 switches interest off, so later calls return early instead of reporting the
        // same failure again.
        setze_feld(*this, konto, KD::k_pos_kto_zinsperiode, 0);
        return false;
    }
}

void KAVELO_daten::zins_uebernahme_ueberpruefen(int konto, int datum)
{
    // A datum below 1 means the current date, and account 0 means all accounts from position 1 on.
    const int bis_datum = datum < 1 ? aktuelles_datum : datum;
    int erstes = konto;
    int letztes = konto;
    if (konto == 0) {
        erstes = 1;
        // Limited by the table as well as by the account count, so no position past the end is
        // checked.
        letztes = std::min(typanz_konto, static_cast<int>(konton.size()) - 1);
    }
    for (int k = erstes; k <= letztes; ++k)
        uebernahme_eines_kontos(*this, k, bis_datum);
}

// Interest is booked in cents; an amount that rounds to 0.00 books nothing.
int KAVELO_daten::zins_uebernahme(int konto, int uebernahme_datum, int periode)
{
    // Books the collected debit and credit interest as separate bookings, clears both sums and
    // returns the next take-over date, which the caller's loop goes on with.
    const int nummer = zahl_feld(*this, konto, KD::k_pos_ktohaus_interne_nummer);
    const QString waehrung = monat_out(KD::k_konto, konto, KD::k_pos_kto_waehrung, QString());
    const int haus = zahl_feld(*this, konto, KD::k_pos_kto_haustyp);
    const int unter = zahl_feld(*this, konto, KD::k_pos_kto_untertyp);
    const QString einnahme = monat_out(KD::k_haus, nr_zu_index(KD::k_haus, haus), KD::k_pos_einnahmen, QString());
    const auto buche = [&](double betrag, int vorzeichen, const QString& text, int unter_typ) {
        // The amount is booked without sign; the direction travels in vorzeichen, 1 for debit and
        // 0 for credit interest.
        const double gerundet = runde2(std::fabs(betrag));
        if (gerundet == 0.0)
            return;
        auto b = neue_buchung();
        b->datum = uebernahme_datum;
        b->q_konto = nummer;
        b->waehrung[0] = waehrung;
        b->dauer_auftrags_flag = false;
        b->zinsbuchungsflag = 1;
        b->datensatz_nummer = 0;
        b->vorzeichen = vorzeichen;
        b->betraege[0] = gerundet;
        b->e_text = text;
        b->haushaltstyp = haus;
        b->unter_typ = unter_typ;
        // In the account preview the booking goes into the plan copy and not among the real ones.
        static_cast<void>(uebernehme_datensatz(b, kontovorschau_flag ? Buchungsmodus::in_plankopie : Buchungsmodus::neu));
    };
    const double soll = monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_ak_negativ_zinsen, QString());
    const double haben = monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_ak_positiv_zinsen, QString());
    // The account's own sub-item is used on the side that fits the household item: debit interest
    // for "0", credit interest for "1". The other side gets code 3.
    if (soll != 0.0)
        buche(soll, 1, QStringLiteral("Sollzinsen"), einnahme != QLatin1String("0") ? 3 : unter);
    if (haben != 0.0)
        buche(haben, 0, QStringLiteral("Habenszinsen"), einnahme == QLatin1String("1") ? unter : 3);
    // Cleared so that the same interest is not booked twice; an amount too small to book is
    // dropped here as well.
    setze_feld(*this, konto, KD::k_pos_kto_ak_negativ_zinsen, 0.0);
    setze_feld(*this, konto, KD::k_pos_kto_ak_positiv_zinsen, 0.0);
    // Counted from the stored date and not from uebernahme_datum, which the caller may have moved
    // from 31 to 30 December.
    const int neu = Datum::berechne_neues_datum(zahl_feld(*this, konto, KD::k_pos_zins_uebernahme_datum), 0, periode);
    setze_feld(*this, konto, KD::k_pos_zins_uebernahme_datum, neu);
    return neu;
}

void KAVELO_daten::zinsen_aufdatieren(int konto, int monat, double betrag, int vorzeichen)
{
    // The field at jahr_position holds the year's sum and the twelve after it the months, so month
    // 3 is written at jahr_position + 3.
    const int jahr_position = vorzeichen == 1 ? KD::k_pos_kto_sollzinsen_jahr : KD::k_pos_kto_gutzinsen_jahr;
    const int gesamt_position = vorzeichen == 1 ? KD::k_pos_kto_gesamt_sollzinsen : KD::k_pos_kto_gesamt_gutzinsen;
    const auto addiere = [&](int position) {
        // The sum is rounded to two decimals on each addition before it is stored as text.
        const double wert = lies_zahl(monat_out(KD::k_konto, konto, position, QString())) + betrag;
        monat_in(KD::k_konto, konto, position, QString(), daten_wandlung::normiere_double_betrag(wert, 2));
    };
    // A booking dated before the year (month 0) is interest of the previous year, which counts it
    // in its own month and year: here it adds to the sum of all years only.
    if (monat >= 1 && monat <= 12) {
        addiere(jahr_position + monat);
        addiere(jahr_position);
    }
    addiere(gesamt_position);
}
