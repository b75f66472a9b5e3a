/*
 * Runs the main window with its collapsible entry panel, the overview of items and accounts, the
 * booking list, menus and timers. posten_ins_fenster tags the overview's rows with internal
 * numbers, by which posten_im_fenster_aendern finds them again for later updates. CreateControls
 * records a base geometry for the controls it places; anker_anwenden derives the current places
 * from these bases, so a lasting layout change has to alter the bases first. Resize and move
 * events are ignored until the constructor has finished with Event_Open. Opening or closing the
 * panel runs through the arrow button's toggled signal, whoever causes it.
 */
#include "ui/household/haushalts_window.h"
#include "ui/formular/formular_namen.h"
#include "ui/import/neues_importformat.h"

#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"

#include "core/app/hauptfenster_menue.h"
#include "core/app/programm_ende.h"
#include "core/app/app_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/meldungen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/accounts/buchungs_aenderung.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/uebersicht_zellen.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/fenster/aendere_daten.h"
#include "ui/fenster/listbox_inhalt_qt.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

using listen_spalten::spalten_setzen;
using listen_spalten::text_breite;

// Becomes null by itself when the window is destroyed, so instanz() then returns null instead of a
// dangling pointer.
QPointer<Haushalts_window> offenes_fenster;

Fenster_menue* menue() { return Fenster_menue::aktuell(); }

void haushaltsdaten_haken(bool gesetzt)
{
    if (Fenster_menue* m = menue())
        if (QAction* a = m->eintrag(QStringLiteral("MenFen_haushalt")))
            a->setChecked(gesetzt);
}

// A size of 0 keeps the application font's own size; any positive size is in pixels and so does
// not follow the font's point size.
QFont system_font(int groesse = 0)
{
    QFont f = QApplication::font();
    if (groesse > 0)
        f.setPixelSize(groesse);
    return f;
}

// Gives the column widths as a comma list in which a hidden column leaves an empty place: 100,
// hidden, 125 becomes "100,,125". The places keep their numbers that way.
QString spalten_lesen(QTreeWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->columnCount(); ++i)
        t << (liste->isColumnHidden(i) ? QString() : QString::number(liste->columnWidth(i)));
    return t.join(QLatin1Char(','));
}

