/*
 * Decides which postings need an amount in a further currency and keeps those rows, the flag bits
 * and the companion window's mode in step. The three rows run parallel to posten_waehrungen, and
 * bit 2^i of zweites_waehrungsflag belongs to row i. A loaded booking enters through
 * zeilen_aus_buchung; while the form is edited, betrag_und_datum checks the input, and
 * zeilen_auffrischen expects amounts and dates checked in that way.
 */
#include "core/program/buchungs_formular_waehrung.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

namespace Buchungs_formular {
namespace {

// A posting currency that asks for a further-currency row.
bool weitere_waehrung(const QString& posten, const QString& waehrung)
{
    // The test for empty is needed because an empty code would otherwise differ from the booking
    // currency and ask for a row.
    return !posten.trimmed().isEmpty() && !gleiche_waehrung(posten, waehrung);
}

// Rows 0, 1 and 2 give 1, 2 and 4.
int bit(std::size_t i) { return 1 << i; }

void zeile_leeren(zusatz_betraege::Zeile& z)
{
    z.betrag.clear();
    z.anzeige.clear();
    z.code.clear();
    z.aktiv = false;
    z.berechnen = false;
}

} // namespace

bool gleiche_waehrung(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString konto_waehrung(KAVELO_daten& jahr, int konto_nr)
{
    const int p = jahr.nr_zu_index(Konstanten_definitionen::k_konto, konto_nr);
    if (p <= 0)
        return QString();
    return jahr.monat_out(Konstanten_definitionen::k_konto, p, Konstanten_definitionen::k_pos_kto_waehrung, QString())
        .trimmed();
}

Betrag_und_datum betrag_und_datum(const QString& betrag, const QString& datum)
{
    Betrag_und_datum r;
    r.datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, datum)
                                 : QStringLiteral("M001");
    // The error code is moved to fehler and the date emptied, so a code cannot be taken for a date
    // later.
    if (r.datum.startsWith(QLatin1Char('M'))) {
        r.fehler = r.datum;
        r.datum_fehler = true;
        r.datum.clear();
        return r;
    }
    r.betrag = Dienstprogramme::eingabe_test(betrag.isEmpty() ? QStringLiteral("0") : betrag, 2);
    if (r.betrag.startsWith(QLatin1Char('M'))) {
        r.fehler = r.betrag;
        r.betrag.clear();
    }
    return r;
}

bool zusatzfenster_noetig(const Waehrungen& w, const Betrag_und_datum& p, int aktiendaten_flag)
{
    // Stands before the error test, so a share booking opens the window even while date or amount
    // is wrong.
    if (aktiendaten_flag > 0)
        return true;
    if (!p.fehler.isEmpty())
        return false;
    for (const QString& c : w.posten_waehrungen)
        if (weitere_waehrung(c, w.waehrung))
            return true;
    return false;
}

void zeilen_auffrischen(zusatz_betraege::Zeilen& zeilen, Waehrungen& w, const QString& betrag, const QString& datum)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zusatz_betraege::Zeile& z = zeilen[i];
        const QString& c = w.posten_waehrungen[i];
        if (!weitere_waehrung(c, w.waehrung)) {
            // Clears this row's bit alone: for row 1 the mask is 7 - 2 = 5, which keeps bits 1 and
            // 4.
            w.zweites_waehrungsflag &= 7 - bit(i);
            zeile_leeren(z);
            continue;
        }
        // A typed amount belongs to the currency it was typed in.
        if (z.berechnen && !gleiche_waehrung(z.code, c))
            z.berechnen = false;
        // A row still ticked here holds a typed amount, which a recalculation would overwrite.
        if (z.berechnen)
            continue;
        z.betrag = waehrungsverwaltung::waehrungs_umrechnung_neu(betrag, w.waehrung, c, datum);
        z.anzeige = waehrungsverwaltung::e_waehrung(c);
        z.code = c.trimmed();
        w.zweites_waehrungsflag |= bit(i);
    }
    // The comparison of the rows comes first, since the copying of amounts depends on which rows
    // share a currency.
    if (w.zweites_waehrungsflag > 0) {
        zusatz_betraege::checke_gleichheit(zeilen);
        zusatz_betraege::gleiche_betraege_uebergeben(zeilen);
    }
}

