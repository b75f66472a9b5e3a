// The standing-order window's form on its list boxes: the lists of the working (or previous)
// year, the fields, clearing, loading, storing and deleting. The rules are the entry-form
// model's and the standing-order form's.
#include "core/base/datum.h"
#include "ui/formular/formular_namen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "core/program/dauer_formular.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/texte_eingeben.h"

#include <QApplication>
#include <QSignalBlocker>

namespace {

bool shift_gehalten() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

using auswahl_listen::zeile;
using auswahl_listen::zeilen_nr;

} // namespace

void dauer_eingabe::waehlen(QTreeWidget* liste, int r)
{
    // The selection signal runs the list's handler, as for the user's choice.
    QTreeWidgetItem* z = r >= 0 ? liste->topLevelItem(r) : nullptr;
    // If the row is already the sole selection, nothing happens and the list's handler does not
    // run. Callers that need its effect anyway must bring it about themselves, as
    // formular_loeschen does for the currency.
    if (z && z->isSelected() && liste->selectedItems().size() == 1)
        return;
    {
        // Clearing in silence keeps the handler from running once for the empty selection and
        // again for the new row.
        const QSignalBlocker ruhe(liste);
        liste->clearSelection();
    }
    if (z) {
        liste->setCurrentItem(z);
        // Makes sure the row is selected whatever setCurrentItem did in the list's selection mode;
        // on a row already selected it raises no second signal.
        z->setSelected(true);
        liste->scrollToItem(z);
    } else {
        // Reached for -1 and for a row past the end. The selection was cleared with signals
        // blocked, so the handler has to be started by hand.
        emit liste->itemSelectionChanged();
    }
}

void dauer_eingabe::controls_verbinden()
{
    formular_begleiter::listenformular_verbinden(this);
    // The currency follows the user's choice only; a choice set by code raises no change here.
    connect(Waehrungswahl, &QComboBox::activated, this, [this] { Waehrungswahl_Change(); });
}

// --- Lists ---

void dauer_eingabe::pop_ups_neu_belegen()
{
    // Without a year there are no accounts or items to list.
    if (!speicher)
        return;
    // Haushaltstyp_Change never computes a negative position, so -1 differs from any of them and
    // forces the sub-items to be rebuilt.
    haushaltstyp_index = -1;
    formular_begleiter::listen_belegen(*this, eingabejahr());
    // No order can be stored without a source account, so an empty list turns the button off.
    Eingabe_ok->setEnabled(Quellkonto->topLevelItemCount() > 0);
}

void dauer_eingabe::basisdaten_neu_belegen()
{
    // The base data can change between the close of the window and its deletion; the lists are
    // then left alone.
    if (speicher && !geschlossen_)
        formular_begleiter::listen_neu_belegen(*this);
}

void dauer_eingabe::neue_untertypen() { formular_begleiter::untertypen_neu(*this); }

void dauer_eingabe::Quellkonto_Change()
{
    // Starting a timer that is already running begins its interval anew, so several quick changes
    // of the account lead to one preset of the currency.
    if (formular_begleiter::quellkonto_gewaehlt(Quellkonto, kein_update_flag, waehlen))
        waehrung_setzen->start();
}

void dauer_eingabe::Haushaltstyp_Change()
{
    // Set while code changes the lists, so that their signals do not start a rebuild in the middle
    // of it.
    if (kein_update_flag)
        return;
    const int r = zeile(Haushaltstyp);
    // Turns the list row into a position that skips 1: no selection (-1) and row 0 both give 0,
    // row 1 gives 2, row 2 gives 3.
    const int position = r > 0 ? r + 1 : std::max(r, 0);
    if (position != haushaltstyp_index) {
        haushaltstyp_index = position;
        neue_untertypen();
    }
    // Comes after the rebuild, so that the first row chosen belongs to the new item's list.
    waehlen(Untertyp, 0);
}

