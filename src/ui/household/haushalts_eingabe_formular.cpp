// The booking entry window's form on its list boxes: the lists of the entry year, the fields,
// clearing, storing and deleting. The rules are the entry-form model's.
#include "core/base/datum.h"
#include "ui/formular/formular_namen.h"
#include "core/base/dienstprogramme_auto.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/feste_texte.h"
#include "ui/household/texte_eingeben.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Reads the modifier state Qt last took from keyboard and mouse events, so the answer belongs to
// the moment of the call and has to be stored if a later step needs it.
bool shift_gehalten() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

} // namespace

// --- Rows of the lists ---

int Haushalts_eingabe::zeile(const QTreeWidget* liste) { return auswahl_listen::zeile(liste); }

int Haushalts_eingabe::zeilen_nr(const QTreeWidget* liste, int zeile) { return auswahl_listen::zeilen_nr(liste, zeile); }

// Selects a row from code and then runs the form's matching handler directly. It has no form
// instance of its own, so it finds the form through the list's window; a list in any other kind of
// window just gets the selection.
void Haushalts_eingabe::waehlen(QTreeWidget* liste, int zeile)
{
    auto* fenster = dynamic_cast<Haushalts_eingabe*>(liste->window());
    {
        // Without the blocker the list's own selection signal would run the handlers too, first
        // for the cleared and then for the new selection. The inner scope ends the blocking before
        // the direct call below.
        const QSignalBlocker ruhe(liste);
        // A row of -1, or one past the end, gives no item, so the call then amounts to clearing
        // the selection.
        QTreeWidgetItem* z = zeile >= 0 ? liste->topLevelItem(zeile) : nullptr;
        liste->clearSelection();
        if (z) {
            liste->setCurrentItem(z);
            z->setSelected(true);
            liste->scrollToItem(z);
        }
    }
    // A choice made by code runs the list's handler at once, as the user's does.
    if (!fenster)
        return;
    if (liste == fenster->Quellkonto)
        fenster->Quellkonto_Change();
    else if (liste == fenster->Zielkonto)
        fenster->Zielkonto_Change();
    else if (liste == fenster->Haushaltstyp)
        fenster->Haushaltstyp_Change();
    else if (liste == fenster->Untertyp)
        fenster->Untertyp_Change();
}

void Haushalts_eingabe::controls_verbinden()
{
    formular_begleiter::listenformular_verbinden(this);
    connect(Zielkonto, &QTreeWidget::itemSelectionChanged, this, [this] { Zielkonto_Change(); });
    connect(Jahreswahl, &QComboBox::currentIndexChanged, this, [this] { Jahreswahl_Change(); });
    // The flag in each tuple tells einheit_Change whether to convert a quantity (true) or a
    // distance (false). The property "vorher" keeps the unit last accepted, because the signal
    // delivers the new index alone.
    for (auto [box, feld, menge] : {std::tuple{Streckenwahl, gefahrene_strecke, false}, {Liter_Meilen, getankte_liter, true}}) {
        box->setProperty("vorher", box->currentIndex());
        // The signal activated comes from a user's choice and not from setCurrentIndex, so setting
        // a unit in code converts nothing; such code has to update "vorher" itself.
        connect(box, &QComboBox::activated, this, [this, box, feld, menge](int r) { einheit_Change(box, feld, menge, r); });
    }
    connect(Waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { Waehrungswahl_Change(); });
    connect(Betragseingabe, &QLineEdit::textChanged, this, [this] { oeffne_waehrungseingabe_fenster(); });
    // Leaving the field reports; moving on to a button leaves the check to the storing.
    connect(Betragseingabe, &QLineEdit::editingFinished, this, [this] {
        oeffne_waehrungseingabe_fenster(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
    });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Action(); });
}

// --- Lists of the entry year ---

void Haushalts_eingabe::pop_ups_neu_belegen()
{
    if (!speicher)
        return;
    formular_begleiter::listen_belegen(*this, eingabejahr());
}

void Haushalts_eingabe::basisdaten_neu_belegen()
{
    if (speicher && !geschlossen_)
        formular_begleiter::listen_neu_belegen(*this);
}

