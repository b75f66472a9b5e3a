/*
 * Drives the planning window: its controls are built in code, while accounts, planned records and
 * balances live in plan_, which the handlers ask and then mirror into lists and fields.
 * neues_fenster builds the controls, opens and fills them; the user ticks accounts and takes them
 * over, and only then can a target date be entered and a forecast started. The forecast is a chain
 * of single-shot timer steps, so the event loop runs between them. belegt_ is the shared mark for
 * changes made by the program: handlers connected with a check of it stay quiet while a control is
 * refilled. geschlossen_ marks a closed window whose deletion may still have to wait for a running
 * step.
 */
#include "ui/accounts/kontoplanung.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/program/dienstprogramme_dauer.h"
#include "core/tools/fenster_lage.h"
#include "ui/accounts/kontodaten.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/jahreswechsel_hinweis.h"
#include "ui/fenster/listbox_inhalt_qt.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

namespace AT = allgemeine_text_definitionen;
namespace AU = Auflistungs_texte;
namespace HT = Haushalts_eingabe_texte;
namespace KD = Konstanten_definitionen;
namespace KT = Kontodaten_texte;
namespace MK = Menuekonstanten;
using fenster_layout::beschriftet;
using fenster_layout::control;
using V = Kontovorschau;

// The layout's content size; anchored controls follow the difference to it.
constexpr QSize k_basis(641, 571);
// Tab positions, in the order in which _CreateControls0 adds the pages, so both must change
// together. The entry arrays count the other way round: index 0 belongs to tab 2 (bookings), index
// 1 to tab 1 (standing orders). Page numbers and form numbers must therefore never be mixed.
constexpr int k_seite_uebersicht = 0;
constexpr int k_seite_dauerauftraege = 1;
constexpr int k_seite_buchungen = 2;
constexpr int k_seite_auflistung = 3;

QLabel* label(QWidget* eltern, QPoint o, int l, int t, int b, int h, int groesse, const QString& text,
              bool rechts = false)
{
    auto* x = beschriftet<QLabel>(eltern, o, text, l, t, b, h, groesse);
    if (rechts)
        x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return x;
}

// A limit of 0 or less leaves QLineEdit's own length limit in place. The date fields of the entry
// pages pass 10, the length of a date such as 00.00.0000.
QLineEdit* feld(QWidget* eltern, QPoint o, int l, int t, int b, int h, int grenze)
{
    auto* f = control<QLineEdit>(eltern, o, l, t, b, h);
    if (grenze > 0)
        f->setMaxLength(grenze);
    return f;
}

QTreeWidget* liste(QWidget* eltern, QPoint o, int l, int t, int b, int h, int spalten, int groesse)
{
    auto* x = control<QTreeWidget>(eltern, o, l, t, b, h, groesse);
    x->setColumnCount(spalten);
    x->setRootIsDecorated(false);
    x->setSelectionMode(QAbstractItemView::SingleSelection);
    x->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    x->setSortingEnabled(false);  // a click on a heading never sorts
    x->header()->setSectionsClickable(false);
    // Qt's default minimum width comes from the style and would widen any column set narrower than
    // that.
    x->header()->setMinimumSectionSize(0);
    return x;
}

// Column widths in percent of the list's inner width.
void prozent_spalten(QTreeWidget* l, std::initializer_list<int> anteile)
{
    // The shares are taken from the width inside the frame and rounded down. A list 236 wide with
    // a frame of 1 has 234 to give, so {100, 0} hands column 0 all 234 and hides column 1. A share
    // of 0 hides the column instead of making it narrow, and a later positive share shows it
    // again.
    const int breite = l->width() - 2 * l->frameWidth();
    int i = 0;
    for (const int a : anteile) {
        l->setColumnHidden(i, a <= 0);
        if (a > 0)
            l->setColumnWidth(i, breite * a / 100);
        ++i;
    }
}

void fehler_zeigen(const QString& fehler) { meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler)); }

// Returns the selected row or -1 for none. The lists are made for single selection, so the first
// entry is also the last one.
int zeile_von(const QTreeWidget* l)
{
    const QList<QTreeWidgetItem*> gewaehlt = l->selectedItems();
    return gewaehlt.isEmpty() ? -1 : l->indexOfTopLevelItem(gewaehlt.front());
}

// The caption of export entry 0 while a planning window in front shows its own.
QString& export_text()
{
    // One text for all planning windows, because they share one menu. Empty means that no caption
    // is being held; Event_EnableMenuItems stores it and export_menue_zurueck gives it back.
    static QString text;
    return text;
}

// The full export submenu as every other window serves it.
void export_menue_zurueck()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    // Entry 0 is included: Event_EnableMenuItems hides it as well when the page has nothing to
    // export.
    for (int i = 0; i <= KD::anzahl_sub_men_export_items; ++i)
        if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), i))
            a->setVisible(true);
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), 0); a && !export_text().isEmpty()) {
        a->setText(export_text());
        // Emptying the text marks the caption as given back. A second call, for example the close
        // that follows a loss of focus, then leaves the menu text alone.
        export_text().clear();
    }
}

} // namespace

// Returns null when no year is loaded, since the plan is set up from the first year. The window
// has no parent and is returned without being shown; it deletes itself after closing, so the
// caller must not.
Kontoplanung* Kontoplanung::neues_fenster()
{
    auto& jahre = Felder_dim::haushalts_daten;
    if (jahre.empty() || !jahre.front())
        return nullptr;
    auto* f = new Kontoplanung();
    f->Event_Open();
    return f;
}

// The order is fixed: Layout creates inhalt_, CreateControls puts the controls into it, and
// AddMenuHandlers connects them. Nothing is filled yet; that is left to Event_Open.
Kontoplanung::Kontoplanung()
{
    schale_.eigene_eingabetaste();
    Layout();
    CreateControls();
    AddMenuHandlers();
}

// The callback registered in Event_Open captures this window, so the registration must end before
// the object is gone.
Kontoplanung::~Kontoplanung() { Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_); }

void Kontoplanung::Layout()
{
    setWindowTitle(KT::k_txt_kontovorschau_titel());
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    inhalt_ = new QWidget(this);
    setCentralWidget(inhalt_);
    inhalt_->installEventFilter(this);
    if (Fenster_menue* m = Fenster_menue::aktuell())
        setMenuBar(m->menueleiste(this));
    // The menu bar takes its height from the window, so it is added here. With a bar of 22 the
    // window becomes 593 high and the content keeps its 571.
    const int leiste = menuBar() ? menuBar()->sizeHint().height() : 0;
    resize(k_basis.width(), k_basis.height() + leiste);
    // The window has not been laid out yet, so the content gets its base size by hand before
    // CreateControls places and anchors controls in it.
    inhalt_->resize(k_basis);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    fenster_einpassen::mittig(this);
}

// _CreateControls0 must run first, as the other two put their controls on the pages of its
// TabPanel1. The widths come last, because they need the two lists made by _CreateControls1.
void Kontoplanung::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    listen_spalten_setzen();
}

