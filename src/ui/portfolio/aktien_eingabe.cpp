/*
 * Runs the window in which share master data is typed and daily share prices are entered by month
 * or brought in from an import. aktien_index, set when a share is chosen, decides what both tab
 * pages show, while import_flag switches the one table between the month's price list and the
 * imported rows. Filling the pop-ups is kept silent, so the code calls their change handlers
 * itself afterwards. Prices taken over move m_min_datum back to the earliest day affected, and
 * closing the window revalues the depot from that day. The opening order matters: controls first,
 * then the currency pop-up and the table, then Event_Open, and last the registration for a change
 * of working year.
 */
#include "ui/fenster/fenster_einpassen.h"
#include "ui/portfolio/aktien_eingabe.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/base/transl_shell.h"
#include "core/finance/aktien_stamm.h"
#include "core/finance/kurs_import_pruefung.h"
#include "core/finance/kurs_tage.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/kuerzende_auswahl.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/fenster/tab_folge.h"
#include "ui/fenster/zellen_bearbeitung.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;
namespace DT = Depot_konto_texte;
using fenster_layout::control;
namespace P = kurs_import_pruefung;

// Window position of the tab pages' origin.
const QPoint k_seite(26, 108);
// Origin for the controls that sit directly in the window and not on a tab page.
const QPoint k_fenster(0, 0);

// Today for prices and the depot's value (YYYYMMDD), 0 without the clock.
int heute() { return Felder_dim::datumf ? waehrungsverwaltung::heutiges_datum() : 0; }
// The month is cut out of the date: 20240315 / 100 is 202403, and % 100 leaves 3. January stands
// in when there is no clock.
int heutiger_monat() { return Felder_dim::datumf ? heute() / 100 % 100 : 1; }

// The item has no parent here; the table owns it once setItem has taken it.
QTableWidgetItem* zelle(const QString& text, bool editierbar)
{
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editierbar)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}

// Works on a copy of the item's font, so family and size stay and only italic and bold change.
void schrift_setzen(QTableWidgetItem* item, bool kursiv, bool fett)
{
    QFont f = item->font();
    f.setItalic(kursiv);
    f.setBold(fett);
    item->setFont(f);
}

} // namespace

// A QPointer turns null by itself when the closed window is deleted, so instanz() then builds a
// new one instead of touching a dead window.
QPointer<aktien_eingabe> aktien_eingabe::instanz_;
// Empty until an import function is assigned. The window asks for it when the Import button is
// built and again when it is clicked.
std::function<Import_daten()> aktien_eingabe::kurs_import;

// At most one window exists through this call: an open one is shown, raised and activated, with
// whatever has been typed in it.
aktien_eingabe* aktien_eingabe::instanz()
{
    if (!instanz_)
        instanz_ = new aktien_eingabe();
    instanz_->show();
    instanz_->raise();
    instanz_->activateWindow();
    return instanz_;
}

// The registered callback holds this, so it must be gone before the object is.
aktien_eingabe::~aktien_eingabe() { Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_); }

aktien_eingabe::aktien_eingabe() : QWidget(nullptr, Qt::Window)
{
    // Closing destroys the window; state that has to outlive it must be handed on in closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DT::k_txt_title_aktiendaten_und_kurseingabe());
    resize(539, 598);
    setMinimumSize(474, 354);
    setMaximumSize(32000, 32000);
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);

    // Starting a running single-shot timer sets it back to the full 250 ms, so during a drag of
    // the window edge this fires once, after the last resize. The import may have ended by then,
    // hence the test of import_flag.
    groesse_fertig_ = new QTimer(this);
    groesse_fertig_->setSingleShot(true);
    groesse_fertig_->setInterval(250);
    connect(groesse_fertig_, &QTimer::timeout, this, [this] {
        if (import_flag)
            breiten_setzen(berechne_spaltenbreite(anzeige->width(), 7, anzeige->font().family(),
                                                  anzeige->font().pixelSize()));
    });

    // The controls' opening handlers run before the window's.
    Waehrungswahl_Open();
    // Puts the days of the current month into the table before a share is known; Event_Open then
    // fills it again through aktienwahl_Change.
    anzeige_Open();
    // Needs the filled currency pop-up, because showing a share presets the currency in it.
    Event_Open();
    // Registered last, so that a change of year can't reach arbeitsjahr_gewechselt before the
    // controls and the period pop-up are there.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] { arbeitsjahr_gewechselt(); });
}

