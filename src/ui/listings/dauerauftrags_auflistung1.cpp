/*
 * Shows the standing orders of one loaded year as rows of a tree widget, with four filter pop-ups
 * above it. Every refill runs through einzeilige_listung, which replaces zeilen_ and the tree
 * items together and then lets belege_filter renew the pop-ups. Row i of the tree is zeilen_[i],
 * whose tag and record number lead back to the order in the year. A change runs in a separate
 * entry window; its closing starts Timer1, which ends the change state and lists again. The
 * constructor builds controls and columns before Event_Open signs the window on, and Event_Close
 * undoes those registrations once.
 */
#include "ui/listings/dauerauftrags_auflistung1.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/edit_auswahl_texte.h"
#include "core/base/felder_dim.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/tools/fenster_lage.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/lauf_sperre.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/listbox_inhalt_qt.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/tab_folge.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>

namespace KD = Konstanten_definitionen;
namespace DA = Dauerauftrags_auflistung;

QPointer<dauerauftrags_auflistung1> Konstanten_definitionen::dauerauftrags_auflistung;

namespace {

// The size the control coordinates below are laid out for: the list starts at 6 and is 751 wide,
// which ends at 757, and the Export button ends at 521 + 20 = 541, above 549.
constexpr int k_breite = 757;
constexpr int k_hoehe = 549;
// Key of the stored window place. Event_Open reads it and lage_merken writes it, so both must use
// the same one.
constexpr int k_fensterposition = 5;

// A QPointer, because the window deletes itself on closing: the pointer then turns null and
// instanz makes a new window.
QPointer<dauerauftrags_auflistung1> implizit;

// The list without its hidden currency column, as the text file and the printout show it.
Listbox_inhalt sichtbar(const QTreeWidget* liste)
{
    Listbox_inhalt inhalt = listbox_inhalt(liste);
    // Relies on anzeige_Open appending the currency column last; a column added behind it would be
    // cut off in its place. Export_Action passes the list on without this cut, so the currency
    // stays in the export.
    inhalt.koepfe.removeLast();
    for (QStringList& z : inhalt.zeilen)
        z.removeLast();
    return inhalt;
}


} // namespace

dauerauftrags_auflistung1::dauerauftrags_auflistung1() : QWidget(nullptr, Qt::Window)
{
    // An accepted close deletes the object, so whoever keeps a window beyond a call needs a
    // QPointer. A close refused in closeEvent leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(edit_auswahl_texte::k_txt_titel_dauerlist());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    CreateControls();
    anzeige_Open();
    // The pop-ups hold their first rows from the start, so the window is fitted to them at
    // its own size before the stored one applies; listing refills them.
    for (std::size_t i = 0; i < filter_pop_up.size(); ++i) {
        // The entry carries tag 0, the same value Filter_anwenden uses for a pop-up without
        // entries. The pop-ups stay disabled until belege_filter finds them active.
        filter_pop_up[i]->addItem(DA::erste_zeile(static_cast<int>(i)), 0);
        filter_pop_up[i]->setEnabled(false);
    }
    fenster_einpassen::vor_dem_zeigen(this);
    Event_Open();
}

// Covers a window that is destroyed without a close event. After a normal close geschlossen_ is
// already set and the call returns at once.
dauerauftrags_auflistung1::~dauerauftrags_auflistung1() { Event_Close(); }

dauerauftrags_auflistung1* dauerauftrags_auflistung1::instanz()
{
    // Deletion after a close comes later than the close itself, so a window that is closed but
    // still exists must not be handed out again; geschlossen_ tells the two apart.
    if (!implizit || implizit->geschlossen_)
        implizit = new dauerauftrags_auflistung1();
    return implizit;
}

dauerauftrags_auflistung1* dauerauftrags_auflistung1::Men_aufli_dauer()
{
    auto* w = new dauerauftrags_auflistung1();
    // Earlier listings stay open; this pointer just moves on to the newest one.
    KD::dauerauftrags_auflistung = w;
    w->show();
    w->auflistungs_flag = true;
    // Must be set before listing, because jahr() looks for this pointer among the loaded years.
    // With no working year it is null and the list comes out empty.
    w->speicher = Felder_dim::arbeitsjahr();
    w->einzeilige_listung();
    return w;
}

