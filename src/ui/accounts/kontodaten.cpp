/*
 * Builds the window in which accounts are created, changed, reordered and deleted, and passes
 * values between its controls and form_, which holds the rules and the data access. Values reach
 * the controls through platziere and return through werte; a successful store or a deletion goes
 * through initialisiere_posteneingabe, which rebuilds the account list and leaves an empty form
 * for a new account. The controls must exist before hole_daten runs, since it writes to them at
 * once. The instance opened through instanz also holds a lock on booking input and listens for a
 * change of working year. closeEvent passes changes on to the rest of the program and releases
 * that lock.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/accounts/kontodaten.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/model/eingabe_sitzung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/untertyp_zeilen.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "ui/accounts/waehrungs_umstellung_konto.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/jahreswechsel_hinweis.h"
#include "ui/fenster/kuerzende_auswahl.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/household/haushaltsposteneingabe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace KD = Konstanten_definitionen;
namespace KT = Kontodaten_texte;
namespace DT = Depot_konto_texte;
namespace KF = Kontoformular;

// A QPointer turns null by itself when the window is deleted on closing, so instanz can then build
// a new one and offen answers correctly.
QPointer<Kontodaten> offenes;

using fenster_layout::control;

// Positions are given in one coordinate system per page; ursprung is the place of the parent in
// it. A page placed at 176, 49 therefore hands that same point to its children.
QLabel* beschriftung(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h,
                     bool rechtsbuendig = true)
{
    auto* label = control<QLabel>(eltern, ursprung, l, t, b, h);
    label->setText(text);
    label->setAlignment((rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

QLineEdit* feld(QWidget* eltern, QPoint ursprung, int l, int t, int b, int h, int laenge = 0, int groesse = 12)
{
    auto* f = control<QLineEdit>(eltern, ursprung, l, t, b, h, groesse);
    // A length of 0 leaves the field with Qt's own limit.
    if (laenge > 0)
        f->setMaxLength(laenge);
    return f;
}

QGroupBox* rahmen(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h)
{
    auto* g = control<QGroupBox>(eltern, ursprung, l, t, b, h);
    g->setTitle(text);
    return g;
}

void fuelle(QComboBox* box, const QStringList& zeilen)
{
    // Haushaltstyp is refilled after its handler is connected; without the blocker the subtypes
    // would be rebuilt in the middle of the refill.
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(zeilen);
}

void waehle_tag(QComboBox* box, const QString& tag)
{
    // A tag without a row leaves the present choice standing. For the currency, werte makes up for
    // this with the help of waehrung_zeile_.
    const int zeile = box->findData(tag);
    if (zeile >= 0)
        box->setCurrentIndex(zeile);
}

// With no row chosen the data is invalid and the result is an empty string.
QString tag(const QComboBox* box) { return box->currentData().toString(); }

} // namespace

// Booking input locked and automatic saving paused while the window over the working year
// is open.
struct Kontodaten::Menue_sperre {
    Menue_sperre() { sitzung.eingabe_nehmen(); }
    // Lock and pause last as long as this object. closeEvent ends them early by resetting the
    // pointer to it.
    Dienstprogramme::Eingabe_sitzung sitzung;
    Dienstprogramme::Auto_speichern_pause pause;
};

// Returns the open window, or null when no year is loaded. The window works on the first entry of
// the list of years.
Kontodaten* Kontodaten::instanz()
{
    if (!offenes && !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front()) {
        Kontodaten* w = new Kontodaten(*Felder_dim::haushalts_daten.front(), std::make_unique<Menue_sperre>());
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The callback holds the bare window pointer, so the destructor has to sign it off.
        w->jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([w] { w->arbeitsjahr_gewechselt(); });
        offenes = w;
    }
    return offenes;
}

bool Kontodaten::offen() { return !offenes.isNull(); }

// A window built this way has no Menue_sperre. Other methods read the missing lock as a sign that
// it was not opened through instanz, and hauptfenster_nachziehen then does nothing.
Kontodaten::Kontodaten(KAVELO_daten& daten, QWidget* eltern) : QWidget(eltern, Qt::Window), form_(daten)
{
    schale_.eigene_eingabetaste();
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
    hole_daten();
}

// Takes over the lock, which marks this window as the one over the working year until closeEvent
// lets it go.
Kontodaten::Kontodaten(KAVELO_daten& daten, std::unique_ptr<Menue_sperre> sperre)
    : QWidget(nullptr, Qt::Window), form_(daten), menue_sperre_(std::move(sperre))
{
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
    hole_daten();
}

Kontodaten::~Kontodaten()
{
    // A number of 0 means that nothing was registered, as with windows not created by instanz.
    if (jahreswechsel_nr_)
        Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_);
}

// The accounts shown and the form are the year's that ended: the window ends, and says so when
// typed input goes with it. Its own dialogs are cancelled and return before it is deleted.
void Kontodaten::arbeitsjahr_gewechselt()
{
    // Typed input is recognised by comparing the controls with the values last loaded. werte must
    // therefore return exactly what platziere put in, or an untouched form would count as changed.
    // A window that has already closed and only waits for deletion is left alone.
    if (!geschlossen_)
        jahreswechsel_hinweis::fenster_endet(this, jahreswechsel_nr_, werte() != form_.geladene_werte());
}

void Kontodaten::erstelle_controls()
{
    // Kept as a replaceable function, so that form_ can have the currency question asked without
    // knowing the dialog.
    waehrungsfrage = [](QWidget* fenster) { return Waehrungs_umstellung_konto::frage(fenster); };
    setWindowTitle(KT::k_txt_titel_kontodaten());
    // The window keeps its designed size: every control stands at a fixed place.
    setFixedSize(790, 557);
    const QPoint fenster(0, 0);

    Allgemein = control<QTabWidget>(this, fenster, 172, 19, 609, 430);
    auto* reiter0 = new QWidget;
    auto* reiter1 = new QWidget;
    Allgemein->addTab(reiter0, KT::k_txt_kontostaende_allgemeines());
    Allgemein->addTab(reiter1, KT::k_txt_zinsdaten());
    // The origin of a page lies below the tab bar, whose height depends on the style and the tabs;
    // both tabs are added before it is measured. A bar 24 high gives 19 + 24 + 1 = 44.
    const QPoint seite(172 + 1, 19 + Allgemein->tabBar()->sizeHint().height() + 1);

    // Frames are siblings of the controls they surround, not their parents. They have to be
    // created first: a later sibling lies on top and would cover the fields.
    rahmen(reiter0, seite, KT::k_txt_Kontostaende_und_allgemeine_Daten(), 190, 50, 579, 161);
    beschriftung(reiter0, seite, KT::k_txt_Gebe_Namen_ein(), 200, 76, 132, 16);
    Konto_namen = feld(reiter0, seite, 348, 73, 107, 22);
    StaticText3 = beschriftung(reiter0, seite, KT::k_txt_kontoart(), 479, 71, 118, 18);
    kontoart = control<QComboBox>(reiter0, seite, 603, 71, 163, 20);
    bilanziert = control<QCheckBox>(reiter0, seite, 205, 102, 215, 20);
    bilanziert->setText(KT::k_txt_konto_in_Bilanz());
    beschriftung(reiter0, seite, KT::k_txt_Anzeigeposition(), 479, 99, 118, 18);
    Anzeigeposition = feld(reiter0, seite, 604, 99, 42, 22, 4);
    // The position is changed by dragging rows in the account list, not by typing.
    Anzeigeposition->setReadOnly(true);
    beschriftung(reiter0, seite, KT::k_txt_aktueller_Kontostand(), 198, 133, 149, 19);
    kontostand = feld(reiter0, seite, 352, 133, 98, 22, 12);
    kontostand->setReadOnly(true);
    beschriftung(reiter0, seite, KT::k_txt_kontowaehrung(), 477, 132, 120, 17);
    waehrung = control<QComboBox>(reiter0, seite, 604, 132, 77, 20);
    tiptext = beschriftung(reiter0, seite, KT::k_txt_bei_ersteinrichtung(), 206, 162, 529, 16, false);
    tiptext->setFont(fenster_layout::schrift(10));
    tiptext->hide();
    rahmen(reiter0, seite, KT::k_txt_weitere_Kontodaten(), 190, 223, 580, 186);
    // Owner, bank code, account number, bank name, seat, IBAN, BIC (the order of the name list).
    bankfelder[0] = feld(reiter0, seite, 308, 249, 219, 22, 27);
    bankfelder[1] = feld(reiter0, seite, 646, 244, 120, 23, 12);
    bankfelder[2] = feld(reiter0, seite, 308, 276, 219, 22, 16);
    // The fields are created in the order in which Tab should visit them, while the index follows
    // the name list. That is why 6 and 5 come before 3 and 4; platziere and werte depend on the
    // index alone.
    bankfelder[6] = feld(reiter0, seite, 645, 272, 120, 23);
    bankfelder[5] = feld(reiter0, seite, 308, 304, 219, 22);
    bankfelder[3] = feld(reiter0, seite, 308, 336, 219, 22, 27);
    bankfelder[4] = feld(reiter0, seite, 308, 367, 219, 22, 20);
    beschriftung(reiter0, seite, KT::k_txt_Kontobesitzer(), 198, 251, 104, 19);
    beschriftung(reiter0, seite, KT::k_txt_Bankleitzahl(), 537, 251, 100, 18);
    beschriftung(reiter0, seite, KT::k_txt_Kontonummer(), 199, 279, 104, 16);
    beschriftung(reiter0, seite, KT::k_txt_BIC_SWIFT_dp(), 537, 276, 100, 18);
    beschriftung(reiter0, seite, KT::k_txt_iban_dp(), 198, 307, 104, 16);
    beschriftung(reiter0, seite, KT::k_txt_Bankname(), 198, 339, 104, 16);
    beschriftung(reiter0, seite, KT::k_txt_Sitz_der_Bank(), 198, 370, 104, 16);

    PagePanel_zinsen = control<QStackedWidget>(reiter1, seite, 176, 49, 578, 396);
    auto* zinsseite = new QWidget;
    auto* investseite = new QWidget;
    PagePanel_zinsen->addWidget(zinsseite);
    PagePanel_zinsen->addWidget(investseite);
    const QPoint panel(176, 49);

    rahmen(zinsseite, panel, KT::k_txt_Zinsuebernahmeparameter(), 196, 49, 546, 173);
    rahmen(zinsseite, panel, KT::K_txt_zinsuebernahmeperiode(), 212, 77, 199, 120);
    // The three radio buttons share one parent, so Qt keeps them exclusive. Checking one is enough
    // in platziere, and werte needs to ask only two of them.
    keine_zins_uebernahme = control<QRadioButton>(zinsseite, panel, 219, 106, 147, 21);
    keine_zins_uebernahme->setText(KT::k_txt_zinsuebernahme_nur_am_Jahresende());
    keine_zins_uebernahme->setChecked(true);
    perioden_zins_uebernahme = control<QRadioButton>(zinsseite, panel, 218, 130, 173, 20);
    perioden_zins_uebernahme->setText(KT::k_txt_zinsuebernahme_mit_zinsperiode());
    zinsuebernahme_alle = control<QRadioButton>(zinsseite, panel, 219, 158, 48, 20);
    zinsuebernahme_alle->setText(KT::k_txt_zinsuebernahme_alle());
    alle_monate = feld(zinsseite, panel, 277, 158, 31, 22, 3);
    Zinsperiode = control<QComboBox>(zinsseite, panel, 562, 73, 154, 19);
    Haushaltstyp = control<QComboBox>(zinsseite, panel, 562, 97, 154, 20);
    Untertyp = control<QComboBox>(zinsseite, panel, 562, 121, 154, 20);
    zinsdatum = feld(zinsseite, panel, 644, 148, 80, 22, 10);
    next_zinstermin = feld(zinsseite, panel, 644, 175, 80, 22, 10);
    rahmen(zinsseite, panel, KT::k_txt_Zinssaetze(), 196, 226, 547, 117);
    const std::array<int, 3> zeilen_oben{253, 279, 309};
    const std::array<QString, 3> satztexte{KT::k_txt_zinssatz_1(), KT::k_txt_zinssatz_2(), KT::k_txt_zinssatz_3()};
    // The index s names the same rate in the three arrays here and in those of the form's values,
    // so the rows must keep this order.
    for (std::size_t s = 0; s < 3; ++s) {
        const int oben = zeilen_oben[s];
        Zinssatz[s] = feld(zinsseite, panel, 315, oben, 55, 22, 7);
        zinsbetrag[s] = feld(zinsseite, panel, 469, oben, 90, 22, 12);
        gutzins_flag[s] = control<QCheckBox>(zinsseite, panel, 570, oben, 132, 22);
        gutzins_flag[s]->setText(KT::k_txt_Guthabenzinsen());
        beschriftung(zinsseite, panel, satztexte[s], 214, oben, 82, 18);
        beschriftung(zinsseite, panel, KT::k_txt_pr_ab_Betrag(), 378, oben, 78, 18, false);
    }
    rahmen(zinsseite, panel, KT::k_txt_zinsdaten(), 196, 337, 547, 100);
    beschriftung(zinsseite, panel, KT::k_txt_Habenzinsen(), 516, 365, 93, 23);
    sollzinsen = feld(zinsseite, panel, 401, 365, 102, 22, 12);
    gutzinsen = feld(zinsseite, panel, 619, 365, 101, 22, 12);
    jahres_sollzinsen = feld(zinsseite, panel, 401, 399, 102, 22, 12);
    jahres_habenzinsen = feld(zinsseite, panel, 619, 399, 101, 22, 12);
    // These are results the form supplies; platziere shows them and werte only carries them back
    // unchanged.
    for (QLineEdit* f : {sollzinsen, gutzinsen, jahres_sollzinsen, jahres_habenzinsen})
        f->setReadOnly(true);
    beschriftung(zinsseite, panel, KT::k_txt_ges_jahr_sollzinsen(), 206, 399, 190, 20);
    beschriftung(zinsseite, panel, KT::k_txt_Habenzinsen(), 517, 399, 90, 19);
    beschriftung(zinsseite, panel, KT::k_txt_per_sollzinsen(), 202, 365, 194, 24);
    beschriftung(zinsseite, panel, KT::k_txt_monate(), 331, 158, 60, 16, false);
    beschriftung(zinsseite, panel, KD::k_txt_haushaltstyp(), 440, 97, 113, 16, false);
    beschriftung(zinsseite, panel, KD::k_txt_untertyp(), 441, 121, 84, 19, false);
    beschriftung(zinsseite, panel, KT::k_txt_naechster_zinsuebernahmetermin(), 440, 148, 197, 17, false);
    beschriftung(zinsseite, panel, KT::k_txt_Zinsperiode(), 440, 73, 113, 18, false);
    beschriftung(zinsseite, panel, KT::k_txt_zinsberechnung_ab(), 442, 175, 170, 22, false);

    rahmen(investseite, panel, KT::k_txt_investmentkonto_daten(), 182, 57, 562, 369);
    aktienwahl = control<Kuerzende_auswahl>(investseite, panel, 388, 80, 190, 20);
    beschriftung(investseite, panel, KT::k_txt_fond(), 297, 80, 91, 20, false);
    ausgabe_aufschlag = feld(investseite, panel, 467, 302, 97, 22);
    beschriftung(investseite, panel, QStringLiteral("%"), 576, 304, 29, 20, false);
    beschriftung(investseite, panel, KT::K_txt_ausgabeaufschlag(), 311, 303, 154, 21, false);
    beschriftung(investseite, panel, KT::k_txt_einzahlungen(), 311, 334, 154, 21, false);
    gesamt_einzahlungen = feld(investseite, panel, 467, 333, 97, 22);
    beschriftung(investseite, panel, KT::k_txt_aktueller_wert(), 311, 363, 154, 21, false);
    aktueller_wert = feld(investseite, panel, 467, 362, 97, 22);
    beschriftung(investseite, panel, DT::k_txt_Gewinn_Verlust(), 311, 392, 154, 21, false);
    gewinn_verlust = feld(investseite, panel, 467, 392, 97, 22);
    // The percent sign is a child of the field itself, with the field's corner as origin: 526 -
    // 467 = 59 across and 394 - 392 = 2 down, inside the field at its right end.
    beschriftung(gewinn_verlust, QPoint(467, 392), QStringLiteral("%"), 526, 394, 29, 20, false);
    for (QLineEdit* f : {gesamt_einzahlungen, aktueller_wert, gewinn_verlust})
        f->setReadOnly(true);
    Pagepanel_aktiendaten = control<QStackedWidget>(investseite, panel, 311, 111, 300, 180);
    // Page 0 stays empty and page 1 carries the fields for a security. aktienwahl_Change picks
    // between them, so the order of the two addWidget calls matters.
    Pagepanel_aktiendaten->addWidget(new QWidget);
    auto* aktienseite = new QWidget;
    Pagepanel_aktiendaten->addWidget(aktienseite);
    const QPoint aktien(311, 111);
    aktien_ein[0] = feld(aktienseite, aktien, 413, 134, 140, 21, 0, 10);
    aktien_ein[1] = feld(aktienseite, aktien, 413, 160, 100, 22, 0, 10);
    aktien_ein[2] = feld(aktienseite, aktien, 413, 188, 100, 22, 0, 10);
    aktien_ein[3] = feld(aktienseite, aktien, 413, 246, 100, 22, 0, 10);
    beschriftung(aktienseite, aktien, DT::k_txt_aktienname(), 321, 135, 80, 20, false);
    beschriftung(aktienseite, aktien, DT::k_txt_isin(), 321, 162, 80, 20, false);
    // The price label carries the home currency: two lines, so that it fits before the field.
    StaticText34 = beschriftung(aktienseite, aktien,
                                DT::k_txt_aktueller_kurs() + QStringLiteral("  1 ") + Felder_dim::e_landes_waehrung
                                    + QStringLiteral(" = "),
                                313, 240, 96, 36, false);
    StaticText34->setWordWrap(true);
    beschriftung(aktienseite, aktien, DT::k_txt_wkn(), 321, 188, 80, 20, false);
    aktien_ein[4] = feld(aktienseite, aktien, 413, 216, 100, 22, 0, 10);
    beschriftung(aktienseite, aktien, DT::k_txt_symbol(), 321, 216, 80, 20, false);
    aktien_waehrung = control<QComboBox>(aktienseite, aktien, 525, 249, 77, 20);
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(aktien_ein[3], aktien_ein[4]);
    setTabOrder(aktien_ein[4], aktien_waehrung);

    alte_werte = control<QPushButton>(this, fenster, 178, 485, 174, 20);
    alte_werte->setText(KT::k_txt_Eingaben_verwerfen());
    konto_loeschen = control<QPushButton>(this, fenster, 370, 485, 120, 20);
    konto_loeschen->setText(KT::k_txt_konto_loeschen());
    // Deletion is possible only for an account chosen in the list; neues_konto_zustand switches
    // this button.
    konto_loeschen->setEnabled(false);
    eingabe_ok = control<QPushButton>(this, fenster, 509, 485, 174, 20);
    eingabe_ok->setText(KT::k_txt_eingaben_uebernehmen());
    eingabe_ende = control<QPushButton>(this, fenster, 348, 517, 178, 20);
    eingabe_ende->setText(Haushalts_eingabe_texte::k_txt_eingabeende());
    allgemein_aufdatieren = new QTimer(this);
    // Single shot with a short delay: starting it again while it runs only restarts it, so several
    // changes in a row lead to one repaint.
    allgemein_aufdatieren->setSingleShot(true);
    allgemein_aufdatieren->setInterval(10);
    kontoauswahl = control<Zeilen_zieh_liste>(this, fenster, 6, 20, 154, 459, 0);
    kontoauswahl->setHeaderLabels({KD::k_txt_konten()});
    kontoauswahl->setRootIsDecorated(false);
    kontoauswahl->setSelectionMode(QAbstractItemView::SingleSelection);
    kontoauswahl->setDragDropMode(QAbstractItemView::InternalMove);
    kontoauswahl->setSortingEnabled(false);
    kontoauswahl->header()->setSectionsClickable(false);

    // The boxes are filled before the signals are connected below, so none of these fills runs a
    // handler on a half-built window.
    fuelle(kontoart, KF::kontoart_texte());
    fuelle(Zinsperiode, KF::zinsperioden_texte());
    fuelle_aktienwahl();
    Fensterbearbeitung::Popup w;
    Fensterbearbeitung::waehrungs_pop_up_belegen(w);
    Fensterbearbeitung::popup_fuellen(waehrung, w);
    Fensterbearbeitung::popup_fuellen(aktien_waehrung, w);

    connect(Allgemein, &QTabWidget::currentChanged, this, &Kontodaten::Allgemein_Change);
    connect(Konto_namen, &QLineEdit::textChanged, this, &Kontodaten::Konto_namen_TextChange);
    connect(kontoart, &QComboBox::currentIndexChanged, this, &Kontodaten::kontoart_Change);
    connect(Zinsperiode, &QComboBox::currentIndexChanged, this, &Kontodaten::Zinsperiode_Change);
    connect(Haushaltstyp, &QComboBox::currentIndexChanged, this, &Kontodaten::Haushaltstyp_Change);
    connect(aktienwahl, &QComboBox::currentIndexChanged, this, &Kontodaten::aktienwahl_Change);
    for (QLineEdit* f : {zinsdatum, next_zinstermin}) {
        // Any edit of a date field lifts the mark of an error already reported, so the next time
        // the field is left it is checked again.
        connect(f, &QLineEdit::textChanged, this, [this] { fehler_counter = false; });
        f->installEventFilter(this);
    }
    // A label has no click signal; its mouse press is picked up in eventFilter.
    StaticText3->installEventFilter(this);
    connect(alte_werte, &QPushButton::clicked, this, &Kontodaten::alte_werte_Action);
    connect(konto_loeschen, &QPushButton::clicked, this, &Kontodaten::konto_loeschen_Action);
    connect(eingabe_ok, &QPushButton::clicked, this, &Kontodaten::eingabe_ok_Action);
    connect(eingabe_ende, &QPushButton::clicked, this, &Kontodaten::eingabe_ende_Action);
    connect(allgemein_aufdatieren, &QTimer::timeout, this, [this] { Allgemein->update(); });
    connect(kontoauswahl, &QTreeWidget::itemSelectionChanged, this, &Kontodaten::kontoauswahl_Change);
    // The handler moves the account in the data and rebuilds the rows itself. The view must not
    // carry out the move a second time.
    kontoauswahl->frage_vor_dem_verschieben([this](int alt, int neu) {
        kontoauswahl_DragReorderRows(alt, neu);
        return -1;  // the list is built anew from the data
    });
    eingabe_ok->setDefault(true);
}

void Kontodaten::fuelle_aktienwahl()
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::Aktiendaten_pop_up_belegen(p, -1, 0);
    Fensterbearbeitung::popup_fuellen(aktienwahl, p);
    aktienwahl->setCurrentIndex(0);
    // Called directly because setting row 0 sends no signal if row 0 is already current, and
    // during construction the signal is not yet connected.
    aktienwahl_Change();
}

void Kontodaten::hole_daten()
{
    form_.neue_waehrung.clear();
    initialisiere_posteneingabe();
}

void Kontodaten::initialisiere_posteneingabe()
{
    // The second tab is locked until platziere runs kontoart_Change, which sets the flag anew from
    // the kind of account.
    tabpanel_flag = true;
    fuelle(Haushaltstyp, KF::haushaltstyp_texte(speicher()));
    {
        const QSignalBlocker sperre(kontoauswahl);
        kontoauswahl->clear();
        // Accounts count from 1 and rows from 0, so account p stands in row p - 1. Signals are
        // blocked because clearing the list would report a changed selection and reload the form.
        for (int p = 1; p <= speicher().anzahl_gueltiger_items(KD::k_konto); ++p)
            kontoauswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{speicher().b_typ_out(KD::k_konto, p, 0)}));
    }
    // No box has a row -2 (-1 already means no choice), so the next call of setze_untertypen
    // rebuilds the subtypes even if the household row is the same as before.
    haus_zeile_ = -2;
    // The securities are read again only after the form has gained a new one, and before
    // platziere, which looks for its row in this box.
    if (form_.neues_aktien_flag) {
        fuelle_aktienwahl();
        form_.neues_aktien_flag = false;
    }
    platziere(form_.loesche_formular());
    neues_konto_zustand(true);
}

// Sets what may be edited: for a new account the opening balance, the kind and the security are
// open, while for a stored one they are locked and deletion is allowed instead.
void Kontodaten::neues_konto_zustand(bool neu)
{
    kontostand->setReadOnly(!neu);
    tiptext->setVisible(neu);
    aktienwahl->setEnabled(neu);
    kontoart->setEnabled(neu);
    konto_loeschen->setEnabled(!neu);
    if (neu) {
        // Clearing the selection would call kontoauswahl_Change, which empties the form and calls
        // this method again.
        const QSignalBlocker sperre(kontoauswahl);
        kontoauswahl->clearSelection();
        kontoauswahl->setCurrentItem(nullptr);
        Allgemein->setCurrentIndex(0);
        Konto_namen->setFocus();
    }
}

void Kontodaten::setze_untertypen(int haus_zeile)
{
    // Rebuilding would reset the chosen subtype to row 0, so a call for the same household row is
    // ignored.
    if (haus_zeile == haus_zeile_)
        return;
    haus_zeile_ = haus_zeile;
    const QSignalBlocker sperre(Untertyp);
    Untertyp->clear();
    // Box rows count from 0 and household items from 1: row 2 asks for item 3, and no choice (-1)
    // asks for 0.
    for (const auto& z : Untertyp_auswahl::untertyp_zeilen(speicher(), std::max(haus_zeile + 1, 0)))
        Untertyp->addItem(z.name, z.code);
    Untertyp->setCurrentIndex(0);
}

// The controls take the values; the kind's and the household item's reactions run first, so
// that the values placed after them stand.
void Kontodaten::platziere(const KF::Werte& w)
{
    Konto_namen->setText(w.name);
    kontoart->setCurrentIndex(w.kontoart);
    // Called by hand because setCurrentIndex sends no signal when the kind stays the same. It may
    // set the first credit-interest box, which the loop further down then overwrites with the
    // account's own value.
    kontoart_Change();
    Anzeigeposition->setText(w.anzeigeposition);
    bilanziert->setChecked(w.bilanziert);
    kontostand->setText(w.kontostand);
    waehle_tag(waehrung, w.waehrung);
    // Remembers the row shown after the lookup, even if the code had no row. werte compares
    // against it to tell whether the user has chosen another currency.
    waehrung_zeile_ = waehrung->currentIndex();
    for (std::size_t i = 0; i < bankfelder.size(); ++i)
        bankfelder[i]->setText(w.bank[i]);
    sollzinsen->setText(w.sollzinsen);
    gutzinsen->setText(w.gutzinsen);
    jahres_sollzinsen->setText(w.jahres_sollzinsen);
    jahres_habenzinsen->setText(w.jahres_habenzinsen);
    {
        // Blocked so that Zinsperiode_Change doesn't alter the take-over choice before it is
        // placed; the one effect needed is repeated right after.
        const QSignalBlocker sperre(Zinsperiode);
        Zinsperiode->setCurrentIndex(w.zinsperiode);
    }
    perioden_zins_uebernahme->setEnabled(KF::mit_zinsperiode_erlaubt(w.zinsperiode));
    for (std::size_t s = 0; s < 3; ++s) {
        Zinssatz[s]->setText(w.zinssatz[s]);
        zinsbetrag[s]->setText(w.zinsbetrag[s]);
        gutzins_flag[s]->setChecked(w.gutzins[s]);
    }
    (w.uebernahme == KF::Uebernahme::alle                ? zinsuebernahme_alle
     : w.uebernahme == KF::Uebernahme::mit_zinsperiode ? perioden_zins_uebernahme
                                                         : keine_zins_uebernahme)
        ->setChecked(true);
    alle_monate->setText(w.alle_monate);
    zinsdatum->setText(w.zinsdatum);
    {
        const QSignalBlocker sperre(Haushaltstyp);
        Haushaltstyp->setCurrentIndex(w.haushaltstyp);
    }
    // The subtypes have to match the household item before the code is looked up among them. A
    // code that is not found selects row 0.
    setze_untertypen(w.haushaltstyp);
    Untertyp->setCurrentIndex(std::max(0, Untertyp->findData(w.untertyp)));
    next_zinstermin->setText(w.next_zinstermin);
    ausgabe_aufschlag->setText(w.ausgabe_aufschlag);
    if (w.aktie > 0)
        waehle_tag(aktienwahl, QString::number(w.aktie));
    else
        aktienwahl->setCurrentIndex(0);
    for (std::size_t i = 0; i < aktien_ein.size(); ++i)
        aktien_ein[i]->setText(w.aktien_ein[i]);
    waehle_tag(aktien_waehrung, w.aktien_waehrung);
    // Setting a date to the text it already has sends no textChanged, so the mark is cleared
    // explicitly.
    fehler_counter = false;
}

// The counterpart of platziere: it reads the controls without checking or storing anything. A
// field added to one must be added to the other, or comparisons with the loaded values go wrong.
KF::Werte Kontodaten::werte() const
{
    KF::Werte w;
    w.name = Konto_namen->text();
    w.kontoart = kontoart->currentIndex();
    w.anzeigeposition = Anzeigeposition->text();
    w.bilanziert = bilanziert->isChecked();
    w.kontostand = kontostand->text();
    w.waehrung = tag(waehrung);
    // A code the pop-up has no row for stays the account's own until another row is chosen.
    if (waehrung->findData(form_.geladene_werte().waehrung) < 0 && waehrung->currentIndex() == waehrung_zeile_)
        w.waehrung = form_.geladene_werte().waehrung;
    for (std::size_t i = 0; i < bankfelder.size(); ++i)
        w.bank[i] = bankfelder[i]->text();
    w.sollzinsen = sollzinsen->text();
    w.gutzinsen = gutzinsen->text();
    w.jahres_sollzinsen = jahres_sollzinsen->text();
    w.jahres_habenzinsen = jahres_habenzinsen->text();
    w.zinsperiode = Zinsperiode->currentIndex();
    for (std::size_t s = 0; s < 3; ++s) {
        w.zinssatz[s] = Zinssatz[s]->text();
        w.zinsbetrag[s] = zinsbetrag[s]->text();
        w.gutzins[s] = gutzins_flag[s]->isChecked();
    }
    w.uebernahme = zinsuebernahme_alle->isChecked()        ? KF::Uebernahme::alle
                   : perioden_zins_uebernahme->isChecked() ? KF::Uebernahme::mit_zinsperiode
                                                           : KF::Uebernahme::jahresende;
    w.alle_monate = alle_monate->text();
    w.zinsdatum = zinsdatum->text();
    w.haushaltstyp = Haushaltstyp->currentIndex();
    // An empty box has no valid data, and toInt would turn that into 0; the code 2 is used
    // instead.
    w.untertyp = Untertyp->currentData().isValid() ? Untertyp->currentData().toInt() : 2;
    w.next_zinstermin = next_zinstermin->text();
    w.ausgabe_aufschlag = ausgabe_aufschlag->text();
    const int aktie = tag(aktienwahl).toInt();
    // Row 0 and a tag that is not positive both give -1. platziere shows every number not above 0
    // as row 0, so the value survives the round trip.
    w.aktie = aktienwahl->currentIndex() > 0 && aktie > 0 ? aktie : -1;
    for (std::size_t i = 0; i < aktien_ein.size(); ++i)
        w.aktien_ein[i] = aktien_ein[i]->text();
    w.aktien_waehrung = tag(aktien_waehrung);
    return w;
}

// Applies the rule for the chosen kind. The two settings for the first credit-interest box are
// optional: an unset one leaves the box as it is.
void Kontodaten::kontoart_Change()
{
    const KF::Kontoart_regel r = KF::kontoart_regel(kontoart->currentIndex());
    if (r.gutzins_flag1_an)
        gutzins_flag[0]->setChecked(*r.gutzins_flag1_an);
    if (r.gutzins_flag1_frei)
        gutzins_flag[0]->setEnabled(*r.gutzins_flag1_frei);
    tabpanel_flag = r.zinsreiter_gesperrt;
    PagePanel_zinsen->setCurrentIndex(r.seite);
    // The second tab serves two purposes, interest or investment, so its title follows the page
    // shown.
    Allgemein->setTabText(1, r.seite != 0 ? DT::k_txt_investmentkonto() : KT::k_txt_zinsdaten());
    if (Allgemein->currentIndex() == 0)
        allgemein_aufdatieren->start();
}

void Kontodaten::Allgemein_Change(int reiter)
{
    if (tabpanel_flag && reiter != 0) {
        {
            const QSignalBlocker sperre(Allgemein);
            // Jumps back with signals blocked, as the change to tab 0 would otherwise enter this
            // handler again. It comes before the message, so the locked page isn't visible behind
            // it.
            Allgemein->setCurrentIndex(0);
        }
        meldungen::dienst().beep();
        meldungen::meldung(KT::k_txt_anderen_reiter_gesperrt_kontodaten());
    }
    // Asks the widget and not the parameter, because a refused change has just moved it back to 0.
    if (Allgemein->currentIndex() == 0)
        allgemein_aufdatieren->start();
}

void Kontodaten::Zinsperiode_Change()
{
    const int zeile = Zinsperiode->currentIndex();
    // The button is greyed out first; if it is still the checked one, the choice then moves to the
    // year end, since disabling a radio button does not uncheck it.
    perioden_zins_uebernahme->setEnabled(KF::mit_zinsperiode_erlaubt(zeile));
    // A daily period is taken over at the year end, never with each period.
    if (perioden_zins_uebernahme->isChecked() && !KF::mit_zinsperiode_erlaubt(zeile))
        keine_zins_uebernahme->setChecked(true);
}

void Kontodaten::Haushaltstyp_Change() { setze_untertypen(Haushaltstyp->currentIndex()); }

// The input page appears only for row 0, where no listed security is chosen; any other row shows
// the empty page.
void Kontodaten::aktienwahl_Change() { Pagepanel_aktiendaten->setCurrentIndex(aktienwahl->currentIndex() == 0 ? 1 : 0); }

void Kontodaten::kontoauswahl_Change()
{
    const QList<QTreeWidgetItem*> gewaehlt = kontoauswahl->selectedItems();
    // Deselecting the account means starting a new one, so the form is emptied.
    if (gewaehlt.isEmpty()) {
        platziere(form_.loesche_formular());
        neues_konto_zustand(true);
        return;
    }
    const int position = kontoauswahl->indexOfTopLevelItem(gewaehlt.front()) + 1;
    // Choosing the account already loaded doesn't load it again, which keeps input typed so far.
    // Row 2, for instance, is position 3.
    if (position != form_.index_zeiger_alt) {
        platziere(form_.waehle(position));
        neues_konto_zustand(false);
    }
    if (Allgemein->currentIndex() == 0)
        allgemein_aufdatieren->start();
}

void Kontodaten::kontoauswahl_DragReorderRows(int alt, int neu)
{
    // Rows become positions by adding 1, so dragging row 0 to row 2 moves account 1 to position 3.
    // The result holds values only when the form has to be filled again.
    const std::optional<KF::Werte> geladen = form_.verschiebe(alt + 1, neu + 1);
    {
        const QSignalBlocker sperre(kontoauswahl);
        kontoauswahl->clear();
        for (int p = 1; p <= speicher().anzahl_gueltiger_items(KD::k_konto); ++p)
            kontoauswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{speicher().b_typ_out(KD::k_konto, p, 0)}));
        // The selection is restored with signals still blocked, so no reload is triggered. If the
        // position has no row, topLevelItem returns null and nothing is selected.
        if (QTreeWidgetItem* zeile = kontoauswahl->topLevelItem(form_.index_zeiger_alt - 1))
            zeile->setSelected(true), kontoauswahl->setCurrentItem(zeile);
    }
    // Without new values only the position shown is updated; other typed input stays in the
    // controls.
    if (geladen)
        platziere(*geladen);
    else
        Anzeigeposition->setText(QString::number(form_.index_zeiger_alt));
    neues_konto_zustand(false);
}

void Kontodaten::alte_werte_Action()
{
    // Discarding ends in an empty form for a new account and not in the stored values of the
    // account shown.
    platziere(form_.loesche_formular());
    neues_konto_zustand(true);
}

void Kontodaten::konto_loeschen_Action()
{
    form_.konto_loeschen();
    // The rows are tied to the accounts by position alone, so after a deletion the list has to be
    // built again from the data.
    initialisiere_posteneingabe();
}

bool Kontodaten::uebernehme_item()
{
    // Hands over all values at once, with the currency question as a callback that the form can
    // use. On failure the controls keep their contents, so the input can be corrected.
    const KF::Ergebnis e = form_.uebernehme_item(werte(), [this] { return waehrungsfrage(this); });
    if (!e.ok()) {
        zeige_ergebnis(e);
        return false;
    }
    // This clears the form before the main window is brought up to date; the typed values are gone
    // from the controls from here on.
    initialisiere_posteneingabe();
    hauptfenster_nachziehen();
    return true;
}

// A stored account reaches the main window at once: its rows and the balance sum agree while
// this window stays open. Only the editor opened from the program's menu shows the working year.
void Kontodaten::hauptfenster_nachziehen()
{
    // All three conditions are needed: the window still holds its lock, something was changed, and
    // its year is still the working year. closeEvent must therefore call this before it drops the
    // lock.
    if (menue_sperre_ && form_.daten_geaendert && &speicher() == Felder_dim::arbeitsjahr())
        speicher().fenster_nach_uebernahme();
}

void Kontodaten::zeige_ergebnis(const KF::Ergebnis& e)
{
    // An error number takes precedence over a plain message. A failure with neither is shown as
    // nothing, and the input simply stays.
    if (!e.fehler_nr.isEmpty()) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(e.fehler_nr));
    } else if (!e.meldung.isEmpty()) {
        meldungen::dienst().beep();
        meldungen::meldung(e.meldung);
    }
}

void Kontodaten::eingabe_ok_Action()
{
    if (!uebernehme_item())
        return;
    // Once stored, the window may be ended, and Enter moves from storing to ending. This is set
    // here too because Konto_namen sends no textChanged if it was already empty.
    eingabe_ende->setEnabled(true);
    eingabe_ok->setDefault(false);
}

void Kontodaten::eingabe_ende_Action()
{
    // Ending also stores; if that fails the window stays open with its input.
    if (!uebernehme_item())
        return;
    // Set before close(), because closing emits geschlossen and a receiver may look at the flag.
    uebernahme_flag = true;
    close();
}

// A typed name makes storing the default and blocks ending; an empty name reverses both.
// keyPressEvent reads this state to decide what Enter does.
void Kontodaten::Konto_namen_TextChange()
{
    const bool name = !Konto_namen->text().isEmpty();
    eingabe_ende->setEnabled(!name);
    eingabe_ok->setDefault(name);
}

void Kontodaten::datum_verlassen(QLineEdit* f)
{
    if (fehler_counter)
        return;
    const QString ergebnis = Felder_dim::datumf->datum_zu_hexdatum(false, f->text());
    // A result that begins with M is an error number and not a date; anything else counts as
    // valid.
    if (!ergebnis.startsWith(QLatin1Char('M')))
        return;
    // Set before the message is shown, since the dialog moves the focus and could lead here again.
    // The mark covers both date fields and keeps the same error from being reported until the text
    // changes.
    fehler_counter = true;
    meldungen::hinweis(Dienstprogramme::fehler_within_dialog(ergebnis));
    f->setFocus();
}

bool Kontodaten::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == StaticText3 && e->type() == QEvent::MouseButtonPress) {
        // Shift and a click on the label free the kind of a stored account, which
        // neues_konto_zustand had locked. It is locked again when the next stored account is
        // loaded.
        if (static_cast<QMouseEvent*>(e)->modifiers().testFlag(Qt::ShiftModifier))
            kontoart->setEnabled(true);
        return true;
    }
    if ((objekt == zinsdatum || objekt == next_zinstermin) && e->type() == QEvent::FocusOut)
        datum_verlassen(static_cast<QLineEdit*>(objekt));
    // The loss of focus is passed on after the check, so the field still handles it itself.
    return QWidget::eventFilter(objekt, e);
}

void Kontodaten::keyPressEvent(QKeyEvent* e)
{
    // Qt presses a default button on Enter only in a QDialog; this is a plain QWidget, so the
    // choice is made by hand. The key counts as handled even if the button is disabled.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QPushButton* knopf = eingabe_ok->isDefault() ? eingabe_ok : eingabe_ende;
        if (knopf->isEnabled())
            knopf->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Kontodaten::closeEvent(QCloseEvent* e)
{
    // The close event can arrive more than once, but the work of ending, above all the signal,
    // must happen a single time.
    if (!geschlossen_) {
        geschlossen_ = true;
        // Every store, move and deletion reaches the main window, whatever closed the window;
        // an untouched window leaves the year unmarked.
        const bool geaendert = form_.daten_geaendert;
        // A year the change of working year has written and left is not marked again.
        if (geaendert && (!menue_sperre_ || &speicher() == Felder_dim::arbeitsjahr()))
            speicher().index_erstellen(KD::k_konto);
        // Has to come before the lock is released, because it uses the lock to recognise the
        // window opened through instanz.
        hauptfenster_nachziehen();
        // Input and automatic saving are freed before the others are told, so the receivers of the
        // two notices below no longer meet this window's lock.
        menue_sperre_.reset();
        if (geaendert)
            formular_begleiter::basisdaten_geaendert();
        emit geschlossen(geaendert);
    }
    e->accept();
}