// Page 1 "Übersicht" and the tab panel.
void Kontoplanung::_CreateControls0()
{
    QWidget* w = inhalt_;
    TabPanel1 = control<QTabWidget>(w, QPoint(), 20, 0, 608, 564, 12);
    for (const QString& t :
         {KT::k_txt_uebersicht(), MK::k_txt_dauerauftraege(), MK::k_txt_daten_aendern(), MK::k_txt_auflistung()})
        TabPanel1->addTab(new QWidget, t);
    anker_.setzen(TabPanel1, "LTRB", inhalt_);
    // Window coordinates of the pages' top-left corner.
    const QPoint o = TabPanel1->pos() + QPoint(1, TabPanel1->tabBar()->sizeHint().height() + 1);
    QWidget* s = TabPanel1->widget(k_seite_uebersicht);

    StaticText1[6] = label(s, o, 48, 44, 194, 17, 12, KT::k_txt_kontostaende_sind_berechnet_bis());
    aktuelles_datum = label(s, o, 223, 45, 83, 16, 12, QStringLiteral("00.00.0000"));
    Kontenanzeige[0] = liste(s, o, 43, 73, 273, 410, 2, 12);
    Kontenanzeige[0]->setFont(listen_spalten::listen_font(QStringLiteral("Monaco"), 12));
    Kontenanzeige[0]->header()->setSectionResizeMode(QHeaderView::Interactive);
    anker_.setzen(Kontenanzeige[0], "LTB", inhalt_);
    waehlen[0] = beschriftet<QCheckBox>(s, o, KT::k_txt_alle_konten_waehlen(), 43, 486, 186, 26, 11);
    anker_.setzen(waehlen[0], "LB", inhalt_);
    kontodaten_bearbeiten = beschriftet<QPushButton>(s, o, KT::k_txt_kontodaten_bearbeiten(), 69, 517, 187, 20, 12);
    // Stays locked and hidden until konto_uebernahme has taken accounts over; from then on
    // kontodaten_bearbeiten_Action can open the plan's copy.
    kontodaten_bearbeiten->setEnabled(false);
    kontodaten_bearbeiten->hide();
    anker_.setzen(kontodaten_bearbeiten, "LB", inhalt_);
    uebernehme_konto = beschriftet<QPushButton>(s, o, KT::k_txt_gewaehlte_konten_uebernehmen(), 34, 532, 222, 22, 12);
    // checke_auswahl unlocks this button as soon as one account is ticked, so a takeover cannot be
    // started with an empty choice.
    uebernehme_konto->setEnabled(false);
    anker_.setzen(uebernehme_konto, "LB", inhalt_);

    GroupBox2 = control<QGroupBox>(s, o, 373, 32, 238, 92, 12);
    GroupBox2->setTitle(KT::k_txt_kontostaende_berechnen_bis());
    // Repeats the corner given to GroupBox2 above: children keep the page's coordinates and need
    // the box's corner as their origin. If the box moves, this point must move with it; the same
    // holds for g5 and g1.
    const QPoint g2 = QPoint(373, 32);
    StaticText1[7] = label(GroupBox2, g2, 408, 59, 47, 16, 10, KD::k_txt_datum());
    ziel_datum = feld(GroupBox2, g2, 485, 61, 89, 22, 0);
    ziel_datum->setEnabled(false);
    berechnen = beschriftet<QPushButton>(GroupBox2, g2, KT::k_txt_berechnen(), 474, 96, 100, 18, 12);
    berechnen->setEnabled(false);
    // Qt acts on a default button by itself only in dialogs. Here keyPressEvent has to carry the
    // Enter key to the button.
    berechnen->setDefault(true);

    GroupBox5 = control<QGroupBox>(s, o, 344, 128, 284, 409, 12);
    GroupBox5->setTitle(KT::k_txt_liste_kontostand());
    anker_.setzen(GroupBox5, "LTB", inhalt_);
    const QPoint g5 = QPoint(344, 128);
    StaticText1[8] = label(GroupBox5, g5, 429, 159, 60, 16, 12, AU::k_txt_im_jahr());
    jahr[0] = control<QComboBox>(GroupBox5, g5, 501, 159, 98, 17);
    StaticText1[9] = label(GroupBox5, g5, 370, 190, 119, 19, 12, AU::k_txt_auflistungsart(), true);
    auflistungsart = control<QComboBox>(GroupBox5, g5, 501, 190, 110, 20);
    kontostaende = liste(GroupBox5, g5, 373, 218, 238, 310, 2, 12);
    kontostaende->header()->setSectionResizeMode(QHeaderView::Interactive);
    anker_.setzen(kontostaende, "LTB", inhalt_);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // setTabOrder puts the second widget directly behind the first, so the pairs must be given
    // from the front of the chain to its end. Another order of calls would tear links made before.
    setTabOrder(jahr[0], auflistungsart);
    setTabOrder(auflistungsart, kontostaende);
    setTabOrder(kontostaende, ziel_datum);
    setTabOrder(ziel_datum, berechnen);
    setTabOrder(berechnen, Kontenanzeige[0]);
    setTabOrder(Kontenanzeige[0], uebernehme_konto);
    setTabOrder(uebernehme_konto, kontodaten_bearbeiten);
    setTabOrder(kontodaten_bearbeiten, waehlen[0]);

    // Each changed cell restarts this timer, so a burst of changes ends in a single run of
    // checke_auswahl.
    checke_zellen = new QTimer(this);
    checke_zellen->setSingleShot(true);
    checke_zellen->setInterval(1);
    // Also single-shot: berechne_neue_kontostaende starts it again after a step that was not the
    // last. Two steps can therefore never queue up behind each other.
    periodic = new QTimer(this);
    periodic->setSingleShot(true);
    periodic->setInterval(1);
}

// The two entry pages: member 0 on page 3 "Buchungen bearbeiten", member 1 on page 2.
void Kontoplanung::_CreateControls1()
{
    const QPoint o = TabPanel1->pos() + QPoint(1, TabPanel1->tabBar()->sizeHint().height() + 1);
    struct Platz {
        int l, t, b, h;
    };
    // One row describes a whole entry page: the slots its captions take in StaticText1, the places
    // of its controls and the columns of its list. Across the window the slots 0 to 16 are each
    // used once, so a new caption needs a new slot. breiten must name one width per column: six
    // numbers for 6 columns, eight for 8.
    struct Form {
        int seite;
        int st_datum, st_text, st_betrag, st_quelle, st_ziel;
        Platz datum_l, datum, text_l, text, betrag_l, betrag, waehrung, quelle_l, quelle, ziel_l, ziel, gut, zins,
            buchen_k, loeschen, formular, liste;
        int spalten;
        const char* breiten;
    };
    const Form formen[2] = {
        {k_seite_buchungen, 16, 3, 14, 10, 11, {44, 44, 47, 16}, {44, 61, 80, 20}, {157, 44, 60, 16},
         {157, 61, 261, 20}, {429, 44, 60, 16}, {429, 61, 108, 20}, {542, 61, 76, 20}, {26, 101, 107, 17},
         {150, 104, 144, 20}, {26, 129, 106, 16}, {150, 130, 144, 20}, {347, 96, 175, 18}, {347, 121, 179, 18},
         {461, 171, 76, 18}, {67, 170, 71, 20}, {259, 169, 131, 21}, {26, 201, 577, 334}, 6, "69,104,104,218,81,0"},
        {k_seite_dauerauftraege, 4, 15, 2, 1, 5, {37, 46, 47, 16}, {37, 63, 80, 20}, {129, 47, 60, 16},
         {129, 63, 261, 20}, {404, 46, 60, 16}, {404, 63, 108, 20}, {531, 63, 76, 20}, {37, 93, 99, 16},
         {143, 90, 144, 20}, {37, 118, 99, 19}, {143, 117, 144, 20}, {417, 98, 175, 18}, {417, 117, 179, 18},
         {474, 182, 101, 18}, {70, 182, 79, 21}, {240, 182, 144, 20}, {32, 228, 579, 319}, 8,
         "69,35,69,81,81,162,81,0"},
    };
    for (int i = 0; i < 2; ++i) {
        const Form& f = formen[i];
        const auto n = static_cast<std::size_t>(i);
        QWidget* s = TabPanel1->widget(f.seite);
        StaticText1[static_cast<std::size_t>(f.st_datum)] =
            label(s, o, f.datum_l.l, f.datum_l.t, f.datum_l.b, f.datum_l.h, 10, KD::k_txt_datum());
        Datumeingabe[n] = feld(s, o, f.datum.l, f.datum.t, f.datum.b, f.datum.h, 10);
        StaticText1[static_cast<std::size_t>(f.st_text)] =
            label(s, o, f.text_l.l, f.text_l.t, f.text_l.b, f.text_l.h, 10, QStringLiteral("Text"));
        Texteingabe[n] = feld(s, o, f.text.l, f.text.t, f.text.b, f.text.h, 54);
        StaticText1[static_cast<std::size_t>(f.st_betrag)] =
            label(s, o, f.betrag_l.l, f.betrag_l.t, f.betrag_l.b, f.betrag_l.h, 10, KD::k_txt_betrag());
        Betragseingabe[n] = feld(s, o, f.betrag.l, f.betrag.t, f.betrag.b, f.betrag.h, 15);
        betragsfeld::einrichten(Betragseingabe[n]);
        Waehrungswahl[n] = control<QComboBox>(s, o, f.waehrung.l, f.waehrung.t, f.waehrung.b, f.waehrung.h);
        Waehrungswahl[n]->addItems({QStringLiteral("DEM"), QStringLiteral("EUR")});
        StaticText1[static_cast<std::size_t>(f.st_quelle)] =
            label(s, o, f.quelle_l.l, f.quelle_l.t, f.quelle_l.b, f.quelle_l.h, 12, KD::k_txt_quellkonto(), true);
        Quellkonto[n] = control<QComboBox>(s, o, f.quelle.l, f.quelle.t, f.quelle.b, f.quelle.h);
        Quellkonto[n]->addItem(QStringLiteral("Neuer Typ"));
        StaticText1[static_cast<std::size_t>(f.st_ziel)] =
            label(s, o, f.ziel_l.l, f.ziel_l.t, f.ziel_l.b, f.ziel_l.h, 12, KD::k_txt_zielkonto(), true);
        Zielkonto[n] = control<QComboBox>(s, o, f.ziel.l, f.ziel.t, f.ziel.b, f.ziel.h);
        Zielkonto[n]->addItem(QStringLiteral("Neuer Typ"));
        Gutschrift[n] =
            beschriftet<QCheckBox>(s, o, HT::k_txt_Gutschrift_fuer_Quellkonto(), f.gut.l, f.gut.t, f.gut.b, f.gut.h, 10);
        Zinsbuchung[n] = beschriftet<QCheckBox>(s, o, HT::k_txt_Zinsbuchung_fuer_Quellkonto(), f.zins.l, f.zins.t,
                                                f.zins.b, f.zins.h, 10);
        buchen[n] = beschriftet<QPushButton>(s, o, AT::k_txt_buchen(), f.buchen_k.l, f.buchen_k.t, f.buchen_k.b,
                                             f.buchen_k.h, 12);
        buchen[n]->setDefault(true);
        buchung_loeschen[n] = beschriftet<QPushButton>(s, o, AT::k_txt_loeschen(), f.loeschen.l, f.loeschen.t,
                                                       f.loeschen.b, f.loeschen.h, 12);
        // Without a chosen record there is nothing to delete; knoepfe_setzen switches the button
        // from here on.
        buchung_loeschen[n]->setEnabled(false);
        Formular_loeschen[n] = beschriftet<QPushButton>(s, o, KT::k_txt_formular_loeschen(), f.formular.l,
                                                        f.formular.t, f.formular.b, f.formular.h, 12);
        QTreeWidget* l = liste(s, o, f.liste.l, f.liste.t, f.liste.b, f.liste.h, f.spalten, 10);
        l->header()->setSectionResizeMode(QHeaderView::Interactive);
        // Must follow the call without an index, which sets the mode of every column and would
        // undo this one.
        l->header()->setSectionResizeMode(f.spalten - 1, QHeaderView::Fixed);
        listen_spalten::spalten_setzen(l, QString::fromLatin1(f.breiten));
        buchungen_und_dauerauftraege[n] = l;
        anker_.setzen(l, "LTRB", inhalt_);
    }

    // These fields exist for standing orders only, so they lie outside the loop and have no array
    // index; formular and eingabefelder_belegen touch them only for that form.
    QWidget* s2 = TabPanel1->widget(k_seite_dauerauftraege);
    StaticText1[13] = label(s2, o, 32, 148, 164, 16, 10, HT::k_txt_letztes_ausfuehrungsdatum(), true);
    letztes_ausfuehrungsdatum = feld(s2, o, 204, 145, 80, 22, 10);
    StaticText1[12] = label(s2, o, 310, 148, 114, 17, 10, HT::k_txt_wiederholung_alle(), true);
    wiederholung_alle = feld(s2, o, 441, 145, 41, 22, 0);
    monat_tag_wahl = control<QComboBox>(s2, o, 503, 145, 104, 18);

    QWidget* s3 = TabPanel1->widget(k_seite_buchungen);
    StaticText1[0] = label(s3, o, 259, 538, 100, 20, 12, AU::k_txt_im_jahr(), true);
    anker_.setzen(StaticText1[0], "LB", inhalt_);
    jahr[1] = control<QComboBox>(s3, o, 380, 541, 113, 17);
    anker_.setzen(jahr[1], "LB", inhalt_);

    // Links each widget with the one before it; the first is merely remembered. The same rule as
    // on the first page applies: the chain has to be built from front to back.
    const auto reihe = [this](std::initializer_list<QWidget*> kette) {
        QWidget* vorher = nullptr;
        for (QWidget* w : kette) {
            if (vorher)
                setTabOrder(vorher, w);
            vorher = w;
        }
    };
    reihe({Datumeingabe[0], Texteingabe[0], Betragseingabe[0], Waehrungswahl[0], Quellkonto[0], Zielkonto[0],
           Gutschrift[0], Zinsbuchung[0], buchen[0], buchung_loeschen[0], Formular_loeschen[0],
           buchungen_und_dauerauftraege[0], jahr[1]});
    // The last execution date comes after the three buttons.
    reihe({Datumeingabe[1], Texteingabe[1], Betragseingabe[1], Waehrungswahl[1], Quellkonto[1], Zielkonto[1],
           Gutschrift[1], Zinsbuchung[1], wiederholung_alle, monat_tag_wahl, buchen[1], buchung_loeschen[1],
           Formular_loeschen[1], letztes_ausfuehrungsdatum, buchungen_und_dauerauftraege[1]});
}