dauerauftrags_auflistung1* dauerauftrags_auflistung1::Men_dauer_aend()
{
    KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
    dauerauftrags_auflistung1* w = instanz();
    // The stop is noted in this instance's sitzung_, and Event_Close releases it there. Without a
    // working year the window still opens, with an empty list.
    if (jahr)
        w->sitzung_.timer_stoppen(*jahr);
    w->show();
    w->raise();
    w->activateWindow();
    w->auflistungs_flag = false;
    w->speicher = jahr;
    w->einzeilige_listung();
    return w;
}

// --- Building ---

void dauerauftrags_auflistung1::CreateControls()
{
    using fenster_layout::beschriftet;
    using fenster_layout::control;
    inhalt = fenster_inhalt::anlegen(this, k_breite, k_hoehe);

    const QPoint fenster(0, 0);
    anzeige = control<QTreeWidget>(inhalt, fenster, 6, 91, 751, 418, 10);
    anzeige->setRootIsDecorated(false);
    // Sorting must stay off: selected row numbers are used directly as indexes into zeilen_, so a
    // reordered tree would change or delete the wrong order.
    anzeige->setSortingEnabled(false);
    anzeige->setSelectionMode(QAbstractItemView::ExtendedSelection);
    anzeige->setDragEnabled(false);
    anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    // The sides given here take effect in resizeEvent, through anker_.anwenden().
    anker_.setzen(anzeige, "LTRB");
    Export = beschriftet<QPushButton>(inhalt, fenster, Menuekonstanten::k_men_export(), 315, 521, 126, 20, 12);
    anker_.setzen(Export, "RB");
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Started by dauer_eingabe_geschlossen. The delay lets the closing call of the entry window
    // return before the list is rebuilt.
    Timer1->setInterval(10);
    GroupBox1 = control<QGroupBox>(inhalt, fenster, 12, 0, 719, 79, 0);
    GroupBox1->setTitle(KD::k_txt_filter());
    anker_.setzen(GroupBox1, "LT");
    // Repeats the left and top of GroupBox1, so the two must be changed together.
    const QPoint gruppe(12, 0);
    QFont fett = font();
    fett.setBold(true);
    // The index i, not the order of creation, ties a pop-up to its entry in popups_ and its tag in
    // Filter_anwenden. From left to right they stand at 30, 160, 290 and 420 for 0, 1, 2 and 3,
    // each under the title with the same left value.
    const auto popup = [&](int i, int links) {
        QComboBox* c = control<QComboBox>(GroupBox1, gruppe, links, 51, 120, 18, 0);
        c->setFont(fett);
        filter_pop_up[static_cast<std::size_t>(i)] = c;
    };
    const auto titel = [&](const QString& text, int links, int breite) {
        QLabel* l = beschriftet<QLabel>(GroupBox1, gruppe, text, links, 24, breite, 18, 0);
        l->setFont(fett);
        return l;
    };
    popup(1, 160);
    zeitraum_popup1 = titel(KD::k_txt_quellkonto(), 160, 100);
    popup(0, 30);
    zeitraum_popup = titel(KD::k_txt_zeitraum(), 30, 113);
    zeitraum_popup11 = titel(KD::k_txt_zielkonto(), 290, 100);
    zeitraum_popup12 = titel(allgemeine_text_definitionen::k_txt_haushaltsposten(), 420, 120);
    popup(3, 420);
    popup(2, 290);
    wende_filter_an = beschriftet<QPushButton>(GroupBox1, gruppe, KD::k_txt_filter_anwenden(), 561, 53, 155, 18, 0);
    loesche_filter = beschriftet<QPushButton>(GroupBox1, gruppe, KD::k_txt_filter_loeschen(), 561, 23, 155, 18, 0);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(100);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(anzeige, Export);
    setTabOrder(Export, filter_pop_up[0]);
    // Links the pairs 0-1, 1-2 and 2-3, hence the bound of 3 for four pop-ups.
    for (int i = 0; i < 3; ++i)
        setTabOrder(filter_pop_up[static_cast<std::size_t>(i)], filter_pop_up[static_cast<std::size_t>(i + 1)]);
    setTabOrder(filter_pop_up[3], wende_filter_an);
    setTabOrder(wende_filter_an, loesche_filter);

    connect(anzeige, &QTreeWidget::itemDoubleClicked, this, [this] { anzeige_DoubleClick(); });
    connect(anzeige, &QWidget::customContextMenuRequested, this, &dauerauftrags_auflistung1::kontextmenue);
    connect(Export, &QPushButton::clicked, this, [this] { Export_Action(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Action(); });
    connect(wende_filter_an, &QPushButton::clicked, this, [this] { wende_filter_an_Action(); });
    connect(loesche_filter, &QPushButton::clicked, this, [this] { loesche_filter_Action(); });

    // Without a current menu no entries are made and the window works from its own controls. The
    // indexes 0 and 1 are those _sub_men_speichern_als_Action receives and Event_EnableMenuItems
    // labels.
    if (Fenster_menue* m = Fenster_menue::aktuell()) {
        for (int i = 0; i < 2; ++i)
            m->fenster_eintrag(this, QStringLiteral("sub_men_speichern_als"), i,
                               [this, i] { _sub_men_speichern_als_Action(i); });
        m->fenster_eintrag(this, QStringLiteral("DateiDrucken"), -1, [this] { _DateiDrucken_Action(); });
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
    }
}

void dauerauftrags_auflistung1::anzeige_Open()
{
    // The booking columns with the repetition and end date after the date, and the currency
    // code never shown.
    using listen_spalten::Art;
    using B = Fensterbearbeitung::Spaltenbreite;
    using Z = zerlegter_datensatz;
    listen_spalten::Spalten spalten = listen_spalten::buchungs_spalten(KD::k_txt_haushaltstyp());
    // Inserting at begin() + 1 needs at least one booking column. The end date column is bound to
    // f_buchungsnr but shown as a date, so the cells of these rows must carry the end date in that
    // field.
    spalten.insert(spalten.begin() + 1,
                   {{.name = QStringLiteral("wiederholung"), .kopf = KD::k_txt_wiederholung(), .art = Art::kennung,
                     .mass = QStringLiteral("999M"), .feld = Z::f_wiederholung, .breite = B::kurz},
                    {.name = QStringLiteral("ende"), .kopf = KD::k_txt_enddatum(), .art = Art::datum,
                     .feld = Z::f_buchungsnr, .breite = B::datum}});
    // Has to remain the last column, since sichtbar drops the last cell of every row.
    spalten.push_back({.name = QStringLiteral("waehrung"), .kopf = QStringLiteral(" "), .art = Art::waehrung,
                       .feld = Z::f_waehrung, .breite = B::verborgen});
    listen_spalten::beschreiben(anzeige, spalten);
    listen_linien::aus_einstellungen(anzeige);
    QHeaderView* kopf = anzeige->header();
    kopf->setSectionsClickable(false);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(10);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    // Fixed, so that the hidden column cannot be dragged open with the mouse.
    kopf->setSectionResizeMode(listen_spalten::spalte(anzeige, QStringLiteral("waehrung")), QHeaderView::Fixed);
    listen_spalten::schrift_folgen({anzeige}, listen_spalten::Schrift::liste, [this] { spalten_anpassen(); });
    spalten_anpassen();
}

void dauerauftrags_auflistung1::spalten_anpassen()
{
    listen_spalten::nach_regeln_setzen(anzeige);
}

// --- Window events ---

void dauerauftrags_auflistung1::Event_Open()
{
    kein_schliessen_flag = false;
    posten_bearbeitet = false;
    fenster_nr = Fensterbearbeitung::melde_fenster_an(QStringLiteral("dali"));
    if (Hauptfenster_layout::geometrie_lesen(Felder_dim::fenster_grunddaten.value(k_fensterposition), x_y)) {
        // The limits are applied to a copy; x_y keeps the stored values, against which lage_merken
        // compares later.
        std::array<int, 4> r = x_y;
        // A limit of 0 or less means none. A stored 1500 becomes 1000 under a limit of 1000 and
        // stays 1500 under a limit of 0.
        r[0] = std::min(r[0], Felder_dim::max_x_pos > 0 ? Felder_dim::max_x_pos : r[0]);
        r[3] = std::min(r[3], Felder_dim::max_y_pos > 0 ? Felder_dim::max_y_pos : r[3]);
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect g = Hauptfenster_layout::wiederherstellen(r, s ? s->availableGeometry() : QRect(0, 0, 1280, 1024));
        setGeometry(g);
    }
    vor_dem_speichern_.emplace([this] { lage_merken(); });
    fenster_typ = QStringLiteral("dali");
    // From here on dauerauftraege_geaendert can be called, so Event_Close must sign off before the
    // object goes.
    Dauerauftrags_meldung::anmelden(this);
    // The orders of the year that ended went over to the new one: the list follows them there.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] {
        speicher = Felder_dim::arbeitsjahr();
        einzeilige_listung();
    });
}

