/*
 * Builds a modal dialog that edits predefined texts, each with two accounts, an item type and a
 * sub-type, on a copy held in kopie_. Selecting a list row unpacks its record into the form; the
 * buttons change the copy, rebuild the list from it and then set the selection again. text_index
 * ties the form to a row of the copy, with -1 for none, so it must follow every rebuild, move and
 * selection. The number lists behind the pop-ups come from the year in speicher, which has to be
 * set before they are filled. Only eingabe_ende_Action writes the copy back; any other way of
 * closing drops it.
 */
#include "ui/household/texte_eingeben.h"

#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "ui/formular/feste_texte.h"
#include "ui/household/haushaltsposteneingabe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

namespace HT = Haushalts_eingabe_texte;
namespace AT = allgemeine_text_definitionen;
namespace KD = Konstanten_definitionen;

// Becomes null by itself when the dialog is destroyed, so the next call to instanz() builds a
// fresh one.
QPointer<texte_eingeben> offenes;

template <class T>
T* control(QWidget* eltern, int links, int oben, int breite, int hoehe, int groesse = 10)
{
    return fenster_layout::control<T>(eltern, QPoint(), links, oben, breite, hoehe, groesse);
}

} // namespace

// Event_Open runs only for a newly built dialog, so calling this while the editor is open keeps
// the working copy and its unsaved changes.
texte_eingeben* texte_eingeben::instanz()
{
    if (!offenes) {
        offenes = new texte_eingeben();
        offenes->Event_Open();
    }
    return offenes;
}

void texte_eingeben::oeffnen(KAVELO_daten& jahr, QComboBox* popup)
{
    texte_eingeben* editor = instanz();
    editor->show();
    // Must precede pop_ups_neu_belegen(), which returns at once while speicher is null.
    editor->speicher = &jahr;
    editor->pop_ups_neu_belegen();
    editor->pop_up = popup;
    editor->raise();
    editor->activateWindow();
}

texte_eingeben::~texte_eingeben() = default;

texte_eingeben::texte_eingeben() : QDialog(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(HT::k_txt_fenster_titel_vordef_texte());
    resize(496, 319);
    setMinimumSize(64, 64);
    erstelle_controls();
}