// Page 4 "Auflistung".
void Kontoplanung::_CreateControls2()
{
    const QPoint o = TabPanel1->pos() + QPoint(1, TabPanel1->tabBar()->sizeHint().height() + 1);
    QWidget* s = TabPanel1->widget(k_seite_auflistung);
    listungs_konten = liste(s, o, 42, 38, 236, 102, 2, 12);
    listungs_konten->header()->setSectionResizeMode(QHeaderView::Fixed);
    GroupBox1 = control<QGroupBox>(s, o, 416, 35, 190, 79, 12);
    GroupBox1->setTitle(AU::k_txt_Zeitraum_der_Auflistung());
    const QPoint g1(416, 35);
    StaticText2 = label(GroupBox1, g1, 424, 59, 71, 20, 12, AU::k_txt_von(), true);
    jahr_von_bis[0] = control<QComboBox>(GroupBox1, g1, 501, 58, 94, 20);
    StaticText3 = label(GroupBox1, g1, 440, 87, 55, 19, 12, AU::k_txt_bis(), true);
    jahr_von_bis[1] = control<QComboBox>(GroupBox1, g1, 501, 87, 94, 21);
    StaticText4 = label(s, o, 394, 142, 83, 18, 12, KT::k_txt_in_Waehrung(), true);
    Waehrungswahl[2] = control<QComboBox>(s, o, 489, 142, 117, 20);
    Waehrungswahl[2]->addItems({QStringLiteral("DEM"), QStringLiteral("EUR")});
    waehlen[1] = beschriftet<QCheckBox>(s, o, KT::k_txt_alle_konten_waehlen(), 41, 145, 186, 26, 11);
    // The 15 columns are the account with its year, the currency, twelve months and an empty last
    // one. Event_Open sets exactly as many headings.
    summen_list = liste(s, o, 41, 177, 554, 334, 15, 12);
    summen_list->header()->setSectionResizeMode(QHeaderView::Fixed);
    summen_list->setTextElideMode(Qt::ElideNone);
    anker_.setzen(summen_list, "LTRB", inhalt_);
    ScrollBar1 = control<QScrollBar>(s, o, 41, 514, 554, 16);
    ScrollBar1->setOrientation(Qt::Horizontal);
    // Starting values only. summen_position later sets maximum, page step, value and visibility to
    // suit the width of the list.
    ScrollBar1->setRange(0, 12);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(12);
    ScrollBar1->setTracking(true);
    anker_.setzen(ScrollBar1, "LRB", inhalt_);
    summen_list_ausfuehren = beschriftet<QPushButton>(s, o, AU::k_txt_Auflistung_ausfuehren(), 231, 535, 151, 20, 12);
    anker_.setzen(summen_list_ausfuehren, "LB", inhalt_);
    QWidget* kette[] = {summen_list, listungs_konten, jahr_von_bis[0], jahr_von_bis[1], summen_list_ausfuehren,
                        Waehrungswahl[2], ScrollBar1, waehlen[1]};
    for (std::size_t k = 1; k < std::size(kette); ++k)
        setTabOrder(kette[k - 1], kette[k]);
}

// Runs when the controls are built, on a resize of the window and when the list font changes,
// because the column widths depend on both the width and the font.
void Kontoplanung::listen_spalten_setzen()
{
    for (QTreeWidget* l : buchungen_und_dauerauftraege)
        listen_spalten::nach_regeln_setzen(l);
}