// Positions are given in window coordinates throughout; controls on a tab page pass k_seite as the
// page's origin. The connections come at the end, when all the controls they name exist.
void aktien_eingabe::erstelle_controls()
{
    aktienwahl = control<Kuerzende_auswahl>(this, k_fenster, 80, 18, 203, 20);
    Waehrungswahl = control<QComboBox>(this, k_fenster, 388, 18, 81, 20);
    TabPanel1 = control<QTabWidget>(this, k_fenster, 24, 83, 491, 499, 10);
    auto* kurse = new QWidget;
    auto* daten = new QWidget;
    TabPanel1->addTab(kurse, waehrungstexte::k_txt_kurseingabe());
    TabPanel1->addTab(daten, DT::k_txt_aktiendateneingabe());

    zeitauswahl = control<QComboBox>(kurse, k_seite, 212, 126, 152, 20);
    anzeige = control<QTableWidget>(kurse, k_seite, 67, 151, 392, 350);
    anzeige->setColumnCount(5);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setSortingEnabled(false);
    anzeige->verticalHeader()->hide();
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    anzeige->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    anzeige->horizontalHeader()->setSectionsClickable(false);
    anzeige->setDragEnabled(false);
    tagesuebernahme = control<QPushButton>(kurse, k_seite, 62, 546, 170, 20);
    tagesuebernahme->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());

    // The index is not the order on the page: 0 name, 1 ISIN, 2 WKN, 3 current price, 4 symbol.
    // Field 4 is built later but stands above field 3.
    aktien_ein[0] = control<QLineEdit>(daten, k_seite, 203, 139, 193, 21, 10);
    aktien_ein[1] = control<QLineEdit>(daten, k_seite, 203, 165, 193, 22, 10);
    aktien_ein[2] = control<QLineEdit>(daten, k_seite, 203, 193, 193, 22, 10);
    aktien_ein[3] = control<QLineEdit>(daten, k_seite, 203, 251, 131, 22, 10);
    aktienuebernahme = control<QPushButton>(daten, k_seite, 64, 300, 136, 22, 10);
    aktienuebernahme->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    loeschen = control<QPushButton>(daten, k_seite, 240, 300, 123, 21);
    loeschen->setText(allgemeine_text_definitionen::k_txt_loeschen());
    statictext6 = control<QLabel>(daten, k_seite, 55, 140, 145, 20);
    statictext6->setText(DT::k_txt_aktienname());
    StaticText7 = control<QLabel>(daten, k_seite, 54, 167, 146, 20);
    StaticText7->setText(DT::k_txt_isin());
    StaticText1 = control<QLabel>(daten, k_seite, 54, 254, 137, 20);
    StaticText1->setText(DT::k_txt_aktueller_kurs());
    monat = control<QLabel>(kurse, k_seite, 141, 126, 74, 20);
    monat->setText(allgemeine_text_definitionen::k_txt_monat());
    StaticText4 = control<QLabel>(daten, k_seite, 54, 193, 146, 20);
    StaticText4->setText(DT::k_txt_wkn());
    aktien_ein[4] = control<QLineEdit>(daten, k_seite, 203, 221, 193, 22, 10);
    StaticText5 = control<QLabel>(daten, k_seite, 54, 221, 146, 20);
    StaticText5->setText(DT::k_txt_symbol());
    kurse_loeschen = control<QPushButton>(kurse, k_seite, 258, 546, 170, 20);
    kurse_loeschen->setText(Kontodaten_texte::k_txt_formular_loeschen());
    // Ticks or unticks all import rows at once, so it stays hidden and disabled until
    // heading_aendern switches to the import layout.
    anwahl = control<QCheckBox>(kurse, k_seite, 71, 504, 15, 17);
    anwahl->hide();
    anwahl->setEnabled(false);
    Import = control<QPushButton>(this, k_fenster, 78, 50, 205, 22);
    Import->setText(DT::k_txt_aktien_kurse_importieren());
    // Decided once, while the window is built: a kurs_import assigned later enables the button in
    // the next window, not in this one.
    Import->setEnabled(static_cast<bool>(kurs_import));
    StaticText8 = control<QLabel>(this, k_fenster, 275, 18, 101, 20);
    StaticText8->setText(allgemeine_text_definitionen::k_txt_waehrung());
    StaticText8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2 = control<QLabel>(this, k_fenster, 7, 18, 67, 20);
    StaticText2->setText(DT::k_txt_aktie());
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(aktienwahl, Waehrungswahl);
    setTabOrder(Waehrungswahl, TabPanel1);
    setTabOrder(TabPanel1, Import);
    setTabOrder(zeitauswahl, anzeige);
    setTabOrder(anzeige, tagesuebernahme);
    setTabOrder(tagesuebernahme, kurse_loeschen);
    setTabOrder(kurse_loeschen, anwahl);
    setTabOrder(aktien_ein[0], aktien_ein[1]);
    setTabOrder(aktien_ein[1], aktien_ein[2]);
    setTabOrder(aktien_ein[2], aktien_ein[3]);
    setTabOrder(aktien_ein[3], aktienuebernahme);
    setTabOrder(aktienuebernahme, loeschen);
    setTabOrder(loeschen, aktien_ein[4]);

    // Panel and table are tied to all four edges and grow with the window; the controls below the
    // table are tied to the left and lower edge and just move.
    anker_.setzen(TabPanel1, "LTRB");
    anker_.setzen(anzeige, "LTRB");
    for (QWidget* w : {static_cast<QWidget*>(tagesuebernahme), static_cast<QWidget*>(kurse_loeschen),
                       static_cast<QWidget*>(anwahl)})
        anker_.setzen(w, "LB");

    // The index passed by the signal is dropped, since the handler reads the pop-up's current
    // data. The signal comes only when the index really changes, which is why other methods also
    // call the handler directly.
    connect(aktienwahl, &QComboBox::currentIndexChanged, this, [this] { aktienwahl_Change(); });
    connect(Waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { Waehrungswahl_Change(); });
    connect(zeitauswahl, &QComboBox::currentIndexChanged, this, &aktien_eingabe::zeitauswahl_Change);
    // cellChanged also fires when code writes a cell. fuellt_ keeps such filling from counting as
    // typed input.
    connect(anzeige, &QTableWidget::cellChanged, this, [this](int z, int s) {
        if (!fuellt_)
            geaendert_flag = true;
        anzeige_CellLostFocus(z, s);
    });
    // The lambda takes just the first argument, the new current row, which is -1 when no cell is
    // current.
    connect(anzeige, &QTableWidget::currentCellChanged, this, [this](int z) { zeile_in_bearbeitung = z; });
    connect(tagesuebernahme, &QPushButton::clicked, this, &aktien_eingabe::tagesuebernahme_Action);
    connect(aktienuebernahme, &QPushButton::clicked, this, &aktien_eingabe::aktienuebernahme_Action);
    connect(loeschen, &QPushButton::clicked, this, &aktien_eingabe::loeschen_Action);
    connect(kurse_loeschen, &QPushButton::clicked, this, &aktien_eingabe::kurse_loeschen_Action);
    // clicked follows a user's click and not setChecked, so setting the box from code leaves the
    // rows' ticks alone.
    connect(anwahl, &QCheckBox::clicked, this, &aktien_eingabe::anwahl_Action);
    connect(Import, &QPushButton::clicked, this, &aktien_eingabe::Import_Action);
}

