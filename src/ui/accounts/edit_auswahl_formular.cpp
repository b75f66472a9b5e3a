// The booking change window's form: a found booking loaded into it by the numbers and codes
// its pop-up rows carry, cleared again, the reactions of its fields and the companion window
// of further currencies and share data.
#include "ui/accounts/edit_auswahl.h"
#include "ui/formular/formular_namen.h"

#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/eingabe_meldung_qt.h"
#include "ui/formular/fensterbearbeitung_qt.h"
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

using F = zerlegter_datensatz;

namespace {

using auswahl_listen::fehler_im_fenster;
using auswahl_listen::waehrung_zeigen;
using auswahl_listen::zeile_mit;
// Callers run the matching _Change handler themselves wherever other state depends on the new row.
inline void setzen(QComboBox* box, int zeile) { auswahl_listen::zeile_setzen(box, zeile); }

} // namespace

// --- Choosing and loading ---

void edit_auswahl::bearbeite_gewaehlten_posten()
{
    sitzung_.eingabe_nehmen();
    const QList<QTreeWidgetItem*> gewaehlt = anzeige->selectedItems();
    such_ergebnisse* e = suchergebnis();
    if (gewaehlt.isEmpty() || !e || !speicher)
        return;
    const int zeile = anzeige->indexOfTopLevelItem(gewaehlt.front());
    // A click on the row already loaded is ignored, so a reload cannot overwrite what has been
    // typed. The range check protects the index into gefundene_daten, which must run parallel to
    // the rows.
    if (zeile == anzeige_index || zeile < 0 || zeile >= static_cast<int>(e->gefundene_daten.size()))
        return;
    const buchungs_zeiger b = e->gefundene_daten[static_cast<std::size_t>(zeile)];
    if (!b)
        return;
    // Held elsewhere, too old, or its year not at hand: the form keeps what it holds, and the
    // list shows the row of the booking still loaded.
    QString fehler = BF::laden_pruefen(*b);
    if (fehler.isEmpty() && !BF::ladejahr(*speicher, *b))
        fehler = KD::fehler_nr_kein_vorjahr_gefunden();
    if (!fehler.isEmpty()) {
        fehler_im_fenster(fehler);
        // Signals are held back so that restoring the selection does not start another load. If
        // the loaded booking is not listed, the position is -1, topLevelItem gives null and no row
        // is selected.
        const QSignalBlocker ruhe(anzeige);
        anzeige->clearSelection();
        if (QTreeWidgetItem* it = anzeige->topLevelItem(gefundene_position()))
            it->setSelected(true);
        return;
    }
    // The former booking gives up its mark before the new one takes it, so this window holds one
    // booking at a time.
    if (gewaehlter_datensatzn)
        gewaehlter_datensatzn->edit_flag = false;
    gewaehlter_datensatzn = b;
    b->edit_flag = true;
    anzeige_index = zeile;
    speicher->in_bearbeitung = true;
    // Editing cannot be ended while a booking is loaded; eingabefelder_loeschen enables the button
    // again.
    ende_der_bearbeitung->setEnabled(false);
    eingabefelder_belegen();
}

