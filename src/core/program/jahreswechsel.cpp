#include "core/program/jahreswechsel.h"

#include "core/base/rueckrufe.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/plan_zeile.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"

#include <QFileInfo>

#include <map>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

constexpr int k_kopier_maske = 1 | 2 | 4 | 8 | 32; // items, accounts, external accounts, standing orders, holdings

int neues_jahr() { return aktuelles_jahr.toInt(); }

QString datendatei(const KAVELO_daten& jahr) { return jahr.datei_name + QStringLiteral(".kvd"); }

// Every share gets a price table of the new year, filled with the price the program valued it
// with at the end of the old year: its current price, which the depot overview shows and the
// depot's days after the last valuation carry. A day of the old table after a price typed for
// one day only still holds the earlier price. Only a share without a current price takes the
// old table's last day. The old table and the current price stay as they are, so that the old
// year's file keeps what it stored.
void aktien_fuer_neues_jahr(int jahr) {
    for (int i = static_cast<int>(aktien_daten.size()) - 1; i >= 0; --i) {
        Aktien& aktie = *aktien_daten[static_cast<std::size_t>(i)];
        if (aktie.geloescht != 0) {
            aktien_daten.erase(aktien_daten.begin() + i);
            continue;
        }
        kurs_daten_neu neu;
        neu.jahr = jahr;
        neu.waehrung = aktie.waehrung;
        aktie.kurs.insert(aktie.kurs.begin(), std::move(neu));

        if (!(aktie.aktueller_kurs > 0.0)) {
            int alt = aktienverwaltung::suche_aktien_jahreskurs_index(jahr - 1, i).jahres_index;
            if (alt < 1) {
                // No table of the year before: the newest older table, if there is one.
                alt = -1;
                for (std::size_t t = 1; t < aktie.kurs.size(); ++t)
                    if (aktie.kurs[t].jahr < jahr && (alt < 0 || aktie.kurs[t].jahr > aktie.kurs[alt].jahr))
                        alt = static_cast<int>(t);
            }
            if (alt >= 1) {
                const auto& kurse = aktie.kurs[static_cast<std::size_t>(alt)].kurse;
                if (kurse.size() > 360 && kurse[360] > 0.0) aktie.aktueller_kurs = kurse[360];
            }
        }
        aktie.kurs.front().kurse.assign(kurs_daten_neu::k_anzahl_kurse, aktie.aktueller_kurs);
    }
}

// Plan sums of the new year from its plan file, in the current or the old layout.
void plan_uebernehmen(KAVELO_daten& neu) {
    const QString pfad = grunddatei_pfad + plan_datei::dateiname(datumf->aktuelles_jahr().toInt());
    for (const QString& satz : plan_datei::zeilen(Dienstprogramme::lade_gesamtdaten(pfad)))
        neu.uebernehme_planungssummen(satz);
}

void verbinde(KAVELO_daten& neu, KAVELO_daten& alt, int jahr) {
    // Only the year just before is the previous year.
    neu.voriges_jahr = alt.gueltiges_jahr == jahr - 1 ? &alt : nullptr;
    neu.voriges_jahr_geladen = neu.voriges_jahr != nullptr;
}

void einstellungen_auf_neues_jahr(int jahr) {
    inf_daten[0] = QStringLiteral("JAHR:") + QString::number(jahr);
    inf_speicher_flag = true;
}

Rueckrufe& zuhoerer() {
    static Rueckrufe liste;
    return liste;
}

void zuhoerer_benachrichtigen() { zuhoerer().ausloesen(); }

} // namespace

bool jahreswechsel_noetig() {
    if (haushalts_daten.empty() || !haushalts_daten[0]) return false;
    const int alt = haushalts_daten[0]->gueltiges_jahr;
    return alt > 0 && neues_jahr() > alt;
}

QString neue_jahresdatei() {
    KAVELO_daten jahr;
    jahr.erstelle_dateinamen(QString::number(neues_jahr()), QString());
    return datendatei(jahr);
}

