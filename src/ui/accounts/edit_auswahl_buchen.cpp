// The booking change window stores the changed form or deletes the loaded booking: the
// booking is built by the entry-form model and applied by Buchungs_aenderung; the window
// keeps its found list and its rows in step.
#include "ui/accounts/edit_auswahl.h"
#include "ui/formular/formular_namen.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_auto.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/edit_auswahl_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace BA = Buchungs_aenderung;

// The three helpers each fill their own part of one Felder value: the chosen rows and the date,
// the plain fields, and the companion window's amounts and share data. Nothing in the form is
// changed, so bearbeite_eingabe can call this before it knows whether the entry is valid.
BF::Felder edit_auswahl::formular_felder() const
{
    BF::Felder f;
    formular_begleiter::wahl_felder_lesen(f, Datumeingabe, haushaltsposten, untertyp, Quellkonto, Zielkonto);
    formular_begleiter::grundfelder_lesen(*this, f);
    formular_begleiter::begleiter_lesen(waehrungs_betrag_fenster, fenster_deaktiv, aktiendaten_flag, f);
    return f;
}

// Shift is read at the click, because the work starts later from the timer, when the key may
// already be up.
void edit_auswahl::buchen_Action()
{
    shift_key_flag = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    bearbeitung->start();
}

void edit_auswahl::bearbeitung_Action()
{
    // Stopped before the work, so that another timeout cannot enter the same change twice while a
    // message is open.
    bearbeitung->stop();
    bearbeite_eingabe();
    // Reset after every outcome, the early returns included; einheit_Change ignores a held Shift
    // as long as this flag is set.
    shift_key_flag = false;
}

// The loaded booking stays untouched until the date and the built record have both passed their
// checks. A rejected entry therefore leaves form and booking as they are, ready to be corrected.
void edit_auswahl::bearbeite_eingabe()
{
    if (!speicher || !gewaehlter_datensatzn || geschlossen_)
        return;
    // A result starting with M is an error message instead of a date. Without datumf the text is
    // empty and this check is passed over.
    const QString datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, Datumeingabe->text())
                                             : QString();
    if (datum.startsWith(QLatin1Char('M'))) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(datum));
        return;
    }
    zerlegter_datensatz satz = BF::datensatz_fuellen(formular_felder());
    auto neu = neue_buchung();
    // Goes in as the window's current side and comes back as the side the booking's date belongs
    // to.
    bool seite = vorjahres_flag;
    const bool gewechselt = BF::buchung_bauen(*speicher, satz, *neu, shift_key_flag, seite);
    if (gewechselt) {
        // The date lies in the other year: the form offers that year's lists, the chosen
        // entries kept where that year has them.
        const int q = Quellkonto->currentData().toInt(), z = Zielkonto->currentData().toInt();
        // All four numbers are read before the refill, since afterwards currentData would come
        // from the new rows.
        const int h = haushaltsposten->currentData().toInt(), u = untertyp->currentData().toInt();
        // Remembered so that eingabefelder_loeschen can put the window's own year back into the
        // lists.
        jahres_flag_geaendert = seite != vorjahres_flag;
        pop_ups_neu_belegen(seite);
        // The household item comes first: its change handler refills the subtypes, so a subtype
        // chosen before it would be lost.
        for (auto [box, wert] : {std::pair{haushaltsposten, h}, {untertyp, u}, {Quellkonto, q}, {Zielkonto, z}}) {
            const int r = box->findData(wert);
            if (r >= 0)
                box->setCurrentIndex(r);
        }
    }
    if (!satz.e_fehler.isEmpty()) {
        fehler_anzeige(satz);
        return;
    }
    // A change keeps the booking's reconciliation marks.
    neu->kontroll_flag = gewaehlter_datensatzn->kontroll_flag;
    // Released here because aenderung_bearbeiten drops the pointer, and eingabefelder_loeschen
    // could then no longer reach the booking.
    gewaehlter_datensatzn->edit_flag = false;
    datensatz_neu = neu;
    aenderung_bearbeiten();
    eingabefelder_loeschen();
}

void edit_auswahl::fehler_anzeige(const zerlegter_datensatz& satz)
{
    fehlerfenster = fehleranzeige::buchungsfehler_zeigen(this, satz.e_fehler, !waehrungs_betrag_fenster.isNull());
}

void edit_auswahl::buchung_loeschen_Action()
{
    shift_key_flag = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    // Leaving the amounts in every sum is asked for, naming what it does.
    if (shift_key_flag) {
        meldungen::Dialog d;
        d.art = meldungen::Dialog::Art::Warnung;
        d.text = edit_auswahl_texte::k_txt_loeschen_ohne_summen();
        d.knopf_ok = allgemeine_text_definitionen::k_txt_loeschen();
        d.knopf_abbruch = allgemeine_text_definitionen::k_txt_nein();
        if (meldungen::frage(d, meldungen::Antwort::Abbruch) != meldungen::Antwort::Ok) {
            shift_key_flag = false;
            return;
        }
    }
    formular_begleiter::geladene_loeschen(*this);
    shift_key_flag = false;
}

// The clearing needs the pointer to take the edit mark off the booking, so the pointer is dropped
// only afterwards.
void edit_auswahl::Formular_loeschen_Action()
{
    eingabefelder_loeschen();
    gewaehlter_datensatzn = nullptr;
}

// Serves change and deletion alike: a set datensatz_neu replaces the loaded booking, a null one
// deletes it.
void edit_auswahl::aenderung_bearbeiten()
{
    const buchungs_zeiger alt = gewaehlter_datensatzn;
    if (!alt || !speicher)
        return;
    BA::Optionen o;
    // Shift keeps the sums only for a deletion; for a change it has already been passed to
    // buchung_bauen.
    o.summen_behalten = !datensatz_neu && shift_key_flag;
    o.eigenes_fenster = this;
    // Looked up before the booking is applied, while the loaded booking is still set and still in
    // the list.
    const int alte_position = gefundene_position();
    const BA::Ergebnis r = BA::aenderung_bearbeiten(*speicher, alt, datensatz_neu, o);
    shift_key_flag = false;
    gewaehlter_datensatzn = nullptr;
    datensatz_neu = nullptr;
    if (r.ablage == BA::Ablage::keine) {
        if (!r.fehler.isEmpty())
            Dienstprogramme::fehler(r.fehler);
        return;
    }
    // A booking of the previous year marks that year changed.
    if (gewaehltes_jahr < aktuelles_jahr && speicher->voriges_jahr)
        speicher->voriges_jahr->speicher_flag = true;
    such_ergebnisse* e = suchergebnis();
    if (!e || alte_position < 0)
        return;
    auto& liste = e->gefundene_daten;
    // Entry and row go together, because a row's number is also its index in gefundene_daten.
    const auto weg = [&] {
        liste.erase(liste.begin() + alte_position);
        zeile_entfernen(alte_position);
    };
    switch (r.ablage) {
    case BA::Ablage::an_ort:
        liste[static_cast<std::size_t>(alte_position)] = r.buchung;
        bringe_ins_fenster(alte_position);
        break;
    case BA::Ablage::verschoben: {
        weg();
        // Once, after every found booking of the same or an earlier date.
        auto stelle = std::find_if(liste.begin(), liste.end(),
                                   [&](const buchungs_zeiger& b) { return b && b->datum > r.buchung->datum; });
        // With 20240305, 20240310 and 20240320 left in the list, a booking moved to 20240310 goes
        // in at index 2. If no date is later, it is appended.
        liste.insert(stelle, r.buchung);
        bringe_ins_fenster(-1);
        break;
    }
    default:
        weg();
        break;
    }
}
