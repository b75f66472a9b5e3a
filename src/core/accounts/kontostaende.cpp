/*
 * Shows one account's day balances as a grid of days by months and lets them be edited, recomputed
 * or shifted by a correction before they are stored. konto_waehlen fills the grid from the year's
 * data; editing, berechne_konto_neu and bearbeite_eingabe change only the grid, summe_vorjahr and
 * the pending interest sums. neue_konto_daten_uebernehmen then writes it all back. The jahresend
 * methods compare the year's start with the previous year's end and post the difference as such a
 * correction.
 */
#include "core/accounts/kontostaende.h"

#include "core/accounts/summen_neuberechnung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <cmath>

namespace KD = Konstanten_definitionen;
namespace SR = summen_raster;

namespace {
// Twelve months of 30 days; with the carried-over balance at offset 0 the stored row runs from 0
// to 360.
constexpr int k_tage = 360;
} // namespace

Kontostaende::Kontostaende(KAVELO_daten& speicher, Summen_neuberechnung& neuberechnung)
    : speicher_(speicher), neuberechnung_(neuberechnung)
{
    // Column 0 holds the row labels, which is why clearing the grid starts at column 1. The last
    // row stands for both the 30th and the 31st.
    for (int z = 0; z < k_zeilen; ++z)
        raster.text(z, 0) = z == k_zeilen - 1 ? QStringLiteral("30/31") : QString::number(z + 1);
}

int Kontostaende::tagesgrenze() const
{
    // Days after the current one are neither shown nor editable. A value of 0 or less leaves no
    // day at all, and 400 would be cut to 360.
    return std::clamp(speicher_.aktuelles_jul_datum, 0, k_tage);
}

void Kontostaende::konto_waehlen(int n)
{
    // Index 0 is no account. Choosing the same account again does nothing, so edits not yet stored
    // survive; an index beyond the list is ignored.
    if (n >= 1 && n != gewaehltes_konto && n < static_cast<int>(speicher_.konton.size())) {
        gewaehltes_konto = n;
        konto_staende_zur_anzeige_bringen();
        // Pending and applied interest must be reset together, otherwise zinsen_abgleichen would
        // book the previous account's corrections on this one.
        zinsen_zwi = {};
        zinsen_angewandt_ = {};
        konto_summen_geaendert_flag = false;
        jahresend_korrigiert_ = false;
        zelle_.beendet();
    } else if (n == 0 && gewaehltes_konto >= 1) {
        zinsen_zwi = {};
        zinsen_angewandt_ = {};
        for (int z = 0; z < k_zeilen; ++z)
            for (int s = 1; s < k_spalten; ++s)
                raster.zelle(z, s) = {};
        konto_summen_geaendert_flag = false;
        gewaehltes_konto = 0;
        jahresend_korrigiert_ = false;
        zelle_.beendet();
    }
}

void Kontostaende::konto_staende_zur_anzeige_bringen()
{
    const int grenze = tagesgrenze();
    // The first slot is the balance carried over from the previous year; day d follows at offset
    // d.
    summe_vorjahr = speicher_.monat_out_bin(KD::k_konto, gewaehltes_konto, KD::k_pos_kto_zinssumen, QString());
    summe_vorjahr_geaendert_flag = false;
    for (int z = 0; z < k_zeilen; ++z)
        for (int s = 1; s < k_spalten; ++s)
            raster.zelle(z, s) = {};
    for (int d = 1; d <= grenze; ++d) {
        Summen_zelle& c = raster.zelle(zeile(d), spalte(d));
        c.text = SR::zelltext(speicher_.monat_out_bin(KD::k_konto, gewaehltes_konto, KD::k_pos_kto_zinssumen + d, QString()));
        c.editierbar = true;
    }
}

void Kontostaende::bearbeitung_beginnt(int z, int s)
{
    zelle_.beginnen(raster, z, s);
}

QString Kontostaende::bearbeitung_endet(int z, int s)
{
    // An error number is returned without marking the account as changed. A valid text replaces
    // this one cell only; later days do not move with it, unlike in bearbeite_eingabe.
    const QString n = SR::normiert(raster.text(z, s));
    if (n.startsWith(QLatin1Char('M'))) {
        zelle_.abgelehnt(z, s);
        return n;
    }
    raster.text(z, s) = n;
    zelle_.beendet();
    konto_summen_geaendert_flag = true;
    return QString();
}

bool Kontostaende::bearbeitung_abgebrochen(int z, int s)
{
    return zelle_.abbrechen(raster, z, s);
}

