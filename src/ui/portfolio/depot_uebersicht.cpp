/*
 * Shows one depot at a time on three tab pages: holdings, bookings and watch list. The depot
 * pop-up drives it: a new choice sets the account number, currency and investment flag, and
 * neue_aktien_daten then refills the lists from those fields, so they must be set first. A
 * selected row is tied to its data by a key in a hidden last column, which is resolved again at
 * each action. Two companion windows are made when first needed and shown or hidden with the page
 * they serve. Closing releases the held booking and the search-result registration, and the
 * destructor ends the year-change registration.
 */
#include "ui/portfolio/depot_uebersicht.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/finance/depot_bestand.h"
#include "core/finance/watchlist.h"
#include "core/model/aktien.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QCloseEvent>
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

namespace {

namespace KD = Konstanten_definitionen;
namespace DT = Depot_konto_texte;
namespace AT = allgemeine_text_definitionen;
using fenster_layout::control;

const QPoint k_null(0, 0);
const QSize k_basis(700, 530);

// Builds a flat single-selection table. The horizontal scroll bar is off and the last section does
// not stretch because spalten_breiten divides the whole viewport width among the columns itself.
QTreeWidget* liste(QWidget* eltern, int links, int oben, int breite, int hoehe, const QStringList& kopf)
{
    auto* l = control<QTreeWidget>(eltern, k_null, links, oben, breite, hoehe, 10);
    l->setRootIsDecorated(false);
    l->setColumnCount(static_cast<int>(kopf.size()));
    l->setHeaderLabels(kopf);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setUniformRowHeights(true);
    l->header()->setStretchLastSection(false);
    return l;
}

// Sets each column to its percentage of the visible width, rounded down: with a viewport of 640,
// 14 percent gives 89 pixels. A 0 hides the column, which is how the key column stays out of sight
// while its text can still be read. The list needs at least as many columns as there are
// percentages.
void spalten_breiten(QTreeWidget* l, const std::vector<int>& prozent)
{
    const int breite = l->viewport()->width();
    for (std::size_t i = 0; i < prozent.size(); ++i) {
        l->setColumnWidth(static_cast<int>(i), breite * prozent[i] / 100);
        l->setColumnHidden(static_cast<int>(i), prozent[i] == 0);
    }
}

// Aligns the headings only. The cells get their alignment when the rows are built, so a change of
// the numeric columns has to be made in both places.
void rechts(QTreeWidget* l, std::initializer_list<int> spalten)
{
    for (int s : spalten)
        l->headerItem()->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
}

// The headings of the narrow columns need a little more room than the name.
const std::vector<int> k_breiten_bestand{14, 7, 10, 10, 13, 9, 12, 11, 14, 0};
// As in the other two width tables, the visible shares add up to 100 and the final 0 hides the
// last column. There is no horizontal scroll bar to reach anything beyond 100.
const std::vector<int> k_breiten_buchungen{14, 30, 6, 17, 17, 16, 0};
const std::vector<int> k_breiten_watchlist{20, 35, 25, 20, 0};

} // namespace

// Becomes null by itself when the window is deleted, so no code has to reset it.
QPointer<depot_uebersicht> depot_uebersicht::instanz_;

// Asks the selection, not the current item, because clearSelection leaves the current item in
// place and a cleared list would still seem to have a chosen row.
int depot_uebersicht::gewaehlte_zeile(const QTreeWidget* l)
{
    const QList<QTreeWidgetItem*> s = l->selectedItems();
    return s.isEmpty() ? -1 : l->indexOfTopLevelItem(s.front());
}

// Returns null when there is no household data or the year has no depot, so callers must check the
// result.
depot_uebersicht* depot_uebersicht::instanz()
{
    // After close() the object lives on until Qt carries out the deferred delete. The pointer is
    // still set during that time, and geschlossen_ keeps such a window from being brought back.
    if (instanz_ && !instanz_->geschlossen_) {
        instanz_->show();
        instanz_->raise();
        instanz_->activateWindow();
        return instanz_;
    }
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front())
        return nullptr;
    auto* w = new depot_uebersicht();
    // An empty depot list is how the constructor reports that initialisiere_formular gave up.
    // Closing here also runs closeEvent, which returns the search-result registration already
    // made.
    if (w->depot_konten.empty()) {
        // The message was shown; no window stays.
        w->close();
        return nullptr;
    }
    instanz_ = w;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// The order matters: the controls must exist before they can be anchored and before Event_Open