void dauerauftrags_auflistung1::closeEvent(QCloseEvent* e)
{
    // Closing is refused while an output holds kein_schliessen_flag or a change window is open,
    // because both still work with this window.
    if (kein_schliessen_flag || bearbeitungs_flag) {
        meldungen::dienst().beep();
        e->ignore();
        return;
    }
    Event_Close();
    QWidget::closeEvent(e);
}

void dauerauftrags_auflistung1::Event_Close()
{
    if (geschlossen_)
        return;
    // Set before the cleanup, so that a change message or a call of instanz arriving meanwhile
    // already treats the window as closed.
    geschlossen_ = true;
    Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_);
    // A refill still waiting in a timer must not run on a closed window.
    Timer1->stop();
    Timer2->stop();
    Dauerauftrags_meldung::abmelden(this);
    lage_merken();
    Fensterbearbeitung::melde_fenster_ab(fenster_nr);
    // The date check starts again as far as this window stopped it.
    sitzung_.freigeben();
}

// The stored frame follows the window only when it differs from the one restored.
void dauerauftrags_auflistung1::lage_merken() { fenster_lage::eintragen(k_fensterposition, x_y, geometry()); }

void dauerauftrags_auflistung1::keyPressEvent(QKeyEvent* e)
{
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}

void dauerauftrags_auflistung1::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The anchors come first, so that the column widths are set against the list's new size.
    anker_.anwenden();
    spalten_anpassen();
}