void texte_eingeben::erstelle_controls()
{
    anzeige = control<Zeilen_zieh_liste>(this, 10, 10, 201, 171);
    anzeige->setColumnCount(2);
    anzeige->setHeaderLabels({HT::k_txt_vordefinierte_texte(), QString()});
    anzeige->header()->setStretchLastSection(false);
    anzeige->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    anzeige->header()->resizeSection(1, 0);
    anzeige->header()->setSectionsClickable(false);
    anzeige->setRootIsDecorated(false);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setDragDropMode(QAbstractItemView::InternalMove);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(anzeige, &QTreeWidget::itemSelectionChanged, this, [this] { anzeige_Change(); });
    // The copy is moved first, then the returned row lets the list move its own item, so no
    // rebuild is needed. text_index is set to the new row so that a following take-over or
    // deletion hits the dragged text.
    anzeige->frage_vor_dem_verschieben([this](int alt, int neu) {
        kopie_.verschieben(alt, neu);
        text_index = neu;
        return neu;
    });
    textfeld = control<QLineEdit>(this, 10, 212, 259, 22);
    connect(textfeld, &QLineEdit::textChanged, this,
            [this] { uebernehmen->setEnabled(!textfeld->text().isEmpty()); });
    Abbruch = control<QPushButton>(this, 10, 285, 100, 22);
    Abbruch->setText(AT::k_txt_abbruch());
    connect(Abbruch, &QPushButton::clicked, this, [this] { close(); });
    loeschen = control<QPushButton>(this, 300, 240, 85, 22);
    loeschen->setText(AT::k_txt_loeschen());
    loeschen->setEnabled(false);
    connect(loeschen, &QPushButton::clicked, this, [this] { loeschen_Action(); });
    uebernehmen = control<QPushButton>(this, 395, 240, 90, 22);
    uebernehmen->setText(HT::k_txt_uebernehmen());
    // Enter triggers the take-over. The other buttons give up autoDefault so that focus on one of
    // them does not make it the default instead.
    uebernehmen->setDefault(true);
    uebernehmen->setEnabled(false);
    connect(uebernehmen, &QPushButton::clicked, this, [this] { uebernehmen_Action(); });
    eingabe_ende = control<QPushButton>(this, 385, 285, 100, 22);
    eingabe_ende->setText(HT::k_txt_eingabeende());
    eingabe_ende->setAutoDefault(false);
    connect(eingabe_ende, &QPushButton::clicked, this, [this] { eingabe_ende_Action(); });
    up = control<QPushButton>(this, 220, 60, 50, 24, 12);
    up->setText(ImportZuordnung_texte::k_txt_rauf());
    up->setEnabled(false);
    up->setAutoDefault(false);
    connect(up, &QPushButton::clicked, this, [this] { up_Action(); });
    down = control<QPushButton>(this, 220, 92, 50, 24, 12);
    down->setText(ImportZuordnung_texte::k_txt_runter());
    down->setEnabled(false);
    down->setAutoDefault(false);
    connect(down, &QPushButton::clicked, this, [this] { down_Action(); });
    Abbruch->setAutoDefault(false);
    loeschen->setAutoDefault(false);
    GroupBox1 = control<QGroupBox>(this, 300, 0, 185, 228);
    GroupBox1->setTitle(AT::k_txt_vordefinierte_posten_auswahl());
    quellkonto = control<QComboBox>(this, 320, 42, 145, 22);
    haushaltstyp = control<QComboBox>(this, 320, 146, 145, 22);
    // Position is the row plus one, so row 0 gives 1. The -1 sent when the pop-up is cleared is
    // ignored.
    connect(haushaltstyp, &QComboBox::currentIndexChanged, this, [this] {
        if (haushaltstyp->currentIndex() >= 0)
            neue_untertypen(haushaltstyp->currentIndex() + 1);
    });
    untertyp = control<QComboBox>(this, 320, 198, 145, 22);
    untertyp->addItems({AT::k_txt_allgemein(), AT::k_txt_Rueckbuchung()});
    StaticText1 = control<QLabel>(this, 320, 24, 145, 16);
    StaticText1->setText(KD::k_txt_quellkonto());
    StaticText2 = control<QLabel>(this, 320, 128, 145, 16);
    StaticText2->setText(KD::k_txt_haushaltstyp());
    StaticText3 = control<QLabel>(this, 320, 180, 145, 16);
    StaticText3->setText(KD::k_txt_untertyp());
    StaticText4 = control<QLabel>(this, 10, 194, 100, 16);
    StaticText4->setText(KD::k_txt_text());
    zielkonto = control<QComboBox>(GroupBox1, 20, 94, 145, 22);
    StaticText5 = control<QLabel>(GroupBox1, 20, 76, 145, 16);
    StaticText5->setText(KD::k_txt_zielkonto());
    // The first three pop-ups and their labels are siblings of the group box placed over its area,
    // while zielkonto is its child. The box therefore has to lie at the bottom of the stack, or it
    // would cover the siblings.
    GroupBox1->lower();

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(anzeige, textfeld);
    setTabOrder(textfeld, Abbruch);
    setTabOrder(Abbruch, loeschen);
    setTabOrder(loeschen, uebernehmen);
    setTabOrder(uebernehmen, eingabe_ende);
    setTabOrder(eingabe_ende, up);
    setTabOrder(up, down);
    setTabOrder(down, quellkonto);
    setTabOrder(quellkonto, haushaltstyp);
    setTabOrder(haushaltstyp, untertyp);
    setTabOrder(untertyp, zielkonto);
}

void texte_eingeben::Event_Open()
{
    text_index = -1;
    untertypen_nr = {2, 3};
    kopie_ = Vordefinierte_texte_kopie(Felder_dim::vorgefertigte_eingabe_texte);
    liste_fuellen();
}

