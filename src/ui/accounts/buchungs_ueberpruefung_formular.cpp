// The booking review's edit form: a listed booking loaded and cleared, the form's pop-ups and
// units, storing a changed, deleted or new booking, and the companion window's currencies.
// The rules are the entry-form model's; this file moves them onto the window's controls.
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/formular/formular_namen.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_auto.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/eingabe_meldung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QSignalBlocker>

namespace BU = Buchungs_ueberpruefung;

namespace {

// Moves one booking between the list of found bookings and the form's controls. Choosing a row
// runs buchung_bearbeiten, which marks the booking with edit_flag, and eingabe_felder_belegen,
// which fills the controls. bearbeite_eingabe goes the other way: it reads the controls into a new
// booking, passes it to aenderung_bearbeiten and clears the form. A set gewaehlter_datensatzn
// turns storing into a change, a null one into an additional booking, so it has to stay in step
// with edit_flag and anzeige_index. The control handlers note currencies and account flags, which
// the check behind Timer1 reads later to show or close the companion window.
bool shift_gehalten() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

// Selects the row tagged with the number; row 0 when none is.
void nach_nummer_waehlen(QComboBox* box, int nr)
{
    // A number of 0 or less is not looked up at all. An empty box gets -1, since it has no row 0
    // to fall back on.
    const int zeile = nr > 0 ? box->findData(nr) : -1;
    box->setCurrentIndex(zeile >= 0 ? zeile : (box->count() > 0 ? 0 : -1));
}

} // namespace

void buchungs_ueberpruefung::timer1_starten()
{
    // A running timer is left alone, so several changes in quick succession end in one currency
    // check. Timer1_Action stops it again after the check.
    if (!in_aufbau_ && !geschlossen_ && !Timer1->isActive())
        Timer1->start();
}

// --- Pop-ups of the form's year ---

void buchungs_ueberpruefung::pop_ups_neu_belegen()
{
    KAVELO_daten& jahr = formjahr();
    {
        // Filling the boxes would fire their change handlers on half-filled lists. The blockers
        // end with this block, and the three handlers then run once by hand, when the lists are
        // complete.
        const QSignalBlocker r1(Quellkonto), r2(Zielkonto), r3(haushaltsposten), r4(untertyp);
        Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 1, jahr, Quellkonto);
        Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, jahr, Zielkonto);
        Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 2, jahr, haushaltsposten);
    }
    Quellkonto_Change();
    Zielkonto_Change();
    haushaltsposten_Change();
}

void buchungs_ueberpruefung::basisdaten_neu_belegen()
{
    if (geschlossen_)
        return;
    formular_begleiter::wahl_behalten({haushaltsposten, untertyp, Quellkonto, Zielkonto}, [this] { pop_ups_neu_belegen(); });
    Fensterbearbeitung::waehrungen_neu_belegen(Waehrungswahl);
}

void buchungs_ueberpruefung::untertypen_belegen()
{
    KAVELO_daten& jahr = formjahr();
    // Index 1 stands for "no item", as haushaltsposten_Change sets it when row 0 is chosen. It
    // becomes position 0 here, which gives no credit rule and no car item; index 4 stays position
    // 4.
    const int position = gewaehlter_haushaltsposten > 1 ? gewaehlter_haushaltsposten : 0;
    untertypen = auswahl_listen::untertypen_belegen(untertyp, jahr, position);
    guthaben_posten = position > 1 ? BF::einnahmen_flag(jahr, position) : 0;
    auto_posten_flag = position > 1 && BF::ist_autoposten(jahr, position);
    // The item's own setting comes first, because untertyp_Change overrides it as soon as a
    // sub-item row is selected. With an empty sub-item list this value stands.
    Gutschrift->setChecked(guthaben_posten >= 1);
    untertyp_Change();
}

void buchungs_ueberpruefung::anderes_jahr(int jahr)
{
    // Without this exit, loading a second booking of the same year would refill the pop-ups for
    // nothing.
    if (jahr == gewaehltes_jahr)
        return;
    // The handlers run by the refill already see the new vorjahres_flag, while gewaehltes_jahr
    // still holds the earlier year until the refill is done.
    vorjahres_flag = jahr < Dienstprogramme::laufendes_jahr();
    pop_ups_neu_belegen();
    gewaehltes_jahr = jahr;
}