// --- Opening, closing, resizing ---

void aktien_eingabe::Event_Open()
{
    // Upper limit for the months that belege_zeitraum offers, so it has to be set before the first
    // share choice below.
    maximaler_aktueller_monat = heutiger_monat();
    zeile_in_bearbeitung = -1;
    // Marker for "no price taken over yet". Later dates are merged in with std::min, so the marker
    // must lie after any real date.
    m_min_datum = k_kein_kurs;
    aktien_pop_up_belegen();
    // The choice of "keine" has run even when the pop-up already stood on it.
    aktienwahl_Change();
}

// Lets other code bring the depot up to date while the window stays open. Without a window there
// is nothing to do. m_min_datum is kept, so closing the window values the same span again.
void aktien_eingabe::offene_bewertung_uebernehmen()
{
    if (instanz_)
        instanz_->depot_bewerten();
}

// Without the clock heute() is 0, every real date then counts as later, and the method returns
// before it values anything.
void aktien_eingabe::depot_bewerten() const
{
    // Without a price taken over nothing is revalued, whatever day it is now. A price taken over
    // for today counts as one of an earlier day: today's value follows it.
    if (m_min_datum == k_kein_kurs || m_min_datum > heute())
        return;
    // Values from the earliest changed day on. With m_min_datum 20231201 and today 20240315 the
    // loop below runs from 2023 to 2024 and marks both years.
    aktienverwaltung::berechne_neue_depotkonten_summen(m_min_datum);
    // The new values are data of each year they reach: the next save writes them, also after a
    // save while the window was open.
    for (int jahr = m_min_datum / 10000; jahr <= heute() / 10000; ++jahr)
        waehrungsverwaltung::markiere_geaendert(jahr);
}

void aktien_eingabe::Event_Close()
{
    // The depot is valued before the stop prices are checked, and that check is made only if the
    // window has taken over prices.
    depot_bewerten();
    if (neue_kurse_uebernommen_flag && aktienverwaltung::checke_stop_kurse())
        anzeige_aktien_kurs_ueberschritten::instanz();
}

// Accepting the event leads to the window's deletion, so the valuation has to run first, while
// m_min_datum still exists.
void aktien_eingabe::closeEvent(QCloseEvent* e)
{
    Event_Close();
    e->accept();
}


void aktien_eingabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The anchors come first, because liste_folgt measures the table's new width.
    anker_.anwenden();
    // A resize can arrive before erstelle_controls has built the table.
    if (!anzeige)
        return;
    liste_folgt();
}

// Import columns are measured anew at once and again when the timer fires. The price list reuses
// the percentages that breiten_setzen stored in the property "breiten"; widths given in pixels
// leave that property invalid and stay as they are.
void aktien_eingabe::liste_folgt()
{
    if (import_flag) {
        breiten_setzen(berechne_spaltenbreite(anzeige->width(), spalten.w_format, anzeige->font().family(),
                                              anzeige->font().pixelSize()));
        groesse_fertig_->start();
    } else if (anzeige->property("breiten").isValid()) {
        breiten_setzen(anzeige->property("breiten").toString());
    }
}

// --- Share master data ---

void aktien_eingabe::aktien_pop_up_belegen(int aktien_nr)
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::Aktiendaten_pop_up_belegen(p, -1, 1);
    Fensterbearbeitung::aktiendaten_pop_up_setzen(p, aktien_nr);
    // Clearing and refilling would otherwise fire currentIndexChanged for passing states and
    // reload the list each time.
    const QSignalBlocker sperre(aktienwahl);
    Fensterbearbeitung::popup_fuellen(aktienwahl, p);
    fenster_einpassen::auswahl_einpassen(aktienwahl);
}

