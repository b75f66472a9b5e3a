/*
 * Shows the household figures of one year in two lists of fourteen rows, one holding a single
 * item's months against its plan, the other income against expenses, and writes them out as files.
 * Filling starts at speicher(), which answers with the window's own copy of the working year or
 * with a year picked in the year box; the cells are computed from it and liste_schreiben puts them
 * in place. A new year or currency refills both lists, while belegt_ keeps boxes filled by code
 * from starting the computation again. While active, the window relabels menu entries that it
 * shares with other windows and hands them back afterwards.
 */
#include "ui/fenster/listen_spalten.h"
#include "ui/planning/haushalts_auswertung.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/planning/haushalts_auswertung_ausgabe.h"
#include "core/planning/haushalts_auswertung_werte.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/listbox_inhalt_qt.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

namespace {

namespace AT = allgemeine_text_definitionen;
namespace HA = haushalts_auswertung;
namespace HT = Haushalts_eingabe_texte;
namespace KD = Konstanten_definitionen;
using fenster_layout::control;

// The QPointer turns null by itself once the closed window is deleted, so instanz() then builds a
// new one and offen() needs no bookkeeping. The deletion comes a little after the close; until
// then the old window still counts as open.
QPointer<Haushalts_auswertung>& offenes()
{
    static QPointer<Haushalts_auswertung> f;
    return f;
}

QLabel* label(QWidget* eltern, int l, int t, int b, int h, int groesse, const QString& text)
{
    auto* x = control<QLabel>(eltern, QPoint(), l, t, b, h, groesse);
    x->setText(text);
    x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return x;
}

QChar komma() { return QLocale().decimalPoint().at(0); }

} // namespace

Haushalts_auswertung* Haushalts_auswertung::instanz()
{
    // The year list must hold a year at its front, because uebernehme_daten copies from front()
    // during construction without checking it again.
    if (!offenes()) {
        auto& jahre = Felder_dim::haushalts_daten;
        if (jahre.empty() || !jahre.front())
            return nullptr;
        offenes() = new Haushalts_auswertung();
    }
    return offenes();
}

bool Haushalts_auswertung::offen() { return !offenes().isNull(); }

// The order matters: controls, year rows and list rows have to exist before initialisiere_fenster
// fills them, and the signals are connected after that, so the first filling reaches no handler.
// Later refills run with the connections in place and depend on belegt_ or a signal blocker
// instead.
Haushalts_auswertung::Haushalts_auswertung() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(HT::k_txt_haushaltsauswertung());
    setMinimumSize(64, 64);
    // The menu bar above the content; the controls keep their places in the content.
    inhalt_ = fenster_inhalt::anlegen(this, 625, 422);
    _CreateControls0();

    // The controls' open handling, then the window's.
    auflistungsjahr_Open();
    for (QTreeWidget* l : anzeige)
        anzeige_Open(l);
    initialisiere_fenster();

    connect(Auswahl, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (!belegt_)
            belege_mit_daten(zeile);
    });
    connect(waehrungs_anzeige, &QComboBox::currentIndexChanged, this, [this] {
        if (!belegt_)
            waehrungs_anzeige_Change();
    });
    // The flag keeps the reset to row 0 in initialisiere_fenster from loading a year, and the
    // comparison skips the row already shown.
    connect(auflistungsjahr, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (!belegt_ && zeile != gewaehltes_jahr)
            lade_neues_jahr(zeile);
    });
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int seite) { TabPanel1_Change(seite); });
    menues_verbinden();
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] { arbeitsjahr_gewechselt(); });
}

// The year-change callback captures this window, so it has to be withdrawn before the window is
// gone. The menu entries go back here too, for the case that the window is destroyed without
// having lost its activation first.
Haushalts_auswertung::~Haushalts_auswertung()
{
    Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_);
    menue_zurueckgeben();
}

