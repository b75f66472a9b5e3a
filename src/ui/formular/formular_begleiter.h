#pragma once
// What the entry forms share of their companion window and their currency pop-up: the
// companion shown for a loaded booking, read into the form's fields, and a new choice of the
// booking currency.
#include "core/base/dienstprogramme_auto.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <initializer_list>

class QWidget;

namespace formular_begleiter {

// The working year (the first year loaded), or none.
KAVELO_daten* arbeitsjahr();

// The entry windows' stored place number nr (x_y takes its four numbers), kept within the
// screen's free area; none when nothing readable is stored.
std::optional<QRect> gespeicherte_lage(int nr, std::array<int, 4>& x_y);

// The window sized breite × hoehe, without a maximise button, in the middle of the screen's free
// area.
void mittig_setzen(QWidget* fenster, int breite, int hoehe);

// The companion of the form, created as a child of eigentuemer when there is none, and shown.
waehrungs_betraege* zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer);
// The companion, created as a child of eigentuemer and shown when there is none; one there
// keeps whether it is seen.
waehrungs_betraege* begleiter(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer);
// Closes the companion and forgets it.
void schliessen(QPointer<waehrungs_betraege>& fenster);

// A loaded booking's stored further amounts and its share page; without either the companion
// closes (with further-currency rows in use it keeps only that page). zweites_waehrungsflag
// gains the rows whose amounts were found.
void buchung_zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer,
                    const Buchungs_formular::Geladene_buchung& g, int& zweites_waehrungsflag, int aktiendaten_flag,
                    int quellkonto_nr, int zielkonto_nr);

// Where a form's date, text and amount fields stand (window coordinates) and how wide its text is.
struct Kopf_lagen {
    QPoint datum;
    QPoint text;
    int text_breite;
    QPoint betrag;
};

// The date, text and amount fields made in box (window origin o) in that order, which is their
// Tab order: the date takes 10 characters, the amount is an amount field of 15. With anker the
// date keeps to the left, the text stretches and the amount keeps to the right.
void kopffelder_bauen(QLineEdit*& datum, QLineEdit*& text, QLineEdit*& betrag, QWidget* box, QPoint o,
                      const Kopf_lagen& l, fenster_layout::Anker_liste* anker);
template <class Form>
void kopffelder_bauen(Form& w, QWidget* box, QPoint o, const Kopf_lagen& l, fenster_layout::Anker_liste* anker)
{
    kopffelder_bauen(w.Datumeingabe, w.Texteingabe, w.Betragseingabe, box, o, l, anker);
}

// Where the car row's distance, its unit, the fuel amount and its unit stand.
struct Auto_lagen {
    QPoint strecke, streckenwahl, liter, einheit;
};

// The car row made in box in that order; with anker each keeps to the left and top.
void autofelder_bauen(QLineEdit*& strecke, QComboBox*& streckenwahl, QLineEdit*& liter, QComboBox*& einheit,
                      QWidget* box, QPoint o, const Auto_lagen& l, fenster_layout::Anker_liste* anker);
template <class Form>
void autofelder_bauen(Form& w, QWidget* box, QPoint o, const Auto_lagen& l, fenster_layout::Anker_liste* anker)
{
    autofelder_bauen(w.gefahrene_strecke, w.Streckenwahl, w.getankte_liter, w.Liter_Meilen, box, o, l, anker);
}

// The car row takes input only while its data are kept: for a fuel sub-item of a car item.
template <class Form>
void autodaten_setzen(Form& w, bool an)
{
    w.autodaten_flag = an;
    for (QWidget* c : std::initializer_list<QWidget*>{w.gefahrene_strecke, w.Streckenwahl, w.getankte_liter, w.Liter_Meilen})
        if (c)
            c->setEnabled(an);
}

