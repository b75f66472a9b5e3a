/*
 * Takes an import run from its raw records to stored prices in two passes.
 * belege_anzeige_mit_importdaten normalises the records in place, marks faulty cells and gives
 * each row a hidden reference to its record. import_daten_uebernehmen follows that reference back,
 * overwrites the record with the texts of the ticked row, checks it again and stores the price.
 * Both passes need the same column layout and an unchanged record order in the run, because cells
 * are matched by position and references hold an index.
 */
#include "core/finance/kurs_import_pruefung.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/finance/kurs_meldung.h"
#include "core/import/import_daten.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>
#include <cmath>

namespace kurs_import_pruefung {
namespace {

using Z = zerlegter_datensatz;
namespace KD = Konstanten_definitionen;

// The file's date separator from the date part of the description; none for a code that
// names no character.
QString datums_trenner(const Import_daten& lauf)
{
    // The separator is given as a character code in the fourth tab-separated part, before the
    // first colon. A code of 46 gives a full stop; a code outside 1 to 65535 gives an empty text,
    // which switches the date conversion off.
    const QString teil = lauf.e_steuerung.split(KD::k_txt_tab).value(3).section(QLatin1Char(':'), 0, 0);
    const int code = Dienstprogramme::lies_formatzahl(teil);
    if (code <= 0 || code > 0xffff)
        return QString();
    return QString(QChar(static_cast<char16_t>(code)));
}

struct Verweis {
    int aktien_nr = 0;
    int satz = -1;
};
// Splits the reference written into the review row: "17;4" is share number 17 and record 4, "-1;0"
// an unregistered share in record 0. Without a semicolon or with an unreadable position satz stays
// -1, which the caller counts as a failed row.
Verweis lies_verweis(const QString& verborgen)
{
    Verweis v;
    const qsizetype semikolon = verborgen.indexOf(QLatin1Char(';'));
    if (semikolon < 0)
        return v;
    v.aktien_nr = verborgen.left(semikolon).trimmed().toInt();
    bool ok = false;
    const int satz = verborgen.mid(semikolon + 1).trimmed().toInt(&ok);
    v.satz = ok ? satz : -1;
    return v;
}

// The checking functions return either the normalised value or an error number starting with M in
// the same string, so their results have to pass through here before use.
bool ist_fehler(const QString& text) { return text.startsWith(QLatin1Char('M')); }

} // namespace

std::vector<Zeile> belege_anzeige_mit_importdaten(Import_daten& lauf, const import_spalten::Spalten& spalten,
                                                  int aktien_index)
{
    std::vector<Zeile> zeilen;
    const QString trenner = datums_trenner(lauf);
    // Conversion runs only when the file's separator is known and differs from the system's;
    // otherwise the date text is shown as it came.
    const bool wandeln = !trenner.isEmpty() && trenner != KD::datum_trenner && Felder_dim::datumf;
    QString datums_fehler, preis_fehler, waehrungs_fehler;
    const auto& felder = spalten.i_heading;
    zeilen.reserve(lauf.daten.size());
    for (std::size_t j = 0; j < lauf.daten.size(); ++j) {
        Z& satz = lauf.daten[j];
        // In a price-only run without a chosen share every row starts as faulty, which puts its
        // first two cells in italics whatever they hold.
        bool fehlerhaft = spalten.nur_kurs_daten && aktien_index < 0;
        const bool unbekannt = satz.feld(Z::f_aktien).toInt() == -1;
        Zeile zeile;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            const int f = felder[i];
            QString t = satz.feld(f);
            // A date the import already put into the system's form has no file separator left.
            if (i == 0 && f == Z::f_datum && wandeln && t.contains(trenner)) {
                const QString c = Felder_dim::datumf->wandele_datum_in_normalform(trenner, Felder_dim::e_datums_format, t);
                if (!ist_fehler(c)) {
                    satz.setze(f, c);
                    satz.m_datum = Felder_dim::datumf->datumstring_zu_zahl(c);
                    t = c;
                } else {
                    // A later row overwrites the error of an earlier one, so each kind is reported
                    // once, with the last text found. The record keeps its original date; only the
                    // cell is marked.
                    datums_fehler = c;
                    fehlerhaft = true;
                }
            } else if (f == Z::f_kurs) {
                const QString p = Dienstprogramme::eingabe_test(t, 2);
                if (!ist_fehler(p)) {
                    satz.setze(f, p);
                    t = p;
                } else {
                    preis_fehler = p;
                    fehlerhaft = true;
                }
            } else if (f == Z::f_kurs_waehrung && waehrungsverwaltung::suche_waehrungs_index(t) == -1) {
                waehrungs_fehler = KD::fehler_nr_waehrung_nicht_gefunden();
                fehlerhaft = true;
            }
            zeile.zellen.push_back({t, fehlerhaft, unbekannt});
            // The italics of the date column carry into the name column only.
            if (i >= 1)
                fehlerhaft = false;
        }
        // The position is the index into lauf.daten. Reordering or shortening the run after this
        // point would make the references name other records.
        zeile.verborgen = satz.feld(Z::f_aktien) + QLatin1Char(';') + QString::number(j);
        zeilen.push_back(std::move(zeile));
    }