void Haushalts_eingabe::neue_untertypen()
{
    // A car item offers the car data.
    if (formular_begleiter::untertypen_neu(*this))
        auto_posten_flag = BF::ist_autoposten(eingabejahr(), haushaltstyp_index);
}

void Haushalts_eingabe::Quellkonto_Change()
{
    // The helper is given waehlen so that it can set a row itself; when it returns false, the
    // account number, flags and currency stay as they are.
    if (!formular_begleiter::quellkonto_gewaehlt(Quellkonto, kein_update_flag, waehlen))
        return;
    const int r = zeile(Quellkonto);
    quellkonto_nr = zeilen_nr(Quellkonto, r);
    const BF::Konto_bits b = speicher ? BF::konto_bits(BF::kontotyp(eingabejahr(), quellkonto_nr), 1) : BF::Konto_bits{};
    // Bit 1 belongs to the source account and bit 2 to the target account. Masking with 2 keeps
    // the target's bit: with the flag at 3 and a source without shares, (3 & 2) | 0 leaves 2.
    aktiendaten_flag = (aktiendaten_flag & 2) | b.aktien;
    investmentdaten_flag = (investmentdaten_flag & 2) | b.investment;
    // The currency is not set here: waehrung_setzen_Action stops this timer and reads the selected
    // row again by then.
    waehrung_setzen->start();
}

void Haushalts_eingabe::Zielkonto_Change()
{
    const int r = zeile(Zielkonto);
    // Row 0 or no selection means no target account. Only the target's currency slot and its bit 2
    // are dropped; the source's bit 1 survives the mask.
    if (r <= 0 || !speicher) {
        posten_waehrungen[2].clear();
        zielkonto_nr = 0;
        aktiendaten_flag &= 1;
        investmentdaten_flag &= 1;
    } else {
        zielkonto_nr = zeilen_nr(Zielkonto, r);
        KAVELO_daten& j = eingabejahr();
        posten_waehrungen[2] = BF::konto_waehrung(j, zielkonto_nr);
        const BF::Konto_bits b = BF::konto_bits(BF::kontotyp(j, zielkonto_nr), 2);
        aktiendaten_flag = (aktiendaten_flag & 1) | b.aktien;
        investmentdaten_flag = (investmentdaten_flag & 1) | b.investment;
    }
    oeffne_waehrungseingabe_fenster();
}

void Haushalts_eingabe::Haushaltstyp_Change()
{
    // While kein_update_flag is set, the selection is not evaluated and the item index stays; only
    // the need for the companion window is checked.
    if (kein_update_flag) {
        oeffne_waehrungseingabe_fenster();
        return;
    }
    const int r = zeile(Haushaltstyp);
    // Index 1 has no row in this list, so later rows shift by one: row 0 stays 0, row 1 becomes 2,
    // row 5 becomes 6, and no selection stays -1.
    const int position = r > 0 ? r + 1 : r;
    if (position != haushaltstyp_index) {
        haushaltstyp_index = position;
        neue_untertypen();
    }
    // The sub-item goes back to its first row even when the item is unchanged. The call runs
    // Untertyp_Change at once, so the refill above has to come first.
    waehlen(Untertyp, 0);
    // Slot 0 holds the currency of the household item, slot 1 that of the source and slot 2 that
    // of the target account. Row 0 is no item and leaves the slot empty.
    posten_waehrungen[0] = r >= 1 && speicher ? eingabejahr().haushalts_waehrung : QString();
    oeffne_waehrungseingabe_fenster();
}

void Haushalts_eingabe::Untertyp_Change()
{
    if (kein_update_flag)
        return;
    const int r = formular_begleiter::untertyp_gewaehlt(*this);
    const QTreeWidgetItem* z = r >= 0 ? Untertyp->topLevelItem(r) : nullptr;
    // The car fields depend on two conditions together: the item is a car item and the text of the
    // chosen sub-item names a fuel. No chosen row counts as no fuel.
    formular_begleiter::autodaten_setzen(*this, auto_posten_flag && z && BF::ist_kraftstoff(z->text(0)));
}