QTreeWidget* neue_liste(QWidget* eltern, int spalten, bool kopf)
{
    auto* l = new QTreeWidget(eltern);
    l->setColumnCount(spalten);
    l->setHeaderHidden(!kopf);
    l->setRootIsDecorated(false);
    l->setSortingEnabled(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt then measures one row for the whole list, which is quick but requires that the rows have
    // the same height.
    l->setUniformRowHeights(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->header()->setSectionsClickable(true);  // a click on a heading sorts nothing
    // Otherwise Qt would widen the last column to fill the list and override the widths set by the
    // program.
    l->header()->setStretchLastSection(false);
    return l;
}

QLabel* neues_label(QWidget* eltern, const QString& text, int groesse = 0, bool rechts = false)
{
    auto* l = new QLabel(text, eltern);
    l->setFont(system_font(groesse));
    if (rechts)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

int Fenster_timer::modus() const
{
    // Activity is tested first, because a timer keeps its single-shot setting after it has
    // stopped. A single-shot timer that has fired therefore reports aus.
    if (!timer_->isActive())
        return aus;
    return timer_->isSingleShot() ? einmal : wiederholt;
}

void Fenster_timer::setze_modus(int modus)
{
    if (modus == aus) {
        timer_->stop();
        return;
    }
    // The kind is set before the start. Starting a timer that already runs begins its interval
    // anew.
    timer_->setSingleShot(modus == einmal);
    timer_->start();
}

Haushalts_window* Haushalts_window::instanz() { return offenes_fenster.data(); }

void Haushalts_window::als_hauptfenster_einrichten()
{
    // Registers how the main window is made instead of making it now. The function object returns
    // the window through its interface, already shown.
    Hauptfenster_verbindung::fabrik_setzen([](KAVELO_daten&) -> Hauptfenster_verbindung* {
        auto* w = new Haushalts_window();
        w->show();
        return w;
    });
}

Haushalts_window::Haushalts_window() : datums_timer_(nullptr)
{
    schale_.eigene_eingabetaste();
    // Closing merely hides the window and keeps the object, so pointers to it remain valid until
    // it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(Haushalts_eingabe_texte::k_titel_haushaltseingabe());
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    inhalt = new QWidget(this);
    setCentralWidget(inhalt);
    // The menu bar comes first, since its height is added to the window's size further down.
    if (Fenster_menue* m = menue())
        setMenuBar(m->menueleiste(this));
    CreateControls();
    // The fitting step may change places and sizes. Its result is taken over into the anchors'
    // bases, or the next resize would undo it.
    fenster_einpassen::nach_dem_einpassen(this, [this](const auto& e) { anker_neu_fassen(e); });
    formular_begleiter::bei_basisdaten_aenderung(this, [this] { basisdaten_neu_belegen(); });
    // Possible only now: CreateControls has just created the timer that this wrapper drives.
    datums_timer_ = Fenster_timer(datum_ueberpruefung_qt);
    const int leiste = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The layout is drawn for a content area of 634 by 580, so the menu bar's height is added on
    // top.
    resize(634, 580 + leiste);
    fenster_einpassen::mittig(this);
    offenes_fenster = this;
    // Comes before Event_Open, which describes the columns. The sizing of the small lists called
    // in it returns early until those descriptions exist.
    listen_einstellungen();
    fenster_einpassen::vor_dem_zeigen(this); // at its own size, before the stored one
    Event_Open();
    // From here on resizeEvent and moveEvent rearrange the controls and record the geometry;
    // earlier they would have worked on a half-built window.
    in_aufbau_ = false;
}

Haushalts_window::~Haushalts_window()
{
    // The fields lose their focus while the base class hides them: nothing of theirs may call
    // back into this half-destroyed window.
    for (QObject* kind : findChildren<QObject*>())
        QObject::disconnect(kind, nullptr, this, nullptr);
    waehrungen_abmelden();
    // The year's pointer is cleared only if it still names this window, so another window
    // registered since keeps its entry.
    if (KAVELO_daten* j = formular_begleiter::arbeitsjahr(); j && j->haupt_window == this) {
        j->haupt_window = nullptr;
        j->fenster_flag = false;
    }
}

// Places a control given in content-area coordinates and records it as an anchor. The letters L,
// T, R and B name the edges whose distance to the parent is kept on resizing.
void Haushalts_window::platzieren(QWidget* w, QWidget* eltern, int l, int t, int b, int h, const char* anker)
{
    // Positions are given from the window's content area; a child of the group box or the
    // page panel is placed inside its container.
    QPoint ursprung;
    // Sums the containers' offsets up to the content area. In a group box at (4, 24), a control
    // meant for (20, 60) gets the local place (16, 36).
    for (QWidget* p = eltern; p && p != inhalt; p = p->parentWidget())
        ursprung += p->pos();
    w->setGeometry(l - ursprung.x(), t - ursprung.y(), b, h);
    const QString a = QString::fromLatin1(anker);
    // The parent's size at this moment is the reference for later resizing, so a container needs
    // its layout size before anything is placed in it.
    anker_.push_back({w, w->geometry(), eltern->size(), a.contains(QLatin1Char('L')), a.contains(QLatin1Char('T')),
                      a.contains(QLatin1Char('R')), a.contains(QLatin1Char('B'))});
}

void Haushalts_window::CreateControls()
{
    // Sized before the first placement, because platzieren records this size as the reference of
    // the anchors.
    inhalt->resize(634, 580);
    eingabe_oeffnen_schliessen = new QToolButton(inhalt);
    eingabe_oeffnen_schliessen->setCheckable(true);
    // Starts checked although the panel ends up closed: only a real change raises toggled, and
    // Event_Open relies on that when it unchecks the button.
    eingabe_oeffnen_schliessen->setChecked(true);
    eingabe_oeffnen_schliessen->setArrowType(Qt::DownArrow);
    eingabe_oeffnen_schliessen->setAutoRaise(true);
    eingabe_oeffnen_schliessen->setFocusPolicy(Qt::NoFocus);
    platzieren(eingabe_oeffnen_schliessen, inhalt, 6, 3, 18, 18, "LT");
    oeffnen_schliessen_button = neues_label(inhalt, KD::k_txt_eingaben_von_buchungsdaten_und_dauerauftraegen_oeffnen());
    // A label has no click signal, so eventFilter turns entering, leaving and releasing the mouse
    // button into a button's behaviour.
    oeffnen_schliessen_button->installEventFilter(this);
    platzieren(oeffnen_schliessen_button, inhalt, 31, 2, 468, 20, "LT");

    eingabe_von_haushaltsdaten = new QGroupBox(inhalt);
    eingabe_von_haushaltsdaten->setFont(system_font(12));
    platzieren(eingabe_von_haushaltsdaten, inhalt, 4, 24, 622, 177, "LTR");
    eingabe_controls();

    text_haushalts_daten = neues_label(inhalt, allgemeine_text_definitionen::k_txt_Haushaltsdaten_Stand(), 12, true);
    platzieren(text_haushalts_daten, inhalt, 4, 205, 170, 16, "LT");
    Haushaltsdatum = neues_label(inhalt, QStringLiteral("Dezember      1998"), 12);
    platzieren(Haushaltsdatum, inhalt, 181, 205, 127, 16, "LT");
    text_kontostaende = neues_label(inhalt, allgemeine_text_definitionen::k_txt_kontostaende_vom(), 12, true);
    platzieren(text_kontostaende, inhalt, 386, 205, 138, 16, "LT");
    kontodatum = neues_label(inhalt, QStringLiteral("TT.MM.JJJJ"), 12);
    platzieren(kontodatum, inhalt, 531, 205, 79, 16, "LT");

    haus_ListBox = neue_liste(inhalt, 3, true);
    platzieren(haus_ListBox, inhalt, 4, 226, 366, 160, "LTB");
    konten_ListBox = neue_liste(inhalt, 2, true);
    platzieren(konten_ListBox, inhalt, 386, 226, 238, 160, "LTB");
    ausein_listbox = neue_liste(inhalt, 3, false);
    ausein_listbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platzieren(ausein_listbox, inhalt, 4, 391, 366, k_ausein_hoehe, "LB");
    bilanzsumme = neue_liste(inhalt, 2, false);
    bilanzsumme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bilanzsumme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platzieren(bilanzsumme, inhalt, 386, 399, k_bilanz_breite, k_bilanz_hoehe, "LB");
    // Their rows change: their size follows.
    for (QTreeWidget* l : {ausein_listbox, bilanzsumme}) {
        QAbstractItemModel* m = l->model();
        // Merges a burst of model changes into one run. The first change schedules the fitting for
        // the next turn of the event loop, and further ones return at the flag: two new rows with
        // four changed cells lead to one fitting.
        const auto planen = [this] {
            if (kleine_listen_geplant_)
                return;
            kleine_listen_geplant_ = true;
            QTimer::singleShot(0, this, [this] {
                // Lowered before the fitting, so that a change made during it can schedule another
                // run.
                kleine_listen_geplant_ = false;
                kleine_listen_einpassen();
            });
        };
        connect(m, &QAbstractItemModel::rowsInserted, this, planen);
        connect(m, &QAbstractItemModel::rowsRemoved, this, planen);
        connect(m, &QAbstractItemModel::dataChanged, this, planen);
    }
    // The booking columns and the width text's closing column (width 0): empty and never shown.
    listen_spalten::Spalten buchungen = listen_spalten::buchungs_spalten(KD::k_txt_haushaltstyp());
    buchungen.push_back({.name = QStringLiteral("schluss"), .breite = Fensterbearbeitung::Spaltenbreite::verborgen});
    anzeige = neue_liste(inhalt, static_cast<int>(buchungen.size()), true);
    listen_spalten::beschreiben(anzeige, buchungen);
    anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    platzieren(anzeige, inhalt, 4, 429, 617, 146, "LRB");
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // The chain goes through the left lists and the booking list before the account list, unlike
    // the order in which the controls were created.
    setTabOrder(haus_ListBox, ausein_listbox);
    setTabOrder(ausein_listbox, anzeige);
    setTabOrder(anzeige, konten_ListBox);
    setTabOrder(konten_ListBox, bilanzsumme);

    // The timers belong to the window, which deletes them with itself. They repeat unless made
    // single-shot, and none runs before it is started.
    auto timer = [this](int periode) {
        auto* t = new QTimer(this);
        t->setInterval(periode);
        return t;
    };
    datum_ueberpruefung_qt = timer(60000);
    quit_timer = timer(200);
    quit_timer->setSingleShot(true);
    speicher_timer = timer(60000);
    Auflistung_aufdatieren = timer(50);
    Auflistung_aufdatieren->setSingleShot(true);
    bearbeitung = timer(5);
    bearbeitung->setSingleShot(true);
    connect(bearbeitung, &QTimer::timeout, this, [this] { bearbeitung_Action(); });
    waehrung_setzen = timer(5);
    checke_waehrungsbetrag_timer = timer(10);
    loesche_waherungsbetrag_win_timer = timer(10);
    connect(datum_ueberpruefung_qt, &QTimer::timeout, this, [this] { datum_ueberpruefung_Action(); });
    connect(quit_timer, &QTimer::timeout, this, [this] { quit_timer_Action(); });
    connect(speicher_timer, &QTimer::timeout, this, [this] { speicher_timer_Action(); });
    connect(Auflistung_aufdatieren, &QTimer::timeout, this, [this] { Auflistung_aufdatieren_Action(); });
    waehrungen_verbinden();
    // Started here and not on demand: each minute it takes one step of the countdown.
    speicher_timer->start();

    connect(anzeige, &QTreeWidget::itemSelectionChanged, this, [this] { anzeige_Change(); });
    connect(anzeige, &QTreeWidget::itemDoubleClicked, this, [this] { anzeige_DoubleClick(); });
    // The entries carry short tags, so the action does not depend on the translated captions.
    // Closing the menu without a choice gives a null action and nothing happens.
    connect(anzeige, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(Menuekonstanten::k_txt_editieren())->setData(QStringLiteral("edt"));
        menu.addAction(allgemeine_text_definitionen::k_txt_loeschen2())->setData(QStringLiteral("loe"));
        menu.addAction(Menuekonstanten::k_txt_postendetail_anzeigen())->setData(QStringLiteral("det"));
        // For a scrolling list the signal's position refers to the viewport, not the widget;
        // mapping from the widget would shift the menu by the heading.
        if (QAction* a = menu.exec(anzeige->viewport()->mapToGlobal(p)))
            anzeige_ContextualMenuAction(a->data().toString());
    });
    connect(eingabe_oeffnen_schliessen, &QToolButton::toggled, this,
            [this](bool offen) { Eingabe_felder_oeffnen_schliessen(offen); });

    if (Fenster_menue* m = menue()) {
        // The main window serves the menus also while no window is active.
        m->ersatzfenster_setzen(this);
        // The index is captured by value, as the handlers run long after the loop has ended.
        for (int i = 0; i < 3; ++i)
            m->fenster_eintrag(this, QStringLiteral("men_anzeige_art"), i, [this, i] { _men_anzeige_art_Action(i); });
        for (int i = 0; i < 2; ++i)
            m->fenster_eintrag(this, QStringLiteral("sub_men_speichern_als"), i,
                               [this, i] { _sub_men_speichern_als_Action(i); });
        m->fenster_export(this, [this](int i) { _sub_men_export_Action(i); });
        if (QAction* a = m->eintrag(QStringLiteral("Men_posten_anzeige"))) {
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [a] {
                Fensterbearbeitung::posten_anzeige_umschalten();
                // Qt has already flipped the check mark by the time triggered arrives. It is set
                // again from the stored state, so that the two cannot drift apart.
                a->setChecked(Fensterbearbeitung::posten_anzeige_haken);
            });
        }
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
    }
}

void Haushalts_window::listen_einstellungen()
{
    // The totals' lists are as high as their rows: their rows keep the style's height.
    listen_spalten::zeilen_hoehe_lassen(ausein_listbox);
    listen_spalten::zeilen_hoehe_lassen(bilanzsumme);
    // A change of the list font in the preferences sets the lists up again.
    listen_spalten::schrift_folgen({haus_ListBox, konten_ListBox, ausein_listbox, bilanzsumme, anzeige},
                                   listen_spalten::Schrift::liste, [this] { listen_einstellungen(); });
    for (QTreeWidget* l : {haus_ListBox, konten_ListBox, ausein_listbox, anzeige})
        listen_linien::aus_einstellungen(l);
    // The balance sum takes the vertical lines only.
    listen_linien::setzen(bilanzsumme, 1, Felder_dim::senkrechte_linien);
    for (QTreeWidget* l : {haus_ListBox, konten_ListBox, anzeige}) {
        l->header()->setMinimumSectionSize(10);
        l->header()->setSectionResizeMode(QHeaderView::Interactive);
    }
    // The closing column keeps its width 0.
    anzeige->header()->setSectionResizeMode(anzeige->header()->count() - 1, QHeaderView::Fixed);
    // These are starting widths; the booking list gets its own from the column rules. The totals
    // share the overview's widths and the balance sum the account list's, so their columns line
    // up.
    spalten_setzen(haus_ListBox, QStringLiteral("100,125,125"));
    spalten_setzen(ausein_listbox, QStringLiteral("100,125,125"));
    spalten_setzen(konten_ListBox, QStringLiteral("100,125"));
    spalten_setzen(bilanzsumme, QStringLiteral("100,125"));
    listen_spalten::nach_regeln_setzen(anzeige);
    kleine_listen_einpassen();
}

void Haushalts_window::kleine_listen_einpassen()
{
    // The totals and the balance sum under the overview show their rows and names whole at the
    // list font in use: taller than the layout, they grow downwards and the booking list moves
    // down by as much; the balance sum grows to its right. The window grows, within the screen,
    // where it is smaller than the layout then.
    Anker* aus = nullptr;
    // The three controls are looked up among the anchors because the change has to go into their
    // bases. Geometry set directly on them would be lost at the next resize.
    Anker* bilanz = nullptr;
    Anker* buchungen = nullptr;
    for (Anker& a : anker_) {
        if (a.w == ausein_listbox)
            aus = &a;
        else if (a.w == bilanzsumme)
            bilanz = &a;
        else if (a.w == anzeige)
            buchungen = &a;
    }
    // The balance sum is described only in Event_Open; before that its needed size is unknown and
    // nothing is changed.
    if (!aus || !bilanz || !buchungen || !listen_spalten::beschreibung(bilanzsumme))
        return;
    const QSize aus_noetig = listen_spalten::noetige_groesse(ausein_listbox);
    const QSize bilanz_noetig = listen_spalten::noetige_groesse(bilanzsumme);
    const int aus_hoehe = std::max(k_ausein_hoehe, aus_noetig.height());
    const int bilanz_hoehe = std::max(k_bilanz_hoehe, bilanz_noetig.height());
    // Both lists stand side by side, so the larger surplus counts and not the sum: 10 pixels more
    // on the left and 4 on the right give 10. Lists that fit give 0.
    const int mehr = std::max({0, aus_hoehe - k_ausein_hoehe, bilanz_hoehe - k_bilanz_hoehe});
    // Only the difference to what is already applied goes into the bases: from 10 to 14 adds 4,
    // from 10 back to 0 takes 10 away. Otherwise each call would push the booking list further
    // down.
    const int d = mehr - kleine_listen_mehr_;
    kleine_listen_mehr_ = mehr;
    // The reference height of the content area changes for its direct children, so that controls
    // held at the bottom keep their distance to the bottom of the taller layout.
    for (Anker& a : anker_)
        if (a.w && a.w->parentWidget() == inhalt)
            a.eltern_basis.rheight() += d;
    buchungen->basis.translate(0, d);
    aus->basis.setHeight(aus_hoehe);
    bilanz->basis.setHeight(bilanz_hoehe);
    bilanz_breite_ = bilanz_noetig.width();
    // The width only grows here; a smaller need leaves the base as it is.
    bilanz->basis.setWidth(std::max(bilanz->basis.width(), bilanz_breite_));

    // The window at least as large as the layout; what the screen lacks below, it takes above.
    const QSize layout(bilanz->basis.right() + 1 + k_rand_rechts, buchungen->eltern_basis.height());
    // A window larger than the layout gives 0 and is never made smaller by this step.
    const QSize fehlt(std::max(0, layout.width() - inhalt->width()), std::max(0, layout.height() - inhalt->height()));
    if (fehlt.width() > 0 || fehlt.height() > 0) {
        QRect r = geometry();
        r.setSize(r.size() + fehlt);
        if (const QScreen* s = screen()) {
            const QRect schirm = s->availableGeometry();
            // geometry() leaves out the frame. The screen's area is reduced by the frame's
            // margins, so that title bar and borders fit on it too.
            const QMargins rahmen(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                                  frameGeometry().right() - geometry().right(),
                                  frameGeometry().bottom() - geometry().bottom());
            const QRect innen = schirm.marginsRemoved(rahmen);
            r.setWidth(std::min(r.width(), innen.width()));
            r.setHeight(std::min(r.height(), innen.height()));
            // The size was capped first; a window still reaching past the bottom or right edge is
            // then moved back up or left without losing size.
            if (r.bottom() > innen.bottom())
                r.moveBottom(innen.bottom());
            if (r.right() > innen.right())
                r.moveRight(innen.right());
        }
        setGeometry(r);
    }
    // Needed even if the window kept its size, since the bases have changed and no resize event
    // would apply them.
    anker_anwenden();
}

void Haushalts_window::Event_Open()
{
    // Held low during the setup, so that closing the panel at the end does not start the year's
    // timer.
    f_update = false;
    const QString geometrie = Felder_dim::fenster_grunddaten.value(0);
    // The first entry of the stored window data holds the geometry. If it can't be read, the
    // window keeps its place unless it sits at the very top.
    if (Hauptfenster_layout::geometrie_lesen(geometrie, x_y)) {
        const QRect verfuegbar =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1280, 1024);
        // The stored geometry is the window's own area without the frame, as it is recorded.
        const QRect r = Hauptfenster_layout::wiederherstellen(x_y, verfuegbar);
        // Restoring may have moved the top edge to fit the screen, so the value used for later
        // comparisons follows the real one.
        x_y[1] = r.top();
        setGeometry(r);
    } else if (geometry().top() <= 30) {
        // Without a stored geometry a top of 30 or less is moved to 40: 12 becomes 40, while 31
        // stays.
        setGeometry(QRect(geometry().left(), 40, width(), height()));
    }
    // Input stays allowed: the panel opens closed, and only an open panel holds Eingabe_flag.
    loesche_flag = true;
    if (Waehrungswahl->count() > 0)
        Waehrungswahl->setCurrentIndex(0);
    using listen_spalten::Art;
    using listen_spalten::Spalte;
    const Spalte summe{.name = QStringLiteral("summe"), .art = Art::betrag};
    const Spalte summe2{.name = QStringLiteral("summe2"), .art = Art::betrag};
    // The names of the totals and of the balance sum stand whole.
    const Spalte ganzer_name{.name = QStringLiteral("name"), .ganz = true};
    listen_spalten::beschreiben(
        haus_ListBox,
        {{.name = QStringLiteral("name"), .kopf = KD::k_txt_haushaltstyp(), .gibt_nach = true},
         summe, summe2});
    listen_spalten::beschreiben(ausein_listbox, {ganzer_name, summe, summe2});
    // The totals stand under the overview's columns they total.
    listen_spalten::folgen(ausein_listbox, haus_ListBox);
    listen_spalten::beschreiben(
        konten_ListBox,
        {{.name = QStringLiteral("konto"), .kopf = KD::k_txt_konten(), .gibt_nach = true},
         {.name = QStringLiteral("stand"), .kopf = KD::k_txt_kontostaende(), .art = Art::betrag}});
    listen_spalten::beschreiben(bilanzsumme, {ganzer_name, summe});
    fenster_nr = Fensterbearbeitung::melde_fenster_an(QStringLiteral("home"));
    daten_verfuegbar_flag = false;
    // The list's single row is made once and stays. posten_im_fenster_aendern writes the sum into
    // its second column, so the row has to exist before the first refresh.
    auto* zeile = new QTreeWidgetItem(bilanzsumme, {allgemeine_text_definitionen::k_txt_bilanzsumme(), QString()});
    zeile->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Reserves a result slot that lasts as long as the window works; export_ fills it and hands
    // its number to the export.
    such_index = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    suchergebnis = Buchungs_bearbeitung::ergebnis(such_index);
    if (Fenster_menue* m = menue())
        for (int i = 0; i < 3; ++i)
            if (QAction* a = m->eintrag(QStringLiteral("men_anzeige_art"), i))
                a->setChecked(false);
    aendere_haushaltssummen_anzeige(Felder_dim::wanzeige_art, false);
    // Unchecking a checked button raises toggled, and that signal hides the panel, shifts the
    // overview and sets the caption. The connection made in CreateControls has to exist by now.
    eingabe_oeffnen_schliessen->setChecked(false);
    f_update = true;
}