// Clears the year rows first, because auflistungsjahr_Open appends to what the box holds. The
// blocker covers the clearing, which would otherwise report row -1 to the year handler.
void Haushalts_auswertung::arbeitsjahr_gewechselt()
{
    {
        const QSignalBlocker sperre(auflistungsjahr);
        auflistungsjahr->clear();
    }
    auflistungsjahr_Open();
    initialisiere_fenster();
}

void Haushalts_auswertung::_CreateControls0()
{
    QWidget* w = inhalt_;
    StaticText1 = label(w, 63, 13, 103, 13, 10, KD::k_txt_haushaltstyp());
    Auswahl = control<QComboBox>(w, QPoint(), 184, 11, 146, 20, 10);
    StaticText2 = label(w, 91, 41, 75, 13, 10, Auflistungs_texte::k_txt_im_jahr());
    auflistungsjahr = control<QComboBox>(w, QPoint(), 184, 36, 91, 25, 12);
    StaticText3 = label(w, 387, 10, 88, 18, 12, Kontodaten_texte::k_txt_in_Waehrung());
    waehrungs_anzeige = control<QComboBox>(w, QPoint(), 481, 10, 104, 20, 12);
    TabPanel1 = control<QTabWidget>(w, QPoint(), 24, 64, 575, 341, 10);
    // The two texts are joined with character 13 and split at it again, so a text that itself
    // holds several titles would give a page for each. The join guarantees at least two pages,
    // which the loop over widget(0) and widget(1) relies on.
    const QStringList seiten =
        (HT::k_txt_soll_ist_vergleich() + QChar(13) + HT::k_txt_einnahmen_und_ausgaben()).split(QChar(13));
    for (const QString& s : seiten)
        TabPanel1->addTab(new QWidget, s);
    // The lists are children of the tab pages, but their places are given in coordinates of the
    // whole content, so the page's corner is needed as origin. With the panel at (24, 64) and a
    // tab bar 28 high it is (25, 93).
    const QPoint ursprung = TabPanel1->pos() + QPoint(1, TabPanel1->tabBar()->sizeHint().height() + 1);
    const int oben[] = {117, 118};
    for (int i = 0; i < 2; ++i) {
        QTreeWidget* l = control<QTreeWidget>(TabPanel1->widget(i), ursprung, 48, oben[i], 544, 260, 12);
        l->setColumnCount(4);
        l->setRootIsDecorated(false);
        l->setItemsExpandable(false);
        l->setSortingEnabled(false);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setDragEnabled(false);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->header()->setSectionsClickable(true);
        l->header()->setSortIndicatorShown(false);
        l->header()->setSectionResizeMode(QHeaderView::Fixed);
        l->header()->setStretchLastSection(false);
        listen_spalten::spalten_setzen(l, QStringLiteral("136,136,136,136"));
        anzeige[static_cast<std::size_t>(i)] = l;
    }
    anzeige[0]->setAttribute(Qt::WA_MacShowFocusRect, false);
    tab_folge::kette({Auswahl, waehrungs_anzeige, auflistungsjahr, TabPanel1});
}

namespace {

// The last month reached in the working year: today's, or the working year's own while the
// clock lies before that year.
int heutiger_monat()
{
    // The month is cut out of a date number with the digits year, month, day: 20240517 / 100 is
    // 202405, and % 100 leaves 5. Without date data the value is 0 and the clamp makes it month 1.
    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_datum() : 0;
    return std::clamp(heute / 100 % 100, 1, 12);
}

} // namespace

// --- Open handlers ---