// Fills the form in order of dependence: first the year, then the item, its subtype, the accounts,
// and last the companion window. The handlers are called by hand after each choice, because later
// steps read the flags and numbers they set.
void edit_auswahl::eingabefelder_belegen()
{
    const buchungs_zeiger b = gewaehlter_datensatzn;
    if (!b || !speicher)
        return;
    posten_betraege = {};
    // A booking of the other year switches the window first; the switch clears the form and
    // the list, and the booking is taken up again after it.
    const int y = b->datum / 10000;
    // The last four digits of the date are month and day: 20231224 / 10000 gives 2023.
    if (y != gewaehltes_jahr) {
        anderes_jahr(y);
        gewaehlter_datensatzn = b;
        anzeige_index = gefundene_position();
    }
    // Set again, because clearing the form during a year switch takes the mark off.
    b->edit_flag = true;
    Buchungs_bearbeitung::edit_flag_bearbeiten(b->datensatz_nummer, b->datum, true);
    KAVELO_daten* j = BF::ladejahr(*speicher, *b);
    if (!j)
        return;
    const BF::Geladene_buchung g = BF::buchung_laden(*j, *b);

    // The old value is saved and put back, not simply set to false, so that a call made inside
    // another build-up does not end it early. While it is true, check_planen starts no timer.
    const bool aufbau = im_aufbau_;
    im_aufbau_ = true;
    Datumeingabe->setText(g.datum);
    waehrung = g.waehrung.trimmed();
    waehrung_zeigen(Waehrungswahl, waehrung);
    // By the numbers the rows carry, so that a blank-named entry before the booked one
    // shifts nothing.
    setzen(haushaltsposten, zeile_mit(haushaltsposten, b->haushaltstyp, 0));
    // Refills the subtype list and sets the credit and car flags, so it has to run before the
    // subtype is chosen.
    haushaltsposten_Change();
    if (g.autodaten) {
        gefahrene_strecke->setText(g.strecke);
        getankte_liter->setText(g.menge);
        for (auto [box, r] : {std::pair{Streckenwahl, g.strecken_einheit}, {Liter_Meilen, g.mengen_einheit}}) {
            // A unit outside the list falls back to the first row: in a box of three rows, 5 gives
            // row 0.
            setzen(box, r >= 0 && r < box->count() ? r : 0);
            box->setProperty("vorher", box->currentIndex());
        }
        // Stored car data count even if the item itself is not marked as a car item;
        // untertyp_Change reads this flag below.
        auto_posten_flag = true;
    } else {
        // No car data: none of an earlier booking stays in the fields.
        gefahrene_strecke->clear();
        getankte_liter->clear();
    }
    setzen(untertyp, zeile_mit(untertyp, g.untertyp_code, 0));
    untertyp_Change();
    setzen(Quellkonto, zeile_mit(Quellkonto, b->q_konto, 0));
    Quellkonto_Change();
    setzen(Zielkonto, zeile_mit(Zielkonto, b->z_konto, 0));
    Zielkonto_Change();
    Texteingabe->setText(g.text);
    {
        // Blocked so that the loaded amount is not handled as typed input.
        const QSignalBlocker ruhe(Betragseingabe);
        Betragseingabe->setText(g.betrag);
    }
    // The box shows the stored sign, whatever the item's rule set before.
    Gutschrift->setChecked(g.gutschrift);
    Zinsbuchung->setChecked(g.zinsbuchung);
    setzen(steuer_pop_up, zeile_mit(steuer_pop_up, g.steuer, 0));
    Belegnr->setText(g.beleg_nr);
    buchen->setEnabled(true);
    buchung_loeschen->setEnabled(true);

    // Share bits and account numbers from the booking's own year.
    aktiendaten_flag = g.aktiendaten_flag;
    investmentdaten_flag = g.investmentdaten_flag;
    // Taken from the booking, because the handlers took their numbers from the shown rows, and an
    // account without a row there would give another number.
    quellkonto_nr = b->q_konto;
    zielkonto_nr = b->z_konto;
    // The currencies stay those the lists' handlers took from the chosen item and accounts,
    // so that another booking currency gets their rows.
    zusatz_laden(g);
    im_aufbau_ = aufbau;
}