// --- Overview ---

void Haushalts_window::aendere_haushaltssummen_anzeige(int art, bool neu_berechnen)
{
    update = false;
    if (Fenster_menue* m = menue()) {
        // The old mark goes before the new one is set. In this order it also works when both are
        // the same entry, which then ends up checked.
        if (QAction* a = m->eintrag(QStringLiteral("men_anzeige_art"), anzeige_art))
            a->setChecked(false);
        if (QAction* a = m->eintrag(QStringLiteral("men_anzeige_art"), art))
            a->setChecked(true);
    }
    anzeige_art = art;
    const QString kopf[3][2] = {{KD::k_txt_monatsist(), KD::k_txt_jahresist()},
                                {KD::k_txt_monatsist(), allgemeine_text_definitionen::k_txt_monatssoll()},
                                {KD::k_txt_jahresist(), allgemeine_text_definitionen::k_txt_jahressoll()}};
    // An art outside 0 to 2 takes the nearest pair of headings, so the table is not read past its
    // ends.
    const int k = std::clamp(art, 0, 2);
    haus_ListBox->headerItem()->setText(1, kopf[k][0]);
    haus_ListBox->headerItem()->setText(2, kopf[k][1]);
    if (neu_berechnen && speicher)
        for (int i = 0; i <= speicher->anzahl_gueltiger_items(KD::k_haus); ++i)
            posten_im_fenster_aendern(KD::k_haus, i, false);
    update = true;
}

