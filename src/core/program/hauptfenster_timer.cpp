#include "core/program/hauptfenster_timer.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/lauf_sperre.h"
#include "core/base/meldungen.h"
#include "core/model/datums_timer.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/jahreswechsel.h"
#include "core/settings/einstellungen_datei.h"

#include <algorithm>
#include <utility>

namespace Hauptfenster_timer {

QString pruef_datum;

namespace {

class Warte_fenster {
public:
    explicit Warte_fenster(Datums_anzeige& a) : anzeige_(a) { anzeige_.jahreswechsel_warten(true); }
    ~Warte_fenster() { schliessen(); }
    void schliessen()
    {
        if (offen_)
            anzeige_.jahreswechsel_warten(false);
        offen_ = false;
    }

private:
    Datums_anzeige& anzeige_;
    bool offen_ = true;
};

// The new year whose change this run could not load (0: none). The change is not tried again
// before the next start; the old year stays the present one.
int abgelehntes_jahr = 0;
// That refusal as it was said while nobody answered (an end signal's save); said again at the
// first check someone sees, should the program stay.
QString ungesehene_ablehnung;
// A date check runs; one that a message's event loop starts meanwhile does nothing.
bool prueft = false;

// Runs the change of year; Nicht_noetig, Aufgebaut or Geladen leave the window on the working year.
Felder_dim::Jahreswechsel jahreswechsel_ausfuehren(Datums_anzeige& anzeige)
{
    Warte_fenster warten(anzeige);
    KAVELO_daten* alt = Felder_dim::haushalts_daten[0].get();
    const Felder_dim::Jahreswechsel ergebnis = Felder_dim::jahres_wechsel();
    KAVELO_daten* neu = Felder_dim::haushalts_daten[0].get();
    if (neu == alt)
        return ergebnis;
    // The change wrote the settings naming the new working year after its year files; where the
    // new year's file could not be written they wait for its next save.
    // The open main window went over to the new working year with the change; no second one is made.
    anzeige.arbeitsjahr_uebernehmen(*neu);
    warten.schliessen();
    Felder_dim::m_aktuelles_datum = Felder_dim::datumf->ak_datum(true).toInt();
    neu->initiere_fenster_neu();
    // The day the new year has reached: a file of it written elsewhere may lie ahead of the clock.
    anzeige.kontodatum_zeigen(Felder_dim::datumf->datum_zu_textdatum(Dienstprogramme::laufendes_datum()));
    return ergebnis;
}

// The old year stays the present one after its change was refused: the program's today is
// its last day, so that the window, the dates typed and the saves stay within that year.
void im_alten_jahr_bleiben(const KAVELO_daten& jahr)
{
    Felder_dim::datumf->init(QString::number(jahr.max_datum));
    Felder_dim::aktuelles_jahr = Felder_dim::datumf->aktuelles_jahr();
    Felder_dim::m_aktuelles_datum = Felder_dim::datumf->ak_datum(true).toInt();
}

} // namespace

void jahreswechsel_zuruecksetzen()
{
    abgelehntes_jahr = 0;
    ungesehene_ablehnung.clear();
}

void im_alten_jahr_weiter(const KAVELO_daten& jahr, int neues_jahr)
{
    abgelehntes_jahr = neues_jahr;
    im_alten_jahr_bleiben(jahr);
}

void datum_ueberpruefung(Datums_anzeige& anzeige, Datums_timer& timer)
{
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten[0] || !Felder_dim::datumf)
        return;
    KAVELO_daten* jahr = Felder_dim::haushalts_daten[0].get();
    // A run that finds the year's data at work leaves it alone; the next run comes soon.
    if (jahr->beschaeftigt > 0 || jahr->dauersuch_laeuft || prueft)
        return;
    Lauf_sperre lauf(prueft);
    const int alter_tag = jahr->aktuelles_jul_datum;
    const int altes_heute = Dienstprogramme::laufendes_datum();
    Felder_dim::datumf->init(pruef_datum);
    Felder_dim::aktuelles_jahr = Felder_dim::datumf->aktuelles_jahr();
    // On a new day: whether the files held everything before the run derives its figures.
    const bool war_gesichert = Dienstprogramme::laufendes_datum() != altes_heute
                               && !Dienstprogramme::aenderungen_fuer_die_dateien();
    // The clock's own year: the calendar turning past the working year starts the change.
    const int neues_jahr = Felder_dim::aktuelles_jahr.toInt();
    const bool jahr_vorbei = jahr->gueltiges_jahr > 1900 && jahr->gueltiges_jahr < neues_jahr;
    const Felder_dim::Jahreswechsel ergebnis = jahr_vorbei && abgelehntes_jahr == 0
                                                   ? jahreswechsel_ausfuehren(anzeige)
                                                   : Felder_dim::Jahreswechsel::Nicht_noetig;
    if (ergebnis == Felder_dim::Jahreswechsel::Fehlgeschlagen ||
        ergebnis == Felder_dim::Jahreswechsel::Nicht_gespeichert) {
        abgelehntes_jahr = neues_jahr;
        const QString datei = Felder_dim::neue_jahresdatei();
        im_alten_jahr_bleiben(*jahr);
        anzeige.kontodatum_zeigen(Felder_dim::datumf->ak_datum(false));
        namespace A = allgemeine_text_definitionen;
        const QString neu = QString::number(neues_jahr);
        const QString alt = QString::number(jahr->gueltiges_jahr);
        // A failed save was said with its own message already, which ends in the refusal.
        const bool nicht_geladen = ergebnis == Felder_dim::Jahreswechsel::Fehlgeschlagen;
        const QString ablehnung = nicht_geladen ? A::k_txt_jahreswechsel_abgelehnt().arg(neu, datei, alt)
                                                : A::k_txt_jahreswechsel_nicht_gespeichert_weiter().arg(neu, alt);
        ungesehene_ablehnung = meldungen::antwortet_niemand() ? ablehnung : QString();
        if (nicht_geladen)
            meldungen::meldung(ablehnung);
    } else if (jahr_vorbei && abgelehntes_jahr > 0) {
        im_alten_jahr_bleiben(*jahr);
        if (!ungesehene_ablehnung.isEmpty() && !meldungen::antwortet_niemand())
            meldungen::meldung(std::exchange(ungesehene_ablehnung, QString()));
    }
    if (!jahr_vorbei || abgelehntes_jahr > 0) {
        jahr->aktuelles_datum_festlegen(QString(), false);
        // The program's today is the day the year has reached: it moves on with the year's day
        // number, and the window shows it.
        const int heute = Dienstprogramme::laufendes_datum();
        if (alter_tag < jahr->aktuelles_jul_datum) {
            Felder_dim::m_aktuelles_datum = Felder_dim::datumf->ak_datum(true).toInt();
            for (int k = 1; k < static_cast<int>(jahr->konton.size()); ++k)
                jahr->datiere_tages_kontostand_auf(k, alter_tag, 360);
            // Bookings dated ahead reach today's balances, a new month the rows' month sums:
            // the window's rows are filled again from the year.
            jahr->initiere_fenster_neu();
            anzeige.kontodatum_zeigen(Felder_dim::datumf->datum_zu_textdatum(heute));
        }
        if (Felder_dim::eingabe_sperre_flag)
            jahr->dauersuch(0);
        // What the run derived by itself (a new day's or month's balances) is no work of the
        // user's: with nothing else unsaved it is written now, as the year change writes its
        // files, and the quit finds nothing to ask about. A year read in part waits for consent.
        if (war_gesichert && jahr->nicht_gelesene_zeilen.empty() && !meldungen::antwortet_niemand()
            && Dienstprogramme::aenderungen_fuer_die_dateien())
            Dienstprogramme::melden(Dienstprogramme::alles_sichern(), {});
    }
    if (timer.periode() < 6000)
        timer.setze_periode(6000);
}