void dauer_eingabe::Untertyp_Change()
{
    if (!kein_update_flag)
        formular_begleiter::untertyp_gewaehlt(*this);
}

// --- Fields ---

void dauer_eingabe::feste_texte_Change(int r)
{
    // A text alone, or one whose accounts are gone, fills the text and the first rows.
    if (speicher)
        formular_begleiter::feste_texte_waehlen(*this, eingabejahr(), r);
}

void dauer_eingabe::Gutschrift_Action(bool an)
{
    formular_begleiter::gutschrift_geklickt(Gutschrift, an, haushaltstyp_index, einnahmen_flag(), zeile(Untertyp) == 1);
}

void dauer_eingabe::Waehrungswahl_Change()
{
    // The rule gets the currency still in force, the one picked, the state of Shift and the typed
    // amount. It answers with errors or with a currency and an amount that belong together, so
    // both are taken over.
    const BF::Waehrungswahl r =
        BF::waehrung_waehlen(waehrung, Waehrungswahl->currentData().toString(), shift_gehalten(), Betragseingabe->text());
    if (!r.fehler.isEmpty()) {
        Dienstprogramme::fehler(r.fehler);
        // The pop-up already shows the refused currency and is put back to the one in force.
        const QSignalBlocker ruhe(Waehrungswahl);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl, waehrung);
        return;
    }
    waehrung = r.waehrung;
    Betragseingabe->setText(r.betrag);
}

void dauer_eingabe::waehrung_setzen_Action()
{
    // Stopped before any test, so that the timer does not keep firing when the method returns
    // early.
    waehrung_setzen->stop();
    // A loaded order keeps the currency it was entered in.
    if (!speicher || aenderungs_flag)
        return;
    // An account without a currency code counts in the home currency.
    QString code = BF::konto_waehrung(eingabejahr(), zeilen_nr(Quellkonto, zeile(Quellkonto)));
    if (code.isEmpty())
        code = Felder_dim::e_landes_waehrung.trimmed();
    // A choice made by code does not raise the activated signal, so the handler is handed along
    // for the helper to call.
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, code, [this] { Waehrungswahl_Change(); });
}

// --- Setting up, clearing, loading ---

void dauer_eingabe::formular_initialisieren()
{
    zeiger_auf_naechsten_posten = 0;
    pop_ups_neu_belegen();
    Loeschen->setEnabled(aenderungs_flag);
    auswahl_listen::feste_zeilen_markieren(Untertyp);
}

void dauer_eingabe::formular_loeschen()
{
    // With loesche_flag off, the list choices, the date pop-up and the currency stay for the next
    // order, and just the fields below are cleared.
    if (loesche_flag) {
        // Entry for the previous year ends here. The lists must be filled from the working year
        // again before rows are chosen in them.
        if (vorjahres_flag) {
            vorjahres_flag = false;
            pop_ups_neu_belegen();
        }
        waehlen(Zielkonto, 0);
        // An empty account list is given -1, which clears the selection and still runs the
        // handler.
        waehlen(Quellkonto, Quellkonto->topLevelItemCount() > 0 ? 0 : -1);
        // The item comes before the sub-item, because choosing an item can rebuild the sub-item
        // list.
        waehlen(Haushaltstyp, 0);
        waehlen(Untertyp, 0);
        auswahl_listen::untertypen_kuerzen(Untertyp);
        waehrung = KD::anzeige_waehrung;
        // The pop-up shows the currency the next order is stored in: the one the source
        // account gives, also when that account was chosen already.
        waehrung_setzen_Action();
        datum_popup->setCurrentIndex(-1);
    }
    formular_begleiter::felder_leeren(*this, loesche_flag);
    feste_texte->setCurrentIndex(-1);
    letztes_ausfuehrungsdatum->clear();
    wiederholung_alle->clear();
    monat_tag_wahl->setCurrentIndex(0);
    Datumeingabe->setFocus();
}