// --- Rows and filters ---

KAVELO_daten* dauerauftrags_auflistung1::jahr() const
{
    // Compares addresses without dereferencing speicher, which may point to a year that has been
    // unloaded. Callers get nullptr in that case and must check for it.
    for (const auto& j : Felder_dim::haushalts_daten)
        if (j && j.get() == speicher)
            return speicher;
    return nullptr;
}

void dauerauftrags_auflistung1::einzeilige_listung()
{
    anzeige->clear();
    KAVELO_daten* d = jahr();
    // The columns of the list decide which fields are fetched. Without a loaded year the rows
    // become empty. Any reference into the former zeilen_ is invalid after this line.
    zeilen_ = d ? DA::einzeilige_listung(*d, filter, listen_spalten::buchungs_felder(anzeige)) : std::vector<DA::Zeile>{};
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(zeilen_.size()));
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, zeilen_[i].tag);
        items << item;
    }
    anzeige->addTopLevelItems(items);
    // Cells are filled in a second pass, since an item belongs to a tree widget only once it has
    // been added.
    for (qsizetype i = 0; i < items.size(); ++i) {
        listen_spalten::buchungs_zellen_setzen(items[i], zeilen_[static_cast<std::size_t>(i)].zellen);
        listen_spalten::zeile_ausrichten(items[i]);
    }
    belege_filter();
}

