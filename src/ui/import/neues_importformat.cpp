/*
 * Builds an import format by moving field names between two lists: importdaten offers fields,
 * importformat holds the format's columns in order. Picking a row in import_format loads the
 * catalogue entry with the same index into the form, and storing turns the form back into such an
 * entry. The catalogue KD::import_beschreibung is edited in place, so each edit is logged in
 * aenderungen_ and cancelling plays that log backwards. geaendert_flag tells whether the form
 * differs from what was loaded and decides if storing does anything. kein_update_flag and signal
 * blockers keep code that fills controls from counting as user input.
 */
#include "ui/import/neues_importformat.h"
#include "core/base/zeichensaetze.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/meldungen.h"
#include "core/import/formatspalten.h"
#include "core/import/importformate.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/import/im_exportauswahl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace IT = ImportZuordnung_texte;
namespace KD = Konstanten_definitionen;
namespace AT = allgemeine_text_definitionen;

// --- Format_liste ---

Format_liste::Format_liste(QWidget* eltern) : QTreeWidget(eltern)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    header()->setSectionsClickable(false);
}

QStringList Format_liste::zeilen() const
{
    QStringList t;
    for (int i = 0; i < topLevelItemCount(); ++i)
        t << topLevelItem(i)->text(0);
    return t;
}

void Format_liste::zeilen_setzen(const QStringList& texte, int auswahl)
{
    // Clearing and selecting would emit itemSelectionChanged for half-built contents. The refill
    // is therefore silent, and the window runs the matching change handler itself where it needs
    // one.
    const QSignalBlocker ruhe(this);
    clear();
    for (const QString& t : texte)
        new QTreeWidgetItem(this, {t});
    // A row outside the list means no selection. Taking the last remaining field asks for row 0 of
    // an empty list and ends here with nothing selected.
    if (auswahl >= 0 && auswahl < topLevelItemCount())
        setCurrentItem(topLevelItem(auswahl));
    else
        setCurrentItem(nullptr);
}

// Goes by the selection, not by the current item: clearSelection leaves the current item in place,
// so that would still name a row the user no longer sees marked. Gives -1 without a selection.
int Format_liste::gewaehlte_zeile() const
{
    const auto auswahl = selectedItems();
    return auswahl.isEmpty() ? -1 : indexOfTopLevelItem(auswahl.first());
}

// Only drags that start in one of the lists named in quellen count. A drag from another program
// has a null source, and the test of q keeps a null entry from matching it.
bool Format_liste::nimmt(const QDropEvent* e) const
{
    for (const auto& q : quellen)
        if (q && e->source() == q)
            return true;
    return false;
}

void Format_liste::dragEnterEvent(QDragEnterEvent* e)
{
    if (nimmt(e))
        e->acceptProposedAction();
    else
        e->ignore();
}