void Haushalts_window::neue_zeile(int art, int flag, const QString& name)
{
    // A household item with a flag other than 0 is a total and goes to the list below the
    // overview; any other art lands in the account list.
    QTreeWidget* liste = art == KD::k_haus ? (flag != 0 ? ausein_listbox : haus_ListBox) : konten_ListBox;
    auto* z = new QTreeWidgetItem(liste, {name});
    for (int c = 1; c < liste->columnCount(); ++c)
        z->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void Haushalts_window::alles_loeschen()
{
    // The totals and the balance sum are left alone: their rows are fixed and only their values
    // change.
    haus_ListBox->clear();
    konten_ListBox->clear();
}

// Rebuilds the overview from the working year. A given text is used as the date of the balances;
// with an empty one, month, year and date are taken from the year's data.
void Haushalts_window::posten_ins_fenster(const QString& text)
{
    if (!speicher)
        return;
    update = false;
    alles_loeschen();
    const int n = speicher->anzahl_gueltiger_items(KD::k_haus);
    // Items 0 and 1 are the totals with rows in their own list, so the overview begins with item
    // 2.
    for (int i = 2; i <= n; ++i) {
        // The row has to exist and carry its number before the values are written, as
        // posten_im_fenster_aendern looks it up by that number.
        neue_zeile(KD::k_haus, 0, speicher->b_typ_out(KD::k_haus, i, 0));
        haus_ListBox->topLevelItem(haus_ListBox->topLevelItemCount() - 1)
            ->setData(0, Qt::UserRole, interne_nummer(KD::k_haus, i));
        posten_im_fenster_aendern(KD::k_haus, i, false);
    }
    // Made at the first filling only. Item 0 becomes row 0 and item 1 row 1, which later lets the
    // item number serve as the row.
    if (ausein_listbox->topLevelItemCount() < 1) {
        neue_zeile(KD::k_haus, 1, speicher->b_typ_out(KD::k_haus, 0, 0));
        neue_zeile(KD::k_haus, 1, speicher->b_typ_out(KD::k_haus, 1, 0));
    }
    posten_im_fenster_aendern(KD::k_haus, 0, false);
    posten_im_fenster_aendern(KD::k_haus, 1, false);
    const int q = speicher->anzahl_gueltiger_items(KD::k_konto);
    for (int i = 1; i <= q; ++i) {
        // An account whose value at this position is 0 or less gets no row. Later updates for it
        // find none and return quietly.
        if (speicher->monat_out_bin(KD::k_konto, i, KD::k_pos_ktohaus_anz_pos, QString()) <= 0)
            continue;
        neue_zeile(KD::k_konto, 0, speicher->b_typ_out(KD::k_konto, i, 0));
        konten_ListBox->topLevelItem(konten_ListBox->topLevelItemCount() - 1)
            ->setData(0, Qt::UserRole, interne_nummer(KD::k_konto, i));
        posten_im_fenster_aendern(KD::k_konto, i, false);
    }
    // An art above 99 means the balance sum; the number passed with it is not used.
    posten_im_fenster_aendern(100, q + 1, false);
    QString datum = text;
    if (datum.isEmpty()) {
        // The limit keeps an unexpected month number within 0 to 12 before it is used to look up
        // the name.
        const int m = std::clamp(speicher->anzeige_monat, 0, 12);
        // The working year when the clock lies before it.
        const int kalender = Felder_dim::aktuelles_jahr.toInt();
        const int jahr = Dienstprogramme::laufendes_jahr(kalender);
        const QString jahr_text = jahr != kalender ? QString::number(jahr) : Felder_dim::aktuelles_jahr;
        Haushaltsdatum->setText(KD::monate.value(m).left(12).trimmed() + QLatin1Char(' ') + jahr_text);
        // The day the working year has reached.
        if (Felder_dim::datumf)
            datum = Felder_dim::datumf->datum_zu_textdatum(Dienstprogramme::laufendes_datum());
    }
    kontodatum->setText(datum);
    update = true;
    inhalt->update();
}

// Writes the current values of one item, account or the balance sum into its row. It adds no rows,
// so a number without a row changes nothing.
void Haushalts_window::posten_im_fenster_aendern(int art, int nr, bool)
{
    if (!speicher)
        return;
    const QString anzeige_waehrung = KD::anzeige_waehrung;
    const QString symbol = waehrungsverwaltung::e_waehrung(anzeige_waehrung);
    if (art > 99) {
        if (QTreeWidgetItem* z = bilanzsumme->topLevelItem(0))
            z->setText(1, daten_wandlung::normiere_double_betrag(speicher->bilanzsumme, 2) + symbol);
        return;
    }
    if (art == KD::k_konto && nr < 1)
        return;  // account 0 has no row
    // The totals skip the test for deleted items and are found by position; other rows are found
    // by internal number.
    const bool summe = art == KD::k_haus && nr < 2;
    if (!summe && !lebt(art, nr)) {
        QString name;
        // Reading the name of a vanished item can throw. The message should appear regardless, so
        // the name then stays empty.
        try {
            name = speicher->b_typ_out(art, nr, 0);
        } catch (const Feldzugriffsfehler&) {
        }
        meldungen::meldung(KD::k_txt_geloe_item_gebucht() + name);
        return;
    }
    // Rows carry the internal number: an item or account made or moved since the lists were
    // filled, or one the list leaves out on purpose, gets its row at the next refresh.
    QTreeWidgetItem* z = summe ? ausein_listbox->topLevelItem(nr)
                               : zeile_mit_nummer(art == KD::k_haus ? haus_ListBox : konten_ListBox,
                                                  interne_nummer(art, nr));
    if (!z)
        return;
    if (art == KD::k_haus) {
        const Uebersicht::Haushalts_zellen zellen =
            Uebersicht::haushalts_zellen(*speicher, nr, anzeige_art, speicher->anzeige_monat, anzeige_waehrung,
                                         Felder_dim::summenueberschreitungs_flag == 1);
        z->setText(1, zellen.wert1 + symbol);
        z->setText(2, zellen.wert2 + symbol);
        // One font object serves both columns, and just its bold setting is changed in between, so
        // each amount is emphasised on its own.
        QFont f = z->font(1);
        f.setBold(zellen.fett1);
        z->setFont(1, f);
        f.setBold(zellen.fett2);
        z->setFont(2, f);
        return;
    }
    // An account is shown in its own currency, whereas items, totals and balance sum carry the
    // display currency's symbol.
    const QString waehrung = speicher->monat_out(KD::k_konto, nr, KD::k_pos_kto_waehrung, QString()).trimmed();
    z->setText(1, speicher->aktueller_tages_kontostand(nr, -1) + waehrungsverwaltung::e_waehrung(waehrung));
}

// Gives the record behind a list number, or null for a number outside the list. It uses speicher
// without a test, so callers have to make sure that it is set.
const Konto_haushaltsdaten* Haushalts_window::satz_an(int art, int nr) const
{
    const auto& liste = art == KD::k_haus ? speicher->haushaltn : speicher->konton;
    return nr >= 0 && nr < static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(nr)].get() : nullptr;
}