// --- Events of the form's controls ---

void buchungs_ueberpruefung::Quellkonto_Change()
{
    // Row 0 is a real account here, so only -1 counts as no choice. In Zielkonto row 0 already
    // means "none".
    const int r = Quellkonto->currentIndex();
    if (r < 0) {
        quellkonto_nr = 0;
        // Value 1 of both flags belongs to the source account and value 2 to the target account.
        // Masking with 2 drops the source's part alone: 3 becomes 2, and 1 becomes 0.
        aktiendaten_flag &= 2;
        investmentdaten_flag &= 2;
        posten_waehrungen[1].clear();
    } else {
        quellkonto_nr = Quellkonto->itemData(r).toInt();
        const BF::Konto_bits k = BF::konto_bits(BF::kontotyp(formjahr(), quellkonto_nr), 1);
        aktiendaten_flag = (aktiendaten_flag & 2) | k.aktien;
        investmentdaten_flag = (investmentdaten_flag & 2) | k.investment;
        posten_waehrungen[1] = BF::konto_waehrung(formjahr(), quellkonto_nr);
    }
    // A loaded booking keeps the currency it was booked in.
    if (datensatz_gewaehlt_nr < 1 && !posten_waehrungen[1].isEmpty())
        Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, posten_waehrungen[1], [this] { Waehrungswahl_Change(); });
    timer1_starten();
}

void buchungs_ueberpruefung::Zielkonto_Change()
{
    const int r = Zielkonto->currentIndex();
    if (r < 1) {
        posten_waehrungen[2].clear();
        zielkonto_nr = 0;
        aktiendaten_flag &= 1;
        investmentdaten_flag &= 1;
    } else {
        zielkonto_nr = Zielkonto->itemData(r).toInt();
        posten_waehrungen[2] = BF::konto_waehrung(formjahr(), zielkonto_nr);
        // The further amount belonged to the target account chosen before. Loading a booking
        // therefore has to fill posten_betraege after this handler has run, or the stored amount
        // would be lost.
        posten_betraege[2].clear();
        const BF::Konto_bits k = BF::konto_bits(BF::kontotyp(formjahr(), zielkonto_nr), 2);
        aktiendaten_flag = (aktiendaten_flag & 1) | k.aktien;
        investmentdaten_flag = (investmentdaten_flag & 1) | k.investment;
    }
    timer1_starten();
}

void buchungs_ueberpruefung::haushaltsposten_Change()
{
    const int r = haushaltsposten->currentIndex();
    const int nr = r > 0 ? haushaltsposten->itemData(r).toInt() : 0;
    // The pop-up carries the item's number, while the form works with its index in the year's
    // list. No choice gives index 1, which untertypen_belegen reads as "no item".
    gewaehlter_haushaltsposten = nr > 0 ? formjahr().nr_zu_index(KD::k_haus, nr) : 1;
    untertypen_belegen();
    formular_begleiter::posten_waehrung_setzen(*this, speicher, r >= 1);
    timer1_starten();
}

void buchungs_ueberpruefung::untertyp_Change()
{
    if (untertyp->currentIndex() >= 0)
        Gutschrift->setChecked(BF::gutschrift_nach_regel(guthaben_posten, untertyp->currentIndex() == 1));
    // The car fields need both a car item and a fuel sub-item. The sub-item is recognised by its
    // displayed text, not by its row or code.
    formular_begleiter::autodaten_setzen(*this, auto_posten_flag && BF::ist_kraftstoff(untertyp->currentText()));
}

void buchungs_ueberpruefung::Waehrungswahl_Change()
{
    formular_begleiter::waehrung_gewaehlt(Waehrungswahl, Betragseingabe, waehrung);
    timer1_starten();
}