// The controls' events and the open handlers of the lists and pop-ups.
void Kontoplanung::AddMenuHandlers()
{
    // Connected after the pages were added, so the currentChanged that Qt sends for the first
    // added tab does not reach TabPanel1_Change.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int i) { TabPanel1_Change(i); });
    for (int i = 0; i < 2; ++i) {
        connect(jahr[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            if (!belegt_)
                jahr_Change(i);
        });
        // clicked comes from the user and not from setChecked, so this connection needs no check
        // of belegt_.
        connect(waehlen[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i] { waehlen_Action(i); });
    }
    connect(auflistungsart, &QComboBox::currentIndexChanged, this, [this] {
        if (!belegt_)
            auflistungsart_Change();
    });
    connect(berechnen, &QPushButton::clicked, this, [this] { berechnen_Action(); });
    for (int i = 0; i < 3; ++i)
        connect(Waehrungswahl[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            if (!belegt_)
                Waehrungswahl_Change(i);
        });
    for (int f = 0; f < 2; ++f) {
        const auto n = static_cast<std::size_t>(f);
        connect(Quellkonto[n], &QComboBox::currentIndexChanged, this, [this, f] {
            if (!belegt_)
                Quellkonto_Change(f);
        });
        connect(buchen[n], &QPushButton::clicked, this, [this, f] { buchen_Action(f); });
        connect(buchung_loeschen[n], &QPushButton::clicked, this, [this, f] { loesche_buchung(f); });
        connect(Formular_loeschen[n], &QPushButton::clicked, this, [this, f] { Formular_loeschen_Action(f); });
        QTreeWidget* l = buchungen_und_dauerauftraege[n];
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this, f] {
            if (!belegt_)
                buchungen_und_dauerauftraege_Change(f);
        });
        // Selecting a row that is already selected sends no itemSelectionChanged. The double click
        // therefore loads the record again, for example to discard edits in the form.
        connect(l, &QTreeWidget::itemDoubleClicked, this, [this, f] { buchungen_und_dauerauftraege_Change(f); });
    }
    connect(Kontenanzeige[0], &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!belegt_)
            Kontenanzeige_Change();
    });
    connect(Kontenanzeige[0], &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int spalte) {
        // The check boxes sit in column 0 and the balances in column 1, so only a change in column
        // 0 can alter the choice of accounts.
        if (!belegt_ && spalte == 0)
            checke_zellen->start();
    });
    connect(checke_zellen, &QTimer::timeout, this, [this] {
        checke_zellen->stop();
        checke_auswahl();
    });
    connect(periodic, &QTimer::timeout, this, [this] { berechne_neue_kontostaende(); });
    connect(uebernehme_konto, &QPushButton::clicked, this, [this] { uebernehme_konto_Action(); });
    connect(kontodaten_bearbeiten, &QPushButton::clicked, this, [this] { kontodaten_bearbeiten_Action(); });
    connect(summen_list_ausfuehren, &QPushButton::clicked, this, [this] { summen_list_ausfuehren_Action(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] {
        if (!belegt_)
            ScrollBar1_ValueChanged();
    });

    if (Fenster_menue* m = Fenster_menue::aktuell()) {
        m->fenster_export(this, [this](int i) { _sub_men_export_Action(i); });
        m->fenster_eintrag(this, QStringLiteral("DateiDrucken"), -1, [this] { _DateiDrucken_Action(); });
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
    }
}

// --- Opening and closing ---

void Kontoplanung::Event_Open()
{
    // Entry 3 holds the place of this window, and lage_merken writes the same entry. If it cannot
    // be read, the centred place from Layout stays.
    if (Hauptfenster_layout::geometrie_lesen(Felder_dim::fenster_grunddaten.value(3), x_y)) {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        // Without a screen a square of 32000 stands in, the same bound as the window's maximum
        // size, so the stored place can still be worked out.
        const QRect verfuegbar = schirm ? schirm->availableGeometry() : QRect(0, 0, 32000, 32000);
        setGeometry(Hauptfenster_layout::fenster_geometrie(x_y, verfuegbar, Felder_dim::max_x_pos, Felder_dim::max_y_pos));
    }
    vor_dem_speichern_.emplace([this] { lage_merken(); });
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] {
        // A closed window can live on until deleteLater takes effect or a forecast step returns.
        // The mark keeps such a window out of the change of year.
        if (!geschlossen_)
            jahreswechsel_hinweis::fenster_endet(this, jahreswechsel_nr_, plan_.konten_uebernommen());
    });
    // Filling the pop-ups sends currentIndexChanged. Their handlers would ask plan_, which gets
    // its data only in initialisiere_fenster, so they must stay quiet until the end of this block.
    belegt_ = true;
    // The open handlers of the controls.
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    for (QComboBox* w : Waehrungswahl)
        Fensterbearbeitung::popup_fuellen(w, p);
    auflistungsart->addItems({KT::k_txt_monate(), KT::k_txt_jahre()});
    auflistungsart->setCurrentIndex(0);
    monat_tag_wahl->addItems({AT::k_txt_monat_e(), AT::k_txt_tage()});
    monat_tag_wahl->setCurrentIndex(0);
    listen_spalten::schrift_folgen({Kontenanzeige[0], kontostaende, buchungen_und_dauerauftraege[0], buchungen_und_dauerauftraege[1]},
                                   listen_spalten::Schrift::liste, [this] { listen_spalten_setzen(); });
    using listen_spalten::Art;
    listen_spalten::beschreiben(
        Kontenanzeige[0], {{.name = QStringLiteral("konto"), .kopf = KD::k_txt_konten(), .gibt_nach = true},
                           {.name = QStringLiteral("stand"), .kopf = KD::k_txt_kontostaende(), .art = Art::betrag}});
    listen_spalten::beschreiben(
        kontostaende, {{.name = QStringLiteral("monat"), .kopf = KT::k_txt_monate(), .gibt_nach = true},
                       {.name = QStringLiteral("betrag"), .kopf = KD::k_txt_betrag(), .art = Art::betrag}});
    const std::array<listen_spalten::Spalten, 2> spalten = listen_spalten::plan_spalten(
        {.name = QStringLiteral("quelle"), .kopf = KD::k_txt_quellkonto()},
        {.name = QStringLiteral("ziel"), .kopf = KD::k_txt_zielkonto()}, QStringLiteral(" "));
    for (int i = 0; i < 2; ++i) {
        QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(i)];
        listen_spalten::beschreiben(l, spalten[static_cast<std::size_t>(i)]);
        // Raises the minimum of 0 set by liste, so that dragging a heading cannot make a column
        // vanish in these two lists.
        l->header()->setMinimumSectionSize(15);
    }
    const QFont auswahl = listen_spalten::listen_font(Felder_dim::anzeige_font, Felder_dim::auswahl_text_groesse);
    listungs_konten->setFont(auswahl);
    listungs_konten->setHeaderLabels({KD::k_txt_konten(), QString()});
    listen_spalten::spalten_setzen(Kontenanzeige[0], QStringLiteral("55%,45%"));
    listen_spalten::spalten_setzen(kontostaende, QStringLiteral("40%,60%"));
    prozent_spalten(listungs_konten, {100, 0});
    summen_list->setFont(auswahl);
    listen_spalten::nicht_seitwaerts_rollen(summen_list);
    for (QTreeWidget* l : {Kontenanzeige[0], kontostaende, buchungen_und_dauerauftraege[0],
                           buchungen_und_dauerauftraege[1], listungs_konten, summen_list})
        listen_linien::aus_einstellungen(l);
    QStringList summen_koepfe{KD::k_txt_konten() + QLatin1Char(' ') + AT::k_txt_jahr(), AU::k_txt_waehrung_kurz()};
    // The month names are read from index 1 on. Month m stands in column m + 1, so January is
    // column 2 and December column 13, the range that is aligned to the right below and in
    // liste_summen.
    for (int m = 1; m <= 12; ++m)
        summen_koepfe << KD::monate.value(m);
    summen_koepfe << QStringLiteral(" ");
    summen_list->setHeaderLabels(summen_koepfe);
    for (int c = 2; c <= 13; ++c)
        summen_list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    belegt_ = false;
    initialisiere_fenster();
}

void Kontoplanung::initialisiere_fenster()
{
    // Relies on the test in neues_fenster that a first year exists and is not null; another way
    // into this method would need the same test.
    plan_.initialisiere(*Felder_dim::haushalts_daten.front());
    // Called by the plan when the month moves on. In the monthly view only the rows from
    // anzeige_monat on are written: with month 5, rows 1 to 4 stay as they are. The yearly view is
    // rebuilt as a whole.
    plan_.bei_monatswechsel = [this] {
        kontostaende_anzeigen(0);
        if (auflistungsart->currentIndex() == 0)
            monats_kontostaende(gewaehltes_konto, plan_.anzeige_monat);
        else
            jahres_kontostaende(gewaehltes_konto);
    };
    kontenanzeigen_aufdatieren();
    {
        // belegt_ is false again after kontenanzeigen_aufdatieren, so the blocker has to hold back
        // itemChanged; otherwise the new check boxes would start checke_zellen.
        const QSignalBlocker still(Kontenanzeige[0]);
        Dienstprogramme::Alle_checkboxen_bearbeiten(Kontenanzeige[0], 0, Dienstprogramme::k_zelle_checkbox, false);
    }
    buchungen_anzeigen(1);
    belegt_ = true;
    // Each year pop-up starts with one entry and grows by one per forecast year, so an index is
    // always the distance from start_jahr: with 2020 as the start, index 2 means 2022. Other
    // methods turn an index into a year, or into a copy of the data, by this rule, so the entries
    // must not be sorted or filtered.
    for (QComboBox* c : {jahr[0], jahr[1], jahr_von_bis[0], jahr_von_bis[1]}) {
        c->clear();
        c->addItem(QString::number(plan_.start_jahr));
        c->setCurrentIndex(0);
    }
    belegt_ = false;
    // Comes after the account pop-ups have been filled, because clearing a form selects their
    // first entry and takes over that account's currency.
    eingabefelder_loeschen(0);
    eingabefelder_loeschen(1);
    const QFont f = summen_list->font();
    // Basic widths from the font. They must be set before summen_position, which starts from the
    // widths the list has at that moment.
    listen_spalten::spalten_setzen(summen_list, Fensterbearbeitung::berechne_listBox_summenzeilen_laenge(
                                                    12, f.family(), f.pixelSize(), listen_spalten::text_breite));
    summen_position();
}