void aktien_eingabe::aktienwahl_Change()
{
    // Override cursors are stacked: each set needs its restore, so a return added in between would
    // leave the wait cursor standing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pop-up entry carries the share's number; what the window keeps is the position in
    // aktien_daten, negative when no share is chosen.
    aktien_index = aktienverwaltung::suche_aktien_index(aktienwahl->currentData().toString().toInt());
    if (!import_flag && aktien_index >= 0)
        ueberpruefe_anzahl_nutzer();
    // Must come before nur_kurse_zuordnen, which copies the share's name from the field filled
    // here.
    belege_aktien_daten();
    if (import_flag) {
        zeitauswahl->setEnabled(false);
        if (spalten.nur_kurs_daten)
            nur_kurse_zuordnen();
    } else {
        // The period sets month and year, which the price list then reads, so the two calls can't
        // be swapped.
        belege_zeitraum();
        belege_anzeige_mit_kursen();
        const bool keine = aktien_index < 0;
        zeitauswahl->setEnabled(!keine);
        // The current price can be typed only while no share is chosen, that is for a new one.
        // With a share chosen its prices are entered in the daily list, and page 0 comes to the
        // front instead of the master data on page 1.
        aktien_ein[3]->setEnabled(keine);
        TabPanel1->setCurrentIndex(keine ? 1 : 0);
    }
    QApplication::restoreOverrideCursor();
}

void aktien_eingabe::ueberpruefe_anzahl_nutzer() { aktien_stamm::ueberpruefe_anzahl_nutzer(aktien_index); }

void aktien_eingabe::belege_aktien_daten()
{
    // No share chosen: the form is emptied for a new one, and the currency pop-up keeps its
    // choice.
    if (aktien_index < 0) {
        for (QLineEdit* f : aktien_ein)
            f->clear();
        loeschen->setEnabled(false);
        return;
    }
    const Aktien& a = *Felder_dim::aktien_daten[static_cast<std::size_t>(aktien_index)];
    aktien_ein[0]->setText(a.name);
    aktien_ein[1]->setText(a.isin);
    aktien_ein[2]->setText(a.wkn);
    aktien_ein[4]->setText(a.Symbol);
    aktien_ein[3]->setText(aktien_stamm::kurs_text(a.aktueller_kurs));
    // The handler is passed along so that the member waehrung can follow the currency preset here.
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, a.waehrung, [this] { Waehrungswahl_Change(); });
    loeschen->setEnabled(aktien_stamm::loeschen_moeglich(aktien_index));
}

void aktien_eingabe::Waehrungswahl_Open()
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    {
        // The inner block ends the signal lock right after the filling; the handler is then called
        // once by hand to set waehrung.
        const QSignalBlocker sperre(Waehrungswahl);
        Fensterbearbeitung::popup_fuellen(Waehrungswahl, p);
    }
    Waehrungswahl_Change();
}

void aktien_eingabe::Waehrungswahl_Change()
{
    waehrung = Fensterbearbeitung::waehrungs_pop_up_auswerten(Fensterbearbeitung::popup_lesen(Waehrungswahl));
}

void aktien_eingabe::aktienuebernahme_Action()
{
    // The order is that of Eingabe, not of the fields: name, ISIN, WKN, symbol, price, hence index
    // 4 before 3.
    const aktien_stamm::Eingabe e{aktien_ein[0]->text(), aktien_ein[1]->text(), aktien_ein[2]->text(),
                                  aktien_ein[4]->text(), aktien_ein[3]->text()};
    const aktien_stamm::Ergebnis r = aktien_stamm::aktienuebernahme(aktien_index, e, waehrung);
    // After a message or an error the form keeps what was typed, so it can be corrected and taken
    // over again.
    switch (r.art) {
    case aktien_stamm::Ergebnis::meldung:
        meldungen::meldung(r.text);
        return;
    case aktien_stamm::Ergebnis::fehler:
        Dienstprogramme::fehler(r.text);
        return;
    // The share exists already, so the window switches to it. The result gives its position, while
    // the pop-up selects by number, hence the look-up in aktien_daten.
    case aktien_stamm::Ergebnis::vorhanden: {
        meldungen::meldung(r.text);
        aktien_pop_up_belegen(Felder_dim::aktien_daten[static_cast<std::size_t>(r.aktien_index)]->aktien_nr);
        aktienwahl_Change();
        return;
    }
    default:
        aktien_pop_up_belegen();
        aktienwahl_Change();
    }
}

void aktien_eingabe::loeschen_Action()
{
    // If nothing was deleted, choice and form stay as they are.
    if (!aktien_stamm::loeschen(aktien_index))
        return;
    // aktien_index still holds the deleted share's position until aktienwahl_Change looks it up
    // again, so nothing may use it in between.
    aktien_pop_up_belegen();
    aktienwahl_Change();
}

// --- Daily price list ---

