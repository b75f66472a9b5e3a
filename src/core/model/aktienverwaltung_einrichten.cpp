/*
 * Adds shares to the table Felder_dim::aktien_daten or completes those already there. A split
 * booking record and a dated price can both lead to neue_aktie_einrichten, which looks for a match
 * by identifier before it appends; a ready-made record is matched by share number instead. The
 * entry points that return a value answer a table position, not a share number, and a negative one
 * means there is no such share.
 */
#include "core/model/aktienverwaltung.h"

#include "core/model/aktienverwaltung_intern.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/kavelo_daten.h"
#include "core/model/zerlegter_datensatz.h"

#include <algorithm>

namespace felder = daten_wandlung::felder;

namespace aktienverwaltung {

using namespace intern;

namespace {

// The next share number: the working year's counter raised past every number in use.
int naechste_aktien_nr()
{
    auto& jahre = Felder_dim::haushalts_daten;
    KAVELO_daten* arbeitsjahr = jahre.empty() ? nullptr : jahre.front().get();
    // With no year loaded the count starts at 0, so 1 is the first number tried.
    int nr = arbeitsjahr ? arbeitsjahr->naechste_aktien_nr : 0;
    do
        ++nr;
    while (suche_aktien_index(nr) >= 0);
    // With the counter at 7 and number 8 in use, 9 is returned and kept, so the next call starts
    // its search at 10.
    if (arbeitsjahr)
        arbeitsjahr->naechste_aktien_nr = nr;
    return nr;
}

void fuelle_leer(QString& feld, const QString& wert)
{
    if (feld.isEmpty() && !wert.isEmpty())
        feld = wert;
}

} // namespace

int neue_aktie_einrichten(int datum, const QString& name, const QString& isin, const QString& wkn,
                          const QString& symbol, double kurs, const QString& waehrung)
{
    // Checked before the lookup, so a blank name is refused even when the identifiers match a
    // known share.
    if (name.trimmed().isEmpty()) {
        falsche_aktien_daten_flag = true;
        return -1;
    }
    const int gefunden = suche_aktien_index_isin(isin, wkn, symbol);
    if (gefunden >= 0) {
        // A match by one identifier must not wipe the others: only empty fields are filled.
        Aktien& a = *aktie_an(gefunden);
        fuelle_leer(a.name, name);
        fuelle_leer(a.isin, isin);
        fuelle_leer(a.wkn, wkn);
        fuelle_leer(a.Symbol, symbol);
        // Price and currency are taken together, so the new price never stands beside the share's
        // earlier currency.
        if (a.aktueller_kurs == 0.0 && kurs != 0.0) {
            a.aktueller_kurs = kurs;
            a.waehrung = waehrung;
        }
        fuelle_leer(a.waehrung, waehrung);
        return gefunden;
    }

    auto neu = std::make_unique<Aktien>();
    neu->erstes_einrichtungsdatum = datum;
    neu->aktien_nr = naechste_aktien_nr();
    neu->name = name;
    neu->isin = isin;
    neu->wkn = wkn;
    neu->Symbol = symbol;
    neu->waehrung = waehrung;
    neu->aktueller_kurs = kurs;
    neu->kurs.emplace_back();
    const int einrichtungs_jahr = datum / 10000;
    const int aktuelles_jahr = heutiges_jahr();
    // The yearly rows end up newest first. If today is in 2025, a share dated 20230510 gets 2024
    // filled, then an empty row put before it and filled as 2025. A date in 2026 skips the loop
    // and leaves the single default row.
    const int erstes = einrichtungs_jahr <= aktuelles_jahr ? aktuelles_jahr - 1 : einrichtungs_jahr;
    for (int jahr = erstes; jahr <= aktuelles_jahr; ++jahr) {
        // Fetched anew in each pass, because the insert below invalidates references into the
        // list.
        kurs_daten_neu& vorne = neu->kurs.front();
        vorne.jahr = jahr;
        vorne.waehrung = waehrung;
        std::fill(vorne.kurse.begin(), vorne.kurse.end(), kurs);
        if (jahr < aktuelles_jahr)
            neu->kurs.insert(neu->kurs.begin(), kurs_daten_neu());
    }
    Felder_dim::aktien_daten.push_back(std::move(neu));
    return static_cast<int>(Felder_dim::aktien_daten.size()) - 1;
}

int neue_aktie_einrichten_mit_datensatz_zerlegt(const zerlegter_datensatz& satz)
{
    const int nr = felder::ganzzahl(satz.feld(zerlegter_datensatz::f_aktien));
    // A negative number marks a share entered as new; zero or above is only looked up.
    if (nr < 0)
        return neue_aktie_einrichten(satz.m_datum, satz.feld(zerlegter_datensatz::f_aktien_name),
                                     satz.feld(zerlegter_datensatz::f_isin), satz.feld(zerlegter_datensatz::f_wkn),
                                     satz.feld(zerlegter_datensatz::f_symbol),
                                     felder::dezimal(satz.feld(zerlegter_datensatz::f_kurs)),
                                     satz.feld(zerlegter_datensatz::f_kurs_waehrung));
    return suche_aktien_index(nr);
}

int neue_aktie_mit_kursdatum_einrichten(const kurs_datum& kurs)
{
    int position = suche_aktien_index_isin(kurs.isin, kurs.wkn, kurs.symbol);
    if (position < 0) {
        position = neue_aktie_einrichten(kurs.m_datum, kurs.name, kurs.isin, kurs.wkn, kurs.symbol, kurs.z_kurs,
                                         kurs.waehrung);
        // A blank name gave -1 above, for which aktie_an returns nullptr.
        if (Aktien* a = aktie_an(position))
            a->waehrung = kurs.waehrung;
        return position;
    }
    aktien_kurs_uebernahme(position, kurs);
    return position;
}

void uebernehme_aktie(std::unique_ptr<Aktien> satz)
{
    if (!satz)
        return;
    const int position = suche_aktien_index(satz->aktien_nr);
    if (position < 0) {
        Felder_dim::aktien_daten.push_back(std::move(satz));
        return;
    }
    if (satz->kurs.empty())
        return;
    // For a known share only the first yearly row is used: it replaces the row of the same year or
    // is appended. The rest of the record is dropped.
    kurs_daten_neu jahr = std::move(satz->kurs.front());
    Aktien& bekannt = *aktie_an(position);
    const int vorhanden = suche_aktien_jahreskurs_index(jahr.jahr, position).jahres_index;
    if (vorhanden >= 0)
        bekannt.kurs[static_cast<std::size_t>(vorhanden)] = std::move(jahr);
    else
        bekannt.kurs.push_back(std::move(jahr));
}

} // namespace aktienverwaltung