// Rebuilds the rows with signals blocked, so anzeige_Change does not run and text_index keeps its
// old value. After a change to the copy, callers must follow with waehle_zeile() to bring form and
// index back in line.
void texte_eingeben::liste_fuellen()
{
    const QSignalBlocker sperre(anzeige);
    anzeige->clear();
    for (const QString& zeile : kopie_.zeilen())
        anzeige->addTopLevelItem(new QTreeWidgetItem(QStringList{zeile}));
}

// The number is stored as item data, because the row of an entry need not equal its number;
// uebernehmen_Action reads it back through currentData().
void texte_eingeben::belege(QComboBox* popup, const std::vector<Popup_zeile>& zeilen)
{
    popup->clear();
    for (const Popup_zeile& z : zeilen)
        popup->addItem(z.text, z.nummer);
}

void texte_eingeben::pop_ups_neu_belegen()
{
    if (!speicher)
        return;
    {
        const QSignalBlocker sperre(haushaltstyp);
        belege(haushaltstyp, vordefinierte_texte::posten_zeilen(*speicher));
        // Adding the first entry makes row 0 current. Going back to -1 while blocked turns the
        // later setCurrentIndex(0) into a real change, whose signal fills the sub-types for
        // position 1.
        haushaltstyp->setCurrentIndex(-1);
    }
    belege(quellkonto, vordefinierte_texte::konto_zeilen(*speicher));
    belege(zielkonto, vordefinierte_texte::konto_zeilen(*speicher));
    quellkonto->setCurrentIndex(0);
    zielkonto->setCurrentIndex(0);
    haushaltstyp->setCurrentIndex(0);
}

// Refills the sub-types for a one-based item position; position 1, the first row, disables them.
// untertyp_index is a one-time request for a sub-type number: it is used here and reset to 0, and
// 0 selects the first row.
void texte_eingeben::neue_untertypen(int position)
{
    const auto zeilen = speicher ? vordefinierte_texte::untertyp_zeilen(*speicher, position)
                                 : std::vector<Popup_zeile>{{AT::k_txt_allgemein(), 2}, {AT::k_txt_Rueckbuchung(), 3}};
    belege(untertyp, zeilen);
    untertypen_nr.clear();
    for (const auto& z : zeilen)
        untertypen_nr.push_back(z.nummer);
    if (position < 2) {
        untertyp->setEnabled(false);
        untertyp_index = 0;
    } else {
        untertyp->setEnabled(true);
    }
    const int zeile = untertyp_index > 0 ? vordefinierte_texte::untertyp_zeile(zeilen, untertyp_index) : 0;
    untertyp->setCurrentIndex(zeile);
    untertyp_index = 0;
}

void texte_eingeben::anzeige_Change()
{
    const auto gewaehlt = anzeige->selectedItems();
    const int r = gewaehlt.isEmpty() ? -1 : anzeige->indexOfTopLevelItem(gewaehlt.front());
    // Without a valid row the form goes back to its empty state. neue_untertypen(1) is called
    // directly because setCurrentIndex(0) sends no signal when row 0 is already current.
    if (r < 0 || r >= kopie_.anzahl()) {
        textfeld->clear();
        text_index = -1;
        loeschen->setEnabled(false);
        quellkonto->setCurrentIndex(0);
        haushaltstyp->setCurrentIndex(0);
        neue_untertypen(1);
        zielkonto->setCurrentIndex(0);
        up->setEnabled(false);
        down->setEnabled(false);
        return;
    }
    const Vordefinierter_text e = Vordefinierter_text::zerlegen(kopie_.saetze()[r]);
    up->setEnabled(true);
    down->setEnabled(true);
    textfeld->setText(gewaehlt.front()->text(0));
    text_index = r;
    loeschen->setEnabled(true);
    if (!speicher)
        return;
    quellkonto->setCurrentIndex(vordefinierte_texte::konto_zeile(*speicher, e.quellkonto));
    // A deleted or unknown item shows "kein Typ" with the sub-items disabled.
    const int zeile = vordefinierte_texte::posten_zeile(*speicher, e.haushaltstyp);
    haushaltstyp->setCurrentIndex(zeile);
    if (zeile > 0) {
        // The signal from setCurrentIndex has at most filled the sub-types without a request.
        // Setting the number and calling again selects the stored one: for row 3 both calls use
        // position 4, but only the second looks up e.untertyp.
        untertyp_index = e.untertyp;
        neue_untertypen(zeile + 1);
    } else {
        neue_untertypen(1);
    }
    zielkonto->setCurrentIndex(vordefinierte_texte::konto_zeile(*speicher, e.zielkonto));
}