void Kontoplanung::closeEvent(QCloseEvent* e)
{
    Event_Close();
    e->accept();
}

void Kontoplanung::Event_Close()
{
    // A second close changes nothing: place and menu caption have been dealt with, and deletion is
    // already arranged.
    if (geschlossen_)
        return;
    // Set before everything else. Closing konto_fenster below can send geschlossen, and its
    // handler must find the mark, or it would refill the lists of a window that is ending.
    geschlossen_ = true;
    periodic->stop();
    checke_zellen->stop();
    lage_merken();
    // The account data window works on a copy of this window: it closes with it.
    if (konto_fenster)
        konto_fenster->close();
    export_menue_zurueck();
    // A step under way finishes first; the window goes once it has returned.
    if (!plan_.im_schritt())
        deleteLater();
}

void Kontoplanung::lage_merken() { fenster_lage::eintragen(3, x_y, geometry()); }

void Kontoplanung::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // The event comes on gaining and on losing the focus; only the loss hands the menu back. When
    // the window serves the menu again, Event_EnableMenuItems puts its own caption in.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        export_menue_zurueck();
}

void Kontoplanung::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Each page's default button: "Berechnen" on the first, "Buchen" on the entry pages.
        const int s = TabPanel1->currentIndex();
        // Tabs and forms cross here: tab 1 uses button 1, but tab 2 uses button 0. The sums page
        // has no button for Enter.
        QPushButton* k = s == k_seite_uebersicht        ? berechnen
                         : s == k_seite_dauerauftraege ? buchen[1]
                         : s == k_seite_buchungen      ? buchen[0]
                                                       : nullptr;
        if (k && k->isEnabled())
            k->click();
        // Enter ends here even when the page has no button or the button is locked; it is not
        // passed on to QMainWindow.
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool Kontoplanung::eventFilter(QObject* o, QEvent* e)
{
    // The anchored controls hang on inhalt_, which is smaller than the window by the menu bar. Its
    // own resize is therefore the moment to move them, and the event still goes on to the base
    // class.
    if (o == inhalt_ && e->type() == QEvent::Resize)
        anker_.anwenden();
    return QMainWindow::eventFilter(o, e);
}

void Kontoplanung::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    listen_spalten_setzen();
}

// --- Balance views ---

void Kontoplanung::kontenanzeigen_aufdatieren()
{
    // Fetched anew on each call, since the plan's active copy can change with a takeover or a new
    // forecast year. A reference kept from an earlier call could point to the wrong year.
    KAVELO_daten& a = plan_.aktiv();
    belegt_ = true;
    Dienstprogramme::list_box_belegen(KD::k_konto, 0, 0, a, Kontenanzeige[0]);
    Dienstprogramme::list_box_belegen(KD::k_konto, 0, 0, a, listungs_konten);
    Dienstprogramme::Alle_checkboxen_bearbeiten(listungs_konten, 0, Dienstprogramme::k_zelle_checkbox, false);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 0, a, Quellkonto[1]);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, a, Zielkonto[1]);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 0, a, Quellkonto[0]);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, a, Zielkonto[0]);
    belegt_ = false;
    // The pop-ups were refilled in silence, so the currency of the source account now shown has to
    // be fetched by hand. A form with a loaded record is left out, because it keeps the record's
    // currency.
    for (int f = 0; f < 2; ++f)
        if (plan_.datensatz_gewaehlt_nr[static_cast<std::size_t>(f)] < 0)
            Quellkonto_Change(f);
    // Must follow the refilling of the list: the balances are written into the rows that exist
    // now.
    kontostaende_anzeigen(0);
}

void Kontoplanung::kontostaende_anzeigen(int element)
{
    QTreeWidget* l = Kontenanzeige[static_cast<std::size_t>(element)];
    const auto zeilen = plan_.konten_zeilen();
    const QSignalBlocker still(l);
    // Rows are matched by the account number in UserRole and not by position, so the plan may
    // deliver its lines in another order. An account without a line gets an empty balance instead
    // of keeping an old one.
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = l->topLevelItem(r);
        const int nr = item->data(0, Qt::UserRole).toInt();
        const auto z = std::find_if(zeilen.begin(), zeilen.end(), [nr](const auto& k) { return k.nr == nr; });
        item->setText(1, z != zeilen.end() ? z->kontostand : QString());
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    aktuelles_datum->setText(Felder_dim::datumf->datum_zu_textdatum(plan_.aktiv().aktuelles_datum));
}