// fills them, and the year-change callback is registered last, when the window is complete.
depot_uebersicht::depot_uebersicht() : QWidget(nullptr, Qt::Window)
{
    // The window has no parent, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DT::k_txt_titel_depot_fenster());
    resize(k_basis);
    setMinimumSize(620, 400);
    setMaximumSize(1024, 1024);
    erstelle_controls();
    // Every page grows with the content below the menu bar: each control, a page's too, follows
    // the content's size.
    QWidget* inhalt = fenster_inhalt::leiste_einsetzen(this);
    // Without a separate content widget the window itself serves as the reference for the anchors.
    QWidget* bezug = inhalt ? inhalt : this;
    for (QWidget* w : std::initializer_list<QWidget*>{tabpanel1, anzeige, anzeige_watchlist})
        anker_.setzen(w, "LTRB", bezug);
    anker_.setzen(GroupBox1, "LTB", bezug);
    anker_.setzen(anzeige_buchungen, "RB", bezug);
    for (QWidget* w : std::initializer_list<QWidget*>{ende_der_bearbeitung, watch_list_loeschen,
                                                      watchlist_formular_loeschen, watchlist_kaufen,
                                                      watchlist_uebernehmen})
        anker_.setzen(w, "LB", bezug);
    Event_Open();
    // The callback captures this. The number is kept so that the destructor can sign it off before
    // the object is gone.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] { arbeitsjahr_gewechselt(); });
}

depot_uebersicht::~depot_uebersicht() { Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_); }

// The anchors come first because the column widths are computed from the lists' new viewport
// widths. The lists are used without a null check; Qt holds back the resize event of a hidden
// window until it is shown, and by then the constructor has built them.
void depot_uebersicht::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anker_.anwenden();
    spalten_breiten(anzeige, k_breiten_bestand);
    spalten_breiten(anzeige_buchungen, k_breiten_buchungen);
    spalten_breiten(anzeige_watchlist, k_breiten_watchlist);
}

// The pages are built before the loop over waehrungseingabe, since entries 1 and 2 are created by
// erstelle_seite_bestand and the loop fills and connects the whole array.
void depot_uebersicht::erstelle_controls()
{
    tabpanel1 = control<QTabWidget>(this, k_null, 10, 40, 680, 440, 12);
    auto* bestand = new QWidget;
    auto* buchungen = new QWidget;
    auto* watch = new QWidget;
    tabpanel1->addTab(bestand, DT::k_txt_depot_uebersicht());
    tabpanel1->addTab(buchungen, DT::k_txt_buchungen());
    tabpanel1->addTab(watch, DT::k_txt_watchlist());
    erstelle_seite_bestand(bestand);
    erstelle_seite_buchungen(buchungen);
    erstelle_seite_watchlist(watch);

    StaticText1[0] = control<QLabel>(this, k_null, 10, 12, 90, 20, 0);
    StaticText1[0]->setText(DT::k_txt_waehle_depot());
    StaticText1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Depotauswahl = control<QComboBox>(this, k_null, 105, 10, 260, 22, 0);
    StaticText1[14] = control<QLabel>(this, k_null, 440, 12, 80, 20, 0);
    StaticText1[14]->setText(AT::k_txt_waehrung());
    StaticText1[14]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    waehrungseingabe[0] = control<QComboBox>(this, k_null, 525, 10, 100, 22, 10);
    ende_der_bearbeitung = control<QPushButton>(this, k_null, 280, 492, 140, 26, 12);
    ende_der_bearbeitung->setText(AT::k_txt_bearbeitungsende());
    // Started by tabpanel1_Change when the purchase companion has just been made. The focus is set
    // from the event loop, after the page change and the companion's show() have returned.
    set_buchungs_focus = new QTimer(this);
    set_buchungs_focus->setSingleShot(true);
    set_buchungs_focus->setInterval(10);

    // Each selector is filled before it is connected, so filling it does not call
    // waehrungseingabe_Change. The captured index tells the shared handler which selector changed.
    for (std::size_t i = 0; i < waehrungseingabe.size(); ++i) {
        Fensterbearbeitung::Popup p;
        Fensterbearbeitung::waehrungs_pop_up_belegen(p);
        Fensterbearbeitung::popup_fuellen(waehrungseingabe[i], p);
        connect(waehrungseingabe[i], &QComboBox::currentIndexChanged, this,
                [this, i] { waehrungseingabe_Change(static_cast<int>(i)); });
    }

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(tabpanel1, Depotauswahl);
    setTabOrder(Depotauswahl, waehrungseingabe[0]);
    setTabOrder(waehrungseingabe[0], ende_der_bearbeitung);

    connect(tabpanel1, &QTabWidget::currentChanged, this, &depot_uebersicht::tabpanel1_Change);
    connect(Depotauswahl, &QComboBox::currentIndexChanged, this, &depot_uebersicht::Depotauswahl_Change);
    connect(ende_der_bearbeitung, &QPushButton::clicked, this, &QWidget::close);
    connect(set_buchungs_focus, &QTimer::timeout, this, [this] { eingabe[0]->setFocus(); });
}

