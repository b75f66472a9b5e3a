// The page "Buchungen" of the portfolio overview: the purchase and sale form, its further
// currencies, the recording and the depot's bookings of a year.
#include "ui/portfolio/depot_uebersicht.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/finance/depot_bestand.h"
#include "core/finance/depot_buchungen.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/untertyp_zeilen.h"
#include "core/program/buchungs_formular.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace {

namespace KD = Konstanten_definitionen;
namespace DT = Depot_konto_texte;
namespace AT = allgemeine_text_definitionen;
using fenster_layout::control;

const QPoint k_null(0, 0);

// Chooses the row whose item data is wert; row 0 when none has it.
void zeile_nach_wert(QComboBox* box, int wert)
{
    // findData gives -1 for an unknown value. With the codes 0, 3 and 7 in the box, wert 7 chooses
    // row 2 and wert 5 falls back to row 0; an empty box gets -1. The change signal goes out as
    // usual, so a caller that must not start the handlers has to block it.
    const int r = box->findData(wert);
    box->setCurrentIndex(r >= 0 ? r : (box->count() > 0 ? 0 : -1));
}

QLabel* beschriftung(QWidget* eltern, int links, int oben, int breite, const QString& text, int groesse = 0)
{
    auto* l = control<QLabel>(eltern, k_null, links, oben, breite, 18, groesse);
    l->setText(text);
    return l;
}

// Today, or the working year's current date when the clock lies before the working year.
int heute() { return Felder_dim::datumf ? Dienstprogramme::laufendes_datum() : 0; }

} // namespace