bool dauer_eingabe::hole_naechsten_posten()
{
    // Without a year the list is empty and the range check below refuses every place. As one
    // branch is a temporary, the expression yields a copy of the list, and the reference keeps it
    // alive until the method ends.
    const auto& liste = speicher ? speicher->dauerauftraegen : std::vector<buchungs_zeiger>{};
    if (zeiger_auf_naechsten_posten < 0 || zeiger_auf_naechsten_posten >= static_cast<int>(liste.size()) ||
        !liste[static_cast<std::size_t>(zeiger_auf_naechsten_posten)]) {
        close();
        return false;
    }
    // Holds on to the stored order itself; saving and deleting use it to know which order is
    // meant.
    alter_datensatz = liste[static_cast<std::size_t>(zeiger_auf_naechsten_posten)];
    const BF::Geladene_buchung g = BF::buchung_laden(*speicher, *alter_datensatz);
    Datumeingabe->setText(g.datum);
    // Must come before the sub-item: the choice sets haushaltstyp_index, from which the next
    // statement works out the sub-item rows. A row the list does not have falls back to 0.
    waehlen(Haushaltstyp, g.haushaltstyp_zeile < Haushaltstyp->topLevelItemCount() ? g.haushaltstyp_zeile : 0);
    waehlen(Untertyp, BF::untertyp_zeile_zu_code(BF::untertyp_zeilen(eingabejahr(), haushaltstyp_index), g.untertyp_code));
    // Choosing the account may start the currency timer, but its action leaves the currency alone
    // in a change window.
    waehlen(Quellkonto, g.quellkonto_zeile < Quellkonto->topLevelItemCount() ? g.quellkonto_zeile : 0);
    waehlen(Zielkonto, g.zielkonto_zeile < Zielkonto->topLevelItemCount() ? g.zielkonto_zeile : 0);
    Texteingabe->setText(g.text);
    // The order keeps its code as stored; the pop-up finds its row whatever blanks it holds.
    waehrung = g.waehrung;
    {
        const QSignalBlocker ruhe(Waehrungswahl);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl, waehrung);
    }
    Betragseingabe->setText(g.betrag);
    // The box is ticked here but never unticked, so a tick from an earlier order must have been
    // cleared before.
    if (g.gutschrift)
        Gutschrift->setChecked(true);
    zins_flag = g.zins_flag;
    Zinsbuchung->setChecked(zins_flag == 1);
    // A blank or unreadable field gives 0, which lies below the range, and the date stays empty.
    const int letzte = g.satz.feld(zerlegter_datensatz::f_buchungsnr).trimmed().toInt();
    letztes_ausfuehrungsdatum->setText(letzte >= 19000001 && letzte <= 99991230 && Felder_dim::datumf
                                           ? Felder_dim::datumf->datum_zu_textdatum(letzte)
                                           : QString());
    // The sign holds the unit and the amount the interval: 3 shows "3" with months, -14 shows "14"
    // with days, and 0 leaves the field empty with months chosen.
    const int n = g.satz.feld(zerlegter_datensatz::f_wiederholung).trimmed().toInt();
    wiederholung_alle->setText(n == 0 ? QString() : QString::number(std::abs(n)));
    monat_tag_wahl->setCurrentIndex(n < 0 ? 1 : 0);
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(steuer_pop_up);
    Fensterbearbeitung::steuer_pop_up_auswaehlen(g.steuer, p);
    // A negative row means that no category was found; the first row is shown then.
    steuer_pop_up->setCurrentIndex(std::max(p.gewaehlt, 0));
    Belegnr->setText(g.beleg_nr);
    return true;
}

// --- Storing and deleting ---