void depot_uebersicht::erstelle_seite_bestand(QWidget* s)
{
    GroupBox2 = control<QGroupBox>(s, k_null, 8, 6, 660, 84, 12);
    GroupBox2->setTitle(DT::k_txt_zusatzdaten());
    StaticText1[20] = control<QLabel>(s, k_null, 20, 30, 110, 16, 10);
    StaticText1[20]->setText(DT::k_txt_Verkaufskurs());
    infos[0] = control<QLineEdit>(s, k_null, 20, 50, 100, 22, 10);
    waehrungseingabe[1] = control<QComboBox>(s, k_null, 126, 50, 80, 22, 10);
    StaticText1[21] = control<QLabel>(s, k_null, 230, 30, 110, 16, 10);
    StaticText1[21]->setText(DT::k_txt_stopp_kurs());
    infos[1] = control<QLineEdit>(s, k_null, 230, 50, 100, 22, 10);
    waehrungseingabe[2] = control<QComboBox>(s, k_null, 336, 50, 80, 22, 10);
    uebernehme_zusatzdaten = control<QPushButton>(s, k_null, 510, 24, 150, 26, 10);
    uebernehme_zusatzdaten->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    kaufen_verkaufen = control<QPushButton>(s, k_null, 510, 56, 150, 26, 10);
    kaufen_verkaufen->setText(DT::k_txt_kaufen_verkaufen());
    // The tenth column has an empty heading and holds the row's key. Its position is fixed:
    // depot_anzeige_kurse_folgen and zusatz_eingaben_belegen read the key from column 9.
    anzeige = liste(s, 8, 98, 660, 306,
                    {DT::k_txt_wertpapier(), DT::k_txt_anzahl(), DT::k_txt_kaufdatum(), DT::k_txt_Kaufpreis(),
                     DT::k_txt_aktueller_kurs(), DT::k_txt_Wert(), DT::k_txt_veraenderung(), DT::k_txt_stopp_kurs(),
                     DT::k_txt_Verkaufskurs(), QString()});
    rechts(anzeige, {1, 2, 3, 4, 5, 6, 7, 8});
    // Nothing can be entered or taken over until a row is chosen; anzeige_Change and
    // zusatz_eingaben_belegen switch these controls on and off from then on.
    for (QWidget* w : std::initializer_list<QWidget*>{infos[0], infos[1], waehrungseingabe[1], waehrungseingabe[2],
                                                      uebernehme_zusatzdaten, kaufen_verkaufen})
        w->setEnabled(false);
    setTabOrder(infos[0], waehrungseingabe[1]);
    setTabOrder(waehrungseingabe[1], infos[1]);
    setTabOrder(infos[1], waehrungseingabe[2]);
    setTabOrder(waehrungseingabe[2], uebernehme_zusatzdaten);
    setTabOrder(uebernehme_zusatzdaten, kaufen_verkaufen);
    setTabOrder(kaufen_verkaufen, anzeige);

    connect(anzeige, &QTreeWidget::itemSelectionChanged, this, &depot_uebersicht::anzeige_Change);
    connect(anzeige, &QTreeWidget::itemDoubleClicked, this, &depot_uebersicht::anzeige_DoubleClick);
    connect(uebernehme_zusatzdaten, &QPushButton::clicked, this, &depot_uebersicht::uebernehme_zusatzdaten_Action);
    connect(kaufen_verkaufen, &QPushButton::clicked, this, &depot_uebersicht::kaufen_verkaufen_Action);
}