void aktien_eingabe::belege_zeitraum()
{
    const QSignalBlocker sperre(zeitauswahl);
    zeitauswahl->clear();
    for (const kurs_tage::Zeitraum& z : kurs_tage::zeitraum_zeilen(aktien_index, maximaler_aktueller_monat))
        zeitauswahl->addItem(z.text, QPoint(z.monat, z.jahr));
    zeitauswahl->setCurrentIndex(zeitauswahl->count() > 0 ? 0 : -1);
    // Each entry stores its period as a point, x the month and y the year. With no entries the
    // data is invalid and both become 0.
    const QPoint p = zeitauswahl->currentData().toPoint();
    gewaehlter_monat = p.x();
    gewaehltes_jahr = p.y();
    // First day of the chosen month as YYYYMMDD: month 3 of 2024 gives 20240000 + 300 + 1 =
    // 20240301.
    m_datum_zeitauswahl = gewaehltes_jahr * 10000 + gewaehlter_monat * 100 + 1;
}

// The working year changed under the open window: the period pop-up offers the new year's
// months. The month in view stays while it is offered, and with it prices typed and not yet
// taken over.
void aktien_eingabe::arbeitsjahr_gewechselt()
{
    // Updated even during an import, whose end calls belege_zeitraum and then needs the new limit.
    maximaler_aktueller_monat = heutiger_monat();
    if (import_flag)
        return;
    // Must be read before belege_zeitraum, which clears the pop-up and moves on to the first
    // entry.
    const QVariant vorher = zeitauswahl->currentData();
    const bool getippt = geaendert_flag;
    belege_zeitraum();
    const int zeile = vorher.isValid() ? zeitauswahl->findData(vorher) : -1;
    // The month is no longer offered: the list shows the first entry that belege_zeitraum has
    // selected, and typed prices of the old month are dropped.
    if (zeile < 0) {
        belege_anzeige_mit_kursen();
        return;
    }
    // Only the selection and the period members are put back, with signals locked. Running the
    // handler would refill the table and wipe the typed prices.
    if (getippt) {
        const QSignalBlocker sperre(zeitauswahl);
        zeitauswahl->setCurrentIndex(zeile);
        gewaehlter_monat = vorher.toPoint().x();
        gewaehltes_jahr = vorher.toPoint().y();
        m_datum_zeitauswahl = gewaehltes_jahr * 10000 + gewaehlter_monat * 100 + 1;
        return;
    }
    // belege_zeitraum left the pop-up on its first entry. If that is the wanted row,
    // setCurrentIndex would change nothing and send no signal, so the handler is called directly.
    if (zeile == zeitauswahl->currentIndex())
        zeitauswahl_Change(zeile);
    else
        zeitauswahl->setCurrentIndex(zeile);
}

void aktien_eingabe::zeitauswahl_Change(int zeile)
{
    // Row -1 comes from an empty pop-up or from import_anzeigen, which deselects the period.
    // During an import the table belongs to the imported rows.
    if (zeile < 0 || import_flag)
        return;
    const QPoint p = zeitauswahl->itemData(zeile).toPoint();
    gewaehlter_monat = p.x();
    gewaehltes_jahr = p.y();
    m_datum_zeitauswahl = gewaehltes_jahr * 10000 + gewaehlter_monat * 100 + 1;
    // A month outside the current calendar year may need the previous year's data. It is loaded
    // before the list is built, and only if the first year in memory hasn't loaded it yet.
    auto& jahre = Felder_dim::haushalts_daten;
    if (!jahre.empty() && jahre.front() && Felder_dim::datumf && gewaehltes_jahr != heute() / 10000
        && !jahre.front()->voriges_jahr_geladen)
        jahre.front()->voriges_jahr_laden(QString::number(gewaehltes_jahr));
    belege_anzeige_mit_kursen();
}

void aktien_eingabe::anzeige_Open()
{
    const int m = heutiger_monat();
    // Without the clock the list is built for January 2000, the month coming from
    // heutiger_monat().
    const int j = Felder_dim::datumf ? heute() / 10000 : 2000;
    anzeige->setColumnCount(5);
    anzeige->setHorizontalHeaderLabels({KD::monate.value(m), DT::k_txt_kurs(), DT::k_txt_wkn(), DT::k_txt_kurs(), QString()});
    breiten_setzen(QStringLiteral("40%,60%,0%,0%,0%"));
    // Index -1 means no share: only the day column is filled.
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(-1, m, j);
    const QSignalBlocker sperre(anzeige);
    anzeige->setRowCount(static_cast<int>(t.tage.size()));
    for (int r = 0; r < t.tage.size(); ++r)
        anzeige->setItem(r, 0, zelle(t.tage[r], false));
}