void dauerauftrags_auflistung1::belege_filter()
{
    std::array<bool, 4> neu{};
    for (std::size_t i = 0; i < 4; ++i) {
        popups_[i].popup.gewaehlt = filter_pop_up[i]->currentIndex();
        // Only a pop-up on its first entry or without entries is refilled; one with a choice keeps
        // its list, so the choice survives the new listing. Indexes 0, 2, 0 and -1 give true,
        // false, true and true.
        neu[i] = popups_[i].popup.gewaehlt < 1;
    }
    if (KAVELO_daten* d = jahr())
        DA::belege_filter(*d, zeilen_, popups_);
    else
        for (std::size_t i = 0; i < 4; ++i)
            if (neu[i])
                popups_[i] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!neu[i])
            continue;
        QComboBox* c = filter_pop_up[i];
        c->clear();
        for (const auto& z : popups_[i].popup.zeilen)
            c->addItem(z.text, z.tag.toInt());
        // Index 0 is again the unfiltered state, so the next listing refills this pop-up too; -1
        // stands for an empty one.
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        c->setEnabled(popups_[i].aktiv);
    }
}

void dauerauftrags_auflistung1::Filter_anwenden()
{
    std::array<int, 4> tags{};
    for (std::size_t i = 0; i < 4; ++i)
        tags[i] = filter_pop_up[i]->currentIndex() >= 0 ? filter_pop_up[i]->currentData().toInt() : 0;
    // The filter is kept in the member, so later refills, such as after a change or a deletion,
    // still apply it.
    filter = DA::Filter_anwenden(tags);
    einzeilige_listung();
}

void dauerauftrags_auflistung1::loesche_filter_Action()
{
    // With all pop-ups below index 1, the listing that follows refills all four. Empty ones are
    // skipped because they have no entry to select.
    for (QComboBox* c : filter_pop_up)
        if (c->count() > 0)
            c->setCurrentIndex(0);
    Filter_anwenden();
}

void dauerauftrags_auflistung1::Timer2_Action()
{
    Timer2->stop();
    auswahl_filter_erlaubt_flag = true;
    filter = {};
    einzeilige_listung();
}

void dauerauftrags_auflistung1::dauerauftraege_geaendert(KAVELO_daten& geaendert)
{
    // Compared by address: changes in another loaded year leave this list alone.
    if (&geaendert == speicher && !geschlossen_)
        einzeilige_listung();
}

// --- Change and delete ---

std::vector<int> dauerauftrags_auflistung1::gewaehlte_zeilen() const
{
    std::vector<int> r;
    // Walks the rows from the top, so front() is the uppermost selected row, which selectedItems()
    // does not promise.
    for (int i = 0; i < anzeige->topLevelItemCount(); ++i)
        if (anzeige->topLevelItem(i)->isSelected())
            r.push_back(i);
    return r;
}

// Nothing opens without a selection or a loaded year, or while Dauerein_flag is set. A running
// change blocks as well, unless it is this listing's own: then bearbeitungs_flag is set and a
// double click on another row still gets through.
void dauerauftrags_auflistung1::buchung_bearbeiten()
{
    const std::vector<int> wahl = gewaehlte_zeilen();
    KAVELO_daten* d = jahr();
    // One change at a time: another listing's change window keeps this one from opening its own.
    if (wahl.empty() || !d || Felder_dim::Dauerein_flag || (Felder_dim::dauer_aenderungs_flag && !bearbeitungs_flag))
        return;
    const DA::Zeile& z = zeilen_[static_cast<std::size_t>(wahl.front())];
    // The order is looked up anew by tag and record number, because the year may have changed
    // since the listing. A negative result means it is gone; the list is then refilled to drop the
    // row.
    const int stelle = DA::auftrag_finden(*d, z.tag, z.record_nr);
    if (stelle < 0) {
        meldungen::meldung(dauerauftrags_auflistung_texte::k_txt_auftrag_nicht_mehr_da());
        einzeilige_listung();
        return;
    }
    if (!dauer_eingabe::auftrag_bearbeiten(aenderungsfenster_, *d, stelle, this, this))
        return;
    // Set only after the entry window has taken the order. From now on closeEvent refuses, until
    // Timer1_Action clears the flag.
    bearbeitungs_flag = true;
    zielfenster = aenderungsfenster_;
}

void dauerauftrags_auflistung1::anzeige_DoubleClick() { buchung_bearbeiten(); }

