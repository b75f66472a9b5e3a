/*
 * Drives the listing window: its controls become an Auswahl and a Zeitraum_wahl, lauf turns these
 * into rows, and zeigen_tabelle shows them through modell_, which reads the table kept in lauf.
 * Choosing a year, a listing kind or an item refills the controls that depend on it, in that
 * order, from the data speicher() finds for the chosen year. Two flags guard the traffic:
 * lauf.kein_schliessen_flag() turns away new listings, exports and closing while work runs, and
 * update_flag_ keeps the selection and scroll bar handlers quiet while the table is rebuilt. On
 * each change of activation the window also adjusts the shared menu and shows or hides its search
 * window.
 */
#include "ui/listings/auflistung.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/listings/auflistungs_auswahl.h"
#include "core/listings/auto_kosten.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/zeilen_tabelle.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/import/neues_importformat.h"
#include "ui/listings/such_fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace AT = Auflistungs_texte;
namespace KD = Konstanten_definitionen;
namespace MK = Menuekonstanten;
using namespace Auflistungen;

namespace {
// How far a further listing window opens from one at its place: about a title bar.
constexpr int k_versatz = 24;
} // namespace

// Answers from the table's parallel vectors: zentriert and fett go by row, ausrichtung by column.
// They may be shorter than the table, so each access is checked against the size first.
QVariant Auflistungs_modell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid())
        return {};
    if (rolle == Qt::DisplayRole)
        return t_.zelle(index.row(), index.column());
    if (rolle == Qt::TextAlignmentRole) {
        // Centring a row touches its first cell alone. The other cells follow their column's
        // alignment, and a column beyond the end of ausrichtung gets k_standard, which ends up
        // left. With three entries in ausrichtung, column 3 fails 3 < 3 and stands left.
        const bool mitte = index.column() == 0 && index.row() < static_cast<int>(t_.zentriert.size())
                           && t_.zentriert[static_cast<std::size_t>(index.row())];
        const int a = mitte ? k_mitte
                      : index.column() < static_cast<int>(t_.ausrichtung.size())
                          ? t_.ausrichtung[static_cast<std::size_t>(index.column())]
                          : k_standard;
        const Qt::Alignment waagrecht = a == k_rechts ? Qt::AlignRight : a == k_mitte ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(waagrecht | Qt::AlignVCenter);
    }
    // A bold row is bold across all columns unless fett_nur_erste_spalte limits it to column 0.
    if (rolle == Qt::FontRole && index.row() < static_cast<int>(t_.fett.size())
        && t_.fett[static_cast<std::size_t>(index.row())] && (!t_.fett_nur_erste_spalte || index.column() == 0)) {
        // Bold is the one attribute set here; the standard item delegate resolves this font
        // against the view's own, so family and size still follow the list.
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

QVariant Auflistungs_modell::headerData(int spalte, Qt::Orientation o, int rolle) const
{
    if (o == Qt::Horizontal && rolle == Qt::DisplayRole)
        return t_.koepfe().value(spalte);
    // Headings stand as their columns' cells: a heading cut where its column is narrow keeps its start.
    if (o == Qt::Horizontal && rolle == Qt::TextAlignmentRole) {
        // Right-aligned columns alone get a right-aligned heading; a centred column's heading
        // stands left.
        const bool rechts = spalte < static_cast<int>(t_.ausrichtung.size())
                            && t_.ausrichtung[static_cast<std::size_t>(spalte)] == k_rechts;
        return QVariant::fromValue((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return QAbstractTableModel::headerData(spalte, o, rolle);
}

// Registers how Fensterbearbeitung creates a listing window. The lambda reads
// schalter_fuer_anzeige when it is called, not when it is registered, so a caller sets that switch
// before opening a window.
void Auflistung::fabrik_einrichten()
{
    Fensterbearbeitung::auflistungs_fabrik_setzen(
        [] { return new Auflistung(Felder_dim::schalter_fuer_anzeige == KD::k_haus); });
}

// Opens a listing window for the fixed costs and fills it without the user's controls: the fields
// that auflistung_ausfuehren would derive from an Auswahl are written straight into lauf, then
// mache_auflistung builds the table from them.
void Auflistung::fixe_kosten_auflisten(std::unique_ptr<KAVELO_daten> kopie)
{
    // Must precede the opening, since the factory reads this switch to choose between household
    // and account mode.
    Felder_dim::schalter_fuer_anzeige = KD::k_haus;
    Fensterbearbeitung::oeffne_auflistungsfenster();
    auto& liste = Felder_dim::alle_auflistungs_fenster;
    // The opening call hands back no pointer, so the window is taken from the end of the list; the
    // cast yields null if something other than an Auflistung stands there.
    auto* f = liste.empty() ? nullptr : dynamic_cast<Auflistung*>(liste.back());
    if (!f || !kopie)
        return;
    // lauf takes ownership of the copy, so the data lives as long as the window.
    f->lauf.fixe_kosten_kopie = std::move(kopie);
    // Unchecking fires the toggled handler, which folds away the selection area. The triangle is
    // hidden afterwards, so the user cannot unfold controls that do not match this listing.
    f->DisclosureTriangle1->setChecked(false);
    f->DisclosureTriangle1->setVisible(false);
    f->auflistungstext->setVisible(false);
    f->update();
    f->lauf.waehrungs_wahl = KD::anzeige_waehrung;
    f->gewaehltes_jahr_ = 0;
    f->lauf.gewaehltes_jahr = 0;
    f->lauf.typ_der_auflistung = k_postensummen;
    f->lauf.auflistungs_art = KD::k_haus;
    f->lauf.zeitraum.start_monat = 1;
    f->lauf.zeitraum.end_monat = 12;
    f->lauf.summen_daten_flag = true;
    f->lauf.postensummen_verfuegbar_flag = true;
    f->mache_auflistung();
    // Comes after mache_auflistung because zeigen_tabelle sets the window title from lauf.titel
    // and would overwrite this one.
    f->setWindowTitle(AT::k_txt_titel_haushaltsauswertung());
}

// Looks the year up on each call instead of keeping a pointer, so a change of gewaehltes_jahr_
// takes effect at once. The result can be null, and the methods that fill the lists test for it.
KAVELO_daten* Auflistung::speicher() const { return jahres_daten(gewaehltes_jahr_); }

// Builds the controls, fills them, connects them and then chooses the mode. Filling before
// connecting matters: setting the text of von, for instance, would otherwise switch the period to
// from/to.
Auflistung::Auflistung(bool haus_modus) : QWidget(nullptr, Qt::Window)
{
    // Closing destroys the window, so the destructor is where its registrations end; a pointer to
    // it must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AT::k_txt_titel_auflistungsfenster());
    jahr_ = Dienstprogramme::laufendes_jahr();
    // Starts with the year of the first loaded household data, or the current year when none is
    // loaded.
    gewaehltes_jahr_ = !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten[0]
                           ? Felder_dim::haushalts_daten[0]->gueltiges_jahr
                           : jahr_;

    auto* fuer = new QGroupBox(AT::k_txt_Auflistung_fuer(), this);
    haus_list = new QRadioButton(AT::k_txt_haushalt_w(), fuer);
    konto_list = new QRadioButton(AT::k_txt_konto_w(), fuer);
    Auflistungsart = new QTreeWidget(fuer);
    Auflistungsart->setHeaderLabels({AT::k_txt_auflistungsart()});
    Auflistungsart->setRootIsDecorated(false);
    auflistungstyp = new QTreeWidget(fuer);
    listen_spalten::schrift_folgen({Auflistungsart, auflistungstyp}, listen_spalten::Schrift::auswahl);
    auto* fg = new QGridLayout(fuer);
    fg->addWidget(haus_list, 0, 0);
    fg->addWidget(konto_list, 0, 1);
    fg->addWidget(Auflistungsart, 1, 0);
    fg->addWidget(auflistungstyp, 1, 1);

    auto* zeitraum = new QGroupBox(AT::k_txt_Zeitraum_der_Auflistung(), this);
    gesamtes_jahr = new QRadioButton(AT::k_txt_gesamtes_Jahr(), zeitraum);
    fuer_monat = new QRadioButton(AT::k_txt_fuer_monat(), zeitraum);
    von_bis = new QRadioButton(AT::k_txt_von(), zeitraum);
    // The three year boxes keep fixed roles: 0 is the year whose data is listed, 1 the from-year
    // and 2 the to-year.
    for (auto& c : auflistungsjahr)
        c = new QComboBox(zeitraum);
    monat = new QComboBox(zeitraum);
    for (int m = 1; m <= 12; ++m)
        monat->addItem(KD::monate.value(m));
    // Today, or the working year's own date while the clock lies before that year.
    const int heute_datum = Dienstprogramme::laufendes_datum();
    // The month is the third and fourth digit from the right: 20240315 / 100 is 202403, % 100 is
    // 3, and the entry index is 2. The clamp keeps the index within the twelve entries.
    monat->setCurrentIndex(std::clamp(heute_datum / 100 % 100, 1, 12) - 1);
    von = new QLineEdit(zeitraum);
    bis = new QLineEdit(zeitraum);
    von->setMaxLength(5);
    bis->setMaxLength(5);
    // Today's day and month, in the system's date order.
    const QString heute = Felder_dim::datumf->datum_zu_textdatum(heute_datum);
    // Cuts the year off the date text: from the end if the year stands last (15.03.2024 gives
    // 15.03), from the front if it stands first (2024-03-15 gives 03-15). The five characters
    // match the maximum length of both fields.
    von->setText(Felder_dim::jahres_index != 0 ? heute.left(5) : heute.right(5));
    fuer_monat->setChecked(true);
    waehrungs_anzeige = new QComboBox(zeitraum);
    auto* zg = new QGridLayout(zeitraum);
    zg->addWidget(new QLabel(AT::k_txt_im_jahr(), zeitraum), 0, 0);
    zg->addWidget(auflistungsjahr[0], 0, 1);
    zg->addWidget(gesamtes_jahr, 1, 0);
    zg->addWidget(fuer_monat, 2, 0);
    zg->addWidget(monat, 2, 1);
    zg->addWidget(von_bis, 3, 0);
    zg->addWidget(von, 3, 1);
    zg->addWidget(auflistungsjahr[1], 3, 2);
    zg->addWidget(new QLabel(AT::k_txt_bis(), zeitraum), 4, 0);
    zg->addWidget(bis, 4, 1);
    zg->addWidget(auflistungsjahr[2], 4, 2);
    zg->addWidget(new QLabel(AT::k_txt_in_Waehrung(), zeitraum), 5, 0);
    zg->addWidget(waehrungs_anzeige, 5, 1, 1, 2);

    auflistung_ausfuehren_button = new QPushButton(AT::k_txt_Auflistung_ausfuehren(), this);
    auflistung_ausfuehren_button->setDefault(true);
    abbruch = new QPushButton(AT::k_txt_Auflistungsende(), this);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(auflistung_ausfuehren_button);
    knoepfe->addWidget(abbruch);

    // The model works on lauf's own table, so after lauf has rebuilt it modell_->neu() is needed
    // before the view shows the new rows.
    modell_ = new Auflistungs_modell(lauf.tabelle, this);
    anzeige = new Zeilen_tabelle(this);
    listen_spalten::nicht_seitwaerts_rollen(anzeige);
    anzeige->setModel(modell_);
    anzeige->setSelectionBehavior(QAbstractItemView::SelectRows);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setEditTriggers(QAbstractItemView::NoEditTriggers);
    anzeige->verticalHeader()->hide();
    anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    listen_linien::aus_einstellungen(anzeige);
    listen_spalten::zeilen_hoehe_folgen(anzeige);
    // Column widths are measured in the list's font, hence the callback that computes them again.
    listen_spalten::schrift_folgen({anzeige}, listen_spalten::Schrift::liste, [this] { spalten_breiten(); });
    anzeige->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    anzeige->horizontalHeader()->setStretchLastSection(false);
    anzeige->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A scroll bar of its own for sums tables: its steps are value columns, not pixels. The range
    // set here is provisional; summen_position replaces the maximum to suit the table.
    ScrollBar2 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar2->setRange(0, 12);
    ScrollBar2->setSingleStep(1);
    ScrollBar2->hide();

    auswahl_bereich = new QWidget(this);
    auto* oben = new QHBoxLayout(auswahl_bereich);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->addWidget(fuer, 3);
    oben->addWidget(zeitraum, 2);
    oben->addLayout(knoepfe);
    DisclosureTriangle1 = new QToolButton(this);
    DisclosureTriangle1->setCheckable(true);
    DisclosureTriangle1->setChecked(true);
    DisclosureTriangle1->setArrowType(Qt::DownArrow);
    DisclosureTriangle1->setAutoRaise(true);
    connect(DisclosureTriangle1, &QToolButton::toggled, this, [this](bool offen) {
        DisclosureTriangle1->setArrowType(offen ? Qt::DownArrow : Qt::RightArrow);
        auswahl_bereich->setVisible(offen);
    });
    auto* v = new QVBoxLayout(this);
    // Without a current menu the window simply has no menu bar; the same test guards the menu
    // entries further down.
    if (Fenster_menue* m = Fenster_menue::aktuell())
        v->setMenuBar(m->menueleiste(this));
    auflistungstext = new QLabel(Menuekonstanten::k_txt_auflistung(), this);
    auto* dreieck = new QHBoxLayout;
    dreieck->addWidget(DisclosureTriangle1);
    dreieck->addWidget(auflistungstext);
    dreieck->addStretch();
    v->addLayout(dreieck);
    v->addWidget(auswahl_bereich);
    v->addWidget(anzeige, 1);
    v->addWidget(ScrollBar2);

    for (auto* c : auflistungsjahr)
        jahre_fuellen(c, Felder_dim::w_erstes_jahr, false);
    auflistungsjahr[0]->setCurrentText(QString::number(gewaehltes_jahr_));
    // The to-year stays locked until an end date is typed; the textChanged handler of bis unlocks
    // it and locks it again when the field is emptied.
    auflistungsjahr[2]->setEnabled(false);
    waehrungs_anzeige->addItem(AT::k_txt_alle_waehrungen(), QString());
    Fensterbearbeitung::Popup w;
    Fensterbearbeitung::waehrungs_pop_up_belegen(w);
    for (const auto& z : w.zeilen) {
        if (z.trenner)
            waehrungs_anzeige->insertSeparator(waehrungs_anzeige->count());
        else
            waehrungs_anzeige->addItem(z.text.trimmed(), z.tag);
    }

    // One connection serves both radio buttons: they exclude each other, so choosing konto_list
    // switches haus_list off and arrives here with an = false.
    connect(haus_list, &QRadioButton::toggled, this, [this](bool an) { initialisiere(an); });
    connect(Auflistungsart, &QTreeWidget::currentItemChanged, this, [this] { art_gewaehlt(); });
    // Subitems are read when an item is opened, not when the list is filled. Children already
    // present are left alone, which prevents duplicates.
    connect(auflistungstyp, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0 || !speicher())
            return;
        for (const auto& z : unterposten_zeilen(*speicher(), item->data(0, Qt::UserRole).toString())) {
            auto* kind = new QTreeWidgetItem(item, {z.text});
            kind->setData(0, Qt::UserRole, z.tag);
        }
    });
    // Removes the children again, so the next opening reads them anew. takeChildren gives up
    // ownership, so they have to be deleted here.
    connect(auflistungstyp, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); });
    // A month chosen lists that month; a date typed lists from/to.
    connect(monat, &QComboBox::currentIndexChanged, this, [this] { fuer_monat->setChecked(true); });
    connect(von, &QLineEdit::textChanged, this, [this] { von_bis->setChecked(true); });
    connect(bis, &QLineEdit::textChanged, this, [this](const QString& text) {
        von_bis->setChecked(true);
        auflistungsjahr[2]->setEnabled(!text.isEmpty());
    });
    // The from/to years begin with the chosen item's first year; the to-year not before the
    // from-year. A year the user picks there chooses the from/to period.
    connect(auflistungstyp, &QTreeWidget::currentItemChanged, this, [this] { posten_jahre(); });
    // activated reports a user's choice and not a change made by code, so the refills in
    // posten_jahre do not switch the period to from/to.
    connect(auflistungsjahr[1], &QComboBox::activated, this, [this] {
        jahre_fuellen(auflistungsjahr[2], auflistungsjahr[1]->currentText().trimmed().toInt(), true);
        von_bis->setChecked(true);
    });
    connect(auflistungsjahr[2], &QComboBox::activated, this, [this] { von_bis->setChecked(true); });
    // textActivated likewise ignores setCurrentText, so lade_anderes_jahr can put the old year
    // back without calling itself.
    connect(auflistungsjahr[0], &QComboBox::textActivated, this, &Auflistung::lade_anderes_jahr);
    connect(auflistung_ausfuehren_button, &QPushButton::clicked, this, &Auflistung::auflistung_ausfuehren);
    connect(abbruch, &QPushButton::clicked, this, &QWidget::close);
    connect(anzeige, &QWidget::customContextMenuRequested, this, &Auflistung::kontextmenue);
    // A double click passes 1, as the context menu's detail entry does; a mere selection passes 2.
    connect(anzeige, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (auto b = lauf.lade_einen_datensatz(i.row()))
            Fensterbearbeitung::daten_fuer_postendatenfenster(slot_, b, 1, i.row());
    });
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(anzeige->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { auswahl_geaendert(); });
    // summen_position moves this scroll bar itself, so update_flag_ is tested to keep it from
    // calling itself again. For other tables the bar has no effect.
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] {
        if (lauf.postensummen_verfuegbar_flag && !update_flag_)
            summen_position();
    });

    if (Fenster_menue* m = Fenster_menue::aktuell()) {
        // The work runs after the menu has let go of the entry, which the export submenu
        // may rebuild meanwhile.
        m->fenster_export(this, [this](int i) { QTimer::singleShot(0, this, [this, i] { exportieren(i); }); });
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
        m->fenster_eintrag(this, QStringLiteral("Men_suchen"), -1, [this] { zeige_such_fenster(); });
        // Submenu entry 0 saves with a width of 75 characters, entry 1 with 132;
        // Event_EnableMenuItems sets texts and states by the same indices.
        for (int i = 0; i < 2; ++i)
            m->fenster_eintrag(this, QStringLiteral("sub_men_speichern_als"), i,
                               [this, i] { speichern_als(i == 0 ? 75 : 132); });
        m->fenster_eintrag(this, QStringLiteral("DateiDrucken"), -1, [this] { drucken(); });
    }

    such_fenster = new Such_fenster(this);
    such_fenster->hide();
    slot_ = Fensterbearbeitung::melde_fenster_an(QStringLiteral("auli"));
    haus_list->setChecked(haus_modus);
    konto_list->setChecked(!haus_modus);
    // Called explicitly because in account mode haus_list stays unchecked, sends no toggled
    // signal, and the lists would remain empty.
    initialisiere(haus_modus);
    resize(900, 600);
    // Centred; a further listing a step below and right of one standing there, so that none
    // covers another wholly.
    for (bool belegt = true; belegt;) {
        // Each hit raises stufe_ and forces another pass, since a window already checked may stand
        // at the new step. With listings at steps 0 and 1 the new one ends at 2, shifted by 48
        // pixels each way. Steps of closed listings become free again.
        belegt = false;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<Auflistung*>(t); l && l != this && l->isVisible() && l->stufe_ == stufe_) {
                ++stufe_;
                belegt = true;
            }
    }
    fenster_einpassen::mittig(this, QPoint(k_versatz, k_versatz) * stufe_);
}