namespace {

// A unit change with Shift held converts the field; a value that cannot be converted keeps
// field and unit.
void einheit_wechseln(QComboBox* box, QLineEdit* feld, bool menge, bool shift_key_flag)
{
    // Without Shift a unit change leaves the number as typed. shift_key_flag is set while a
    // booking started with Shift is being stored, and nothing is converted during that time.
    if (!shift_gehalten() || shift_key_flag)
        return;
    const int zeile = box->currentIndex();
    const QString r = menge ? BF::menge_umrechnen(feld->text(), zeile == 1) : BF::strecke_umrechnen(feld->text(), zeile == 1);
    // A result starting with "M" is a message, not a number, as with the date check in
    // bearbeite_eingabe.
    if (r.startsWith(QLatin1Char('M'))) {
        {
            // The box has already switched, so the other of its two rows is the earlier unit: 1
            // goes back to 0, 0 to 1. Unblocked, this would call the handler again with Shift
            // still held.
            const QSignalBlocker ruhe(box);
            box->setCurrentIndex(zeile == 1 ? 0 : 1);
        }
        Dienstprogramme::fehler(r);
        return;
    }
    feld->setText(r);
}

} // namespace

void buchungs_ueberpruefung::Streckenwahl_Change() { einheit_wechseln(Streckenwahl, gefahrene_strecke, false, shift_key_flag); }

void buchungs_ueberpruefung::Liter_Meilen_Change() { einheit_wechseln(Liter_Meilen, getankte_liter, true, shift_key_flag); }

void buchungs_ueberpruefung::Formular_loeschen_Action() { eingabefelder_loeschen(); }

// --- Loading and clearing ---

void buchungs_ueberpruefung::buchung_bearbeiten()
{
    if (geschlossen_ || !suchergebnis_)
        return;
    const QList<QTreeWidgetItem*> gewaehlt = anzeige->selectedItems();
    if (gewaehlt.isEmpty()) {
        // The year goes back first, so that the form is cleared with the current year's lists.
        // With anzeige_index at -1 the clearing leaves the list's selection alone, which is empty
        // already.
        anderes_jahr(Dienstprogramme::laufendes_jahr());
        anzeige_index = -1;
        eingabefelder_loeschen();
        return;
    }
    const int zeile = anzeige->indexOfTopLevelItem(gewaehlt.front());
    // Choosing the loaded row again must not reload it, or entries typed meanwhile would be
    // overwritten.
    if (zeile == anzeige_index)
        return;
    const qint64 nummer = BU::tag_lesen(gewaehlt.front()->data(0, Qt::UserRole).toString()).nummer;
    // The booking is found by the number in the row's tag, not by the row's place. When it is no
    // longer among the found bookings, the form stays as it is.
    const int position = Buchungs_bearbeitung::suche_buchungs_nr_aus_ergebnis(such_index, nummer);
    if (position < 0)
        return;
    const buchungs_zeiger b = gefunden()[static_cast<std::size_t>(position)];
    // The row and the found booking count as loaded only once the booking is held here.
    if (b != gewaehlter_datensatzn || !b->edit_flag) {
        // The check is skipped only for the booking this form already holds with its edit_flag
        // still set.
        const QString fehler = BF::laden_pruefen(*b);
        if (!fehler.isEmpty()) {
            // The highlight goes back to the booking the form holds, so that "Löschen" and
            // "Buchen" act on the row shown.
            {
                // Moving the highlight back would otherwise count as a new choice and run
                // buchung_bearbeiten again. With no loaded row (-1) the list is left without a
                // highlight.
                const QSignalBlocker ruhe(anzeige);
                anzeige->clearSelection();
                if (QTreeWidgetItem* z = anzeige_index >= 0 ? anzeige->topLevelItem(anzeige_index) : nullptr) {
                    anzeige->setCurrentItem(z);
                    z->setSelected(true);
                }
            }
            Dienstprogramme::fehler(fehler);
            return;
        }
    }
    // The booking held before is released first, or it would stay marked as being edited after the
    // form has moved on.
    if (gewaehlter_datensatzn && gewaehlter_datensatzn != b)
        gewaehlter_datensatzn->edit_flag = false;
    gewaehlter_datensatzn = b;
    b->edit_flag = true;
    speicher->in_bearbeitung = true;
    // Has to be set before the fields are filled: Quellkonto_Change presets the account's currency
    // while this is below 1, which would replace the currency the booking was made in.
    datensatz_gewaehlt_nr = 1;
    anzeige_index = zeile;
    index_auf_datensatz = position;
    eingabe_felder_belegen();
}