// A list number can change when entries move, the internal number stays with its record. 0 means
// that there is no record.
int Haushalts_window::interne_nummer(int art, int nr) const
{
    const Konto_haushaltsdaten* satz = satz_an(art, nr);
    return satz ? satz->nr : 0;
}

bool Haushalts_window::lebt(int art, int nr) const
{
    const Konto_haushaltsdaten* satz = satz_an(art, nr);
    // An entry counts as present if it has a record, is not marked by a negative display position
    // and lies within the valid count: with 10 valid entries, number 12 fails.
    return satz && satz->anzeige_position >= 0 && nr <= speicher->anzahl_gueltiger_items(art);
}

QTreeWidgetItem* Haushalts_window::zeile_mit_nummer(QTreeWidget* liste, int nummer)
{
    // A row without a stored number reads as 0 too. Without this test a search for 0 would hit
    // such a row.
    if (nummer == 0)
        return nullptr;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->data(0, Qt::UserRole).toInt() == nummer)
            return liste->topLevelItem(i);
    return nullptr;
}

// --- Booking list ---

Buchungsfelder Haushalts_window::buchungs_felder() const { return listen_spalten::buchungs_felder(anzeige); }

// Carries out one order on the booking list. Appended and refilled rows are scrolled into view;
// after a removal there is no row left to show.
void Haushalts_window::buchungs_zeile(Zeilenauftrag auftrag, const QStringList& spalten)
{
    QTreeWidgetItem* z = nullptr;
    switch (auftrag.art) {
    case Zeilenauftrag::Art::anhaengen:
        z = new QTreeWidgetItem(anzeige);
        listen_spalten::buchungs_zellen_setzen(z, spalten);
        listen_spalten::zeile_ausrichten(z);
        daten_verfuegbar_flag = true;
        break;
    case Zeilenauftrag::Art::fuellen:
        z = anzeige->topLevelItem(auftrag.zeile);
        listen_spalten::buchungs_zellen_setzen(z, spalten);
        break;
    case Zeilenauftrag::Art::entfernen:
        // takeTopLevelItem merely detaches the row and passes ownership to the caller, hence the
        // delete.
        delete anzeige->takeTopLevelItem(auftrag.zeile);
        break;
    }
    if (z)
        anzeige->scrollToItem(z);
}

void Haushalts_window::loeschen()
{
    // After a save only the list empties: a half-typed entry and a change in progress stay.
    anzeige->clear();
    index_editierter_posten = -1;
    daten_verfuegbar_flag = false;
}

void Haushalts_window::geaenderte_daten_uebernehmen(const buchungs_zeiger& buchung, qint64 nummer)
{
    if (speicher)
        Buchungs_formular::geaenderte_daten_uebernehmen(*speicher, buchung, nummer);
}