void Format_liste::dragMoveEvent(QDragMoveEvent* e)
{
    if (nimmt(e)) {
        // Copy is set on every move event, whatever the drag proposes: when a drag ends as a move,
        // Qt's item view deletes the dragged rows from the source list.
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void Format_liste::dropEvent(QDropEvent* e)
{
    if (!nimmt(e)) {
        e->ignore();
        return;
    }
    // Below the last row indexAt gives an invalid index, which is passed on as -1; the receiver
    // decides what that means.
    const QModelIndex ziel = indexAt(e->position().toPoint());
    // The lists are refilled by the window; the source must not remove anything itself.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (abgelegt)
        abgelegt(qobject_cast<QWidget*>(e->source()), ziel.isValid() ? ziel.row() : -1);
}

// --- neues_importformat ---

namespace {

// A QPointer becomes null when the window is destroyed on closing, so instanz() then builds a new
// one instead of using a dangling pointer.
QPointer<neues_importformat> offenes;

template <class T>
T* control(QWidget* eltern, int links, int oben, int breite, int hoehe, int groesse = 10)
{
    return fenster_layout::control<T>(eltern, QPoint(), links, oben, breite, hoehe, groesse);
}

// The blanks are part of the entries: a lookup has to wrap the separator in them (\".\" is found
// as \" . \", row 0), and reading a row back has to trim it.
const QStringList k_datums_trenner{QStringLiteral(" . "), QStringLiteral(" / "), QStringLiteral(" - "),
                                   QStringLiteral(" : "), QStringLiteral(" , ")};

} // namespace

neues_importformat* neues_importformat::instanz()
{
    // Only a new window runs Event_Open. One that is already open is just raised and keeps its
    // half-finished format and its log of changes.
    if (!offenes) {
        offenes = new neues_importformat();
        offenes->Event_Open();
    }
    offenes->show();
    offenes->raise();
    return offenes;
}

neues_importformat::neues_importformat() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(IT::k_txt_titel_importformat());
    resize(584, 564);
    setMinimumSize(64, 64);
    // The greatest width equals the opening width, so the user can make the window taller, from
    // 564 up to 800, but not wider.
    setMaximumSize(584, 800);
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
}

neues_importformat::~neues_importformat() = default;

void neues_importformat::erstelle_controls()
{
    import_format = control<QComboBox>(this, 196, 11, 178, 22);
    connect(import_format, &QComboBox::currentIndexChanged, this, [this] { import_format_Change(); });

    importformat = control<Format_liste>(this, 18, 190, 212, 316);
    importformat->setHeaderLabels({Menuekonstanten::k_txt_freies_importformat()});
    importdaten = control<Format_liste>(this, 347, 190, 192, 316);
    importdaten->setHeaderLabels({IT::k_txt_dateninhalte()});
    // A size of 0 leaves the fonts as they were created. With 14 the rows get 14 and the headings
    // 11; with 9 both get 9.
    if (Felder_dim::auswahl_text_groesse > 0) {
        importformat->setFont(fenster_layout::schrift(Felder_dim::auswahl_text_groesse));
        importdaten->setFont(fenster_layout::schrift(Felder_dim::auswahl_text_groesse));
        // The setting sizes the rows; the headings keep the size the lists' width was laid out for.
        for (QTreeWidget* l : {static_cast<QTreeWidget*>(importformat), static_cast<QTreeWidget*>(importdaten)})
            l->header()->setFont(fenster_layout::schrift(std::min(Felder_dim::auswahl_text_groesse, 11)));
    }
    // The column list takes drops from the field list (add) and from itself (reorder); the field
    // list takes them only from the column list (give back).
    importformat->quellen = {importdaten, importformat};
    importdaten->quellen = {importformat};
    // A field from importdaten is appended wherever it is dropped. Within the column list the drop
    // row counts, and -1 becomes the item count: with five columns a drop below them gives 5, the
    // end.
    importformat->abgelegt = [this](QWidget* quelle, int zeile) {
        if (quelle == importdaten)
            feld_ablegen();
        else
            spalte_verschieben(importformat->gewaehlte_zeile(), zeile < 0 ? importformat->topLevelItemCount() : zeile);
    };
    importdaten->abgelegt = [this](QWidget*, int) { spalte_zurueck(); };
    connect(importformat, &QTreeWidget::itemSelectionChanged, this, [this] { importformat_Change(); });
    connect(importdaten, &QTreeWidget::itemSelectionChanged, this, [this] { importdaten_Change(); });

    StaticText1[2] = control<QLabel>(this, 18, 15, 162, 16);
    StaticText1[2]->setText(IT::k_txt_format_auswaehlen());
    merken = control<QCheckBox>(this, 18, 66, 307, 20);
    merken->setText(IT::k_txt_neues_importformat_uebernehmen_Name_dp());
    // clicked is emitted for user clicks but not by setChecked, so code that ticks the box has to
    // call merken_Action itself.
    connect(merken, &QCheckBox::clicked, this, [this] { merken_Action(); });
    name = control<QLineEdit>(this, 333, 66, 128, 20);

    abbruch = control<QPushButton>(this, 27, 531, 89, 22);
    abbruch->setText(AT::k_txt_abbruch());
    connect(abbruch, &QPushButton::clicked, this, [this] { abbruch_Action(); });
    importieren = control<QPushButton>(this, 379, 531, 93, 22);
    importieren->setText(AT::k_txt_weiter());
    importieren->setEnabled(false);
    connect(importieren, &QPushButton::clicked, this, [this] { importieren_Action(); });
    uebernehmen = control<QPushButton>(this, 253, 531, 97, 22);
    uebernehmen->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    uebernehmen->setEnabled(false);
    connect(uebernehmen, &QPushButton::clicked, this, [this] { uebernehmen_Action(); });

    const QStringList trenner_zeilen = Importformate::trenner_zeilen();
    trenner[0] = control<QComboBox>(this, 264, 90, 80, 22);
    trenner[1] = control<QComboBox>(this, 480, 90, 95, 22);
    for (int e = 0; e < 2; ++e) {
        trenner[e]->addItems(trenner_zeilen);
        // The starting rows, 0 for fields and 1 for records, are set before the connect, so they
        // do not mark the form as changed.
        trenner[e]->setCurrentIndex(e == 0 ? 0 : 1);
        connect(trenner[e], &QComboBox::currentIndexChanged, this, [this] { geaendert_flag = true; });
    }
    StaticText1[0] = control<QLabel>(this, 13, 94, 239, 16);
    StaticText1[0]->setText(IT::k_txt_trenner_zwischen_datensatzpositionen());
    StaticText1[3] = control<QLabel>(this, 349, 93, 120, 18);
    StaticText1[3]->setText(IT::k_txt_datensatztrenner());
    loeschen = control<QPushButton>(this, 152, 531, 69, 22);
    loeschen->setText(AT::k_txt_loeschen());
    loeschen->setEnabled(false);
    connect(loeschen, &QPushButton::clicked, this, [this] { loeschen_Action(); });
    up = control<QPushButton>(this, 264, 316, 69, 22, 12);
    up->setText(IT::k_txt_rauf());
    connect(up, &QPushButton::clicked, this, [this] { up_Action(); });
    down = control<QPushButton>(this, 264, 346, 69, 22, 12);
    down->setText(IT::k_txt_runter());
    connect(down, &QPushButton::clicked, this, [this] { down_Action(); });
    links = control<QPushButton>(this, 280, 246, 34, 22);
    links->setText(IT::k_txt_n_links());
    links->setEnabled(false);
    connect(links, &QPushButton::clicked, this, [this] { links_Action(); });
    rechts = control<QPushButton>(this, 280, 278, 34, 22);
    rechts->setText(IT::k_txt_n_rechts());
    rechts->setEnabled(false);
    connect(rechts, &QPushButton::clicked, this, [this] { rechts_Action(); });

    computer_auswahl = control<QComboBox>(this, 264, 116, 80, 22);
    computer_auswahl->addItems(
        {QStringLiteral("Mac"), QStringLiteral("PC"), QStringLiteral("ATARI"), QStringLiteral("UTF-8")});
    computer_auswahl->setCurrentIndex(0);
    // computer holds the combo's row as text. The first value is set by hand because the combo is
    // connected only afterwards.
    computer = QStringLiteral("0");
    connect(computer_auswahl, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        computer = QString::number(std::max(0, zeile));
        geaendert_flag = true;
    });
    StaticText1[1] = control<QLabel>(this, 13, 118, 239, 20);
    StaticText1[1]->setText(IT::k_txt_Zeichensatz_fuer_Computer());
    StaticText1[4] = control<QLabel>(this, 17, 41, 162, 16);
    StaticText1[4]->setText(IT::k_txt_import_fuer());
    Import_felder_auswahl = control<QComboBox>(this, 196, 37, 178, 22);
    Import_felder_auswahl->addItems({Depot_konto_texte::k_txt_buchungen(), Menuekonstanten::k_txt_dauerauftraege(),
                                     Depot_konto_texte::k_txt_aktien_daten(), IT::K_txt_Waehrungen()});
    // addItems has already selected row 0. Going back to -1 makes the later setCurrentIndex(0) in
    // initialisiere_formular a real change, and that change is what first fills importdaten.
    Import_felder_auswahl->setCurrentIndex(-1);
    connect(Import_felder_auswahl, &QComboBox::currentIndexChanged, this, [this] { belege_importdaten(); });
    Alle_felder = control<QCheckBox>(this, 356, 116, 201, 22, 12);
    Alle_felder->setText(IT::k_txt_zeige_alle_importfelder());
    connect(Alle_felder, &QCheckBox::clicked, this, [this] { belege_importdaten(); });
    StaticText1[5] = control<QLabel>(this, 349, 150, 94, 18);
    StaticText1[5]->setText(IT::k_txt_datumsformat());
    Datums_wahl = control<QComboBox>(this, 451, 148, 124, 22, 0);
    connect(Datums_wahl, &QComboBox::currentIndexChanged, this, [this] {
        if (kein_update_flag || Datums_wahl->currentIndex() < 0)
            return;
        // The row's data is text with a colon, and everything after the first colon is kept:
        // \"a:b\" gives \"b\", \"a:b:c\" gives \"b:c\".
        gew_datums_format = Datums_wahl->currentData().toString().section(QLatin1Char(':'), 1);
        geaendert_flag = true;
    });
    StaticText1[6] = control<QLabel>(this, 142, 150, 104, 18);
    StaticText1[6]->setText(IT::k_txt_datumstrenner());
    Datums_trenner_wahl1 = control<QComboBox>(this, 264, 148, 80, 22, 0);
    Datums_trenner_wahl1->addItems(k_datums_trenner);
    connect(Datums_trenner_wahl1, &QComboBox::currentIndexChanged, this, [this] {
        if (kein_update_flag)
            return;
        gew_datum_trenner = Datums_trenner_wahl1->currentText().trimmed();
        geaendert_flag = true;
        // Refilling Datums_wahl moves its index, and its handler would then overwrite
        // gew_datums_format. The old flag value is put back rather than false, so an outer block
        // stays in force.
        const bool alt = kein_update_flag;
        kein_update_flag = true;
        Fensterbearbeitung::Popup p;
        Fensterbearbeitung::belege_datum_auswahl(gew_datum_trenner, gew_datums_format, p);
        Fensterbearbeitung::popup_fuellen(Datums_wahl, p);
        kein_update_flag = alt;
    });
    for (QLabel* l : StaticText1)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Open handling of the date pop-ups: the program's separator and order.
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::belege_datum_auswahl(KD::datum_trenner, Felder_dim::e_datums_format, p);
    Fensterbearbeitung::popup_fuellen(Datums_wahl, p);
    gew_datums_format = Felder_dim::e_datums_format;
    const int t = k_datums_trenner.indexOf(QLatin1Char(' ') + KD::datum_trenner + QLatin1Char(' '));
    Datums_trenner_wahl1->setCurrentIndex(t >= 0 ? t : 0);
    // Read back from the combo because a separator missing from the list falls back to row 0, and
    // because setCurrentIndex emits nothing when that row is already current.
    gew_datum_trenner = Datums_trenner_wahl1->currentText().trimmed();

    anker_.setzen(importformat, "LTB");
    anker_.setzen(importdaten, "LTB");
    for (QWidget* w : {static_cast<QWidget*>(abbruch), static_cast<QWidget*>(loeschen),
                       static_cast<QWidget*>(uebernehmen), static_cast<QWidget*>(importieren)})
        anker_.setzen(w, "LB");
}