Auflistung::~Auflistung()
{
    // The rows live in lauf, which goes before the child widgets: the list lets go of them first.
    anzeige->setModel(nullptr);
    // Gives back the slot taken in the constructor and removes the window from the listing windows
    // by its number.
    Fensterbearbeitung::melde_fenster_ab(slot_);
    Fensterbearbeitung::schliesse_auflistungs_fenster(nummer_);
}

// Refills a year box in three moves: its contents are read into a Popup, the years from
// niedrigstes up to the later of jahr_ and the chosen year are worked in, and the result is
// written back. The blocker keeps the changing index from reaching listeners.
void Auflistung::jahre_fuellen(QComboBox* c, int niedrigstes, bool behalten)
{
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(c);
    Fensterbearbeitung::pop_ups_mit_jahr_belegen(p, std::max(jahr_, gewaehltes_jahr_), niedrigstes, behalten);
    const QSignalBlocker still(c);
    Fensterbearbeitung::popup_fuellen(c, p);
}

// Limits the from/to years to those in which the chosen item existed, judged by the date it was
// first set up. Without an item or without data for the year the boxes stay as they are.
void Auflistung::posten_jahre()
{
    QTreeWidgetItem* item = auflistungstyp->currentItem();
    KAVELO_daten* d = speicher();
    if (!item || !d)
        return;
    const bool konto = konto_list->isChecked();
    const int typ = konto ? KD::k_konto : KD::k_haus;
    // The part of the tag before the comma is the item's number in hexadecimal: 1A,2 gives 1A,
    // that is 26. A subitem therefore counts by that first part too.
    const int p = d->nr_zu_index(typ, item->data(0, Qt::UserRole).toString().section(QLatin1Char(','), 0, 0).toInt(nullptr, 16));
    const double datum = d->monat_out_bin(
        typ, p, konto ? KD::k_pos_kto_erstes_einrichtungs_datum : KD::k_pos_haus_erstes_einrichtungs_datum, QString());
    // The date carries the year in front: 20190401 / 10000 is 2019. A date of 0 gives year 0,
    // which the maximum lifts to the first year the program knows.
    const int niedrigstes = std::max(static_cast<int>(datum / 10000), Felder_dim::w_erstes_jahr);
    jahre_fuellen(auflistungsjahr[1], niedrigstes, true);
    // Needs the from-year box already refilled, because its current text is the lower limit here.
    jahre_fuellen(auflistungsjahr[2], auflistungsjahr[1]->currentText().trimmed().toInt(), true);
}