// The fields every entry form reads from its controls of the same names: text, amount and its
// currency (by code), the credit and interest boxes, tax category, voucher number and the car data.
template <class Form>
void grundfelder_lesen(const Form& w, Buchungs_formular::Felder& f)
{
    f.text = w.Texteingabe->text();
    f.betrag = w.Betragseingabe->text();
    f.waehrung = Fensterbearbeitung::gewaehlte_waehrung(w.Waehrungswahl);
    f.gutschrift = w.Gutschrift->isChecked();
    f.zinsbuchung = w.Zinsbuchung->isChecked();
    f.steuer = w.steuer_pop_up->currentData().toString();
    f.beleg_nr = w.Belegnr->text();
    f.aktiendaten_flag = w.aktiendaten_flag;
    f.autodaten = Dienstprogramme::auto_benzin_daten_erstellen(w.gefahrene_strecke->text(), w.Streckenwahl->currentIndex(),
                                                              w.getankte_liter->text(), w.Liter_Meilen->currentIndex(),
                                                              w.autodaten_flag);
}

// The fields as above and the companion's part whenever there is a companion.
template <class Form>
void gemeinsame_felder_lesen(const Form& w, Buchungs_formular::Felder& f)
{
    grundfelder_lesen(w, f);
    if (w.waehrungs_betrag_fenster)
        w.waehrungs_betrag_fenster->felder_lesen(f, w.aktiendaten_flag);
}

// The companion's part only while it is shown, or while only its window is deactivated: a closed
// companion whose reference is not yet dropped gives nothing.
void begleiter_lesen(const waehrungs_betraege* z, bool fenster_deaktiv, int aktiendaten_flag,
                     Buchungs_formular::Felder& f);

// Date and the choices of a form whose item, sub-item and accounts are lists (each row's number in
// column 1, a sub-item's code as its data): no item is row 0, no target account row 0; with an
// item and no sub-item chosen the sub-item is ohne_untertyp.
void wahl_felder_lesen(Buchungs_formular::Felder& f, const QLineEdit* datum, const QTreeWidget* haushaltstyp,
                       const QTreeWidget* untertyp, const QTreeWidget* quellkonto, const QTreeWidget* zielkonto,
                       int ohne_untertyp);

// Date and the choices of a form whose item, sub-item and accounts are pop-ups holding the
// numbers: no item is row 0, no target account row 0; with no sub-item chosen it is 2.
void wahl_felder_lesen(Buchungs_formular::Felder& f, const QLineEdit* datum, const QComboBox* haushaltstyp,
                       const QComboBox* untertyp, const QComboBox* quellkonto, const QComboBox* zielkonto);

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

// The car row emptied, its units those of the entry setting.
template <class Form>
void autofelder_leeren(Form& w)
{
    einheiten_waehlen(w.Streckenwahl, w.Liter_Meilen);
    w.gefahrene_strecke->clear();
    w.getankte_liter->clear();
}

// Row zeile chosen in a car unit pop-up for feld (menge: the fuel amount, else the distance):
// with umrechnen the typed value is converted; a value that cannot be is reported and the
// unit it had chosen again.
void einheit_gewechselt(QComboBox* box, QLineEdit* feld, bool menge, int zeile, bool umrechnen);

// The source list of a list form without a choice: with a single account its row is chosen
// again through the window's waehlen and the missing account said, unless the lists stand
// still. True while a row is chosen.
bool quellkonto_gewaehlt(QTreeWidget* quellkonto, bool kein_update_flag, void (*waehlen)(QTreeWidget*, int));

// The date pop-up: today and the 14 days before it, no row chosen; a chosen row goes into
// the date field and the focus moves on to the text field.
void datum_pop_up_einrichten(QComboBox* pop_up, QLineEdit* datum, QLineEdit* text);

// Return and Enter press ok, Escape presses abbrechen when the focused control within bereich
// leaves the key to its form, as a dialog's default and cancel buttons take it (for a form that
// lies in a window which is no dialog).
void tasten_einrichten(QWidget* bereich, QPushButton* ok, QPushButton* abbrechen);

// The companion of a form for its amount and date p: it opens where the currencies (and with
// aktien the shares) ask for it, and an open one takes the rows for that amount and date with the
// form's currency, amount and date; zweites_waehrungsflag follows the rows. The open companion, or none.
waehrungs_betraege* zusatzzeilen_auffrischen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer,
                                             const Buchungs_formular::Betrag_und_datum& p, const QString& waehrung,
                                             const std::array<QString, 3>& posten_waehrungen,
                                             int& zweites_waehrungsflag, int aktien);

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