void aktien_eingabe::belege_anzeige_mit_kursen()
{
    // Also ends import mode, since heading_aendern(0) resets import_flag. It writes today's month
    // into the heading, which is replaced below by the chosen month.
    heading_aendern(0);
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(aktien_index, gewaehlter_monat, gewaehltes_jahr);
    start_juldat = t.start_juldat;
    anzeige->setHorizontalHeaderLabels({KD::monate.value(gewaehlter_monat), t.kopf_kurs, QString()});
    fuellt_ = true;
    // Going through zero rows discards the old items, and with them ticks, fonts and flags left
    // from an import.
    anzeige->setRowCount(0);
    anzeige->setRowCount(static_cast<int>(t.tage.size()));
    for (int r = 0; r < t.tage.size(); ++r) {
        anzeige->setItem(r, 0, zelle(t.tage[r], false));
        // Prices can be typed only with a share chosen. value(r) gives an empty text for a day
        // beyond the end of the price list.
        anzeige->setItem(r, 1, zelle(t.kurse.value(r), aktien_index >= 0));
    }
    // Kept as the state before typing; uebernehme_neue_eingaben passes it on together with the
    // table's current texts.
    gezeigt_ = t.kurse;
    fuellt_ = false;
    geaendert_flag = false;
}

QStringList aktien_eingabe::kurs_texte() const
{
    QStringList texte;
    // One text per row, empty where the cell has no item, so that index r means the same day as in
    // gezeigt_.
    for (int r = 0; r < anzeige->rowCount(); ++r)
        texte << (anzeige->item(r, 1) ? anzeige->item(r, 1)->text() : QString());
    return texte;
}

void aktien_eingabe::anzeige_CellLostFocus(int zeile, int spalte)
{
    // Runs after each cell change, but checks only prices typed in column 1 of the daily list.
    if (import_flag || fuellt_ || spalte != 1)
        return;
    QTableWidgetItem* item = anzeige->item(zeile, spalte);
    if (!item)
        return;
    // A result starting with M is an error number and leads to the dialog. Any other result is not
    // written back; the cell keeps the text as typed.
    const QString geprueft = Dienstprogramme::eingabe_test(item->text(), 5);
    if (!geprueft.startsWith(QLatin1Char('M')))
        return;
    // The caution dialog within this window, as every typed value's error.
    zellen_bearbeitung::abweisen(anzeige, zeile, spalte,
                                 [&geprueft] { meldungen::hinweis(Dienstprogramme::fehler_within_dialog(geprueft)); });
}

void aktien_eingabe::tagesuebernahme_Action()
{
    // The same button serves both layouts; import_flag tells which rows the table holds.
    if (import_flag) {
        import_daten_uebernehmen();
        return;
    }
    if (aktien_index >= 0) {
        uebernehme_neue_eingaben();
        geaendert_flag = false;
        // Any day of the month may have changed, so the depot is to be valued from its first day.
        // With 20240301 already noted, taking over May 2024 leaves 20240301 in place.
        m_min_datum = std::min(m_min_datum, m_datum_zeitauswahl);
    }
    neue_kurse_uebernommen_flag = true;
}

bool aktien_eingabe::uebernehme_neue_eingaben()
{
    const QStringList eingaben = kurs_texte();
    const kurs_tage::Uebernahme u =
        kurs_tage::uebernehme_neue_eingaben(aktien_index, gewaehlter_monat, gewaehltes_jahr, gezeigt_, eingaben);
    if (!u.ok()) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(u.fehler_nr));
        return false;
    }
    // The texts taken over become the new state to compare with. After an error the old one stays,
    // so a second try starts from the same base.
    gezeigt_ = eingaben;
    // Taking over daily prices may have changed the share's current price, so the field on the
    // master data page is written again.
    if (aktien_index >= 0)
        aktien_ein[3]->setText(
            aktien_stamm::kurs_text(Felder_dim::aktien_daten[static_cast<std::size_t>(aktien_index)]->aktueller_kurs));
    return true;
}

// Empties the table only; prices already taken over stay stored. heading_aendern(0) also leaves
// the import layout.
void aktien_eingabe::kurse_loeschen_Action()
{
    anzeige->setRowCount(0);
    anwahl->setChecked(false);
    heading_aendern(0);
}