void dauerauftrags_auflistung1::anzeige_ContextualMenuAction(const QString& tag)
{
    const std::vector<int> wahl = gewaehlte_zeilen();
    if (tag == QLatin1String("edt")) {
        // Stricter than the double click, which takes the first of several selected rows: here
        // exactly one must be selected.
        if (wahl.size() == 1)
            buchung_bearbeiten();
        return;
    }
    if (tag != QLatin1String("loe") || wahl.empty())
        return;
    if (wahl.size() > 1) {
        meldungen::dienst().beep();
        return;
    }
    KAVELO_daten* d = jahr();
    const DA::Zeile& z = zeilen_[static_cast<std::size_t>(wahl.front())];
    // The message needs both a failed deletion and an order that can no longer be found. If
    // deletion fails while the order still exists, no message appears here and the list is just
    // refilled.
    if (d && !DA::auftrag_loeschen(*d, z.tag, z.record_nr) && DA::auftrag_finden(*d, z.tag, z.record_nr) < 0)
        meldungen::meldung(dauerauftrags_auflistung_texte::k_txt_auftrag_nicht_mehr_da());
    // Every row's tag names its order again.
    einzeilige_listung();
}

void dauerauftrags_auflistung1::kontextmenue(const QPoint& p)
{
    QMenu menu(this);
    menu.addAction(Menuekonstanten::k_txt_editieren())->setData(QStringLiteral("edt"));
    menu.addAction(allgemeine_text_definitionen::k_txt_loeschen2())->setData(QStringLiteral("loe"));
    // The requested position is relative to the viewport, so it is mapped from there. exec returns
    // null when the menu is dismissed, and then nothing happens.
    if (QAction* a = menu.exec(anzeige->viewport()->mapToGlobal(p)))
        anzeige_ContextualMenuAction(a->data().toString());
}

// The argument is ignored: the change state has to end even when nothing was changed.
void dauerauftrags_auflistung1::dauer_eingabe_geschlossen(bool) { Timer1->start(); }

void dauerauftrags_auflistung1::Timer1_Action()
{
    Timer1->stop();
    show();
    raise();
    activateWindow();
    // Lets the window close again and allows the next change.
    bearbeitungs_flag = false;
    zielfenster = nullptr;
    // The change moved the orders: the rows name them again.
    einzeilige_listung();
}

// --- Output and menus ---

void dauerauftrags_auflistung1::Export_Action() { listbox_ausgabe().gesamt_export(listbox_inhalt(anzeige), 0); }

bool dauerauftrags_auflistung1::_DateiDrucken_Action()
{
    // Holds off closing until the function returns, since the window could otherwise be closed
    // while the printout is under way.
    const Lauf_sperre sperre(kein_schliessen_flag);
    listbox_ausgabe().drucken_von_daten(sichtbar(anzeige), QString());
    return false;
}

void dauerauftrags_auflistung1::datei_ausgabe(int breite)
{
    const Lauf_sperre sperre(kein_schliessen_flag);
    listbox_ausgabe().ausgabe(breite, sichtbar(anzeige), windowTitle(), 0);
}

bool dauerauftrags_auflistung1::_sub_men_speichern_als_Action(int eintrag)
{
    // Entry 0 is the item labelled as text with 75 characters, the other one saves the complete
    // text; the labels in Event_EnableMenuItems must keep this order.
    datei_ausgabe(eintrag == 0 ? -80 : -1);
    return false;
}

void dauerauftrags_auflistung1::Event_EnableMenuItems()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    // An entry the menu does not have is skipped, and an empty text leaves the label as it is.
    const auto setzen = [m](const QString& name, bool an, int index = -1, const QString& text = QString()) {
        if (QAction* a = m->eintrag(name, index)) {
            a->setEnabled(an);
            if (!text.isEmpty())
                a->setText(text);
        }
    };
    // The data export menu is off while this window sets the menus; its list is exported through
    // the Export button.
    setzen(QStringLiteral("MenDatenExport"), false);
    setzen(QStringLiteral("men_speichern_als"), true);
    setzen(QStringLiteral("sub_men_speichern_als"), true, 0, Menuekonstanten::k_txt_text_speichern_mit_75_Zeichen());
    setzen(QStringLiteral("sub_men_speichern_als"), true, 1, Menuekonstanten::k_txt_text_komplett_speichern());
    setzen(QStringLiteral("DateiDrucken"), true);
}