// A row from 0 up is selected through the list, whose signal runs anzeige_Change. A rebuilt list
// has no selection, so clearing it would send no signal; hence the direct call for -1.
void texte_eingeben::waehle_zeile(int zeile)
{
    if (zeile < 0) {
        anzeige->clearSelection();
        anzeige->setCurrentItem(nullptr);
        anzeige_Change();  // also when no row was selected
        return;
    }
    anzeige->setCurrentItem(anzeige->topLevelItem(zeile));
}

void texte_eingeben::uebernehmen_Action()
{
    if (textfeld->text().isEmpty())
        return;
    Vordefinierter_text t;
    t.text = textfeld->text();
    t.quellkonto = quellkonto->currentData().toInt();
    // Row 0 stands for no item and is stored as -1, whatever number its entry carries.
    t.haushaltstyp = haushaltstyp->currentIndex() <= 0 ? -1 : haushaltstyp->currentData().toInt();
    const int u = untertyp->currentIndex();
    // untertypen_nr runs parallel to the rows of the pop-up: with {2, 3}, row 1 gives 3. With no
    // row selected, 2 is stored.
    t.untertyp = u >= 0 && u < static_cast<int>(untertypen_nr.size()) ? untertypen_nr[static_cast<std::size_t>(u)] : 2;
    t.zielkonto = zielkonto->currentData().toInt();
    // text_index is -1 when no row is selected. Clearing the selection afterwards empties the
    // form, so the next text typed is not tied to this row.
    kopie_.uebernehmen(text_index, t);
    liste_fuellen();
    waehle_zeile(-1);
}

void texte_eingeben::loeschen_Action()
{
    if (text_index >= 0)
        kopie_.loeschen(text_index);
    liste_fuellen();
    waehle_zeile(-1);
}

void texte_eingeben::up_Action()
{
    if (text_index < 0)
        return;
    // The copy answers the row the text has after the move. Selecting that row again after the
    // rebuild lets the user press the button repeatedly for the same text.
    const int neu = kopie_.nach_oben(text_index);
    liste_fuellen();
    waehle_zeile(neu);
}

void texte_eingeben::down_Action()
{
    if (text_index < 0)
        return;
    const int neu = kopie_.nach_unten(text_index);
    liste_fuellen();
    waehle_zeile(neu);
}

void texte_eingeben::eingabe_ende_Action()
{
    Felder_dim::vorgefertigte_eingabe_texte = kopie_.saetze();
    feste_texte::belegen(pop_up);
    feste_texte::alle_neu_belegen();
    // The texts belong to no single year, so the flag is set on the first entry of
    // haushalts_daten, and skipped if the list is empty or that entry is null.
    if (!Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front())
        Felder_dim::haushalts_daten.front()->speicher_flag = true;
    close();
}

// Runs for both closing buttons and for Escape, so the opener's pop-up ends with no entry selected
// in each case. pop_up is null if the opener's control has been destroyed meanwhile.
void texte_eingeben::closeEvent(QCloseEvent* e)
{
    if (pop_up)
        pop_up->setCurrentIndex(-1);
    QDialog::closeEvent(e);
}

void texte_eingeben::keyPressEvent(QKeyEvent* e)
{
    // Escape takes the same path as Abbruch through close(), instead of the reject() that QDialog
    // would call.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