void Haushalts_eingabe::Jahreswahl_Change()
{
    // The index counts years backwards: with 2024 as the running year, index 0 gives 2024 and
    // index 1 gives 2023.
    if (Felder_dim::datumf)
        anderes_jahr(Dienstprogramme::laufendes_jahr() - Jahreswahl->currentIndex());
}

void Haushalts_eingabe::anderes_jahr(int jahr)
{
    // The test for an unchanged year also ends the recursion: setting the year box below raises
    // Jahreswahl_Change, which comes back here with the year already in force. A year of 0 means
    // the form was set up without a date source.
    if (m_eingabe_jahr == 0 || m_eingabe_jahr == jahr || !speicher || !Felder_dim::datumf)
        return;
    const QString text = QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0'));
    if (jahr != Dienstprogramme::laufendes_jahr()) {
        if (speicher->voriges_jahr_geladen && speicher->voriges_jahr) {
            m_eingabe_jahr = jahr;
            vorjahres_flag = true;
        } else {
            // If the previous year can't be loaded, m_eingabe_jahr keeps its value and
            // vorjahres_flag is false, so the year box returns to index 0 below.
            vorjahres_flag = speicher->voriges_jahr_laden(text) && speicher->voriges_jahr;
            if (vorjahres_flag)
                m_eingabe_jahr = jahr;
        }
    } else {
        vorjahres_flag = false;
        m_eingabe_jahr = Dienstprogramme::laufendes_jahr();
    }
    Jahreswahl->setCurrentIndex(vorjahres_flag ? 1 : 0);
    pop_ups_neu_belegen();
}

// --- Fields ---

void Haushalts_eingabe::feste_texte_belegen() { feste_texte::belegen(feste_texte); }

void Haushalts_eingabe::feste_texte_Change(int r)
{
    if (speicher)
        formular_begleiter::feste_texte_waehlen(*this, eingabejahr(), r);
}

void Haushalts_eingabe::Gutschrift_Action(bool an)
{
    formular_begleiter::gutschrift_geklickt(Gutschrift, an, haushaltstyp_index, einnahmen_flag(), zeile(Untertyp) == 1);
}

void Haushalts_eingabe::einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int r)
{
    const int vorher = box->property("vorher").toInt();
    if (r == vorher)
        return;
    // Only a unit changed with Shift held converts the number. Without Shift the number stays and
    // the new unit is merely remembered as the one in force.
    if (!shift_key_flag && shift_gehalten()) {
        const QString neu = menge ? BF::menge_umrechnen(feld->text(), r == 1) : BF::strecke_umrechnen(feld->text(), r == 1);
        // A result starting with M is a message code, not a number. The box returns to the old
        // unit, while field and "vorher" stay untouched, so the user can try again.
        if (neu.startsWith(QLatin1Char('M'))) {
            box->setCurrentIndex(vorher);
            Dienstprogramme::fehler(neu);
            return;
        }
        feld->setText(neu);
    }
    box->setProperty("vorher", r);
}

// --- Setting up and clearing ---

void Haushalts_eingabe::formular_initialisieren()
{
    // The year has to stand before the lists are filled, as they are read from the entry year. The
    // value 0 makes anderes_jahr refuse a change.
    m_eingabe_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
    pop_ups_neu_belegen();
    Loeschen->setEnabled(aenderungs_flag);
    auswahl_listen::feste_zeilen_markieren(Untertyp);
}