void aktien_eingabe::anwahl_Action()
{
    for (int r = 0; r < anzeige->rowCount(); ++r) {
        QTableWidgetItem* item = anzeige->item(r, 0);
        // Rows that carry no check box are passed over, such as those of a price-only import
        // before a share is chosen.
        if (item && (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(anwahl->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
}

// --- Layouts and widths ---

void aktien_eingabe::breiten_setzen(const QString& breiten)
{
    const QStringList teile = breiten.split(QLatin1Char(','));
    // The viewport leaves out frame and scroll bar, so shares fit the visible area. The table's
    // full width stands in while the viewport has none.
    const int gesamt = anzeige->viewport()->width() > 0 ? anzeige->viewport()->width() : anzeige->width();
    bool prozent = false;
    for (int i = 0; i < anzeige->columnCount(); ++i) {
        const QString t = teile.value(i).trimmed();
        int w = 0;
        if (t.endsWith(QLatin1Char('%'))) {
            prozent = true;
            // Whole-number division rounds down: at a width of 392, 40% gives 156 and 60% gives
            // 235, which leaves one pixel free.
            w = gesamt * t.chopped(1).toInt() / 100;
        } else {
            w = t.toInt();
        }
        anzeige->setColumnHidden(i, w <= 0);
        if (w > 0)
            anzeige->setColumnWidth(i, w);
    }
    // Shares of the width follow the list when it resizes.
    anzeige->setProperty("breiten", prozent ? QVariant(breiten) : QVariant());
}

// Mode 0 sets up the daily list and ends an import; any other mode sets up the import columns. The
// import branch doesn't set import_flag: the caller must have done so, because the visibility of
// the controls at the end depends on it.
void aktien_eingabe::heading_aendern(int modus)
{
    if (modus == 0) {
        anzeige->setColumnCount(3);
        breiten_setzen(QStringLiteral("40%,60%,0%"));
        const int m = heutiger_monat();
        anzeige->setHorizontalHeaderLabels({KD::monate.value(m), DT::k_txt_kurs(), QString()});
        import_flag = false;
        spalten.nur_kurs_daten = false;
        spalten.w_format = 0;
    } else {
        // Comes before the width calculation, which reads the headings from spalten.
        spalten = import_spalten::review_spalten(import_data);
        // One column more than there are headings: the last one holds the hidden record reference
        // of each row.
        anzeige->setColumnCount(static_cast<int>(spalten.i_heading.size()) + 1);
        anzeige->setHorizontalHeaderLabels(spalten.e_heading);
        breiten_setzen(berechne_spaltenbreite(anzeige->width(), spalten.w_format, anzeige->font().family(),
                                              anzeige->font().pixelSize()));
    }
    zeitauswahl->setVisible(!import_flag);
    monat->setVisible(!import_flag);
    anwahl->setVisible(import_flag);
    anwahl->setEnabled(import_flag);
}

// Returns the widths as text for breiten_setzen. It also aligns the headings and stores the
// alignment in rechts_, so column count and heading texts have to be set before the call.
QString aktien_eingabe::berechne_spaltenbreite(int breite, int format, const QString& schrift, int groesse)
{
    QFont f(schrift);
    // pixelSize() is -1 for a font whose size is given in points; the font then keeps its default
    // size.
    if (groesse > 0)
        f.setPixelSize(groesse);
    const import_spalten::Breiten b =
        import_spalten::berechne_spaltenbreite(breite, format, spalten.i_heading, [f](const QString& t, bool k, bool fett) {
            // A copy for each measurement, so that italic or bold from one text doesn't carry over
            // to the next.
            QFont g = f;
            g.setItalic(k);
            g.setBold(fett);
            // Room for the cell's margins; the first column's "www" stands for its check box.
            return QFontMetrics(g).horizontalAdvance(t) + 8;
        });
    for (std::size_t i = 0; i < b.rechts.size(); ++i)
        if (auto* kopf = anzeige->horizontalHeaderItem(static_cast<int>(i)))
            kopf->setTextAlignment(b.rechts[i] ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Kept for belege_anzeige_mit_importdaten, which aligns the cells like their headings.
    rechts_ = b.rechts;
    return b.text;
}

// --- Price import ---

void aktien_eingabe::Import_Action()
{
    if (!kurs_import)
        return;
    // Set before the import function is called, so handlers that run meanwhile already see import
    // mode and don't rebuild the price list.
    import_flag = true;
    import_anzeigen(kurs_import());
}

void aktien_eingabe::import_anzeigen(Import_daten lauf)
{
    import_data = std::move(lauf);
    // Nothing usable was read: import mode is switched off again and the table keeps what it
    // showed.
    if (!import_data.zerlegte_daten_vorhanden) {
        import_flag = false;
        spalten.nur_kurs_daten = false;
        return;
    }
    import_flag = true;
    // The share choice is remembered and then reset, so that the imported rows are first built
    // without a share.
    const int vorher = aktienwahl->currentIndex();
    aktienwahl->setCurrentIndex(0);
    zeitauswahl->setCurrentIndex(-1);
    belege_anzeige_mit_importdaten();
    TabPanel1->setCurrentIndex(0);
    // For rows that hold only prices the earlier share is chosen again. That must wait until the
    // table is filled, because the signal leads through aktienwahl_Change to nur_kurse_zuordnen,
    // which works on these rows.
    if (vorher > 0 && spalten.nur_kurs_daten)
        aktienwahl->setCurrentIndex(vorher);
}

void aktien_eingabe::belege_anzeige_mit_importdaten()
{
    // Sets both spalten and rechts_, which the filling below relies on.
    heading_aendern(1);
    const std::vector<P::Zeile> zeilen = P::belege_anzeige_mit_importdaten(import_data, spalten, aktien_index);
    const int verborgen = static_cast<int>(spalten.i_heading.size());
    fuellt_ = true;
    anzeige->setRowCount(0);
    anzeige->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const P::Zeile& z = zeilen[static_cast<std::size_t>(r)];
        for (int i = 0; i < static_cast<int>(z.zellen.size()); ++i) {
            QTableWidgetItem* item = zelle(z.zellen[static_cast<std::size_t>(i)].text, true);
            schrift_setzen(item, z.zellen[static_cast<std::size_t>(i)].kursiv, z.zellen[static_cast<std::size_t>(i)].fett);
            // rechts_ can be shorter than the row; cells beyond its end keep the default
            // alignment.
            if (static_cast<std::size_t>(i) < rechts_.size() && rechts_[static_cast<std::size_t>(i)])
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (i == 0) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            anzeige->setItem(r, i, item);
        }
        // Ties the row to its import record. It is needed because rows are removed after saving,
        // so the row number alone no longer identifies the record.
        anzeige->setItem(r, verborgen, zelle(z.verborgen, false));
    }
    anzeige->setColumnHidden(verborgen, true);
    fuellt_ = false;
    // Shown last, when the rows the errors belong to are already in the table.
    if (!import_data.e_fehler.isEmpty())
        fehler_anzeige(-1);
}

// Assigns the chosen share to price-only rows, or takes the assignment back when no share is
// chosen.
void aktien_eingabe::nur_kurse_zuordnen()
{
    const int verborgen = static_cast<int>(spalten.i_heading.size());
    for (int r = 0; r < anzeige->rowCount(); ++r) {
        const QTableWidgetItem* wert = anzeige->item(r, verborgen);
        // The record number stands after the first semicolon: "4;7" gives 7. A row without a
        // hidden cell gets -1 and is skipped, as are records with an error of their own.
        const int satz = wert ? wert->text().section(QLatin1Char(';'), 1).toInt() : -1;
        if (satz < 0 || satz >= static_cast<int>(import_data.daten.size())
            || !import_data.daten[static_cast<std::size_t>(satz)].e_fehler.isEmpty())
            continue;
        const bool gewaehlt = aktien_index >= 0;
        // Italic marks rows that have no share yet; bold is carried over unchanged.
        for (int i = 0; i < verborgen; ++i)
            if (QTableWidgetItem* item = anzeige->item(r, i))
                schrift_setzen(item, !gewaehlt, item->font().bold());
        if (QTableWidgetItem* datum = anzeige->item(r, 0)) {
            if (gewaehlt) {
                datum->setFlags(datum->flags() | Qt::ItemIsUserCheckable);
                datum->setCheckState(Qt::Unchecked);
            } else {
                // The box is drawn as long as the item has a check state, so the state is removed
                // along with the flag.
                datum->setData(Qt::CheckStateRole, QVariant());
                datum->setFlags(datum->flags() & ~Qt::ItemIsUserCheckable);
            }
        }
        // belege_aktien_daten has just filled this field for the chosen share, so it holds the
        // right name.
        if (QTableWidgetItem* name = anzeige->item(r, 1))
            name->setText(gewaehlt ? aktien_ein[0]->text() : QString());
        anwahl->setChecked(gewaehlt);
    }
}

void aktien_eingabe::import_daten_uebernehmen()
{
    const int verborgen = static_cast<int>(spalten.i_heading.size());
    std::vector<P::Auswahl> angehakt;
    for (int r = 0; r < anzeige->rowCount(); ++r) {
        const QTableWidgetItem* datum = anzeige->item(r, 0);
        // A cell without a check box reports Unchecked, so rows that can't be ticked are left out
        // too.
        if (!datum || datum->checkState() != Qt::Checked)
            continue;
        P::Auswahl a;
        // The row number goes along so that the result can name the rows that were saved.
        a.zeile = r;
        for (int i = 0; i < verborgen; ++i)
            a.zellen << (anzeige->item(r, i) ? anzeige->item(r, i)->text() : QString());
        a.verborgen = anzeige->item(r, verborgen) ? anzeige->item(r, verborgen)->text() : QString();
        angehakt.push_back(a);
    }
    if (!angehakt.empty())
        neue_kurse_uebernommen_flag = true;
    const P::Ergebnis e = P::import_daten_uebernehmen(import_data, spalten, aktien_index, angehakt, m_min_datum);
    // The old date was passed in and the result replaces it, so days from earlier take-overs in
    // this window can still count.
    m_min_datum = e.m_min_datum;
    // Removed from the end of the list backwards, because each removal moves the rows below it up:
    // with rows 1 and 4 saved, removing 1 first would turn row 4 into row 3.
    for (auto it = e.gespeichert.rbegin(); it != e.gespeichert.rend(); ++it)
        anzeige->removeRow(*it);
    // The pop-up must offer the new share. import_flag is still set, so aktienwahl_Change leaves
    // the remaining import rows in the table.
    if (e.neue_aktie) {
        aktien_pop_up_belegen();
        aktienwahl_Change();
    }
    // Import mode goes on after errors, with the unsaved rows still in the table for another try.
    if (e.fehler > 0) {
        meldungen::meldung(Transl::C08025988());
        return;
    }
    // Must be reset before the calls below, since zeitauswahl_Change returns at once during an
    // import.
    import_flag = false;
    zeitauswahl->setEnabled(true);
    zeitauswahl->setVisible(true);
    belege_zeitraum();
    // belege_zeitraum selects its entry with signals locked, so the handler is called here to
    // bring the daily list back.
    zeitauswahl_Change(zeitauswahl->currentIndex());
}

void aktien_eingabe::fehler_anzeige(int modus)
{
    // Other values of modus do nothing.
    if (modus == -1)
        fehleranzeige::importfehler_zeigen(this, import_data.e_fehler);
}
