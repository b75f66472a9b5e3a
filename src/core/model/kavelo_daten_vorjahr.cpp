// The link to the previous year.
#include "core/model/kavelo_daten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/sema.h"

#include <stdexcept>

bool KAVELO_daten::voriges_jahr_laden(const QString& jahr)
{
    // A private copy never loads a file: it gets an empty previous year of its own, and says
    // yes for as long as a previous year is linked.
    if (kontovorschau_flag) {
        if (!voriges_jahr_geladen || !voriges_jahr) {
            eigenes_voriges_jahr = std::make_unique<KAVELO_daten>();
            voriges_jahr = eigenes_voriges_jahr.get();
            voriges_jahr_geladen = true;
        }
        return true;
    }
    if (jahr.isEmpty())
        return voriges_jahr_geladen;
    const int i = Dienstprogramme::lade_neue_haushaltsdaten(true, daten_wandlung::felder::ganzzahl(jahr));
    if (i < 0 || i >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return false;
    KAVELO_daten* vorjahr = Felder_dim::haushalts_daten[static_cast<std::size_t>(i)].get();
    if (!vorjahr || vorjahr == this)
        return false;
    voriges_jahr = vorjahr;
    voriges_jahr_geladen = true;
    return true;
}

// The previous year keeps its own year, dates and booking counter: the copier would carry
// this year's base data into it.
void KAVELO_daten::in_altes_jahr_uebernehmen()
{
    voriges_jahr_laden(QString());
    if (!voriges_jahr)
        throw std::logic_error("in_altes_jahr_uebernehmen: kein voriges Jahr verbunden");
    KAVELO_daten& v = *voriges_jahr;
    const QStringList grunddaten = v.grunddaten;
    const int jahr = v.gueltiges_jahr, min = v.min_datum, max = v.max_datum;
    const int datum = v.aktuelles_datum, jul = v.aktuelles_jul_datum, monat = v.aktueller_monat;
    const int letztes = v.letztes_datum, letztes_jul = v.letztes_jul_datum, letzter = v.letzter_monat;
    const int buchungsnr = v.naechste_buchungsnr;
    Felder_dim::klasse.hole_daten(*this, v, 39);
    v.grunddaten = grunddaten;
    v.gueltiges_jahr = jahr;
    v.min_datum = min;
    v.max_datum = max;
    v.aktuelles_datum = datum;
    v.aktuelles_jul_datum = jul;
    v.aktueller_monat = monat;
    v.letztes_datum = letztes;
    v.letztes_jul_datum = letztes_jul;
    v.letzter_monat = letzter;
    v.naechste_buchungsnr = buchungsnr;
    voriges_jahr_geladen = true;
    v.fenster_flag = false;
}