// Empties the form after storing a new booking. loesche_flag decides how far: when it is false,
// accounts, item, currency and companion window stay for the next entry.
void Haushalts_eingabe::formular_loeschen()
{
    formular_begleiter::felder_leeren(*this, loesche_flag);
    feste_texte->setCurrentIndex(-1);
    if (loesche_flag) {
        // The currencies are reset before the rows are chosen, because each waehlen runs a handler
        // that fills its slot again and checks whether the companion window is needed.
        zweites_waehrungsflag = 0;
        posten_waehrungen = {};
        waehlen(Zielkonto, 0);
        // An empty account list has no row 0, so -1 clears the selection instead.
        waehlen(Quellkonto, Quellkonto->topLevelItemCount() > 0 ? 0 : -1);
        waehlen(Haushaltstyp, 0);
        waehlen(Untertyp, 0);
        auswahl_listen::untertypen_kuerzen(Untertyp);
        Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, Felder_dim::e_landes_waehrung, [this] { Waehrungswahl_Change(); });
        datum_pop_up->setCurrentIndex(-1);
        if (waehrungs_betrag_fenster) {
            waehrungs_betrag_fenster->close();
            waehrungs_betrag_fenster->deleteLater();
        }
        // deleteLater removes the object only once the event loop runs again. Clearing the pointer
        // now makes the rest of the form treat the window as gone.
        waehrungs_betrag_fenster = nullptr;
    }
    formular_begleiter::autofelder_leeren(*this);
    Datumeingabe->setFocus();
}

// --- Storing ---

BF::Felder Haushalts_eingabe::formular_felder() const
{
    BF::Felder f;
    // Here an item without a chosen sub-item is read with sub-item 1.
    formular_begleiter::wahl_felder_lesen(f, Datumeingabe, Haushaltstyp, Untertyp, Quellkonto, Zielkonto, 1);
    formular_begleiter::gemeinsame_felder_lesen(*this, f);
    return f;
}

void Haushalts_eingabe::Eingabe_ok_Action()
{
    // The key state is kept because bearbeite_eingabe hands it to the storing later, when the key
    // may already be up; einheit_Change tests it as well.
    shift_key_flag = shift_gehalten();
    if (Felder_dim::k_flag_kontoabfrage)
        formular_begleiter::listen_konten_abfragen(*this);
    else
        bearbeitung->start();
}

void Haushalts_eingabe::bearbeite_eingabe()
{
    if (!speicher || geschlossen_)
        return;
    const buchungs_zeiger alt = aenderungs_flag ? alter_datensatz : nullptr;
    // The old number is taken before storing, since the listing looks for the changed booking
    // under it afterwards. A new booking has the number 0.
    const qint64 nummer = alt ? alt->datensatz_nummer : 0;
    const BF::Ergebnis r = BF::speichern(*speicher, formular_felder(), shift_key_flag, vorjahres_flag, alt);
    // Storing may move the form to another year. The lists are then refilled even if nothing was
    // stored, so that they match the year in force.
    if (r.vorjahres_flag_geaendert)
        pop_ups_neu_belegen();
    if (r.ablage == BF::Ablage::keine) {
        // An empty list: the booking engine refused and has said why.
        if (!r.satz.e_fehler.isEmpty())
            fehler_anzeige(r.satz.e_fehler);
        return;
    }
    // A new entry leaves the window open with a cleared form for the next one; only a finished
    // change goes on to close it.
    if (!aenderungs_flag) {
        formular_loeschen();
        return;
    }
    ende_der_aenderung(r.alter_nach_dauerauftrag ? nullptr : r.buchung, nummer);
}

void Haushalts_eingabe::ende_der_aenderung(const buchungs_zeiger& neu, qint64 nummer)
{
    // The entry-form model has told the main window's list and the review and change windows;
    // the listing that opened this window hears of it too.
    if (auflistungs_fenster && auflistungs_objekt)
        auflistungs_fenster->geaenderte_daten_uebernehmen(neu, nummer);
    close();
}

void Haushalts_eingabe::fehler_anzeige(const QStringList& fehler)
{
    fehlerfenster = fehleranzeige::buchungsfehler_zeigen(this, fehler, !waehrungs_betrag_fenster.isNull());
}

void Haushalts_eingabe::Loeschen_Action()
{
    if (!speicher || !aenderungs_flag || !alter_datensatz)
        return;
    // Read before the deletion, since ende_der_aenderung reports this number to the listing. If
    // the deletion fails, the window stays open with the booking.
    const qint64 nummer = alter_datensatz->datensatz_nummer;
    if (!BF::buchung_loeschen(*speicher, alter_datensatz)) {
        Dienstprogramme::fehler(KD::fehler_nr_posten_nicht_gefunden());
        return;
    }
    ende_der_aenderung(nullptr, nummer);
}