void Haushalts_auswertung::auflistungsjahr_Open()
{
    aktuelles_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
    int erstes = Felder_dim::erstes_datum.left(4).toInt();
    // Row k stands for the year aktuelles_jahr - k; without a usable first year only this one.
    if (erstes < 1901 || erstes > aktuelles_jahr)
        erstes = aktuelles_jahr;
    const QSignalBlocker sperre(auflistungsjahr);
    // With 2024 as the current year and a first date in 2021 the rows read 2024, 2023, 2022, 2021;
    // row 2 then leads back to 2024 - 2 = 2022 in lade_neues_jahr. The blocker is needed because
    // the first row added to an empty box becomes current at once.
    for (int j = aktuelles_jahr; j >= erstes; --j)
        auflistungsjahr->addItem(QString::number(j));
}

void Haushalts_auswertung::anzeige_Open(QTreeWidget* liste)
{
    listen_linien::aus_einstellungen(liste);
    liste->header()->setSectionResizeMode(QHeaderView::Interactive);
    liste->header()->setMinimumSectionSize(10);
    liste->clear();
    listen_spalten::schrift_folgen({liste}, listen_spalten::Schrift::auswahl);
    // Its fourteen rows (months and the total, no capital umlauts) stand whole in the list's
    // fixed height at every size: they keep the style's height.
    listen_spalten::zeilen_hoehe_lassen(liste);
    // Rows 0 to 11 are the months, looked up under 1 to 12, row 12 stays blank as a gap and row 13
    // is the total. liste_schreiben addresses the rows by the same numbers, so the two loops have
    // to agree.
    for (int r = 0; r < 14; ++r) {
        auto* z = new QTreeWidgetItem(liste);
        if (r < 12)
            z->setText(0, KD::monate.value(r + 1));
        else if (r == 13)
            z->setText(0, AT::k_txt_total());
        for (int s = 1; s <= 3; ++s)
            z->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
    }
    liste->headerItem()->setText(0, QString());
    for (int s = 1; s <= 3; ++s)
        liste->headerItem()->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
}

// --- The computation ---

KAVELO_daten* Haushalts_auswertung::speicher() const
{
    // The copy wins as long as it exists; once lade_neues_jahr has dropped it, the year is looked
    // up by its number. The lookup is repeated at each call, so a caller should check the pointer
    // for null, use it for one operation and not store it.
    if (kopie_)
        return kopie_.get();
    const int slot = Dienstprogramme::lade_neue_haushaltsdaten(false, geladenes_jahr_);
    auto& jahre = Felder_dim::haushalts_daten;
    return slot >= 0 && slot < static_cast<int>(jahre.size()) ? jahre[static_cast<std::size_t>(slot)].get() : nullptr;
}

// Runs at construction and again after a change of the working year. uebernehme_daten has to come
// first, since speicher() answers from the copy made there.
void Haushalts_auswertung::initialisiere_fenster()
{
    uebernehme_daten();
    using listen_spalten::Art;
    using listen_spalten::Spalte;
    const Spalte monat{.name = QStringLiteral("monat"), .kopf = AT::k_txt_monat(), .gibt_nach = true};
    const Spalte differenz{
        .name = QStringLiteral("differenz"), .kopf = Depot_konto_texte::k_txt_Differenz(), .art = Art::betrag};
    listen_spalten::beschreiben(
        anzeige[0], {monat, {.name = QStringLiteral("ist"), .kopf = AT::K_txt_ist(), .art = Art::betrag},
                     {.name = QStringLiteral("soll"), .kopf = AT::k_txt_soll(), .art = Art::betrag}, differenz});
    listen_spalten::beschreiben(
        anzeige[1],
        {monat, {.name = QStringLiteral("einnahmen"), .kopf = AT::k_txt_einnahmen(), .art = Art::betrag},
         {.name = QStringLiteral("ausgaben"), .kopf = AT::k_txt_ausgaben(), .art = Art::betrag}, differenz});
    // Filling the currency box and resetting the year box change their current rows, which would
    // otherwise run waehrungs_anzeige_Change and lade_neues_jahr in the middle of the setup.
    belegt_ = true;
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(waehrungs_anzeige, p);
    if (KAVELO_daten* s = speicher())
        anzeige_waehrung = s->haushalts_waehrung;
    // The row is found by code: the pop-up lists the currencies by kind, not in table order.
    Fensterbearbeitung::waehrung_waehlen(waehrungs_anzeige, anzeige_waehrung);
    // Row 0 goes with the copy just taken, so the remembered row and the box are set to it
    // together.
    gewaehltes_jahr = 0;
    auflistungsjahr->setCurrentIndex(0);
    belegt_ = false;
}

