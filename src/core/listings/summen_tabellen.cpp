/*
 * Fills a table with monthly sums, one row per account or household item in summen_list and one
 * per year in bilanzsummen_list. Both clear the table, settle the month range with monate, let
 * kopf lay out the columns, and then append rows as wide as the headings. A year whose data cannot
 * be obtained is skipped and an error text is returned at the end, so the table still holds the
 * rows of the other years.
 */
#include "core/listings/summen_tabellen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>

namespace Auflistungen {

namespace AT = Auflistungs_texte;
namespace KD = Konstanten_definitionen;

namespace {

QString vier(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')); }

// The months of the table and the month against which a household span is compared.
struct Monate {
    int erster = 1, letzter = 12;
    int vergleich = 11;
};

Monate monate(const Summen_auftrag& a, bool ein_jahr)
{
    Monate m;
    if (!ein_jahr)
        return m;
    // The start is clamped first because it becomes the lower bound for the end, and std::clamp
    // needs its bounds in order; start 5 with end 3 gives May alone.
    m.erster = std::clamp(a.start_monat, 1, 12);
    m.letzter = std::clamp(a.end_monat, m.erster, 12);
    const QDate heute = Dienstprogramme::laufender_tag();
    // This is the span from January to today's month in the current year, 4 in May: February to
    // April (span 2) is then a partial period, January to May is not.
    m.vergleich = a.start_jahr == heute.year() ? heute.month() - 1 : 11;
    return m;
}

// Headings: two leading columns, an optional sum column, the months, a closing blank one.
void kopf(Auflistungs_tabelle& t, const QString& titel, const QString& summe, const Monate& m, Ausrichtung vorn)
{
    t.koepfe() = QStringList{titel, AT::k_txt_waehrung_kurz()};
    if (!summe.isEmpty())
        t.koepfe().append(summe);
    for (int monat = m.erster; monat <= m.letzter; ++monat)
        t.koepfe().append(KD::monate.value(monat));
    t.koepfe().append(QStringLiteral(" "));
    // Sized by the column count, so this must follow the last heading.
    t.ausrichtung.assign(static_cast<std::size_t>(t.spalten()), k_rechts);
    t.ausrichtung[0] = t.ausrichtung[1] = vorn;
    t.ausrichtung.back() = k_standard;
    t.feste_spalten = 2;
}

// The last month with values in a year: none after today's month in today's year.
int letzter_monat(int jahr, int letzter)
{
    const QDate heute = Dienstprogramme::laufender_tag();
    return jahr == heute.year() ? std::min(letzter, heute.month()) : letzter;
}

} // namespace

QString summen_list(const Summen_auftrag& a, int typ, int offset, Auflistungs_tabelle& t)
{
    t.leeren();
    const bool konto = typ == KD::k_konto;
    const bool ein_jahr = a.eigene_daten || a.ein_jahr_flag;
    const Monate m = monate(a, ein_jahr);
    const int spanne = m.letzter - m.erster;
    // A single month has span 0 and is not treated as a period; it gets the year heading and the
    // year value.
    const bool periodensumme = !konto && spanne > 0 && spanne < m.vergleich;
    const QString summe = konto ? QString() : periodensumme ? AT::k_txt_periodensumme() : AT::k_txt_jahressumme();
    kopf(t, konto ? allgemeine_text_definitionen::k_txt_konto() : AT::k_txt_posten(), summe, m, k_standard);
    const int erste_spalte = konto ? 2 : 3;

    QString fehler;
    // Own data needs exactly one pass; the year 0 is then neither looked up nor shown.
    const int erstes_jahr = a.eigene_daten ? 0 : a.start_jahr;
    const int letztes_jahr = a.eigene_daten ? 0 : a.end_jahr;
    for (int jahr = erstes_jahr; jahr <= letztes_jahr; ++jahr) {
        int bis = m.letzter;
        if (!ein_jahr) {
            // Appended before the data is fetched, so a year without data still shows its heading
            // row.
            t.anhaengen(QStringList{vier(jahr)}, true, true);
            bis = letzter_monat(jahr, bis);
        }
        KAVELO_daten* d = a.eigene_daten ? a.eigene_daten : jahres_daten(jahr);
        if (!d) {
            fehler = KD::fehler_nr_keine_datei();
            continue;
        }
        const QString haus_waehrung = waehrungsverwaltung::e_waehrung(
            a.waehrungs_wahl.isEmpty() ? d->haushalts_waehrung : a.waehrungs_wahl);
        const int ende = static_cast<int>(konto ? d->konton.size() : d->haushaltn.size());
        // Accounts are listed from entry 1, household items from entry 0; null entries of both are
        // passed over.
        for (int p = konto ? 1 : 0; p < ende; ++p) {
            if (!(konto ? d->konton : d->haushaltn)[static_cast<std::size_t>(p)])
                continue;
            QStringList zeile(t.spalten(), QString());
            zeile[0] = d->b_typ_out(typ, p, 0);
            zeile[1] = konto && a.waehrungs_wahl.isEmpty()
                           ? d->monat_out(KD::k_konto, p, KD::k_pos_kto_waehrung, QString())
                           : haus_waehrung;
            double periode = 0.0;
            for (int monat = m.erster; monat <= bis; ++monat) {
                const double wert = d->monat_out_bin(typ, p, offset + monat, a.waehrungs_wahl);
                // Columns count from the first month shown: if that is March, May of a household
                // item lands in 3 + 5 - 3 = 5. Months after bis keep empty cells.
                zeile[erste_spalte + monat - m.erster] = betrag_muster(wert);
                periode += wert;
            }
            // The months are read from offset + 1 onwards and the year value from offset itself; a
            // partial period shows the sum of its listed months instead.
            if (!konto)
                zeile[2] = betrag_muster(periodensumme ? periode : d->monat_out_bin(typ, p, offset, a.waehrungs_wahl));
            t.anhaengen(std::move(zeile));
        }
    }
    return fehler;
}

QString bilanzsummen_list(const Summen_auftrag& a, Auflistungs_tabelle& t)
{
    t.leeren();
    // Chosen once, before the loop, so the balance sums of all years are requested in the same
    // currency.
    const QString waehrung = a.waehrungs_wahl.isEmpty() ? KD::anzeige_waehrung : a.waehrungs_wahl;
    const QString symbol = waehrungsverwaltung::e_waehrung(waehrung).trimmed();
    const Monate m = monate(a, a.ein_jahr_flag);
    kopf(t, allgemeine_text_definitionen::k_txt_jahr(), QString(), m, k_mitte);
    t.fett_nur_erste_spalte = true;

    QString fehler;
    for (int jahr = a.start_jahr; jahr <= a.end_jahr; ++jahr) {
        KAVELO_daten* d = jahres_daten(jahr);
        if (!d) {
            // Unlike in summen_list, a year without data leaves no row at all here.
            fehler = KD::fehler_nr_keine_datei();
            continue;
        }
        QStringList zeile(t.spalten(), QString());
        zeile[0] = vier(jahr);
        zeile[1] = symbol;
        const int bis = letzter_monat(jahr, m.letzter);
        for (int monat = m.erster; monat <= bis; ++monat)
            zeile[2 + monat - m.erster] = betrag_muster(d->erstelle_bilanzsumme_monat(monat, waehrung));
        t.anhaengen(std::move(zeile), true);
    }
    return fehler;
}

} // namespace Auflistungen
