#include "core/program/jahreswechsel.h"

#include "core/base/meldungen.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/einstellungsjahr.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/settings/einstellungen_datei.h"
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
#include "core/settings/einstellungen_datei.h"

#include <QFileInfo>

#include <map>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

constexpr int k_kopier_maske = 1 | 2 | 4 | 8 | 32; // items, accounts, external accounts, standing orders, holdings

// The clock's own year: a change of year goes into the calendar year.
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

// The old year is written as the previous year it becomes, without its standing orders;
// weiter: the new year built from it carries them on.
void als_vorjahr_speichern(KAVELO_daten& alt, bool weiter) {
    alt.als_vorjahr = true;
    alt.auftraege_im_neuen_jahr = weiter;
    try {
        alt.speichern();
    } catch (...) {
        alt.als_vorjahr = alt.auftraege_im_neuen_jahr = false;
        throw;
    }
    alt.als_vorjahr = alt.auftraege_im_neuen_jahr = false;
}

void einstellungen_auf_neues_jahr(int jahr) {
    inf_daten[0] = QStringLiteral("JAHR:") + QString::number(jahr);
    inf_speicher_flag = true;
}

// The entries of a program-wide table the new year drops, taken out with their places. The old
// year's file, written again after the new year's, gets them back for that write.
template <class T>
class Beiseite {
public:
    template <class Weg>
    Beiseite(std::vector<std::unique_ptr<T>>& tabelle, Weg weg) : tabelle_(tabelle) {
        for (std::size_t i = tabelle.size(); i-- > 0;)
            if (tabelle[i] && weg(*tabelle[i])) {
                raus_.emplace_back(i, std::move(tabelle[i]));
                tabelle.erase(tabelle.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    void zurueck() {
        for (auto e = raus_.rbegin(); e != raus_.rend(); ++e)
            tabelle_.insert(tabelle_.begin() + static_cast<std::ptrdiff_t>(e->first), std::move(e->second));
    }
    void wieder_raus() {
        for (auto& [platz, eintrag] : raus_) {
            eintrag = std::move(tabelle_[platz]);
            tabelle_.erase(tabelle_.begin() + static_cast<std::ptrdiff_t>(platz));
        }
    }

private:
    std::vector<std::unique_ptr<T>>& tabelle_;
    std::vector<std::pair<std::size_t, std::unique_ptr<T>>> raus_;
};

// The last writes of a change: the settings naming the new year, then what the writes have to
// say (a failure, a backup that could not be made).
void zuletzt_einstellungen_und_meldungen(const QStringList& fehler) {
    if (inf_speicher_flag) speichere_inf_daten();
    for (const QString& f : fehler)
        meldungen::meldung(f);
    Dienstprogramme::ohne_sicherung_melden(QString());
}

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
    // Nothing saves automatically until the last write and notice of the change: a question of
    // one of its writes stands in a loop that runs the timers.
    Dienstprogramme::Auto_speichern_pause pause;
    const int jahr = neues_jahr();
    KAVELO_daten* alt = haushalts_daten[0].get();
    namespace T = allgemeine_text_definitionen;
    const QString erklaerung = programm_start
                                   ? T::k_txt_jahreswechsel_nicht_gespeichert_ende().arg(jahr)
                                   : T::k_txt_jahreswechsel_nicht_gespeichert_weiter().arg(jahr).arg(alt->gueltiges_jahr);
    // The new year goes to the front of the list once what leaves is written.
    const auto vorne_einsetzen = [alt, jahr](std::unique_ptr<KAVELO_daten> neu) {
        haushalts_daten.insert(haushalts_daten.begin(), std::move(neu));
        verbinde(*haushalts_daten[0], *alt, jahr);
        einstellungen_auf_neues_jahr(jahr);
        // The settings file keeps the old year until the new one stands in its file, its
        // questions answered.
        Einstellungsjahr::halten(alt->gueltiges_jahr);
    };
    Arbeitsjahr_wechsel::Schritt schritt;
    schritt.umschalten = vorne_einsetzen;

    // A file of the new year is never replaced: it is loaded instead. One that holds no year
    // counts as missing (the new year's save asks before it writes over it).
    auto vorhanden = std::make_unique<KAVELO_daten>();
    vorhanden->erstelle_dateinamen(QString::number(jahr), QString());
    if (datenjahr_vorhanden(datendatei(*vorhanden))) {
        if (!vorhanden->laden() || vorhanden->laden_fehlgeschlagen) return Jahreswechsel::Fehlgeschlagen;
        // The new year's file did not book what falls due at the old year's end.
        Arbeitsjahr_wechsel::vorjahr_abschliessen(*alt, vorhanden.get());
        schritt.neu = std::move(vorhanden);
        schritt.gelesen = true;
        schritt.eigene_grunddaten = true;
        schritt.speichern = [alt, neu = schritt.neu.get()] { als_vorjahr_neben(*alt, *neu); };
        if (Arbeitsjahr_wechsel::ausfuehren(std::move(schritt), erklaerung) != Arbeitsjahr_wechsel::Ergebnis::Gewechselt)
            return Jahreswechsel::Nicht_gespeichert;
        zuletzt_einstellungen_und_meldungen({});
        // A plan made for this year before the change counts here as well.
        plan_uebernehmen(*haushalts_daten[0]);
        haushalts_daten[0]->plansummen_berechnen();
        // What the old year holds that the file's opening balances lack is carried into them.
        Arbeitsjahr_wechsel::vortrag_uebernehmen(*haushalts_daten[0], alt);
        return Jahreswechsel::Geladen;
    }

    alt->aktuelles_datum_festlegen(QString::number(alt->max_datum), false);
    if (programm_start && zeige_status) zeige_status(allgemeine_text_definitionen::k_txt_jahreswechsel());
    alt->neuer_monatskontostand(alt->letzter_monat, alt->aktueller_monat);

    auto gebaut = std::make_unique<KAVELO_daten>();
    KAVELO_daten& neu = *gebaut;
    klasse.hole_daten(*alt, neu, k_kopier_maske);

    // What the old year had before it became the previous year, back after a failed save.
    struct Vorher {
        KAVELO_daten& jahr;
        int tag = jahr.aktuelles_jul_datum, monat = jahr.aktueller_monat;
        bool speicher = jahr.speicher_flag, dauer = jahr.dauer_speicher_flag;
        std::vector<buchungs_zeiger> eingaben = jahr.eingabenn;
        void zurueck() const {
            jahr.aktuelles_jul_datum = tag;
            jahr.aktueller_monat = monat;
            jahr.speicher_flag = speicher;
            jahr.dauer_speicher_flag = dauer;
            jahr.eingabenn = eingaben;
        }
    };
    const auto vorher = std::make_shared<Vorher>(Vorher{*alt});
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
    neu.eingabe_fenster_flag = false;

    // The writes come in an order that leaves every standing order in a file the next start
    // works from at every instant: first the old year whole, with its orders (a kill after it
    // makes the next start change the year again from it), then the new year that carries them
    // on, and only then the old year again as the previous year without them. Both writes of the
    // old year see the program-wide currency and share tables with every entry they refer to;
    // the entries the new year drops are out of them for its own write only.
    schritt.neu = std::move(gebaut);
    schritt.speichern = [alt] {
        if (haushalts_daten.size() > 1 && haushalts_daten[1] && haushalts_daten[1]->gueltiges_jahr > 0)
            haushalts_daten[1]->speichern();
        // Still the working year at slot 0: its file keeps the standing orders and the settings block.
        alt->speichern();
    };
    schritt.zuruecknehmen = [vorher] { vorher->zurueck(); };
    if (Arbeitsjahr_wechsel::ausfuehren(std::move(schritt), erklaerung) != Arbeitsjahr_wechsel::Ergebnis::Gewechselt)
        return Jahreswechsel::Nicht_gespeichert;

    Beiseite<waehrungs_daten> waehrungen_weg(
        waehrungen, [](const waehrungs_daten& w) { return w.landeswaehrung == 0 && w.geloescht != 0; });
    Beiseite<Aktien> aktien_weg(aktien_daten, [](const Aktien& a) { return a.geloescht != 0; });
    waehrungsverwaltung::waehrungen_jahreswechsel(jahr);
    aktien_fuer_neues_jahr(jahr);
    plan_uebernehmen(neu);
    // Field 13 holds the plan up to the current month, as after every change of date.
    neu.plansummen_berechnen();

    // The new year works from here; a failed save of it is said as every failed save is, and
    // it stays marked for the next one. Until the new year's file stands, every write of the
    // old year keeps its orders and the settings name it.
    Einstellungsjahr::bis_gespeichert();
    alt->auftraege_behalten = true;
    try {
        neu.speichern();
    } catch (const KAVELO_daten::Speicherfehler& f) {
        meldungen::meldung(QString::fromUtf8(f.what()));
        Dienstprogramme::ohne_sicherung_melden(QString());
        return Jahreswechsel::Aufgebaut;
    }
    alt->auftraege_behalten = false;
    Einstellungsjahr::gespeichert();
    QStringList fehler;
    waehrungen_weg.zurueck();
    aktien_weg.zurueck();
    alt->speicher_flag = true;
    try {
        als_vorjahr_speichern(*alt, true);
    } catch (const KAVELO_daten::Speicherfehler& f) {
        // The previous year's file still holds the orders the new year carries: nothing is lost.
        alt->speicher_flag = false;
        fehler << QString::fromUtf8(f.what());
    }
    waehrungen_weg.wieder_raus();
    aktien_weg.wieder_raus();
    zuletzt_einstellungen_und_meldungen(fehler);
    return Jahreswechsel::Aufgebaut;
}

void als_vorjahr_neben(KAVELO_daten& alt, const KAVELO_daten& neu) {
    // The new year's file holds its own standing orders: the old year goes without them, unless
    // it holds some the new year lacks.
    if (!neu.auftrags_unterschiede(alt).empty()) alt.auftraege_behalten = true;
    als_vorjahr_speichern(alt, false);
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

} // namespace Felder_dim
