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
#include <QPointer>
#include <QString>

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

// A new choice in the booking-currency pop-up: with Shift held a typed amount is converted; a
// wrong amount is reported and the former currency chosen again without a new event.
void waehrung_gewaehlt(QComboBox* wahl, QLineEdit* betrag, QString& waehrung);

} // namespace formular_begleiter
