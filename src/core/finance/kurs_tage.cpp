/*
 * Serves the daily price list of one share: which months can be chosen, what a month shows, and
 * what happens to typed prices. tagesliste and uebernehme_neue_eingaben count alike: row r stands
 * for the day number of the month's first day plus r, and that number indexes the year's price
 * table, the holding's counts and the account's daily values. Input is checked completely before
 * anything is written. After that the price table changes first, then the current price, then the
 * depot accounts, and the notice goes out last.
 */
#include "core/finance/kurs_tage.h"

#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/finance/aktien_stamm.h"
#include "core/finance/kurs_meldung.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

namespace kurs_tage {
namespace {

namespace KD = Konstanten_definitionen;
using aktien_stamm::aktie_an;

QDate heute() { return waehrungsverwaltung::heutiger_tag(); }

// Position 0 is the working year. A position outside the list gives null, so callers can pass a
// computed year difference without checking it first.
KAVELO_daten* jahr_an(int position)
{
    auto& jahre = Felder_dim::haushalts_daten;
    if (position < 0 || position >= static_cast<int>(jahre.size()))
        return nullptr;
    return jahre[static_cast<std::size_t>(position)].get();
}

// schaltjahr supplies the day count of February directly. A month outside 1 to 12 counts as 30
// days instead of reading beyond the table.
int tage_im_monat(int monat, int jahr)
{
    if (monat == 2)
        return Datum::schaltjahr(jahr);
    return monat >= 1 && monat <= 12 ? KD::k_monats_tage[static_cast<std::size_t>(monat)] : 30;
}

// Blanks at the ends and case do not count: " eur" equals "EUR", and two empty texts are equal as
// well.
bool gleiche_waehrung(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<Zeitraum> zeitraum_zeilen(int aktien_index, int maximaler_monat)
{
    std::vector<Zeitraum> zeilen;
    // Without datumf the year is 0, and the months of this year are then listed with that 0.
    const int jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr(Felder_dim::datumf->aktuelles_jahr().toInt()) : 0;
    for (int m = maximaler_monat; m >= 1; --m)
        zeilen.push_back({KD::monate.value(m) + QLatin1Char(' ') + QString::number(jahr), m, jahr});
    const Aktien* a = aktie_an(aktien_index);
    // For a running year of 2024, a set-up date of 20230510 gives 2023 and adds the twelve months
    // of 2023; one of 20240105 adds none.
    if (a && a->erstes_einrichtungsdatum / 10000 < jahr)
        for (int m = 12; m >= 1; --m)
            zeilen.push_back({KD::monate.value(m) + QLatin1Char(' ') + QString::number(jahr - 1), m, jahr - 1});
    return zeilen;
}

Tagesliste tagesliste(int aktien_index, int monat, int jahr)
{
    Tagesliste liste;
    liste.kopf_tag = KD::monate.value(monat);
    int n = tage_im_monat(monat, jahr);
    liste.start_juldat = Dienstprogramme::berechne_jul_zinsdatum(jahr * 10000 + monat * 100 + 1);
    Aktien* a = aktie_an(aktien_index);
    const kurs_daten_neu* tabelle = nullptr;
    if (!a) {
        liste.kopf_kurs = Depot_konto_texte::k_txt_kurs();
    } else {
        liste.kopf_kurs = Depot_konto_texte::k_txt_aktueller_kurs();
        for (const kurs_daten_neu& k : a->kurs)
            if (k.jahr == jahr) {
                tabelle = &k;
                break;
            }
        const QDate d = heute();
        const KAVELO_daten* arbeit = jahr_an(0);
        // For today's month the rows end at the working year's current day: a month starting at
        // day number 60 with a current day of 71 gives 12 rows. A current day before the month's
        // start gives none.
        if (d.isValid() && d.month() == monat && d.year() == jahr && arbeit) {
            n = arbeit->aktuelles_jul_datum - liste.start_juldat + 1;
            // The 30th row may stand for the last two days of a month, so at 30 the real month
            // length takes over. In a 31-day month this leads to the label "30/31" below; in a
            // shorter month it limits the rows to the days that exist.
            if (n == 30)
                n = tage_im_monat(monat, jahr);
        }
    }
    // At most 30 rows are built, even for a month of 31 days. Without a share only the day labels
    // are filled.
    for (int j = 1; j <= n && j < 31; ++j) {
        liste.tage << QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
        if (!a)
            continue;
        // A year without a table shows the price it would be filled with.
        const int d = liste.start_juldat + j - 1;
        const double preis = tabelle && d < static_cast<int>(tabelle->kurse.size())
                                 ? tabelle->kurse[static_cast<std::size_t>(d)]
                                 : a->aktueller_kurs;
        liste.kurse << daten_wandlung::normiere_double_betrag(preis, 2);
    }
    if (n == 31 && liste.tage.size() == 30)
        liste.tage[29] = QStringLiteral("30/31");
    return liste;
}

// Row r of eingaben must be the same day as row r of gezeigt and of the list that tagesliste
// built, since only the position links a text to its day.
Uebernahme uebernehme_neue_eingaben(int aktien_index, int monat, int jahr, const QStringList& gezeigt,
                                    const QStringList& eingaben)
{
    Uebernahme ergebnis;
    Aktien* a = aktie_an(aktien_index);
    if (!a)
        return ergebnis;
    std::vector<double> preise;
    // The first rejected text ends the call with its row and error number. No table has been
    // touched up to here, so there is nothing to undo.
    for (int r = 0; r < eingaben.size(); ++r) {
        const QString geprueft = Dienstprogramme::eingabe_test(eingaben[r], 5);
        if (geprueft.startsWith(QLatin1Char('M'))) {
            ergebnis.fehler_nr = geprueft;
            ergebnis.fehler_zeile = r;
            return ergebnis;
        }
        preise.push_back(geprueft.toDouble());
    }

    const int start = Dienstprogramme::berechne_jul_zinsdatum(jahr * 10000 + monat * 100 + 1);
    kurs_daten_neu& tabelle = aktien_stamm::jahres_kurse(*a, jahr);
    struct Aenderung {
        int tag;
        double alt;
        double neu;
    };
    std::vector<Aenderung> aenderungen;
    for (int r = 0; r < eingaben.size(); ++r) {
        const int d = start + r;
        // Untouched rows keep their stored precision.
        if (d < 0 || d >= static_cast<int>(tabelle.kurse.size()) || eingaben[r].trimmed() == gezeigt.value(r).trimmed())
            continue;
        double& kurs = tabelle.kurse[static_cast<std::size_t>(d)];
        // The old price has to be noted before it is overwritten, because the depot accounts below
        // are corrected by the difference and not recalculated.
        aenderungen.push_back({d, kurs, preise[static_cast<std::size_t>(r)]});
        kurs = preise[static_cast<std::size_t>(r)];
    }
    ergebnis.geschrieben = static_cast<int>(aenderungen.size());
    // With no changed row the year is not marked and no notice goes out.
    if (aenderungen.empty())
        return ergebnis;
    waehrungsverwaltung::markiere_geaendert(jahr);

    const QDate d_heute = heute();
    // The current price is read back from the table and not from the input, so it is right whether
    // or not today's row was among the changed ones.
    if (d_heute.isValid() && jahr == d_heute.year() && Felder_dim::datumf) {
        const int t = d_heute == Felder_dim::datumf->aktuelles_datum
                          ? Felder_dim::datumf->aktuelles_jul_dat
                          : Dienstprogramme::berechne_jul_zinsdatum(jahr * 10000 + d_heute.month() * 100 + d_heute.day());
        if (t >= 0 && t < static_cast<int>(tabelle.kurse.size()))
            a->aktueller_kurs = tabelle.kurse[static_cast<std::size_t>(t)];
    }

    // The year's position is its distance from today's year: in 2024, prices of 2023 belong to
    // position 1. A future year gives a negative position and so null. The prices then stay
    // stored, but no account is adjusted.
    KAVELO_daten* daten = d_heute.isValid() ? jahr_an(d_heute.year() - jahr) : nullptr;
    if (!daten) {
        kurs_meldung::melden();
        return ergebnis;
    }
    for (const auto& h : daten->aktien_depot_daten) {
        // The same holdings as the full revaluation: watch-list entries hold no value.
        if (!h || h->aktien_nr != a->aktien_nr || h->liste == 1)
            continue;
        const int position = daten->nr_zu_index(KD::k_konto, h->gehoert_zu_depot);
        // Position 0 is not accepted as an account, and neither is an empty slot.
        if (position <= 0 || position >= static_cast<int>(daten->konton.size()) || !daten->konton[position])
            continue;
        Konto_haushaltsdaten& konto = *daten->konton[static_cast<std::size_t>(position)];
        if (konto.zinsen.empty())
            continue;
        std::vector<double>& werte = konto.zinsen.front().zinssummen;
        const bool gleich = gleiche_waehrung(tabelle.waehrung, konto.waehrung);
        for (const Aenderung& ae : aenderungen) {
            // A day beyond the account's values or the holding's counts is skipped for this
            // holding only. The lower bound needs no check, as negative days were dropped when the
            // changes were collected.
            if (ae.tag >= static_cast<int>(werte.size()) || ae.tag >= static_cast<int>(h->anzahl.size()))
                continue;
            // This packs the year with the day number, not with month and day: 2024 and day 75
            // give 20240075.
            const int tag = jahr * 10000 + ae.tag;
            // Old and new price are each converted at the rate of the day itself, and the
            // difference is taken in the account's currency.
            const double c = gleich ? ae.neu - ae.alt
                                    : waehrungsverwaltung::waehrungs_umrechnung_jul_dat(ae.neu, tabelle.waehrung,
                                                                                       konto.waehrung, tag)
                                          - waehrungsverwaltung::waehrungs_umrechnung_jul_dat(
                                              ae.alt, tabelle.waehrung, konto.waehrung, tag);
            // A count of 10 and a change from 20.00 to 21.50 in the same currency raise that day's
            // value by 15.00. Several holdings in one account add up, because each contributes
            // only its own difference.
            werte[static_cast<std::size_t>(ae.tag)] += h->anzahl[static_cast<std::size_t>(ae.tag)] * c;
        }
        ++ergebnis.holdings;
    }
    if (ergebnis.holdings > 0) {
        daten->speicher_flag = true;
        KAVELO_daten* arbeit = jahr_an(0);
        // The window hangs on the working year even when the changed prices belong to an earlier
        // one. The cast gives null when there is no main window or it does not offer this
        // interface.
        auto* liste = arbeit ? dynamic_cast<Buchungsliste_verbindung*>(arbeit->haupt_window) : nullptr;
        if (liste && Felder_dim::anzahl_auflistungs_fenster >= 1)
            liste->auflistung_aufdatieren_starten();
    }
    // The windows hear of it once the prices and the depot values are all in.
    kurs_meldung::melden();
    return ergebnis;
}

} // namespace kurs_tage