void Haushalts_window::anzeige_Change()
{
    const QList<QTreeWidgetItem*> gewaehlt = anzeige->selectedItems();
    const int r = gewaehlt.isEmpty() ? -1 : anzeige->indexOfTopLevelItem(gewaehlt.front());
    KAVELO_daten* j = formular_begleiter::arbeitsjahr();
    // Row r shows entry r, but the last element of eingabenn is not a booking with a row: with 4
    // elements, rows 0 to 2 are accepted and 3 is not.
    if (r < 0 || !j || r + 1 >= static_cast<int>(j->eingabenn.size())) {
        // A null booking tells the detail window that nothing is selected, so it does not go on
        // showing the previous one.
        Fensterbearbeitung::daten_fuer_postendatenfenster(fenster_nr, nullptr, 2, 0);
        return;
    }
    Fensterbearbeitung::daten_fuer_postendatenfenster(fenster_nr, j->eingabenn[static_cast<size_t>(r)], 2,
                                                     -100000 - r);
}

void Haushalts_window::anzeige_DoubleClick() { Buchung_bearbeiten(); }

// Ends a change without storing it. The mark on the booking is cleared before the pointer is
// dropped; afterwards nothing here could reach it, and the booking would stay locked.
void Haushalts_window::aenderung_beenden()
{
    if (alter_datensatz)
        alter_datensatz->edit_flag = false;
    alter_datensatz.reset();
    aenderungs_flag = false;
    Bearbeitung_in_gange = false;
    index_editierter_posten = -1;
    if (speicher)
        speicher->in_bearbeitung = false;
}

void Haushalts_window::formular_loeschen()
{
    // First of all the held booking is released, so that the emptied form can't be stored as a
    // change to it.
    aenderung_beenden();
    // With the check box set, accounts, item and currency stay for the next entry; texts, car
    // fields and the repeat settings are emptied in either case.
    const bool voll = !kein_loeschen->isChecked();
    formular_begleiter::felder_leeren(*this, voll);
    for (QLineEdit* f : {wiederholung_alle, letztes_ausfuehrungsdatum, getankte_liter, gefahrene_strecke})
        f->clear();
    feste_texte->setCurrentIndex(-1);
    monat_tag_wahl->setCurrentIndex(0);
    if (voll) {
        waehrungen_zuruecksetzen();
        // An empty box has no row 0, so its index is left at -1.
        if (quellkonto->count() > 0)
            quellkonto->setCurrentIndex(0);
        if (haushaltstyp->count() > 0)
            haushaltstyp->setCurrentIndex(0);
        if (zielkonto->count() > 0)
            zielkonto->setCurrentIndex(0);
        waehrungen_zuruecksetzen(true);
        // A row that was chosen already raised no change: it gives what a new choice of it
        // gives, the source account's currency too, before the form is used again.
        wahl_uebernehmen();
        waehrung_setzen_Action();
        datum_pop_up->setCurrentIndex(-1);
        waehrungs_fenster_schliessen(true);
    }
    // Back to the first page, since the date field that gets the focus at the end has to be
    // visible for typing.
    umschaltung_eingabe->setCurrentIndex(0);
    eingabe_panels->setCurrentIndex(0);
    formular_begleiter::einheiten_waehlen(Streckenwahl, Liter_Meilen);
    Loesche_posten->setEnabled(false);
    Datumeingabe->setFocus();
}

void Haushalts_window::anzeige_ContextualMenuAction(const QString& tag)
{
    const QList<QTreeWidgetItem*> gewaehlt = anzeige->selectedItems();
    const int r = gewaehlt.isEmpty() ? -1 : anzeige->indexOfTopLevelItem(gewaehlt.front());
    if (tag == QLatin1String("edt")) {
        // Editing goes on without the row found here; the tests below concern deleting and showing
        // details.
        Buchung_bearbeiten();
        return;
    }
    if (r < 0 || !speicher || r + 1 >= static_cast<int>(speicher->eingabenn.size()))
        return;
    // Its own copy of the pointer keeps the booking alive while the deletion removes it from the
    // year's list.
    const buchungs_zeiger b = speicher->eingabenn[static_cast<size_t>(r)];
    if (!b)
        return;
    if (tag == QLatin1String("loe")) {
        // A booking held for changing elsewhere is not deleted here: its amounts would leave
        // the sums twice when that window stores its change.
        if (b->edit_flag && b != alter_datensatz) {
            Dienstprogramme::fehler(QStringLiteral("M032"));
            return;
        }
        // Entry and row leave this window through the change's notification.
        Buchungs_aenderung::Optionen o;
        o.jahr_der_buchung = speicher;
        // A null in place of the new booking turns the change into a deletion. Any outcome but
        // geloescht leaves list and form as they are.
        const Buchungs_aenderung::Ergebnis e = Buchungs_aenderung::aenderung_bearbeiten(*speicher, b, nullptr, o);
        if (e.ablage != Buchungs_aenderung::Ablage::geloescht) {
            if (!e.fehler.isEmpty())
                Dienstprogramme::fehler(e.fehler);
            return;
        }
        if (index_editierter_posten >= 0)
            formular_loeschen();
        // Evaluated after the notification has removed the row, so deleting the last booking also
        // disables the export entries at the next menu update.
        daten_verfuegbar_flag = anzeige->topLevelItemCount() > 0;
    } else if (tag == QLatin1String("det")) {
        Fensterbearbeitung::daten_fuer_postendatenfenster(0, b, 1, r);
    }
}

// --- Timers ---

void Haushalts_window::datum_ueberpruefung_Action() { Hauptfenster_timer::datum_ueberpruefung(*this, datums_timer_); }

void Haushalts_window::quit_timer_Action() { QCoreApplication::exit(0); }

void Haushalts_window::speicher_timer_Action() { countdown_.schritt(); }

void Haushalts_window::auflistung_aufdatieren_starten()
{
    // A running timer is not restarted, so a quick series of requests can't keep postponing the
    // refresh. Without an open listing window there is nothing to do.
    if (!Auflistung_aufdatieren->isActive() && Felder_dim::anzahl_auflistungs_fenster >= 1)
        Auflistung_aufdatieren->start();
}

void Haushalts_window::Auflistung_aufdatieren_Action()
{
    // One step is done per timeout. As the timer is single-shot, it is started again as long as
    // schritt reports more work, and input gets its turn in between.
    if (aufdatierung_.schritt())
        Auflistung_aufdatieren->start();
}

void Haushalts_window::jahreswechsel_warten(bool an)
{
    if (an) {
        aendere_daten* w = aendere_daten::instanz();
        w->setWindowTitle(aendere_daten_texte::k_txt_title_jahreswechsel());
        w->StaticText1->setText(aendere_daten_texte::k_txt_bitte_warten_jahrewechsel());
        w->show();
        // Painted at once, because the work that follows may keep the event loop from painting the
        // notice.
        w->repaint();
    } else if (aendere_daten* w = aendere_daten::instanz()) {
        w->close();
    }
}

// Only the address is kept, without ownership, so the year has to outlive its use here or be
// replaced by another call.
void Haushalts_window::arbeitsjahr_uebernehmen(KAVELO_daten& jahr) { speicher = &jahr; }

void Haushalts_window::kontodatum_zeigen(const QString& datum)
{
    kontodatum->setText(datum);
    kontodatum->repaint();
}

// --- Menus ---

