/*
 * Keeps the master data of shares in the global table Felder_dim::aktien_daten, addressed by
 * position. Creating or changing a share runs through aktienuebernahme, which checks the input,
 * finds or adds the entry, copies the fields and then brings the year's price table into the
 * chosen currency. Deleting only sets a mark, so the positions of other shares stay valid.
 * Successful changes are reported through markiere_geaendert.
 */
#include "core/finance/aktien_stamm.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/finance/aktien_eingabe_texte.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>

namespace aktien_stamm {
namespace {

// The working year is the first loaded one; nullptr while none is loaded.
KAVELO_daten* arbeitsjahr()
{
    auto& jahre = Felder_dim::haushalts_daten;
    return jahre.empty() ? nullptr : jahre.front().get();
}

} // namespace

Aktien* aktie_an(int index)
{
    auto& tabelle = Felder_dim::aktien_daten;
    if (index < 0 || index >= static_cast<int>(tabelle.size()))
        return nullptr;
    return tabelle[static_cast<std::size_t>(index)].get();
}

// Stores the count in the share as well as returning it, because loeschen_moeglich reads the
// stored number. Without a working year the count is 0.
int ueberpruefe_anzahl_nutzer(int aktien_index)
{
    Aktien* a = aktie_an(aktien_index);
    if (!a)
        return 0;
    int anzahl = 0;
    if (const KAVELO_daten* jahr = arbeitsjahr())
        for (const auto& h : jahr->aktien_depot_daten)
            if (h && h->aktien_nr == a->aktien_nr)
                ++anzahl;
    a->anzahl_nutzer = anzahl;
    return anzahl;
}

// Does not count by itself: anzahl_nutzer is as fresh as the last ueberpruefe_anzahl_nutzer, so
// call that first. An index outside the table gives false.
bool loeschen_moeglich(int aktien_index)
{
    const Aktien* a = aktie_an(aktien_index);
    return a && a->anzahl_nutzer <= 0 && a->geloescht != 1;
}

bool loeschen(int aktien_index)
{
    if (!loeschen_moeglich(aktien_index))
        return false;
    aktie_an(aktien_index)->geloescht = 1;
    waehrungsverwaltung::markiere_geaendert(0);
    return true;
}

// The reference points into aktie.kurs, so do not hold it while another year is added.
kurs_daten_neu& jahres_kurse(Aktien& aktie, int jahr)
{
    for (kurs_daten_neu& k : aktie.kurs)
        if (k.jahr == jahr)
            return k;
    kurs_daten_neu neu;
    neu.jahr = jahr;
    neu.waehrung = aktie.waehrung.isEmpty() ? Felder_dim::e_landes_waehrung : aktie.waehrung;
    std::fill(neu.kurse.begin(), neu.kurse.end(), aktie.aktueller_kurs);
    aktie.kurs.push_back(std::move(neu));
    return aktie.kurs.back();
}

QString kurs_text(double kurs) { return daten_wandlung::normiere_double_betrag(kurs, 2); }

Ergebnis aktienuebernahme(int aktien_index, const Eingabe& e, const QString& waehrung)
{
    namespace KD = Konstanten_definitionen;
    Ergebnis ergebnis;
    // A name and at least one of ISIN, WKN and symbol are required; a name of blanks counts as
    // empty.
    if (e.name.trimmed().isEmpty() || (e.isin.isEmpty() && e.wkn.isEmpty() && e.symbol.isEmpty())) {
        ergebnis.text = KD::fehler_txt_aktienname_und_wkn_auszufuellen();
        return ergebnis;
    }

    // The share is set up on the present day, the working year's own while the clock lies before
    // it; its prices are those of the present year.
    const int datum = Dienstprogramme::laufendes_datum();
    // The date is a number with month and day in the last four digits: 20240315 / 10000 = 2024.
    const int jahr = datum / 10000;
    int index = aktien_index;
    int erster_tag = 0;
    double preis = 0.0;
    // Only a new share has its typed price checked and used; for an existing one e.kurs is
    // ignored.
    if (index < 0) {
        const QString geprueft = Dienstprogramme::eingabe_test(e.kurs, 2);
        // eingabe_test answers with a text starting with "M" when it rejects the input; that text
        // is passed on as the error.
        if (geprueft.startsWith(QLatin1Char('M'))) {
            ergebnis.art = Ergebnis::fehler;
            ergebnis.text = geprueft;
            return ergebnis;
        }
        preis = geprueft.toDouble();
        const int gefunden = aktienverwaltung::suche_aktien_index_isin(e.isin, e.wkn, e.symbol);
        if (gefunden >= 0) {
            // A registered share of the same identity is chosen, never overwritten.
            ergebnis.art = Ergebnis::vorhanden;
            ergebnis.text = aktien_eingabe::k_txt_aktie_vorhanden();
            ergebnis.aktien_index = gefunden;
            return ergebnis;
        }
        index = aktienverwaltung::neue_aktie_einrichten(datum, e.name, e.isin, e.wkn, e.symbol, preis, waehrung);
        if (index < 0) {
            ergebnis.text = KD::fehler_txt_aktienname_und_wkn_auszufuellen();
            return ergebnis;
        }
        ergebnis.art = Ergebnis::angelegt;
    } else {
        ergebnis.art = Ergebnis::geaendert;
    }
    Aktien* a = aktie_an(index);
    if (!a) {
        ergebnis.art = Ergebnis::meldung;
        return ergebnis;
    }
    a->name = e.name;
    a->isin = e.isin;
    a->wkn = e.wkn;
    a->Symbol = e.symbol;
    // Taking over the data also lifts a deletion mark.
    a->geloescht = 0;

    kurs_daten_neu& tabelle = jahres_kurse(*a, jahr);
    // An empty waehrung keeps the table's currency; differences in case or outer blanks do not
    // count as a change.
    if (!waehrung.isEmpty() && tabelle.waehrung.trimmed().compare(waehrung.trimmed(), Qt::CaseInsensitive) != 0) {
        for (int tag = 0; tag < static_cast<int>(tabelle.kurse.size()); ++tag) {
            double& k = tabelle.kurse[static_cast<std::size_t>(tag)];
            k = waehrungsverwaltung::waehrungs_umrechnung_jul_dat(k, tabelle.waehrung, waehrung, jahr * 10000 + tag);
        }
        // Set only after the loop, which needs the old currency as the source for every day.
        tabelle.waehrung = waehrung;
        a->waehrung = waehrung;
    }
    // Comes after the conversion because the typed price is already in the new currency; filled
    // earlier, it would be converted too.
    if (ergebnis.art == Ergebnis::angelegt)
        std::fill(tabelle.kurse.begin() + erster_tag, tabelle.kurse.end(), preis);
    ergebnis.aktien_index = index;
    waehrungsverwaltung::markiere_geaendert(0);
    return ergebnis;
}

} // namespace aktien_stamm