// Works on a copy of the currencies in w, which zeilen_aus_buchung may change together with the
// rows in z; the members take the results over before the companion window is set.
void edit_auswahl::zusatz_laden(const BF::Geladene_buchung& g)
{
    BF::Waehrungen w{waehrung, posten_waehrungen, 0};
    QStringList weitere;
    for (int feld = F::f_betrag2; feld < F::f_betrag2 + 6; ++feld)
        weitere << g.satz.feld(feld);
    // Rows that were not stored get an empty text, so that no amount of an earlier booking
    // remains.
    for (std::size_t i = 0; i < 3; ++i)
        posten_betraege[i] = g.zeilen[i].gespeichert ? g.zeilen[i].betrag : QString();
    zusatz_betraege::Zeilen z;
    // An open companion window supplies the starting rows; otherwise they start out empty.
    if (waehrungs_betrag_fenster)
        z = waehrungs_betrag_fenster->zeilen();
    const bool gefunden = BF::zeilen_aus_buchung(z, w, weitere, g.betrag, g.datum);
    zweites_waehrungsflag = w.zweites_waehrungsflag;
    posten_waehrungen = w.posten_waehrungen;
    if (gefunden) {
        begleiter()->buchung_setzen(z, waehrung, g.betrag, g.datum);
    }
    if (aktiendaten_flag > 0) {
        waehrungs_betraege* c = begleiter();
        // Bit 1 stands for the source account and bit 2 for the target. A flag of 2 passes
        // zielkonto_nr, while 1 and 3 both pass quellkonto_nr.
        c->aktien_einer_buchung(zweites_waehrungsflag, (aktiendaten_flag & 1) != 0 ? quellkonto_nr : zielkonto_nr);
        Fensterbearbeitung::aktiendaten_fenster_belegen(g.satz.feld(F::f_aktien), *c);
    } else if (waehrungs_betrag_fenster) {
        // Without share data the companion is kept only for a second currency, in mode 1, and is
        // closed when there is none.
        if (zweites_waehrungsflag > 0 && waehrungs_betrag_fenster->anzeige_modus() != 1)
            waehrungs_betrag_fenster->setze_anzeige_modus(1);
        else if (zweites_waehrungsflag == 0)
            begleiter_schliessen();
    }
}

void edit_auswahl::untertypen_belegen()
{
    KAVELO_daten* j = formular_jahr();
    // With no item chosen, a list that already has entries is left alone; only an empty one is
    // filled, from position 0.
    if (!j || (gewaehlter_haushaltsposten <= 1 && untertyp->count() > 0))
        return;
    const int position = gewaehlter_haushaltsposten > 1 ? gewaehlter_haushaltsposten : 0;
    untertypen = auswahl_listen::untertypen_belegen(untertyp, *j, position);
    // Padded with zeros or cut to nine entries, so indexes 0 to 8 can be read for every item.
    untertypen.resize(9, 0);
    // Both flags must be set before untertyp_Change below, which works out the credit box and the
    // car fields from them.
    guthaben_posten = BF::einnahmen_flag(*j, position);
    auto_posten_flag = position > 0 && BF::ist_autoposten(*j, position);
    setzen(untertyp, 0);
    untertyp_Change();
    // Comes after untertyp_Change, which may tick the box by the subtype rule, so that the item's
    // own default is what remains.
    Gutschrift->setChecked(guthaben_posten >= 1);
}

// Takes the edit mark off but leaves gewaehlter_datensatzn set: Formular_loeschen_Action clears it
// afterwards, and eingabefelder_belegen takes its booking up again after a year switch.
void edit_auswahl::eingabefelder_loeschen()
{
    const bool aufbau = im_aufbau_;
    im_aufbau_ = true;
    formular_begleiter::felder_leeren(*this, true);
    buchung_loeschen->setEnabled(false);
    buchen->setEnabled(false);
    {
        // The selection has to be gone before Quellkonto_Change runs, since that lets the amount's
        // currency follow the account only when no row is selected.
        const QSignalBlocker ruhe(anzeige);
        anzeige->clearSelection();
    }
    // After a failed year check the form's lists show the other year: back to the window's
    // year, leaving the choice and the list as they are.
    if (jahres_flag_geaendert) {
        pop_ups_neu_belegen(vorjahres_flag);
        jahres_flag_geaendert = false;
    }
    setzen(Quellkonto, 0);
    Quellkonto_Change();
    setzen(Zielkonto, 0);
    Zielkonto_Change();
    setzen(haushaltsposten, 0);
    haushaltsposten_Change();
    setzen(untertyp, 0);
    untertyp_Change();
    ende_der_bearbeitung->setEnabled(true);
    // Reset after the handlers above, because they have just filled these values from the first
    // rows.
    zweites_waehrungsflag = 0;
    aktiendaten_flag = 0;
    posten_waehrungen = {};
    begleiter_schliessen();
    formular_begleiter::autofelder_leeren(*this);
    if (gewaehlter_datensatzn)
        gewaehlter_datensatzn->edit_flag = false;
    // No row counts as loaded any more, so a click on the same row loads it again.
    anzeige_index = -1;
    im_aufbau_ = aufbau;
}