void Kontostaende::berechne_konto_neu()
{
    if (gewaehltes_konto < 1)
        return;
    // The recomputation works on a copy, so the stored balances stay as they are until the user
    // takes the grid over.
    const KAVELO_daten& kopie = neuberechnung_.kopie(speicher_);
    const int grenze = tagesgrenze();
    const auto& konto = kopie.konton;
    // The chosen position is checked against the copy's own list, and an account without an
    // interest record has no day balances to show.
    if (gewaehltes_konto >= static_cast<int>(konto.size()) || !konto[static_cast<std::size_t>(gewaehltes_konto)]
        || konto[static_cast<std::size_t>(gewaehltes_konto)]->zinsen.empty())
        return;
    const auto& neu = konto[static_cast<std::size_t>(gewaehltes_konto)]->zinsen[0].zinssummen;
    for (int d = 1; d <= grenze && d < static_cast<int>(neu.size()); ++d) {
        Summen_zelle& c = raster.zelle(zeile(d), spalte(d));
        // Has to be read before the cell text is replaced, as it is the value the new balance is
        // compared with.
        const double gezeigt = raster.wert(zeile(d), spalte(d));
        const double wert = neu[static_cast<std::size_t>(d)];
        c.text = SR::zelltext(wert);
        // Only a difference that counts for SR::verschieden makes the cell bold and the account
        // changed.
        if (SR::verschieden(gezeigt, wert)) {
            c.fett = true;
            konto_summen_geaendert_flag = true;
        }
    }
}

void Kontostaende::neue_konto_daten_uebernehmen()
{
    if (gewaehltes_konto < 1 || speicher_.aenderung_abgelehnt())
        return;
    const int grenze = tagesgrenze();
    const int k = gewaehltes_konto;
    if (summe_vorjahr_geaendert_flag) {
        speicher_.monat_in_bin(KD::k_konto, k, KD::k_pos_kto_zinssumen, QString(), summe_vorjahr);
        summe_vorjahr_geaendert_flag = false;
    }
    // Starting from the carried-over balance covers a day limit of 0: the whole year then gets
    // that balance.
    double letzter = summe_vorjahr;
    for (int d = 1; d <= grenze; ++d) {
        Summen_zelle& c = raster.zelle(zeile(d), spalte(d));
        letzter = raster.wert(zeile(d), spalte(d));
        c.fett = false;
        speicher_.monat_in_bin(KD::k_konto, k, KD::k_pos_kto_zinssumen + d, QString(), letzter);
    }
    // Days not yet reached take over the last shown balance: with the limit at 200 and 50.00 on
    // that day, days 201 to 360 all become 50.00.
    for (int d = grenze + 1; d <= k_tage; ++d)
        speicher_.monat_in_bin(KD::k_konto, k, KD::k_pos_kto_zinssumen + d, QString(), letzter);
    // The stored balance and the month-end balances follow the day balances.
    speicher_.datiere_monatskontostaende_auf(k, 1, std::clamp(speicher_.aktueller_monat, 1, 12));
    zinsen_abgleichen();
    speicher_.speicher_flag = true;
    konto_summen_geaendert_flag = false;
}

void Kontostaende::zinsen_abgleichen()
{
    // Each correction is in the interest sums once: only what changed since the last
    // take-over is added.
    const int k = gewaehltes_konto;
    // Index 0 is debit interest, 1 credit interest, the same order as in zinsen_zwi. Offset 0 is
    // the year's sum, 1 to 12 are the months.
    const int anfang[2] = {KD::k_pos_kto_sollzinsen_jahr, KD::k_pos_kto_gutzinsen_jahr};
    const int gesamt[2] = {KD::k_pos_kto_gesamt_sollzinsen, KD::k_pos_kto_gesamt_gutzinsen};
    for (int art = 0; art < 2; ++art) {
        auto& zwi = zinsen_zwi[static_cast<std::size_t>(art)];
        auto& alt = zinsen_angewandt_[static_cast<std::size_t>(art)];
        for (int m = 0; m <= 12; ++m) {
            // If 5.00 was taken over and another 3.00 entered since, zwi holds 8.00 and alt 5.00,
            // so only 3.00 is added.
            const double delta = zwi[static_cast<std::size_t>(m)] - alt[static_cast<std::size_t>(m)];
            if (delta == 0.0)
                continue;
            const int pos = anfang[art] + m;
            const double wert = speicher_.monat_out_bin(KD::k_konto, k, pos, QString()) + delta;
            speicher_.monat_in_bin(KD::k_konto, k, pos, QString(), std::round(wert * 100.0) / 100.0);
            // The overall sum follows the year's entry only; adding the month entries too would
            // count each correction twice.
            if (m == 0 && std::abs(delta) >= SR::k_toleranz) {
                const double summe = speicher_.monat_out_bin(KD::k_konto, k, gesamt[art], QString()) + delta;
                speicher_.monat_in_bin(KD::k_konto, k, gesamt[art], QString(), std::round(summe * 100.0) / 100.0);
            }
            alt[static_cast<std::size_t>(m)] = zwi[static_cast<std::size_t>(m)];
        }
    }
}