void Haushalts_window::Event_EnableMenuItems()
{
    Fenster_menue* m = menue();
    if (!m)
        return;
    // The rules decide from the presence of rows in the booking list; the rest of the method
    // carries their answer to the menu entries and skips any that do not exist.
    const auto f = hauptfenster_menue::freigabe(daten_verfuegbar_flag, KD::anzahl_sub_men_export_items);
    for (int i = 0; i < static_cast<int>(f.export_eintraege.size()); ++i)
        if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), i)) {
            a->setVisible(f.export_eintraege[static_cast<size_t>(i)].sichtbar);
            a->setEnabled(f.export_eintraege[static_cast<size_t>(i)].aktiv);
        }
    if (QAction* a = m->eintrag(QStringLiteral("MenDatenExport")))
        a->setEnabled(f.daten_export);
    if (QAction* a = m->eintrag(QStringLiteral("men_speichern_als")))
        a->setEnabled(f.speichern_als);
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_speichern_als"), 0)) {
        a->setText(Menuekonstanten::k_txt_text_speichern_mit_75_Zeichen());
        a->setEnabled(f.speichern_als);
    }
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_speichern_als"), 1)) {
        a->setText(Menuekonstanten::k_txt_text_komplett_speichern());
        a->setEnabled(f.speichern_als);
    }
    if (QAction* a = m->eintrag(QStringLiteral("MenFileQuit")))
        a->setEnabled(true);
    for (int i = 0; i < 3; ++i)
        if (QAction* a = m->eintrag(QStringLiteral("men_anzeige_art"), i))
            a->setEnabled(f.anzeige_art);
    if (QAction* a = m->eintrag(QStringLiteral("Men_posten_anzeige"))) {
        a->setEnabled(true);
        // The setting can change elsewhere too, so the mark is matched to it whenever the menus
        // are refreshed.
        a->setChecked(Fensterbearbeitung::posten_anzeige_haken);
    }
}

bool Haushalts_window::_men_anzeige_art_Action(int index)
{
    // Choosing the art already shown does nothing, which spares the recalculation of every row.
    if (index != anzeige_art)
        aendere_haushaltssummen_anzeige(index, true);
    return false;
}

// Copies the entered bookings into this window's result slot and exports that. Format 0 opens the
// editor for a new format instead of exporting directly.
void Haushalts_window::export_(int format)
{
    if (!speicher || !suchergebnis)
        return;
    suchergebnis->gefundene_daten.clear();
    // The last element of eingabenn is left out, and a null is appended as the end: 4 elements
    // give 3 bookings and the null. An empty list gives just the null.
    for (size_t i = 0; i + 1 < speicher->eingabenn.size(); ++i)
        suchergebnis->gefundene_daten.push_back(speicher->eingabenn[i]);
    suchergebnis->gefundene_daten.push_back(nullptr);
    if (format >= 1) {
        Dienstprogramme::daten_export(format, such_index);
        return;
    }
    neues_importformat* editor = neues_importformat::instanz();
    editor->gewaehltes_konto = -1;
    // The editor receives the number of the result slot, not the bookings, so the slot has to be
    // filled before.
    editor->such_index = such_index;
}

bool Haushalts_window::_sub_men_export_Action(int index)
{
    export_(index);
    return false;
}

bool Haushalts_window::_sub_men_speichern_als_Action(int index)
{
    // The first entry writes lines of 75 characters, the other one of 132.
    datei_ausgabe(index == 0 ? 75 : 132);
    return false;
}

void Haushalts_window::datei_ausgabe(int breite)
{
    listbox_ausgabe().ausgabe(breite, listbox_inhalt(anzeige), windowTitle(), 0);
}

// --- Window events ---

bool Haushalts_window::eingabe_offen() const { return eingabe_oeffnen_schliessen->isChecked(); }

void Haushalts_window::eingabe_zuklappen()
{
    // The change of the button raises toggled, which does the actual closing. If the panel is
    // closed already, nothing is raised and nothing happens.
    eingabe_oeffnen_schliessen->setChecked(false);
    eingabe_oeffnen_schliessen->repaint();
}

void Haushalts_window::eingabe_dreieck_sichtbar(bool sichtbar)
{
    eingabe_oeffnen_schliessen->setVisible(sichtbar);
}

void Haushalts_window::eingabe_knopf_aktiv(bool aktiv) { oeffnen_schliessen_button->setEnabled(aktiv); }

void Haushalts_window::Eingabe_felder_oeffnen_schliessen(bool offen)
{
    // Closed, the overview moves up under the top row and its two lists take the panel's
    // room; the window keeps its size, so the stored geometry does not depend on the panel.
    eingabe_oeffnen_schliessen->setArrowType(offen ? Qt::DownArrow : Qt::RightArrow);
    eingabe_von_haushaltsdaten->setVisible(offen);
    // The offset applies to the closed panel. It is kept apart from the anchors' bases, which
    // describe the open layout throughout.
    const int neu = offen ? 0 : -k_panel_hoehe;
    if (neu != anzeige_hoehe) {
        anzeige_hoehe = neu;
        anker_anwenden();
    }
    // Opening refills the choices from the year as it is now, then clears the form.
    if (offen && speicher) {
        pop_ups_neu_belegen();
        Fensterbearbeitung::waehrungen_neu_belegen(Waehrungswahl);
        jahreswahl_belegen();
    }
    // The fixed texts do not depend on the year, so they are filled once and kept at later
    // openings.
    if (offen && feste_texte->count() == 0)
        feste_texte_belegen();
    // Has to follow the filling of the lists, since it selects their first rows.
    if (offen)
        formular_loeschen();
    oeffnen_schliessen_button->setText(offen ? KD::k_txt_eingaben_von_buchungsdaten_und_dauerauftraegen_schliessen()
                                             : KD::k_txt_eingaben_von_buchungsdaten_und_dauerauftraegen_oeffnen());
    // The amount field is the calculator's target while the panel is open.
    if (offen && index_fuer_rechner == 0)
        index_fuer_rechner = Dienstprogramme::melde_fuer_rechner_an(windowTitle(), Betragseingabe);
    else if (!offen && index_fuer_rechner != 0) {
        Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner);
        index_fuer_rechner = 0;
    }
    // While the panel is open booking entry is open and input elsewhere is refused.
    if (offen) {
        panel_sitzung_.eingabe_nehmen();
        panel_sitzung_.buchung_nehmen();
    } else {
        panel_sitzung_.freigeben();
    }
    // Closed by any road, the panel lets go of a booking it holds for change.
    if (!offen && (aenderungs_flag || alter_datensatz))
        aenderung_beenden();
    if (!offen)
        waehrungs_fenster_schliessen(false);
    // The year's timer stands still while something is being entered and runs again after closing.
    // During Event_Open f_update is false, so closing the panel there leaves it alone.
    if (f_update && speicher) {
        if (offen)
            speicher->stoppe_timer();
        else
            speicher->starte_timer();
    }
}

void Haushalts_window::zeigen()
{
    show();
    raise();
}

void Haushalts_window::verbergen() { hide(); }

void Haushalts_window::schliessen()
{
    // With the flag lowered, closeEvent skips the quit procedure and closes the window directly.
    Programm_ende::prog_ende_flag = false;
    close();
}

void Haushalts_window::neu_zeichnen() { inhalt->update(); }

void Haushalts_window::anker_anwenden()
{
    for (const Anker& a : anker_) {
        if (!a.w)
            continue;
        // Computed from the base each time and not from the present geometry, so rounding and
        // earlier shifts do not add up over many resizes.
        QRect r = fenster_layout::verankert(a.basis, a.eltern_basis, a.w->parentWidget()->size(), a.l, a.t, a.r, a.b);
        // Below the top row the controls held at the top move up while the entry panel is
        // closed; those held at the top and the bottom grow by as much.
        if (a.w->parentWidget() == inhalt && a.basis.top() > 201 && a.t) {
            if (a.b)
                r.setTop(r.top() + anzeige_hoehe);
            else
                r.moveTop(r.top() + anzeige_hoehe);
        }
        a.w->setGeometry(r);
    }
}

