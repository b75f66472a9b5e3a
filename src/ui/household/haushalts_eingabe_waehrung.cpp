// The booking entry window's currency: the amount's currency pop-up, and the companion
// window for amounts in further currencies and the share data of securities bookings. The
// rules are the entry-form model's; this file moves them onto the window's controls.
#include "core/base/dienstprogramme_fehler.h"
#include "ui/formular/formular_namen.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/formular/eingabe_meldung_qt.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/waehrungs_betraege.h"


void Haushalts_eingabe::Waehrungswahl_Change()
{
    formular_begleiter::waehrung_gewaehlt(Waehrungswahl, Betragseingabe, waehrung);
    oeffne_waehrungseingabe_fenster();
}

void Haushalts_eingabe::waehrung_setzen_Action()
{
    // Stopped first, so that one start by Quellkonto_Change leads to one run.
    waehrung_setzen->stop();
    if (!speicher)
        return;
    posten_waehrungen[1] = BF::konto_waehrung(eingabejahr(), zeilen_nr(Quellkonto, zeile(Quellkonto)));
    // A stored booking keeps the currency it was booked in.
    if (!aenderungs_flag && !posten_waehrungen[1].isEmpty())
        Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, posten_waehrungen[1], [this] { Waehrungswahl_Change(); });
}

BF::Betrag_und_datum Haushalts_eingabe::datum_und_betrag(bool melden)
{
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    // waehrungs_meldung_ goes along with the report; while it is set,
    // oeffne_waehrungseingabe_fenster returns at once, so a message that moves the focus does not
    // start another check.
    if (melden)
        eingabe_meldung::datum_betrag_melden(p, Datumeingabe, Betragseingabe, waehrungs_meldung_);
    return p;
}

void Haushalts_eingabe::oeffne_waehrungseingabe_fenster(bool melden)
{
    // No check runs while the window is disabled, closed, being filled or reporting.
    // hole_naechsten_posten relies on this when it sets the controls one after another.
    if (fenster_deaktiv || geschlossen_ || in_aufbau_ || waehrungs_meldung_)
        return;
    const BF::Betrag_und_datum p = datum_und_betrag(melden);
    const bool noetig =
        BF::zusatzfenster_noetig({waehrung, posten_waehrungen, zweites_waehrungsflag}, p, aktiendaten_flag);
    if (noetig) {
        if (oeffne_waehrungs_fenster_flag)
            return;  // the pending refresh reads the fields as they are then
        // Opening the companion may shift this window, so its top is noted and Timer1_Action moves
        // it back.
        merke_top_pos = y();
        oeffne_waehrungs_fenster_flag = true;
        formular_begleiter::zeigen(waehrungs_betrag_fenster, this)->nur_pop_up_eingabe();
        Timer1->start();
    } else if (waehrungs_betrag_fenster) {
        waehrungs_betrag_fenster->close();
        Timer2->start();
    }
}

void Haushalts_eingabe::Timer1_Action()
{
    if (y() != merke_top_pos)
        move(x(), merke_top_pos);
    // The rows are filled here and not at opening, so that several changes made in the meantime
    // end in one refresh with the latest values.
    if (waehrungs_betrag_fenster)
        checke_zusatzwaehrungsanzeige();
    oeffne_waehrungs_fenster_flag = false;
}

void Haushalts_eingabe::Timer2_Action()
{
    if (waehrungs_betrag_fenster && !waehrungs_betrag_fenster->isVisible())
        waehrungs_betrag_fenster->deleteLater();
    waehrungs_betrag_fenster = nullptr;
}

void Haushalts_eingabe::checke_zusatzwaehrungsanzeige()
{
    waehrungs_betraege* z = waehrungs_betrag_fenster;
    if (fenster_deaktiv || !z)
        return;
    const BF::Betrag_und_datum p = datum_und_betrag(false);
    // With an unusable date or amount the companion's rows keep their contents, and only its
    // display is matched to the accounts and flags.
    if (p.fehler.isEmpty()) {
        // The rules work on a bundle of values; the flag is copied back afterwards because the
        // refresh can change it, and a value above 0 shows the window.
        BF::Waehrungen w{waehrung, posten_waehrungen, zweites_waehrungsflag};
        zusatz_betraege::Zeilen zeilen = z->zeilen();
        BF::zeilen_auffrischen(zeilen, w, p.betrag, p.datum);
        zweites_waehrungsflag = w.zweites_waehrungsflag;
        z->zeilen_setzen(zeilen);
        if (zweites_waehrungsflag > 0)
            z->show();
    }
    z->anzeige_fuer(aktiendaten_flag, investmentdaten_flag, zweites_waehrungsflag, quellkonto_nr, zielkonto_nr);
}
