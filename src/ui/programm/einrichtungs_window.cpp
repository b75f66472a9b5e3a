/*
 * Runs the first setup: a list of household items and a list of accounts, each with a form, from
 * which the first year is built. Every list row has a TAB-separated string at the same index in
 * haushaltsposten_vorgaben or Bankposten_vorgaben, so adding, deleting or moving a row must change
 * both. Selecting a row fills its form; the take-over buttons check the form, write the string
 * back and clear the selection. Weiter_Action() builds the year in a separate object, swaps it in
 * and saves it, and swaps back when an exception arrives.
 */
#include "ui/programm/einrichtungs_window.h"

#include "core/base/kontodaten_texte.h"
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten.h"
#include "core/base/meldungen.h"
#include "core/base/transl_shell.h"
#include "core/model/erstes_jahr.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/haushaltsposten_formular.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/einstellungen_datei.h"
#include "ui/programm/anzeige_window.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/household/haushaltsposteneingabe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <utility>
#include <QToolButton>

namespace {

namespace HT = Haushalts_eingabe_texte;
namespace AT = allgemeine_text_definitionen;
namespace KT = Kontodaten_texte;
namespace E = einrichtungs_zeilen;

// Turns null when the closed window is deleted, so instanz() then builds and fills a new one.
QPointer<Einrichtungs_window> offenes;

using fenster_layout::schrift;

using fenster_layout::control;

QLabel* label(QWidget* eltern, QPoint u, int links, int oben, int breite, const QString& text, bool rechts = true,
              int groesse = 12)
{
    auto* l = control<QLabel>(eltern, u, links, oben, breite, 22, groesse);
    l->setText(text);
    l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

Zeilen_zieh_liste* liste(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& kopf,
                         const QStringList& zeilen)
{
    auto* l = control<Zeilen_zieh_liste>(eltern, {}, links, oben, breite, hoehe, 0);
    l->setColumnCount(1);
    l->setHeaderLabels({kopf});
    l->header()->setSectionsClickable(false);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows can be dragged within the list. The caller has to install a callback that moves the
    // matching string too, or the row numbers no longer fit the strings.
    l->setDragDropMode(QAbstractItemView::InternalMove);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFocusPolicy(Qt::ClickFocus);
    for (const QString& z : zeilen)
        l->addTopLevelItem(new QTreeWidgetItem(QStringList{z}));
    return l;
}

QToolButton* knopf(QWidget* eltern, int links, int oben, const QString& text, int groesse)
{
    auto* k = control<QToolButton>(eltern, {}, links, oben, 25, 25, groesse);
    QFont f = k->font();
    f.setBold(true);
    k->setFont(f);
    k->setText(text);
    // A click on the button leaves the keyboard focus where it was.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// Returns -1 when nothing is selected, which the two selection handlers take as the sign to empty
// and disable the form.
int gewaehlte_zeile(const Zeilen_zieh_liste* l)
{
    const auto s = l->selectedItems();
    return s.isEmpty() ? -1 : l->indexOfTopLevelItem(s.front());
}

// Clearing the selection alone would leave the old row current, and keyboard movement would start
// from it. Both are reset so that no row is left over.
void keine_zeile(Zeilen_zieh_liste* l)
{
    l->clearSelection();
    l->setCurrentItem(nullptr);
}

} // namespace

Einrichtungs_window* Einrichtungs_window::instanz()
{
    if (!offenes) {
        // The pointer is set before Event_Open() runs, so a call to instanz() from in there would
        // find this window and not build a second one.
        offenes = new Einrichtungs_window();
        offenes->Event_Open();
    }
    return offenes;
}

Einrichtungs_window::~Einrichtungs_window() = default;

// CustomizeWindowHint switches the default title bar buttons off, so at a first start there is a
// minimise button but no close button.
Einrichtungs_window::Einrichtungs_window()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    // Outside a first start the window is a look at the setup and can be closed again.
    if (!Felder_dim::neuer_start)
        setWindowFlag(Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Ersteinrichtung von KAVELO"));
    setFixedSize(780, 570);
    _CreateControls0();
    _CreateControls1();
}

void Einrichtungs_window::_CreateControls0()
{
    const QPoint w;
    // These captions must stand in the same order as E::standard_haushaltsposten(), which
    // init_fenster() loads, because the row number is the index into the strings.
    hausposten_auswahl = liste(this, 21, 20, 165, 262, QStringLiteral("Haushaltsposten"),
                               {"-Gehalt", "Lebensmittel", "Wohnen", "Auto", "Sonstiges", "Freizeit", "Hygiene",
                                "Anschaffungen", "Telekomunikation", "Computer"});
    connect(hausposten_auswahl, &QTreeWidget::itemSelectionChanged, this, [this] { hausposten_auswahl_Change(); });
    // Asked about a dragged row before the move. The handler moves the string and returns the
    // row's final place, or -1 for a refusal.
    hausposten_auswahl->frage_vor_dem_verschieben(
        [this](int alt, int neu) { return hausposten_auswahl_DragReorderRows(alt, neu); });
    neuer_haushaltsposten = knopf(this, 21, 284, QStringLiteral("+"), 20);
    connect(neuer_haushaltsposten, &QToolButton::clicked, this, [this] { neuer_haushaltsposten_Action(); });
    loesche_haushaltsposten = knopf(this, 45, 284, QStringLiteral("-"), 20);
    loesche_haushaltsposten->setEnabled(false);
    connect(loesche_haushaltsposten, &QToolButton::clicked, this, [this] { loesche_haushaltsposten_Action(); });
    hausposten_eingaben = control<QGroupBox>(this, w, 202, 9, 558, 279, 0);
    hausposten_eingaben->setTitle(HT::k_txt_Posteneingaben());
    // Window position of the group box. Its controls are given in window coordinates and placed
    // relative to this point; the points u, k and s further on serve the same purpose.
    const QPoint g(202, 9);
    Name_haushaltsposten = control<QLineEdit>(hausposten_eingaben, g, 274, 42, 236, 22);
    Name_haushaltsposten->installEventFilter(this);
    // The timer is created later, in _CreateControls1(), so nothing may change this text before
    // then. Every change restarts its 50 ms, so quick typing leads to one run of the handler.
    connect(Name_haushaltsposten, &QLineEdit::textChanged, this, [this] { hausposten_timer->start(); });
    unterposten = control<QGroupBox>(hausposten_eingaben, g, 217, 112, 531, 89);
    unterposten->setTitle(Konstanten_definitionen::k_txt_untertyp());
    const QPoint u(217, 112);
    // The six fields fill three columns from top to bottom: fields 0 and 1 on the left, 2 and 3 in
    // the middle, 4 and 5 on the right.
    const int links[6] = {225, 225, 404, 404, 579, 579};
    const int oben[6] = {134, 168, 134, 168, 134, 168};
    for (std::size_t i = 0; i < 6; ++i) {
        unter_posten[i] = control<QLineEdit>(unterposten, u, links[i], oben[i], 157, 22);
        unter_posten[i]->installEventFilter(this);
    }
    haushaltsposten_art = control<QComboBox>(hausposten_eingaben, g, 399, 81, 222, 22, 0);
    haushaltsposten_art->addItems({HT::k_txt_Ausgabenposten(), HT::K_txt_Einahmeposten(), HT::k_txt_autokostenposten()});
    haushaltsposten_art->installEventFilter(this);
    // Connected after the rows were added, since the first row's selection would otherwise call
    // the handler while the distance controls it uses are still null.
    connect(haushaltsposten_art, &QComboBox::currentIndexChanged, this, [this] { haushaltsposten_art_Change(); });
    gefahrene_strecke = control<QLineEdit>(hausposten_eingaben, g, 374, 216, 105, 22, 0);
    gefahrene_strecke->setEnabled(false);
    gefahrene_strecke->installEventFilter(this);
    Streckenwahl = control<QComboBox>(hausposten_eingaben, g, 491, 216, 197, 22, 0);
    Streckenwahl->addItems({AT::k_txt_Tachostand_in_Km(), AT::K_txt_Tachostand_in_meilen()});
    Streckenwahl->setCurrentIndex(Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
    Streckenwahl->setEnabled(false);
    Streckenwahl->installEventFilter(this);
    // activated fires for a choice by the user and not for setCurrentIndex(), so filling the form
    // or setting the unit back does not start a conversion. The Shift key is read at the moment of
    // the choice.
    connect(Streckenwahl, &QComboBox::activated, this, [this](int zeile) {
        Streckenwahl_Change(zeile, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
    posten_loeschen = control<QPushButton>(hausposten_eingaben, g, 418, 259, 110, 20);
    posten_loeschen->setText(AT::k_txt_loeschen());
    connect(posten_loeschen, &QPushButton::clicked, this, [this] { posten_loeschen_Action(); });
    keine_uebernahme = control<QPushButton>(hausposten_eingaben, g, 249, 259, 110, 20);
    keine_uebernahme->setText(AT::k_txt_verwerfen());
    connect(keine_uebernahme, &QPushButton::clicked, this, [this] { keine_uebernahme_Action(); });
    eingabe_ok = control<QPushButton>(hausposten_eingaben, g, 613, 259, 110, 20);
    eingabe_ok->setText(HT::k_txt_uebernehmen());
    connect(eingabe_ok, &QPushButton::clicked, this, [this] { uebernehme_haushaltsposten(); });
    StaticText2 = label(hausposten_eingaben, g, 204, 42, 66, HT::k_txt_name());
    StaticText11 = label(hausposten_eingaben, g, 212, 81, 182, HT::k_txt_haushaltspostenart());
    StaticText12 = label(hausposten_eingaben, g, 212, 216, 156, AT::k_txt_Tachometer_stand(), true, 0);

    // These seven captions must match the order of E::standard_konten(), for the same reason as in
    // the household list.
    konten_auswahl = liste(this, 20, 318, 166, 169, QStringLiteral("Kontoname"),
                           {"-Kasse", "Girokonto", "Kreditkarte", "Sparbuch", KT::k_txt_Bausparkonto(), "Kreditkonto",
                            "Hypothek"});
    connect(konten_auswahl, &QTreeWidget::itemSelectionChanged, this, [this] { konten_auswahl_Change(); });
    konten_auswahl->frage_vor_dem_verschieben(
        [this](int alt, int neu) { return konten_auswahl_DragReorderRows(alt, neu); });
    neues_konto = knopf(this, 21, 488, QStringLiteral("+"), 22);
    connect(neues_konto, &QToolButton::clicked, this, [this] { neues_konto_Action(); });
    loesche_konto = knopf(this, 45, 488, QStringLiteral("-"), 22);
    loesche_konto->setEnabled(false);
    connect(loesche_konto, &QToolButton::clicked, this, [this] { loesche_konto_Action(); });
    kontodaten_eingaben = control<QGroupBox>(this, w, 193, 297, 567, 231, 0);
    kontodaten_eingaben->setTitle(QStringLiteral("Eingabe Kontodaten"));
    const QPoint k(193, 297);
    Name_konto = control<QLineEdit>(kontodaten_eingaben, k, 268, 323, 236, 22);
    Name_konto->installEventFilter(this);
    connect(Name_konto, &QLineEdit::textChanged, this, [this] { konto_timer->start(); });
    konto_eingabe_ok = control<QPushButton>(kontodaten_eingaben, k, 622, 498, 110, 20);
    konto_eingabe_ok->setText(HT::k_txt_uebernehmen());
    connect(konto_eingabe_ok, &QPushButton::clicked, this, [this] { uebernehme_konto(); });
    konto_loeschen = control<QPushButton>(kontodaten_eingaben, k, 422, 498, 110, 20);
    konto_loeschen->setText(AT::k_txt_loeschen());
    connect(konto_loeschen, &QPushButton::clicked, this, [this] { konto_loeschen_Action(); });
    keine_uebernahme_konto = control<QPushButton>(kontodaten_eingaben, k, 253, 498, 110, 20);
    keine_uebernahme_konto->setText(AT::k_txt_verwerfen());
    connect(keine_uebernahme_konto, &QPushButton::clicked, this, [this] { keine_uebernahme_konto_Action(); });
    StaticText3 = label(kontodaten_eingaben, k, 198, 323, 66, HT::k_txt_name());
}

void Einrichtungs_window::_CreateControls1()
{
    const QPoint k(193, 297);
    kontotabpanel = control<QTabWidget>(kontodaten_eingaben, k, 204, 351, 544, 139, 0);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    kontotabpanel->addTab(seite1, KT::k_txt_Allgemeine_Kontodaten());
    kontotabpanel->addTab(seite2, KT::k_txt_zinsdaten());
    kontotabpanel->setEnabled(false);
    const QPoint s(206, 378);  // window position of the pages' origin
    kontostand = control<QLineEdit>(seite1, s, 368, 386, 98, 22);
    kontostand->setMaxLength(12);
    kontostand->installEventFilter(this);
    waehrung = control<QComboBox>(seite1, s, 620, 386, 77, 22);
    waehrung->addItem(QStringLiteral("EUR"));
    waehrung->installEventFilter(this);
    kontoart = control<QComboBox>(seite1, s, 315, 460, 163, 22);
    QStringList arten{AT::k_txt_kasse(), KT::k_txt_girokonto(), KT::k_txt_kreditkonto(), KT::k_txt_Sparkonto(),
                      KT::k_txt_Bausparkonto(), KT::k_txt_Hypothek(), KT::k_txt_zaehlkonto()};
    // The two investment kinds are appended at the end, so rows 0 to 6 keep their meaning with or
    // without them. kontoart_Change() depends on that.
    if (Felder_dim::kavelo_30_flag)
        arten << Depot_konto_texte::k_txt_investmentkonto() << KT::k_txt_depot_ohne_konto();
    kontoart->addItems(arten);
    kontoart->installEventFilter(this);
    // As with the item kind, connecting after the rows exist keeps the handler from touching
    // controls that are created further down.
    connect(kontoart, &QComboBox::currentIndexChanged, this, [this] { kontoart_Change(); });
    Zinsperiode = control<QComboBox>(seite2, s, 435, 380, 154, 22);
    Zinsperiode->addItems({KT::k_txt_keine(), KT::k_txt_jaehrlich(), KT::k_txt_vierteljaehrlich(),
                           KT::k_txt_monatlich(), KT::k_txt_taeglich()});
    // No row is chosen at first; the form is given its empty state by loesche_konto_formular()
    // during init_fenster().
    Zinsperiode->setCurrentIndex(-1);
    Zinsuebernahmeperiode = control<QComboBox>(seite2, s, 435, 410, 154, 22);
    Zinsuebernahmeperiode->addItems({KT::k_txt_jaehrlich(), KT::k_txt_vierteljaehrlich(), KT::k_txt_monatlich()});
    Zinsuebernahmeperiode->setCurrentIndex(-1);
    sollzinssatz = control<QLineEdit>(seite2, s, 327, 448, 55, 22);
    habenszinssatz = control<QLineEdit>(seite2, s, 591, 448, 55, 22);
    for (QWidget* c : std::initializer_list<QWidget*>{Zinsperiode, Zinsuebernahmeperiode, sollzinssatz, habenszinssatz}) {
        c->setEnabled(false);
        c->installEventFilter(this);
    }
    sollzinssatz->setMaxLength(7);
    habenszinssatz->setMaxLength(7);
    StaticText4 = label(seite1, s, 214, 386, 150, KT::k_txt_aktueller_Kontostand());
    StaticText5 = label(seite1, s, 470, 386, 146, KT::k_txt_kontowaehrung());
    StaticText6 = label(seite1, s, 214, 460, 97, KT::k_txt_kontoart());
    // The label's mouse presses go to eventFilter(), which hands them to StaticText6_MouseDown().
    StaticText6->installEventFilter(this);
    // Text size 11 at this width cuts the bold hint; one size smaller keeps it on its line.
    tiptext = label(seite1, s, 212, 435, 530, KT::k_txt_bei_ersteinrichtung(), false, 10);
    StaticText7 = label(seite2, s, 214, 380, 216, KT::k_txt_Zinsberechnungsperiode());
    zinstext1 = label(seite2, s, 420, 448, 167, KT::k_txt_Guthabenzinsen());
    zinstext11 = label(seite2, s, 214, 448, 109, KT::k_txt_Sollzinsen());
    StaticText8 = label(seite2, s, 214, 410, 216, KT::k_txt_Zinsuebernahmeperiode());
    StaticText9 = label(seite2, s, 385, 448, 18, QStringLiteral("%"), false);
    StaticText10 = label(seite2, s, 649, 448, 18, QStringLiteral("%"), false);
    bilanziert = control<QCheckBox>(seite1, s, 506, 460, 215, 22);
    bilanziert->setText(KT::k_txt_konto_in_Bilanz());
    tiptext1 = label(seite1, s, 212, 412, 530, KT::k_txt_Negative_Kontostaende_eintragen(), false, 10);
    for (QLabel* t : {tiptext, tiptext1}) {
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }
    Weiter = control<QPushButton>(this, {}, 394, 540, 195, 20, 0);
    Weiter->setText(QStringLiteral("Fertig mit Einrichten"));
    Weiter->setAutoDefault(false);
    connect(Weiter, &QPushButton::clicked, this, [this] { Weiter_Action(); });
    hausposten_timer = new QTimer(this);
    // Single shot: the handler runs once, 50 ms after the last change of the name field that
    // starts the timer.
    hausposten_timer->setSingleShot(true);
    hausposten_timer->setInterval(50);
    connect(hausposten_timer, &QTimer::timeout, this, [this] { hausposten_timer_Action(); });
    konto_timer = new QTimer(this);
    konto_timer->setSingleShot(true);
    konto_timer->setInterval(50);
    connect(konto_timer, &QTimer::timeout, this, [this] { konto_timer_Action(); });
    PushButton1 = control<QPushButton>(this, {}, 110, 540, 168, 20, 0);
    PushButton1->setText(Menuekonstanten::k_men_quit());
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // Push buttons in a QDialog become automatic default buttons, which Enter would press. That is
    // switched off here for the form buttons, as it is above for the two buttons at the bottom.
    for (QPushButton* b : {posten_loeschen, keine_uebernahme, eingabe_ok, konto_eingabe_ok, konto_loeschen,
                           keine_uebernahme_konto})
        b->setAutoDefault(false);
    // The order of the layout; Tab itself has no effect here.
    tab_folge::kette({hausposten_auswahl, Name_haushaltsposten, unter_posten[0], unter_posten[1], unter_posten[2],
                      unter_posten[3], unter_posten[4], unter_posten[5], haushaltsposten_art, gefahrene_strecke,
                      Streckenwahl, posten_loeschen, keine_uebernahme, eingabe_ok, konten_auswahl, Name_konto,
                      kontotabpanel, kontostand, waehrung, kontoart, bilanziert, Zinsperiode, Zinsuebernahmeperiode,
                      sollzinssatz, habenszinssatz, konto_eingabe_ok, konto_loeschen, keine_uebernahme_konto, Weiter,
                      PushButton1});
}

void Einrichtungs_window::Event_Open()
{
    move(100, 40);
    init_fenster();
}

void Einrichtungs_window::init_fenster()
{
    // The strings must be loaded before freigabe_flag is set, because from then on the selection
    // handlers work and read them.
    haushaltsposten_vorgaben = E::standard_haushaltsposten();
    Bankposten_vorgaben = E::standard_konten();
    freigabe_flag = true;
    keine_zeile(hausposten_auswahl);
    // Called directly, since clearing a selection that is already empty sends no signal. The call
    // brings form and buttons into their empty, disabled state.
    hausposten_auswahl_Change();
    keine_zeile(konten_auswahl);
    konten_auswahl_Change();
    waehrungen_belegen();
    anzeige_window* text = anzeige_window::instanz();
    text->text_setzen(k_txt_start_erklaerung());
    // Keeps the text a window of its own in front of this one, and window-modal to it. It is only
    // prepared here; showEvent() brings it up.
    text->setParent(this, text->windowFlags());
    text->setWindowModality(Qt::WindowModal);
    willkommen_ = text;
}

void Einrichtungs_window::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The welcome text comes once this window is on the screen: in front of it, with the keys.
    if (!willkommen_)
        return;
    // A zero timer waits until the event loop has dealt with the show event. With this window as
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Taking the pointer out leaves null behind, so showing the window again does not bring
        // the text a second time.
        QPointer<anzeige_window> text = std::exchange(willkommen_, nullptr);
        // Skips the text if it is already gone, if this window was hidden again, or if the setup
        // has been finished in the meantime.
        if (!text || !isVisible() || fertig_)
            return;
        text->show();
        text->raise();
        text->activateWindow();
    });
}

void Einrichtungs_window::waehrungen_belegen()
{
    Fensterbearbeitung::Popup zeilen;
    Fensterbearbeitung::waehrungs_pop_up_belegen(zeilen);
    Fensterbearbeitung::popup_fuellen(waehrung, zeilen);
}

void Einrichtungs_window::waehrung_setzen(const QString& code)
{
    Fensterbearbeitung::Popup zeilen = Fensterbearbeitung::popup_lesen(waehrung);
    Fensterbearbeitung::waehrungs_pop_up_setzen(code, zeilen);
    // A negative row means no match in the list, and the pop-up keeps its current row.
    if (zeilen.gewaehlt >= 0)
        waehrung->setCurrentIndex(zeilen.gewaehlt);
}

void Einrichtungs_window::anzeige_fehler(const QString& text)
{
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = text;
    d.knopf_ok = AT::k_txt_ok();
    meldungen::hinweis(d);
}

bool Einrichtungs_window::eventFilter(QObject* objekt, QEvent* e)
{
    // No TAB may enter a row string: Tab has no effect here.
    if (e->type() == QEvent::KeyPress) {
        // TAB is the separator inside the row strings. Shift+Tab arrives as a key of its own,
        // Key_Backtab, and has to be caught as well.
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
            return true;
    }
    if (objekt == StaticText6 && e->type() == QEvent::MouseButtonPress) {
        StaticText6_MouseDown(static_cast<QMouseEvent*>(e)->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    return QDialog::eventFilter(objekt, e);
}

void Einrichtungs_window::keyPressEvent(QKeyEvent* e)
{
    // Returning without calling the base class keeps Enter from pressing a button and Tab from
    // moving the focus.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Return
        || e->key() == Qt::Key_Enter)
        return;
    // Escape discards the open form and does not close the window. The item form goes first; if
    // its button is disabled the account form's button is clicked, and click() does nothing when
    // that one is disabled too.
    if (e->key() == Qt::Key_Escape) {
        (keine_uebernahme->isEnabled() ? keine_uebernahme : keine_uebernahme_konto)->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Einrichtungs_window::closeEvent(QCloseEvent* e)
{
    // At a first start it is left only through its two buttons; later closing it changes nothing.
    if (fertig_ || !Felder_dim::neuer_start)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

// A Shift-click on the label unlocks the kind pop-up, also for an account whose kind
// belege_konten() has locked.
void Einrichtungs_window::StaticText6_MouseDown(bool umschalt)
{
    if (umschalt)
        kontoart->setEnabled(true);
}

// --- Household items ---

std::array<QString, 6> Einrichtungs_window::unterposten_texte() const
{
    std::array<QString, 6> t;
    for (std::size_t i = 0; i < 6; ++i)
        t[i] = unter_posten[i]->text();
    return t;
}

void Einrichtungs_window::unterposten_setzen(const std::array<QString, 6>& texte)
{
    for (std::size_t i = 0; i < 6; ++i)
        unter_posten[i]->setText(texte[i]);
}

void Einrichtungs_window::hausposten_auswahl_Change()
{
    // Until init_fenster() has loaded the strings, a selection change has nothing to show and is
    // ignored.
    if (!freigabe_flag)
        return;
    const int r = gewaehlte_zeile(hausposten_auswahl);
    if (r < 0) {
        for (QWidget* c : std::initializer_list<QWidget*>{loesche_haushaltsposten, keine_uebernahme, eingabe_ok})
            c->setEnabled(false);
        loesche_haus_formular();
        // With -1 the next selection counts as a change and loads its row, and a take-over without
        // a selection appends a new item.
        gewaehlter_haus_posten = -1;
        unterposten->setEnabled(false);
        posten_loeschen->setEnabled(false);
        return;
    }
    for (QWidget* c : std::initializer_list<QWidget*>{unterposten, loesche_haushaltsposten, keine_uebernahme,
                                                      eingabe_ok, posten_loeschen})
        c->setEnabled(true);
    // Selecting the row that is already open leaves the form alone, so typed but not yet taken
    // over values survive. The form is emptied before loading because belege_haushaltsposten()
    // sets the distance only for car items.
    if (r != gewaehlter_haus_posten) {
        loesche_haus_formular();
        gewaehlter_haus_posten = r;
        belege_haushaltsposten();
    }
}

void Einrichtungs_window::loesche_haus_formular()
{
    Name_haushaltsposten->clear();
    for (QLineEdit* f : unter_posten)
        f->clear();
    neuer_haushaltsposten_flag = false;
    haushaltsposten_art->setCurrentIndex(0);
    Streckenwahl->setCurrentIndex(Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
    // The unit was set by code, which does not reach Streckenwahl_Change(), so the remembered row
    // has to be brought into line here.
    streck_zeile_ = Streckenwahl->currentIndex();
    gefahrene_strecke->clear();
    haushaltsposten_art->setEnabled(true);
    posten_loeschen->setEnabled(false);
}

void Einrichtungs_window::belege_haushaltsposten()
{
    if (gewaehlter_haus_posten < 0 || gewaehlter_haus_posten >= haushaltsposten_vorgaben.size())
        return;
    const QString& zeile = haushaltsposten_vorgaben[gewaehlter_haus_posten];
    // The last argument is the unit from the settings, 1 for miles and 0 for kilometres.
    const auto f = E::posten_aus_zeile(zeile, Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
    Name_haushaltsposten->setText(f.name);
    // The kind stands in the second field, before any colon. A new row "Neuer Posten", TAB, "-1"
    // gives "-1", so the pop-up shows no kind; other values are limited to the rows 0 to 2.
    const QString art = E::feld(zeile, 2).section(QLatin1Char(':'), 0, 0).trimmed();
    haushaltsposten_art->setCurrentIndex(art == QLatin1String("-1") ? -1 : std::clamp(f.art, 0, 2));
    if (f.art == 2) {
        Streckenwahl->setCurrentIndex(std::clamp(f.einheit, 0, 1));
        streck_zeile_ = Streckenwahl->currentIndex();
        if (!f.strecke.isEmpty())
            gefahrene_strecke->setText(f.strecke);
    }
    // Comes after the kind was set, because that can run haushaltsposten_art_Change(), which
    // rewrites these six fields.
    unterposten_setzen(f.unter_posten);
    // A fixed item can be edited, but its kind cannot be changed and its delete button stays off.
    const bool fest = E::fest(zeile);
    haushaltsposten_art->setEnabled(!fest);
    posten_loeschen->setEnabled(!fest);
}

void Einrichtungs_window::uebernehme_haushaltsposten()
{
    const int index = gewaehlter_haus_posten;
    // The fixed mark is read from the old string, since the form does not hold it, and is passed
    // on to the new one. An index of -1 means there is no old string.
    const bool fest = index >= 0 && index < haushaltsposten_vorgaben.size() && E::fest(haushaltsposten_vorgaben[index]);
    E::Posten_formular f;
    f.name = Name_haushaltsposten->text();
    f.art = haushaltsposten_art->currentIndex();
    f.einheit = Streckenwahl->currentIndex();
    f.strecke = gefahrene_strecke->text();
    f.unter_posten = unterposten_texte();
    const auto ergebnis = E::posten_zeile(f, fest);
    // On an error the form stays filled and the string unchanged, so the user can correct the
    // input.
    if (!ergebnis.ok) {
        anzeige_fehler(ergebnis.meldung);
        return;
    }
    // The list row takes the new name only once the row passed its checks.
    const QString listen_text = E::feld(ergebnis.zeile, 1);
    if (index >= 0 && index < haushaltsposten_vorgaben.size()) {
        haushaltsposten_vorgaben[index] = ergebnis.zeile;
        if (QTreeWidgetItem* z = hausposten_auswahl->topLevelItem(index))
            z->setText(0, listen_text);
    } else {
        // With no row selected, as when a name was typed into the empty form, the item goes to the
        // end of both the strings and the list.
        haushaltsposten_vorgaben.append(ergebnis.zeile);
        hausposten_auswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{listen_text}));
    }
    // The selection change normally empties the form. The direct call after it covers the case in
    // which no row was selected and no signal comes.
    keine_zeile(hausposten_auswahl);
    hausposten_auswahl_Change();
}

void Einrichtungs_window::neuer_haushaltsposten_Action()
{
    hausposten_auswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Neuer Posten")}));
    // Must exist before the row is selected below, because the selection handler reads the string
    // with the new row's number.
    haushaltsposten_vorgaben.append(QStringLiteral("Neuer Posten") + QChar(9) + QStringLiteral("-1"));
    hausposten_auswahl->setCurrentItem(hausposten_auswahl->topLevelItem(hausposten_auswahl->topLevelItemCount() - 1));
    // Set only after the selection, whose handler calls loesche_haus_formular() and so clears this
    // flag.
    neuer_haushaltsposten_flag = true;
    Name_haushaltsposten->setFocus(Qt::OtherFocusReason);
    // With the placeholder selected, the first typed letter replaces it.
    Name_haushaltsposten->selectAll();
}

void Einrichtungs_window::loesche_haushaltsposten_Action()
{
    // The minus button does nothing on row 0, the first item of the list.
    if (gewaehlter_haus_posten > 0)
        posten_loeschen_Action();
}

void Einrichtungs_window::posten_loeschen_Action()
{
    const int i = gewaehlter_haus_posten;
    if (i < 0 || i >= haushaltsposten_vorgaben.size())
        return;
    // The string goes first and the list row right after it, so that the later rows keep matching
    // their strings.
    haushaltsposten_vorgaben.removeAt(i);
    {
        // Removing the selected row would send a selection change in the middle of the deletion
        // and load a neighbouring item. The handler is called once below, when both sides agree
        // again.
        const QSignalBlocker sperre(hausposten_auswahl);
        // takeTopLevelItem() passes the ownership to the caller, so the item has to be deleted
        // here.
        delete hausposten_auswahl->takeTopLevelItem(i);
    }
    keine_zeile(hausposten_auswahl);
    hausposten_auswahl_Change();
}

void Einrichtungs_window::keine_uebernahme_Action()
{
    // Discarding a new item removes its placeholder row as well. For an existing item, clearing
    // the form is enough, because its string changes only on a take-over.
    if (neuer_haushaltsposten_flag)
        posten_loeschen_Action();
    keine_zeile(hausposten_auswahl);
    hausposten_auswahl_Change();
}

int Einrichtungs_window::hausposten_auswahl_DragReorderRows(int alt, int neu)
{
    // Yields the target position for the move, or a negative number if the row may not go there;
    // then nothing is moved.
    const int ziel = E::ziehen_nach(haushaltsposten_vorgaben, alt, neu);
    if (ziel < 0) {
        meldungen::meldung(Transl::C0113401());
        return -1;
    }
    // The target can lie one past the end. With ten items a target of 10 becomes 9, the last index
    // that move() accepts.
    const int platz = std::min(ziel, static_cast<int>(haushaltsposten_vorgaben.size()) - 1);
    haushaltsposten_vorgaben.move(alt, platz);
    // A row dragged while another was in the form is put into the form by the selection change.
    gewaehlter_haus_posten = alt == gewaehlter_haus_posten ? platz : -1;
    // A drop at the very top moves the row to platz like any other accepted drop, and a message is
    // shown in addition.
    if (neu < 1)
        meldungen::meldung(Transl::C06045168());
    return platz;
}

void Einrichtungs_window::haushaltsposten_art_Change()
{
    // Row 2 is the car cost kind, the one with an odometer reading. Choosing it passes the six
    // sub-item texts through auto_unterposten(); every other row, also -1, passes them through
    // auto_verlassen().
    if (haushaltsposten_art->currentIndex() == 2) {
        gefahrene_strecke->setEnabled(true);
        Streckenwahl->setEnabled(true);
        unterposten_setzen(E::auto_unterposten(unterposten_texte()));
    } else {
        gefahrene_strecke->setEnabled(false);
        Streckenwahl->setEnabled(false);
        unterposten_setzen(E::auto_verlassen(unterposten_texte()));
    }
}

void Einrichtungs_window::Streckenwahl_Change(int zeile, bool umschalt)
{
    // A plain choice changes the unit and leaves the number as it is; with Shift held the number
    // is converted into the new unit.
    if (!umschalt) {
        streck_zeile_ = zeile;
        return;
    }
    const QString ergebnis = Haushaltsposten_formular::strecke_umrechnen(gefahrene_strecke->text(), zeile);
    // A result beginning with "M" is an error number and not a distance. The pop-up returns to the
    // row before the choice: after a failed change from row 0 to row 1 it shows row 0 again.
    if (ergebnis.startsWith(QLatin1Char('M'))) {
        Streckenwahl->setCurrentIndex(streck_zeile_);
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(ergebnis));
        return;
    }
    gefahrene_strecke->setText(ergebnis);
    streck_zeile_ = zeile;
}

void Einrichtungs_window::hausposten_timer_Action()
{
    hausposten_timer->stop();
    // The buttons follow the name, not the selection. A name typed with no row selected enables
    // the take-over, which then appends an item.
    const bool name = !Name_haushaltsposten->text().isEmpty();
    for (QWidget* c : std::initializer_list<QWidget*>{unterposten, keine_uebernahme, eingabe_ok})
        c->setEnabled(name);
}

// --- Accounts ---

void Einrichtungs_window::konten_auswahl_Change()
{
    if (!freigabe_flag)
        return;
    const int r = gewaehlte_zeile(konten_auswahl);
    if (r < 0) {
        konto_loeschen->setEnabled(false);
        loesche_konto_formular();
        // As with the items, -1 makes the next selection load its row and makes a take-over append
        // an account.
        gewaehlter_bank_posten = -1;
        for (QWidget* c : std::initializer_list<QWidget*>{kontotabpanel, keine_uebernahme_konto, konto_eingabe_ok,
                                                          loesche_konto})
            c->setEnabled(false);
        return;
    }
    for (QWidget* c : std::initializer_list<QWidget*>{kontotabpanel, konto_loeschen, keine_uebernahme_konto,
                                                      konto_eingabe_ok, loesche_konto})
        c->setEnabled(true);
    // A repeated selection of the open row keeps what has been typed. For another row the form is
    // emptied first and then filled from that row's string.
    if (r != gewaehlter_bank_posten) {
        loesche_konto_formular();
        gewaehlter_bank_posten = r;
        belege_konten();
    }
}

void Einrichtungs_window::loesche_konto_formular()
{
    Name_konto->clear();
    kontostand->clear();
    kontoart->setCurrentIndex(0);
    waehrung->setCurrentIndex(0);
    Zinsperiode->setCurrentIndex(0);
    sollzinssatz->clear();
    habenszinssatz->clear();
    neues_konto_flag = false;
    bilanziert->setChecked(false);
    // Lifts the locks that belege_konten() may have set for a fixed account, so they do not carry
    // over to the next one.
    Name_konto->setReadOnly(false);
    kontoart->setEnabled(true);
    konto_loeschen->setEnabled(false);
}

void Einrichtungs_window::belege_konten()
{
    if (gewaehlter_bank_posten < 0 || gewaehlter_bank_posten >= Bankposten_vorgaben.size())
        return;
    const QString& zeile = Bankposten_vorgaben[gewaehlter_bank_posten];
    const auto f = E::konto_aus_zeile(zeile);
    Name_konto->setText(f.name);
    kontostand->setText(f.kontostand);
    // A kind beyond the end of the pop-up is limited to its last row: 8 in a list of seven rows
    // becomes 6.
    kontoart->setCurrentIndex(std::clamp(f.art, 0, kontoart->count() - 1));
    waehrung_setzen(f.waehrung);
    Zinsperiode->setCurrentIndex(std::clamp(f.zinsperiode, 0, 4));
    // The period for crediting interest is loaded only when interest is calculated at all, that
    // is, when the period is not row 0. A value of -1 shows no choice.
    if (f.zinsperiode > 0)
        Zinsuebernahmeperiode->setCurrentIndex(std::clamp(f.uebernahmeperiode, -1, 2));
    sollzinssatz->setText(f.sollzins);
    habenszinssatz->setText(f.habenzins);
    bilanziert->setChecked(f.bilanziert);
    const bool fest = E::fest(zeile);
    // A fixed account keeps its name and kind and cannot be deleted with the form's button, while
    // its balance and currency stay editable.
    Name_konto->setReadOnly(fest);
    kontoart->setEnabled(!fest);
    konto_loeschen->setEnabled(!fest);
}

void Einrichtungs_window::uebernehme_konto()
{
    E::Konto_formular f;
    f.name = Name_konto->text();
    f.kontostand = kontostand->text();
    f.art = kontoart->currentIndex();
    // The code is worked out from the whole pop-up, its rows and the chosen one, as the
    // counterpart of waehrung_setzen().
    f.waehrung = Fensterbearbeitung::waehrungs_pop_up_auswerten(Fensterbearbeitung::popup_lesen(waehrung));
    f.zinsperiode = Zinsperiode->currentIndex();
    f.uebernahmeperiode = Zinsuebernahmeperiode->currentIndex();
    f.sollzins = sollzinssatz->text();
    f.habenzins = habenszinssatz->text();
    // Whether the interest fields count is derived from the kind, by the same test with which
    // kontoart_Change() enables them.
    f.zinsen_aktiv = E::zinsen_fuer_art(f.art);
    f.bilanziert = bilanziert->isChecked();
    const auto ergebnis = E::konto_zeile(f);
    // As with the items, a refused form stays open, and neither the string nor the list row
    // changes.
    if (!ergebnis.ok) {
        anzeige_fehler(ergebnis.meldung);
        return;
    }
    const int index = gewaehlter_bank_posten;
    const QString listen_text = E::feld(ergebnis.zeile, 1);
    if (index >= 0 && index < Bankposten_vorgaben.size()) {
        Bankposten_vorgaben[index] = ergebnis.zeile;
        if (QTreeWidgetItem* z = konten_auswahl->topLevelItem(index))
            z->setText(0, listen_text);
    } else {
        Bankposten_vorgaben.append(ergebnis.zeile);
        konten_auswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{listen_text}));
    }
    keine_zeile(konten_auswahl);
    konten_auswahl_Change();
}

void Einrichtungs_window::neues_konto_Action()
{
    konten_auswahl->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Neues Konto")}));
    // The new string holds a name and the balance 0.00. It has to be there before the row is
    // selected, since belege_konten() reads it during the selection.
    Bankposten_vorgaben.append(QStringLiteral("Neues Konto") + QChar(9) + QStringLiteral("0.00"));
    konten_auswahl->setCurrentItem(konten_auswahl->topLevelItem(konten_auswahl->topLevelItemCount() - 1));
    // Set after the selection for the same reason as the item flag: loesche_konto_formular()
    // resets it.
    neues_konto_flag = true;
    Name_konto->setFocus(Qt::OtherFocusReason);
    Name_konto->selectAll();
}

void Einrichtungs_window::loesche_konto_Action()
{
    // Covers both row 0, the cash account that must stay, and the case that no account is selected
    // (-1).
    if (gewaehlter_bank_posten < 1) {
        meldungen::meldung(Transl::k_txt_fehler_kto_kasse_nicht_loeschbar());
        return;
    }
    konto_loeschen_Action();
}

void Einrichtungs_window::konto_loeschen_Action()
{
    const int i = gewaehlter_bank_posten;
    if (i < 0 || i >= Bankposten_vorgaben.size())
        return;
    Bankposten_vorgaben.removeAt(i);
    {
        // Blocked for the same reason as in posten_loeschen_Action(): the handler must not run
        // while the strings are already one shorter than the list.
        const QSignalBlocker sperre(konten_auswahl);
        delete konten_auswahl->takeTopLevelItem(i);
    }
    keine_zeile(konten_auswahl);
    konten_auswahl_Change();
}

void Einrichtungs_window::keine_uebernahme_konto_Action()
{
    // A discarded new account loses its placeholder row; an existing one just leaves the form.
    if (neues_konto_flag)
        konto_loeschen_Action();
    keine_zeile(konten_auswahl);
    konten_auswahl_Change();
}

int Einrichtungs_window::konten_auswahl_DragReorderRows(int alt, int neu)
{
    const int ziel = E::ziehen_nach(Bankposten_vorgaben, alt, neu);
    if (ziel < 0) {
        meldungen::meldung(Transl::C08345138());
        return -1;
    }
    // Limits a target one past the end to the last index; with seven accounts 7 becomes 6.
    const int platz = std::min(ziel, static_cast<int>(Bankposten_vorgaben.size()) - 1);
    Bankposten_vorgaben.move(alt, platz);
    // If the open account was dragged, its number follows it. Otherwise -1 makes the next
    // selection load the form afresh, because the old number may now belong to another account.
    gewaehlter_bank_posten = alt == gewaehlter_bank_posten ? platz : -1;
    if (neu < 1)
        meldungen::meldung(Transl::C09659686());
    return platz;
}

void Einrichtungs_window::kontoart_Change()
{
    const int art = kontoart->currentIndex();
    // The four interest controls are switched together, depending on whether this kind of account
    // bears interest.
    const bool zinsen = E::zinsen_fuer_art(art);
    for (QWidget* c : std::initializer_list<QWidget*>{Zinsperiode, Zinsuebernahmeperiode, sollzinssatz, habenszinssatz})
        c->setEnabled(zinsen);
    // Row 6 is the counting account (k_txt_zaehlkonto), which cannot be entered in the balance
    // sheet.
    bilanziert->setEnabled(art != 6);
}

void Einrichtungs_window::konto_timer_Action()
{
    konto_timer->stop();
    // As in hausposten_timer_Action(), a typed name is enough to open the tabs and the take-over
    // button, even with no account selected.
    const bool name = !Name_konto->text().isEmpty();
    for (QWidget* c : std::initializer_list<QWidget*>{kontotabpanel, keine_uebernahme_konto, konto_eingabe_ok})
        c->setEnabled(name);
}

// --- Leaving ---

void Einrichtungs_window::erstes_einrichten(KAVELO_daten& jahr)
{
    // Passes both string lists in their current order, so rows the user dragged arrive in the new
    // order.
    erstes_jahr::erstes_einrichten(jahr, haushaltsposten_vorgaben, Bankposten_vorgaben);
}

bool Einrichtungs_window::Weiter_Action()
{
    // The first entry is the year this setup fills. Without one there is nothing to do, and the
    // window stays open.
    auto& liste = Felder_dim::haushalts_daten;
    if (liste.empty() || !liste.front())
        return false;
    // The setup adds to no year that already has items, accounts or bookings of its own.
    if (erstes_jahr::hat_daten(*liste.front())) {
        anzeige_fehler(App_texte::k_txt_jahr_hat_schon_daten());
        return false;
    }
    const QString ordner = Felder_dim::grunddatei_pfad;
    // mkpath() also succeeds if the folder already exists. Testing it here, before anything is
    // built, means a failure leaves the data untouched.
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) {
        anzeige_fehler(App_texte::k_txt_datenordner_nicht_angelegt().arg(ordner));
        return false;
    }
    // No kind "-1" reaches the year.
    haushaltsposten_vorgaben = E::ohne_unbestimmte_art(haushaltsposten_vorgaben);
    // The year is built aside and takes the place of the empty one only when it is saved.
    auto neu = std::make_unique<KAVELO_daten>();
    // Kept together with getauscht for the way back: the catch block needs to know the old start
    // state and whether the years were already exchanged.
    const bool war_neuer_start = Felder_dim::neuer_start;
    bool getauscht = false;
    try {
        const int jahr = liste.front()->gueltiges_jahr;
        // The empty year's own number is used if it is above 1900, otherwise the current year:
        // 2024 gives "2024", 0 gives the result of aktuelles_jahr().
        erstes_jahr::vorbereiten(*neu, jahr > 1900 ? QString::number(jahr) : Felder_dim::datumf->aktuelles_jahr(),
                                 ordner);
        erstes_einrichten(*neu);
        // After the swap neu owns the empty year and keeps it alive until this function returns,
        // so it can still be put back.
        std::swap(liste.front(), neu);
        getauscht = true;
        // Taken after the swap, so it points to the new year; before it, the front entry was still
        // the empty one.
        KAVELO_daten* w = liste.front().get();
        Felder_dim::neuer_start = false;
        w->erstelle_bilanzsumme();
        w->initiere_fenster_neu();
        w->speicher_flag = true;
        w->daten_version = Konstanten_definitionen::k_daten_version;
        w->speichern(QString());
    } catch (const std::exception& f) {
        // Whatever failed, the empty year and the first start come back, and so do the windows.
        if (getauscht) {
            // Gives the list its empty year back. The failed one is then held by neu and destroyed
            // at the end of the function.
            std::swap(liste.front(), neu);
            // The windows were set up for the new year inside the try block, so they have to be
            // set up again for the year that is back in place.
            liste.front()->initiere_fenster_neu();
        }
        Felder_dim::neuer_start = war_neuer_start;
        anzeige_fehler(App_texte::k_txt_jahr_nicht_gespeichert().arg(QString::fromUtf8(f.what())));
        return false;
    }
    // The year is written in the data form of shares and depots, and so is the settings line:
    // the program works in that form from now on, without a restart.
    Felder_dim::kavelo_30_flag = true;
    Konstanten_definitionen::import_formate(false);  // the share fields of the import formats
    // Written only after the year was saved and the flag above was set, so a failed save leaves
    // the settings file as it was.
    Felder_dim::speichere_inf_daten();
    programmstart::erstes_hauptfenster_zeigen();
    Konstanten_definitionen::datensatz_vorhanden_flag = false;
    // Lets closeEvent() accept the close() below and stops a welcome text that is still waiting to
    // be shown.
    fertig_ = true;
    close();
    return true;
}

// The rows of the two lists enter a year only through Weiter_Action(), so leaving with this button
// drops what was entered here.
void Einrichtungs_window::PushButton1_Action()
{
    // Outside a first start the setup ends the way the program always ends, with its save question.
    if (Felder_dim::neuer_start)
        Programm_ende::beenden();
    else
        Programm_ende::programm_ende();
}