void depot_uebersicht::erstelle_seite_watchlist(QWidget* s)
{
    StaticText1[15] = control<QLabel>(s, k_null, 8, 6, 110, 16, 10);
    StaticText1[15]->setText(KD::k_txt_datum());
    eingabe_watchlist = control<QLineEdit>(s, k_null, 8, 24, 120, 22, 12);
    // The fifth column is the hidden one here, so the key of a watch-list row is in column 4.
    anzeige_watchlist = liste(s, 8, 54, 660, 312,
                              {DT::k_txt_kaufdatum(), DT::k_txt_wertpapier(), DT::k_txt_isin_wkn(), DT::k_txt_kaufkurs(),
                               QString()});
    rechts(anzeige_watchlist, {3});
    watch_list_loeschen = control<QPushButton>(s, k_null, 8, 374, 120, 26, 10);
    watch_list_loeschen->setText(AT::k_txt_loeschen());
    watchlist_formular_loeschen = control<QPushButton>(s, k_null, 138, 374, 150, 26, 10);
    watchlist_formular_loeschen->setText(Kontodaten_texte::k_txt_formular_loeschen());
    watchlist_kaufen = control<QPushButton>(s, k_null, 408, 374, 120, 26, 10);
    watchlist_kaufen->setText(DT::k_txt_kaufen());
    watchlist_uebernehmen = control<QPushButton>(s, k_null, 538, 374, 130, 26, 10);
    watchlist_uebernehmen->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    // Both buttons need a chosen row. watchlist_eingaben_belegen enables them, and
    // watchlist_belegen disables them again whenever the rows are rebuilt.
    watch_list_loeschen->setEnabled(false);
    watchlist_kaufen->setEnabled(false);
    setTabOrder(eingabe_watchlist, watch_list_loeschen);
    setTabOrder(watch_list_loeschen, watchlist_formular_loeschen);
    setTabOrder(watchlist_formular_loeschen, watchlist_kaufen);
    setTabOrder(watchlist_kaufen, watchlist_uebernehmen);
    setTabOrder(watchlist_uebernehmen, anzeige_watchlist);

    connect(anzeige_watchlist, &QTreeWidget::itemSelectionChanged, this, &depot_uebersicht::watchlist_eingaben_belegen);
    connect(watchlist_uebernehmen, &QPushButton::clicked, this, &depot_uebersicht::watchlist_eingaben_uebernehmen);
    connect(watch_list_loeschen, &QPushButton::clicked, this, &depot_uebersicht::watch_list_loeschen_Action);
    connect(watchlist_formular_loeschen, &QPushButton::clicked, this,
            &depot_uebersicht::watchlist_formular_loeschen_Action);
    connect(watchlist_kaufen, &QPushButton::clicked, this, &depot_uebersicht::watchlist_kaufen_Action);
}

// --- Lifecycle ---

void depot_uebersicht::Event_Open()
{
    initialisiere_formular();
    fenster_update = true;
}

void depot_uebersicht::initialisiere_formular()
{
    // Paired with fuer_ergebnis_abmelden in closeEvent. The result behind the index can be null,
    // hence the check before its search kind is set.
    such_index = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    suchergebnis = Buchungs_bearbeitung::ergebnis(such_index);
    if (suchergebnis)
        suchergebnis->such_art = KD::k_konto;
    m_eingabe_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
    depots_belegen();
    if (depot_konten.empty()) {
        meldungen::meldung(DT::k_txt_kein_depot_eingerichtet());
        return;
    }
    vorjahres_flag = false;
    // Depotauswahl_Change returns at once when the index equals gewaehltes_depot. With -1 in place
    // the first depot, index 0, counts as a change and is loaded.
    gewaehltes_depot = -1;
    {
        // The combo box already stands at 0 after its first item was added, so no change signal
        // can be relied on here. The signal is blocked and the handler called directly, which
        // loads the depot exactly once.
        const QSignalBlocker sperre(Depotauswahl);
        Depotauswahl->setCurrentIndex(0);
    }
    Depotauswahl_Change();
    pop_ups_neu_belegen();
}

// The flag makes the release run once even if close events repeat. It is set before the companions
// are closed, so activation changes and price updates arriving during the shutdown are ignored.
void depot_uebersicht::closeEvent(QCloseEvent* e)
{
    if (!geschlossen_) {
        geschlossen_ = true;
        if (waehrungs_betrag_fenster)
            waehrungs_betrag_fenster->close();
        if (watch_list_aktien_datenfenster)
            watch_list_aktien_datenfenster->close();
        buchung_freigeben();
        Buchungs_bearbeitung::fuer_ergebnis_abmelden(such_index);
        suchergebnis = nullptr;
    }
    QWidget::closeEvent(e);
}

void depot_uebersicht::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || geschlossen_)
        return;
    // The purchase companion belongs to the page "Buchungen" of the front window.
    if (tabpanel1->currentIndex() == 1)
        waehrungs_betraege::aktivierung_folgen(this, waehrungs_betrag_fenster, fenster_deaktiv);
    else
        fenster_deaktiv = !isActiveWindow();
}