// Refills the listing kinds for the mode and then the items. art_gewaehlt asks haus_list and not
// this parameter, so the radio button must already match haus_modus when this runs.
void Auflistung::initialisiere(bool haus_modus)
{
    Auflistungsart->clear();
    for (const auto& z : art_zeilen(haus_modus)) {
        auto* item = new QTreeWidgetItem(Auflistungsart, {z.text});
        item->setData(0, Qt::UserRole, z.tag.toInt());
    }
    auflistungstyp->setHeaderLabels({haus_modus ? KD::k_txt_haushaltstyp() : allgemeine_text_definitionen::k_txt_konto()});
    Auflistungsart->setCurrentItem(Auflistungsart->topLevelItem(0));
    // Also covers an empty list of kinds, where no item becomes current: the items are then
    // cleared and locked.
    art_gewaehlt();
}

// Decides by the listing code which items can be chosen. Kinds that need no item, and a year
// without data, leave the item list empty and disabled.
void Auflistung::art_gewaehlt()
{
    QTreeWidgetItem* art = Auflistungsart->currentItem();
    const int code = art ? art->data(0, Qt::UserRole).toInt() : -1;
    KAVELO_daten* d = speicher();
    const bool haus = haus_list->isChecked();
    // In household mode codes 1 and 2 offer the same items; code 1 alone lets them be opened down
    // to their subitems.
    if (d && haus && (code == 1 || code == 2))
        posten_fuellen(posten_zeilen(*d, KD::k_haus), code == 1);
    else if (d && haus && typ_fuer_haushaltscode(code) == k_autodaten)
        posten_fuellen(autoposten_zeilen(*d), false);
    else if (d && !haus && code == 0)
        posten_fuellen(posten_zeilen(*d, KD::k_konto), false);
    else {
        auflistungstyp->clear();
        auflistungstyp->setEnabled(false);
    }
}