void Kontoplanung::monats_kontostaende(int konto_nr, int erster_monat)
{
    // A first month of 1 or less rebuilds the list from scratch. A later one keeps the rows before
    // it, which lets the forecast add months without redrawing the year.
    if (erster_monat <= 1)
        kontostaende->clear();
    // A pop-up without a selection reports -1, which is read as the first year.
    const int y = std::max(jahr[0]->currentIndex(), 0);
    const int bis = plan_.letzter_monat(y);
    const int von = std::max(erster_monat, 1);
    const QStringList texte = plan_.monats_kontostaende(konto_nr, y, von, bis);
    // The texts begin with month von: for von = 5 and three texts the loop runs over months 5, 6
    // and 7, which are the rows 4, 5 and 6. No texts means no change.
    for (int m = von; m < von + texte.size(); ++m) {
        // Adds the rows up to month m, each named after its month. If the list is empty and m is
        // 5, five rows appear and the first four have no amount yet.
        while (kontostaende->topLevelItemCount() < m)
            new QTreeWidgetItem(kontostaende, {KD::monate.value(kontostaende->topLevelItemCount() + 1)});
        QTreeWidgetItem* item = kontostaende->topLevelItem(m - 1);
        item->setText(1, texte.at(m - von));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Kontoplanung::jahres_kontostaende(int konto_nr)
{
    kontostaende->clear();
    for (const QStringList& z : plan_.jahres_kontostaende(konto_nr)) {
        auto* item = new QTreeWidgetItem(kontostaende, z);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Kontoplanung::Kontenanzeige_Change()
{
    QTreeWidget* l = Kontenanzeige[0];
    const int r = zeile_von(l);
    // Account number 0 stands for no selection; other methods test for a number above 0 before
    // they refresh the monthly list.
    gewaehltes_konto = r >= 0 ? l->topLevelItem(r)->data(0, Qt::UserRole).toInt() : 0;
    if (auflistungsart->currentIndex() == 0)
        monats_kontostaende(gewaehltes_konto, 1);
    else
        jahres_kontostaende(gewaehltes_konto);
}

void Kontoplanung::auflistungsart_Change()
{
    if (auflistungsart->currentIndex() == 1) {
        // The yearly view shows the years side by side, so choosing one has no meaning. The locked
        // state is also read by jahr_Change.
        jahr[0]->setEnabled(false);
        jahres_kontostaende(gewaehltes_konto);
        kontostaende->headerItem()->setText(0, AT::k_txt_jahr());
    } else {
        jahr[0]->setEnabled(true);
        monats_kontostaende(gewaehltes_konto, 1);
        kontostaende->headerItem()->setText(0, AT::k_txt_monat());
    }
}

void Kontoplanung::jahr_Change(int element)
{
    if (element == 0) {
        // jahr_anhaengen moves this pop-up during a forecast in the yearly view too. The test
        // keeps the months of the new year from overwriting the list of years.
        if (jahr[0]->isEnabled())
            monats_kontostaende(gewaehltes_konto, 1);
        return;
    }
    // Must be set before the list is filled: from now on a click on a booking reads its record
    // from this copy, so list and copy have to show the same year.
    plan_.speicher_gewaehlt = std::max(jahr[1]->currentIndex(), 0);
    buchungen_anzeigen(0);
}

void Kontoplanung::waehlen_Action(int element)
{
    QCheckBox* box = waehlen[static_cast<std::size_t>(element)];
    if (box->isHidden())
        return;
    QTreeWidget* l = element == 0 ? Kontenanzeige[0] : listungs_konten;
    {
        const QSignalBlocker still(l);
        Dienstprogramme::Alle_checkboxen_bearbeiten(l, 0, -1, box->isChecked());
    }
    // The blocker above swallowed itemChanged, so the check that unlocks the takeover button has
    // to be started here. The other list has no such button.
    if (element == 0)
        checke_zellen->start();
    box->setText(box->isChecked() ? KT::k_txt_konten_abwaehlen() : KT::k_txt_alle_konten_waehlen());
}

void Kontoplanung::checke_auswahl()
{
    QTreeWidget* l = Kontenanzeige[0];
    bool gewaehlt = false;
    // One ticked row is enough, so the loop stops at the first it meets, counted from the end.
    for (int r = l->topLevelItemCount() - 1; r >= 0 && !gewaehlt; --r)
        gewaehlt = l->topLevelItem(r)->checkState(0) == Qt::Checked;
    uebernehme_konto->setEnabled(gewaehlt);
}

void Kontoplanung::TabPanel1_Change(int seite)
{
    // The other pages stay closed until accounts have been taken over, and again while sperr_flag
    // is set. An attempt beeps and goes back to the first page.
    if ((uebernehme_konto->isVisible() || !plan_.konten_uebernommen() || plan_.sperr_flag) && seite != k_seite_uebersicht) {
        QApplication::beep();
        // Without the blocker, setting the page back would call this method a second time.
        const QSignalBlocker still(TabPanel1);
        TabPanel1->setCurrentIndex(k_seite_uebersicht);
        daten_verfuegbar_flag = false;
        return;
    }
    const QTreeWidget* l = seite == k_seite_dauerauftraege ? buchungen_und_dauerauftraege[1]
                           : seite == k_seite_buchungen    ? buchungen_und_dauerauftraege[0]
                           : seite == k_seite_auflistung   ? summen_list
                                                           : nullptr;
    // The first page has no list here, so the flag becomes false. Printing, export and the state
    // of their menu entries depend on this flag, which is why it is set again after each change of
    // page.
    daten_verfuegbar_flag = l && l->topLevelItemCount() > 0;
}

// --- Accounts ---

void Kontoplanung::uebernehme_konto_Action()
{
    uebernehme_konto->hide();
    waehlen[0]->hide();
    konto_uebernahme();
    // The list grows into the space of the hidden check box. At base size 410 and 26 give 436,
    // which ends at 509, just above the button at 517 that appears now.
    QRect g = Kontenanzeige[0]->geometry();
    g.setHeight(g.height() + waehlen[0]->height());
    // Placed anew: the anchors follow from this place.
    Kontenanzeige[0]->setGeometry(g);
}

void Kontoplanung::konto_uebernahme()
{
    // The ticked numbers must be collected before the takeover, because kontenanzeigen_aufdatieren
    // fills this very list again.
    std::vector<int> nummern;
    QTreeWidget* l = Kontenanzeige[0];
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->checkState(0) == Qt::Checked)
            nummern.push_back(l->topLevelItem(r)->data(0, Qt::UserRole).toInt());
    plan_.konto_uebernahme(nummern);
    kontenanzeigen_aufdatieren();
    buchungen_anzeigen(1);
    // Only now does the plan hold the chosen accounts, so the calculation, the account window and
    // the target date open together.
    berechnen->setEnabled(true);
    kontodaten_bearbeiten->setEnabled(true);
    kontodaten_bearbeiten->show();
    ziel_datum->setEnabled(true);
    ziel_datum->show();
    ziel_datum->setFocus();
}

void Kontoplanung::dauerauftraege_ueberpruefen() { Dienstprogramme::dauerauftraege_konto_ueberpruefen(plan_.aktiv()); }

void Kontoplanung::kontodaten_bearbeiten_Action()
{
    // One account window at a time, and none during a forecast, because both work on the plan's
    // active copy.
    if (konto_fenster || plan_.sperr_flag)
        return;
    // Both buttons stay locked while the account window is open, so no forecast starts on data
    // that is being edited there. Closing it unlocks them again.
    kontodaten_bearbeiten->setEnabled(false);
    berechnen->setEnabled(false);
    // A window of its own on the plan's copy: no input lock, no pause of automatic saving.
    auto* f = new Kontodaten(plan_.aktiv(), this);
    // Closing deletes the account window. Its parent is this window, so it cannot outlive the plan
    // whose data it holds by reference.
    f->setAttribute(Qt::WA_DeleteOnClose);
    // Within the plan an account can be changed but not deleted from here.
    f->konto_loeschen->hide();
    konto_fenster = f;
    connect(f, &Kontodaten::geschlossen, this, [this] {
        if (geschlossen_)
            return;
        // Unlocked only if no forecast holds the lock. The lists are refilled whether or not the
        // signal reports a change.
        kontodaten_bearbeiten->setEnabled(!plan_.sperr_flag);
        berechnen->setEnabled(!plan_.sperr_flag);
        kontenanzeigen_aufdatieren();
    });
    f->show();
}

// --- Forecast run ---

void Kontoplanung::berechnen_Action()
{
    // The wait cursor covers only the start of the forecast; the steps themselves run later from
    // the timer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    berechnung_beginnen();
    QApplication::restoreOverrideCursor();
}

void Kontoplanung::berechnung_beginnen()
{
    QString fehler;
    // Only gestartet goes past this point. An error is shown with its text, a refusal just beeps,
    // and in both cases the controls keep their state, so the user can correct the date at once.
    switch (plan_.berechnung_beginnen(ziel_datum->text(), &fehler)) {
    case V::Start::fehler:
        fehler_zeigen(fehler);
        return;
    case V::Start::abgelehnt:
        QApplication::beep();
        return;
    case V::Start::gestartet:
        break;
    }
    // Date, calculation and account window are locked before the first step, because the steps
    // work on the data these controls lead to.
    berechnen->setEnabled(false);
    // Painted at once so that the locked button is seen before the steps occupy the thread.
    berechnen->repaint();
    ziel_datum->setEnabled(false);
    kontodaten_bearbeiten->setEnabled(false);
    // The first step runs only after control has returned to the event loop.
    periodic->start();
}

void Kontoplanung::berechne_neue_kontostaende()
{
    if (geschlossen_)
        return;
    const V::Schritt s = plan_.berechne_neue_kontostaende();
    // Asked again because the window can be closed while the step runs. Event_Close then leaves
    // the deletion to this place, so that the plan is not destroyed while its own method is still
    // at work. No control may be touched after this.
    if (geschlossen_) {
        deleteLater();
        return;
    }
    if (s.jahreswechsel) {
        kontostaende_anzeigen(0);
        // The number of the active copy is the distance from the first year: start 2020 and copy 2
        // give 2022. This keeps index and year in step in the pop-ups.
        jahr_anhaengen(plan_.start_jahr + plan_.speicher_aktiv());
        // The yearly list gains a line here. In the monthly view the change of the year pop-up has
        // already rebuilt the list through jahr_Change.
        if (auflistungsart->currentIndex() == 1)
            jahres_kontostaende(gewaehltes_konto);
    }
    if (!s.ende) {
        // The plan's lock carries the chain: the next step is started only while it is set.
        if (plan_.sperr_flag)
            periodic->start();
        return;
    }
    periodic->stop();
    buchungen_anzeigen(0);
    buchungen_anzeigen(1);
    kontostaende_anzeigen(0);
    QTreeWidget* l = Kontenanzeige[0];
    // The row is looked up before clearSelection. That call can send a selection change, whose
    // handler sets gewaehltes_konto to 0, and the number would then be lost.
    int zeile = -1;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (gewaehltes_konto > 0 && l->topLevelItem(r)->data(0, Qt::UserRole).toInt() == gewaehltes_konto)
            zeile = r;
    l->clearSelection();
    if (zeile >= 0)
        l->topLevelItem(zeile)->setSelected(true);
    // If no row was selected before, the two calls above send no signal, so the balance list is
    // refreshed explicitly.
    Kontenanzeige_Change();
    // With an account window still open the two buttons stay locked; its geschlossen handler
    // unlocks them.
    const bool frei = !konto_fenster;
    berechnen->setEnabled(frei);
    kontodaten_bearbeiten->setEnabled(frei);
    ziel_datum->setEnabled(true);
    berechnen->repaint();
}

void Kontoplanung::jahr_anhaengen(int jahr_zahl)
{
    const QString j = QString::number(jahr_zahl);
    for (QComboBox* c : jahr_von_bis) {
        const QSignalBlocker still(c);
        c->addItem(j);
    }
    // Unlike above, the signal is wanted here: choosing the newest year makes jahr_Change show its
    // months and its bookings, and sets speicher_gewaehlt to the new copy.
    for (QComboBox* c : jahr) {
        c->addItem(j);
        c->setCurrentIndex(c->count() - 1);
    }
}

// --- Planned records ---

Kontovorschau::Formular Kontoplanung::formular(int form) const
{
    const auto n = static_cast<std::size_t>(form);
    V::Formular f;
    f.datum = Datumeingabe[n]->text();
    f.text = Texteingabe[n]->text();
    f.betrag = Betragseingabe[n]->text();
    f.waehrung = Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[n]);
    // An empty pop-up has no data and yields account number 0.
    f.quellkonto = Quellkonto[n]->currentData().toInt();
    f.zielkonto = Zielkonto[n]->currentData().toInt();
    f.gutschrift = Gutschrift[n]->isChecked();
    f.zinsbuchung = Zinsbuchung[n]->isChecked();
    if (form == V::k_dauerauftraege) {
        f.letztes_ausfuehrungsdatum = letztes_ausfuehrungsdatum->text();
        f.wiederholung_alle = wiederholung_alle->text();
        // Only entry 1 means days; entry 0 and a missing selection both count as months.
        f.monate = monat_tag_wahl->currentIndex() != 1;
    }
    return f;
}

void Kontoplanung::knoepfe_setzen(int form)
{
    const auto n = static_cast<std::size_t>(form);
    // A form the plan calls read-only locks both buttons. Deleting also needs a chosen record, so
    // this method has to run after each change of that choice.
    const bool lesen = plan_.nur_lesen(form);
    buchen[n]->setEnabled(!lesen);
    buchung_loeschen[n]->setEnabled(!lesen && plan_.datensatz_gewaehlt_nr[n] >= 0);
}

void Kontoplanung::buchen_Action(int form)
{
    buchung_bearbeiten(form);
    // A booking changes balances, so the monthly list of the chosen account is rebuilt from
    // January.
    if (form == V::k_buchungen && gewaehltes_konto > 0)
        monats_kontostaende(gewaehltes_konto, 1);
    daten_verfuegbar_flag = buchungen_und_dauerauftraege[static_cast<std::size_t>(form)]->topLevelItemCount() > 0;
}

void Kontoplanung::buchung_bearbeiten(int form)
{
    // If the plan returns an error text, lists and fields stay untouched and the user can correct
    // the entry without typing it again.
    const QString fehler = plan_.buchung_bearbeiten(form, formular(form));
    if (!fehler.isEmpty()) {
        fehler_zeigen(fehler);
        return;
    }
    if (form == V::k_buchungen)
        kontostaende_anzeigen(0);
    // Both lists are refreshed whichever form was stored. The form itself is cleared last, so that
    // it is ready for a new record.
    buchungen_anzeigen(0);
    buchungen_anzeigen(1);
    eingabefelder_loeschen(form);
}

void Kontoplanung::loesche_buchung(int form)
{
    const auto n = static_cast<std::size_t>(form);
    // The number of the chosen record is also its row in the list. It is read before the plan
    // deletes, because the plan may give up its choice in doing so.
    const int zeile = plan_.datensatz_gewaehlt_nr[n];
    if (!plan_.loesche_buchung(form))
        return;
    if (form == V::k_buchungen) {
        kontostaende_anzeigen(0);
        if (gewaehltes_konto > 0)
            monats_kontostaende(gewaehltes_konto, 1);
    }
    QTreeWidget* l = buchungen_und_dauerauftraege[n];
    {
        // Removing the selected row would move the selection, and the handler would load a
        // neighbouring record into the form.
        const QSignalBlocker still(l);
        // takeTopLevelItem only detaches the row and hands over ownership, hence the delete.
        // Taking out one row instead of refilling the list keeps the scroll position.
        delete l->takeTopLevelItem(zeile);
        l->clearSelection();
    }
    eingabefelder_loeschen(form);
}

void Kontoplanung::buchungen_anzeigen(int form)
{
    QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(form)];
    const QSignalBlocker still(l);
    l->clear();
    for (const QStringList& z : plan_.buchungen_anzeigen(form))
        listen_spalten::zeile_ausrichten(new QTreeWidgetItem(l, z));
    // Bookings open at their last line, so an entry at the end of the year is in view; standing
    // orders stay at the top.
    if (form == V::k_buchungen && l->topLevelItemCount() > 0)
        l->scrollToItem(l->topLevelItem(l->topLevelItemCount() - 1));
    // The rebuilt list has no selection, so a form that held a record is emptied to match. A new
    // record still being typed has a number below 0 and keeps its fields.
    if (plan_.datensatz_gewaehlt_nr[static_cast<std::size_t>(form)] >= 0)
        eingabefelder_loeschen(form);
    knoepfe_setzen(form);
}

void Kontoplanung::buchungen_und_dauerauftraege_Change(int form)
{
    // Without a selected row the form is emptied. Otherwise the copy depends on the form: standing
    // orders come from the plan's active copy, bookings from the year chosen in jahr[1].
    const int zeile = zeile_von(buchungen_und_dauerauftraege[static_cast<std::size_t>(form)]);
    if (zeile < 0)
        eingabefelder_loeschen(form);
    else
        eingabefelder_belegen(zeile, form, form == V::k_dauerauftraege ? plan_.speicher_aktiv() : plan_.speicher_gewaehlt);
}

void Kontoplanung::eingabefelder_belegen(int zeile, int form, int kopie_index)
{
    const auto n = static_cast<std::size_t>(form);
    const V::Formular f = plan_.eingabefelder_belegen(zeile, form, kopie_index);
    // Without the mark, setting the currency would run Waehrungswahl_Change, which rewrites the
    // amount as if the user had switched currencies.
    belegt_ = true;
    Datumeingabe[n]->setText(f.datum);
    Texteingabe[n]->setText(f.text);
    // findData gives -1 for an account that is not in the pop-up; the field then shows the first
    // entry, not an empty one.
    Quellkonto[n]->setCurrentIndex(std::max(Quellkonto[n]->findData(f.quellkonto), 0));
    Zielkonto[n]->setCurrentIndex(std::max(Zielkonto[n]->findData(f.zielkonto), 0));
    // Remembers the currency the amount is in. The next switch by the user converts from this
    // value, so it must be set together with the pop-up.
    waehrung[n] = f.waehrung;
    Fensterbearbeitung::waehrung_waehlen(Waehrungswahl[n], f.waehrung);
    Betragseingabe[n]->setText(f.betrag);
    Gutschrift[n]->setChecked(f.gutschrift);
    Zinsbuchung[n]->setChecked(f.zinsbuchung);
    if (form == V::k_dauerauftraege) {
        letztes_ausfuehrungsdatum->setText(f.letztes_ausfuehrungsdatum);
        wiederholung_alle->setText(f.wiederholung_alle);
        monat_tag_wahl->setCurrentIndex(f.monate ? 0 : 1);
    }
    belegt_ = false;
    knoepfe_setzen(form);
}

void Kontoplanung::eingabefelder_loeschen(int form)
{
    const auto n = static_cast<std::size_t>(form);
    // The plan goes first, because Quellkonto_Change and knoepfe_setzen below read its
    // datensatz_gewaehlt_nr and need the state after clearing.
    plan_.eingabefelder_loeschen(form);
    {
        // An unblocked clearSelection would call buchungen_und_dauerauftraege_Change, which finds
        // no row and would run this method again.
        const QSignalBlocker still(buchungen_und_dauerauftraege[n]);
        buchungen_und_dauerauftraege[n]->clearSelection();
    }
    Datumeingabe[n]->clear();
    Texteingabe[n]->clear();
    Betragseingabe[n]->clear();
    belegt_ = true;
    // An empty pop-up gets -1, since index 0 would not exist.
    Quellkonto[n]->setCurrentIndex(Quellkonto[n]->count() > 0 ? 0 : -1);
    Zielkonto[n]->setCurrentIndex(Zielkonto[n]->count() > 0 ? 0 : -1);
    belegt_ = false;
    Gutschrift[n]->setChecked(false);
    Zinsbuchung[n]->setChecked(false);
    letztes_ausfuehrungsdatum->clear();
    wiederholung_alle->clear();
    monat_tag_wahl->setCurrentIndex(0);
    // The source account was set in silence above, so its currency is taken over here by hand.
    Quellkonto_Change(form);
    knoepfe_setzen(form);
}

void Kontoplanung::Formular_loeschen_Action(int form)
{
    // If a row is selected, the signal of clearSelection already empties the form. The second call
    // serves the case without a selected row, where no signal comes.
    buchungen_und_dauerauftraege[static_cast<std::size_t>(form)]->clearSelection();
    eingabefelder_loeschen(form);
}

void Kontoplanung::Quellkonto_Change(int form)
{
    const auto n = static_cast<std::size_t>(form);
    // A loaded record keeps its own currency, even if the user picks another source account for
    // it.
    if (plan_.datensatz_gewaehlt_nr[n] >= 0)
        return;
    KAVELO_daten& a = plan_.aktiv();
    // The pop-up holds account numbers, while the data is read by index. An index below 1 means
    // that no such account was found, and the currency stays as it is.
    const int p = a.nr_zu_index(KD::k_konto, Quellkonto[n]->currentData().toInt());
    if (p < 1)
        return;
    const QString code = a.monat_out(KD::k_konto, p, KD::k_pos_kto_waehrung, QString());
    belegt_ = true;
    Fensterbearbeitung::waehrung_waehlen(Waehrungswahl[n], code);
    belegt_ = false;
    // Read back from the pop-up instead of taken from code, so that the remembered currency is the
    // one on display.
    waehrung[n] = Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[n]);
}