void Speicher_countdown::schritt()
{
    if (!Felder_dim::auto_speicher_flag)
        return;
    if (warten_ > 0) {
        --warten_;
        return;
    }
    --Felder_dim::speicher_intervall_zaehler;
    if (Felder_dim::speicher_intervall_zaehler > 0)
        return;
    try {
        Dienstprogramme::automatisches_speichern();
        fehlversuche_ = 0;
        warten_ = 0;
        Dienstprogramme::ohne_sicherung_melden(QString());
    } catch (const KAVELO_daten::Speicherfehler& f) {
        if (fehlversuche_ == 0)
            meldungen::meldung(QString::fromUtf8(f.what()));
        ++fehlversuche_;
        const int hoechstens = std::max(1, Felder_dim::speicher_intervall);
        warten_ = std::min(hoechstens, 1 << std::min(fehlversuche_ - 1, 16)) - 1;
    }
    Felder_dim::e_protokoll.clear();
}

void Auflistungs_aufdatierung::anforderung_uebernehmen()
{
    if (!Felder_dim::auflistungs_aufdatierungs_flag)
        return;
    offen_.insert(Felder_dim::Auflistung_aufdatierungs_jahr);
    Felder_dim::auflistungs_aufdatierungs_flag = false;
}

bool Auflistungs_aufdatierung::schritt()
{
    anforderung_uebernehmen();
    if (laeuft_ && zeiger_ < nummern_.size()) {
        const int nummer = nummern_[zeiger_++];
        Felder_dim::zeiger_auf_auflistungsfenster = static_cast<int>(zeiger_);
        // The window is looked up afresh: one that closed meanwhile is passed over, and the
        // others keep their turn.
        for (Fensterbearbeitung::Auflistungs_fenster* w : Felder_dim::alle_auflistungs_fenster) {
            if (!w || w->nummer() != nummer)
                continue;
            const int typ = w->typ_der_auflistung();
            if (!jahre_.count(w->gewaehltes_jahr()) && typ != 1 && typ != 2)
                break;
            if (w->beschaeftigt()) {
                nummern_.push_back(nummer);
                break;
            }
            try {
                w->mache_auflistung();
            } catch (...) {
                // A listing that fails to build is skipped; the pass goes on.
            }
            break;
        }
        return true;
    }
    if (!offen_.empty()) {
        jahre_ = std::move(offen_);
        offen_.clear();
        nummern_.clear();
        for (Fensterbearbeitung::Auflistungs_fenster* w : Felder_dim::alle_auflistungs_fenster)
            if (w)
                nummern_.push_back(w->nummer());
        zeiger_ = 0;
        laeuft_ = true;
        Felder_dim::zeiger_auf_auflistungsfenster = 0;
        return true;
    }
    laeuft_ = false;
    jahre_.clear();
    nummern_.clear();
    Felder_dim::zeiger_auf_auflistungsfenster = -1;
    return false;
}

} // namespace Hauptfenster_timer