Jahreswechsel jahres_wechsel(const std::function<void(const QString&)>& zeige_status) {
    if (!jahreswechsel_noetig()) return Jahreswechsel::Nicht_noetig;
    const int jahr = neues_jahr();
    KAVELO_daten* alt = haushalts_daten[0].get();

    // A file of the new year is never replaced: it is loaded instead.
    auto vorhanden = std::make_unique<KAVELO_daten>();
    vorhanden->erstelle_dateinamen(QString::number(jahr), QString());
    if (QFileInfo::exists(datendatei(*vorhanden))) {
        if (!vorhanden->laden() || vorhanden->laden_fehlgeschlagen) return Jahreswechsel::Fehlgeschlagen;
        alt->aktuelles_datum_festlegen(QString::number(alt->max_datum), false);
        alt->neuer_monatskontostand(alt->letzter_monat, alt->aktueller_monat);
        haushalts_daten.insert(haushalts_daten.begin(), std::move(vorhanden));
        verbinde(*haushalts_daten[0], *alt, jahr);
        haushalts_daten[0]->als_arbeitsjahr_beginnen();
        // A plan made for this year before the change counts here as well.
        plan_uebernehmen(*haushalts_daten[0]);
        haushalts_daten[0]->plansummen_berechnen();
        einstellungen_auf_neues_jahr(jahr);
        zuhoerer_benachrichtigen();
        alt->speichern();
        return Jahreswechsel::Geladen;
    }

    alt->aktuelles_datum_festlegen(QString::number(alt->max_datum), false);
    if (programm_start && zeige_status) zeige_status(allgemeine_text_definitionen::k_txt_jahreswechsel());
    alt->neuer_monatskontostand(alt->letzter_monat, alt->aktueller_monat);
    if (haushalts_daten.size() > 1 && haushalts_daten[1] && haushalts_daten[1]->gueltiges_jahr > 0)
        haushalts_daten[1]->speichern();

    haushalts_daten.insert(haushalts_daten.begin(), std::make_unique<KAVELO_daten>());
    KAVELO_daten& neu = *haushalts_daten[0];
    klasse.hole_daten(*alt, neu, k_kopier_maske);

    alt->aktuelles_jul_datum = 360;
    alt->erstelle_dateinamen(QString::number(alt->gueltiges_jahr).rightJustified(4, QChar('0')), QString());
    alt->speicher_flag = true;
    alt->dauer_speicher_flag = false;
    alt->aktueller_monat = 12;
    alt->eingabenn.assign(1, nullptr);

    neu.richte_konten_fuer_neues_jahr_ein();
    neu.richte_depotaktien_fuer_neues_jahr_ein();
    neu.richte_haushalt_fuer_neues_jahr_ein();

    als_neues_jahr_einrichten(neu, jahr);
    neu.fenster_flag = false;
    neu.haupt_window = nullptr;
    neu.speicher_flag = true;
    // The copy carries the old year's calendar: the new year starts on its first day, so that
    // today is dated within the new year's own range.
    neu.aktuelles_datum = neu.min_datum;
    neu.aktuelles_jul_datum = 1;
    neu.aktueller_monat = 1;
    neu.anzeige_monat = 1;

    for (int konto = 1; konto < static_cast<int>(neu.konton.size()); ++konto)
        if (neu.konton[static_cast<std::size_t>(konto)]) neu.datiere_tages_kontostand_auf(konto, 1, 360);
    neu.aktuelles_datum_festlegen(QString(), false);

    neu.speicher_flag = true;
    neu.dauer_speicher_flag = true;
    verbinde(neu, *alt, jahr);
    neu.eingabe_fenster_flag = false;

    einstellungen_auf_neues_jahr(jahr);

    // The old year is written while the program-wide currency and share tables still hold
    // every entry it refers to; the pruning below only concerns the new year.
    alt->speichern();

    waehrungsverwaltung::waehrungen_jahreswechsel(jahr);
    aktien_fuer_neues_jahr(jahr);
    plan_uebernehmen(neu);
    // Field 13 holds the plan up to the current month, as after every change of date.
    neu.plansummen_berechnen();
    zuhoerer_benachrichtigen();

    neu.speichern();
    return Jahreswechsel::Aufgebaut;
}

void als_neues_jahr_einrichten(KAVELO_daten& jahr, int neues_jahr) {
    jahr.eingabenn.assign(1, nullptr);
    jahr.letztes_jul_datum = 1;
    jahr.letzter_monat = 1;
    jahr.anzahl_geaenderter_daten = 0;
    jahr.anzahl_eingaben = 0;
    jahr.erstelle_dateinamen(QString::number(neues_jahr), QString());
    jahr.gueltiges_jahr = neues_jahr;
    jahr.naechste_buchungsnr = 0;
    jahr.letztes_datum = neues_jahr * 10000;
    jahr.min_datum = jahr.letztes_datum;
    jahr.max_datum = jahr.min_datum + 1231;
}

int bei_jahreswechsel_anmelden(std::function<void()> rueckruf) { return zuhoerer().anmelden(std::move(rueckruf)); }

void bei_jahreswechsel_abmelden(int nummer) { zuhoerer().abmelden(nummer); }

} // namespace Felder_dim