// --- Field reactions ---

void edit_auswahl::check_planen()
{
    // Loading and clearing call the field handlers by hand; those calls must not schedule a check
    // on a half-filled form.
    if (im_aufbau_ || geschlossen_)
        return;
    // A running timer is not restarted, so several changes in quick succession lead to one check.
    if (!checke_waehrungsbetraege->isActive())
        checke_waehrungsbetraege->start();
}

// The member waehrung still holds the former currency while the box shows the new one, and
// waehrung_waehlen needs both. On an error the member stays as it was and the box is set back to
// it.
void edit_auswahl::Waehrungswahl_Change()
{
    const bool umschalt = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    const BF::Waehrungswahl r =
        BF::waehrung_waehlen(waehrung, Waehrungswahl->currentData().toString(), umschalt, Betragseingabe->text());
    if (!r.fehler.isEmpty()) {
        fehler_im_fenster(r.fehler);
        waehrung_zeigen(Waehrungswahl, waehrung);
    } else {
        waehrung = r.waehrung;
        if (r.betrag != Betragseingabe->text()) {
            // The amount is rewritten by the program here, so the field's own reaction is held
            // back.
            const QSignalBlocker ruhe(Betragseingabe);
            Betragseingabe->setText(r.betrag);
        }
    }
    check_planen();
}

// A held Shift counts for the unit change only while no booking or deletion started with Shift is
// in progress.
void edit_auswahl::einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int zeile)
{
    formular_begleiter::einheit_gewechselt(box, feld, menge, zeile,
                                           !shift_key_flag && QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
}

// Row 0 is a valid source account here, unlike in Zielkonto_Change, where it means none.
void edit_auswahl::Quellkonto_Change()
{
    KAVELO_daten* j = formular_jahr();
    const int r = Quellkonto->currentIndex();
    if (r < 0 || !j) {
        quellkonto_nr = 0;
        // Only bit 1 is cleared; bit 2 belongs to the target account and stays.
        aktiendaten_flag &= ~1;
        investmentdaten_flag &= ~1;
        check_planen();
        return;
    }
    quellkonto_nr = Quellkonto->currentData().toInt();
    const QString w = BF::konto_waehrung(*j, quellkonto_nr);
    posten_waehrungen[1] = w;
    const BF::Konto_bits bits = BF::konto_bits(BF::kontotyp(*j, quellkonto_nr), 1);
    // Replaces the source bit alone: with a flag of 3 and a new account without shares, 3 & ~1
    // leaves 2, the target's bit.
    aktiendaten_flag = (aktiendaten_flag & ~1) | bits.aktien;
    investmentdaten_flag = (investmentdaten_flag & ~1) | bits.investment;
    // Outside a loaded booking the amount's currency follows the source account.
    // The window's own choice converts nothing.
    if (!w.isEmpty() && anzeige->selectedItems().isEmpty())
        Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, w, [this] { waehrung = Waehrungswahl->currentData().toString(); });
    check_planen();
}

void edit_auswahl::Zielkonto_Change()
{
    KAVELO_daten* j = formular_jahr();
    const int r = Zielkonto->currentIndex();
    // Row 0 or no row gives number 0, which below leads to an empty currency and account type 0,
    // so no separate exit is needed.
    zielkonto_nr = r > 0 ? Zielkonto->currentData().toInt() : 0;
    posten_waehrungen[2] = j && zielkonto_nr != 0 ? BF::konto_waehrung(*j, zielkonto_nr) : QString();
    const BF::Konto_bits bits = BF::konto_bits(j && zielkonto_nr != 0 ? BF::kontotyp(*j, zielkonto_nr) : 0, 2);
    aktiendaten_flag = (aktiendaten_flag & ~2) | bits.aktien;
    investmentdaten_flag = (investmentdaten_flag & ~2) | bits.investment;
    check_planen();
}