// Refills the item box from the year shown, then computes the first list once by an explicit call.
// belegt_ holds back the box's own signals, as filling and selecting could each start the
// computation. An empty box gives row -1, at which belege_mit_daten leaves the list as it is.
void Haushalts_auswertung::posten_fuellen()
{
    KAVELO_daten* s = speicher();
    if (!s)
        return;
    belegt_ = true;
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, -1, *s, Auswahl);
    Auswahl->setCurrentIndex(Auswahl->count() > 0 ? 0 : -1);
    belegt_ = false;
    belege_mit_daten(Auswahl->currentIndex());
}

void Haushalts_auswertung::uebernehme_daten()
{
    kopie_ = std::make_unique<KAVELO_daten>();
    kopie_->kontovorschau_flag = true;
    Felder_dim::klasse.hole_daten(*Felder_dim::haushalts_daten.front(), *kopie_, 9);
    // Has to be set before the lists are filled, because both computations take the last month as
    // an argument.
    maximaler_monat = heutiger_monat();
    posten_fuellen();
    belege_aus_ein();
}

namespace {

// List column s takes value s - 1, since column 0 holds the month name. The blank row 12 is
// skipped. The italic mark is applied to the month rows alone, so the total keeps its font.
void liste_schreiben(QTreeWidget* liste, const HA::Liste& werte)
{
    const QChar k = komma();
    for (int r = 0; r < 14; ++r) {
        if (r == 12)
            continue;
        QTreeWidgetItem* z = liste->topLevelItem(r);
        if (!z)
            continue;
        const HA::Zeile& w = werte[static_cast<std::size_t>(r)];
        for (int s = 1; s <= 3; ++s) {
            z->setText(s, HA::zelle(w.werte[static_cast<std::size_t>(s - 1)], k));
            if (r < 12) {
                QFont f = liste->font();
                f.setItalic(w.kursiv);
                z->setFont(s, f);
            }
        }
    }
}

} // namespace

// The row is remembered in gewaehlter_typ because the exports and reports take the item's name
// from there. Without a row or without data the method returns before that, and the list keeps its
// former cells.
void Haushalts_auswertung::belege_mit_daten(int posten)
{
    if (posten < 0)
        return;
    KAVELO_daten* s = speicher();
    if (!s)
        return;
    gewaehlter_typ = posten;
    liste_schreiben(anzeige[0], HA::soll_ist(*s, posten, anzeige_waehrung, maximaler_monat));
}

void Haushalts_auswertung::belege_aus_ein()
{
    if (KAVELO_daten* s = speicher())
        liste_schreiben(anzeige[1], HA::einnahmen_ausgaben(*s, anzeige_waehrung, maximaler_monat));
}

// The load is tried before anything is changed: when it fails, a message appears and both the copy
// and gewaehltes_jahr are still in place, so speicher() goes on answering with the previous data.
void Haushalts_auswertung::lade_neues_jahr(int zeile)
{
    if (zeile == gewaehltes_jahr || zeile < 0)
        return;
    const int jahr = aktuelles_jahr - zeile;
    const int slot = Dienstprogramme::lade_neue_haushaltsdaten(true, jahr);
    if (slot < 0) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(KD::fehler_nr_keine_datei()));
        return;
    }
    gewaehltes_jahr = zeile;
    // The year's own data from now on, read only; the window's copy is given up.
    kopie_.reset();
    // A negative year number is taken without its sign, so -2023 becomes 2023. A 0 would be no key
    // for the later lookups in speicher(), so the requested year stands in for it.
    geladenes_jahr_ = std::abs(Felder_dim::haushalts_daten[static_cast<std::size_t>(slot)]->gueltiges_jahr);
    if (geladenes_jahr_ == 0)
        geladenes_jahr_ = jahr;
    // Another year counts with its twelve months; row 0, the current year, ends at the month
    // reached today.
    maximaler_monat = 12;
    if (gewaehltes_jahr == 0)
        maximaler_monat = heutiger_monat();
    posten_fuellen();
    belege_aus_ein();
}

