// The booking change window's choice of year, month and account, the month search and the
// list of the bookings found, kept row for row in step with the found list.
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_namen.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/fenster/listen_spalten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/accounts/aenderungs_suche.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

// Several signals wired here also fire when code, not the user, changes a control:
// itemSelectionChanged, currentIndexChanged and textChanged. Methods that refill the list or the
// boxes therefore hold a QSignalBlocker and call the handler themselves when its work is wanted.
// QComboBox::activated reports only a choice by the user, so the currency and unit boxes can be
// set from code without running their handlers.
void edit_auswahl::controls_verbinden()
{
    connect(anzeige, &QTreeWidget::itemSelectionChanged, this, [this] { anzeige_Change(); });
    connect(anzeige, &QTreeWidget::itemDoubleClicked, this, [this] { bearbeite_gewaehlten_posten(); });
    connect(auswahl, &QComboBox::currentIndexChanged, this, [this] { auswahl_Change(); });
    connect(jahr, &QComboBox::currentIndexChanged, this, [this] { jahr_Change(); });
    connect(monat, &QComboBox::currentIndexChanged, this, [this] { monat_Change(); });
    connect(Posten_suchen, &QPushButton::clicked, this, [this] { Posten_suchen_Action(); });
    connect(Betragseingabe, &QLineEdit::textChanged, this, [this] { check_planen(); });
    connect(Betragseingabe, &QLineEdit::editingFinished, this, [this] { check_planen(); });
    connect(Waehrungswahl, &QComboBox::activated, this, [this] { Waehrungswahl_Change(); });
    // Both unit boxes share one handler. The lambda binds the field that belongs to the box and
    // whether it holds a quantity (true) or a distance (false), and activated adds the chosen row.
    const auto einheit = [this](QComboBox* box, QLineEdit* feld, bool menge) {
        connect(box, &QComboBox::activated, this,
                [this, box, feld, menge](int r) { einheit_Change(box, feld, menge, r); });
    };
    einheit(Streckenwahl, gefahrene_strecke, false);
    einheit(Liter_Meilen, getankte_liter, true);
    formular_begleiter::popupformular_verbinden(this);
    connect(ende_der_bearbeitung, &QPushButton::clicked, this, [this] { ende_der_bearbeitung_Action(); });
    connect(waehrung_setzen, &QTimer::timeout, this, [this] { waehrung_setzen_Action(); });
    connect(checke_waehrungsbetraege, &QTimer::timeout, this, [this] { checke_waehrungsbetraege_Action(); });
    connect(bearbeitung, &QTimer::timeout, this, [this] { bearbeitung_Action(); });
    // The lookup captures nothing and asks for the open instance at each call, so it holds no
    // pointer to this window that could outlive it.
    Fensterbearbeitung::fenster_suche_setzen(QStringLiteral("edit"), []() -> Fensterbearbeitung::Gefundene_buchungen_fenster* {
        return offene_instanz();
    });
}

such_ergebnisse* edit_auswahl::suchergebnis() { return Buchungs_bearbeitung::ergebnis(suchergebnis_index); }

// The two flags combine as an exclusive or: the previous year is taken when exactly one of them is
// set. With both set, a form that belonged to the previous year shows the lists of speicher again.
KAVELO_daten* edit_auswahl::formular_jahr() const
{
    if (!speicher)
        return nullptr;
    // After a failed year check the form shows the other year's lists.
    const bool vorjahr = jahres_flag_geaendert ? !vorjahres_flag : vorjahres_flag;
    return vorjahr ? BF::vorjahr_bereit(*speicher) : speicher;
}