// Builds the controls with fixed coordinates, gives them their first contents and connects the
// signals at the very end, so that nothing set up here runs a handler while later controls do not
// exist yet.
void depot_uebersicht::erstelle_seite_buchungen(QWidget* s)
{
    GroupBox1 = control<QGroupBox>(s, k_null, 8, 4, 660, 226, 0);
    GroupBox1->setTitle(DT::k_txt_buchungs_daten());
    GroupBox3 = control<QGroupBox>(GroupBox1, k_null, 8, 20, 644, 100, 0);
    GroupBox3->setTitle(DT::k_txt_aktiendaten_zum_buchen());
    StaticText1[1] = beschriftung(GroupBox3, 10, 18, 100, KD::k_txt_datum());
    StaticText1[6] = beschriftung(GroupBox3, 120, 18, 100, KD::k_txt_text());
    StaticText1[8] = beschriftung(GroupBox3, 420, 18, 90, DT::k_txt_preis());
    StaticText1[9] = beschriftung(GroupBox3, 520, 18, 100, AT::k_txt_waehrung());
    eingabe[0] = control<QLineEdit>(GroupBox3, k_null, 10, 38, 100, 22, 12);
    eingabe[1] = control<QLineEdit>(GroupBox3, k_null, 120, 38, 290, 22, 12);
    eingabe[2] = control<QLineEdit>(GroupBox3, k_null, 420, 38, 90, 22, 12);
    waehrungseingabe[3] = control<QComboBox>(GroupBox3, k_null, 520, 38, 110, 22, 0);
    StaticText2 = beschriftung(GroupBox3, 10, 70, 80, Haushalts_eingabe_texte::k_txt_posten_aus(), 12);
    Jahreswahl = control<QComboBox>(GroupBox3, k_null, 92, 68, 140, 22, 0);
    Einbuchung = control<QRadioButton>(GroupBox3, k_null, 250, 68, 100, 22, 0);
    Einbuchung->setText(QStringLiteral("Einbuchung"));
    kauf = control<QRadioButton>(GroupBox3, k_null, 360, 68, 90, 22, 0);
    kauf->setText(DT::k_txt_kauf());
    verkauf = control<QRadioButton>(GroupBox3, k_null, 460, 68, 100, 22, 0);
    verkauf->setText(DT::k_txt_verkauf());
    // Booking-in is an operation the window does not offer.
    Einbuchung->setEnabled(false);
    Einbuchung->hide();

    // This group is a child of the page, not of GroupBox1, although it is drawn inside it:
    // GroupBox3 ends at 4 + 20 + 100 = 124, this group reaches from 126 to 194, and the buttons
    // begin at 4 + 194 = 198. It is created after GroupBox1 and therefore lies above it.
    konto_haushalts_daten = control<QGroupBox>(s, k_null, 16, 126, 644, 68, 0);
    konto_haushalts_daten->setTitle(DT::k_txt_haushalts_und_kontodaten());
    StaticText1[10] = beschriftung(konto_haushalts_daten, 4, 30, 126, DT::k_txt_verrechnungskonto());
    StaticText1[10]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    verrechnungskonto = control<QComboBox>(konto_haushalts_daten, k_null, 136, 28, 170, 22, 0);
    StaticText1[11] = beschriftung(konto_haushalts_daten, 318, 18, 110, KD::k_txt_haushaltstyp());
    haushaltsposten = control<QComboBox>(konto_haushalts_daten, k_null, 432, 16, 200, 22, 0);
    StaticText1[12] = beschriftung(konto_haushalts_daten, 318, 42, 110, KD::k_txt_untertyp());
    untertyp = control<QComboBox>(konto_haushalts_daten, k_null, 432, 40, 200, 22, 0);
    // First contents until pop_ups_neu_belegen and untertypen_belegen fill the boxes. Row 0 of the
    // household box is read as "no item", and the subtype code 2 is also what bearbeite_kauf takes
    // when no subtype row is chosen.
    haushaltsposten->addItem(QStringLiteral("Neuer Typ"), 0);
    untertyp->addItem(QStringLiteral("Neuer Typ"), 2);

    loeschen = control<QPushButton>(GroupBox1, k_null, 8, 194, 110, 26, 0);
    loeschen->setText(AT::k_txt_loeschen());
    kurse_korrigieren = control<QPushButton>(GroupBox1, k_null, 126, 194, 200, 26, 0);
    kurse_korrigieren->setText(DT::k_txt_buchungskurse_korrigieren());
    formular_loeschen = control<QPushButton>(GroupBox1, k_null, 400, 194, 120, 26, 0);
    formular_loeschen->setText(Kontodaten_texte::k_txt_formular_loeschen());
    kaufen = control<QPushButton>(GroupBox1, k_null, 530, 194, 120, 26, 0);
    kaufen->setText(AT::k_txt_buchen());
    loeschen->setEnabled(false);
    kurse_korrigieren->setEnabled(false);

    anzeige_buchungen = control<QTreeWidget>(s, k_null, 8, 236, 660, 168, 10);
    anzeige_buchungen->setRootIsDecorated(false);
    // Columns 0 to 5 are for reading. Column 6 has no heading and carries the key from which
    // schluessel_position finds the booking in the search result again.
    anzeige_buchungen->setColumnCount(7);
    anzeige_buchungen->setHeaderLabels({KD::k_txt_datum(), DT::k_txt_wertpapier(), DT::k_txt_k_v(), DT::k_txt_anzahl(),
                                        DT::k_txt_kaufkurs(), DT::k_txt_preis(), QString()});
    anzeige_buchungen->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    for (int c : {3, 4, 5})
        anzeige_buchungen->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    anzeige_buchungen->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige_buchungen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this the key column, being the last one, would be stretched over the remaining
    // width.
    anzeige_buchungen->header()->setStretchLastSection(false);
    anzeige_buchungen->setUniformRowHeights(true);

    // The order is built pair by pair, each call placing its second control behind its first. A
    // new control has to be put into the chain at its place, not just added at the end.
    setTabOrder(eingabe[0], eingabe[1]);
    setTabOrder(eingabe[1], eingabe[2]);
    setTabOrder(eingabe[2], waehrungseingabe[3]);
    setTabOrder(waehrungseingabe[3], kauf);
    setTabOrder(kauf, verkauf);
    setTabOrder(verkauf, Jahreswahl);
    setTabOrder(Jahreswahl, loeschen);
    setTabOrder(loeschen, formular_loeschen);
    setTabOrder(formular_loeschen, kaufen);
    setTabOrder(kaufen, kurse_korrigieren);
    setTabOrder(kurse_korrigieren, verrechnungskonto);
    setTabOrder(verrechnungskonto, haushaltsposten);
    setTabOrder(haushaltsposten, untertyp);
    setTabOrder(untertyp, anzeige_buchungen);

    // Year pop-up: the previous year is offered when the data begin before this year.
    Jahreswahl->addItem(AT::k_txt_aktuellen_jahr());
    Jahreswahl->addItem(AT::k_txt_vorjahr());
    // The row number is the number of years to go back: row 0 is the current year, row 1 the year
    // before. Jahreswahl_Change subtracts it directly, so the order of the rows matters.
    Jahreswahl->setCurrentIndex(0);
    // The first four characters of erstes_datum are the year. If the data begin in 2021 and the
    // current year is 2023, the choice is open; if they begin in 2023, it is locked. Without
    // datumf the second half is not evaluated.
    Jahreswahl->setEnabled(Felder_dim::datumf && Felder_dim::erstes_datum.left(4).toInt() < Dienstprogramme::laufendes_jahr());

    connect(Jahreswahl, &QComboBox::currentIndexChanged, this, &depot_uebersicht::Jahreswahl_Change);
    // clicked comes from the user's click and not from setChecked, so code that sets the kind of
    // booking itself must also enable the account group itself, as kauf_eingaben_belegen does.
    connect(kauf, &QRadioButton::clicked, this, &depot_uebersicht::art_gewaehlt);
    connect(verkauf, &QRadioButton::clicked, this, &depot_uebersicht::art_gewaehlt);
    connect(loeschen, &QPushButton::clicked, this, &depot_uebersicht::loeschen_Action);
    connect(formular_loeschen, &QPushButton::clicked, this, &depot_uebersicht::formular_loeschen_Action);
    connect(kaufen, &QPushButton::clicked, this, &depot_uebersicht::kaufen_Action);
    connect(kurse_korrigieren, &QPushButton::clicked, this, &depot_uebersicht::kurse_korrigieren_Action);
    connect(verrechnungskonto, &QComboBox::currentIndexChanged, this, &depot_uebersicht::verrechnungskonto_Change);
    connect(haushaltsposten, &QComboBox::currentIndexChanged, this, &depot_uebersicht::haushaltsposten_Change);
    connect(anzeige_buchungen, &QTreeWidget::itemSelectionChanged, this, &depot_uebersicht::anzeige_buchungen_Change);
    // A double click on the row already selected changes no selection; this connection loads that
    // booking into the form again all the same.
    connect(anzeige_buchungen, &QTreeWidget::itemDoubleClicked, this, &depot_uebersicht::anzeige_buchungen_Change);
}