// Page 1 is the bookings page with the purchase companion, page 2 the watch list with its own.
// Leaving a page hides its companion without closing it, and on page 0 both are hidden.
void depot_uebersicht::tabpanel1_Change(int v)
{
    if (v == 1) {
        // Must be read before kaufbegleiter, which creates the companion and would make the answer
        // false each time.
        const bool neu = waehrungs_betrag_fenster.isNull();
        waehrungs_betraege* b = kaufbegleiter();
        // A companion in mode 0 is left alone; one in another mode is set to 6 for an investment
        // account and to 2 otherwise.
        if (b->anzeige_modus() != 0)
            b->setze_anzeige_modus(investment_kto_flag ? 6 : 2);
        b->show();
        // Only the first opening moves the focus to the date field; later visits to the page leave
        // it where it is.
        if (neu)
            set_buchungs_focus->start();
    } else if (waehrungs_betrag_fenster) {
        waehrungs_betrag_fenster->hide();
    }
    if (v == 2) {
        if (!watch_list_aktien_datenfenster) {
            auto* b = new waehrungs_betraege(this);
            b->setze_anzeige_modus(0);
            b->eingabe_anzahl->setEnabled(false);
            if (b->aktien_texte[3])
                b->aktien_texte[3]->setText(DT::k_txt_kaufkurs());
            // The second argument is 1 for the watch-list companion and 0 for the purchase
            // companion. aktien_pop_up_belegen uses the same pair, so the two must stay in step.
            b->belege_aktien_pop_up(gewaehlte_interne_kto_nr, 1);
            watch_list_aktien_datenfenster = b;
        }
        watch_list_aktien_datenfenster->show();
    } else if (watch_list_aktien_datenfenster) {
        watch_list_aktien_datenfenster->hide();
    }
}

// The companion is a child of this window and is held through a QPointer, so a new one is made if
// the old one was destroyed. When called from another page it stays hidden until tabpanel1_Change
// shows it.
waehrungs_betraege* depot_uebersicht::kaufbegleiter()
{
    if (!waehrungs_betrag_fenster) {
        auto* b = new waehrungs_betraege(this);
        b->setze_anzeige_modus(investment_kto_flag ? 4 : 0);
        b->belege_aktien_pop_up(gewaehlte_interne_kto_nr, 0);
        if (tabpanel1->currentIndex() != 1)
            b->hide();
        waehrungs_betrag_fenster = b;
    }
    return waehrungs_betrag_fenster;
}

// --- Depots and holdings ---

Konto_haushaltsdaten* depot_uebersicht::depot() const
{
    // Covers -1 for no choice as well as an index left over from a longer list. Callers treat null
    // as nothing to do.
    if (gewaehltes_depot < 0 || gewaehltes_depot >= static_cast<int>(depot_konten.size()))
        return nullptr;
    return depot_konten[static_cast<std::size_t>(gewaehltes_depot)];
}

KAVELO_daten& depot_uebersicht::arbeitsjahr() { return *Felder_dim::arbeitsjahr(); }

// Gives the previous year only if the flag is set and such a year is loaded; otherwise it falls
// back to the working year, so the reference is valid in both cases.
KAVELO_daten& depot_uebersicht::depotjahr() const
{
    KAVELO_daten& jahr = arbeitsjahr();
    return vorjahres_flag && jahr.voriges_jahr ? *jahr.voriges_jahr : jahr;
}

// The pop-up and depot_konten are filled in the same order, and Depotauswahl_Change uses the
// pop-up's index directly as the index into depot_konten. Sorting or filtering one of them alone
// would select the wrong depot.
void depot_uebersicht::depots_belegen()
{
    depot_konten = depot_bestand::depots_anbieten(arbeitsjahr());
    // Clearing the box and adding its first item both change the current index; unblocked,
    // Depotauswahl_Change would run while the box is only partly filled.
    const QSignalBlocker sperre(Depotauswahl);
    Depotauswahl->clear();
    for (Konto_haushaltsdaten* k : depot_konten)
        Depotauswahl->addItem(k->namen.value(0).trimmed(), k->nr);
}