    // This error is not found again by the loop above, so its presence has to be noted before the
    // list is cleared. It goes back in last, after date, price and currency.
    const QString m029 = KD::fehler_nr_nicht_genug_aktiendaten();
    const bool ohne_kennung = lauf.e_fehler.contains(m029);
    lauf.e_fehler.clear();
    for (const QString& f : {datums_fehler, preis_fehler, waehrungs_fehler})
        if (!f.isEmpty())
            lauf.e_fehler << f;
    if (ohne_kennung)
        lauf.e_fehler << m029;
    return zeilen;
}

Ergebnis import_daten_uebernehmen(Import_daten& lauf, const import_spalten::Spalten& spalten, int aktien_index,
                                  const std::vector<Auswahl>& angehakt, int m_min_datum)
{
    aktienverwaltung::aktien_import_beginnen();
    Ergebnis ergebnis;
    ergebnis.m_min_datum = m_min_datum;
    // Without datumf no date can be checked, so every ticked row is reported as failed and no
    // record is touched.
    if (!Felder_dim::datumf) {
        ergebnis.fehler = static_cast<int>(angehakt.size());
        return ergebnis;
    }

    struct Kandidat {
        int zeile;
        int satz;
        int s;  // share position, or -1 to be set up from the record
    };
    std::vector<Kandidat> kandidaten;
    // First pass: all ticked rows are written back and checked before the first price is stored. A
    // rejected row only raises the error count and does not stop the others.
    for (const Auswahl& a : angehakt) {
        const Verweis v = lies_verweis(a.verborgen);
        if (v.satz < 0 || v.satz >= static_cast<int>(lauf.daten.size())) {
            ++ergebnis.fehler;
            continue;
        }
        Z& satz = lauf.daten[static_cast<std::size_t>(v.satz)];
        // Cells are assigned to fields by column position. A row with fewer texts than columns
        // empties the remaining fields of its record.
        for (std::size_t i = 0; i < spalten.i_heading.size(); ++i)
            satz.setze(spalten.i_heading[i], a.zellen.value(static_cast<int>(i)).trimmed());

        bool fehlerhaft = false;
        const QString p = Dienstprogramme::eingabe_test(satz.feld(Z::f_kurs), 2);
        // A price of 0 is no price: the store would pass it over without a word.
        if (ist_fehler(p) || std::abs(p.toDouble()) < 0.005)
            fehlerhaft = true;
        else
            satz.setze(Z::f_kurs, p);
        // Only the numeric date is taken from the check; the record's date text stays as typed.
        // The sort and the store below work with m_datum.
        const QString d = Felder_dim::datumf->checke_datum(QString(), satz.feld(Z::f_datum));
        if (ist_fehler(d))
            fehlerhaft = true;
        else
            satz.m_datum = Felder_dim::datumf->datumstring_zu_zahl(d);
        // An empty currency passes this check; a text that is filled in must be a registered
        // currency.
        const QString waehrung = satz.feld(Z::f_kurs_waehrung);
        if (!waehrung.trimmed().isEmpty() && waehrungsverwaltung::suche_waehrungs_index(waehrung) == -1)
            fehlerhaft = true;
        // Judged per row: only a row of an unregistered share needs a name to set it up.
        if (v.aktien_nr < 0 && !spalten.nur_kurs_daten
            && (satz.feld(Z::f_aktien_name).trimmed().isEmpty()
                || (satz.feld(Z::f_isin).isEmpty() && satz.feld(Z::f_wkn).isEmpty() && satz.feld(Z::f_symbol).isEmpty())))
            fehlerhaft = true;
        if (spalten.nur_kurs_daten && aktien_index < 0)
            fehlerhaft = true;
        if (fehlerhaft) {
            ++ergebnis.fehler;
            continue;
        }
        // Price-only rows all go to the chosen share. For the others the share is still open and
        // is looked up or set up in the second pass.
        kandidaten.push_back({a.zeile, v.satz, spalten.nur_kurs_daten ? aktien_index : -1});
    }

    // Oldest first: the forward fill of a price never runs over a later imported price.
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [&lauf](const Kandidat& a, const Kandidat& b) {
        return lauf.daten[static_cast<std::size_t>(a.satz)].m_datum < lauf.daten[static_cast<std::size_t>(b.satz)].m_datum;
    });
    // Second pass, in date order. The candidates were sorted, not lauf.daten, so the record
    // indexes are still valid, and rows of the same date keep the order in which they were handed
    // in.
    for (const Kandidat& k : kandidaten) {
        const Z& satz = lauf.daten[static_cast<std::size_t>(k.satz)];
        int s = k.s;
        if (!spalten.nur_kurs_daten) {
            // The call returns a share position in either case, so a grown share list is what
            // tells a newly set up share from one already there.
            const int vorher = static_cast<int>(Felder_dim::aktien_daten.size());
            s = aktienverwaltung::neue_aktie_einrichten_mit_datensatz_zerlegt(satz);
            if (static_cast<int>(Felder_dim::aktien_daten.size()) > vorher)
                ergebnis.neue_aktie = true;
        }
        if (s < 0) {
            ++ergebnis.fehler;
            continue;
        }
        kurs_datum kurs;
        kurs.m_datum = satz.m_datum;
        kurs.z_kurs = satz.feld(Z::f_kurs).toDouble();
        kurs.waehrung = satz.feld(Z::f_kurs_waehrung);
        // The flag is shared state that a refused price raises. It is lowered for this one call to
        // see whether this price is refused, then combined with its earlier value so that a
        // previous refusal is not lost.
        const bool vorher_abgelehnt = aktienverwaltung::falsche_aktien_daten_flag;
        aktienverwaltung::falsche_aktien_daten_flag = false;
        const indexdatum gespeichert = aktienverwaltung::aktien_kurs_uebernahme(s, kurs);
        const bool abgelehnt = aktienverwaltung::falsche_aktien_daten_flag || gespeichert.jahres_index < 0;
        aktienverwaltung::falsche_aktien_daten_flag = vorher_abgelehnt || abgelehnt;
        if (abgelehnt) {
            ++ergebnis.fehler;
            continue;
        }
        // The year stands above the last four digits of the date: 20240315 / 10000 = 2024.
        waehrungsverwaltung::markiere_geaendert(satz.m_datum / 10000);
        // The value handed in takes part in the minimum, so it is lowered only by a stored date
        // that lies before it.
        ergebnis.m_min_datum = std::min(ergebnis.m_min_datum, satz.m_datum);
        ergebnis.gespeichert.push_back(k.zeile);
    }
    // Rows that failed a check never reached the price store, so the flag is raised here for them
    // too.
    if (ergebnis.fehler > 0)
        aktienverwaltung::falsche_aktien_daten_flag = true;
    // Prices were stored in date order, so the list rows are put back into ascending order.
    // Walking them from the end keeps the remaining row numbers valid while rows are removed.
    std::sort(ergebnis.gespeichert.begin(), ergebnis.gespeichert.end());
    if (!ergebnis.gespeichert.empty())
        kurs_meldung::melden();
    return ergebnis;
}

} // namespace kurs_import_pruefung