Anzeige anzeige_waehlen(int aktiendaten_flag, int investmentdaten_flag, int zweites_waehrungsflag, int modus_jetzt,
                        int quellkonto_nr, int zielkonto_nr)
{
    Anzeige a;
    if (aktiendaten_flag > 0) {
        // Modes 2 and 6 show a share booking with further currencies, 0 and 4 one without; the
        // higher of each pair is for investment accounts. An investment booking in mode 4 that
        // gains a further currency moves to 6.
        if (zweites_waehrungsflag > 0 && modus_jetzt != 2)
            a.modus = investmentdaten_flag != 0 ? 6 : 2;
        else if (zweites_waehrungsflag <= 0 && modus_jetzt > 0)
            a.modus = investmentdaten_flag != 0 ? 4 : 0;
        // With shares on both sides the flag is 3 and the source account wins. The account is set
        // even when the mode stays the same.
        a.konto = (aktiendaten_flag & 1) != 0 ? quellkonto_nr : zielkonto_nr;
    } else if (zweites_waehrungsflag > 0 && modus_jetzt != 1) {
        a.modus = 1;
    }
    // Reports no change when the chosen mode is already shown.
    if (a.modus == modus_jetzt)
        a.modus = -1;
    return a;
}

Waehrungswahl waehrung_waehlen(const QString& bisher, const QString& gewaehlt, bool umschalt, const QString& betrag)
{
    Waehrungswahl r{gewaehlt, betrag, QString()};
    // Without a real change of currency, Shift or an amount, the new code is taken over and the
    // amount stays as typed.
    if (gleiche_waehrung(gewaehlt, bisher) || !umschalt || betrag.isEmpty())
        return r;
    const QString geprueft = Dienstprogramme::eingabe_test(betrag, 2);
    if (geprueft.startsWith(QLatin1Char('M'))) {
        // Takes back the new currency, as the amount could not be converted to match it.
        r.waehrung = bisher;
        r.fehler = geprueft;
        return r;
    }
    r.betrag = waehrungsverwaltung::waehrungs_umrechnung_neu(geprueft, bisher, gewaehlt, QString());
    return r;
}

bool zeilen_aus_buchung(zusatz_betraege::Zeilen& zeilen, Waehrungen& w, const QStringList& felder,
                        const QString& betrag, const QString& datum)
{
    std::array<QString, 3> gefunden;
    bool eins = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const QString& c = w.posten_waehrungen[i];
        if (!weitere_waehrung(c, w.waehrung))
            continue;
        // The bound on f + 1 lets a list that is too short end the search. Each row starts again
        // at the first pair, so two postings in the same currency find the same stored amount.
        for (int f = 0; f + 1 < felder.size() && f < 6; f += 2) {
            if (!felder.at(f + 1).trimmed().isEmpty() && gleiche_waehrung(felder.at(f + 1), c)) {
                gefunden[i] = felder.at(f);
                w.zweites_waehrungsflag |= bit(i);
                eins = true;
                break;
            }
        }
    }
    // Leaves before any row is written, so zeilen is unchanged when false is returned.
    if (!eins)
        return false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const QString& c = w.posten_waehrungen[i];
        if (!weitere_waehrung(c, w.waehrung))
            continue;
        const QString umgerechnet = waehrungsverwaltung::waehrungs_umrechnung_neu(betrag, w.waehrung, c, datum);
        // A row without a stored amount gives 0 here and takes the converted one, though its bit
        // is not set by this search.
        const double wert = gefunden[i].toDouble();
        zusatz_betraege::Zeile& z = zeilen[i];
        z.betrag = wert == 0.0 ? umgerechnet : gefunden[i];
        z.anzeige = waehrungsverwaltung::e_waehrung(c);
        z.code = c.trimmed();
        // If the conversion gives 108.50, a stored 110.00 ticks the box and is protected from
        // later refreshes, while a stored 108.50 leaves it clear and is recomputed.
        z.berechnen = wert != 0.0 && wert != umgerechnet.toDouble();
    }
    zusatz_betraege::checke_gleichheit(zeilen);
    return true;
}

} // namespace Buchungs_formular