void Auflistung::posten_fuellen(const std::vector<Auswahl_zeile>& zeilen, bool mit_unterposten)
{
    // Read before clear(), which deletes the item it comes from.
    const QString vorher = auflistungstyp->currentItem()
                               ? auflistungstyp->currentItem()->data(0, Qt::UserRole).toString()
                               : QString();
    auflistungstyp->clear();
    auflistungstyp->setEnabled(true);
    auflistungstyp->setRootIsDecorated(mit_unterposten);
    QTreeWidgetItem* wahl = nullptr;
    for (const auto& z : zeilen) {
        auto* item = new QTreeWidgetItem(auflistungstyp, {z.text});
        item->setData(0, Qt::UserRole, z.tag);
        if (z.kursiv) {
            QFont f = item->font(0);
            f.setItalic(true);
            item->setFont(0, f);
        }
        // The items have no children yet, so the expand arrow must be forced; otherwise there
        // would be nothing to click and the itemExpanded handler would not run.
        if (mit_unterposten)
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // Keeps the choice across a refill by the number before the comma. A subitem chosen
        // earlier as 1A,2 leads back to its item 1A; with no match the first item is taken.
        if (z.tag == vorher.section(QLatin1Char(','), 0, 0))
            wahl = item;
    }
    auflistungstyp->setCurrentItem(wahl ? wahl : auflistungstyp->topLevelItem(0));
}

