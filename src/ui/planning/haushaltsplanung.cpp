/*
 * Plans household sums for the current or the next year on a copy of the working year. Three pages
 * built in code hold the sums, the planned bookings and the standing orders. The window hands
 * typed text to plan_, which keeps the copy and the sums, and redraws fields and rows from its
 * answers. The usual course is to compute with berechnen_Action, edit amounts or bookings, save or
 * load a plan if wanted, and finish with neue_planungssummen_uebernehmen, which passes the working
 * year itself to the plan. Item rows 0 and 1 are totals throughout; items with editable amounts
 * begin at row 2.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/planning/haushaltsplanung.h"

#include "core/base/dateitypen.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/untertyp_zeilen.h"
#include "core/planning/plan_summen.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/jahreswechsel_hinweis.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLocale>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

namespace AT = allgemeine_text_definitionen;
namespace HT = Haushalts_eingabe_texte;
namespace KD = Konstanten_definitionen;
using fenster_layout::control;

// Holds the single open window and turns null when that window is deleted, so a later instanz()
// builds a new one.
QPointer<haushaltsplanung>& offenes()
{
    static QPointer<haushaltsplanung> f;
    return f;
}

// grenze is the longest text the field accepts; 0 leaves Qt's own limit in place.
QLineEdit* feld(QWidget* eltern, QPoint o, int l, int t, int b, int h, int groesse, int grenze)
{
    auto* f = control<QLineEdit>(eltern, o, l, t, b, h, groesse);
    if (grenze > 0)
        f->setMaxLength(grenze);
    return f;
}

QLabel* label(QWidget* eltern, QPoint o, int l, int t, int b, int h, int groesse, const QString& text,
              bool rechts = false)
{
    auto* x = control<QLabel>(eltern, o, l, t, b, h, groesse);
    x->setText(text);
    if (rechts)
        x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return x;
}

QPushButton* knopf(QWidget* eltern, QPoint o, int l, int t, int b, int h, int groesse, const QString& text)
{
    auto* k = control<QPushButton>(eltern, o, l, t, b, h, groesse);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

// A text beginning with M is treated as an error number, which fehler_within_dialog turns into the
// wording shown; other texts are shown as they are.
void fehler_zeigen(const QString& fehler)
{
    if (fehler.startsWith(QLatin1Char('M')))
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler));
    else
        meldungen::meldung(fehler);
}

} // namespace

haushaltsplanung* haushaltsplanung::instanz()
{
    // The window keeps a reference to the first year of the list, not a pointer that could be
    // null, so an empty list or an empty first slot has to be turned away before construction.
    if (!offenes()) {
        auto& jahre = Felder_dim::haushalts_daten;
        if (jahre.empty() || !jahre.front())
            return nullptr;
        offenes() = new haushaltsplanung(*jahre.front());
    }
    return offenes();
}

bool haushaltsplanung::offen() { return !offenes().isNull(); }

// The controls are created first, then the boxes get their fixed rows, then initialisiere_fenster
// loads the plan. The handlers for the item, currency and deletion boxes of the sums page are
// connected after that, so the first filling does not run them. The handlers of the two booking
// pages are already connected in _CreateControls2.
haushaltsplanung::haushaltsplanung(KAVELO_daten& arbeitsjahr) : arbeitsjahr_(arbeitsjahr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(HT::k_txt_planungssummeneingabe());
    resize(640, 440);
    setMinimumSize(64, 64);
    fenster_einpassen::mittig(this);
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    // If a separate content widget is put in, the anchors set so far against the window have to
    // refer to that widget, as the controls are then measured inside it.
    if (QWidget* inhalt = fenster_inhalt::leiste_einsetzen(this))
        anker_.bezug_ersetzen(this, inhalt);

    // The controls' open handlers.
    Fensterbearbeitung::Popup p;
    // One currency list is built and used for the display box and for both forms, so a row number
    // means the same currency in each of the three boxes.
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(waehrungs_wahl, p);
    for (QComboBox* w : Waehrungswahl)
        Fensterbearbeitung::popup_fuellen(w, p);
    // The order is fixed by use: eingabefelder_belegen and buchung_bearbeiten read row 0 as months
    // and row 1 as days.
    monat_tag_wahl->addItems({AT::k_txt_monat_e(), AT::k_txt_tage()});
    monat_tag_wahl->setCurrentIndex(0);
    // The row number is handed to loesche_posten as the kind of deletion: 1 variable costs, 2
    // fixed costs, 3 both. Row 0 deletes nothing, so new rows cannot be put in between without
    // changing the plan's side.
    loesch_auswahl->addItems(
        {HT::k_txt_kein_loeschen(), HT::k_txt_variable_kosten(), HT::k_txt_fixkosten(), HT::k_txt_variablen_und_fixen_Kosten()});
    loesch_auswahl->setCurrentIndex(0);
    listen_spalten::schrift_folgen({buchungen_und_dauerauftraege[0], buchungen_und_dauerauftraege[1]},
                                   listen_spalten::Schrift::liste, [this] { listen_spalten_setzen(); });
    const std::array<listen_spalten::Spalten, 2> spalten = listen_spalten::plan_spalten(
        {.name = QStringLiteral("posten"), .kopf = AT::k_txt_haushaltsposten()},
        {.name = QStringLiteral("untertyp"), .kopf = KD::k_txt_untertyp()}, QString());
    for (int i = 0; i < 2; ++i) {
        QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(i)];
        listen_linien::aus_einstellungen(l);
        const listen_spalten::Spalten& s = spalten[static_cast<std::size_t>(i)];
        listen_spalten::beschreiben(l, s);
        l->header()->setMinimumSectionSize(10);
        // The bookings list keeps its column widths. In the standing orders list the user can drag
        // them, apart from the last column, which is fixed again by the next line.
        l->header()->setSectionResizeMode(i == 0 ? QHeaderView::Fixed : QHeaderView::Interactive);
        l->header()->setSectionResizeMode(static_cast<int>(s.size()) - 1, QHeaderView::Fixed);
    }
    listen_spalten_setzen();

    initialisiere_fenster();
    connect(Haushaltsposten_wahl, &QComboBox::currentIndexChanged, this,
            [this](int zeile) { Haushaltsposten_wahl_Change(zeile); });
    connect(waehrungs_wahl, &QComboBox::currentIndexChanged, this, [this] { waehrungs_wahl_Change(); });
    // The box works like a menu: after the deletion it goes back to row 0, so that the same kind
    // can be chosen again. The blocker keeps that reset from calling this handler once more.
    connect(loesch_auswahl, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (zeile > 0) {
            loesche_posten(zeile);
            const QSignalBlocker sperre(loesch_auswahl);
            loesch_auswahl->setCurrentIndex(0);
        }
    });
    connect(speicher_als, &QPushButton::clicked, this, [this] { speichere_als(); });
    connect(lade_externe_daten_knopf, &QPushButton::clicked, this, [this] { lade_externe_daten(); });
    connect(eingaben_verwerfen, &QPushButton::clicked, this, [this] { neue_eingaben_verwerfen(true); });
    connect(gesamt_daten_uebernahme, &QPushButton::clicked, this, [this] { neue_planungssummen_uebernehmen(); });
    // The thirteen variable-cost fields, with the year's sum at index 0, are watched for the loss
    // of focus. That is when eventFilter hands a typed amount to the plan.
    for (QLineEdit* e : variable_kosten) {
        e->installEventFilter(this);
        betragsfeld::einrichten(e);
    }
    // The index returned is kept because closeEvent needs it to sign the field off again.
    index_fuer_rechner_ =
        Dienstprogramme::melde_fuer_rechner_an(HT::k_txt_Eingabe_planungsummen_gesamtsumme_variable_kosten(),
                                               variable_kosten[0]);
    // The plan is made on a copy of the year it opened on: a change of year ends it, so that
    // no take-over writes it into the wrong year.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden(
        [this] { jahreswechsel_hinweis::fenster_endet(this, jahreswechsel_nr_, eingaben_offen()); });
}

// After a close the number is already 0, since closeEvent has withdrawn the callback. A window
// destroyed without a close still gives up its registration here.
haushaltsplanung::~haushaltsplanung() { Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_); }

QWidget* haushaltsplanung::seite(int nummer) const { return TabPanel1->widget(nummer); }

// The window position of a page's top-left corner: the layout gives window coordinates.
QPoint haushaltsplanung::ursprung(int) const
{
    // The panel must already have its place and its tabs, as both enter the result. With the panel
    // at (13, 6) and a tab bar 28 high, a page begins at (14, 35). The page number makes no
    // difference, because the pages lie on top of each other.
    return TabPanel1->pos() + QPoint(1, TabPanel1->tabBar()->sizeHint().height() + 1);
}

void haushaltsplanung::_CreateControls0()
{
    TabPanel1 = control<QTabWidget>(this, QPoint(), 13, 6, 610, 421, 12);
    for (const QString& t : {Menuekonstanten::k_txt_eingaben(), Menuekonstanten::k_txt_daten_aendern(),
                             Menuekonstanten::k_txt_daueraend()})
        TabPanel1->addTab(new QWidget, t);
    anker_.setzen(TabPanel1, "LTRB", this);
    // Connected after the pages are added, because the first page added to an empty tab widget
    // already reports a change, and the handler would then run before the other controls exist.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int i) { TabPanel1_Change(i); });

    QWidget* s = seite(0);
    const QPoint o = ursprung(0);
    GroupBox2 = control<QGroupBox>(s, o, 482, 298, 131, 91, 10);
    // A group box title reads "&" as a shortcut mark.
    GroupBox2->setTitle(HT::k_txt_laden_und_speichern().replace(QLatin1Char('&'), QStringLiteral("&&")));
    lade_externe_daten_knopf = knopf(s, o, 486, 320, 119, 20, 10, HT::k_txt_daten_laden());
    speicher_als = knopf(s, o, 482, 355, 127, 20, 10, HT::k_txt_speichern_als_w());
    GroupBox4 = control<QGroupBox>(s, o, 482, 70, 131, 100, 10);
    GroupBox4->setTitle(HT::k_txt_berechnung_fuer());
    dieses_jahr = control<QRadioButton>(s, o, 490, 83, 114, 20, 10);
    dieses_jahr->setText(AT::k_txt_aktuelles_jahr());
    // This choice is read at the computation, at saving and at the take-over, so one of the two
    // buttons has to be checked from the start.
    dieses_jahr->setChecked(true);
    naechstes_jahr = control<QRadioButton>(s, o, 490, 112, 115, 20, 10);
    naechstes_jahr->setText(HT::k_txt_naechstes_jahr());
    berechnen = knopf(s, o, 490, 146, 100, 18, 12, Kontodaten_texte::k_txt_berechnen());
    connect(berechnen, &QPushButton::clicked, this, [this] { berechnen_Action(); });
    GroupBox1 = control<QGroupBox>(s, o, 34, 38, 445, 358, 10);
    GroupBox1->setTitle(Menuekonstanten::k_txt_eingaben());
    Haushaltsposten_wahl = control<QComboBox>(s, o, 167, 53, 149, 17, 10);
    // The program sets the display currency; a change by hand would convert the whole plan.
    waehrungs_wahl = control<QComboBox>(s, o, 395, 53, 73, 17, 10);
    waehrungs_wahl->setEnabled(false);
}

void haushaltsplanung::_CreateControls1()
{
    QWidget* s = seite(0);
    const QPoint o = ursprung(0);
    // The order of the columns matches the second index of the plan sums: 0 fixed costs, 1
    // variable costs, 2 their sum. In each column index 0 is the whole year and 1 to 12 are the
    // months.
    const std::array<std::array<QLineEdit*, 13>*, 3> spalten{&Fixe_kosten, &variable_kosten, &gesamt_kosten};
    const int links[3] = {129, 235, 347};
    for (int art = 0; art < 3; ++art) {
        for (int i = 0; i <= 12; ++i) {
            // Month 1 stands at 98 and month 12 at 98 + 20 * 11 = 318; the year's sum comes below
            // them at 345. The third column lies one unit lower.
            const int oben = (i == 0 ? 345 : 98 + 20 * (i - 1)) + (art == 2 ? 1 : 0);
            QLineEdit* e = feld(s, o, links[art], oben, 91, 19, 10, 13);
            // Each field starts read-only. plan_eingabe_felder_belegen opens the variable costs
            // when an item from row 2 on is chosen; the other two columns stay disabled, as they
            // only display results.
            e->setReadOnly(true);
            e->setEnabled(art == 1);
            (*spalten[static_cast<std::size_t>(art)])[static_cast<std::size_t>(i)] = e;
        }
    }
    const QString monate[12] = {KD::k_txt_januar(),    KD::k_txt_februar(), KD::k_txt_maerz(),    KD::k_txt_april(),
                                KD::k_txt_mai(),       KD::k_txt_juni(),    KD::k_txt_juli(),     KD::k_txt_august(),
                                KD::k_txt_september(), KD::k_txt_oktober(), KD::k_txt_november(), KD::k_txt_dezember()};
    const int label_oben[13] = {101, 121, 140, 161, 181, 201, 221, 241, 260, 281, 301, 319, 348};
    for (int i = 0; i < 12; ++i)
        monatsname[static_cast<std::size_t>(i)] = label(s, o, 45, label_oben[i], 80, 16, 10, monate[i]);
    monatsname[12] = label(s, o, 45, label_oben[12], 80, 16, 10, HT::k_txt_summe());
    monatsname[13] = label(s, o, 135, 79, 85, 13, 10, HT::k_txt_fixkosten());
    monatsname[14] = label(s, o, 235, 79, 96, 12, 10, HT::k_txt_variable_kosten());
    monatsname[15] = label(s, o, 347, 77, 85, 13, 10, HT::k_txt_summe());
    for (int i = 13; i <= 15; ++i)
        monatsname[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
}

// Builds both booking forms in one loop. f = 0 is the page of the planned bookings and f = 1 that
// of the standing orders, and the same number indexes the paired controls such as Datumeingabe and
// buchen. The second form has most controls shifted by dx = 5 and adds the last execution date,
// the interval and its unit.
void haushaltsplanung::_CreateControls2()
{
    for (int f = 0; f < 2; ++f) {
        QWidget* s = seite(1 + f);
        const QPoint o = ursprung(1 + f);
        const int dx = f == 0 ? 0 : 5;
        const auto i = static_cast<std::size_t>(f);
        // The labels of both forms share one array: the first form fills 0 to 4, the second 5 to
        // 11. A new label needs an index outside these, or it would replace the pointer to an
        // existing one.
        const std::size_t t = f == 0 ? 0 : 6;
        StaticText1[t] = label(s, o, 25 + dx, 48 + dx, 47, 16, 10, KD::k_txt_datum());
        StaticText1[t + 1] = label(s, o, 130 + dx, 49 + dx, 60, 16, 10, KD::k_txt_text());
        StaticText1[t + 2] = label(s, o, 405 + dx, 50 + dx, 60, 16, 10, KD::k_txt_betrag());
        Datumeingabe[i] = feld(s, o, 24 + dx, 65 + dx, 80, 20, 12, 10);
        Texteingabe[i] = feld(s, o, 124 + dx, 66 + dx, 261, 20, 12, 54);
        Betragseingabe[i] = feld(s, o, 404 + dx, 67 + dx, 108, 20, 12, 15);
        betragsfeld::einrichten(Betragseingabe[i]);
        Waehrungswahl[i] = control<QComboBox>(s, o, 520 + dx, 67 + dx, 76, 20, 12);
        // The user cannot operate this box. Its row is set by eingabefelder_belegen and
        // eingabefelder_loeschen, and Waehrungswahl_Change runs when such a change is not blocked.
        Waehrungswahl[i]->setEnabled(false);
        StaticText1[f == 0 ? 3 : 5] = label(s, o, 24 + dx, 93 + dx, f == 0 ? 112 : 116, 16, 12, KD::k_txt_haushaltstyp());
        Haushaltsposten[i] = control<QComboBox>(s, o, 153, 92 + dx, 144, 20, 12);
        StaticText1[f == 0 ? 4 : 9] = label(s, o, f == 0 ? 25 : 29, f == 0 ? 119 : 123, f == 0 ? 80 : 92, 16, 12,
                                           KD::k_txt_untertyp());
        untertyp[i] = control<QComboBox>(s, o, 153, 118, 144, 20, 12);
        if (f == 0) {
            buchung_loeschen[i] = knopf(s, o, 57, 148, 71, 20, 12, AT::k_txt_loeschen());
            Formular_loeschen[i] = knopf(s, o, 242, 148, 131, 21, 12, Kontodaten_texte::k_txt_formular_loeschen());
            buchen[i] = knopf(s, o, 476, 149, 76, 18, 12, AT::k_txt_buchen());
            buchungen_und_dauerauftraege[i] = control<QTreeWidget>(s, o, 17, 193, 576, 203, 10);
            buchungen_und_dauerauftraege[i]->setColumnCount(6);
        } else {
            StaticText1[11] = label(s, o, 34, 151, 164, 16, 10, HT::k_txt_letztes_ausfuehrungsdatum(), true);
            letztes_ausfuehrungsdatum = feld(s, o, 207, 147, 80, 22, 12, 10);
            StaticText1[10] = label(s, o, 302, 150, 119, 17, 10, HT::k_txt_wiederholung_alle(), true);
            wiederholung_alle = feld(s, o, 429, 147, 41, 22, 12, 0);
            monat_tag_wahl = control<QComboBox>(s, o, 482, 149, 104, 18, 12);
            buchung_loeschen[i] = knopf(s, o, 57, 173, 79, 21, 12, AT::k_txt_loeschen());
            Formular_loeschen[i] = knopf(s, o, 235, 175, 144, 20, 12, Kontodaten_texte::k_txt_formular_loeschen());
            buchen[i] = knopf(s, o, 426, 176, 101, 18, 12, AT::k_txt_buchen());
            buchungen_und_dauerauftraege[i] = control<QTreeWidget>(s, o, 23, 210, 578, 188, 10);
            buchungen_und_dauerauftraege[i]->setColumnCount(8);
        }
        // Deleting needs a chosen record: eingabefelder_belegen switches the button on and
        // eingabefelder_loeschen switches it off again.
        buchung_loeschen[i]->setEnabled(false);
        buchen[i]->setDefault(true);
        QTreeWidget* l = buchungen_und_dauerauftraege[i];
        l->setRootIsDecorated(false);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setSortingEnabled(false);

        // When the window grows, the amount, its label and the currency keep to the right edge,
        // while the text field and the list take up the additional width.
        for (QWidget* w : {static_cast<QWidget*>(StaticText1[t + 2]), static_cast<QWidget*>(Betragseingabe[i]),
                           static_cast<QWidget*>(Waehrungswahl[i])})
            anker_.setzen(w, "RT", this);
        anker_.setzen(Texteingabe[i], "LTR", this);
        anker_.setzen(l, "LTRB", this);

        connect(Waehrungswahl[i], &QComboBox::currentIndexChanged, this, [this, f] { Waehrungswahl_Change(f); });
        connect(Haushaltsposten[i], &QComboBox::currentIndexChanged, this, [this, f] { Haushaltsposten_Change(f); });
        connect(buchen[i], &QPushButton::clicked, this, [this, f] { buchung_bearbeiten(f); });
        connect(buchung_loeschen[i], &QPushButton::clicked, this, [this, f] { loesche_buchung(f); });
        connect(Formular_loeschen[i], &QPushButton::clicked, this, [this, f] { Formular_loeschen_Action(f); });
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this, f] { buchungen_und_dauerauftraege_Change(f); });
        // Double-clicking a row that is already selected changes no selection, so this connection
        // is what puts the stored values back into a form edited meanwhile.
        connect(l, &QTreeWidget::itemDoubleClicked, this, [this, f, l] {
            if (l->currentItem())
                eingabefelder_belegen(l->indexOfTopLevelItem(l->currentItem()), f);
        });
    }
    tab_folge::kette({Datumeingabe[0], Texteingabe[0], Betragseingabe[0], Waehrungswahl[0],
                      Haushaltsposten[0], untertyp[0], buchen[0], buchung_loeschen[0], Formular_loeschen[0],
                      buchungen_und_dauerauftraege[0]});
    tab_folge::kette({Datumeingabe[1], Texteingabe[1], Betragseingabe[1], Waehrungswahl[1],
                      Haushaltsposten[1], untertyp[1], letztes_ausfuehrungsdatum, wiederholung_alle,
                      buchen[1], buchung_loeschen[1], monat_tag_wahl, buchungen_und_dauerauftraege[1],
                      Formular_loeschen[1]});
}

void haushaltsplanung::_CreateControls3()
{
    QWidget* s = seite(0);
    const QPoint o = ursprung(0);
    StaticText2 = label(s, o, 41, 55, 120, 16, 10, HT::k_txt_planungssummen_fuer(), true);
    StaticText3 = label(s, o, 325, 55, 60, 13, 10, AT::k_txt_waehrung(), true);
    StaticText4 = label(s, o, 49, 371, 107, 13, 10, HT::k_txt_gesamtausgaben());
    gesamt_ausgaben = feld(s, o, 160, 368, 91, 19, 10, 13);
    StaticText5 = label(s, o, 260, 371, 119, 13, 10, HT::k_txt_gesamteinnahmen(), true);
    gesamt_einnahmen = feld(s, o, 382, 368, 91, 19, 10, 13);
    for (QLineEdit* e : {gesamt_ausgaben, gesamt_einnahmen}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    GroupBox3 = control<QGroupBox>(s, o, 482, 225, 136, 60, 10);
    GroupBox3->setTitle(HT::k_txt_daten_loeschen());
    loesch_auswahl = control<QComboBox>(s, o, 486, 248, 127, 20, 10);
    eingaben_verwerfen = knopf(s, o, 34, 398, 149, 20, 10, Kontodaten_texte::k_txt_Eingaben_verwerfen());
    eingaben_verwerfen->setEnabled(false);
    abbruch = knopf(s, o, 200, 398, 102, 20, 10, AT::k_txt_abbruch());
    connect(abbruch, &QPushButton::clicked, this, [this] { close(); });
    gesamt_daten_uebernahme =
        knopf(s, o, 331, 398, 278, 20, 10, HT::k_txt_Planungsdaten_in_aktuelle_daten_uebernehmen());
}

void haushaltsplanung::listen_spalten_setzen()
{
    for (QTreeWidget* l : buchungen_und_dauerauftraege)
        listen_spalten::nach_regeln_setzen(l);
}

void haushaltsplanung::initialisiere_fenster()
{
    // Has to come first, since the boxes and lists below are filled from plan_.speicher().
    plan_.initialisiere(arbeitsjahr_);
    KAVELO_daten& k = plan_.speicher();
    {
        const QSignalBlocker sperre(waehrungs_wahl);
        Fensterbearbeitung::waehrung_waehlen(waehrungs_wahl, plan_.gewaehlte_waehrung);
    }
    for (int f = 1; f >= 0; --f) {
        Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 2, k, Haushaltsposten[static_cast<std::size_t>(f)]);
        untertypen_belegen(f, 0);
    }
    posten_wahl_fuellen();
    // The standing orders are listed right away; the planned bookings get their rows when
    // berechnen_Action has run.
    buchungen_anzeigen(Haushaltsplan::k_dauerauftraege);
    gewaehlter_haushaltsposten = 0;
    plan_eingabe_felder_belegen(0, false);
}

void haushaltsplanung::posten_wahl_fuellen()
{
    const QSignalBlocker sperre(Haushaltsposten_wahl);
    Haushaltsposten_wahl->clear();
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 0, plan_.speicher(), Haushaltsposten_wahl);
    // Both insertions go to row 0, so the income total put in first is pushed to row 1 by the
    // expense total, and an item filled in at row 0 ends at row 2. The row number is used directly
    // as the item index of the plan sums, so this order must not change.
    Haushaltsposten_wahl->insertItem(0, HT::k_txt_gesamteinnahmen());
    Haushaltsposten_wahl->insertItem(0, HT::k_txt_gesamtausgaben());
    Haushaltsposten_wahl->setCurrentIndex(0);
}

// Offers the sub types that belong to one household item. The item's number is first turned into
// its position; a number of 0 or less gives position 0. The row selected is the one for
// plan_.gewaehlter_untertyp, so the value standing there at the call decides the choice.
void haushaltsplanung::untertypen_belegen(int seite, int haushaltstyp)
{
    QComboBox* box = untertyp[static_cast<std::size_t>(seite)];
    KAVELO_daten& k = plan_.speicher();
    const int position = haushaltstyp > 0 ? k.nr_zu_index(KD::k_haus, haushaltstyp) : 0;
    const auto zeilen = Untertyp_auswahl::untertyp_zeilen(k, position);
    const QSignalBlocker sperre(box);
    box->clear();
    for (const auto& z : zeilen)
        box->addItem(z.name, z.code);
    box->setCurrentIndex(Untertyp_auswahl::untertyp_zeile_zu_code(zeilen, plan_.gewaehlter_untertyp));
}

// Rebuilds one list from the plan. Without the blocker, clearing a list with a selected row would
// report a change of selection and empty the form. The rows must keep the plan's order, because
// row numbers are passed to the plan to name a record.
void haushaltsplanung::buchungen_anzeigen(int seite)
{
    QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(seite)];
    const QSignalBlocker sperre(l);
    l->clear();
    for (const QStringList& zeile : plan_.buchungen_anzeigen(seite))
        listen_spalten::zeile_ausrichten(new QTreeWidgetItem(l, zeile));
}

// Rewrites the cells of an existing row in place, which leaves the other rows and the scroll
// position alone. A row number the list does not have is ignored.
void haushaltsplanung::belege_anzeige_zeile(int seite, const index_datum& satz, int zeile)
{
    QTreeWidgetItem* item = buchungen_und_dauerauftraege[static_cast<std::size_t>(seite)]->topLevelItem(zeile);
    if (!item)
        return;
    const QStringList zellen = plan_.belege_anzeige_zeile(seite, satz);
    for (int i = 0; i < zellen.size(); ++i)
        item->setText(i, zellen[i]);
}

void haushaltsplanung::eingabefelder_belegen(int zeile, int seite)
{
    const auto s = static_cast<std::size_t>(seite);
    const Haushaltsplan::Formular f = plan_.eingabefelder_belegen(zeile, seite);
    // A negative number means that no record is chosen for this row; the form then keeps what it
    // shows.
    if (plan_.datensatz_gewaehlt_nr[s] < 0)
        return;
    belegt_ = true;
    Datumeingabe[s]->setText(f.datum);
    Texteingabe[s]->setText(f.text);
    const int posten = Haushaltsposten[s]->findData(f.haushaltstyp);
    // An item no longer offered falls back to row 0. Setting the row refills the sub types through
    // its signal, but only when the row really changes, so the call below fills them in either
    // case.
    Haushaltsposten[s]->setCurrentIndex(posten < 0 ? 0 : posten);
    untertypen_belegen(seite, f.haushaltstyp);
    {
        // The record's own currency: its amount is shown as stored, nothing to convert.
        const QSignalBlocker sperre(Waehrungswahl[s]);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl[s], f.waehrung);
        // With the signal blocked, the remembered currency has to be updated by hand. Otherwise
        // the next change of currency would start from the one of the record shown before.
        waehrung_[s] = Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[s]);
    }
    Betragseingabe[s]->setText(f.betrag);
    if (seite == Haushaltsplan::k_dauerauftraege) {
        letztes_ausfuehrungsdatum->setText(f.letztes_ausfuehrungsdatum);
        wiederholung_alle->setText(f.wiederholung_alle);
        monat_tag_wahl->setCurrentIndex(f.monate ? 0 : 1);
    }
    buchen[s]->setEnabled(true);
    buchung_loeschen[s]->setEnabled(true);
    belegt_ = false;
}

// Empties one form and gives up its chosen record. Amount and date are cleared before the currency
// goes to row 0, because that change runs Waehrungswahl_Change, which reads both fields. belegt_
// tells it that the change comes from code.
void haushaltsplanung::eingabefelder_loeschen(int seite)
{
    const auto s = static_cast<std::size_t>(seite);
    belegt_ = true;
    Datumeingabe[s]->clear();
    Texteingabe[s]->clear();
    Betragseingabe[s]->clear();
    Haushaltsposten[s]->setCurrentIndex(0);
    untertyp[s]->setCurrentIndex(0);
    Waehrungswahl[s]->setCurrentIndex(0);
    if (seite == Haushaltsplan::k_dauerauftraege) {
        letztes_ausfuehrungsdatum->clear();
        wiederholung_alle->clear();
        monat_tag_wahl->setCurrentIndex(0);
    }
    plan_.eingabefelder_loeschen(seite);
    buchung_loeschen[s]->setEnabled(false);
    {
        // Giving up the selection would otherwise call buchungen_und_dauerauftraege_Change, which
        // answers an empty selection by calling this method again.
        const QSignalBlocker sperre(buchungen_und_dauerauftraege[s]);
        buchungen_und_dauerauftraege[s]->clearSelection();
        buchungen_und_dauerauftraege[s]->setCurrentItem(nullptr);
    }
    belegt_ = false;
}

// Collects the form's text and lets the plan check and store it. When the plan refuses, the error
// is shown and the form keeps its contents for correction; it is cleared only after the list shows
// the stored record.
void haushaltsplanung::buchung_bearbeiten(int seite)
{
    const auto s = static_cast<std::size_t>(seite);
    Haushaltsplan::Formular f;
    f.datum = Datumeingabe[s]->text();
    f.haushaltstyp = Haushaltsposten[s]->currentData().toInt();
    // A box without a usable row has no data to read, and the value 2 is passed instead.
    f.untertyp = untertyp[s]->currentData().isValid() ? untertyp[s]->currentData().toInt() : 2;
    f.text = Texteingabe[s]->text();
    f.betrag = Betragseingabe[s]->text();
    f.waehrung = Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[s]);
    if (seite == Haushaltsplan::k_dauerauftraege) {
        f.letztes_ausfuehrungsdatum = letztes_ausfuehrungsdatum->text();
        f.wiederholung_alle = wiederholung_alle->text();
        f.monate = monat_tag_wahl->currentIndex() == 0;
    }
    const Haushaltsplan::Ablage a = plan_.buchung_bearbeiten(seite, f);
    if (!a.satz) {
        fehler_zeigen(a.fehler);
        return;
    }
    // A row number from 0 on names the one row to rewrite. A negative one means that the record's
    // place in the list is not given, so the whole list is rebuilt.
    if (a.zeile >= 0)
        belege_anzeige_zeile(seite, *a.satz, a.zeile);
    else
        buchungen_anzeigen(seite);
    eingabefelder_loeschen(seite);
}

void haushaltsplanung::loesche_buchung(int seite)
{
    // The plan deletes first and returns the row it removed, or a negative number when nothing was
    // deleted. The list then drops the same row, which keeps the two in step.
    const int zeile = plan_.loesche_buchung(seite);
    if (zeile < 0)
        return;
    QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(seite)];
    {
        // Removing the selected row can move the selection to a neighbour, which would load that
        // record into the form.
        const QSignalBlocker sperre(l);
        delete l->takeTopLevelItem(zeile);
    }
    eingabefelder_loeschen(seite);
    // Deleting a planned booking can change the sums, so the first page and its buttons are
    // refreshed at once. For standing orders TabPanel1_Change rereads the fixed costs when the
    // plan asks for it.
    if (seite == Haushaltsplan::k_buchungen) {
        plan_eingabe_felder_belegen(gewaehlter_haushaltsposten, true);
        knoepfe_setzen();
    }
}

// The plan decides whether the page may be shown. If it names another page, the panel is set to
// that one under a blocker, so this handler is not entered again, and the reason is told
// afterwards with the permitted page already in front.
void haushaltsplanung::TabPanel1_Change(int wert)
{
    const Haushaltsplan::Seitenwechsel w = plan_.seite_waehlen(wert);
    if (w.seite != wert) {
        {
            const QSignalBlocker sperre(TabPanel1);
            TabPanel1->setCurrentIndex(w.seite);
        }
        QApplication::beep();
        meldungen::meldung(w.meldung);
    }
    if (w.summen_neu_lesen) {
        // The sums are read again before the fields are filled from them, and the view starts over
        // at the expense total in row 0.
        plan_.fixe_kosten_neu_lesen();
        {
            const QSignalBlocker sperre(Haushaltsposten_wahl);
            Haushaltsposten_wahl->setCurrentIndex(0);
        }
        gewaehlter_haushaltsposten = 0;
        plan_eingabe_felder_belegen(0, false);
    }
}

void haushaltsplanung::berechnen_Action()
{
    berechnen->setEnabled(false);
    // The computation runs without returning to the event loop, so the disabled button has to be
    // painted now to be seen. The button and both year choices stay disabled afterwards: saving
    // and taking over read the chosen year again, and it must still be the one computed.
    berechnen->repaint();
    naechstes_jahr->setEnabled(false);
    dieses_jahr->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    plan_.berechnung_beginnen(naechstes_jahr->isChecked());
    QGuiApplication::restoreOverrideCursor();
    buchungen_anzeigen(Haushaltsplan::k_buchungen);
    buchungen_anzeigen(Haushaltsplan::k_dauerauftraege);
    // The year change of a next-year plan can drop items: the rows follow the copy.
    posten_wahl_fuellen();
    // posten_wahl_fuellen selected row 0 with signals blocked, so the item number and the fields
    // have to be set here by hand.
    gewaehlter_haushaltsposten = 0;
    plan_eingabe_felder_belegen(0, false);
    knoepfe_setzen();
}

// waehrung_ holds the currency in which the form's amount currently stands, and the plan's
// function works out the amount for the new one. If that fails, the box goes back to the old
// currency, so box and amount still belong together.
void haushaltsplanung::Waehrungswahl_Change(int f)
{
    const auto s = static_cast<std::size_t>(f);
    // A Shift key held down counts only for a change that does not come from filling the form.
    const bool umschalt = !belegt_ && (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    const Haushaltsplan::Formularwaehrung w = Haushaltsplan::waehrung_wechseln(
        waehrung_[s], Fensterbearbeitung::gewaehlte_waehrung(Waehrungswahl[s]), umschalt, Betragseingabe[s]->text(), Datumeingabe[s]->text());
    if (!w.fehler.isEmpty()) {
        fehler_zeigen(w.fehler);
        const QSignalBlocker sperre(Waehrungswahl[s]);
        Fensterbearbeitung::waehrung_waehlen(Waehrungswahl[s], waehrung_[s]);
        return;
    }
    Betragseingabe[s]->setText(w.betrag);
    waehrung_[s] = w.waehrung;
}

void haushaltsplanung::Haushaltsposten_Change(int f)
{
    // The row's data carries the item's number, while the row itself is just its place in the box.
    // A box without a row gives 0.
    untertypen_belegen(f, Haushaltsposten[static_cast<std::size_t>(f)]->currentData().toInt());
}

// Selecting a row loads its record into the form, and giving up the selection empties the form.
void haushaltsplanung::buchungen_und_dauerauftraege_Change(int f)
{
    QTreeWidget* l = buchungen_und_dauerauftraege[static_cast<std::size_t>(f)];
    const QList<QTreeWidgetItem*> gewaehlt = l->selectedItems();
    if (gewaehlt.isEmpty())
        eingabefelder_loeschen(f);
    else
        eingabefelder_belegen(l->indexOfTopLevelItem(gewaehlt.front()), f);
}

void haushaltsplanung::Formular_loeschen_Action(int f)
{
    // A form filled by hand, with no row chosen, is cleared as well.
    eingabefelder_loeschen(f);
}


void haushaltsplanung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The anchors come first, because the column widths are then worked out for the lists at their
    // new size.
    anker_.anwenden();
    listen_spalten_setzen();
}

void haushaltsplanung::closeEvent(QCloseEvent* e)
{
    // Signs the calculator off while the field registered with it still exists; the deletion
    // follows after the close.
    Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner_);
    // Closed, the window waits for its deletion without following a change of year.
    Arbeitsjahr_wechsel::abmelden(std::exchange(jahreswechsel_nr_, 0));
    QWidget::closeEvent(e);
}

// Plan sums changed and not taken over, or a field typed into whose amount the plan does not
// hold yet (a month not left, a planned booking's or standing order's form).
bool haushaltsplanung::eingaben_offen() const
{
    if (plan_.daten_geaendert_flag)
        return true;
    const Plan_summen& t = plan_.plan_summen;
    const QChar komma = QLocale().decimalPoint().at(0);
    const int posten = gewaehlter_haushaltsposten;
    for (int m = 0; m <= 12; ++m) {
        // The field's text is compared with the plan's amount in the same format. If the plan
        // holds 100 and 150 has been typed without leaving the field, the two differ and the input
        // counts as open. Read-only fields, as for the totals, are passed over.
        const QLineEdit* f = variable_kosten[static_cast<std::size_t>(m)];
        if (!f->isReadOnly() && posten >= 0 && posten <= t.hoechster_posten() &&
            f->text() != plan_anzeige::betrag(t(1, 1, posten, m), komma))
            return true;
    }
    std::vector<const QLineEdit*> formular{letztes_ausfuehrungsdatum, wiederholung_alle};
    for (std::size_t i = 0; i < 2; ++i)
        formular.insert(formular.end(), {Datumeingabe[i], Texteingabe[i], Betragseingabe[i]});
    // isModified() tells typing from filling: setText() resets it, so a form that merely shows a
    // stored record does not count as open.
    return std::any_of(formular.begin(), formular.end(), [](const QLineEdit* f) { return f && f->isModified(); });
}

// A variable-cost field losing the focus hands its text to the plan. The event itself is passed on
// to the base class, so the field still carries out its own change of focus.
bool haushaltsplanung::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        for (int n = 0; n <= 12; ++n) {
            QLineEdit* f = variable_kosten[static_cast<std::size_t>(n)];
            if (o == f && !f->isReadOnly())
                neue_summen_berechnen(n);
        }
    }
    return QWidget::eventFilter(o, e);
}

void haushaltsplanung::knoepfe_setzen()
{
    eingaben_verwerfen->setEnabled(plan_.daten_geaendert_flag);
    gesamt_daten_uebernahme->setEnabled(plan_.daten_geaendert_flag);
}

// Fills the sums page for one item from the plan. Index 0 is the year and 1 to 12 are the months,
// for items as well as for the totals in rows 0 and 1. An item outside the table changes nothing.
void haushaltsplanung::plan_eingabe_felder_belegen(int posten, bool fokus_behalten)
{
    const Plan_summen& t = plan_.plan_summen;
    if (posten < 0 || posten > t.hoechster_posten())
        return;
    const QChar komma = QLocale().decimalPoint().at(0);
    for (int m = 0; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m);
        // Rows 0 and 1 are totals over the items, so there is no amount of their own to type in.
        variable_kosten[i]->setReadOnly(posten < 2);
        Fixe_kosten[i]->setText(plan_anzeige::betrag(t(1, 0, posten, m), komma));
        variable_kosten[i]->setText(plan_anzeige::betrag(t(1, 1, posten, m), komma));
        gesamt_kosten[i]->setText(plan_anzeige::betrag(t(1, 2, posten, m), komma));
    }
    // The two grand totals always come from rows 0 and 1 at index 0, whichever item is shown above
    // them.
    gesamt_ausgaben->setText(plan_anzeige::betrag(t(1, 2, 0, 0), komma, false));
    gesamt_einnahmen->setText(plan_anzeige::betrag(t(1, 2, 1, 0), komma, false));
    gesamt_ausgaben->repaint();
    gesamt_einnahmen->repaint();
    // A newly chosen item puts the cursor into January. Calls made after a field was left pass
    // fokus_behalten, since moving the focus then would take it away from where the user has just
    // gone.
    if (posten >= 2 && !fokus_behalten)
        variable_kosten[1]->setFocus();
}

void haushaltsplanung::Haushaltsposten_wahl_Change(int zeile)
{
    if (zeile < 0)
        return;
    gewaehlter_haushaltsposten = zeile;
    plan_eingabe_felder_belegen(zeile, false);
}

void haushaltsplanung::waehrungs_wahl_Change()
{
    const QString code = Fensterbearbeitung::gewaehlte_waehrung(waehrungs_wahl);
    // Returning when the plan already uses this currency avoids converting the amounts a second
    // time.
    if (code.isEmpty() || code == plan_.gewaehlte_waehrung)
        return;
    plan_.aendere_waehrung(code);
    plan_eingabe_felder_belegen(gewaehlter_haushaltsposten, false);
}

// Takes over the text of one variable-cost field, where 0 is the year's sum and 1 to 12 are
// months. Totals have nothing to take over, so the method returns for rows 0 and 1.
void haushaltsplanung::neue_summen_berechnen(int feld)
{
    const int i = gewaehlter_haushaltsposten;
    if (i < 2)
        return;
    // Read before the plan sees the text: the old amount is needed to restore a refused field and
    // to tell whether anything changed.
    const double vorher = plan_.plan_summen(1, 1, i, feld);
    QLineEdit* f = variable_kosten[static_cast<std::size_t>(feld)];
    if (!plan_.neue_summen_berechnen(i, feld, f->text())) {
        // The field shows the amount in force again; the refusal is said after the focus change
        // that read it, and not at all once the window is gone.
        f->setText(plan_anzeige::betrag(vorher, QLocale().decimalPoint().at(0)));
        QTimer::singleShot(0, this, [] { fehler_zeigen(KD::fehler_nr_betrag()); });
        return;
    }
    // Moving through untouched months changes no amount and so rewrites no fields. The year's sum
    // is redrawn in any case, even when its value is the same.
    if (plan_.plan_summen(1, 1, i, feld) != vorher || feld == 0)
        plan_eingabe_felder_belegen(i, true);
    knoepfe_setzen();
}

void haushaltsplanung::neue_eingaben_verwerfen(bool zuruecksetzen)
{
    // The sums go back in the plan first, so the fields filled below show the amounts without the
    // discarded input. With zuruecksetzen false the page is left as it stands.
    plan_.plan_summen.neue_eingaben_verwerfen();
    if (zuruecksetzen) {
        gewaehlter_haushaltsposten = 0;
        {
            const QSignalBlocker sperre(Haushaltsposten_wahl);
            Haushaltsposten_wahl->setCurrentIndex(0);
        }
        plan_eingabe_felder_belegen(0, true);
    }
}

void haushaltsplanung::loesche_posten(int was)
{
    plan_.loesche_posten(was, gewaehlter_haushaltsposten);
    plan_eingabe_felder_belegen(gewaehlter_haushaltsposten, false);
    knoepfe_setzen();
}

// Without a path the user is asked for one, with a file name proposed from the plan's year. A
// cancelled dialog ends here, before typed amounts are handed to the plan.
void haushaltsplanung::speichere_als(const QString& pfad)
{
    QString ziel = pfad;
    if (ziel.isEmpty()) {
        ziel = meldungen::dienst().datei_sichern(
            HT::k_txt_speichern_als_w(),
            Felder_dim::grunddatei_pfad + plan_datei::dateiname(plan_.plan_jahr(naechstes_jahr->isChecked())),
            FileTypes::pKAVELOPlan());
        if (ziel.isEmpty())
            return;
    }
    // A month typed but not yet left counts.
    if (gewaehlter_haushaltsposten >= 2)
        for (int m = 1; m <= 12; ++m)
            neue_summen_berechnen(m);
    // The file is written after the loop above, so that it holds the amounts the plan accepted
    // there.
    const QString fehler = plan_.speichere_plan(ziel);
    if (!fehler.isEmpty())
        meldungen::meldung(fehler);
}

void haushaltsplanung::lade_externe_daten(const QString& pfad)
{
    QString quelle = pfad;
    if (quelle.isEmpty()) {
        quelle = QFileDialog::getOpenFileName(this, QString(), Felder_dim::grunddatei_pfad,
                                              FileTypes::pKAVELOPlan().filter());
        if (quelle.isEmpty())
            return;
    }
    // Whether or not the load succeeds, the view goes back to the expense total and is filled from
    // what the plan now holds. The error text comes last, so it appears over a page that is
    // already up to date.
    const QString fehler = plan_.lade_plan(quelle);
    {
        const QSignalBlocker sperre(Haushaltsposten_wahl);
        Haushaltsposten_wahl->setCurrentIndex(0);
    }
    gewaehlter_haushaltsposten = 0;
    plan_eingabe_felder_belegen(0, false);
    if (!fehler.isEmpty())
        meldungen::meldung(fehler);
}

void haushaltsplanung::neue_planungssummen_uebernehmen()
{
    bool fehler = false;
    // The plan is taken over into the working year itself, not into the copy.
    const QString meldung = plan_.planungssummen_uebernehmen(arbeitsjahr_, naechstes_jahr->isChecked(), &fehler);
    // A message can also come with a successful take-over, so the separate flag decides about
    // closing. On an error the window stays open and the plan is kept.
    if (!meldung.isEmpty())
        meldungen::meldung(meldung);
    if (!fehler)
        close();
}