void edit_auswahl::haushaltsposten_Change()
{
    KAVELO_daten* j = formular_jahr();
    const int r = haushaltsposten->currentIndex();
    const int nr = r > 0 ? haushaltsposten->currentData().toInt() : 0;
    // The row carries the item's number, while the year's lists are addressed by position, so the
    // number is translated for the year the form shows.
    const int position = j && nr != 0 ? j->nr_zu_index(KD::k_haus, nr) : 0;
    // 1 stands for no item: positions 0 and 1 both end up as 1, while 5 stays 5. Other methods
    // therefore test for greater than 1.
    gewaehlter_haushaltsposten = position > 1 ? position : 1;
    untertypen_belegen();
    formular_begleiter::posten_waehrung_setzen(*this, j, gewaehlter_haushaltsposten > 1);
    check_planen();
}

void edit_auswahl::untertyp_Change()
{
    const int r = untertyp->currentIndex();
    // An emptied list has no current row, and the credit box and car fields then stay unchanged.
    if (r < 0)
        return;
    // The rule is told whether the second row (index 1) is chosen, and applies only when there is
    // an item.
    if (gewaehlter_haushaltsposten > 1)
        Gutschrift->setChecked(BF::gutschrift_nach_regel(guthaben_posten, r == 1));
    // Car fields need both a car item and a subtype whose shown text is recognised as fuel.
    formular_begleiter::autodaten_setzen(*this, auto_posten_flag && BF::ist_kraftstoff(untertyp->itemText(r)));
}

// --- Second currency ---

void edit_auswahl::checke_waehrungsbetraege_Action()
{
    // Stopped first, because check_planen starts nothing while this timer is active.
    checke_waehrungsbetraege->stop();
    checke_zusatzwaehrungsanzeige();
}

void edit_auswahl::waehrung_setzen_Action() { waehrung_setzen->stop(); }

// Brings the companion window in line with the form. The currency rows are refreshed only when
// date and amount can be read, but the share part below runs in either case.
void edit_auswahl::checke_zusatzwaehrungsanzeige()
{
    // waehrungs_meldung_ is handed to the message call below; while it is set, a further check
    // returns at once.
    if (fenster_deaktiv || geschlossen_ || waehrungs_meldung_)
        return;
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    eingabe_meldung::datum_betrag_melden(p, Datumeingabe, Betragseingabe, waehrungs_meldung_);
    if (p.fehler.isEmpty()) {
        formular_begleiter::zusatzzeilen_auffrischen(waehrungs_betrag_fenster, this, p, waehrung, posten_waehrungen,
                                                     zweites_waehrungsflag, 0);
        // Share data alone are enough to keep the companion open, so both flags must be 0 before
        // it closes.
        if (zweites_waehrungsflag == 0 && aktiendaten_flag == 0)
            begleiter_schliessen();
        // Puts this window back on top after the companion has been refreshed.
        if (waehrungs_betrag_fenster)
            raise();
    }
    if (aktiendaten_flag > 0) {
        waehrungs_betraege* c = begleiter();
        c->nur_pop_up_eingabe();
        c->anzeige_fuer(aktiendaten_flag, investmentdaten_flag, zweites_waehrungsflag, quellkonto_nr, zielkonto_nr);
    } else if (waehrungs_betrag_fenster) {
        // Also reached when the date or amount was rejected, so a companion no longer needed still
        // closes then.
        if (zweites_waehrungsflag < 1)
            begleiter_schliessen();
        else if (waehrungs_betrag_fenster->anzeige_modus() != 1)
            waehrungs_betrag_fenster->setze_anzeige_modus(1);
    }
}
