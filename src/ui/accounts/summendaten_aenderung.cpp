/*
 * Builds and drives the window in which daily account balances and household sums of the first
 * loaded year are corrected by hand, deleted records are restored or purged, and texts are
 * searched for wrong special characters. The figures live in the rasters of two calculating
 * objects: the zeige_ methods copy raster to table, and a cell delegate carries typed text back. A
 * finished edit goes into the raster, is judged there, and the table is redrawn from the event
 * loop once the editor has closed. While the window is open a session object holds back saving and
 * booking input; closeEvent gives these back in a fixed order, once.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/accounts/summendaten_aenderung.h"

#include "core/accounts/erstes_datum.h"
#include "core/accounts/vorjahresbuchungen.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/summendaten_aenderung_texte.h"
#include "core/base/transl_shell.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/eingabe_sperre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/programm/anzeige_window.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/zellen_bearbeitung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {
namespace KD = Konstanten_definitionen;
namespace ATD = allgemeine_text_definitionen;
namespace ST = summendaten_aenderung_texte;

// The one open window. The QPointer turns null by itself when Qt deletes the window, so nothing
// here has to reset it; instanz() and offen() both rely on that.
QPointer<summendaten_aenderung> offenes;

// Positions are left, top, width and height in window coordinates. ursprung is the point where the
// parent's own corner lies in them, so a group box placed at (36, 50) passes exactly that point
// for the controls inside it.
template <class T>
T* control(QWidget* eltern, QPoint ursprung, int l, int t, int b, int h, int groesse)
{
    return fenster_layout::control<T>(eltern, ursprung, l, t, b, h, groesse);
}

// aktiv is only the state at the start. Buttons created with false are switched on later by the
// zeige_ methods or by the handlers that make their action possible.
QPushButton* knopf(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h, int groesse,
                   bool aktiv)
{
    auto* k = control<QPushButton>(eltern, ursprung, l, t, b, h, groesse);
    k->setText(text);
    k->setEnabled(aktiv);
    return k;
}

// Callers pass the horizontal alignment alone, because vertical centring is added to whatever
// comes in.
QLabel* beschriftung(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h, int groesse,
                     Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* label = control<QLabel>(eltern, ursprung, l, t, b, h, groesse);
    label->setText(text);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
}

// Reports the start of a cell edit, once the typed text is in its end, and an edit closed
// without its text (Escape).
class Zell_delegate : public QStyledItemDelegate {
public:
    // All three callbacks get row and column and may be left empty; each is tested before it is
    // called.
    std::function<void(int, int)> beginn;
    std::function<void(int, int, const QString&)> ende;
    std::function<void(int, int)> abbruch;
    explicit Zell_delegate(QObject* eltern) : QStyledItemDelegate(eltern)
    {
        // The closeEditor signal names only the editor and not the cell, which is why the cell is
        // remembered in offen_. RevertModelCache is the hint Qt sends for Escape; an edit ended by
        // Enter or by leaving the cell comes with other hints and is reported through setModelData
        // instead.
        connect(this, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hinweis) {
                    if (hinweis == QAbstractItemDelegate::RevertModelCache && abbruch && offen_.isValid())
                        abbruch(offen_.row(), offen_.column());
                });
    }
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Remembered before beginn is called, so that a later Escape can be matched to this cell.
        // beginn itself runs before the base class makes the editor, hence before the cell's text
        // is loaded into it.
        offen_ = index;
        if (beginn)
            beginn(index.row(), index.column());
        return QStyledItemDelegate::createEditor(eltern, option, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override
    {
        // The base class must write first: the text handed to ende is read back from the model,
        // and in the other order it would be the value from before the edit.
        QStyledItemDelegate::setModelData(editor, modell, index);
        // At once, so that a button pressed to end the edit already finds the value taken in.
        if (ende)
            ende(index.row(), index.column(), modell->data(index).toString());
    }

private:
    // mutable because createEditor is const. A persistent index follows its cell when rows move
    // and becomes invalid when the cell goes, and the closeEditor handler tests for that before
    // using it.
    mutable QPersistentModelIndex offen_;
};

// Makes a fixed grid without row numbers. Widths are set by code, which is why the headings are
// neither draggable nor clickable and the horizontal scroll bar is off.
QTableWidget* raster_tabelle(QWidget* eltern, QPoint ursprung, int l, int t, int b, int h, int groesse, int spalten,
                             int zeilen)
{
    auto* tabelle = control<QTableWidget>(eltern, ursprung, l, t, b, h, groesse);
    tabelle->setColumnCount(spalten);
    tabelle->setRowCount(zeilen);
    tabelle->verticalHeader()->hide();
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // These triggers only open cells whose item carries the editable flag; zeige_raster sets or
    // withholds that flag cell by cell.
    tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle->horizontalHeader()->setSectionsClickable(false);
    tabelle->setSortingEnabled(false);
    listen_spalten::zeilen_hoehe_folgen(tabelle);
    listen_linien::aus_einstellungen(tabelle);
    // Every cell gets its item here, once. zeige_raster uses item(z, s) without testing for null,
    // so a table made without this loop would crash at the first display.
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s)
            tabelle->setItem(z, s, new QTableWidgetItem);
    return tabelle;
}

// Column widths in per cent of the list's width.
void spaltenbreiten(QTableWidget* tabelle, int erste, int weitere)
{
    // Integer arithmetic rounds each column down, so the columns stay within breite. A table 684
    // wide with shares 4 and 8 gives breite 680, a first column of 27 and twelve others of 54,
    // together 675.
    const int breite = tabelle->viewport()->width() > 0 ? tabelle->width() - 4 : tabelle->width();
    for (int s = 0; s < tabelle->columnCount(); ++s)
        tabelle->setColumnWidth(s, breite * (s == 0 ? erste : weitere) / 100);
}

// The columns at their share of the width, widened where a heading or a value needs more; the
// widening is taken from the columns after the last one in use.
void spalten_einpassen(QTableWidget* tabelle, int erste, int weitere, int letzte_benutzte)
{
    spaltenbreiten(tabelle, erste, weitere);
    const int n = tabelle->columnCount();
    const QFontMetrics schrift(tabelle->horizontalHeader()->font());
    // Counts the pixels handed out beyond the planned shares, so that the second loop knows how
    // much to take back elsewhere.
    int ueber = 0;
    for (int s = 0; s <= letzte_benutzte && s < n; ++s) {
        // The needed width is the widest text in the column, each cell measured in its own font
        // since bold cells are wider, plus 12 pixels. The heading is measured in the header's
        // font.
        int noetig = 0;
        for (int z = 0; z < tabelle->rowCount(); ++z)
            if (const QTableWidgetItem* item = tabelle->item(z, s))
                noetig = std::max(noetig, QFontMetrics(item->font()).horizontalAdvance(item->text()) + 12);
        if (const QTableWidgetItem* kopf = tabelle->horizontalHeaderItem(s))
            noetig = std::max(noetig, schrift.horizontalAdvance(kopf->text()) + 12);
        if (noetig > tabelle->columnWidth(s)) {
            ueber += noetig - tabelle->columnWidth(s);
            tabelle->setColumnWidth(s, noetig);
        }
    }
    // Goes from the right edge inwards and leaves each unused column at least 12 pixels. With
    // ueber 50 and unused columns of 61, the last one gives 49 and keeps 12, the one before it
    // gives 1 and keeps 60. If every column is in use the loop does not run and the widening
    // stands.
    for (int s = n - 1; s > letzte_benutzte && ueber > 0; --s) {
        const int weg = std::min(ueber, std::max(0, tabelle->columnWidth(s) - 12));
        tabelle->setColumnWidth(s, tabelle->columnWidth(s) - weg);
        ueber -= weg;
    }
}

// The position of the record a pop-up row stands for: its internal number looked up now.
int position_der_zeile(const KAVELO_daten& d, const QComboBox* pop_up, int art)
{
    // A row without stored data, such as the two totals inserted by text alone, or an empty pop-up
    // yields an invalid value and so -1. Callers have to treat negative results as no record.
    const QVariant nr = pop_up->currentData();
    if (!nr.isValid())
        return -1;
    return d.nr_zu_index(art, nr.toInt());
}

} // namespace

// What the window holds while it is open: automatic saving paused and the date check stopped
// (taken by the menu's opening), booking input refused and the input lock held.
struct summendaten_aenderung::Sitzung {
    // The members are built in the order of their declaration before this body runs, so automatic
    // saving is already paused when the timer is stopped and the booking input is taken.
    explicit Sitzung(KAVELO_daten& jahr)
    {
        timer.timer_stoppen(jahr);
        eingabe.eingabe_nehmen();
    }
    // Optional so that closeEvent can end the pause by itself at the right moment, before the rest
    // of the session is destroyed; in_place starts it together with the session.
    std::optional<Dienstprogramme::Auto_speichern_pause> pause{std::in_place};
    Dienstprogramme::Eingabe_sitzung timer;
    Dienstprogramme::Eingabe_sitzung eingabe;
    Dienstprogramme::Eingabe_sperre sperre;
};

// Returns the open window, or makes it on the first loaded year; without a loaded year the result
// is null and callers must expect that. The session is an argument of the constructor, so saving
// is paused and input refused before any control is filled.
summendaten_aenderung* summendaten_aenderung::instanz()
{
    if (!offenes && !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front()) {
        KAVELO_daten& jahr = *Felder_dim::haushalts_daten.front();
        offenes = new summendaten_aenderung(jahr, std::make_unique<Sitzung>(jahr));
        offenes->setAttribute(Qt::WA_DeleteOnClose);
    }
    return offenes;
}

bool summendaten_aenderung::offen() { return !offenes.isNull(); }

// The order matters. Controls must exist before they are filled, and popups_belegen fills them
// with their signals blocked. The first display therefore comes from the explicit Change calls at
// the end and not from the connections made just before them.
summendaten_aenderung::summendaten_aenderung(KAVELO_daten& speicher, std::unique_ptr<Sitzung> sitzung)
    : QWidget(nullptr, Qt::Window), speicher_(speicher), sitzung_(std::move(sitzung)),
      haushalt_(std::make_unique<Haushaltssummen>(speicher)),
      konten_(std::make_unique<Kontostaende>(speicher, neuberechnung_)), geloeschte_(speicher)
{
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
    popups_belegen();
    connect(Auswahl_Haushaltsposten, &QComboBox::currentIndexChanged, this, [this] { Auswahl_Haushaltsposten_Change(); });
    connect(Konten_auswahl, &QComboBox::currentIndexChanged, this, [this] { Konten_auswahl_Change(); });
    Auswahl_Haushaltsposten_Change();
    Konten_auswahl_Change();
    geloeschte_konte_posten_belegen(geloeschte_konten, KD::k_konto);
    geloeschte_konte_posten_belegen(geloeschte_posten, KD::k_haus);
    auflistungsjahr_Change();
}

// Refills both pop-ups and puts them back on row 0 without calling the Change handlers. Whoever
// calls this has to run those handlers afterwards, as the constructor and nach_satzaenderung do,
// or the tables go on showing the former choice.
void summendaten_aenderung::popups_belegen()
{
    const QSignalBlocker sperre_haus(Auswahl_Haushaltsposten);
    const QSignalBlocker sperre_konto(Konten_auswahl);
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 1, speicher_, Auswahl_Haushaltsposten);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, speicher_, Konten_auswahl);
    // Both totals are inserted at row 0, so the second call pushes the first one down: expenses
    // end up in row 0, income in row 1. Auswahl_Haushaltsposten_Change passes these two row
    // numbers on as positions, so exchanging the lines would exchange the totals.
    Auswahl_Haushaltsposten->insertItem(0, Haushalts_eingabe_texte::k_txt_gesamteinnahmen());
    Auswahl_Haushaltsposten->insertItem(0, Haushalts_eingabe_texte::k_txt_gesamtausgaben());
    // Set explicitly because a combo box keeps its current item when rows are inserted above it;
    // the selection would otherwise have moved down with that item.
    Auswahl_Haushaltsposten->setCurrentIndex(0);
    Konten_auswahl->setCurrentIndex(0);
}

// Defined here, after Sitzung, because a unique_ptr needs the complete type to delete what it
// owns.
summendaten_aenderung::~summendaten_aenderung() = default;

// Builds the pages, then the cell delegates, then the button connections. Nothing is filled with
// figures here; most buttons start disabled and wait for the first zeige_ call.
void summendaten_aenderung::erstelle_controls()
{
    setWindowTitle(ST::k_txt_titel_summen_daten_aenderung());
    resize(794, 560);
    setMinimumSize(64, 64);
    const QPoint fenster(0, 0);
    TabPanel1 = control<QTabWidget>(this, fenster, 20, 8, 737, 511, 12);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    TabPanel1->addTab(seite1, Menuekonstanten::k_txt_kontodaten());
    TabPanel1->addTab(seite2, Menuekonstanten::k_txt_haushaltsdaten());
    auto* seite3 = new QWidget;
    auto* seite4 = new QWidget;
    // A tab caption shows "&&" as one ampersand.
    TabPanel1->addTab(seite3, ST::k_txt_geloeschte_posten_bearbeiten());
    TabPanel1->addTab(seite4, ST::k_txt_sonderfunktionen());
    anker_.setzen(TabPanel1, "LTRB");
    // The corner of a page in window coordinates: the panel's position, the height of the tab bar
    // and one pixel of frame. With a tab bar 30 pixels high this is (21, 39).
    const QPoint seite(20 + 1, 8 + TabPanel1->tabBar()->sizeHint().height() + 1);
    // Pages are built at the tab panel's own size, so the anchors of their controls start from it.
    for (QWidget* s : {seite1, seite2, seite3, seite4})
        s->resize(737 - 2, 511 - TabPanel1->tabBar()->sizeHint().height() - 2);

    // Page 1: the daily balances of one account.
    Konten_auswahl = control<QComboBox>(seite1, seite, 57, 61, 172, 20, 12);
    // Stays disabled until an account is chosen; zeige_konto switches it together with the two
    // buttons that also need an account.
    datum_eingabe = control<QLineEdit>(seite1, seite, 308, 63, 96, 20, 10);
    datum_eingabe->setEnabled(false);
    Betrag = control<QLineEdit>(seite1, seite, 442, 63, 135, 20, 10);
    gutschrift = control<QCheckBox>(seite1, seite, 310, 91, 114, 20, 12);
    gutschrift->setText(KD::k_txt_gutschrift());
    zinsbuchung = control<QCheckBox>(seite1, seite, 442, 91, 135, 20, 12);
    zinsbuchung->setText(ST::k_txt_zinsbuchung());
    beschriftung(seite1, seite, ST::k_txt_aufdatierung_ab_Datum(), 302, 42, 142, 20, 10);
    beschriftung(seite1, seite, ST::k_txt_um_Summe(), 444, 41, 97, 20, 10);
    beschriftung(seite1, seite, ATD::k_txt_waehrung(), 592, 41, 85, 20, 10);
    anzeige_kontostaende = raster_tabelle(seite1, seite, 42, 126, 684, 339, 10, Kontostaende::k_spalten, Kontostaende::k_zeilen);
    anzeige_kontostaende->setHorizontalHeaderItem(0, new QTableWidgetItem(ATD::k_txt_tag_kurz()));
    for (int m = 1; m <= 12; ++m)
        anzeige_kontostaende->setHorizontalHeaderItem(m, new QTableWidgetItem(KD::monate.value(m).left(3)));
    konto_neu_berechnen = knopf(seite1, seite, ST::k_txt_kontostaende_neu_berechnen(), 318, 480, 232, 22, 12, false);
    konto_aenderungen_uebernehmen = knopf(seite1, seite, ATD::k_txt_aenderungen_uebernehmen(), 91, 480, 172, 22, 12, false);
    beschriftung(seite1, seite, ImportZuordnung_texte::k_txt_waehle(), 57, 39, 113, 25, 10);
    konto_waehrung = beschriftung(seite1, seite, QStringLiteral("EUR"), 600, 61, 30, 22, 12, Qt::AlignHCenter);
    summen_uebernehmen = knopf(seite1, seite, ATD::k_txt_buchen(), 649, 62, 93, 20, 10, false);
    checke_auf_abweichungen = knopf(seite1, seite, QStringLiteral("Auf Abweichungen zum Vorjahr prüfen"), 48, 92, 228, 20, 9, false);
    anker_.setzen(anzeige_kontostaende, "LTRB");
    anker_.setzen(konto_neu_berechnen, "LB");
    anker_.setzen(konto_aenderungen_uebernehmen, "LB");

    // Page 2: the sums of one household item.
    Haushalts_summen_daten_anzeige =
        raster_tabelle(seite2, seite, 49, 85, 692, 362, 12, Haushaltssummen::k_spalten, Haushaltssummen::k_zeilen);
    Auswahl_Haushaltsposten = control<QComboBox>(seite2, seite, 343, 49, 180, 20, 12);
    Berechne_haushaltsdaten_neu = knopf(seite2, seite, ST::k_txt_haushaltssummen_neu_berechnen(), 217, 492, 196, 20, 10, true);
    haushalts_daten_uebernehmen = knopf(seite2, seite, ATD::k_txt_aenderungen_uebernehmen(), 49, 492, 156, 20, 10, false);
    beschriftung(seite2, seite, ST::k_txt_auswahl_der_zu_bearbeitenden_posten(), 57, 49, 274, 20, 12, Qt::AlignRight);
    checke_summendaten = knopf(seite2, seite, ST::k_txt_checke_summen(), 425, 492, 151, 20, 10, false);
    checke_summendaten->hide();
    km_vorjahr = control<QLineEdit>(seite2, seite, 124, 460, 74, 22, 10);
    km_max = control<QLineEdit>(seite2, seite, 296, 460, 68, 22, 10);
    liter_ges = control<QLineEdit>(seite2, seite, 514, 460, 65, 22, 10);
    liter_jahr = control<QLineEdit>(seite2, seite, 673, 460, 54, 22, 10);
    auto* l6 = beschriftung(seite2, seite, ST::k_txt_Tachostand_vorjahr(), 20, 460, 100, 20, 9, Qt::AlignRight);
    auto* l7 = beschriftung(seite2, seite, ST::k_txt_aktueller_tachostand(), 190, 460, 100, 20, 9, Qt::AlignRight);
    auto* l8 = beschriftung(seite2, seite, ST::k_txt_gesamtverbrauch(), 561, 460, 100, 21, 9, Qt::AlignRight);
    auto* l9 = beschriftung(seite2, seite, ST::k_txt_Verbrauchsstand_vorjahr(), 373, 460, 129, 20, 9, Qt::AlignRight);
    auto_daten_uebernehmen = knopf(seite2, seite, ST::k_txt_autodaten_uebernehmen(), 581, 492, 154, 20, 10, false);
    anker_.setzen(auto_daten_uebernehmen, "LB");
    // The car fields are enabled only for an item whose auto_felder say so, see zeige_haushalt.
    // The event filter is how the window learns of typing in them.
    for (QLineEdit* f : {km_vorjahr, km_max, liter_ges, liter_jahr}) {
        f->setEnabled(false);
        f->installEventFilter(this);
    }
    anker_.setzen(Haushalts_summen_daten_anzeige, "LTRB");
    for (QWidget* w : std::initializer_list<QWidget*>{Berechne_haushaltsdaten_neu, haushalts_daten_uebernehmen,
                                                       checke_summendaten, km_vorjahr, km_max, liter_ges, liter_jahr,
                                                       l6, l7, l8, l9})
        anker_.setzen(w, "LB");

    erstelle_seite3(seite3, seite);
    erstelle_seite4(seite4, seite);

    Bearbeitungs_ende = knopf(this, fenster, ATD::k_txt_bearbeitungsende(), 326, 531, 205, 20, 12, true);
    anker_.setzen(Bearbeitungs_ende, "RB");
    // Stored last on purpose: resizeEvent applies the anchors only when this size is valid, so a
    // resize arriving before all controls are placed cannot shift them.
    basis_ = size();

    // setItemDelegate does not take ownership, so the table is made the delegate's parent and
    // deletes it. The callbacks capture the window, whose child the table is.
    auto* haus_delegat = new Zell_delegate(Haushalts_summen_daten_anzeige);
    haus_delegat->beginn = [this](int z, int s) { haushalt_->bearbeitung_beginnt(z, s); };
    haus_delegat->ende = [this](int z, int s, const QString& t) { haushalt_zelle_beendet(z, s, t); };
    // bearbeitung_abgebrochen tells whether the grid has to be drawn again. The redraw waits for
    // the event loop because the editor is still closing at this point, and with this as context
    // it is dropped if the window goes first.
    haus_delegat->abbruch = [this](int z, int s) {
        if (haushalt_->bearbeitung_abgebrochen(z, s))
            QTimer::singleShot(0, this, [this] { zeige_haushalt(); });
    };
    Haushalts_summen_daten_anzeige->setItemDelegate(haus_delegat);
    auto* konto_delegat = new Zell_delegate(anzeige_kontostaende);
    konto_delegat->beginn = [this](int z, int s) { konten_->bearbeitung_beginnt(z, s); };
    konto_delegat->ende = [this](int z, int s, const QString& t) { konto_zelle_beendet(z, s, t); };
    konto_delegat->abbruch = [this](int z, int s) {
        if (konten_->bearbeitung_abgebrochen(z, s))
            QTimer::singleShot(0, this, [this] { zeige_konto(); });
    };
    anzeige_kontostaende->setItemDelegate(konto_delegat);

    connect(Berechne_haushaltsdaten_neu, &QPushButton::clicked, this, [this] { Berechne_haushaltsdaten_neu_Action(); });
    connect(haushalts_daten_uebernehmen, &QPushButton::clicked, this, [this] { haushalts_daten_uebernehmen_Action(); });
    connect(checke_summendaten, &QPushButton::clicked, this, [this] { checke_summendaten_Action(); });
    connect(konto_neu_berechnen, &QPushButton::clicked, this, [this] { konto_neu_berechnen_Action(); });
    connect(konto_aenderungen_uebernehmen, &QPushButton::clicked, this, [this] { konto_aenderungen_uebernehmen_Action(); });
    connect(summen_uebernehmen, &QPushButton::clicked, this, [this] { summen_uebernehmen_Action(); });
    connect(checke_auf_abweichungen, &QPushButton::clicked, this, [this] { checke_auf_abweichungen_Action(); });
    connect(auto_daten_uebernehmen, &QPushButton::clicked, this, [this] { auto_daten_uebernehmen_Action(); });
    connect(Bearbeitungs_ende, &QPushButton::clicked, this, [this] { close(); });
}

// Moves the anchored controls first and then works out the column widths, since those are taken
// from the tables' new widths. The null tests cover a resize that comes before the tables exist.
void summendaten_aenderung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (basis_.isValid())
        anker_.anwenden();
    if (anzeige_kontostaende) {
        // The day column as wide as its longest label ("30/31"), the months share the rest.
        spaltenbreiten(anzeige_kontostaende, 4, 8);
        const int tag = std::max(anzeige_kontostaende->columnWidth(0),
                                 QFontMetrics(anzeige_kontostaende->font()).horizontalAdvance(QStringLiteral("30/31")) + 12);
        // Column 1 stands for all twelve months, which have the same share. In a table 684 wide
        // the shares give 27 and 54, together 675; if the day label needs 39, each month gets (675
        // - 39) / 12 = 53 and the sum stays the same.
        const int monat = (anzeige_kontostaende->columnWidth(0) + 12 * anzeige_kontostaende->columnWidth(1) - tag) / 12;
        anzeige_kontostaende->setColumnWidth(0, tag);
        for (int m = 1; m <= 12; ++m)
            anzeige_kontostaende->setColumnWidth(m, monat);
    }
    // The same shares 10 and 9 as in zeige_haushalt, so resizing and redrawing lead to the same
    // columns. Column 0 holds the row labels, which makes the number of sub-items also the index
    // of the last column in use.
    if (Haushalts_summen_daten_anzeige && haushalt_)
        spalten_einpassen(Haushalts_summen_daten_anzeige, 10, 9, haushalt_->anzahl_unterposten);
}

// Copies text, editability and weight of each raster cell into the table. The table must have at
// least as many rows and columns as the raster; both are created from the same constants.
void summendaten_aenderung::zeige_raster(QTableWidget* tabelle, const Summen_raster& raster)
{
    for (int z = 0; z < raster.zeilen(); ++z)
        for (int s = 0; s < raster.spalten(); ++s) {
            QTableWidgetItem* item = tabelle->item(z, s);
            const Summen_zelle& c = raster.zelle(z, s);
            item->setText(c.text);
            // Flags are put together afresh on every call, so a cell that was editable for the
            // previous account or item becomes read-only again when the new raster says so.
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c.editierbar)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // Starting from the table's font instead of the item's clears a bold face left over
            // from the previous display.
            QFont f = tabelle->font();
            f.setBold(c.fett);
            item->setFont(f);
            if (s > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
}

void summendaten_aenderung::zeige_haushalt()
{
    const Haushaltssummen& h = *haushalt_;
    // The headings change with the chosen item. value(s) returns an empty string past the end of
    // the list, so an item with few sub-items leaves its remaining columns without a heading.
    for (int s = 0; s < Haushaltssummen::k_spalten; ++s)
        Haushalts_summen_daten_anzeige->setHorizontalHeaderItem(s, new QTableWidgetItem(h.ueberschriften.value(s)));
    zeige_raster(Haushalts_summen_daten_anzeige, h.raster);
    // Has to follow the filling, because the widths are measured from the texts and headings now
    // in the table.
    spalten_einpassen(Haushalts_summen_daten_anzeige, 10, 9, h.anzahl_unterposten);
    const Haushaltssummen::Autofelder& a = h.auto_felder;
    km_vorjahr->setText(a.km_vorjahr);
    km_max->setText(a.km_max);
    liter_ges->setText(a.liter_ges);
    liter_jahr->setText(a.liter_jahr);
    for (QLineEdit* f : {km_vorjahr, km_max, liter_ges, liter_jahr})
        f->setEnabled(a.aktiv);
    // The button is only switched off here. Switching it on is left to the first key pressed in a
    // car field, so merely showing an item with car data does not offer a take-over.
    if (!a.aktiv)
        auto_daten_uebernehmen->setEnabled(false);
    haushalts_daten_uebernehmen->setEnabled(h.uebernehmen_aktiv);
}

// Shows the account raster and brings the buttons in line with it. Each action that changes the
// account figures ends with this call, so the enabled states need no upkeep elsewhere.
void summendaten_aenderung::zeige_konto()
{
    const Kontostaende& k = *konten_;
    zeige_raster(anzeige_kontostaende, k.raster);
    // Position 0 means that no account is chosen.
    const bool konto = k.gewaehltes_konto >= 1;
    for (QWidget* w : std::initializer_list<QWidget*>{konto_neu_berechnen, datum_eingabe, summen_uebernehmen})
        w->setEnabled(konto);
    checke_auf_abweichungen->setEnabled(k.jahresend_pruefbar());
    konto_aenderungen_uebernehmen->setEnabled(k.uebernehmen_aktiv());
}

// Takes an error number, not a text; the wording is looked up here. The methods that return such a
// number report success with an empty string.
void summendaten_aenderung::fehler_zeigen(const QString& fehler_nr)
{
    meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler_nr));
}

void summendaten_aenderung::Auswahl_Haushaltsposten_Change()
{
    // The index is -1 while the pop-up is empty; the display then stays as it is.
    const int zeile = Auswahl_Haushaltsposten->currentIndex();
    if (zeile < 0)
        return;
    // Rows 0 and 1 are the two totals; the others carry their item's internal number.
    const int position = zeile < 2 ? zeile : position_der_zeile(speicher_, Auswahl_Haushaltsposten, KD::k_haus);
    if (position < 0)
        return;
    // A selection left from the previous item would otherwise stay on a cell that now belongs to
    // other figures.
    Haushalts_summen_daten_anzeige->clearSelection();
    haushalt_->neuer_haushaltsposten(position);
    zeige_haushalt();
}

// The delegate calls this while the editor is still open. The text must be in the raster before
// bearbeitung_endet, which is given only row and column and reads the text there.
void summendaten_aenderung::haushalt_zelle_beendet(int zeile, int spalte, const QString& text)
{
    haushalt_->raster.text(zeile, spalte) = text;
    // Switched on at once so that the button can already receive the click that ended the edit.
    // The delayed zeige_haushalt then sets it by uebernehmen_aktiv.
    haushalts_daten_uebernehmen->setEnabled(true);
    const QString fehler = haushalt_->bearbeitung_endet(zeile, spalte);
    // The grid is redrawn once the edit has closed; a refused text is shown and edited again.
    QTimer::singleShot(0, this, [this, zeile, spalte, fehler] {
        // Redrawing comes before the refusal: it would overwrite the cell that abweisen brings
        // back for editing.
        zeige_haushalt();
        if (fehler.isEmpty())
            return;
        zellen_bearbeitung::abweisen(Haushalts_summen_daten_anzeige, zeile, spalte, [this, fehler] { fehler_zeigen(fehler); });
    });
}

void summendaten_aenderung::Berechne_haushaltsdaten_neu_Action()
{
    {
        // The braces end the wait cursor with the calculation, before the other windows are
        // refreshed.
        fortschritt::Warte_zeiger zeiger;
        neuberechnung_.haushaltssummen_uebernehmen(speicher_);
    }
    speicher_.fenster_nach_uebernahme();
    Auswahl_Haushaltsposten_Change();
    // Set only after the item has been loaded anew, because the zeige_haushalt call within that
    // sets the button from the flag as it stands then. The button is therefore switched on by hand
    // as well.
    haushalt_->uebernehmen_aktiv = true;
    haushalts_daten_uebernehmen->setEnabled(true);
}

void summendaten_aenderung::haushalts_daten_uebernehmen_Action()
{
    // On failure the result names the cell at fault and the error number. The user is led back to
    // that cell, and the other windows are not told of any change.
    if (const auto fehler = haushalt_->uebernehme_geaenderte_haushaltssummen_neu()) {
        zellen_bearbeitung::abweisen(Haushalts_summen_daten_anzeige, fehler->zeile, fehler->spalte,
                                     [&fehler] { Dienstprogramme::fehler(fehler->fehler); });
        return;
    }
    speicher_.fenster_nach_uebernahme();
    haushalts_daten_uebernehmen->setEnabled(haushalt_->uebernehmen_aktiv);
}

void summendaten_aenderung::checke_summendaten_Action()
{
    haushalt_->checke_haushalts_summen();
    zeige_haushalt();
}

void summendaten_aenderung::Konten_auswahl_Change()
{
    const int zeile = Konten_auswahl->currentIndex();
    // Row 0, an empty pop-up and a record that can no longer be found all end up as 0, which
    // stands for no account.
    const int position = zeile <= 0 ? 0 : std::max(0, position_der_zeile(speicher_, Konten_auswahl, KD::k_konto));
    const int vorher = konten_->gewaehltes_konto;
    konten_->konto_waehlen(position);
    // The currency label is renewed only if the choice really changed, and from the account now
    // held by konten_, not from the position asked for.
    if (konten_->gewaehltes_konto != vorher) {
        konto_waehrung->setText(konten_->gewaehltes_konto >= 1
                                    ? waehrungsverwaltung::e_waehrung(speicher_.monat_out(
                                          KD::k_konto, konten_->gewaehltes_konto, KD::k_pos_kto_waehrung, QString()))
                                    : QString());
    }
    zeige_konto();
}

void summendaten_aenderung::konto_zelle_beendet(int zeile, int spalte, const QString& text)
{
    konten_->raster.text(zeile, spalte) = text;
    const QString fehler = konten_->bearbeitung_endet(zeile, spalte);
    // Asked of konten_ after the edit has been judged, and at once instead of in the delayed
    // redraw, so a click on the button that ended the edit finds the right state.
    konto_aenderungen_uebernehmen->setEnabled(konten_->uebernehmen_aktiv());
    QTimer::singleShot(0, this, [this, zeile, spalte, fehler] {
        zeige_konto();
        if (fehler.isEmpty())
            return;
        zellen_bearbeitung::abweisen(anzeige_kontostaende, zeile, spalte, [this, fehler] { fehler_zeigen(fehler); });
    });
}

void summendaten_aenderung::konto_neu_berechnen_Action()
{
    {
        fortschritt::Warte_zeiger zeiger;
        konten_->berechne_konto_neu();
    }
    zeige_konto();
}

void summendaten_aenderung::konto_aenderungen_uebernehmen_Action()
{
    konten_->neue_konto_daten_uebernehmen();
    speicher_.fenster_nach_uebernahme();
    zeige_konto();
}

void summendaten_aenderung::summen_uebernehmen_Action()
{
    // Works on the typed date and amount instead of on a cell. zeige_konto enables the button only
    // with an account chosen, so one can be taken for granted here.
    const QString fehler = konten_->bearbeite_eingabe(datum_eingabe->text(), Betrag->text(), false,
                                                      gutschrift->isChecked(), zinsbuchung->isChecked());
    if (!fehler.isEmpty())
        fehler_zeigen(fehler);
    speicher_.fenster_nach_uebernahme();
    zeige_konto();
}

// Offers to bring the balance into line with the previous year. Without a difference nothing is
// shown. The correction uses the same value the question displayed, and Cancel is the default
// answer, so closing the question changes nothing.
void summendaten_aenderung::checke_auf_abweichungen_Action()
{
    const auto differenz = konten_->jahresend_differenz();
    if (!differenz)
        return;
    meldungen::Dialog dialog;
    dialog.art = meldungen::Dialog::Art::Warnung;
    dialog.text = Kontostaende::jahresend_meldung(*differenz);
    dialog.erklaerung = Transl::k_txt_erklaerung_summen_muessen_gleich_sein();
    dialog.knopf_ok = QStringLiteral("Kontostand um angezeigten Betrag ändern");
    dialog.knopf_abbruch = KAVELO_daten_texte::k_txt_abbrechen();
    if (meldungen::frage(dialog, meldungen::Antwort::Abbruch) != meldungen::Antwort::Ok)
        return;
    konten_->jahresend_korrektur(*differenz, zinsbuchung->isChecked());
    speicher_.fenster_nach_uebernahme();
    zeige_konto();
}

bool summendaten_aenderung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Any key in a car field offers the take-over; the field handles the key as usual.
    if (ereignis->type() == QEvent::KeyPress
        && (objekt == km_vorjahr || objekt == km_max || objekt == liter_ges || objekt == liter_jahr))
        auto_daten_uebernehmen->setEnabled(true);
    return QWidget::eventFilter(objekt, ereignis);
}

// After an error the button stays enabled so that the input can be corrected and sent again. After
// success it goes off until the next key is pressed in one of the fields.
void summendaten_aenderung::auto_daten_uebernehmen_Action()
{
    const QString fehler = haushalt_->autodaten_uebernehmen(
        {km_vorjahr->text(), km_max->text(), liter_ges->text(), liter_jahr->text(), true});
    if (!fehler.isEmpty()) {
        fehler_zeigen(fehler);
        return;
    }
    auto_daten_uebernehmen->setEnabled(false);
}


// A close event can arrive more than once; geschlossen_ makes sure the session is given back and
// the signal sent a single time.
void summendaten_aenderung::closeEvent(QCloseEvent* e)
{
    if (!geschlossen_ && sitzung_) {
        geschlossen_ = true;
        // Input and its lock are released before the windows are set up anew, so they come up
        // ready for input. Timer and automatic saving follow afterwards, so neither interferes
        // with that step.
        sitzung_->eingabe.freigeben();
        sitzung_->sperre.freigeben();
        speicher_.initiere_fenster_neu();
        sitzung_->timer.freigeben();
        sitzung_->pause.reset();
        haushalt_->check_flag = false;
        Felder_dim::auflistungs_aufdatierungs_flag = true;
        // 0 stands for no year and is used when the current date is not known.
        Felder_dim::Auflistung_aufdatierungs_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
        // The main window is reached through an interface. The cast gives null if there is no main
        // window or it does not offer the booking list, and the refresh is then skipped.
        auto* liste = dynamic_cast<Buchungsliste_verbindung*>(speicher_.haupt_window);
        if (liste && Felder_dim::anzahl_auflistungs_fenster > 0)
            liste->auflistung_aufdatieren_starten();
        // Destroyed before the signal goes out, so that receivers of geschlossen find nothing held
        // any more.
        sitzung_.reset();
        emit geschlossen();
    }
    e->accept();
}

// --- Page 3: first date, deleted records ---

void summendaten_aenderung::erstelle_seite3(QWidget* s, QPoint o)
{
    erstes_datum_eingabe = control<QLineEdit>(s, o, 88, 66, 137, 22, 12);
    erstes_datum_eingabe->setText(Summendaten::erstes_datum_text());
    uebernehme_neues_erstes_datum = knopf(s, o, Haushalts_eingabe_texte::k_txt_uebernehmen(), 274, 65, 125, 23, 12, true);
    beschriftung(s, o, ST::k_txt_erstes_datum(), 88, 34, 162, 27, 10);
    // Both lists are built alike. The hidden third column carries the record's position as text,
    // which the purge and restore actions read back from there.
    const auto liste = [&](int l, int t, int b, int h, const QString& kopf) {
        auto* baum = control<QTreeWidget>(s, o, l, t, b, h, 12);
        baum->setColumnCount(3);
        baum->setHeaderLabels({kopf, ATD::k_txt_geloescht(), QString()});
        baum->setRootIsDecorated(false);
        baum->setSortingEnabled(false);
        baum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        baum->header()->setSectionResizeMode(QHeaderView::Fixed);
        baum->header()->setSectionsClickable(false);
        // The tick column at its share, or as wide as its heading needs.
        const int haken = std::max(b * 20 / 100, QFontMetrics(baum->header()->font()).horizontalAdvance(ATD::k_txt_geloescht()) + 14);
        baum->setColumnWidth(1, haken);
        baum->setColumnWidth(0, b - haken - 4);
        baum->setColumnHidden(2, true);
        return baum;
    };
    geloeschte_posten = liste(411, 113, 276, 280, ST::k_txt_geloeschte_posten());
    geloeschte_konten = liste(77, 113, 274, 280, ST::k_txt_geloeschte_konten());
    konto_loeschen = knopf(s, o, ST::k_txt_konto_entfernen(), 121, 408, 186, 22, 12, false);
    posten_loeschen = knopf(s, o, ST::k_txt_posten_endgueltig_entfernen(), 445, 408, 235, 22, 12, false);
    konten_posten_loeschen_rueckgaengig_machen =
        knopf(s, o, ATD::k_txt_aenderungen_uebernehmen(), 315, 468, 172, 22, 12, false);
    anker_.setzen(posten_loeschen, "TR");
    anker_.setzen(konten_posten_loeschen_rueckgaengig_machen, "LB");

    connect(uebernehme_neues_erstes_datum, &QPushButton::clicked, this, [this] { uebernehme_neues_erstes_datum_Action(); });
    // The names bound here are copied by init-captures (b = baum) because they end with each pass
    // of the loop, while the connections live on.
    for (auto [baum, knopf_loeschen, typ] : {std::tuple{geloeschte_konten, konto_loeschen, KD::k_konto},
                                            std::tuple{geloeschte_posten, posten_loeschen, KD::k_haus}}) {
        connect(baum, &QTreeWidget::itemSelectionChanged, this,
                [b = baum, k = knopf_loeschen] { k->setEnabled(!b->selectedItems().isEmpty()); });
        connect(baum, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* z, int sp) { haken_geklickt(z, sp); });
        connect(knopf_loeschen, &QPushButton::clicked, this, [this, b = baum, t = typ] { loeschen_Action(b, t); });
    }
    connect(konten_posten_loeschen_rueckgaengig_machen, &QPushButton::clicked, this,
            [this] { konten_posten_loeschen_rueckgaengig_machen_Action(); });
}

void summendaten_aenderung::uebernehme_neues_erstes_datum_Action()
{
    const QString fehler = Summendaten::uebernehme_neues_erstes_datum(erstes_datum_eingabe->text());
    if (!fehler.isEmpty())
        fehler_zeigen(fehler);
}

void summendaten_aenderung::geloeschte_konte_posten_belegen(QTreeWidget* liste, int typ)
{
    // Setting the ticks would otherwise call haken_geklickt for each new row and upset the count.
    // The blocked signals also keep clear() from reporting the lost selection, which is why the
    // purge button is switched off by hand at the end.
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (const Geloeschte_daten::Zeile& z : geloeschte_.geloeschte_konte_posten_belegen(typ)) {
        auto* zeile = new QTreeWidgetItem(liste, QStringList{z.name, QString(), QString::number(z.position)});
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        // A tick means deleted. Every listed record starts with one, and removing it marks the
        // record for restoring.
        zeile->setCheckState(1, Qt::Checked);
        zeile->setData(1, Qt::UserRole, true);  // the state the count last saw
    }
    (typ == KD::k_konto ? konto_loeschen : posten_loeschen)->setEnabled(false);
}

void summendaten_aenderung::haken_geklickt(QTreeWidgetItem* zeile, int spalte)
{
    if (spalte != 1)
        return;
    // itemChanged comes for any change to an item, not only for clicks on the tick, so the state
    // last counted is compared with the present one.
    const bool vorher = zeile->data(1, Qt::UserRole).toBool();
    const bool jetzt = zeile->checkState(1) == Qt::Checked;
    if (vorher == jetzt)
        return;
    // Must come before the counting. This setData fires itemChanged again and enters this method a
    // second time; the stored state then already equals the tick, and the inner call returns
    // without counting.
    zeile->setData(1, Qt::UserRole, jetzt);
    // Receives the state before the click: true means that the tick was taken off and one more
    // record is to be restored.
    geloeschte_.haken_geaendert(vorher);
    konten_posten_loeschen_rueckgaengig_machen->setEnabled(geloeschte_.wiederherstellen_moeglich());
}

void summendaten_aenderung::loeschen_Action(QTreeWidget* liste, int typ)
{
    const QList<QTreeWidgetItem*> gewaehlt = liste->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // Read before the selection is cleared. Clearing it also switches off the purge button through
    // itemSelectionChanged.
    const int position = gewaehlt.front()->text(2).toInt();
    liste->clearSelection();
    // A record that bookings still name is purged only when the user says so.
    if (const int n = geloeschte_.verweise(typ, position); n > 0) {
        meldungen::Dialog frage;
        frage.art = meldungen::Dialog::Art::Warnung;
        frage.text = ST::k_txt_entfernen_trotz_verweisen().arg(n);
        frage.knopf_ok = typ == KD::k_konto ? ST::k_txt_konto_entfernen() : ST::k_txt_posten_endgueltig_entfernen();
        frage.knopf_abbruch = KAVELO_daten_texte::k_txt_abbrechen();
        if (meldungen::frage(frage, meldungen::Antwort::Abbruch) != meldungen::Antwort::Ok)
            return;
    }
    if (geloeschte_.endgueltig_entfernen(typ, position))
        nach_satzaenderung();
    // Refilled whether or not the removal succeeded, because the positions in the hidden column
    // are only those of the last filling.
    geloeschte_konte_posten_belegen(liste, typ);
}

void summendaten_aenderung::konten_posten_loeschen_rueckgaengig_machen_Action()
{
    // Collects the positions of the rows without a tick, in list order. Both lists are evaluated
    // before either is refilled, since refilling sets all ticks again.
    const auto nicht_angehakt = [](QTreeWidget* liste) {
        std::vector<int> positionen;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->checkState(1) != Qt::Checked)
                positionen.push_back(liste->topLevelItem(i)->text(2).toInt());
        return positionen;
    };
    const int konten = geloeschte_.posten_loeschen_rueckgaengig_machen(KD::k_konto, nicht_angehakt(geloeschte_konten));
    const int posten = geloeschte_.posten_loeschen_rueckgaengig_machen(KD::k_haus, nicht_angehakt(geloeschte_posten));
    // One rebuild after both kinds have been restored, and before nach_satzaenderung looks records
    // up by their number.
    geloeschte_.indexe_erstellen();
    if (konten + posten > 0)
        nach_satzaenderung();
    geloeschte_konte_posten_belegen(geloeschte_konten, KD::k_konto);
    geloeschte_konte_posten_belegen(geloeschte_posten, KD::k_haus);
    // Asked for only when an account came back, and only after the lists and pop-ups are up to
    // date again.
    if (konten > 0)
        meldungen::meldung(ST::k_txt_kontodaten_neu_eingeben());
}

void summendaten_aenderung::nach_satzaenderung()
{
    // The copy's positions no longer match the year's; the next recompute builds it anew.
    neuberechnung_.verwerfen();
    // The windows follow the changed records first, then this window's own pop-ups. Refilling
    // those sends no signals, so the two Change calls bring the tables to row 0, the new
    // selection.
    speicher_.fenster_nach_uebernahme();
    popups_belegen();
    Auswahl_Haushaltsposten_Change();
    Konten_auswahl_Change();
}

// --- Page 4: special characters, database check ---

void summendaten_aenderung::erstelle_seite4(QWidget* s, QPoint o)
{
    auto* gruppe1 = control<QGroupBox>(s, o, 36, 50, 692, 252, 0);
    gruppe1->setTitle(ST::k_txt_umlaute_checken());
    const QPoint g1(36, 50);  // window coordinates of the box
    beschriftung(gruppe1, g1, Auflistungs_texte::k_txt_im_jahr(), 81, 83, 75, 16, 12, Qt::AlignRight);
    auflistungsjahr = control<QComboBox>(gruppe1, g1, 168, 80, 91, 25, 12);
    umlaute = control<QTreeWidget>(gruppe1, g1, 48, 117, 665, 126, 12);
    umlaute->setColumnCount(1);
    umlaute->setHeaderLabels({KD::k_txt_text()});
    umlaute->setRootIsDecorated(false);
    umlaute->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked);
    umlaute_suchen = knopf(gruppe1, g1, ST::k_txt_umlaute_suchen(), 81, 261, 278, 23, 12, true);
    umlaute_aendern = knopf(gruppe1, g1, ST::k_txt_umlaute_aendern(), 391, 261, 229, 24, 12, true);

    auto* gruppe2 = control<QGroupBox>(s, o, 36, 314, 694, 176, 0);
    gruppe2->setTitle(ST::k_txt_datenbank_pruefen());
    const QPoint g2(36, 314);
    datenbank_checken = knopf(gruppe2, g2, ST::k_txt_auf_vorjahresbuchungen_pruefen(), 55, 348, 304, 20, 0, true);
    datenbank_reparieren = knopf(gruppe2, g2, ST::k_txt_gefundene_vorjahresbuchungen_uebertragen(), 48, 389, 331, 20, 0, false);
    datenbank_reparieren->hide();
    datenbank_checken1 = knopf(gruppe2, g2, Transl::C0604995(), 403, 348, 304, 20, 0, true);

    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
    const int erstes = Felder_dim::erstes_datum.left(4).toInt();
    {
        const QSignalBlocker sperre(auflistungsjahr);
        // Newest year first, down to the year of the first date: if that lies two years before
        // heute there are three entries. With heute 0 the loop adds nothing.
        for (int j = heute; j >= erstes && j > 0; --j)
            auflistungsjahr->addItem(QStringLiteral("%1").arg(j, 4, 10, QLatin1Char('0')));
        // Reached when the first date lies after the current year; the pop-up then still offers
        // the current one.
        if (auflistungsjahr->count() == 0 && heute > 0)
            auflistungsjahr->addItem(QString::number(heute));
        auflistungsjahr->setCurrentIndex(0);
    }
    connect(auflistungsjahr, &QComboBox::currentIndexChanged, this, [this] { auflistungsjahr_Change(); });
    connect(umlaute_suchen, &QPushButton::clicked, this, [this] { umlaute_suchen_Action(); });
    connect(umlaute_aendern, &QPushButton::clicked, this, [this] { umlaute_aendern_Action(); });
    connect(datenbank_checken, &QPushButton::clicked, this, [this] { datenbank_checken_Action(); });
    connect(datenbank_reparieren, &QPushButton::clicked, this, [this] { datenbank_reparieren_Action(); });
    connect(datenbank_checken1, &QPushButton::clicked, this, [this] { datenbank_checken1_Action(); });
}

void summendaten_aenderung::auflistungsjahr_Change()
{
    fortschritt::Warte_zeiger zeiger;
    lade_anderes_jahr(auflistungsjahr->currentText());
}

void summendaten_aenderung::lade_anderes_jahr(const QString& jahr)
{
    const int y = jahr.toInt();
    // Choosing the same year again keeps the words already found and any replacements typed for
    // them.
    if (y == gewaehltes_jahr)
        return;
    // A negative result means that the year could not be loaded. The earlier choice and its list
    // then stay in force.
    if (Dienstprogramme::lade_neue_haushaltsdaten(true, y) < 0) {
        fehler_zeigen(KD::fehler_nr_keine_datei());
        return;
    }
    gewaehltes_jahr = y;
    // The found words and the displayed rows are emptied together, because they belong to the
    // previous year and have to match row by row.
    sonderzeichen_.leeren();
    umlaute->clear();
}

KAVELO_daten* summendaten_aenderung::gewaehltes_jahr_daten() const
{
    // Looked up by its number each time: the year list may have changed since the choice.
    const int k = Buchungs_bearbeitung::suche_jahr(gewaehltes_jahr, false);
    // The result is tested against both ends of the list before it is used as an index. Callers
    // get nullptr when the year is not loaded, and stop.
    if (k < 0 || k >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return nullptr;
    KAVELO_daten* d = Felder_dim::haushalts_daten[static_cast<std::size_t>(k)].get();
    return d && d->gueltiges_jahr == gewaehltes_jahr ? d : nullptr;
}

void summendaten_aenderung::zeige_umlaute()
{
    umlaute->clear();
    for (const QString& wort : sonderzeichen_.e_umlaute) {
        auto* zeile = new QTreeWidgetItem(umlaute, QStringList{wort});
        // Items of a tree widget are not editable by default; without this flag no replacement
        // could be typed.
        zeile->setFlags(zeile->flags() | Qt::ItemIsEditable);
    }
}

void summendaten_aenderung::umlaute_suchen_Action()
{
    KAVELO_daten* d = gewaehltes_jahr_daten();
    if (!d)
        return;
    fortschritt::Warte_zeiger zeiger;
    umlaute_suchen->setEnabled(false);
    umlaute_aendern->setEnabled(false);
    // The search leaves its findings in sonderzeichen_, from where zeige_umlaute fills the list.
    // The order there is the order in which replacements are later matched.
    sonderzeichen_.falsche_umlaute_suchen(*d);
    zeige_umlaute();
    umlaute_suchen->setEnabled(true);
    umlaute_aendern->setEnabled(true);
}

void summendaten_aenderung::umlaute_aendern_Action()
{
    KAVELO_daten* d = gewaehltes_jahr_daten();
    if (!d)
        return;
    // Leaving the current row makes Qt commit an edit that is still open, so a text just being
    // typed is among the replacements read below.
    umlaute->setCurrentItem(nullptr);
    fortschritt::Warte_zeiger zeiger;
    umlaute_suchen->setEnabled(false);
    umlaute_aendern->setEnabled(false);
    // Row i holds the replacement for the word found at place i. Untouched rows are passed on with
    // their text as it was, so the two lists stay equally long.
    QStringList ersatz;
    for (int i = 0; i < umlaute->topLevelItemCount(); ++i)
        ersatz << umlaute->topLevelItem(i)->text(0);
    sonderzeichen_.umlaute_ersetzen(*d, ersatz);
    // Shows what sonderzeichen_ holds after the replacement, not the texts that were typed.
    zeige_umlaute();
    umlaute_suchen->setEnabled(true);
    umlaute_aendern->setEnabled(true);
}

void summendaten_aenderung::datenbank_checken_Action()
{
    if (!Summendaten::hat_buchungen_anderer_jahre(speicher_))
        return;
    // The repair button is hidden from the start and appears only after a check has found bookings
    // of other years.
    datenbank_reparieren->setEnabled(true);
    datenbank_reparieren->show();
    meldungen::meldung(ST::k_txt_Daten_aus_anderem_Jahr_gefunden());
}

void summendaten_aenderung::datenbank_reparieren_Action()
{
    // Disabled for the duration of the transfer and enabled again whatever the outcome, so a
    // further run stays possible.
    datenbank_reparieren->setEnabled(false);
    const int bewegt = Summendaten::vorjahresbuchungen_uebertragen(speicher_);
    datenbank_reparieren->setEnabled(true);
    // Zero moved bookings also count as finished and are reported; a negative result brings no
    // message.
    if (bewegt >= 0)
        meldungen::meldung(ATD::k_txt_bearbeitungsende());
}

void summendaten_aenderung::datenbank_checken1_Action()
{
    anzeige_window::instanz()->kontodaten_umwandeln(this);
}