void buchungs_ueberpruefung::eingabe_felder_belegen()
{
    if (!gewaehlter_datensatzn)
        return;
    const index_datum& b = *gewaehlter_datensatzn;
    posten_betraege = {};
    posten_waehrungen = {};
    // The date is stored as year, month, day in one number: 20240315 / 10000 gives 2024. The year
    // has to change before any choice below, because its refill replaces the lists the choices are
    // made in.
    anderes_jahr(b.datum / 10000);
    KAVELO_daten* jahr = BF::ladejahr(*speicher, b);
    if (!jahr) {
        Dienstprogramme::fehler(KD::fehler_nr_kein_vorjahr_gefunden());
        return;
    }
    const BF::Geladene_buchung g = BF::buchung_laden(*jahr, b);
    Datumeingabe->setText(g.datum);
    waehrung = g.waehrung;
    {
        const QSignalBlocker ruhe(Waehrungswahl);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl, waehrung);
    }
    // Items, accounts and sub-items are chosen by their numbers and codes, whatever rows the
    // pop-ups skip for empty names.
    {
        // Choosing under a blocker and calling the handler by hand makes it run exactly once, even
        // when the row stays the same and Qt would send no change signal.
        const QSignalBlocker ruhe(haushaltsposten);
        nach_nummer_waehlen(haushaltsposten, b.haushaltstyp);
    }
    haushaltsposten_Change();
    // A booking without car data empties the car fields, so none of an earlier one is stored with it.
    const QSignalBlocker r1(Streckenwahl), r2(Liter_Meilen);
    gefahrene_strecke->setText(g.autodaten ? g.strecke : QString());
    getankte_liter->setText(g.autodaten ? g.menge : QString());
    if (g.autodaten) {
        // Each unit box is used with rows 0 and 1, so a stored value outside that is clamped: 3
        // becomes 1, -1 becomes 0.
        Streckenwahl->setCurrentIndex(qBound(0, g.strecken_einheit, 1));
        Liter_Meilen->setCurrentIndex(qBound(0, g.mengen_einheit, 1));
        // Set after haushaltsposten_Change, which works the flag out from the item, and before
        // untertyp_Change, which reads it for the car fields.
        auto_posten_flag = true;
    }
    // A code missing from the list gives -1 from findData, which becomes row 0.
    untertyp->setCurrentIndex(std::max(0, untertyp->findData(g.untertyp_code)));
    untertyp_Change();
    {
        const QSignalBlocker s1(Quellkonto), s2(Zielkonto);
        nach_nummer_waehlen(Quellkonto, b.q_konto);
        nach_nummer_waehlen(Zielkonto, b.z_konto);
    }
    // Their handlers give the form the currencies of item and accounts.
    Quellkonto_Change();
    Zielkonto_Change();
    // The handlers just worked these four values out from the account lists. The values loaded
    // with the booking replace them, so this has to follow both calls.
    aktiendaten_flag = g.aktiendaten_flag;
    investmentdaten_flag = g.investmentdaten_flag;
    quellkonto_nr = g.quellkonto_nr;
    zielkonto_nr = g.zielkonto_nr;
    Texteingabe->setText(g.text);
    {
        const QSignalBlocker ruhe(Betragseingabe);
        Betragseingabe->setText(g.betrag);
    }
    // The box shows the sign as stored, so storing the form unchanged keeps it.
    Gutschrift->setChecked(g.gutschrift);
    Zinsbuchung->setChecked(g.zinsbuchung);
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(steuer_pop_up);
    Fensterbearbeitung::steuer_pop_up_auswaehlen(g.steuer, p);
    steuer_pop_up->setCurrentIndex(p.gewaehlt);
    Belegnr->setText(g.beleg_nr);
    buchen->setEnabled(true);
    buchung_loeschen->setEnabled(true);

    // The companion window with the stored further amounts and the share page.
    zweites_waehrungsflag = 0;
    // Filled after Zielkonto_Change, which clears the third amount. A row without a stored amount
    // becomes empty.
    for (std::size_t i = 0; i < 3; ++i)
        posten_betraege[i] = g.zeilen[i].gespeichert ? g.zeilen[i].betrag : QString();
    formular_begleiter::buchung_zeigen(waehrungs_betrag_fenster, this, g, zweites_waehrungsflag, aktiendaten_flag,
                                       quellkonto_nr, zielkonto_nr);
    // zweites_waehrungsflag was 0 before buchung_zeigen, so this block runs only when that call
    // has raised it.
    if (waehrungs_betrag_fenster && zweites_waehrungsflag > 0) {
        waehrungs_betrag_fenster->gleiche_betraege_uebergeben();
        waehrungs_betrag_fenster->waehrung = waehrung;
        waehrungs_betrag_fenster->e_betrag = g.betrag;
        waehrungs_betrag_fenster->e_datum = g.datum;
    }
    // Started directly instead of through timer1_starten: a timer the handlers already set going
    // begins anew, and the check comes after the whole form is filled.
    Timer1->start();
}