void depot_uebersicht::Depotauswahl_Change()
{
    const int a = Depotauswahl->currentIndex();
    // Choosing the same depot again does nothing. Code that wants a reload must first set
    // gewaehltes_depot to another value, as initialisiere_formular does with -1.
    if (a == gewaehltes_depot)
        return;
    if (a >= 0 && a < static_cast<int>(depot_konten.size())) {
        gewaehltes_depot = a;
        gewaehlte_interne_kto_nr = depot_konten[static_cast<std::size_t>(a)]->nr;
    }
    KAVELO_daten& d = depotjahr();
    // The account is looked up by number in the year being listed, since its index belongs to that
    // year. An index of 0 or less leaves konto null, and the depot is then treated as no
    // investment account.
    const int i = d.nr_zu_index(KD::k_konto, gewaehlte_interne_kto_nr);
    posten_waehrungen[1] = d.monat_out(KD::k_konto, i, KD::k_pos_kto_waehrung, QString()).trimmed();
    const Konto_haushaltsdaten* konto = i > 0 ? d.konton[static_cast<std::size_t>(i)].get() : nullptr;
    investment_kto_flag = konto && konto->kontohaus_art == KD::k_typ_invest_konto;
    if (investment_kto_flag)
        z_ausgabe_aufschlag = konto->m_ausgabe_aufschlag;
    if (posten_waehrungen[1] != waehrung) {
        // Stored before the preset, because the callback passed along runs waehrungseingabe_Change
        // for the window's currency.
        waehrung = posten_waehrungen[1];
        Fensterbearbeitung::waehrung_vorgeben(waehrungseingabe[0], waehrung, [this] { waehrungseingabe_Change(0); });
    }
    // Comes after investment_kto_flag is set, because the holdings rows are built according to it.
    neue_aktien_daten();
    if (waehrungs_betrag_fenster)
        waehrungs_betrag_fenster->aktien_auswahl->setEnabled(!investment_kto_flag);
    kurse_korrigieren->setEnabled(ausgabe_betrag_flag);
}

// Lists and inputs are emptied first, so that with no depot chosen the window ends up blank and
// does not keep the rows of the previous depot.
void depot_uebersicht::neue_aktien_daten()
{
    anzeige->clear();
    anzeige_buchungen->clear();
    zusatz_eingaben_loeschen();
    watchlist_eingaben_loeschen();
    if (gewaehltes_depot < 0)
        return;
    buchungs_daten_holen();
    stelle_buchungen_dar();
    watchlist_belegen();
    depot_anzeige_belegen();
    aktien_pop_up_belegen();
}

void depot_uebersicht::aktien_pop_up_belegen()
{
    if (waehrungs_betrag_fenster)
        waehrungs_betrag_fenster->belege_aktien_pop_up(gewaehlte_interne_kto_nr, 0);
    if (watch_list_aktien_datenfenster)
        watch_list_aktien_datenfenster->belege_aktien_pop_up(gewaehlte_interne_kto_nr, 1);
}

