/*
 * Writes the format description of a price file and turns the text of such a file into an
 * Import_daten run. lesen has Importverarbeitung evaluate the description first and then works
 * with the separator, date order and column fields found in the run. Each line is split, checked
 * for its date and, where a column identifies a share, matched against the registry in Felder_dim.
 * A faulty line stays in the run with its error numbers.
 */
#include "core/import/kurs_datei.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung_konverter.h"

namespace kurs_datei {

using Z = zerlegter_datensatz;

// Both separators are written as character codes, so a semicolon or colon cannot be mistaken for
// the punctuation of the description. Fields 0, 25, 27 with ';', '.' and "0.1.2" give the parts
// Kurse, 2:1, 3:59:0;25;27:0 and 46:0.1.2, joined by k_txt_tab.
QString beschreibung(const std::vector<int>& felder, QChar trenner, QChar datums_trenner,
                     const QString& datums_reihenfolge)
{
    QStringList nummern;
    for (int f : felder)
        nummern << QString::number(f);
    const QString tab = Konstanten_definitionen::k_txt_tab;
    return QStringLiteral("Kurse") + tab + QStringLiteral("2:1") + tab + QString::number(felder.size()) + QLatin1Char(':')
           + QString::number(trenner.unicode()) + QLatin1Char(':') + nummern.join(QLatin1Char(';'))
           + QStringLiteral(":0") + tab + QString::number(datums_trenner.unicode()) + QLatin1Char(':')
           + datums_reihenfolge;
}

Import_daten lesen(const QString& text, const QString& beschreibung, int kopfzeilen)
{
    Import_daten lauf;
    lauf.e_steuerung = beschreibung;
    lauf.anzahl_stellen = 2;
    Importverarbeitung::import_steuerung_auswerten(QString(), lauf);
    Dienstprogramme::Dateidatum_reihenfolge reihenfolge{lauf.datum_wandel_flag, lauf.e_datums_trenner,
                                                        lauf.w_datums_felder};
    const QString trenner = lauf.e_daten_trenner.isEmpty() ? QStringLiteral(";") : lauf.e_daten_trenner;

    // Only a column that identifies a share switches the lookup on; a name column (23) alone does
    // not.
    bool mit_aktie = false;
    for (int f : lauf.w_steuerung)
        mit_aktie = mit_aktie || f == 24 || f == 25 || f == 31;

    QStringList zeilen = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int n = 0; n < zeilen.size(); ++n) {
        const QString zeile = zeilen[n].trimmed();
        // The header count refers to lines of the file, so an empty line inside the header uses up
        // one of them.
        if (n < kopfzeilen || zeile.isEmpty())
            continue;
        lauf.e_daten << zeile;
        const QStringList werte = daten_wandlung::trenne_csv_felder(zeile, trenner);
        Z satz;
        for (std::size_t s = 0; s < lauf.w_steuerung.size(); ++s) {
            const int feld = Importverarbeitung::zerlegter_datensatz_index(lauf.w_steuerung[s]);
            // Columns without a target field are passed over. A line with too few columns yields
            // empty texts, because value() tolerates an index past the end.
            if (feld > 0)
                satz.setze(feld, werte.value(static_cast<int>(s)).trimmed());
        }
        satz.setze(Z::f_datum, Dienstprogramme::dateidatum_in_systemreihenfolge(satz.feld(Z::f_datum), reihenfolge));
        // Without datumf the result is an error number, which keeps the else branch below from
        // dereferencing a null pointer.
        const QString geprueft = Felder_dim::datumf ? Felder_dim::datumf->checke_datum(QString(), satz.feld(Z::f_datum))
                                                    : QStringLiteral("M001");
        if (geprueft.startsWith(QLatin1Char('M')))
            satz.e_fehler << geprueft;
        else
            satz.m_datum = Felder_dim::datumf->datumstring_zu_zahl(geprueft);
        if (mit_aktie) {
            satz.aktien_flag = true;
            const QString isin = satz.feld(Z::f_isin), wkn = satz.feld(Z::f_wkn), symbol = satz.feld(Z::f_symbol);
            if (isin.isEmpty() && wkn.isEmpty() && symbol.isEmpty())
                satz.e_fehler << Konstanten_definitionen::fehler_nr_nicht_genug_aktiendaten();
            const int index = aktienverwaltung::suche_aktien_index_isin(isin, wkn, symbol);
            satz.setze(Z::f_aktien, index >= 0 ? QString::number(Felder_dim::aktien_daten[index]->aktien_nr)
                                               : QStringLiteral("-1"));
            if (index >= 0 && satz.feld(Z::f_aktien_name).isEmpty())
                satz.setze(Z::f_aktien_name, Felder_dim::aktien_daten[index]->name);
        }
        for (const QString& f : satz.e_fehler)
            if (!lauf.e_fehler.contains(f))
                lauf.e_fehler << f;
        lauf.daten.push_back(std::move(satz));
    }
    // Records with errors count too, so the flag alone does not mean that a line was usable.
    lauf.zerlegte_daten_vorhanden = !lauf.daten.empty();
    return lauf;
}

} // namespace kurs_datei