void neues_importformat::Event_Open()
{
    initialisiere_formular();
    uebernahme_flag = false;
    loesch_flag = false;
    // False while the window is open; closeEvent sets it to true again.
    Fensterbearbeitung::import_fomat_fenster_flag = false;
    kein_update_flag = false;
}

void neues_importformat::initialisiere_formular()
{
    name->clear();
    merken->setChecked(false);
    // The columns go first, since the next line makes belege_importdaten run and that passes the
    // current columns to feldliste.
    spalten_setzen({});
    Import_felder_auswahl->setCurrentIndex(0);
    import_format_belegen();
    import_beschreibung_zw = KD::import_beschreibung;
}

void neues_importformat::import_format_belegen()
{
    const bool alt = kein_update_flag;
    kein_update_flag = true;
    import_format->clear();
    // Row i of the combo stands for catalogue entry i; loading, replacing and deleting rely on it.
    // Entry 0 is the free format and gets a fixed label, so the loop starts at 1.
    import_format->addItem(IT::k_txt_freies_format());
    for (qsizetype i = 1; i < KD::import_beschreibung.size(); ++i) {
        const Importformate::Format_beschreibung f = Importformate::lies(KD::import_beschreibung.at(i));
        import_format->addItem(f.name + QStringLiteral(" - ") + Importformate::art_text(f.art));
    }
    import_format->setCurrentIndex(0);
    kein_update_flag = alt;
}

