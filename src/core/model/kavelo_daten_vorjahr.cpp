// The link to the previous year.
#include "core/model/kavelo_daten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/sema.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/waehrungsverwaltung.h"

#include <cmath>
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

std::vector<KAVELO_daten::Vortrag> KAVELO_daten::vortrag_unterschiede(KAVELO_daten& vorjahr)
{
    namespace KD = Konstanten_definitionen;
    std::vector<Vortrag> unterschiede;
    if (vorjahr.gueltiges_jahr != gueltiges_jahr - 1 || vorjahr.laden_fehlgeschlagen || &vorjahr == this)
        return unterschiede;
    for (std::size_t n = 1; n < konton.size(); ++n) {
        if (!konton[n] || konton[n]->zinsen.empty() || konton[n]->kontohaus_art >= KD::k_typ_invest_konto)
            continue;
        const Konto_haushaltsdaten& konto = *konton[n];
        const Konto_haushaltsdaten* alt = nullptr;
        for (const auto& k : vorjahr.konton)
            if (k && k->nr == konto.nr && !k->zinsen.empty())
                alt = k.get();
        if (!alt || alt->zinsen.front().zinssummen.size() <= 360 || konto.zinsen.front().zinssummen.empty())
            continue;
        const double anfang = konto.zinsen.front().zinssummen[0];
        const double betrag = waehrungsverwaltung::runde(alt->zinsen.front().zinssummen[360] - anfang, 2);
        if (std::abs(betrag) < 0.005)
            continue;
        const double beim_wechsel =
            monat_out_bin(KD::k_konto, static_cast<int>(n), KD::k_pos_kto_stand_vorjahr, QString());
        unterschiede.push_back({static_cast<int>(n), konto.namen.value(0), betrag, konto.waehrung,
                                std::abs(waehrungsverwaltung::runde(anfang - beim_wechsel, 2)) < 0.005});
    }
    return unterschiede;
}

void KAVELO_daten::vortrag_tragen(const std::vector<Vortrag>& unterschiede)
{
    namespace KD = Konstanten_definitionen;
    for (const Vortrag& v : unterschiede) {
        // As a booking of the previous year: from the first day on, in the year's sums.
        zinsdaten_uebernahme(v.position, v.betrag, min_datum, QString(), 0);
        posten_im_fenster_aendern(KD::k_konto, v.position, false);
    }
    if (unterschiede.empty())
        return;
    erstelle_bilanzsumme();
    speicher_flag = true;
}