KAVELO_daten* edit_auswahl::jahr_der_buchung(int datum) const
{
    if (!speicher)
        return nullptr;
    // Dates are whole numbers in the form yyyymmdd, so 20240315 / 10000 gives the year 2024.
    const int j = datum / 10000;
    if (j == speicher->gueltiges_jahr)
        return speicher;
    // If the previous year can't be made ready, the search goes on below among the loaded years
    // instead of ending here.
    if (j == speicher->gueltiges_jahr - 1)
        if (KAVELO_daten* v = BF::vorjahr_bereit(*speicher))
            return v;
    // The position found is checked against the size of the list and for an empty slot. Whatever
    // fails falls back to speicher, so with speicher set the result is not null.
    const int p = Buchungs_bearbeitung::suche_jahr(j, false);
    auto& liste = Felder_dim::haushalts_daten;
    return p >= 0 && p < static_cast<int>(liste.size()) && liste[static_cast<std::size_t>(p)]
               ? liste[static_cast<std::size_t>(p)].get()
               : speicher;
}

// Fills a row that already exists; adding one is left to bringe_ins_fenster. The booking is read
// through its own year's data, because the found list may name a booking of a year other than
// speicher's.
void edit_auswahl::zeile_schreiben(int zeile, const index_datum& buchung)
{
    KAVELO_daten* j = jahr_der_buchung(buchung.datum);
    QTreeWidgetItem* item = anzeige->topLevelItem(zeile);
    if (!j || !item)
        return;
    listen_spalten::buchungs_zellen_setzen(
        item, buchungs_texte(j->zerlege_datensatz(buchung, 1, waehrung), listen_spalten::buchungs_felder(anzeige)));
    listen_spalten::zeile_ausrichten(item);
    // The record number travels with the row as text, so anyone reading it back has to convert it.
    item->setData(0, Qt::UserRole, QString::number(buchung.datensatz_nummer));
}

// A negative row rebuilds the whole list; any other writes a single row. With five rows shown, row
// 5 is appended if its booking exists, while row 6 is refused because it would leave a gap.
void edit_auswahl::bringe_ins_fenster(int zeile)
{
    such_ergebnisse* e = suchergebnis();
    if (!e)
        return;
    auto& liste = e->gefundene_daten;
    // Clearing the list would otherwise report a changed selection, and anzeige_Change would then
    // let go of the loaded booking.
    const QSignalBlocker ruhe(anzeige);
    if (zeile < 0) {
        anzeige->clear();
        // Empty entries leave the found list before the rows are built. A skipped entry would
        // shift the rows after it against their bookings.
        std::erase(liste, nullptr);
        for (const auto& b : liste) {
            new QTreeWidgetItem(anzeige);
            zeile_schreiben(anzeige->topLevelItemCount() - 1, *b);
        }
        return;
    }
    // A row beyond the list or without its booking is not written.
    if (zeile >= static_cast<int>(liste.size()) || !liste[static_cast<std::size_t>(zeile)] ||
        zeile > anzeige->topLevelItemCount())
        return;
    if (zeile == anzeige->topLevelItemCount())
        new QTreeWidgetItem(anzeige);
    zeile_schreiben(zeile, *liste[static_cast<std::size_t>(zeile)]);
}

// Unlike bringe_ins_fenster, this does not append a row at the end. A negative row passes the test
// and rebuilds the whole list.
void edit_auswahl::zeile_neu_schreiben(int zeile)
{
    if (zeile < anzeige->topLevelItemCount())
        bringe_ins_fenster(zeile);
}

// Takes only the visible row away; the found list is not touched, so its matching entry has to be
// removed separately to keep both in step.
void edit_auswahl::zeile_entfernen(int zeile)
{
    if (zeile < 0 || zeile >= anzeige->topLevelItemCount())
        return;
    const QSignalBlocker ruhe(anzeige);
    // takeTopLevelItem hands ownership of the item to the caller, which is why it is deleted here.
    delete anzeige->takeTopLevelItem(zeile);
    // Rows behind the removed one move up: with row 5 loaded and row 2 removed, the index becomes
    // 4.
    if (anzeige_index > zeile)
        --anzeige_index;
}

// Looks for the loaded booking by identity first and by its record number only when that pointer
// is not in the list. Returns -1 when nothing is loaded or there is no result.
int edit_auswahl::gefundene_position() const
{
    such_ergebnisse* e = Buchungs_bearbeitung::ergebnis(suchergebnis_index);
    if (!e || !gewaehlter_datensatzn)
        return -1;
    const auto& liste = e->gefundene_daten;
    const auto it = std::find(liste.begin(), liste.end(), gewaehlter_datensatzn);
    if (it != liste.end())
        return static_cast<int>(it - liste.begin());
    return Buchungs_bearbeitung::suche_buchungs_nr_aus_ergebnis(suchergebnis_index,
                                                                gewaehlter_datensatzn->datensatz_nummer);
}