// Replaces all columns. zeilen_setzen is silent, so the buttons are updated by the direct call.
// The field list is not touched; callers refresh it when it has to follow.
void neues_importformat::spalten_setzen(const QStringList& spalten, int auswahl)
{
    importformat->zeilen_setzen(spalten, auswahl);
    importformat_Change();
}

void neues_importformat::belege_importdaten()
{
    const int art = Import_felder_auswahl->currentIndex();
    importdaten->zeilen_setzen(Formatspalten::feldliste(art, Alle_felder->isChecked(), importformat->zeilen()));
    importdaten_Change();
}

void neues_importformat::import_format_Change()
{
    if (kein_update_flag)
        return;
    spalten_setzen({});
    belege_importdaten();
    const int zeile = import_format->currentIndex();
    // Row 0 has nothing to load until a free format has been stored in entry 0; then it is loaded
    // like a named one. A combo without a selection (-1) is treated as row 0.
    if (zeile <= 0 && KD::import_beschreibung.value(0).isEmpty()) {
        name->clear();
        merken->setChecked(false);
        loeschen->setEnabled(false);
    } else {
        belege_importformat();
        loeschen->setEnabled(true);
        importieren->setEnabled(true);
        if (zeile > 0) {
            // Ticking from code runs the box's action, as a click does.
            merken->setChecked(true);
            merken_Action();
        }
    }
    // Has to come last: merken_Action above sets the flag when there are columns, and a format
    // just loaded would otherwise count as edited and be stored again.
    geaendert_flag = false;
}