// Switches the listing to another year while keeping kind and item where possible. The table on
// show is left as it is until the next listing is run.
void Auflistung::lade_anderes_jahr(const QString& text)
{
    const int jahr = text.toInt();
    if (jahr == gewaehltes_jahr_)
        return;
    // The data is tested before anything changes; on failure the box returns to the year still in
    // force.
    if (!jahres_daten(jahr)) {
        Dienstprogramme::fehler(KD::fehler_nr_keine_datei());
        auflistungsjahr[0]->setCurrentText(QString::number(gewaehltes_jahr_));
        return;
    }
    // Must come before initialisiere, whose lists are read through speicher() and so from this
    // year.
    gewaehltes_jahr_ = jahr;
    // Kind and item are noted now because initialisiere clears the list of kinds and may replace
    // the items.
    const int art = Auflistungsart->currentIndex().row();
    const QString tag =
        auflistungstyp->currentItem() ? auflistungstyp->currentItem()->data(0, Qt::UserRole).toString() : QString();
    initialisiere(haus_list->isChecked());
    // Making the kind current triggers art_gewaehlt, which loads the items the search below runs
    // through.
    if (art >= 0 && art < Auflistungsart->topLevelItemCount())
        Auflistungsart->setCurrentItem(Auflistungsart->topLevelItem(art));
    // The same item again when the year has it.
    const QString nummer = tag.section(QLatin1Char(','), 0, 0);
    // posten_fuellen cannot keep the choice by itself here: initialisiere passes through the first
    // kind, whose items may differ or be missing, so the number noted above is looked up again.
    for (int i = 0; !nummer.isEmpty() && i < auflistungstyp->topLevelItemCount(); ++i)
        if (auflistungstyp->topLevelItem(i)->data(0, Qt::UserRole).toString() == nummer)
            auflistungstyp->setCurrentItem(auflistungstyp->topLevelItem(i));
}

// Copies the period controls as they stand; the dates remain plain text and are not checked here.
// With neither from/to nor month chosen the whole year applies. plansummen is left to
// auflistung_ausfuehren.
Zeitraum_wahl Auflistung::zeitraum_wahl() const
{
    Zeitraum_wahl z;
    z.art = von_bis->isChecked()      ? Zeitraum_art::von_bis
            : fuer_monat->isChecked() ? Zeitraum_art::fuer_monat
                                      : Zeitraum_art::gesamtes_jahr;
    // The box counts from 0, the period from 1: index 2 is March, month 3.
    z.monat = monat->currentIndex() + 1;
    z.gewaehltes_jahr = gewaehltes_jahr_;
    z.jahr = jahr_;
    z.von = von->text();
    z.bis = bis->text();
    z.von_jahr = auflistungsjahr[1]->currentText();
    z.bis_jahr = auflistungsjahr[2]->currentText();
    return z;
}

// Takes the controls as they stand now, has lauf build the table and shows it. Unlike
// mache_auflistung, which repeats what lauf already holds, this reads the user's choice.
void Auflistung::auflistung_ausfuehren()
{
    if (lauf.kein_schliessen_flag())
        return;
    Auswahl a;
    a.haus_modus = haus_list->isChecked();
    QTreeWidgetItem* art = Auflistungsart->currentItem();
    // -1 stands for no kind chosen, as in art_gewaehlt.
    a.art = art ? art->data(0, Qt::UserRole).toInt() : -1;
    if (QTreeWidgetItem* p = auflistungstyp->currentItem()) {
        a.posten_tag = p->data(0, Qt::UserRole).toString();
        a.posten_text = p->text(0);
    }
    a.waehrungs_wahl = waehrungs_anzeige->currentData().toString();
    a.zeitraum = zeitraum_wahl();
    // The code is meaningful together with the mode, since account kinds have codes of their own;
    // hence both are tested.
    a.zeitraum.plansummen = a.haus_modus && a.art == k_haus_code_planungssummen;
    const QString fehler = lauf.auflistung_ausfuehren(a);
    zeigen_tabelle(fehler);
}