// While jahres_flag_geaendert is set, only the form's boxes are refilled. The search's account
// choice and the found list then stay as they are.
void edit_auswahl::pop_ups_neu_belegen(bool vorjahr)
{
    KAVELO_daten* d = speicher ? (vorjahr ? BF::vorjahr_bereit(*speicher) : speicher) : nullptr;
    if (!d)
        return;
    const Fensterbearbeitung::Popup konten = BF::konten_pop_up(*d, false);
    if (!jahres_flag_geaendert) {
        const QSignalBlocker ruhe(auswahl);
        auswahl->clear();
        // Row 0 is the household with tag 0 and the accounts follow from row 1. suche_daten relies
        // on this order.
        auswahl->addItem(KD::k_txt_haushalt(), 0);
        for (const auto& z : konten.zeilen)
            auswahl->addItem(z.text, z.tag.toInt());
    }
    formular_pop_ups_belegen(*d, konten);
    if (!jahres_flag_geaendert) {
        const QSignalBlocker ruhe(auswahl);
        auswahl->setCurrentIndex(0);
    }
    // The choice was reset with signals blocked, so the handler is called by hand to empty the
    // list and free the search button.
    if (!jahres_flag_geaendert)
        auswahl_Change();
}

void edit_auswahl::basisdaten_neu_belegen()
{
    KAVELO_daten* d = speicher ? (vorjahres_flag ? BF::vorjahr_bereit(*speicher) : speicher) : nullptr;
    if (!d)
        return;
    // formular_pop_ups_belegen puts the boxes on their first row. The refill is therefore handed
    // to wahl_behalten together with the four boxes whose choice it concerns.
    formular_begleiter::wahl_behalten({haushaltsposten, untertyp, Quellkonto, Zielkonto},
                                      [this, d] { formular_pop_ups_belegen(*d, BF::konten_pop_up(*d, false)); });
    Fensterbearbeitung::waehrungen_neu_belegen(Waehrungswahl);
}

void edit_auswahl::formular_pop_ups_belegen(KAVELO_daten& d, const Fensterbearbeitung::Popup& konten)
{
    {
        const QSignalBlocker r1(Quellkonto), r2(Zielkonto), r3(haushaltsposten);
        Quellkonto->clear();
        Zielkonto->clear();
        // The extra first row shifts the target accounts by one: the account in row 0 of
        // Quellkonto stands in row 1 of Zielkonto. Compare the two by tag, not by row.
        Zielkonto->addItem(allgemeine_text_definitionen::k_txt_kein_typ(), 0);
        for (const auto& z : konten.zeilen) {
            Quellkonto->addItem(z.text, z.tag.toInt());
            Zielkonto->addItem(z.text, z.tag.toInt());
        }
        haushaltsposten->clear();
        haushaltsposten->addItem(allgemeine_text_definitionen::k_txt_kein_typ(), 0);
        for (const BF::Listen_zeile& z : BF::haushalts_zeilen(d))
            haushaltsposten->addItem(z.text, z.nr);
        // Quellkonto has no row of its own for "none", so without accounts it is left with no
        // choice at all.
        Quellkonto->setCurrentIndex(Quellkonto->count() > 0 ? 0 : -1);
        Zielkonto->setCurrentIndex(0);
        haushaltsposten->setCurrentIndex(0);
    }
    // The handlers run as for a choice of row 0.
    Quellkonto_Change();
    Zielkonto_Change();
    haushaltsposten_Change();
}