BF::Felder dauer_eingabe::formular_felder() const
{
    BF::Felder f;
    // A standing order of an item without a chosen sub-item books it as "Allgemein".
    formular_begleiter::wahl_felder_lesen(f, Datumeingabe, Haushaltstyp, Untertyp, Quellkonto, Zielkonto, 2);
    f.text = Texteingabe->text();
    f.betrag = Betragseingabe->text();
    // Taken from the member and not from the pop-up, so that a loaded order keeps its code exactly
    // as stored.
    f.waehrung = waehrung;
    f.gutschrift = Gutschrift->isChecked();
    f.zinsbuchung = Zinsbuchung->isChecked();
    f.wiederholung_alle = wiederholung_alle->text();
    // Anything but the days row counts as months, also a box with no row chosen.
    f.monate = monat_tag_wahl->currentIndex() != 1;
    f.letztes_ausfuehrungsdatum = letztes_ausfuehrungsdatum->text();
    f.steuer = steuer_pop_up->currentData().toString();
    f.beleg_nr = Belegnr->text();
    return f;
}

void dauer_eingabe::Eingabe_ok_Action()
{
    // Shift is noted at the click, because bearbeite_eingabe reads the member and not the
    // keyboard. The branch with the account inquiry returns with the member still set.
    shift_key_flag = shift_gehalten();
    if (Felder_dim::k_flag_kontoabfrage) {
        formular_begleiter::listen_konten_abfragen(*this);
        return;
    }
    bearbeite_eingabe();
    shift_key_flag = false;
}

void dauer_eingabe::bearbeite_eingabe()
{
    if (!speicher || geschlossen_)
        return;
    // Null stands for a new order. A change window that no longer holds its order stops below,
    // since it would otherwise store a second one.
    const index_datum* alt = aenderungs_flag ? alter_datensatz.get() : nullptr;
    if (aenderungs_flag && !alt)
        return;
    const Buchungs_formular::Felder felder = formular_felder();
    // Storing can switch between the working and the previous year. The lists must then be
    // refilled, even when the order was not accepted.
    const bool vorher = vorjahres_flag;
    const Dauer_formular::Ergebnis r = Dauer_formular::speichern(*speicher, felder, shift_key_flag, vorjahres_flag,
                                                                 alt, zeiger_auf_naechsten_posten);
    if (vorjahres_flag != vorher)
        pop_ups_neu_belegen();
    // The user turned down an order without repetition: no error is shown, and the cursor goes to
    // the field to fill in.
    if (r.einmalig_verneint) {
        wiederholung_alle->setFocus();
        return;
    }
    if (!r.auftrag) {
        fehler_anzeige(r.satz.e_fehler, r.meldung);
        return;
    }
    speicher->dauerauftrag_fehler_flag = false;
    // An entry window stays open with a cleared form for the next order, while a change window has
    // done its work and closes.
    if (!aenderungs_flag) {
        formular_loeschen();
        return;
    }
    alter_datensatz.reset();
    // Must be set before close(), because schliessen_schritte passes it on to the listing.
    geaendert_ = true;
    close();
}

void dauer_eingabe::fehler_anzeige(const QStringList& fehler, const QString& text)
{
    // One error window at a time; every further failure waits for it to close.
    if (fehlerfenster)
        return;
    // If both are given, the error list is shown and the text is dropped. A plain message does not
    // set fehlerfenster and so holds back nothing.
    if (!fehler.isEmpty())
        fehlerfenster = fehleranzeige::buchungsfehler_zeigen(this, fehler, false);
    else if (!text.isEmpty())
        meldungen::meldung(text);
}

void dauer_eingabe::Loeschen_Action()
{
    if (!speicher || !aenderungs_flag || !alter_datensatz)
        return;
    // If the order was not deleted, the window stays open with the order still loaded.
    if (!Dauer_formular::loeschen(*speicher, alter_datensatz.get(), zeiger_auf_naechsten_posten))
        return;
    speicher->dauerauftrag_fehler_flag = false;
    // The handle is dropped at once, so a further click on delete before the window is gone finds
    // nothing to work on.
    alter_datensatz.reset();
    geaendert_ = true;
    close();
}

