// Loading a stored booking into the booking entry window for change: every control as if the
// user had typed the booking, with the lists of its own year, its further amounts and its
// share data on the companion window.
#include "core/base/dienstprogramme_fehler.h"
#include "ui/formular/formular_namen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QCheckBox>
#include <QSignalBlocker>

// Returns the message code that forbids changing the booking, or an empty text if it may be
// loaded. The search for its year is made only when the booking itself passed.
QString Haushalts_eingabe::aenderung_abgelehnt(KAVELO_daten& speicher, const index_datum& buchung)
{
    QString fehler = BF::laden_pruefen(buchung);
    if (fehler.isEmpty() && !BF::ladejahr(speicher, buchung))
        fehler = Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden();
    return fehler;
}

bool Haushalts_eingabe::hole_naechsten_posten(const buchungs_zeiger& buchung, int zeile_nr,
                                              bool auflistung)
{
    // M000 stands in when booking or data are absent. It is not shown to the user; the window
    // simply closes and the caller gets false.
    const QString fehler = buchung && speicher ? aenderung_abgelehnt(*speicher, *buchung) : QStringLiteral("M000");
    if (!fehler.isEmpty()) {
        if (buchung && speicher)
            Dienstprogramme::fehler(fehler);
        close();
        return false;
    }
    KAVELO_daten* jahr = BF::ladejahr(*speicher, *buchung);
    zeiger_auf_naechsten_posten = zeile_nr;
    alter_datensatz = buchung;
    // Marks the booking as held for change. The main window's context menu refuses to delete a
    // booking with this mark unless it holds it itself.
    buchung->edit_flag = true;
    auflistungs_fenster_flag = auflistung;
    Bearbeitung_in_gange = true;
    const BF::Geladene_buchung g = BF::buchung_laden(*jahr, *buchung);

    // The lists of the booking's own year.
    if (g.vorjahr != vorjahres_flag)
        Jahreswahl->setCurrentIndex(g.vorjahr ? 1 : 0);
    if (g.vorjahr != vorjahres_flag) {
        vorjahres_flag = g.vorjahr;
        pop_ups_neu_belegen();
    }
    // The handlers run as for a typed booking; the currency check waits for the full form.
    const bool aufbau = in_aufbau_;
    in_aufbau_ = true;
    waehrung = g.waehrung.trimmed();
    {
        // currency and amount are set silently; otherwise their handlers would run before date,
        // item and accounts are in place.
        const QSignalBlocker ruhe(Waehrungswahl);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl, waehrung);
        const QSignalBlocker ruhe_betrag(Betragseingabe);
        Betragseingabe->setText(g.betrag);
    }
    Datumeingabe->setText(g.datum);
    // A stored row beyond the list falls back to row 0: row 12 in a list of 10 rows gives 0. The
    // item comes before the sub-item, because its handler refills the sub-items and selects their
    // first row.
    waehlen(Haushaltstyp, g.haushaltstyp_zeile < Haushaltstyp->topLevelItemCount() ? g.haushaltstyp_zeile : 0);
    if (g.autodaten) {
        gefahrene_strecke->setText(g.strecke);
        getankte_liter->setText(g.menge);
        for (auto [box, r] : {std::pair{Streckenwahl, g.strecken_einheit}, {Liter_Meilen, g.mengen_einheit}}) {
            if (r >= 0 && r < box->count())
                box->setCurrentIndex(r);
            // Setting the index in code raises no activated signal, so the unit in force is
            // recorded by hand. Otherwise the user's next change would be compared with the wrong
            // unit.
            box->setProperty("vorher", box->currentIndex());
        }
        // Set before the sub-item is chosen, as Untertyp_Change reads this flag to decide on the
        // car fields.
        auto_posten_flag = true;
    }
    waehlen(Untertyp, BF::untertyp_zeile_zu_code(BF::untertyp_zeilen(eingabejahr(), haushaltstyp_index), g.untertyp_code));
    waehlen(Quellkonto, g.quellkonto_zeile < Quellkonto->topLevelItemCount() ? g.quellkonto_zeile : 0);
    waehlen(Zielkonto, g.zielkonto_zeile < Zielkonto->topLevelItemCount() ? g.zielkonto_zeile : 0);
    // The source account's handler has only started the currency timer, so the slot is filled
    // here, before the further amounts are loaded.
    posten_waehrungen[1] = BF::konto_waehrung(eingabejahr(), quellkonto_nr);
    Texteingabe->setText(g.text);
    if (g.gutschrift)
        Gutschrift->setChecked(true);
    zins_flag = g.zins_flag;
    Zinsbuchung->setChecked(g.zinsbuchung);
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(steuer_pop_up);
    Fensterbearbeitung::steuer_pop_up_auswaehlen(g.steuer, p);
    steuer_pop_up->setCurrentIndex(p.gewaehlt);
    Belegnr->setText(g.beleg_nr);
    zusatzbetraege_laden(g);
    in_aufbau_ = aufbau;
    return true;
}

void Haushalts_eingabe::zusatzbetraege_laden(const Buchungs_formular::Geladene_buchung& g)
{
    formular_begleiter::buchung_zeigen(waehrungs_betrag_fenster, this, g, zweites_waehrungsflag, aktiendaten_flag,
                                       quellkonto_nr, zielkonto_nr);
}
