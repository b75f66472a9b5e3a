#pragma once
// What the entry forms share of their companion window and their currency pop-up: the
// companion shown for a loaded booking, read into the form's fields, and a new choice of the
// booking currency.
#include "core/base/dienstprogramme_auto.h"
#include "core/program/buchungs_formular.h"
#include "ui/household/waehrungs_betraege.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QString>

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace formular_begleiter {

// The companion of the form, created as a child of eigentuemer when there is none, and shown.
waehrungs_betraege* zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer);
// Closes the companion and forgets it.
void schliessen(QPointer<waehrungs_betraege>& fenster);

// A loaded booking's stored further amounts and its share page; without either the companion
// closes (with further-currency rows in use it keeps only that page). zweites_waehrungsflag
// gains the rows whose amounts were found.
void buchung_zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer,
                    const Buchungs_formular::Geladene_buchung& g, int& zweites_waehrungsflag, int aktiendaten_flag,
                    int quellkonto_nr, int zielkonto_nr);

// The fields every entry form reads from its controls of the same names: text, amount and its
// currency, the credit and interest boxes, tax category, voucher number, the companion's part
// and the car data.
template <class Form>
void gemeinsame_felder_lesen(const Form& w, Buchungs_formular::Felder& f)
{
    f.text = w.Texteingabe->text();
    f.betrag = w.Betragseingabe->text();
    f.waehrung = w.Waehrungswahl->currentData().toString();
    f.gutschrift = w.Gutschrift->isChecked();
    f.zinsbuchung = w.Zinsbuchung->isChecked();
    f.steuer = w.steuer_pop_up->currentData().toString();
    f.beleg_nr = w.Belegnr->text();
    f.aktiendaten_flag = w.aktiendaten_flag;
    if (w.waehrungs_betrag_fenster)
        w.waehrungs_betrag_fenster->felder_lesen(f, w.aktiendaten_flag);
    f.autodaten = Dienstprogramme::auto_benzin_daten_erstellen(w.gefahrene_strecke->text(), w.Streckenwahl->currentIndex(),
                                                              w.getankte_liter->text(), w.Liter_Meilen->currentIndex(),
                                                              w.autodaten_flag);
}

// The clearing steps every entry form shares, on its controls of the same names: text and
// amount (an emptied amount is no new amount to check), the interest box, tax category and
// voucher number always; with voll (the form's "Kein Löschen" box not ticked) also the credit
// box and the date. A credit tick left from the last booking would reverse the next one.
template <class Form>
void felder_leeren(Form& w, bool voll)
{
    w.Texteingabe->clear();
    {
        const QSignalBlocker ruhe(w.Betragseingabe);
        w.Betragseingabe->clear();
    }
    w.Zinsbuchung->setChecked(false);
    if (w.steuer_pop_up->count() > 0)
        w.steuer_pop_up->setCurrentIndex(0);
    w.Belegnr->clear();
    if (voll) {
        w.Gutschrift->setChecked(false);
        w.Datumeingabe->clear();
    }
}

// A click on the credit box that asked for an: while an item is chosen (position above 0) a
// click against the credit rule beeps and the box goes back.
void gutschrift_geklickt(QCheckBox* box, bool an, int haushaltstyp_index, int einnahmen_flag, bool rueckbuchung);

// The car units of the entry setting Felder_dim::Liter_meilen_eingabe: 0 km and litres,
// 1 miles and US gallons, 2 miles and litres, 3 km and US gallons. Each box keeps its row as
// "vorher" for the Shift conversion; no signal is raised.
void einheiten_waehlen(QComboBox* strecke, QComboBox* menge);

// Row zeile chosen in a car unit pop-up for feld (menge: the fuel amount, else the distance):
// with umrechnen the typed value is converted; a value that cannot be is reported and the
// unit it had chosen again.
void einheit_gewechselt(QComboBox* box, QLineEdit* feld, bool menge, int zeile, bool umrechnen);

// The date pop-up: today and the 14 days before it, no row chosen; a chosen row goes into
// the date field and the focus moves on to the text field.
void datum_pop_up_einrichten(QComboBox* pop_up, QLineEdit* datum, QLineEdit* text);

// Return and Enter press ok, Escape presses abbrechen when the focused control within bereich
// leaves the key to its form, as a dialog's default and cancel buttons take it (for a form that
// lies in a window which is no dialog).
void tasten_einrichten(QWidget* bereich, QPushButton* ok, QPushButton* abbrechen);

// A new choice in the booking-currency pop-up: with Shift held a typed amount is converted; a
// wrong amount is reported and the former currency chosen again without a new event.
void waehrung_gewaehlt(QComboBox* wahl, QLineEdit* betrag, QString& waehrung);

// The base data (accounts, items, currencies) changed: every open form refills its pop-ups.
// The editors call it once the change is in the year.
void basisdaten_geaendert();
// neu_belegen runs after each change of the base data for as long as fenster lives.
void bei_basisdaten_aenderung(QObject* fenster, std::function<void()> neu_belegen);

// belegen refills the pop-ups (or lists); then each row chosen before is chosen again, in the
// order given, by its number (a list's column 1), else by its text, so that the window's
// handlers run as for the user's choice. A row that is gone leaves belegen's choice.
void wahl_behalten(std::initializer_list<QComboBox*> boxen, const std::function<void()>& belegen);
void wahl_behalten(std::initializer_list<QTreeWidget*> listen, const std::function<void()>& belegen,
                   void (*waehlen)(QTreeWidget*, int));

} // namespace formular_begleiter