void buchungs_ueberpruefung::eingabefelder_loeschen()
{
    // Comes first, so that Quellkonto_Change may preset the account's currency again; it does so
    // only while no booking counts as loaded.
    datensatz_gewaehlt_nr = 0;
    formular_begleiter::felder_leeren(*this, true);
    buchung_loeschen->setEnabled(false);
    // Back to the working year's lists before choosing: a previous year's booking left its own.
    anderes_jahr(Dienstprogramme::laufendes_jahr());
    nach_nummer_waehlen(Quellkonto, Konto->currentData().toInt());
    Zielkonto->setCurrentIndex(Zielkonto->count() > 0 ? 0 : -1);
    haushaltsposten->setCurrentIndex(haushaltsposten->count() > 0 ? 0 : -1);
    untertyp->setCurrentIndex(untertyp->count() > 0 ? 0 : -1);
    // Has to happen while anzeige_index still names the loaded row. The blocker keeps the emptied
    // selection from reaching buchung_bearbeiten, which would call this method again.
    if (anzeige_index >= 0 && anzeige_index < anzeige->topLevelItemCount()) {
        const QSignalBlocker ruhe(anzeige);
        anzeige->clearSelection();
    }
    bearbeitungsende->setEnabled(true);
    // A new entry is booked in the default currency until the form says otherwise.
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, KD::anzeige_waehrung, [this] { Waehrungswahl_Change(); });
    // The currencies and, further down, the flags are emptied before Quellkonto_Change, which then
    // enters the source account's values. In the other order they would be lost.
    posten_waehrungen = {};
    formular_begleiter::schliessen(waehrungs_betrag_fenster);
    zweites_waehrungsflag = 0;
    aktiendaten_flag = 0;
    investmentdaten_flag = 0;
    // The reviewed account stays chosen: it gives its currency as a choice of it does.
    Quellkonto_Change();
    formular_begleiter::autofelder_leeren(*this);
    // The loaded booking is let go, so a following "Buchen" adds a booking instead of
    // overwriting it.
    if (gewaehlter_datensatzn)
        gewaehlter_datensatzn->edit_flag = false;
    gewaehlter_datensatzn = nullptr;
    speicher->in_bearbeitung = false;
    // Reset last, since the selection above depends on it. At -1, clicking the same row again
    // loads the booking instead of being taken for the row already shown.
    anzeige_index = -1;
}

// --- Storing ---

BF::Felder buchungs_ueberpruefung::formular_felder() const
{
    BF::Felder f;
    f.datum = Datumeingabe->text();
    // Row 0 means "no item", so type and sub-item keep the defaults of BF::Felder. An item without
    // a chosen sub-item is stored with code 2.
    if (haushaltsposten->currentIndex() > 0) {
        f.haushaltstyp = haushaltsposten->currentData().toInt();
        f.untertyp = untertyp->currentIndex() >= 0 ? untertyp->currentData().toInt() : 2;
    }
    f.quellkonto = Quellkonto->currentIndex() >= 0 ? Quellkonto->currentData().toInt() : 0;
    f.zielkonto = Zielkonto->currentIndex() > 0 ? Zielkonto->currentData().toInt() : 0;
    formular_begleiter::gemeinsame_felder_lesen(*this, f);
    return f;
}

void buchungs_ueberpruefung::buchen_Action()
{
    // Shift is read at the click, because the booking runs later from the timer, when the key may
    // be up again.
    shift_key_flag = shift_gehalten();
    bearbeitung->start();
}