// Clearing the rows also ends a selection, and through anzeige_Change that empties the price
// fields. Use depot_anzeige_kurse_folgen when the user's choice and input have to survive.
void depot_uebersicht::depot_anzeige_belegen()
{
    anzeige->clear();
    const Konto_haushaltsdaten* k = depot();
    if (!k)
        return;
    for (const depot_bestand::Bestandszeile& z : depot_bestand::bestandszeilen(*k, investment_kto_flag)) {
        auto* item = new QTreeWidgetItem(anzeige);
        for (int c = 0; c < 10; ++c) {
            item->setText(c, z.zellen[static_cast<std::size_t>(c)]);
            if (c >= 1 && c <= 8)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// Called through neue_kurse_ when prices change. Rows are matched by the key in column 9 and not
// by position, and only cells 4 to 6 are rewritten. A row without a match keeps its old values,
// and a holding not yet listed is not added.
void depot_uebersicht::depot_anzeige_kurse_folgen()
{
    const Konto_haushaltsdaten* k = depot();
    if (geschlossen_ || !k)
        return;
    const auto zeilen = depot_bestand::bestandszeilen(*k, investment_kto_flag);
    for (int r = 0; r < anzeige->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = anzeige->topLevelItem(r);
        for (const depot_bestand::Bestandszeile& z : zeilen)
            if (z.zellen[9] == item->text(9))
                for (const int c : {4, 5, 6})
                    item->setText(c, z.zellen[static_cast<std::size_t>(c)]);
    }
}

void depot_uebersicht::anzeige_Change()
{
    const int r = gewaehlte_zeile(anzeige);
    if (r >= 0) {
        zusatz_eingaben_belegen(r);
        uebernehme_zusatzdaten->setEnabled(true);
        kaufen_verkaufen->setEnabled(true);
    } else {
        zusatz_eingaben_loeschen();
        uebernehme_zusatzdaten->setEnabled(false);
        kaufen_verkaufen->setEnabled(false);
    }
}

// The row is already selected, so no selection signal comes. Filling the fields again replaces
// typed but not accepted prices with the stored ones.
void depot_uebersicht::anzeige_DoubleClick()
{
    const int r = gewaehlte_zeile(anzeige);
    if (anzeige->topLevelItemCount() > 0 && r >= 0)
        zusatz_eingaben_belegen(r);
}

int depot_uebersicht::suche_depot_aktie(int aktien_nr, int depot_nr) const
{
    return depotjahr().finde_depot_aktien_index(depot_nr, aktien_nr);
}

// --- Stop and sell prices ---

void depot_uebersicht::zusatz_eingaben_belegen(int r)
{
    QTreeWidgetItem* item = anzeige->topLevelItem(r);
    const Konto_haushaltsdaten* k = depot();
    if (!item || !k)
        return;
    // Part 1 of the key finds the holding within the depot, part 2 is the share's index in
    // aktien_daten. The key is kept so that the two buttons act on this holding.
    gewaehlter_schluessel_ = item->text(9);
    const depot_aktie* h = depot_bestand::bestand(*k, depot_bestand::schluessel_teil(gewaehlter_schluessel_, 1));
    if (!h)
        return;
    infos[1]->setText(daten_wandlung::normiere_double_betrag(h->stopp_kurs, 2));
    infos[0]->setText(daten_wandlung::normiere_double_betrag(h->verkaufs_kurs, 2));
    infos[0]->setEnabled(true);
    infos[1]->setEnabled(true);
    // A holding without a currency of its own is shown in Felder_dim::e_landes_waehrung.
    const QString code = h->waehrung.trimmed().isEmpty() ? Felder_dim::e_landes_waehrung : h->waehrung;
    for (int i : {1, 2}) {
        // Choosing the currency from code must not look like a user's change, which would run
        // waehrungseingabe_Change.
        const QSignalBlocker sperre(waehrungseingabe[static_cast<std::size_t>(i)]);
        Fensterbearbeitung::waehrung_waehlen(waehrungseingabe[static_cast<std::size_t>(i)], code);
        waehrungseingabe[static_cast<std::size_t>(i)]->setEnabled(true);
    }
}

// The key "-1" marks that no holding is loaded, and uebernehme_zusatzdaten_Action refuses to work
// with it. The currency selectors are disabled but keep their last choice.
void depot_uebersicht::zusatz_eingaben_loeschen()
{
    for (QLineEdit* f : infos) {
        f->clear();
        f->setEnabled(false);
    }
    waehrungseingabe[1]->setEnabled(false);
    waehrungseingabe[2]->setEnabled(false);
    gewaehlter_schluessel_ = QStringLiteral("-1");
}

void depot_uebersicht::uebernehme_zusatzdaten_Action()
{
    QTreeWidgetItem* item = anzeige->currentItem();
    const Konto_haushaltsdaten* k = depot();
    if (gewaehlte_zeile(anzeige) < 0 || !item || !k || gewaehlter_schluessel_ == QLatin1String("-1"))
        return;
    depot_aktie* h = depot_bestand::bestand(*k, depot_bestand::schluessel_teil(gewaehlter_schluessel_, 1));
    if (!h)
        return;
    const depot_bestand::Zusatzdaten r = depot_bestand::zusatzdaten_uebernehmen(
        arbeitsjahr(), *h, infos[0]->text(), Fensterbearbeitung::gewaehlte_waehrung(waehrungseingabe[1]), infos[1]->text(),
        Fensterbearbeitung::gewaehlte_waehrung(waehrungseingabe[2]));
    // On an error the row, the selection and the typed text stay as they are, so the user can
    // correct the input.
    if (!r.fehler.isEmpty()) {
        fehler_zeigen(r.fehler);
        return;
    }
    item->setText(7, r.stopp_kurs);
    item->setText(8, r.verkaufs_kurs);
    // Ending the selection runs anzeige_Change, which empties and disables the fields and resets
    // the key.
    anzeige->clearSelection();
}

void depot_uebersicht::kaufen_verkaufen_Action()
{
    const int s = depot_bestand::schluessel_teil(gewaehlter_schluessel_, 2);
    // An index outside the share list leaves the text field unchanged; the page is switched all
    // the same.
    if (s >= 0 && s < static_cast<int>(Felder_dim::aktien_daten.size()))
        eingabe[1]->setText(Felder_dim::aktien_daten[static_cast<std::size_t>(s)]->name);
    // The price stays for the user to type.
    eingabe[2]->clear();
    tabpanel1->setCurrentIndex(1);
}

void depot_uebersicht::fehler_zeigen(const QString& nr)
{
    meldungen::hinweis(Dienstprogramme::fehler_within_dialog(nr));
}

// --- Watch list ---

void depot_uebersicht::watchlist_belegen()
{
    {
        // Without the blocker, clearing a list with a selected row would run
        // watchlist_eingaben_belegen in the middle of the rebuild. The buttons and
        // watchlist_zeiger are therefore reset here by hand.
        const QSignalBlocker sperre(anzeige_watchlist);
        anzeige_watchlist->clear();
    }
    watch_list_loeschen->setEnabled(false);
    watchlist_kaufen->setEnabled(false);
    if (const Konto_haushaltsdaten* k = depot()) {
        for (const watchlist::Zeile& z : watchlist::zeilen(*k)) {
            auto* item = new QTreeWidgetItem(anzeige_watchlist);
            for (int c = 0; c < 5; ++c)
                item->setText(c, z.zellen[static_cast<std::size_t>(c)]);
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    watchlist_zeiger = -1;
}

// Runs on each change of selection, including its end: then the form is emptied and
// watchlist_zeiger goes back to -1, which blocks deleting.
void depot_uebersicht::watchlist_eingaben_belegen()
{
    const int r = gewaehlte_zeile(anzeige_watchlist);
    const Konto_haushaltsdaten* k = depot();
    if (r < 0 || !k) {
        watchlist_eingaben_loeschen();
        watch_list_loeschen->setEnabled(false);
        watchlist_kaufen->setEnabled(false);
        watchlist_zeiger = -1;
        return;
    }
    watch_list_loeschen->setEnabled(true);
    watchlist_kaufen->setEnabled(true);
    watchlist_zeiger = depot_bestand::schluessel_teil(anzeige_watchlist->topLevelItem(r)->text(4), 1);
    const depot_aktie* e = depot_bestand::bestand(*k, watchlist_zeiger);
    if (!e)
        return;
    eingabe_watchlist->setText(Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(e->datum_des_ersten_kaufs)
                                                  : QString());
    // The companion exists only once the watch-list page has been opened; until then just the date
    // field is filled.
    if (watch_list_aktien_datenfenster)
        Fensterbearbeitung::aktiendaten_fenster_belegen(watchlist::aktiendaten_text(*e), *watch_list_aktien_datenfenster);
}

void depot_uebersicht::watchlist_eingaben_loeschen()
{
    eingabe_watchlist->clear();
    if (watch_list_aktien_datenfenster)
        watch_list_aktien_datenfenster->reset_aktiendaten();
}

void depot_uebersicht::watchlist_formular_loeschen_Action()
{
    // With a row selected, ending the selection is enough, because its signal leads to
    // watchlist_eingaben_loeschen. With none selected no signal would come, so the form is emptied
    // directly.
    if (gewaehlte_zeile(anzeige_watchlist) >= 0)
        anzeige_watchlist->clearSelection();
    else
        watchlist_eingaben_loeschen();
}

void depot_uebersicht::watchlist_eingaben_uebernehmen()
{
    Konto_haushaltsdaten* k = depot();
    if (!k || !watch_list_aktien_datenfenster)
        return;
    const QString aktien = aktienverwaltung::aktien_daten_holen(watch_list_aktien_datenfenster->aktien_seite());
    // Passes -1 when no row is selected, otherwise the position of the selected entry. It has to
    // be taken before watchlist_belegen, which resets watchlist_zeiger.
    const int gewaehlt = gewaehlte_zeile(anzeige_watchlist) >= 0 ? watchlist_zeiger : -1;
    const watchlist::Ergebnis r = watchlist::uebernehmen(arbeitsjahr(), *k, eingabe_watchlist->text(), aktien, gewaehlt);
    if (!r.fehler.isEmpty()) {
        fehler_zeigen(r.fehler);
        return;
    }
    // A share already held in the depot is reported and the form keeps its input, as after an
    // error.
    if (r.gehalten) {
        meldungen::meldung(DT::k_txt_aktie_im_depot());
        return;
    }
    watchlist_eingaben_loeschen();
    watchlist_belegen();
    // A share new to the registry joins the watch-list companion's pop-up.
    watch_list_aktien_datenfenster->aktien_pop_up_neu_belegen(gewaehlte_interne_kto_nr, 1);
}

void depot_uebersicht::watch_list_loeschen_Action()
{
    Konto_haushaltsdaten* k = depot();
    if (!k || watchlist_zeiger < 0)
        return;
    watchlist::entfernen(arbeitsjahr(), *k, watchlist_zeiger);
    watchlist_eingaben_loeschen();
    watchlist_belegen();
    // Keys of both lists are resolved against the same account by depot_bestand::bestand, so the
    // holdings rows are rebuilt too and take their keys anew after the removal.
    depot_anzeige_belegen();
}

void depot_uebersicht::watchlist_kaufen_Action()
{
    kaufeingabe_loeschen();
    // The page change runs tabpanel1_Change, which shows the purchase companion and hides the
    // watch list's.
    tabpanel1->setCurrentIndex(1);
}