void neues_importformat::belege_importformat()
{
    const int zeile = std::max(0, import_format->currentIndex());
    // Guards the at() below, which must not be given an index outside the catalogue.
    if (!Importformate::ist_katalog_index(zeile))
        return;
    const Importformate::Format_beschreibung f = Importformate::lies(KD::import_beschreibung.at(zeile));
    import_format_name = f.name;
    // Entries below start_freie_importbeschreibung come up under a changed name, \"X\" as \"X-
    // 1\", so a copy stored from one can be told from its source.
    if (zeile < KD::start_freie_importbeschreibung)
        import_format_name += QStringLiteral("- 1");
    name->setText(import_format_name);
    import_format_art = f.art;
    computer = QString::number(f.computer);
    {
        // With the combos blocked their handlers do not run, so loading does not mark the form as
        // changed; this is also why computer is set directly above. A separator code without a row
        // leaves its combo where it stands.
        const QSignalBlocker r0(trenner[0]), r1(trenner[1]), rc(computer_auswahl);
        if (f.computer >= 0 && f.computer <= zeichensaetze::k_computer_utf8)
            computer_auswahl->setCurrentIndex(f.computer);
        const QString codes[2] = {f.feld_trenner, f.satz_trenner};
        for (int e = 0; e < 2; ++e) {
            const int r = Importformate::zeile_von_code(codes[e]);
            if (r >= 0)
                trenner[e]->setCurrentIndex(r);
        }
    }
    spalten_setzen(Formatspalten::spalten_aus(f));
    // A format without a date brings no separator or order of its own, so the program's settings
    // are shown instead.
    if (f.mit_datum) {
        // The separator is stored as a character code: 46 becomes \".\".
        gew_datum_trenner = QString(QChar(static_cast<char16_t>(f.datum_trenner_code)));
        gew_datums_format = f.datums_folge;
    } else {
        gew_datum_trenner = KD::datum_trenner;
        gew_datums_format = Felder_dim::e_datums_format;
    }
    belege_neues_datumsformat();
    // Kinds 1 to 3 are rows of the combo; anything else, such as 4 or -1, is shown as row 0,
    // bookings.
    const int art = import_format_art > 0 && import_format_art <= 3 ? import_format_art : 0;
    // setCurrentIndex emits nothing if the row stays the same, so the field list is filled
    // directly then. Otherwise the combo's handler fills it.
    if (Import_felder_auswahl->currentIndex() == art)
        belege_importdaten();
    else
        Import_felder_auswahl->setCurrentIndex(art);
}

// Shows gew_datum_trenner and gew_datums_format in the two date combos. The flag stops their
// handlers from writing back into these same values during the fill.
void neues_importformat::belege_neues_datumsformat()
{
    const bool alt = kein_update_flag;
    kein_update_flag = true;
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::belege_datum_auswahl(gew_datum_trenner, gew_datums_format, p);
    Fensterbearbeitung::popup_fuellen(Datums_wahl, p);
    const int t = k_datums_trenner.indexOf(QLatin1Char(' ') + gew_datum_trenner + QLatin1Char(' '));
    Datums_trenner_wahl1->setCurrentIndex(t >= 0 ? t : 0);
    // A separator that is not in the list, such as \";\", is replaced by the one now shown, \".\",
    // so the stored value agrees with the display.
    if (t < 0)
        gew_datum_trenner = Datums_trenner_wahl1->currentText().trimmed();
    kein_update_flag = alt;
}