// --- Control handlers ---

void Haushalts_auswertung::waehrungs_anzeige_Change()
{
    const QString code = Fensterbearbeitung::gewaehlte_waehrung(waehrungs_anzeige);
    if (code == anzeige_waehrung)
        return;
    // Both lists are refilled, not just the visible one, because turning the page computes
    // nothing.
    anzeige_waehrung = code;
    belege_mit_daten(Auswahl->currentIndex());
    belege_aus_ein();
}

// The item box concerns the comparison page alone and is switched off on the other. The shared
// menu entries are touched only while this window is active, as it would otherwise overwrite what
// the window in front has set.
void Haushalts_auswertung::TabPanel1_Change(int seite)
{
    Auswahl->setEnabled(seite == 0);
    if (isActiveWindow())
        Event_EnableMenuItems();
}


// --- Menus ---

void Haushalts_auswertung::menues_verbinden()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    for (int i = 0; i < 2; ++i)
        m->fenster_eintrag(this, QStringLiteral("sub_men_speichern_als"), i,
                           [this, i] { _sub_men_speichern_als_Action(i); });
    m->fenster_export(this, [this](int i) { _sub_men_export_Action(i); });
    schale_.menue_freigabe([this, m] { Event_EnableMenuItems(m); });
}

void Haushalts_auswertung::Event_EnableMenuItems() { Event_EnableMenuItems(Fenster_menue::aktuell()); }

void Haushalts_auswertung::Event_EnableMenuItems(Fenster_menue* m)
{
    if (!m)
        return;
    // The entry of all items exists also before record formats fill the export submenu.
    m->export_eintraege_mindestens(2);
    // Records that the shared entries are altered from here on; menue_zurueckgeben does nothing
    // without this mark.
    menue_geliehen_ = true;
    const bool erste_seite = TabPanel1->currentIndex() == 0;
    const auto setzen = [m](const QString& name, int index, const QString& text, bool sichtbar, bool an) {
        QAction* a = m->eintrag(name, index);
        if (!a)
            return;
        if (!text.isEmpty())
            a->setText(text);
        a->setVisible(sichtbar);
        a->setEnabled(an);
    };
    const QString einer = HT::k_txt_ausgewaehlter_haushaltsposten_exportieren();
    const QString alle = HT::k_txt_alle_haushaltsposten_exportieren();
    if (QAction* a = m->eintrag(QStringLiteral("MenDatenExport")))
        a->setEnabled(true);
    if (QAction* a = m->eintrag(QStringLiteral("men_speichern_als")))
        a->setEnabled(true);
    setzen(QStringLiteral("sub_men_export"), 0, einer, true, true);
    setzen(QStringLiteral("sub_men_export"), 1, alle, true, erste_seite);
    // Two entries are used here. Further ones are hidden and disabled, and the first index without
    // an entry ends the loop.
    for (int i = 2; QAction* a = m->eintrag(QStringLiteral("sub_men_export"), i); ++i) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    setzen(QStringLiteral("sub_men_speichern_als"), 0, einer, true, true);
    setzen(QStringLiteral("sub_men_speichern_als"), 1, alle, true, erste_seite);
}

// The shared entries get back the texts and the visibility the other windows expect.
void Haushalts_auswertung::menue_zurueckgeben() { menue_zurueckgeben(Fenster_menue::aktuell()); }