void Kontoplanung::Waehrungswahl_Change(int element)
{
    // Element 2 belongs to the sums page, which has no amount to convert; liste_summen reads it
    // when it runs.
    if (element > 1)
        return;
    const auto n = static_cast<std::size_t>(element);
    // Converts from the remembered currency to the one just chosen; the state of the Shift key is
    // passed along for the plan to judge.
    const auto w = V::waehrung_wechseln(waehrung[n], Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[n]),
                                        QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier),
                                        Betragseingabe[n]->text());
    if (!w.fehler.isEmpty()) {
        fehler_zeigen(w.fehler);
        belegt_ = true;
        // On an error the pop-up goes back to the currency the result names, in silence, as
        // otherwise this method would start again.
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl[n], w.waehrung);
        belegt_ = false;
    }
    // Taken from the result in both cases, so amount, pop-up and remembered currency agree even
    // after an error.
    Betragseingabe[n]->setText(w.betrag);
    waehrung[n] = w.waehrung;
}

// --- Sums, export and printing ---

void Kontoplanung::summen_list_ausfuehren_Action()
{
    liste_summen();
    daten_verfuegbar_flag = summen_list->topLevelItemCount() > 0;
}

void Kontoplanung::liste_summen()
{
    std::vector<int> nummern;
    for (int r = 0; r < listungs_konten->topLevelItemCount(); ++r)
        if (listungs_konten->topLevelItem(r)->checkState(0) == Qt::Checked)
            nummern.push_back(listungs_konten->topLevelItem(r)->data(0, Qt::UserRole).toInt());
    const auto zeilen = plan_.liste_summen(nummern, jahr_von_bis[0]->currentIndex(), jahr_von_bis[1]->currentIndex(),
                                           Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[2]));
    // Without result lines the former list stays on display.
    if (zeilen.empty())
        return;
    summen_list->clear();
    for (const auto& z : zeilen) {
        auto* item = new QTreeWidgetItem(summen_list, z.zellen);
        // Month columns only. Alignment belongs to the row and has to be repeated for each; the
        // one set in Event_Open covers just the headings.
        for (int c = 2; c <= 13; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (z.fett) {
            QFont f = summen_list->font();
            f.setBold(true);
            item->setFont(0, f);
        }
    }
    // A list newly filled starts at its first month. The handler is muted because summen_position
    // runs right after this anyway.
    belegt_ = true;
    ScrollBar1->setValue(0);
    belegt_ = false;
    summen_position();
}