// --- Columns ---

void neues_importformat::links_Action()
{
    // Appends the chosen field to the columns and takes it off the offer. The entry for an
    // unassigned column stays on offer, since a format may need it several times.
    const int zeile = importdaten->gewaehlte_zeile();
    if (zeile < 0)
        return;
    QStringList felder = importdaten->zeilen();
    const QString text = felder.at(zeile);
    spalten_setzen(importformat->zeilen() << text);
    geaendert_flag = true;
    int neue_auswahl = zeile;
    if (text != KD::k_txt_nicht_belegt()) {
        felder.removeAt(zeile);
        // The selection moves to the row above so the button can be pressed again: row 3 gives 2,
        // row 0 stays 0. If the list is now empty, nothing is selected and importdaten_Change
        // turns the button off.
        neue_auswahl = std::max(0, zeile - 1);
    }
    importdaten->zeilen_setzen(felder, neue_auswahl);
    importdaten_Change();
}

// The dragged row is still the selected one in importdaten, so a drop does the same as the button.
void neues_importformat::feld_ablegen()
{
    links_Action();
}

void neues_importformat::rechts_Action()
{
    const int zeile = importformat->gewaehlte_zeile();
    if (zeile < 0)
        return;
    geaendert_flag = true;
    QStringList spalten = importformat->zeilen();
    const QString text = spalten.takeAt(zeile);
    // The field returns to the end of the list, not to its former place. The entry for an
    // unassigned column never left the offer, so adding it would make a duplicate.
    if (text != KD::k_txt_nicht_belegt())
        importdaten->zeilen_setzen(importdaten->zeilen() << text);
    spalten_setzen(spalten);
}

void neues_importformat::spalte_zurueck()
{
    rechts_Action();
}

void neues_importformat::up_Action()
{
    geaendert_flag = true;
    QStringList spalten = importformat->zeilen();
    const int zeile = importformat->gewaehlte_zeile();
    const int neu = Formatspalten::schieben(spalten, zeile, -1);
    // An unchanged row means nothing moved, and the list is left alone. After a move the column is
    // selected at its new row, so repeated presses carry it further.
    if (neu != zeile)
        spalten_setzen(spalten, neu);
}

void neues_importformat::down_Action()
{
    geaendert_flag = true;
    QStringList spalten = importformat->zeilen();
    const int zeile = importformat->gewaehlte_zeile();
    const int neu = Formatspalten::schieben(spalten, zeile, 1);
    if (neu != zeile)
        spalten_setzen(spalten, neu);
}

void neues_importformat::spalte_verschieben(int von, int nach)
{
    QStringList spalten = importformat->zeilen();
    // A refused move leaves the list and geaendert_flag as they were.
    if (!Formatspalten::verschieben(spalten, von, nach))
        return;
    geaendert_flag = true;
    spalten_setzen(spalten);
}

void neues_importformat::importformat_Change()
{
    const bool gewaehlt = importformat->gewaehlte_zeile() >= 0;
    rechts->setEnabled(gewaehlt);
    up->setEnabled(gewaehlt);
    down->setEnabled(gewaehlt);
    if (gewaehlt) {
        // Only one of the two lists may have a selection. The blocker keeps importdaten_Change
        // from running in between, so links is switched off here by hand.
        const QSignalBlocker ruhe(importdaten);
        importdaten->clearSelection();
        links->setEnabled(false);
    }
    if (importformat->topLevelItemCount() > 0) {
        loeschen->setEnabled(true);
        importieren->setEnabled(true);
        // With columns present, storing is offered on row 0 even without the tick. On a named
        // format it needs the tick or an earlier deletion.
        uebernehmen->setEnabled(merken->isChecked() || loesch_flag || import_format->currentIndex() == 0);
    } else {
        loeschen->setEnabled(false);
        importieren->setEnabled(false);
        // Without columns there is nothing to store, but after a deletion the button stays usable
        // to confirm it.
        uebernehmen->setEnabled(loesch_flag);
    }
}