void depot_uebersicht::art_gewaehlt()
{
    // This slot opens the group and does not lock it again when the choice is cleared.
    if (kauf->isChecked() || verkauf->isChecked())
        konto_haushalts_daten->setEnabled(true);
}

// --- Pop-ups of the form ---

void depot_uebersicht::pop_ups_neu_belegen()
{
    {
        // Clearing and filling would run the handler for intermediate states. The signals stay
        // blocked for both boxes and the handlers are called once below, when both are complete.
        const QSignalBlocker a(verrechnungskonto);
        Fensterbearbeitung::popup_fuellen(verrechnungskonto, Buchungs_formular::konten_pop_up(arbeitsjahr(), true));
    }
    {
        const QSignalBlocker a(haushaltsposten);
        haushaltsposten->clear();
        haushaltsposten->addItem(AT::k_txt_kein_typ(), 0);
        for (const auto& z : Buchungs_formular::haushalts_zeilen(arbeitsjahr()))
            haushaltsposten->addItem(z.text, z.nr);
        haushaltsposten->setCurrentIndex(0);
    }
    // Called by hand because the blocked signals did not report the new choice. They bring
    // gewaehltes_zielkonto_nr, the currencies and the flag into line with row 0.
    verrechnungskonto_Change();
    haushaltsposten_Change();
}

void depot_uebersicht::verrechnungskonto_Change()
{
    // Row 0 stands for no account and -1 for an empty box; both give the number 0, which in turn
    // empties the account's currency below.
    gewaehltes_zielkonto_nr = verrechnungskonto->currentIndex() >= 1 ? verrechnungskonto->currentData().toInt() : 0;
    // The clearing account's currency is read in the working year, also while the previous
    // year is listed.
    posten_waehrungen[2] = gewaehltes_zielkonto_nr != 0 ? Buchungs_formular::konto_waehrung(arbeitsjahr(), gewaehltes_zielkonto_nr)
                                                        : QString();
    checke_zusatzwaehrungsanzeige();
}

void depot_uebersicht::haushaltsposten_Change()
{
    const int nr = haushaltsposten->currentIndex() >= 1 ? haushaltsposten->currentData().toInt() : 0;
    // Comes before the currency check so that the subtype rows already belong to the new item.
    untertypen_belegen();
    if (nr == 0) {
        // Bit 0 of the flag and posten_waehrungen[0] belong together: the bit is set while a
        // household item is chosen. The other bits stay as they are, so 5 becomes 4 here and 4
        // becomes 5 in the other branch.
        zweites_waehrungsflag &= ~1;
        posten_waehrungen[0].clear();
    } else {
        zweites_waehrungsflag |= 1;
        posten_waehrungen[0] = arbeitsjahr().haushalts_waehrung;
    }
    checke_zusatzwaehrungsanzeige();
}

void depot_uebersicht::untertypen_belegen()
{
    const int nr = haushaltsposten->currentIndex() >= 1 ? haushaltsposten->currentData().toInt() : 0;
    // Without a household item the subtype rows shown so far stay in the box; they are not
    // cleared.
    if (nr == 0)
        return;
    KAVELO_daten& jahr = depotjahr();
    const QSignalBlocker sperre(untertyp);
    untertyp->clear();
    for (const auto& z : Untertyp_auswahl::untertyp_zeilen(jahr, jahr.nr_zu_index(KD::k_haus, nr)))
        untertyp->addItem(z.name, z.code);
    untertyp->setCurrentIndex(untertyp->count() > 0 ? 0 : -1);
}

// --- Clearing and filling the form ---

void depot_uebersicht::buchung_freigeben()
{
    // While alter_datensatz is set, this window holds the booking through edit_flag. The flag has
    // to be taken back before the pointer is dropped, otherwise the booking would stay locked for
    // every later attempt to load it.
    if (alter_datensatz)
        alter_datensatz->edit_flag = false;
    alter_datensatz.reset();
}