void Haushalts_window::anker_neu_fassen(const fenster_einpassen::Eingepasst& eingepasst)
{
    for (Anker& a : anker_) {
        // Controls that the fitting did not touch keep their base, since their present geometry
        // says nothing new.
        if (!a.w || !eingepasst.count(a.w))
            continue;
        // The base is the place with the entry panel open.
        QRect r = a.w->geometry();
        // Takes back exactly the shift that anker_anwenden adds: with an offset of -100, a control
        // shown at 126 gets the base 226. The condition has to be the same in both methods.
        if (a.w->parentWidget() == inhalt && a.basis.top() > 201 && a.t) {
            if (a.b)
                r.setTop(r.top() - anzeige_hoehe);
            else
                r.moveTop(r.top() - anzeige_hoehe);
        }
        a.basis = r;
        a.eltern_basis = a.w->parentWidget()->size();
    }
}

void Haushalts_window::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (in_aufbau_)
        return;
    // Has to run before Event_Resized, which measures the lists at their new places.
    anker_anwenden();
    Event_Resized();
}

void Haushalts_window::Event_Resized()
{
    const int breite = inhalt->width();
    // y_size holds the width handled last. A change of height alone leaves the split between the
    // two lists as it is.
    if (breite != y_size) {
        const int a = Hauptfenster_layout::verschiebung(breite, konten_ListBox->x() + konten_ListBox->width(),
                                                        haus_ListBox->width());
        if (a != 0) {
            // The overview keeps its own widths from now on: the anchors' base moves with it.
            const Anker* konten_anker = nullptr;
            // Both lists take the same share. With a = 20 the overview grows from 366 to 386, and
            // the account list moves from 386 to 406 and grows from 238 to 258.
            for (Anker& k : anker_) {
                if (k.w == haus_ListBox || k.w == ausein_listbox)
                    k.basis.setWidth(k.basis.width() + a);
                if (k.w == konten_ListBox || k.w == kontodatum || k.w == text_kontostaende)
                    k.basis.translate(a, 0);
                if (k.w == konten_ListBox) {
                    k.basis.setWidth(k.basis.width() + a);
                    konten_anker = &k;
                }
            }
            // The balance sum takes the account list's left edge and width.
            for (Anker& k : anker_)
                if (k.w == bilanzsumme && konten_anker) {
                    k.basis.moveLeft(konten_anker->basis.left());
                    k.basis.setWidth(std::max(konten_anker->basis.width(), bilanz_breite_));
                }
            // The column widths are worked out before the anchors are applied. Afterwards width()
            // would already contain a, and it would be counted twice.
            const QString haus = Hauptfenster_layout::haus_spalten(haus_ListBox->width() + a, spalten_lesen(haus_ListBox));
            const QString konten =
                Hauptfenster_layout::konten_spalten(konten_ListBox->width() + a, spalten_lesen(konten_ListBox));
            anker_anwenden();
            spalten_setzen(haus_ListBox, haus);
            spalten_setzen(ausein_listbox, haus);
            spalten_setzen(konten_ListBox, konten);
            spalten_setzen(bilanzsumme, konten);
        }
    }
    y_size = breite;
    const QRect g(geometry().left(), geometry().top(), width(), height());
    if (g.left() != x_y[0] || g.top() != x_y[1] || g.width() != x_y[2] || g.height() != x_y[3]) {
        // The list is padded with empty entries, so that entry 0 exists and other readers find the
        // expected length.
        while (Felder_dim::fenster_grunddaten.size() < 11)
            Felder_dim::fenster_grunddaten << QString();
        Felder_dim::fenster_grunddaten[0] = Hauptfenster_layout::geometrie_text(g);
        x_y = {g.left(), g.top(), g.width(), g.height()};
    }
    listen_spalten::nach_regeln_setzen(anzeige);
    // The limit comes last and raises another resize event, which handles the reduced width in the
    // same way.
    if (width() > Hauptfenster_layout::k_max_breite)
        resize(Hauptfenster_layout::k_max_breite, height());
}

void Haushalts_window::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    if (!in_aufbau_)
        Event_Moved();
}

void Haushalts_window::Event_Moved()
{
    const QRect g(geometry().left(), geometry().top(), width(), height());
    if (g.left() != x_y[0] || g.top() != x_y[1] || g.width() != x_y[2] || g.height() != x_y[3]) {
        while (Felder_dim::fenster_grunddaten.size() < 11)
            Felder_dim::fenster_grunddaten << QString();
        Felder_dim::fenster_grunddaten[0] = Hauptfenster_layout::geometrie_text(g);
    }
    // Keeps the title bar within reach. The correction raises one more move event, which finds the
    // top at 20 and changes nothing further.
    if (geometry().top() < 20)
        setGeometry(QRect(geometry().left(), 20, width(), height()));
}

void Haushalts_window::closeEvent(QCloseEvent* e)
{
    // Event_CancelClose: while the program is not ending, closing runs the quit road.
    if (Programm_ende::prog_ende_flag) {
        Programm_ende::programm_ende();
        // The flag is read again because the quit procedure may have changed it: still set means
        // that the user stays in the program, and the close is refused.
        if (Programm_ende::prog_ende_flag) {
            e->ignore();
            return;
        }
    }
    // A change in progress is given up: the booking loses its mark, so that other windows can work
    // on it again.
    if (aenderungs_flag) {
        if (alter_datensatz)
            alter_datensatz->edit_flag = false;
        if (speicher)
            speicher->in_bearbeitung = false;
    }
    Bearbeitung_in_gange = false;
    fenster_deaktiv = true;
    waehrungs_fenster_schliessen(true);
    e->accept();
}

// The check mark of "Fenster › Haushaltsdaten" follows the window on every road that shows or
// hides it; a minimized window keeps it.
void Haushalts_window::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    haushaltsdaten_haken(true);
}

void Haushalts_window::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    // A spontaneous hide comes from the window system, as when minimizing, and leaves the check
    // mark in place.
    if (!e->spontaneous())
        haushaltsdaten_haken(false);
}

void Haushalts_window::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // The menus are shared between windows, so their state is set anew when this window becomes
    // the active one.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_EnableMenuItems();
    if (e->type() == QEvent::ActivationChange)
        aktivierung_geaendert();
}


bool Haushalts_window::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == oeffnen_schliessen_button) {
        const auto fett = [this](bool an) {
            QFont f = oeffnen_schliessen_button->font();
            f.setBold(an);
            oeffnen_schliessen_button->setFont(f);
        };
        // A disabled label is not armed, and as the release below requires the flag, a click on it
        // opens nothing.
        if (e->type() == QEvent::Enter && oeffnen_schliessen_button->isEnabled()) {
            eingabe_felder_umschalt_flag = true;
            fett(true);
        } else if (e->type() == QEvent::Leave) {
            eingabe_felder_umschalt_flag = false;
            fett(false);
        }
        else if (e->type() == QEvent::MouseButtonRelease && eingabe_felder_umschalt_flag)
            eingabe_oeffnen_schliessen->toggle();
    }
    // The label's events are watched and not swallowed, so the label still handles them itself.
    return QMainWindow::eventFilter(objekt, e);
}