void neues_importformat::importdaten_Change()
{
    const bool gewaehlt = importdaten->gewaehlte_zeile() >= 0;
    links->setEnabled(gewaehlt);
    if (gewaehlt) {
        // Counterpart of the step in importformat_Change: the other list's handler stays silent,
        // so its three buttons are switched off here.
        const QSignalBlocker ruhe(importformat);
        importformat->clearSelection();
        rechts->setEnabled(false);
        up->setEnabled(false);
        down->setEnabled(false);
    }
}

// --- Storing and using ---

void neues_importformat::merken_Action()
{
    if (importformat->topLevelItemCount() > 0) {
        uebernehmen->setEnabled(merken->isChecked() || loesch_flag);
        geaendert_flag = true;
    }
}

void neues_importformat::katalog_geaendert()
{
    // Run for named formats only; storing or clearing the free format in entry 0 does not come
    // through here.
    uebernahme_flag = true;
    Importformate::katalog_geaendert();
}

// Writes the form into the catalogue: with merken_wert as a named format, otherwise into entry 0.
// False means nothing was written, because there are no columns or the name is empty after
// cleaning.
bool neues_importformat::uebernehme_importformat(bool merken_wert)
{
    const QStringList spalten = importformat->zeilen();
    if (spalten.isEmpty())
        return false;
    Formatspalten::Formular form;
    form.art = std::max(0, Import_felder_auswahl->currentIndex());
    form.computer = computer.toInt();
    form.spalten = spalten;
    form.feld_code = Importformate::trenner_code(Importformate::trenner_von_zeile(trenner[0]->currentIndex()));
    form.satz_code = Importformate::trenner_code(Importformate::trenner_von_zeile(trenner[1]->currentIndex()));
    form.datum_trenner = gew_datum_trenner;
    form.datums_folge = gew_datums_format;
    auto& katalog = KD::import_beschreibung;
    if (merken_wert) {
        form.name = Importformate::name_bereinigt(name->text());
        if (form.name.isEmpty()) {
            meldungen::meldung(IT::k_txt_name_fehlt());
            return false;
        }
        const QString text = Formatspalten::beschreibung(form);
        const int zeile = import_format->currentIndex();
        // Replaces only the user's own format under the name it was loaded with. Loaded as \"X\"
        // and still \"X\", it is overwritten; renamed to \"Y\", it is appended and \"X\" stays.
        if (Importformate::ist_eigenes_format(zeile) && name->text() == import_format_name) {
            // Logged before the overwrite, while the catalogue still holds the old text that
            // cancelling needs.
            aenderungen_.push_back({Aenderung::Ersetzt, zeile, katalog.at(zeile), text});
            katalog[zeile] = text;
        } else {
            katalog.append(text);
            aenderungen_.push_back({Aenderung::Angehaengt, static_cast<int>(katalog.size()) - 1, QString(), text});
        }
        // The form is emptied only now that its contents are in the catalogue; the field list is
        // then refilled to match the empty columns.
        spalten_setzen({});
        belege_importdaten();
        katalog_geaendert();
    } else {
        form.name = IT::k_txt_freies_format();
        aenderungen_.push_back({Aenderung::Frei, 0, katalog.value(0), QString()});
        katalog[0] = Formatspalten::beschreibung(form);
    }
    return true;
}

void neues_importformat::loeschen_Action()
{
    const int zeile = import_format->currentIndex();
    auto& katalog = KD::import_beschreibung;
    if (zeile == 0) {
        aenderungen_.push_back({Aenderung::Frei, 0, katalog.value(0), QString()});
        // Entry 0 is emptied, not removed: removing it would shift every other entry against its
        // row in the combo.
        katalog[0].clear();
    } else if (Importformate::ist_eigenes_format(zeile)) {
        // Leaves the row before it goes, while catalogue and combo still agree. This runs
        // import_format_Change, which resets the form; zeile was read beforehand and still names
        // the format to delete.
        import_format->setCurrentIndex(0);
        aenderungen_.push_back({Aenderung::Entfernt, zeile, katalog.at(zeile), QString()});
        katalog.removeAt(zeile);
        {
            const bool alt = kein_update_flag;
            kein_update_flag = true;
            // Removed along with the catalogue entry so that row i goes on meaning entry i.
            import_format->removeItem(zeile);
            kein_update_flag = alt;
        }
        loesch_flag = true;
        uebernehmen->setEnabled(true);
        katalog_geaendert();
    }
}