// The account check before storing: the dialog on jahr offers the accounts in the rows of the
// form's source and target choice (quelle, ziel), so that the rows handed back name the accounts
// confirmed; waehlen chooses them in the form, then weiter starts the storing.
void konten_abfragen(QWidget* fenster, KAVELO_daten& jahr, int quelle, int ziel,
                     std::function<void(int quelle, int ziel)> waehlen, QTimer* weiter);

// The forms whose item, sub-item and accounts are pop-ups (change window, booking review, import
// review): their pop-ups and the three buttons of the form, connected to their handlers of the
// same names.
template <class Form>
void popupformular_verbinden(Form* w)
{
    QObject::connect(w->Quellkonto, &QComboBox::currentIndexChanged, w, [w] { w->Quellkonto_Change(); });
    QObject::connect(w->Zielkonto, &QComboBox::currentIndexChanged, w, [w] { w->Zielkonto_Change(); });
    QObject::connect(w->haushaltsposten, &QComboBox::currentIndexChanged, w, [w] { w->haushaltsposten_Change(); });
    QObject::connect(w->untertyp, &QComboBox::currentIndexChanged, w, [w] { w->untertyp_Change(); });
    QObject::connect(w->buchung_loeschen, &QPushButton::clicked, w, [w] { w->buchung_loeschen_Action(); });
    QObject::connect(w->Formular_loeschen, &QPushButton::clicked, w, [w] { w->Formular_loeschen_Action(); });
    QObject::connect(w->buchen, &QPushButton::clicked, w, [w] { w->buchen_Action(); });
}

// An item chosen in a pop-up form (change window, booking review): the item side books in the
// household currency; without one it has no currency and the credit goes off.
template <class Form, class Jahr>
void posten_waehrung_setzen(Form& w, const Jahr* jahr, bool gewaehlt)
{
    if (gewaehlt && jahr) {
        w.posten_waehrungen[0] = jahr->haushalts_waehrung.trimmed();
        return;
    }
    w.posten_waehrungen[0].clear();
    w.guthaben_posten = 0;
    w.Gutschrift->setChecked(false);
}

// The loaded booking of a pop-up form deleted: the change goes through as one without a new
// booking, and the form is emptied.
template <class Form>
void geladene_loeschen(Form& w)
{
    w.datensatz_neu = nullptr;
    w.aenderung_bearbeiten();
    w.eingabefelder_loeschen();
}

// The forms whose item, sub-item and accounts are lists (booking entry, standing orders), on their
// members of the same names.

// The controls both connect alike to their handlers: the source, item and sub-item lists, the
// predefined texts, "Kein Löschen", the credit box, the three buttons (Return and Escape press the
// first two) and the two timers.
template <class Form>
void listenformular_verbinden(Form* w)
{
    QObject::connect(w->Quellkonto, &QTreeWidget::itemSelectionChanged, w, [w] { w->Quellkonto_Change(); });
    QObject::connect(w->Haushaltstyp, &QTreeWidget::itemSelectionChanged, w, [w] { w->Haushaltstyp_Change(); });
    QObject::connect(w->Untertyp, &QTreeWidget::itemSelectionChanged, w, [w] { w->Untertyp_Change(); });
    QObject::connect(w->feste_texte, &QComboBox::activated, w, [w](int r) { w->feste_texte_Change(r); });
    QObject::connect(w->kein_loeschen, &QCheckBox::toggled, w, [w](bool an) { w->loesche_flag = !an; });
    QObject::connect(w->Gutschrift, &QCheckBox::clicked, w, [w](bool an) { w->Gutschrift_Action(an); });
    QObject::connect(w->Eingabe_ok, &QPushButton::clicked, w, [w] { w->Eingabe_ok_Action(); });
    QObject::connect(w->EingabeEnde, &QPushButton::clicked, w, &QWidget::close);
    w->tasten_an(w->Eingabe_ok, w->EingabeEnde);
    QObject::connect(w->Loeschen, &QPushButton::clicked, w, [w] { w->Loeschen_Action(); });
    // The storing timer: stopped, the entry stored, the Shift mark dropped.
    QObject::connect(w->bearbeitung, &QTimer::timeout, w, [w] {
        w->bearbeitung->stop();
        w->bearbeite_eingabe();
        w->shift_key_flag = false;
    });
    QObject::connect(w->waehrung_setzen, &QTimer::timeout, w, [w] { w->waehrung_setzen_Action(); });
}