void edit_auswahl::anderes_jahr(int j)
{
    if (j == gewaehltes_jahr)
        return;
    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : aktuelles_jahr;
    {
        const QSignalBlocker ruhe(monat);
        if (j < heute) {
            vorjahres_flag = true;
            monat->setCurrentIndex(11);
        } else {
            vorjahres_flag = false;
            const int datum = Felder_dim::datumf ? Dienstprogramme::laufendes_datum() : 0;
            // The month is cut out of the date: 20240315 / 100 % 100 is 3, which is row 2. Without
            // a date the value 0 is raised to 1, so January is chosen.
            monat->setCurrentIndex(std::clamp(datum / 100 % 100, 1, 12) - 1);
        }
    }
    {
        const QSignalBlocker ruhe(jahr);
        // Row 0 is the current year and row 1 the previous one; any older year also lands on row
        // 1.
        jahr->setCurrentIndex(std::clamp(heute - j, 0, 1));
    }
    pop_ups_neu_belegen(vorjahres_flag);
    eingabefelder_loeschen();
    // Recorded only after the refill, so the calls above still find the former year here.
    gewaehltes_jahr = j;
    Posten_suchen->setEnabled(true);
}

void edit_auswahl::anzeige_Change()
{
    if (!anzeige->selectedItems().isEmpty()) {
        bearbeite_gewaehlten_posten();
        return;
    }
    // A row deselected while a booking is loaded lets the booking go.
    if (anzeige_index >= 0 || gewaehlter_datensatzn) {
        eingabefelder_loeschen();
        gewaehlter_datensatzn = nullptr;
    }
}

void edit_auswahl::auswahl_Change()
{
    if (!gestartet_flag)
        return;
    Posten_suchen->setEnabled(true);
    liste_leeren();
}

void edit_auswahl::liste_leeren()
{
    // List and found list empty together, so that row i keeps naming found booking i; a
    // booking loaded from the list is let go with it.
    if (gewaehlter_datensatzn) {
        eingabefelder_loeschen();
        // The pointer is dropped before the found list is emptied, so that it does not go on
        // naming an entry that has left.
        gewaehlter_datensatzn = nullptr;
    }
    {
        const QSignalBlocker ruhe(anzeige);
        anzeige->clear();
    }
    if (such_ergebnisse* e = suchergebnis())
        e->ergebnisse_leeren();
}

void edit_auswahl::jahr_Change()
{
    if (gestartet_flag) {
        const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : aktuelles_jahr;
        // Without the previous year's data the window stays in the current year.
        if (jahr->currentIndex() == 1 && speicher && !BF::vorjahr_bereit(*speicher)) {
            const QSignalBlocker ruhe(jahr);
            // Set back with signals blocked; otherwise this handler would be entered again for row
            // 0.
            jahr->setCurrentIndex(0);
            Dienstprogramme::fehler(Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden());
        } else {
            // The row counts years backwards: in 2024, row 0 gives 2024 and row 1 gives 2023.
            anderes_jahr(heute - jahr->currentIndex());
        }
    }
    Posten_suchen->setEnabled(true);
}

void edit_auswahl::monat_Change()
{
    Posten_suchen->setEnabled(true);
    if (gestartet_flag)
        liste_leeren();
}

void edit_auswahl::Posten_suchen_Action()
{
    suche_daten();
    // The button stays off until the year, month or account changes, as the same search would only
    // repeat the list.
    Posten_suchen->setEnabled(false);
}

void edit_auswahl::suche_daten()
{
    such_ergebnisse* e = suchergebnis();
    if (!e)
        return;
    // The search replaces the list: a booking loaded from it is let go first.
    if (gewaehlter_datensatzn) {
        eingabefelder_loeschen();
        gewaehlter_datensatzn = nullptr;
    }
    const int konto = auswahl->currentIndex() > 0 ? auswahl->currentData().toInt() : 0;
    // The month box counts from 0 and the search from 1, so row 0 is month 1. Account 0 stands for
    // the household.
    Aenderungs_suche::monat_setzen(*e, gewaehltes_jahr, monat->currentIndex() + 1, konto);
    waehrung.clear();
    const QString fehler = Buchungs_bearbeitung::daten_suche(suchergebnis_index);
    // The rows are rebuilt before an error is shown, so the list matches the found list even when
    // the search failed.
    bringe_ins_fenster(-1);
    if (!fehler.isEmpty())
        Dienstprogramme::fehler(fehler);
}