void neues_importformat::abbruch_Action()
{
    auto& katalog = KD::import_beschreibung;
    bool zurueck = false;
    // Undone from newest to oldest, because each logged index fits the catalogue as it stood at
    // that moment. If a format was appended and then entry 4 deleted, entry 4 is put back first
    // and the appended one removed after. Applying a format does not empty the log, so cancelling
    // takes back everything since the window opened.
    for (auto it = aenderungen_.rbegin(); it != aenderungen_.rend(); ++it) {
        switch (it->art) {
        case Aenderung::Frei:
            katalog[0] = it->alt;
            break;
        case Aenderung::Angehaengt: {
            // Found by its text, since later changes may have moved it. Of equal texts the last
            // one is taken, as appending puts new entries at the end; the check below keeps the
            // lower entries from being removed.
            const qsizetype i = katalog.lastIndexOf(it->neu);
            if (i >= std::max(1, KD::start_freie_importbeschreibung))
                katalog.removeAt(i);
            zurueck = true;
            break;
        }
        case Aenderung::Ersetzt: {
            const qsizetype i = katalog.indexOf(it->neu, std::max(1, KD::start_freie_importbeschreibung));
            if (i >= 0)
                katalog[i] = it->alt;
            zurueck = true;
            break;
        }
        case Aenderung::Entfernt:
            // The index is capped at the size, which insert still accepts as the end.
            katalog.insert(std::min<qsizetype>(it->index, katalog.size()), it->alt);
            zurueck = true;
            break;
        }
    }
    aenderungen_.clear();
    // Reported only if a named format was restored; a change to the free format alone is put back
    // quietly.
    if (zurueck)
        Importformate::katalog_geaendert();
    close();
}

void neues_importformat::uebernehmen_Action()
{
    if (importformat->topLevelItemCount() > 0 && geaendert_flag) {
        // Refused for its missing name, the form stays changed: named, the next press stores it.
        if (!uebernehme_importformat(true))
            return;
        // Back to the free format, so the next entry does not start out on the format just stored.
        import_format->setCurrentIndex(0);
    } else if (loesch_flag && gewaehltes_konto >= 0) {
        // Nothing is left to store but a format was deleted: the press confirms that and closes
        // the window, provided an account row is set.
        close();
    }
    geaendert_flag = false;
}

void neues_importformat::importieren_Action()
{
    int format = -1;
    if (importformat->topLevelItemCount() > 0 && geaendert_flag) {
        const bool behalten = merken->isChecked();
        // Size, row and name have to be read before storing, which changes the catalogue and
        // empties the form.
        const int vorher = static_cast<int>(KD::import_beschreibung.size());
        const int zeile = import_format->currentIndex();
        // Must stay the same test as in uebernehme_importformat, or the index worked out below
        // points to another format.
        const bool ersetzt = behalten && Importformate::ist_eigenes_format(zeile) && name->text() == import_format_name;
        if (!uebernehme_importformat(behalten))
            return;
        // With 12 entries before: not kept gives 0, the free format; row 9 replaced gives 9; a new
        // one gives 12, the place where append put it.
        format = !behalten ? 0 : ersetzt ? zeile : vorher;
    } else {
        format = import_format->currentIndex();
    }
    if (format >= 0 && Importformate::ist_katalog_index(format)) {
        // An account row of 0 or more hands the format to the import and export selection; exactly
        // -1 starts the export with it. Any other value just closes the window.
        if (gewaehltes_konto >= 0) {
            Fensterbearbeitung::import_fomat_fenster_flag = true;
            im_exportauswahl* wahl = im_exportauswahl::instanz();
            // Held while both combos are set, so the other window does not react to the format
            // before the account is in place.
            wahl->no_update = true;
            wahl->Importformate->setCurrentIndex(format);
            wahl->konten->setCurrentIndex(gewaehltes_konto);
            wahl->no_update = false;
        } else if (gewaehltes_konto == -1) {
            Dienstprogramme::daten_export(format, such_index);
        }
    }
    close();
}

// --- Window ---

void neues_importformat::closeEvent(QCloseEvent* e)
{
    // Set here so that it holds however the window is closed, by a button or by its frame. Closing
    // this way undoes nothing; only abbruch_Action rolls the catalogue back.
    Fensterbearbeitung::import_fomat_fenster_flag = true;
    QWidget::closeEvent(e);
}

void neues_importformat::keyPressEvent(QKeyEvent* e)
{
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}

void neues_importformat::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anker_.anwenden();
}