QString Kontostaende::bearbeite_eingabe(const QString& datum, const QString& betrag, bool vorzeichen_flag,
                                        bool gutschrift, bool zinsbuchung)
{
    if (gewaehltes_konto < 1)
        return QString();
    // Date and amount are both checked before anything is changed, so a returned error number
    // leaves grid and interest sums as they were.
    const QString geprueft = Felder_dim::datumf->checke_datum(QString(), datum);
    if (geprueft.startsWith(QLatin1Char('M')))
        return geprueft;
    const QString hex = Felder_dim::datumf->datum_zu_hexdatum(false, geprueft);
    if (hex.startsWith(QLatin1Char('M')))
        return hex;
    const int d = hex.toInt();
    if (!betrag.startsWith(QLatin1Char('-')))
        vorzeichen_flag = true;
    const QString n = SR::normiert(betrag);
    if (n.startsWith(QLatin1Char('M')))
        return n;
    const int s = Dienstprogramme::berechne_jul_zinsdatum(d);
    // The month is taken from the middle digits of the date number: 20240315 / 100 is 202403, and
    // the remainder by 100 is 3.
    const int m = std::clamp((d / 100) % 100, 1, 12);
    double a = n.toDouble();
    if (!vorzeichen_flag)
        a = gutschrift ? std::abs(a) : -std::abs(a);
    if (zinsbuchung) {
        // The sign picks the side, negative for debit interest. The amount goes into the year's
        // slot 0 and into its month; it reaches the record only through zinsen_abgleichen.
        auto& zeile_zwi = zinsen_zwi[a < 0 ? 0 : 1];
        zeile_zwi[0] += a;
        zeile_zwi[static_cast<std::size_t>(m)] += a;
    }
    // A correction on the first day also moves the opening balance, so the start of the year and
    // its first day keep the same distance.
    if (s == 1) {
        summe_vorjahr += a;
        summe_vorjahr_geaendert_flag = true;
    }
    const int grenze = tagesgrenze();
    // A booking changes the balance of its own day and of each later one: 20.00 from day 50 raises
    // days 50 up to the limit by 20.00. Beyond the limit no cell changes.
    for (int tag = s; tag <= grenze; ++tag) {
        Summen_zelle& c = raster.zelle(zeile(tag), spalte(tag));
        c.text = SR::zelltext(raster.wert(zeile(tag), spalte(tag)) + a);
        c.fett = true;
        konto_summen_geaendert_flag = true;
    }
    return QString();
}

std::optional<double> Kontostaende::jahresend_differenz()
{
    if (gewaehltes_konto < 1)
        return std::nullopt;
    // Slot 1 is expected to hold the previous year and is loaded on demand. liste is a reference,
    // so the second check sees the result of loading.
    auto& liste = Felder_dim::haushalts_daten;
    if (liste.size() < 2 || !liste[1] || liste[1]->gueltiges_jahr < 1900) {
        if (Dienstprogramme::lade_neue_haushaltsdaten(true, Dienstprogramme::laufendes_jahr() - 1) < 0)
            return std::nullopt;
    }
    // Comparing the year with itself would be pointless, so the same object in slot 1 also ends
    // the call.
    if (liste.size() < 2 || !liste[1] || liste[1].get() == &speicher_)
        return std::nullopt;
    KAVELO_daten& vorjahr = *liste[1];
    // An account can stand at different positions in the two years, so it is matched by its
    // number.
    const int nr = speicher_.index_zu_nr(KD::k_konto, gewaehltes_konto);
    const int position = vorjahr.nr_zu_index(KD::k_konto, nr);
    // An account the previous year does not hold has nothing to compare with.
    if (position < 1)
        return std::nullopt;
    const double start = speicher_.monat_out_bin(KD::k_konto, gewaehltes_konto, KD::k_pos_kto_zinssumen, QString());
    const double ende = vorjahr.monat_out_bin(KD::k_konto, position, KD::k_pos_kto_zinssumen + k_tage, QString());
    // End minus start: an end of 120.00 and a start of 100.00 give 20.00, which added to the start
    // closes the gap. The start is the stored one, not an edited summe_vorjahr.
    const double differenz = ende - start;
    if (!SR::verschieden(differenz, 0.0))
        return std::nullopt;
    return differenz;
}

QString Kontostaende::jahresend_meldung(double differenz)
{
    return QStringLiteral("Jahresendsumme  des Vorjahres unterscheidet sich von Startsumme des aktuellen Jahres um : ")
        + Dienstprogramme::betrag_systemform(differenz);
}

void Kontostaende::jahresend_korrektur(double differenz, bool zinsbuchung)
{
    const QString datum = QStringLiteral("01.01.") + QString::number(Dienstprogramme::laufendes_jahr());
    // The correction is dated 1 January of the running year and passed with its sign to be kept.
    // The flag is set only if it was accepted, and the amounts are stored with the next take-over.
    if (bearbeite_eingabe(datum, SR::zelltext(differenz), true, false, zinsbuchung).isEmpty())
        jahresend_korrigiert_ = true;
}