// The item and account lists refilled from jahr with the lists' handlers quiet, then no target
// account, no item and the first source account chosen as by the user.
template <class Form>
void listen_belegen(Form& w, KAVELO_daten& jahr)
{
    w.kein_update_flag = true;
    auswahl_listen::belegen(jahr, w.Haushaltstyp, w.Quellkonto, w.Zielkonto);
    w.kein_update_flag = false;
    Form::waehlen(w.Zielkonto, 0);
    Form::waehlen(w.Haushaltstyp, 0);
    Form::waehlen(w.Quellkonto, w.Quellkonto->topLevelItemCount() > 0 ? 0 : -1);
}

// The account check on the lists' rows; the confirmed rows are chosen as by the user before the
// storing starts.
template <class Form>
void listen_konten_abfragen(Form& w)
{
    if (!w.speicher)
        return;
    konten_abfragen(
        &w, w.eingabejahr(), auswahl_listen::zeile(w.Quellkonto), auswahl_listen::zeile(w.Zielkonto),
        [&w](int q, int z) {
            Form::waehlen(w.Quellkonto, q);
            Form::waehlen(w.Zielkonto, z);
        },
        w.bearbeitung);
}

// Row r of the predefined-text pop-up chosen, on the lists of jahr.
template <class Form>
void feste_texte_waehlen(Form& w, KAVELO_daten& jahr, int r)
{
    auswahl_listen::feste_texte_anwenden({w.feste_texte, w.Texteingabe, w.Betragseingabe, w.Quellkonto, w.Zielkonto,
                                          w.Haushaltstyp, w.Untertyp, &w.haushaltstyp_index, &Form::waehlen},
                                         jahr, r);
}

// The sub-item list of the chosen item (the fixed rows alone without an item or year); an income
// item ticks the credit box. True when the item's rows were filled.
template <class Form>
bool untertypen_neu(Form& w)
{
    if (w.haushaltstyp_index <= 0 || !w.speicher) {
        auswahl_listen::untertypen_kuerzen(w.Untertyp);
        return false;
    }
    auswahl_listen::untertypen_belegen(w.Untertyp, w.eingabejahr(), w.haushaltstyp_index);
    w.Gutschrift->setChecked(w.einnahmen_flag() > 0);
    return true;
}

// The list form in front on jahr for a new entry: its lists filled, its fields cleared.
template <class Form>
void fuer_neue_eingabe_zeigen(Form* w, KAVELO_daten& jahr)
{
    w->show();
    w->raise();
    w->activateWindow();
    w->speicher = &jahr;
    w->aenderungs_flag = false;
    w->formular_initialisieren();
    w->formular_loeschen();
}

// A sub-item chosen: with an item chosen the credit box follows the credit rule, row 1
// ("Rückbuchung") reversing it. Returns the chosen row, or -1.
template <class Form>
int untertyp_gewaehlt(Form& w)
{
    const int r = auswahl_listen::zeile(w.Untertyp);
    if (w.haushaltstyp_index > 0 && r >= 0)
        w.Gutschrift->setChecked(Buchungs_formular::gutschrift_nach_regel(w.einnahmen_flag(), r == 1));
    return r;
}

// After a change of the base data: the lists refilled keeping their choices, and the currencies.
template <class Form>
void listen_neu_belegen(Form& w)
{
    wahl_behalten({w.Haushaltstyp, w.Untertyp, w.Quellkonto, w.Zielkonto}, [&w] { w.pop_ups_neu_belegen(); },
                  &Form::waehlen);
    Fensterbearbeitung::waehrungen_neu_belegen(w.Waehrungswahl);
}

} // namespace formular_begleiter