// Losing the activation and being destroyed both lead here. The flag lets the first call restore
// the entries and makes the second one return, so that texts set by another window in between are
// not overwritten.
void Haushalts_auswertung::menue_zurueckgeben(Fenster_menue* m)
{
    if (!m || !menue_geliehen_)
        return;
    menue_geliehen_ = false;
    m->export_eintraege_zuruecksetzen();
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_speichern_als"), 0))
        a->setText(Menuekonstanten::k_txt_text_speichern_mit_75_Zeichen());
    if (QAction* a = m->eintrag(QStringLiteral("sub_men_speichern_als"), 1))
        a->setText(Menuekonstanten::k_txt_text_komplett_speichern());
}

void Haushalts_auswertung::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_EnableMenuItems();
        else
            menue_zurueckgeben();
    }
    QWidget::changeEvent(e);
}

bool Haushalts_auswertung::_sub_men_export_Action(int index)
{
    export_(index);
    return false;
}

bool Haushalts_auswertung::_sub_men_speichern_als_Action(int index)
{
    if (index == 1)
        asc_ausgabe_gesamt();
    else
        asc_ausgabe_posten();
    return false;
}

// --- Exports and reports ---

void Haushalts_auswertung::export_(int art)
{
    if (art == 0)
        einzel_posten_export();
    else if (art == 1)
        sammel_posten_export();
}

void Haushalts_auswertung::einzel_posten_export()
{
    KAVELO_daten* s = speicher();
    if (!s)
        return;
    // The comparison gives 0 or 1, which is the index of the list on the page in front. Its cells
    // are exported as displayed, without a new computation.
    const QTreeWidget* l = anzeige[static_cast<std::size_t>(TabPanel1->currentIndex() == 1)];
    HA::speichere_daten(HA::einzel_posten_export(s->b_typ_out(KD::k_haus, gewaehlter_typ, 0), listbox_inhalt(l),
                                                 maximaler_monat),
                        QStringLiteral("export.asc"));
}

void Haushalts_auswertung::sammel_posten_export()
{
    // The lists show a single item at a time, so the export of all items is computed from the year
    // data and not read from the cells.
    if (KAVELO_daten* s = speicher())
        HA::speichere_daten(HA::sammel_posten_export(*s, anzeige_waehrung, maximaler_monat, komma()),
                            QStringLiteral("export.asc"));
}

void Haushalts_auswertung::asc_ausgabe_gesamt()
{
    KAVELO_daten* s = speicher();
    if (!s)
        return;
    HA::Bericht b;
    b.waehrung = anzeige_waehrung;
    b.maximaler_monat = maximaler_monat;
    b.jahr = jahr_gezeigt();
    // The column titles are read from the first list's header, so the report carries the same
    // words as the page.
    b.koepfe = listbox_inhalt(anzeige[0]).koepfe;
    b.zeilen_pro_seite = Felder_dim::seiten_zeilen_fuer_datei;
    b.komma = komma();
    HA::speichere_daten(HA::asc_ausgabe_gesamt(*s, b), QStringLiteral("export.asc"));
}

void Haushalts_auswertung::asc_ausgabe_posten()
{
    KAVELO_daten* s = speicher();
    if (!s)
        return;
    // Title and cells follow the page in front: the income and expense page is titled by the year,
    // the comparison page by the item's name and the year.
    const bool zweite = TabPanel1->currentIndex() == 1;
    const QString titel = zweite ? HA::titel_ein_aus(jahr_gezeigt())
                                 : HA::titel_posten(s->b_typ_out(KD::k_haus, gewaehlter_typ, 0), jahr_gezeigt());
    HA::speichere_daten(HA::asc_ausgabe_posten(titel, listbox_inhalt(anzeige[zweite ? 1 : 0]), maximaler_monat,
                                               anzeige_waehrung),
                        QStringLiteral("export.asc"));
}