// Shows what lauf.tabelle holds and then reports fehler, if there is one. Model, scroll position,
// widths, title and menu are brought up to date together, so each method that has lauf build a
// table ends here.
void Auflistung::zeigen_tabelle(const QString& fehler)
{
    // Holds back auswahl_geaendert and the scroll bar handler while rows and position are being
    // replaced; spalten_breiten then lays out the columns once.
    update_flag_ = true;
    modell_->neu();
    // A sums table starts at its value columns' first one.
    ScrollBar2->setValue(0);
    update_flag_ = false;
    spalten_breiten();
    if (!lauf.titel.isEmpty())
        setWindowTitle(lauf.titel);
    // Bookings show their newest row, tables their first.
    if (lauf.tabelle.zeilen() > 0 && lauf.daten_verfuegbar_flag)
        anzeige->scrollToBottom();
    else
        anzeige->scrollToTop();
    // The menu follows the active window. A listing refreshed in the background leaves it alone
    // and sets it in changeEvent when it is activated.
    if (isActiveWindow())
        Event_EnableMenuItems();
    // Four characters beginning with M are an error number, such as M123, and go to the numbered
    // errors; other text is shown as it is. Reported last, when the window already shows the
    // result.
    if (fehler.startsWith(QLatin1Char('M')) && fehler.size() == 4)
        Dienstprogramme::fehler(fehler);
    else if (!fehler.isEmpty())
        meldungen::meldung(fehler);
}

namespace {

// Column widths from a width text ("70,76,0"); 0 or a missing entry hides the column.
void breiten_setzen(QTableView* liste, const QString& spalten, int anzahl)
{
    const QList<int> werte = Fensterbearbeitung::spalten_werte(spalten);
    for (int s = 0; s < anzahl; ++s) {
        const int w = werte.value(s);
        // Also called with false, which brings back columns an earlier table had hidden.
        liste->setColumnHidden(s, w <= 0);
        if (w > 0)
            liste->setColumnWidth(s, w);
    }
}

// What the listing's columns hold: a table of percentages (the car costs) shows every cell whole;
// a booking list its date and amounts whole (an amount of nine digits), its names and texts
// may be shortened, its text first.
listen_spalten::Spalten spalten_arten(const Auflistungs_tabelle& t)
{
    using listen_spalten::Art;
    const bool alle_ganz = !t.prozent_breiten.empty();
    listen_spalten::Spalten spalten;
    for (int s = 0; s < t.spalten(); ++s) {
        const bool rechts = s < static_cast<int>(t.ausrichtung.size()) && t.ausrichtung[static_cast<std::size_t>(s)] == k_rechts;
        listen_spalten::Spalte sp{.name = QString::number(s), .kopf = t.koepfe().value(s)};
        if (rechts)
            sp.art = alle_ganz ? Art::zahl : Art::betrag;
        else if (s == 0 && !alle_ganz)
            sp.art = Art::datum;
        sp.ganz = alle_ganz;
        // The column that gives way first is recognised by its heading, so a table's text column
        // must carry exactly this heading.
        sp.gibt_nach = sp.kopf == KD::k_txt_text();
        if (sp.art == Art::betrag)
            sp.mass = QStringLiteral("-123456789.99 DEM");
        spalten.push_back(sp);
    }
    return spalten;
}

} // namespace

// Chooses one of three layouts: sums tables go to summen_position, tables with percentages share
// the width by them, and booking lists get computed widths. The last two are then fitted by
// content; sums tables return before that.
void Auflistung::spalten_breiten()
{
    const Auflistungs_tabelle& t = lauf.tabelle;
    const QFont f = anzeige->font();
    // The room beside the vertical scroll bar, which long tables show.
    const int breite = anzeige->contentsRect().width() - anzeige->verticalScrollBar()->sizeHint().width();
    const bool summen = lauf.postensummen_verfuegbar_flag && t.feste_spalten > 0;
    // Sums tables are moved by ScrollBar2, so the table's own horizontal bar is switched off to
    // avoid having two.
    anzeige->setHorizontalScrollBarPolicy(summen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (!summen)
        ScrollBar2->hide();
    if (summen) {
        summen_position();
        return;
    }
    if (!t.prozent_breiten.empty()) {
        for (int s = 0; s < t.spalten(); ++s) {
            // Columns beyond the last percentage reuse it. With 40 and 20 for four columns and a
            // width of 500 the columns become 200, 100, 100 and 100 wide.
            const int prozent = t.prozent_breiten.at(
                static_cast<std::size_t>(std::min<int>(s, static_cast<int>(t.prozent_breiten.size()) - 1)));
            anzeige->setColumnHidden(s, prozent <= 0);
            if (prozent > 0)
                anzeige->setColumnWidth(s, breite * prozent / 100);
        }
    } else {
        // A booking list: the name and text columns share what the fixed ones leave.
        breiten_setzen(anzeige,
                       Fensterbearbeitung::berechne_spaltenbreite_listbox_fenster(
                           anzeige->width(), Fensterbearbeitung::Listenlayout::buchungsliste, f.family(), f.pixelSize(),
                           listen_spalten::text_breite),
                       t.spalten());
        // Has to follow breiten_setzen, which would show these columns again.
        for (int s : t.versteckte_spalten)
            anzeige->setColumnHidden(s, true);
    }
    listen_spalten::tabelle_einpassen(anzeige, spalten_arten(t));
}

// Lays out a sums table: the fixed columns stay in view while the value columns move under
// ScrollBar2. Position, visible columns and the bar's own settings are computed together and then
// applied.
void Auflistung::summen_position()
{
    const Auflistungs_tabelle& t = lauf.tabelle;
    const QFont f = anzeige->font();
    // The fixed columns and one more do not scroll: 15 columns with 2 fixed leave 15 - 2 - 1 = 12.
    // A small table is held at 0.
    const int rollend = std::max(0, t.spalten() - t.feste_spalten - 1);
    const int zellen = Fensterbearbeitung::summenspalten_breite(f.family(), f.pixelSize(), listen_spalten::text_breite);
    // The name column as wide as its heading, the short column (the currency) as its widest code.
    QString breiten = Fensterbearbeitung::berechne_listBox_summenzeilen_laenge(rollend, f.family(), f.pixelSize(),
                                                                                listen_spalten::text_breite);
    breiten = listen_spalten::mindestens(breiten, 0, listen_spalten::noetige_breite(anzeige, 0, false));
    if (t.feste_spalten > 1)
        breiten = listen_spalten::mindestens(breiten, 1, listen_spalten::noetige_breite(anzeige, 1));
    const auto p = Fensterbearbeitung::berechne_neue_summen_position(anzeige->width(), breiten, ScrollBar2->value(),
                                                                     t.feste_spalten, rollend, zellen);
    breiten_setzen(anzeige, p.spalten, t.spalten());
    // The former state is kept and put back, not simply set to false, so a caller that has already
    // set the guard does not lose it.
    const bool still = update_flag_;
    update_flag_ = true;
    ScrollBar2->setVisible(p.rollbalken);
    ScrollBar2->setEnabled(p.rollbalken);
    // The maximum goes in before the value, because a scroll bar cuts a value to its present
    // range. Lowering the maximum can itself move the bar, which the guard covers.
    ScrollBar2->setMaximum(std::max(p.maximum, 0));
    ScrollBar2->setPageStep(std::max(p.seitenschritt, 1));
    ScrollBar2->setValue(p.wert);
    update_flag_ = still;
}

// Passes the selected booking to the detail window. With no selection, or in a table of sums, the
// call still goes out with an empty booking and row 0.
void Auflistung::auswahl_geaendert()
{
    if (update_flag_)
        return;
    const QModelIndexList zeilen = anzeige->selectionModel()->selectedRows();
    buchungs_zeiger b;
    int zeile = 0;
    if (!zeilen.isEmpty() && !lauf.summen_daten_flag) {
        zeile = zeilen.front().row();
        b = lauf.lade_einen_datensatz(zeile);
    }
    Fensterbearbeitung::daten_fuer_postendatenfenster(slot_, b, 2, zeile);
}

void Auflistung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The car costs keep their widths.
    if (lauf.typ_der_auflistung != k_autodaten)
        spalten_breiten();
}