void Kontoplanung::ScrollBar1_ValueChanged() { summen_position(); }

void Kontoplanung::summen_position()
{
    // Starts from the widths as they are now, so widths from an earlier call or from
    // initialisiere_fenster flow into the new calculation.
    QStringList breiten;
    for (int c = 0; c < summen_list->columnCount(); ++c)
        breiten << QString::number(summen_list->columnWidth(c));
    const QFont f = summen_list->font();
    // The currency column holds its widest code whole.
    const QString fest = listen_spalten::mindestens(breiten.join(QLatin1Char(',')), 1,
                                                    listen_spalten::noetige_breite(summen_list, 1));
    const auto p = Fensterbearbeitung::berechne_neue_summen_position(
        summen_list->width(), fest, ScrollBar1->value(), 2, 12,
        Fensterbearbeitung::summenspalten_breite(f.family(), f.pixelSize(), listen_spalten::text_breite));
    listen_spalten::spalten_setzen(summen_list, p.spalten);
    // A new maximum can cut the value and send valueChanged, which would enter this method again
    // halfway through.
    belegt_ = true;
    ScrollBar1->setVisible(p.rollbalken);
    ScrollBar1->setEnabled(p.rollbalken);
    // The maximum must come before the value: QScrollBar limits a value to the range it has at
    // that moment.
    ScrollBar1->setMaximum(p.maximum);
    ScrollBar1->setPageStep(std::max(p.seitenschritt, 1));
    ScrollBar1->setValue(p.wert);
    belegt_ = false;
}

bool Kontoplanung::_sub_men_export_Action(int index)
{
    // Only entry 0 is served here; Event_EnableMenuItems hides the others while this window is in
    // front.
    if (index != 0)
        return false;
    const int s = TabPanel1->currentIndex();
    const QTreeWidget* l = s == k_seite_dauerauftraege ? buchungen_und_dauerauftraege[1]
                           : s == k_seite_buchungen    ? buchungen_und_dauerauftraege[0]
                           : s == k_seite_auflistung   ? summen_list
                                                       : nullptr;
    // The first page has no list for export.
    if (!l)
        return false;
    listbox_ausgabe ausgabe;
    ausgabe.gesamt_export(listbox_inhalt(l), s == k_seite_auflistung ? 5 : 0);
    return false;
}

bool Kontoplanung::_DateiDrucken_Action()
{
    if (!daten_verfuegbar_flag)
        return false;
    const QString plan = MK::k_txt_kontovorschau();
    listbox_ausgabe ausgabe;
    switch (TabPanel1->currentIndex()) {
    case k_seite_dauerauftraege:
        ausgabe.drucken_von_daten(listbox_inhalt(buchungen_und_dauerauftraege[1]),
                                  AU::k_txt_Auflistung_fuer() + plan + QLatin1Char(' ') + MK::k_txt_dauerauftraege());
        break;
    case k_seite_buchungen: {
        // The title must name the year the list shows, and both come from the index of this
        // pop-up: start 2020 and index 3 give 2023.
        const int jahr_zahl = plan_.start_jahr + std::max(jahr[1]->currentIndex(), 0);
        ausgabe.drucken_von_daten(listbox_inhalt(buchungen_und_dauerauftraege[0]),
                                  plan + QStringLiteral(": ") + AU::k_txt_auflistung_aller_posten() + AU::k_txt_im_jahr() +
                                      QLatin1Char(' ') + QString::number(jahr_zahl));
        break;
    }
    case k_seite_auflistung: {
        const int von = plan_.start_jahr + std::max(jahr_von_bis[0]->currentIndex(), 0);
        const int bis = plan_.start_jahr + std::max(jahr_von_bis[1]->currentIndex(), 0);
        // Equal bounds give a title with one year, different ones a title with a range.
        const QString zeitraum = von == bis ? AU::k_txt_im_jahr() + QString::number(von)
                                            : AU::k_txt_von() + QLatin1Char(' ') + QString::number(von) +
                                                  QLatin1Char(' ') + AU::k_txt_bis() + QString::number(bis);
        ausgabe.summen_listbox_drucken(listbox_inhalt(summen_list),
                                       plan + QStringLiteral(": ") + AU::k_txt_auflistung_Kontosummen() + zeitraum);
        break;
    }
    default:
        break;
    }
    return false;
}

void Kontoplanung::Event_EnableMenuItems()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    if (QAction* a = m->eintrag(QStringLiteral("DateiDrucken")))
        a->setEnabled(daten_verfuegbar_flag);
    // Begins at 1: entry 0 stays as the only export entry of this window and is set up separately
    // below.
    for (int i = 1; i <= KD::anzahl_sub_men_export_items; ++i)
        if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), i))
            a->setVisible(false);
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), 0)) {
        // This method can run many times while the window is in front. Only the first run finds
        // the foreign caption; a later one would store the window's own and lose the other for
        // good.
        if (export_text().isEmpty())
            export_text() = a->text();
        a->setText(MK::k_men_export());
        // Hidden without data, not merely greyed out. export_menue_zurueck makes the entry visible
        // again for the other windows.
        a->setVisible(daten_verfuegbar_flag);
        a->setEnabled(daten_verfuegbar_flag);
    }
    if (QAction* a = m->eintrag(QStringLiteral("MenDatenExport")))
        a->setEnabled(daten_verfuegbar_flag);
}