void buchungs_ueberpruefung::bearbeitung_Action()
{
    // The flag is still needed by buchung_bauen in here, so it is dropped only afterwards.
    bearbeite_eingabe();
    bearbeitung->stop();
    shift_key_flag = false;
}

void buchungs_ueberpruefung::buchung_loeschen_Action()
{
    if (!gewaehlter_datensatzn)
        return;
    formular_begleiter::geladene_loeschen(*this);
    gewaehlter_datensatzn = nullptr;
}

void buchungs_ueberpruefung::bearbeite_eingabe()
{
    if (geschlossen_)
        return;
    const QString datum = Felder_dim::datumf->datum_zu_hexdatum(false, Datumeingabe->text());
    if (datum.startsWith(QLatin1Char('M'))) {
        Dienstprogramme::fehler(datum);
        return;
    }
    zerlegter_datensatz satz = BF::datensatz_fuellen(formular_felder());
    auto neu = neue_buchung();
    // The lists are refilled before the errors are looked at, so this happens even when the
    // booking is refused.
    if (BF::buchung_bauen(*speicher, satz, *neu, shift_key_flag, vorjahres_flag))
        pop_ups_neu_belegen();
    // On an error the form, the loaded booking and its edit_flag stay as they are, and the entry
    // can be corrected and sent again.
    if (!satz.e_fehler.isEmpty()) {
        fehler_anzeige(satz);
        return;
    }
    if (gewaehlter_datensatzn) {
        gewaehlter_datensatzn->edit_flag = false;
        // A change keeps the booking's reconciliation marks.
        neu->kontroll_flag = gewaehlter_datensatzn->kontroll_flag;
    }
    // aenderung_bearbeiten works from the two pointers: both set means a change, this one alone an
    // additional booking.
    datensatz_neu = neu;
    aenderung_bearbeiten();
    eingabefelder_loeschen();
    gewaehlter_datensatzn = nullptr;
    // Left set, it would make a later deletion look like a change to this booking.
    datensatz_neu = nullptr;
}

void buchungs_ueberpruefung::fehler_anzeige(const zerlegter_datensatz& satz)
{
    fehlerfenster = fehleranzeige::buchungsfehler_zeigen(this, satz.e_fehler, !waehrungs_betrag_fenster.isNull());
}

// --- Second currency ---

void buchungs_ueberpruefung::Timer1_Action()
{
    // Stopping after the check makes the timer fire once per round and also drops a start caused
    // by the check itself.
    checke_zusatzwaehrungsanzeige();
    Timer1->stop();
}

void buchungs_ueberpruefung::checke_zusatzwaehrungsanzeige()
{
    // The timer can fire while a message from an earlier check is still pending, so
    // waehrungs_meldung_ keeps a second one from opening.
    if (fenster_deaktiv || geschlossen_ || waehrungs_meldung_)
        return;
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    BF::Waehrungen w{waehrung, posten_waehrungen, zweites_waehrungsflag};
    if (!BF::zusatzfenster_noetig(w, p, aktiendaten_flag)) {
        formular_begleiter::schliessen(waehrungs_betrag_fenster);
        zweites_waehrungsflag = 0;
        return;
    }
    waehrungs_betraege* z = formular_begleiter::zeigen(waehrungs_betrag_fenster, this);
    if (p.fehler.isEmpty()) {
        zusatz_betraege::Zeilen zeilen = z->zeilen();
        BF::zeilen_auffrischen(zeilen, w, p.betrag, p.datum);
        // The refresh may change the flag in w, and anzeige_fuer below has to get the new value.
        // With an unreadable date or amount the flag stays as it was, and two empty fields raise
        // no message.
        zweites_waehrungsflag = w.zweites_waehrungsflag;
        z->buchung_setzen(zeilen, waehrung, p.betrag, p.datum);
    } else if (!Betragseingabe->text().isEmpty() || !Datumeingabe->text().isEmpty()) {
        eingabe_meldung::datum_betrag_melden(p, Datumeingabe, Betragseingabe, waehrungs_meldung_);
    }
    if (aktiendaten_flag > 0)
        z->nur_pop_up_eingabe();
    z->anzeige_fuer(aktiendaten_flag, investmentdaten_flag, zweites_waehrungsflag, quellkonto_nr, zielkonto_nr);
}