// Builds the listing again from the settings lauf holds, without reading the controls.
// fixe_kosten_auflisten relies on this after writing those settings itself.
void Auflistung::mache_auflistung()
{
    // A busy window keeps its list; the refresh comes back to it.
    if (lauf.kein_schliessen_flag())
        return;
    zeigen_tabelle(lauf.mache_auflistung());
}

// Runs a search over the period and currency set in this window; the rest comes from the search
// window. On an error the table on show is not redrawn and the text goes back to the caller, who
// has to report it.
QString Auflistung::suche(const Such_eingabe& eingabe)
{
    Such_eingabe e = eingabe;
    e.waehrungs_wahl = waehrungs_anzeige->currentData().toString();
    const QString fehler = lauf.suche_ausfuehren(zeitraum_wahl(), e);
    if (fehler.isEmpty())
        zeigen_tabelle(QString());
    return fehler;
}

void Auflistung::zeige_such_fenster()
{
    // Centres the search window over this one: a window at 100,100 of 900 by 600 has its centre at
    // 549,399; less 149,99 for a search window of 300 by 200, that gives 400,300.
    such_fenster->move(geometry().center() - such_fenster->rect().center());
    // Set before the window appears, because showing it changes the activation and changeEvent
    // reads this flag to decide whether the search window belongs on screen.
    such_fenster_flag_ = true;
    such_fenster->zeigen_mit_fokus();
}

// Clearing the flag keeps changeEvent from bringing the search window back at the next activation.
void Auflistung::schliesse_such_fenster()
{
    such_fenster->hide();
    such_fenster_flag_ = false;
}

// A right click first selects the row under the mouse, so menu and detail window refer to the same
// booking. Over empty space zeile is -1. The entries are enabled only if lauf finds a booking for
// the row.
void Auflistung::kontextmenue(const QPoint& p)
{
    const QModelIndex i = anzeige->indexAt(p);
    if (i.isValid())
        anzeige->selectRow(i.row());
    const int zeile = i.isValid() ? i.row() : -1;
    QMenu menu(this);
    QAction* editieren = menu.addAction(Menuekonstanten::k_txt_editieren());
    QAction* loeschen_aktion = menu.addAction(allgemeine_text_definitionen::k_txt_loeschen2());
    QAction* detail = menu.addAction(Menuekonstanten::k_txt_postendetail_anzeigen());
    const bool buchung = lauf.lade_einen_datensatz(zeile) != nullptr;
    editieren->setEnabled(buchung);
    loeschen_aktion->setEnabled(buchung);
    detail->setEnabled(buchung);
    // Waits until the menu is closed; dismissed without a choice it returns null, which matches
    // none of the entries.
    QAction* a = menu.exec(anzeige->viewport()->mapToGlobal(p));
    if (a == editieren)
        buchung_bearbeiten(zeile);
    else if (a == loeschen_aktion)
        loeschen(zeile);
    else if (a == detail)
        Fensterbearbeitung::daten_fuer_postendatenfenster(slot_, lauf.lade_einen_datensatz(zeile), 1, zeile);
}

// The table is shown anew even when deleting reports an error, so the list matches what lauf
// holds.
void Auflistung::loeschen(int zeile)
{
    const QString fehler = lauf.loeschen(zeile);
    zeigen_tabelle(fehler);
}

// Opens the entry window for the row's booking; rows without a booking are passed over. The window
// is kept in buchungseingabe_fenster so that closeEvent can close it along with the listing.
void Auflistung::buchung_bearbeiten(int zeile)
{
    const buchungs_zeiger b = lauf.lade_einen_datensatz(zeile);
    if (!b)
        return;
    // The entry window works from today's year and reaches a booking of the previous year
    // there itself, whichever year the listing shows.
    KAVELO_daten* jahr = jahres_daten(Dienstprogramme::laufendes_jahr());
    if (!jahr) {
        Dienstprogramme::fehler(KD::fehler_nr_keine_datei());
        return;
    }
    Haushalts_eingabe::buchung_bearbeiten(buchungseingabe_fenster, *jahr, b, zeile, this, this);
}

// Takes a changed booking into the list. Only the model is refreshed; the other steps of
// zeigen_tabelle, such as the jump to the newest row, are left out so the user is not moved away
// from the booking just edited.
void Auflistung::geaenderte_daten_uebernehmen(const buchungs_zeiger& neu, qint64 nummer)
{
    lauf.geaenderte_daten_uebernehmen(neu, nummer);
    modell_->neu();
}