void depot_uebersicht::kaufeingabe_loeschen()
{
    // Read-only fields keep their text, as they are not the user's input.
    for (QLineEdit* f : eingabe)
        if (!f->isReadOnly())
            f->clear();
    Fensterbearbeitung::waehrung_vorgeben(waehrungseingabe[3], Felder_dim::e_landes_waehrung,
                                          [this] { waehrungseingabe_Change(3); });
    if (waehrungs_betrag_fenster) {
        waehrungs_betrag_fenster->eingabe_anzahl->clear();
        waehrungs_betrag_fenster->eingabe_kurs->clear();
        waehrungs_betrag_fenster->aktien_auswahl->setCurrentIndex(0);
    }
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusiveness is
    // therefore lifted for a moment, which leaves none of the three chosen.
    for (QRadioButton* r : {kauf, verkauf, Einbuchung}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    neuer_datensatz.reset();
    buchung_freigeben();
    gewaehltes_suchergebnis = -1;
    verrechnungskonto->setCurrentIndex(0);
    haushaltsposten->setCurrentIndex(0);
    // Clearing the selection leads through anzeige_buchungen_Change back into this method. The
    // test ends that round: on the second pass no row is selected any more.
    if (gewaehlte_zeile(anzeige_buchungen) >= 0)
        anzeige_buchungen->clearSelection();
}

void depot_uebersicht::formular_loeschen_Action()
{
    // If a row was selected, the signal has already emptied the form. The call below is needed for
    // the other case, input typed without a selected row, where no signal is sent.
    anzeige_buchungen->clearSelection();
    kaufeingabe_loeschen();
    loeschen->setEnabled(false);
}

void depot_uebersicht::kauf_eingaben_belegen(int zeile)
{
    QTreeWidgetItem* item = anzeige_buchungen->topLevelItem(zeile);
    if (!item || !suchergebnis)
        return;
    // The key is turned into a position in gefundene_daten. It is checked against the present
    // size, and a position outside leaves b empty, which is treated below like a booking that is
    // gone.
    const int p = depot_buchungen::schluessel_position(item->text(6));
    buchungs_zeiger b;
    if (p >= 0 && p < static_cast<int>(suchergebnis->gefundene_daten.size()))
        b = suchergebnis->gefundene_daten[static_cast<std::size_t>(p)];
    if (!b || b->edit_flag) {
        // Held by another window (or gone): nothing is taken, the form stays as it is.
        gewaehltes_suchergebnis = -1;
        // Just the pointer is dropped. The edit_flag found set belongs to whoever holds the
        // booking and must not be cleared from here.
        alter_datensatz.reset();
        return;
    }
    gewaehltes_suchergebnis = p;
    // From here on this window holds the booking until buchung_freigeben or one of the recording
    // and deleting steps lets it go.
    b->edit_flag = true;
    alter_datensatz = b;
    const depot_kauf::Geladen g = depot_kauf::laden(*b, gewaehlte_interne_kto_nr);
    eingabe[0]->setText(g.datum);
    Fensterbearbeitung::aktiendaten_fenster_belegen(g.aktien_daten, *kaufbegleiter());
    waehrung = g.waehrung;
    Fensterbearbeitung::waehrung_vorgeben(waehrungseingabe[3], waehrung, [this] { waehrungseingabe_Change(3); });
    // The household item must come before the subtype: its handler refills the subtype box, and a
    // subtype chosen earlier would be lost.
    zeile_nach_wert(haushaltsposten, g.haushaltsposten);
    zeile_nach_wert(untertyp, g.untertyp);
    (g.art == depot_kauf::Art::verkauf ? verkauf : kauf)->setChecked(true);
    // setChecked above does not send clicked, so art_gewaehlt does not run and the group is
    // enabled here.
    konto_haushalts_daten->setEnabled(true);
    zeile_nach_wert(verrechnungskonto, g.verrechnungskonto);
    eingabe[1]->setText(g.text);
    eingabe[2]->setText(g.preis);
    // The handlers started above may have run this check while the price field still held the old
    // text. It is repeated now that date, price and currencies belong to the same booking.
    checke_zusatzwaehrungsanzeige();
}

// --- Recording ---

void depot_uebersicht::kaufen_Action()
{
    // Purchase and sale need a clearing account, and row 0 is not one. Without an account just the
    // booking-in goes on; otherwise the user gets the message and the form stays filled.
    if (verrechnungskonto->currentIndex() < 1) {
        if (Einbuchung->isChecked())
            bearbeite_einbuchung();
        else
            fehler_zeigen(KD::fehler_nr_kein_zielkto_haushaltstyp());
        return;
    }
    bearbeite_kauf();
}

void depot_uebersicht::bearbeite_kauf()
{
    depot_kauf::Formular f;
    f.datum = eingabe[0]->text();
    f.text = eingabe[1]->text();
    f.preis = eingabe[2]->text();
    f.waehrung = Fensterbearbeitung::gewaehlte_waehrung(waehrungseingabe[3]);
    // With neither button checked the kind is keine, and the decision on it is left to
    // depot_kauf::buchen.
    f.art = kauf->isChecked() ? depot_kauf::Art::kauf
                              : (verkauf->isChecked() ? depot_kauf::Art::verkauf : depot_kauf::Art::keine);
    f.verrechnungskonto = gewaehltes_zielkonto_nr;
    f.haushaltsposten = haushaltsposten->currentIndex() >= 1 ? haushaltsposten->currentData().toInt() : 0;
    f.untertyp = untertyp->currentIndex() >= 0 ? untertyp->currentData().toInt() : 2;
    f.begleiter = true;
    Buchungs_formular::Felder gelesen;
    // The further currency amounts and the share data are typed in the companion window, so its
    // fields are read here and joined with those of the page.
    kaufbegleiter()->felder_lesen(gelesen, 1);
    f.zusatz = gelesen.zusatz;
    // An investment account's share page is locked: the booking takes its fund and the price
    // of the day from the account and the price history.
    if (!investment_kto_flag)
        f.aktien_daten = gelesen.aktien_daten;

    // Remembered now because alter_datensatz is emptied after a successful booking, while the
    // choice between searching again and sorting in still depends on it.
    const bool aenderung = alter_datensatz != nullptr;
    const depot_kauf::Ergebnis r = depot_kauf::buchen(arbeitsjahr(), f, gewaehlte_interne_kto_nr, alter_datensatz);
    neue_daten = r.satz;
    // On failure the method ends before anything is reset: the input and the held booking remain,
    // so the user can correct the form and record again.
    if (!r.gebucht) {
        fehler_anzeige(neue_daten);
        return;
    }
    neuer_datensatz = r.buchung;
    alter_datensatz.reset();
    // A change can move the booking within the index, and a booking of another year than the
    // one listed is not in the list: the found list is searched again.
    if (aenderung || r.buchung->datum / 10000 != m_eingabe_jahr)
        buchungs_daten_holen();
    else
        sortiere_ein(r.buchung);
    // The steps above change the search result but not the tree. The rows are built anew from the
    // result, which also renews the keys in column 6.
    stelle_buchungen_dar();
    depot_anzeige_belegen();
    if (r.watchlist_geaendert)
        watchlist_belegen();
    kaufeingabe_loeschen();
}

void depot_uebersicht::fehler_anzeige(const zerlegter_datensatz& satz)
{
    fehleranzeige::buchungsfehler_zeigen(this, satz.e_fehler, !waehrungs_betrag_fenster.isNull());
}

void depot_uebersicht::loeschen_Action()
{
    if (!alter_datensatz)
        return;
    const buchungs_zeiger b = alter_datensatz;
    // Emptied before the deletion, so that refreshing the lists below does not find the form still
    // holding a booking that may be gone.
    alter_datensatz.reset();
    const bool geloescht = depot_kauf::loeschen(arbeitsjahr(), b);
    // Taken back whether or not the deletion succeeded; a booking that is still there would
    // otherwise stay locked.
    b->edit_flag = false;
    loeschen->setEnabled(false);
    neue_aktien_daten();
    // A booking another window removed in the meantime is no longer there to delete.
    if (!geloescht)
        fehler_zeigen(KD::fehler_nr_posten_nicht_gefunden());
}

void depot_uebersicht::bearbeite_einbuchung()
{
    const QString aktien = aktienverwaltung::aktien_daten_holen(kaufbegleiter()->aktien_seite());
    const depot_kauf::Einbuchung r =
        depot_kauf::einbuchen(arbeitsjahr(), gewaehlte_interne_kto_nr, eingabe[0]->text(), eingabe[2]->text(),
                              Fensterbearbeitung::gewaehlte_waehrung(waehrungseingabe[3]), aktien);
    // Without a holding the booking-in has failed; the error is shown and the form keeps its
    // input.
    if (!r.bestand) {
        fehler_anzeige(r.fehler);
        return;
    }
    depot_anzeige_belegen();
    kaufeingabe_loeschen();
    // The main window need not offer this interface; the cast then gives null and the step is
    // skipped. The listing is brought up to date if at least one listing window is open.
    if (auto* liste = dynamic_cast<Buchungsliste_verbindung*>(arbeitsjahr().haupt_window))
        if (Felder_dim::anzahl_auflistungs_fenster >= 1)
            liste->auflistung_aufdatieren_starten();
}

// --- Currencies ---

void depot_uebersicht::waehrungseingabe_Change(int index)
{
    // fenster_update is the switch that holds back currency handling while the form is being
    // refilled, for example in arbeitsjahr_gewechselt.
    if (!fenster_update)
        return;
    if (index == 0) {
        waehrung = Fensterbearbeitung::gewaehlte_waehrung(waehrungseingabe[0]);
    } else if (index == 3) {
        // The currency is settled first, because the check that follows reads waehrung.
        formular_begleiter::waehrung_gewaehlt(waehrungseingabe[3], eingabe[2], waehrung);
        checke_zusatzwaehrungsanzeige();
    }
}

void depot_uebersicht::checke_zusatzwaehrungsanzeige()
{
    if (!fenster_update)
        return;
    // The check works on copies of the rows and the flag. They are taken over after it has
    // succeeded; on an error the window and zweites_waehrungsflag keep their former state.
    Buchungs_formular::Waehrungen w{waehrung, posten_waehrungen, zweites_waehrungsflag};
    zusatz_betraege::Zeilen zeilen = waehrungs_betrag_fenster ? waehrungs_betrag_fenster->zeilen() : zusatz_betraege::Zeilen{};
    const depot_kauf::Pruefung p = depot_kauf::zusatzwaehrungen_pruefen(zeilen, w, eingabe[2]->text(), eingabe[0]->text());
    if (!p.fehler.isEmpty()) {
        fehler_zeigen(p.fehler);
        return;
    }
    zweites_waehrungsflag = w.zweites_waehrungsflag;
    const bool seite = tabpanel1->currentIndex() == 1;
    if (zweites_waehrungsflag > 0) {
        // Has to be read before kaufbegleiter() is called, since the companion window exists
        // afterwards and would no longer count as new.
        const bool neu = waehrungs_betrag_fenster.isNull();
        waehrungs_betraege* b = kaufbegleiter();
        // With tab 1 in front the mode is set each time and the window shown. On another tab a new
        // window gets mode 1 and is shown, while an existing one just receives the rows and keeps
        // its mode and visibility.
        if (seite) {
            b->setze_anzeige_modus(investment_kto_flag ? 6 : 2);
        } else if (neu) {
            b->setze_anzeige_modus(1);
        }
        b->zeilen_setzen(zeilen);
        if (seite || neu)
            b->show();
    } else if (waehrungs_betrag_fenster) {
        // No further currency is left: the window is kept with its rows, goes to mode 4 for an
        // investment account and 0 otherwise, and is hidden unless tab 1 is in front.
        waehrungs_betrag_fenster->zeilen_setzen(zeilen);
        waehrungs_betrag_fenster->setze_anzeige_modus(investment_kto_flag ? 4 : 0);
        if (!seite)
            waehrungs_betrag_fenster->hide();
    }
    // The values go to the window when its mode is above 0. An investment account without a
    // further currency has mode 4 and gets them; another account in the same case has mode 0 and
    // does not.
    if (waehrungs_betrag_fenster && waehrungs_betrag_fenster->anzeige_modus() > 0) {
        waehrungs_betrag_fenster->waehrung = waehrung;
        waehrungs_betrag_fenster->e_betrag = p.betrag;
        waehrungs_betrag_fenster->e_datum = p.datum;
    }
}

// --- Bookings of the year ---

void depot_uebersicht::Jahreswahl_Change()
{
    if (!Felder_dim::datumf)
        return;
    // With 2024 as the current year, row 0 gives 2024 and row 1 gives 2023. An empty choice, -1,
    // is treated as row 0.
    anderes_jahr(Dienstprogramme::laufendes_jahr() - std::max(0, Jahreswahl->currentIndex()));
}

void depot_uebersicht::anderes_jahr(int jahr)
{
    // A year of 0 means that no year has been set yet. The same year again would just repeat the
    // search.
    if (m_eingabe_jahr == 0 || jahr == m_eingabe_jahr || !Felder_dim::datumf)
        return;
    const QString t = QString::number(jahr);
    KAVELO_daten& arbeit = arbeitsjahr();
    if (jahr != Dienstprogramme::laufendes_jahr()) {
        if (arbeit.voriges_jahr_geladen && arbeit.voriges_jahr) {
            m_eingabe_jahr = jahr;
            vorjahres_flag = true;
        } else {
            // The previous year is loaded on demand. If that fails, m_eingabe_jahr keeps its value
            // and vorjahres_flag becomes false, so the year listed so far remains.
            vorjahres_flag = arbeit.voriges_jahr_laden(t) && arbeit.voriges_jahr;
            if (vorjahres_flag)
                m_eingabe_jahr = jahr;
        }
    } else {
        vorjahres_flag = false;
        m_eingabe_jahr = Dienstprogramme::laufendes_jahr();
    }
    {
        // Brings the pop-up back to row 0 when loading failed. Blocked, because the change would
        // otherwise call Jahreswahl_Change from within this method.
        const QSignalBlocker sperre(Jahreswahl);
        Jahreswahl->setCurrentIndex(vorjahres_flag ? 1 : 0);
    }
    neue_aktien_daten();
}

void depot_uebersicht::arbeitsjahr_gewechselt()
{
    if (geschlossen_ || !Felder_dim::arbeitsjahr() || !Felder_dim::datumf)
        return;
    KAVELO_daten& arbeit = arbeitsjahr();
    const int jetzt = Dienstprogramme::laufendes_jahr();
    // The old working year is the previous year now: its bookings stay listed.
    const bool vorjahr = m_eingabe_jahr != jetzt && arbeit.voriges_jahr && arbeit.voriges_jahr_geladen &&
                         arbeit.voriges_jahr->gueltiges_jahr == m_eingabe_jahr;
    const bool liste_bleibt = vorjahr || m_eingabe_jahr == jetzt;
    // A booking held in the form stays while its year is listed and the data still hold it.
    int verworfen = 0;
    // The booking must be the very same object the search by date and number returns; another
    // object under the same number counts as lost.
    if (alter_datensatz &&
        (!liste_bleibt || Buchungs_bearbeitung::buchungs_nummer_suchen(alter_datensatz->datum,
                                                                       alter_datensatz->datensatz_nummer) != alter_datensatz)) {
        // Doubles as mark and message text: 0 means nothing was discarded, otherwise it is the
        // booking's year, 20231205 giving 2023. It is read before clearing the form empties
        // alter_datensatz.
        verworfen = alter_datensatz->datum / 10000;
        {
            // Clearing the form also clears the selection, whose signal would run the clearing a
            // second time.
            const QSignalBlocker sperre(anzeige_buchungen);
            kaufeingabe_loeschen();
        }
        loeschen->setEnabled(false);
    }
    if (!liste_bleibt)
        m_eingabe_jahr = jetzt;
    vorjahres_flag = vorjahr;
    {
        const QSignalBlocker sperre(Jahreswahl);
        Jahreswahl->setCurrentIndex(vorjahr ? 1 : 0);
        Jahreswahl->setEnabled(Felder_dim::erstes_datum.left(4).toInt() < jetzt);
    }

    // The depots, holdings, bookings and watch list of the new year; the rows chosen stay chosen
    // and the typed input with them.
    const int depot_nr = gewaehlte_interne_kto_nr;
    depots_belegen();
    if (depot_konten.empty()) {
        close();
        return;
    }
    // The depot is looked up by its number, as its row may differ in the new year. If it no longer
    // exists, findData gives -1 and the first depot is taken, which exists because the list is not
    // empty.
    const int zeile = std::max(0, Depotauswahl->findData(depot_nr));
    {
        const QSignalBlocker sperre(Depotauswahl);
        Depotauswahl->setCurrentIndex(zeile);
    }
    gewaehltes_depot = zeile;
    gewaehlte_interne_kto_nr = depot_konten[static_cast<std::size_t>(zeile)]->nr;
    // Held to the end of the method. Emptying a tree or choosing a row in it would otherwise run
    // the selection handlers, and anzeige_buchungen_Change would overwrite or clear the typed
    // input.
    const QSignalBlocker a(anzeige), b(anzeige_buchungen), c(anzeige_watchlist);
    // Switches the currency check off while boxes and lists are inconsistent. The former value is
    // put back near the end, so a window that was already held back stays so.
    const bool aktualisieren = std::exchange(fenster_update, false);
    const QString bestand = gewaehlter_schluessel_;
    depot_anzeige_belegen();
    QTreeWidgetItem* bestandszeile = nullptr;
    for (int r = 0; r < anzeige->topLevelItemCount() && bestand != QLatin1String("-1"); ++r)
        if (anzeige->topLevelItem(r)->text(9) == bestand)
            bestandszeile = anzeige->topLevelItem(r);
    if (bestandszeile) {
        anzeige->setCurrentItem(bestandszeile);
    } else {
        // The chosen holding is not in the new list. With the signals blocked no handler reacts to
        // that, so the inputs and buttons tied to it are reset here.
        zusatz_eingaben_loeschen();
        uebernehme_zusatzdaten->setEnabled(false);
        kaufen_verkaufen->setEnabled(false);
    }
    buchungs_daten_holen();
    stelle_buchungen_dar();
    // Positions can shift with the new search. The row of the held booking is found by comparing
    // the objects and gewaehltes_suchergebnis gets the new position; the form itself is not loaded
    // again.
    for (int r = 0; r < anzeige_buchungen->topLevelItemCount() && alter_datensatz && suchergebnis; ++r) {
        const int p = depot_buchungen::schluessel_position(anzeige_buchungen->topLevelItem(r)->text(6));
        if (p >= 0 && p < static_cast<int>(suchergebnis->gefundene_daten.size()) &&
            suchergebnis->gefundene_daten[static_cast<std::size_t>(p)] == alter_datensatz) {
            anzeige_buchungen->setCurrentItem(anzeige_buchungen->topLevelItem(r));
            gewaehltes_suchergebnis = p;
        }
    }
    // stelle_buchungen_dar has just set this flag if at least one row is marked; without one there
    // is nothing to correct.
    kurse_korrigieren->setEnabled(ausgabe_betrag_flag);
    // Read before the list is refilled. The pointer counts only while a row is chosen; -1 skips
    // the search below.
    const int beobachtet = gewaehlte_zeile(anzeige_watchlist) >= 0 ? watchlist_zeiger : -1;
    watchlist_belegen();
    for (int r = 0; r < anzeige_watchlist->topLevelItemCount() && beobachtet >= 0; ++r)
        if (depot_bestand::schluessel_teil(anzeige_watchlist->topLevelItem(r)->text(4), 1) == beobachtet) {
            anzeige_watchlist->setCurrentItem(anzeige_watchlist->topLevelItem(r));
            watchlist_zeiger = beobachtet;
            watch_list_loeschen->setEnabled(true);
            watchlist_kaufen->setEnabled(true);
        }

    // The pop-ups of the form from the new year, their choices kept.
    const QVariant konto = verrechnungskonto->currentData();
    const QVariant posten = haushaltsposten->currentData();
    const QVariant unter = untertyp->currentData();
    // Puts both boxes on row 0, which is why the three choices were read beforehand.
    pop_ups_neu_belegen();
    {
        const QSignalBlocker s1(verrechnungskonto), s2(haushaltsposten), s3(untertyp);
        zeile_nach_wert(verrechnungskonto, konto.toInt());
        zeile_nach_wert(haushaltsposten, posten.toInt());
    }
    // Run once by hand after both choices are back, since their signals were blocked.
    verrechnungskonto_Change();
    haushaltsposten_Change();
    {
        // The subtype is restored last because haushaltsposten_Change has just refilled its box
        // and put it on the first row.
        const QSignalBlocker s3(untertyp);
        zeile_nach_wert(untertyp, unter.toInt());
    }
    fenster_update = aktualisieren;
    if (verworfen > 0) {
        // Said once the change has run its course; the window may have gone meanwhile.
        const QString text = DT::k_txt_buchung_nach_jahreswechsel_verworfen().arg(jetzt).arg(verworfen);
        // Naming this window as context makes Qt drop the call if the window is destroyed first.
        // The text is copied into the lambda, as the local variable is gone by then.
        QTimer::singleShot(0, this, [text] { meldungen::meldung(text); });
    }
}

void depot_uebersicht::buchungs_daten_holen()
{
    if (gewaehltes_depot < 0)
        return;
    suchergebnis = Buchungs_bearbeitung::ergebnis(such_index);
    if (!suchergebnis)
        return;
    // The description of depot, year and day must stand in the result before daten_suche runs,
    // since the search is started by such_index alone and has no other way to receive them.
    depot_buchungen::suche_beschreiben(*suchergebnis, gewaehlte_interne_kto_nr, m_eingabe_jahr, vorjahres_flag, heute());
    Buchungs_bearbeitung::daten_suche(such_index);
}

void depot_uebersicht::stelle_buchungen_dar()
{
    // Worked out anew with each build: false to begin with, true as soon as one marked row
    // appears.
    ausgabe_betrag_flag = false;
    anzeige_buchungen->clear();
    if (!suchergebnis)
        return;
    for (const depot_buchungen::Buchungszeile& z : depot_buchungen::buchungszeilen(*suchergebnis, investment_kto_flag)) {
        auto* item = new QTreeWidgetItem(anzeige_buchungen);
        for (int c = 0; c < 7; ++c)
            item->setText(c, z.zellen[static_cast<std::size_t>(c)]);
        item->setTextAlignment(2, Qt::AlignCenter);
        for (int c : {3, 4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The bold font is more than decoration: kurse_korrigieren_Action recognises the rows to
        // correct by the font of column 0. A change to the display has to keep that.
        if (z.markiert) {
            QFont f = item->font(0);
            f.setBold(true);
            for (int c = 0; c < 6; ++c)
                item->setFont(c, f);
            ausgabe_betrag_flag = true;
        }
    }
}

int depot_uebersicht::sortiere_ein(const buchungs_zeiger& buchung)
{
    // -1 says that there is no search result to sort into.
    return suchergebnis ? depot_buchungen::sortiere_ein(*suchergebnis, buchung) : -1;
}

void depot_uebersicht::anzeige_buchungen_Change()
{
    const int r = gewaehlte_zeile(anzeige_buchungen);
    if (r >= 0) {
        // The booking held so far is released before the new one is loaded. Otherwise a double
        // click on the same row would find its own edit_flag set and refuse the booking.
        buchung_freigeben();
        kauf_eingaben_belegen(r);
        // Deleting needs a booking the form holds.
        loeschen->setEnabled(alter_datensatz != nullptr);
    } else {
        kaufeingabe_loeschen();
        loeschen->setEnabled(false);
    }
}

void depot_uebersicht::kurse_korrigieren_Action()
{
    if (!suchergebnis)
        return;
    std::vector<int> positionen;
    for (int i = 0; i < anzeige_buchungen->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = anzeige_buchungen->topLevelItem(i);
        // The positions are gathered from the rows before the lists are refreshed, because the
        // keys fit the present search result.
        if (item->font(0).bold())
            positionen.push_back(depot_buchungen::schluessel_position(item->text(6)));
    }
    // Releases the booking held in the form, so that this window's edit_flag is no longer set on
    // it during the correction.
    buchung_freigeben();
    depot_buchungen::kurse_korrigieren(arbeitsjahr(), *suchergebnis, positionen);
    neue_aktien_daten();
}