// Sets the shared menu to what this listing can do at the moment, as lauf reports it. It runs on
// activation and after each new table in the active window.
void Auflistung::Event_EnableMenuItems()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    const Menue_zustand z = lauf.menue(Fensterbearbeitung::import_fomat_fenster_flag);
    // Passes over entries the menu does not have, so the calls below need no test of their own.
    const auto setzen = [m](const QString& name, bool an, int index = -1) {
        if (QAction* a = m->eintrag(name, index))
            a->setEnabled(an);
    };
    const QString ex = QStringLiteral("sub_men_export");
    if (z.export_summenform) {
        // The sums export alone.
        m->export_eintraege_setzen({});
        // For sums, entry 0 turns into a plain export command. initialisiere_export_menue undoes
        // this when the window is deactivated or closed.
        if (QAction* a = m->eintrag(ex, 0)) {
            a->setText(MK::k_men_export());
            a->setVisible(true);
            a->setEnabled(true);
        }
    } else {
        // The record formats as the catalogue holds them now.
        KD::initialisiere_export_menue();
        for (int i = 0; i <= KD::anzahl_sub_men_export_items; ++i)
            if (QAction* a = m->eintrag(ex, i)) {
                a->setVisible(true);
                a->setEnabled(z.export_eintraege);
            }
        // Must follow the loop, which sets entry 0 along with the rest; the entry for an own
        // format has its own condition.
        setzen(ex, z.export_eigenes_format, 0);
    }
    setzen(QStringLiteral("MenDatenExport"), z.daten_export);
    setzen(QStringLiteral("Men_posten_anzeige"), z.posten_anzeige);
    setzen(QStringLiteral("men_speichern_als"), z.speichern_als);
    const QString sp = QStringLiteral("sub_men_speichern_als");
    if (QAction* a = m->eintrag(sp, 0))
        a->setText(MK::k_txt_text_speichern_mit_75_Zeichen());
    if (QAction* a = m->eintrag(sp, 1))
        a->setText(MK::k_txt_text_komplett_speichern());
    setzen(sp, z.speichern_75, 0);
    setzen(sp, z.speichern_komplett, 1);
    setzen(QStringLiteral("DateiDrucken"), z.drucken);
    setzen(QStringLiteral("Men_suchen"), z.suchen);
}

// Runs after the menu has closed, so busy state and available data are tested afresh. Sums are
// written in a form of their own whatever entry was chosen; bookings go by the entry: 1 and above
// exports directly, anything lower opens the format editor.
void Auflistung::exportieren(int eintrag)
{
    if (lauf.kein_schliessen_flag())
        return;
    Auflistungs_lauf::Beschaeftigt busy(lauf);
    if (lauf.postensummen_verfuegbar_flag) {
        listbox_ausgabe().summen_export(lauf.tabelle.vollstaendig());
        return;
    }
    if (!lauf.daten_verfuegbar_flag)
        return;
    if (eintrag < 1) {
        // The record-format window exports this listing's bookings in the format it defines.
        neues_importformat* editor = neues_importformat::instanz();
        // The editor is a single shared instance, so purpose and search index are set on each
        // call: -1 means export, and such_index names this listing's bookings.
        editor->gewaehltes_konto = -1;
        editor->such_index = lauf.such_index();
        return;
    }
    Dienstprogramme::daten_export(eintrag, lauf.such_index());
}

// Writes the complete table as text, for bookings as well as sums; breite is the 75 or 132 given
// with the menu entry. Without either kind of data nothing happens.
void Auflistung::speichern_als(int breite)
{
    const bool summen = lauf.summen_daten_verfuegbar_flag;
    if (!lauf.daten_verfuegbar_flag && !summen)
        return;
    Auflistungs_lauf::Beschaeftigt busy(lauf);
    listbox_ausgabe ausgabe;
    ausgabe.ausgabe(breite, lauf.tabelle.vollstaendig(), windowTitle(), summen ? 100 : 0);
}

// Sums are tested first, so a listing with both flags set prints as sums; with neither flag
// nothing is printed.
void Auflistung::drucken()
{
    Auflistungs_lauf::Beschaeftigt busy(lauf);
    listbox_ausgabe ausgabe;
    // Sums and car costs print as sums lists, bookings as a list.
    if (lauf.postensummen_verfuegbar_flag)
        ausgabe.drucken_von_summendaten(lauf.tabelle.vollstaendig(), lauf.fenster_ueberschrift,
                                        lauf.auflistungs_art);
    else if (lauf.daten_verfuegbar_flag)
        ausgabe.drucken_von_daten(lauf.tabelle.vollstaendig(), lauf.fenster_ueberschrift);
}

void Auflistung::closeEvent(QCloseEvent* e)
{
    // While work runs on lauf the close is refused, since it would delete the window and lauf with
    // it.
    if (lauf.kein_schliessen_flag()) {
        e->ignore();
        return;
    }
    KD::initialisiere_export_menue();
    // The entry window this listing opened goes with it: its change would reach no list.
    if (buchungseingabe_fenster)
        buchungseingabe_fenster->close();
    such_fenster->close();
    QWidget::closeEvent(e);
}


// Keeps search window, detail window and menu in step with the active window.
void Auflistung::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        // The search window comes and goes with its listing. The test of its own activation is
        // needed because clicking into it deactivates this window, and it would vanish under the
        // user's hands.
        if (isActiveWindow() && such_fenster_flag_)
            such_fenster->show();
        else if (!isActiveWindow() && such_fenster_flag_ && !such_fenster->isActiveWindow())
            such_fenster->hide();
        if (isActiveWindow()) {
            // The slot is made active before the menu is set.
            Fensterbearbeitung::fenster_aktiviert(slot_);
            Event_EnableMenuItems();
        } else {
            // Its detail window hides, the main window's slot becomes the active one.
            Fensterbearbeitung::fenster_deaktiviert(slot_);
            // The export submenu gets its standard entries back.
            KD::initialisiere_export_menue();
        }
    }
    QWidget::changeEvent(e);
}
