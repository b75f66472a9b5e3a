/*
 * Lets the user create, change, delete and reorder household items in one window, with a list
 * beside a form. Choosing a row loads the item into form_ and from there into the controls; taking
 * over goes the other way, through a snapshot of the controls that form_ checks and stores in the
 * working year. List row n stands for item n + 2 of the year. After storing or deleting, the list
 * is built anew and the form emptied, while a drag moves a single row. Changes are remembered, and
 * closing the window then rebuilds the index.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushaltsposteneingabe.h"

#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/jahreswechsel_hinweis.h"
#include "ui/fenster/tab_folge.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/meldungen.h"
#include "core/base/transl_shell.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/settings/dienstprogramme_auto_speichern.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

namespace KD = Konstanten_definitionen;
namespace HT = Haushalts_eingabe_texte;
namespace AT = allgemeine_text_definitionen;

// The one open window. The pointer turns null when the window is destroyed, which WA_DeleteOnClose
// brings about after closing, and the next instanz() then builds a fresh one.
QPointer<Haushaltsposteneingabe> offenes;

using fenster_layout::schrift;

using fenster_layout::control;

QLabel* rechts(QLabel* l)
{
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Works out the row the dragged item should get, lets the callback move the item in the data, and
// then moves the list row itself instead of leaving that to the base class.
void Zeilen_zieh_liste::dropEvent(QDropEvent* e)
{
    QTreeWidgetItem* gezogen = currentItem();
    if (!gezogen) {
        e->ignore();
        return;
    }
    const int alt = indexOfTopLevelItem(gezogen);
    QTreeWidgetItem* ziel = itemAt(e->position().toPoint());
    int neu = ziel ? indexOfTopLevelItem(ziel) : topLevelItemCount() - 1;
    // The row is counted as it will be after the move. Row 5 dropped below row 2 gives 3; row 1
    // dropped above row 4 gives 3 as well, since taking out row 1 shifts the target up. A drop on
    // empty space means the last row.
    if (ziel && dropIndicatorPosition() == QAbstractItemView::BelowItem && neu < alt)
        ++neu;
    else if (ziel && dropIndicatorPosition() == QAbstractItemView::AboveItem && neu > alt)
        --neu;
    // If the drop ended as a move, the view would remove the source row after the drag, although
    // the row has been moved here already.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    // The callback changes the data first; a negative or too large answer, or no callback, leaves
    // the list as it was.
    const int platz = frage_ ? frage_(alt, neu) : -1;
    if (platz < 0 || platz >= topLevelItemCount())
        return;
    {
        // Taking the row out would report an empty selection in between.
        const QSignalBlocker sperre(this);
        if (platz != alt)
            insertTopLevelItem(platz, takeTopLevelItem(alt));
        setCurrentItem(gezogen);
        gezogen->setSelected(true);
    }
    // The blocked signal is made up for by one report, sent when the row is in place and selected
    // again.
    emit itemSelectionChanged();
}

Haushaltsposteneingabe* Haushaltsposteneingabe::instanz()
{
    if (!offenes) {
        offenes = new Haushaltsposteneingabe();
        // The pointer is set before this call, so code that asks for instanz() or offen() during
        // the opening finds this window and does not build a second.
        offenes->Event_Open();
    }
    return offenes;
}

bool Haushaltsposteneingabe::offen() { return !offenes.isNull(); }

// The registered callback holds this window's address, so it must be withdrawn before the window
// is gone.
Haushaltsposteneingabe::~Haushaltsposteneingabe() { Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_); }

// Builds the controls only. The entry session, the list and the registration for the change of
// year follow in Event_Open, so a window made without instanz() would stay empty.
Haushaltsposteneingabe::Haushaltsposteneingabe() : QWidget(nullptr, Qt::Window)
{
    schale_.eigene_eingabetaste();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(HT::k_txt_titel_haushaltsposten_ein());
    setFixedSize(675, 401);
    fenster_einpassen::mittig(this);
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
}

// Coordinates inside a group are counted from the window, not from the group: Anzeigeposition lies
// at 589 although P is 459 wide. The points p and u repeat the groups' left and top, so a group
// that is moved needs both places changed.
void Haushaltsposteneingabe::erstelle_controls()
{
    const QPoint fenster(0, 0);
    P = control<QGroupBox>(this, fenster, 192, 12, 459, 333);
    P->setTitle(HT::k_txt_Posteneingaben());
    const QPoint p(192, 12);
    unterposten = control<QGroupBox>(P, p, 226, 136, 376, 123);
    unterposten->setTitle(KD::k_txt_untertyp());
    const QPoint u(226, 136);
    // Fields 0 to 2 form the left column and 3 to 5 the right one; this is also their order in
    // form_.
    const int links[6] = {234, 234, 234, 409, 409, 409};
    const int oben[6] = {160, 192, 227, 158, 192, 227};
    for (std::size_t i = 0; i < 6; ++i) {
        unter_posten[i] = control<QLineEdit>(unterposten, u, links[i], oben[i], 157, 22);
        connect(unter_posten[i], &QLineEdit::textChanged, this, [this] { unter_posten_TextChange(); });
    }
    Name = control<QLineEdit>(P, p, 273, 59, 168, 22);
    connect(Name, &QLineEdit::textChanged, this, [this] { Name_TextChange(); });
    Anzeigeposition = control<QLineEdit>(P, p, 589, 63, 50, 22);
    Anzeigeposition->setReadOnly(true);
    Anzeigeposition->setMaxLength(5);
    Anzeigeposition->installEventFilter(this);
    eingabe_ok = control<QPushButton>(P, p, 529, 309, 108, 20);
    eingabe_ok->setText(HT::k_txt_uebernehmen());
    eingabe_ok->setDefault(true);
    connect(eingabe_ok, &QPushButton::clicked, this, [this] { uebernehme_item(); });
    keine_uebernahme = control<QPushButton>(P, p, 207, 309, 109, 20);
    keine_uebernahme->setText(AT::k_txt_verwerfen());
    connect(keine_uebernahme, &QPushButton::clicked, this, [this] { loesche_daten(); });
    posten_loeschen = control<QPushButton>(P, p, 363, 309, 105, 20);
    posten_loeschen->setText(AT::k_txt_loeschen());
    connect(posten_loeschen, &QPushButton::clicked, this, [this] { posten_loeschen_Action(); });
    StaticText5 = control<QLabel>(P, p, 469, 94, 110, 19);
    StaticText5->setText(Transl::C09318897());
    StaticText5->hide();
    StaticText1 = rechts(control<QLabel>(P, p, 207, 62, 60, 20));
    StaticText1->setText(HT::k_txt_name());
    StaticText2 = rechts(control<QLabel>(P, p, 459, 66, 120, 20));
    StaticText2->setText(Kontodaten_texte::k_txt_Anzeigeposition());
    posten_nummer = control<QLineEdit>(P, p, 589, 91, 50, 19);
    posten_nummer->hide();
    posten_nummer->setEnabled(false);
    StaticText6 = rechts(control<QLabel>(P, p, 216, 108, 151, 20));
    StaticText6->setText(HT::k_txt_haushaltspostenart());
    haushaltsposten_art = control<QComboBox>(P, p, 380, 107, 222, 20, 0);
    // The row number is the stored kind: 0 expense, 1 income, 2 car costs. Other methods compare
    // with these numbers, so the order must not change.
    haushaltsposten_art->addItems({HT::k_txt_Ausgabenposten(), HT::K_txt_Einahmeposten(), HT::k_txt_autokostenposten()});
    // Connected after the rows are added, because the first added row already changes the current
    // index, and the handler uses controls that are created further down.
    connect(haushaltsposten_art, &QComboBox::currentIndexChanged, this, [this] { haushaltsposten_art_Change(); });
    gefahrene_strecke = control<QLineEdit>(P, p, 363, 267, 85, 20, 11);
    gefahrene_strecke->setEnabled(false);
    Streckenwahl = control<QComboBox>(P, p, 452, 268, 143, 20, 10);
    Streckenwahl->addItems({AT::k_txt_Tachostand_in_Km(), AT::K_txt_Tachostand_in_meilen()});
    Streckenwahl->setCurrentIndex(Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
    Streckenwahl->setEnabled(false);
    // activated reports the user's choice alone, not setCurrentIndex, so setting the unit back in
    // Streckenwahl_Change does not call the handler again.
    connect(Streckenwahl, &QComboBox::activated, this, [this](int zeile) {
        Streckenwahl_Change(zeile, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
    StaticText7 = rechts(control<QLabel>(P, p, 216, 267, 135, 20, 10));
    StaticText7->setText(AT::k_txt_Tachometer_stand());
    eingabeende = control<QPushButton>(this, fenster, 334, 357, 143, 20);
    eingabeende->setText(AT::k_txt_bearbeitungsende());
    connect(eingabeende, &QPushButton::clicked, this, [this] { eingabeende_Action(); });
    checke_auf_auto = new QTimer(this);
    checke_auf_auto->setSingleShot(true);
    // Loading an item sets up to six texts in a row; the short wait turns their signals into one
    // check.
    checke_auf_auto->setInterval(5);
    connect(checke_auf_auto, &QTimer::timeout, this, [this] { checke_auf_auto_Action(); });
    haushaltsposten = control<Zeilen_zieh_liste>(this, fenster, 9, 12, 171, 364, 0);
    haushaltsposten->setColumnCount(1);
    haushaltsposten->setHeaderLabels({AT::k_txt_haushaltsposten()});
    haushaltsposten->header()->setSectionsClickable(false);
    haushaltsposten->header()->setSectionResizeMode(QHeaderView::Stretch);
    haushaltsposten->setRootIsDecorated(false);
    haushaltsposten->setSelectionMode(QAbstractItemView::SingleSelection);
    haushaltsposten->setDragDropMode(QAbstractItemView::InternalMove);
    haushaltsposten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    haushaltsposten->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(haushaltsposten, &QTreeWidget::itemSelectionChanged, this, [this] { haushaltsposten_Change(); });
    // The old row is passed over here, as the method finds it through the selection.
    haushaltsposten->frage_vor_dem_verschieben([this](int, int neu) { return haushaltsposten_DragReorderRows(neu); });
    drag_timer = new QTimer(this);
    drag_timer->setSingleShot(true);
    drag_timer->setInterval(50);
    connect(drag_timer, &QTimer::timeout, this, [this] { Drag_flag = false; });

    tab_folge::kette({unter_posten[0], unter_posten[1], unter_posten[2], unter_posten[3], unter_posten[4],
                      unter_posten[5], Name, Anzeigeposition, keine_uebernahme, posten_loeschen, eingabe_ok,
                      haushaltsposten_art, gefahrene_strecke, Streckenwahl, eingabeende, haushaltsposten});
}

// Takes the entry session and turns automatic saving off; closeEvent gives back the one and
// switches on the other. The registration comes last, when the list and the form are ready to be
// rebuilt.
void Haushaltsposteneingabe::Event_Open()
{
    sitzung_.eingabe_nehmen();
    Dienstprogramme::auto_speichern_aus();
    initialisiere_posteneingabe();
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] { arbeitsjahr_gewechselt(); });
}

// Asked anew at each use and not kept, so that after a change of year the new working year is
// meant. The result can be null, which callers test.
KAVELO_daten* Haushaltsposteneingabe::speicher() { return Felder_dim::arbeitsjahr(); }

// Compares the name and the six sub-items with the loaded values. Position, kind and mileage do
// not count as open input.
bool Haushaltsposteneingabe::eingaben_offen() const
{
    const Haushaltsposten_eingaben e = eingaben();
    if (e.name != form_.ausgabe[0])
        return true;
    for (std::size_t i = 0; i < 6; ++i)
        if (e.unter_posten[i] != form_.ausgabe[i + 1])
            return true;
    return false;
}

// The list and the form belong to the year that ended: both are built anew from the working
// year; typed input that was not taken over is said to be gone.
void Haushaltsposteneingabe::arbeitsjahr_gewechselt()
{
    if (geschlossen_)
        return;
    // Must be asked before the rebuild, which empties the form and with it the difference.
    const bool verworfen = eingaben_offen();
    initialisiere_posteneingabe();
    if (verworfen)
        jahreswechsel_hinweis::eingaben_verworfen(this);
}

void Haushaltsposteneingabe::closeEvent(QCloseEvent* e)
{
    if (!geschlossen_) {
        // The window lives on for a moment after closing and may get another close event; the mark
        // lets the steps below run once and keeps a change of year from rebuilding a closed
        // window.
        geschlossen_ = true;
        sitzung_.freigeben();
        if (!Felder_dim::neuer_start) {
            // Only a window that changed items rebuilds the index, which marks the year changed.
            KAVELO_daten* jahr = speicher();
            if (jahr && geaendert_) {
                jahr->index_erstellen(KD::k_haus);
                formular_begleiter::basisdaten_geaendert();
            }
            if (jahr)
                jahr->initiere_fenster_neu();
            Dienstprogramme::auto_speichern_an();
        }
    }
    e->accept();
}

// Return presses whichever button is the default, and Name_TextChange sets that: with a name typed
// it takes the item over, without one it ends the editing. Escape discards the form and leaves the
// window open.
void Haushaltsposteneingabe::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        (eingabe_ok->isDefault() ? eingabe_ok : eingabeende)->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        keine_uebernahme->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Rebuilds the list from the working year and empties the form; without a year both stay empty.
// The item count taken here is the highest display position that Anzeigeposition_LostFocus
// accepts.
void Haushaltsposteneingabe::initialisiere_posteneingabe()
{
    KAVELO_daten* jahr = speicher();
    posten_anzahl = jahr ? jahr->anzahl_gueltiger_items(KD::k_haus) : 0;
    {
        // Emptying the list would otherwise report a lost selection to haushaltsposten_Change in
        // the middle of the rebuild.
        const QSignalBlocker sperre(haushaltsposten);
        haushaltsposten->clear();
    }
    if (jahr)
        for (const QString& zeile : Haushaltsposten_formular::listen_zeilen(*jahr))
            haushaltsposten->addTopLevelItem(new QTreeWidgetItem(QStringList{zeile}));
    loesche_daten();
}

void Haushaltsposteneingabe::loesche_daten()
{
    // If a row was selected, this runs haushaltsposten_Change, which calls this method again; the
    // inner run finds nothing selected and so goes no deeper.
    haushaltsposten->clearSelection();
    haushaltsposten->setCurrentItem(nullptr);
    // The stored item is dropped before the kind is set back below, because
    // haushaltsposten_art_Change asks form_ whether an item is stored and may refuse the change.
    form_.leeren();
    Name->clear();
    Anzeigeposition->clear();
    for (QLineEdit* f : unter_posten)
        f->clear();
    Name->setFocus();
    posten_loeschen->setEnabled(false);
    haushaltsposten_art->setCurrentIndex(0);
    haushaltsposten_art->setEnabled(true);
    gefahrene_strecke->setEnabled(false);
    gefahrene_strecke->clear();
    Streckenwahl->setEnabled(false);
    const int eingabe = Felder_dim::Liter_meilen_eingabe;
    // Settings 1 and 2 both select the miles row, any other value the kilometre row.
    Streckenwahl->setCurrentIndex(eingabe == 1 || eingabe == 2 ? 1 : 0);
    // setCurrentIndex does not reach Streckenwahl_Change, so the last accepted row is noted by
    // hand.
    streck_zeile_ = Streckenwahl->currentIndex();
    form_.e_strecke.clear();
}

void Haushaltsposteneingabe::belege_mit_neuen_daten()
{
    KAVELO_daten* jahr = speicher();
    if (!jahr)
        return;
    // Fills ausgabe, whose places the window uses as follows: 0 name, 1 to 6 sub-items, 7 number,
    // 8 display position, 9 kind, 10 mileage.
    form_.laden(*jahr, form_.index_zeiger_alt);
    Name->setText(form_.ausgabe[0]);
    Anzeigeposition->setText(form_.anzeige_position < 1 ? QString() : form_.ausgabe[8].trimmed());
    up_posten_texte_belegen();
    // A stored kind outside 0 to 2 is drawn to the nearest row, so the pop-up always gets a valid
    // one.
    const int art = std::clamp(form_.ausgabe[9].toInt(), 0, 2);
    haushaltsposten_art->setCurrentIndex(art);
    // An income item keeps its kind, so its pop-up is locked.
    haushaltsposten_art->setEnabled(art != 1);
    if (art == 2) {
        const int einheit = Streckenwahl->currentIndex();
        // Going from one car item to another leaves the pop-up's row unchanged, and its handler
        // does not run; the mileage is therefore set here too. An empty stored value is shown as
        // 0.
        const QString text = Haushaltsposten_formular::strecke_anzeigen(
            form_.ausgabe[10].isEmpty() ? QStringLiteral("0") : form_.ausgabe[10], einheit);
        gefahrene_strecke->setText(text);
        // form_ is told the text and the unit it is shown in, so both belong to the same moment.
        form_.strecke_gezeigt(text, einheit);
        const QString pruefung = checke_auf_up_benzin();
        if (!pruefung.isEmpty())
            zeige_text(pruefung);
    } else {
        form_.e_strecke.clear();
    }
}

void Haushaltsposteneingabe::up_posten_texte_belegen()
{
    for (std::size_t i = 0; i < 6; ++i)
        unter_posten[i]->setText(form_.ausgabe[i + 1]);
    posten_nummer->setText(form_.ausgabe[7]);
}

// A snapshot of the controls, so that form_ can check and store without touching a widget.
// strecke_aktiv carries whether the mileage field was enabled.
Haushaltsposten_eingaben Haushaltsposteneingabe::eingaben() const
{
    Haushaltsposten_eingaben e;
    e.name = Name->text();
    for (std::size_t i = 0; i < 6; ++i)
        e.unter_posten[i] = unter_posten[i]->text();
    e.anzeigeposition = Anzeigeposition->text();
    e.art = haushaltsposten_art->currentIndex();
    e.strecke = gefahrene_strecke->text();
    e.strecke_aktiv = gefahrene_strecke->isEnabled();
    e.einheit = Streckenwahl->currentIndex();
    return e;
}

// An empty answer means that the sub-items suit the kind; otherwise it is the text to show.
QString Haushaltsposteneingabe::checke_auf_up_benzin() { return form_.checke_auf_up_benzin(eingaben()); }

// Returns whether the window may close: true if the item was stored, if there was nothing to store
// or if no year is open, false if the input was refused.
bool Haushaltsposteneingabe::uebernehme_item()
{
    KAVELO_daten* jahr = speicher();
    if (!jahr)
        return true;
    const auto ergebnis = form_.uebernehme_item(*jahr, eingaben());
    switch (ergebnis.ergebnis) {
    case Haushaltsposten_formular::Ergebnis::Nichts:
        return true;
    case Haushaltsposten_formular::Ergebnis::Abgelehnt:
        // The length tells the two sorts of message apart: up to 8 characters are an error number
        // to look up, longer ones a finished text. An empty message refuses silently.
        if (ergebnis.meldung.size() > 8)
            zeige_text(ergebnis.meldung);
        else if (!ergebnis.meldung.isEmpty())
            zeige_fehler(ergebnis.meldung);
        return false;
    case Haushaltsposten_formular::Ergebnis::Uebernommen:
        // Marks the need for a new index at closing; the index is not rebuilt after each item.
        geaendert_ = true;
        initialisiere_posteneingabe();
        // The main window's rows and totals agree while this window stays open.
        jahr->fenster_nach_uebernahme();
        return true;
    }
    return true;
}

void Haushaltsposteneingabe::zeige_text(const QString& text)
{
    meldungen::dienst().beep();
    meldungen::meldung(text);
}

void Haushaltsposteneingabe::zeige_fehler(const QString& fehler_nr)
{
    meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler_nr));
}

void Haushaltsposteneingabe::Name_TextChange()
{
    const bool name = !Name->text().isEmpty();
    // Exactly one of the two buttons is the default at a time, which keyPressEvent relies on.
    eingabe_ok->setDefault(name);
    eingabeende->setDefault(!name);
}

// Returns true if the key is to be swallowed. Digits pass, and so do keys without text and control
// characters up to 31 such as Backspace (8); a letter brings the message.
bool Haushaltsposteneingabe::Anzeigeposition_KeyDown(const QString& taste)
{
    if (taste.isEmpty())
        return false;
    const QChar c = taste.front();
    if (c.unicode() > 31 && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
        zeige_fehler(KD::fehler_nr_nur_zahlen());
        return true;
    }
    return false;
}

void Haushaltsposteneingabe::Anzeigeposition_LostFocus()
{
    const int wert = Anzeigeposition->text().trimmed().toInt();
    // With 12 items, 13 is refused and 12 accepted. Empty or unreadable text gives 0 and passes.
    // After a refusal the loaded position is put back.
    if (posten_anzahl < wert) {
        zeige_fehler(KD::fehler_nr_anzeigepos());
        Anzeigeposition->setText(form_.ausgabe[8]);
        Anzeigeposition->setFocus();
    }
}

bool Haushaltsposteneingabe::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == Anzeigeposition) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Delete is handed on as character 127, which is above 31 and no digit, and is
            // therefore refused like a letter.
            const QString taste = k->key() == Qt::Key_Delete ? QString(QChar(127)) : k->text();
            if (Anzeigeposition_KeyDown(taste))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            // The event is not swallowed: it goes on to the field, which needs it for its own
            // focus handling.
            Anzeigeposition_LostFocus();
        }
    }
    return QWidget::eventFilter(objekt, e);
}

void Haushaltsposteneingabe::posten_loeschen_Action()
{
    // Items start at index 2. With no row selected the index is 1, so nothing is deleted and just
    // the form is emptied.
    if (KAVELO_daten* jahr = speicher(); jahr && form_.index_zeiger_alt >= 2) {
        jahr->item_loeschen(KD::k_haus, form_.index_zeiger_alt);
        geaendert_ = true;
    }
    initialisiere_posteneingabe();
}

void Haushaltsposteneingabe::eingabeende_Action()
{
    // A refused take-over keeps the window open with the typed form.
    if (uebernehme_item())
        close();
}

// Turns the selected row into the item index: row 0 is item 2, and no selection gives -1 + 2 = 1
// and an empty form.
void Haushaltsposteneingabe::haushaltsposten_Change()
{
    // After a drop the form is already up to date; loading again would overwrite typed input. The
    // restarted timer ends this state.
    if (Drag_flag) {
        drag_timer->start();
        return;
    }
    index_zeiger = form_.index_zeiger_alt;
    const auto gewaehlt = haushaltsposten->selectedItems();
    const int zeile = gewaehlt.isEmpty() ? -1 : haushaltsposten->indexOfTopLevelItem(gewaehlt.front());
    form_.index_zeiger_alt = zeile + 2;
    if (zeile < 0) {
        loesche_daten();
        return;
    }
    // Selecting the item already in the form loads nothing, so its typed changes stay.
    if (form_.index_zeiger_alt != index_zeiger) {
        belege_mit_neuen_daten();
        posten_loeschen->setEnabled(true);
    }
}

// Called by the list's drop before the row moves. It moves the item in the data and returns the
// row to use, or -1 to leave everything in place.
int Haushaltsposteneingabe::haushaltsposten_DragReorderRows(int neu)
{
    const auto gewaehlt = haushaltsposten->selectedItems();
    const int alt = gewaehlt.isEmpty() ? haushaltsposten->indexOfTopLevelItem(haushaltsposten->currentItem())
                                       : haushaltsposten->indexOfTopLevelItem(gewaehlt.front());
    KAVELO_daten* jahr = speicher();
    if (!jahr || alt < 0 || neu < 0)
        return -1;
    // The new index comes first, the old one second: row 0 dragged to row 3 gives 5 and 2, and
    // display position 4.
    jahr->neue_position(KD::k_haus, neu + 2, alt + 2);
    geaendert_ = true;
    // Must be worked out before the index is overwritten. A dragged item that is already in the
    // form keeps its typed input and gets just the new position; another item is loaded, by its
    // new index.
    const bool im_formular = alt + 2 == form_.index_zeiger_alt;
    form_.index_zeiger_alt = neu + 2;
    form_.anzeige_position = neu + 1;
    if (!im_formular) {
        belege_mit_neuen_daten();
        posten_loeschen->setEnabled(true);
    }
    // Set before the list reports the selection after the drop, so that haushaltsposten_Change
    // leaves the form alone.
    Drag_flag = true;
    Anzeigeposition->setText(QString::number(form_.anzeige_position));
    // Cleared 50 ms after the drop also when the list raises no selection change.
    drag_timer->start();
    return neu;
}

// A stored item may be refused the change of kind and is set back; for a new item the sub-items
// are adapted to the kind where that is possible.
void Haushaltsposteneingabe::haushaltsposten_art_Change()
{
    if (art_zuruecksetzen_)
        return;
    int neu = haushaltsposten_art->currentIndex();
    if (form_.gespeichert()) {
        const int gespeichert = form_.ausgabe[9].toInt();
        if (Haushaltsposten_formular::art_wechsel_verboten(gespeichert, neu)) {
            zeige_text(HT::k_txt_fehler_keine_postenart_aenderung());
            // Setting the pop-up back raises the same signal; the mark stops that inner run. The
            // row is read again afterwards, so the lines below work with the restored kind.
            art_zuruecksetzen_ = true;
            haushaltsposten_art->setCurrentIndex(std::clamp(gespeichert, 0, 2));
            art_zuruecksetzen_ = false;
            neu = haushaltsposten_art->currentIndex();
        } else if (gespeichert == 0 && neu == 2) {
            // Turning a stored expense item into a car item is allowed even if the sub-items do
            // not suit yet; the user is told, and the mileage is enabled.
            const QString pruefung = checke_auf_up_benzin();
            if (!pruefung.isEmpty())
                zeige_text(pruefung);
        }
        if (neu == 2) {
            gefahrene_strecke->setText(
                Haushaltsposten_formular::strecke_anzeigen(form_.ausgabe[10], Streckenwahl->currentIndex()));
            gefahrene_strecke->setEnabled(true);
            Streckenwahl->setEnabled(true);
        } else {
            gefahrene_strecke->setEnabled(false);
            gefahrene_strecke->clear();
            Streckenwahl->setEnabled(false);
        }
    } else if (haushaltsposten->selectedItems().isEmpty()) {
        const QString pruefung = checke_auf_up_benzin();
        if (!pruefung.isEmpty()) {
            std::array<QString, 6> felder;
            for (std::size_t i = 0; i < 6; ++i)
                felder[i] = form_.eingabe[i + 1];
            // Gives six adapted sub-items, or nothing if the typed ones cannot be adapted; then
            // the message from the check is shown.
            if (const auto neu_felder = Haushaltsposten_formular::auto_unterposten(felder)) {
                for (std::size_t i = 0; i < 6; ++i)
                    form_.ausgabe[i + 1] = (*neu_felder)[i];
                up_posten_texte_belegen();
            } else {
                zeige_text(pruefung);
            }
            // ausgabe served only to carry the texts into the fields. Emptied again, it lets
            // eingaben_offen count the proposed sub-items as input not yet stored.
            for (std::size_t i = 1; i <= 6; ++i)
                form_.ausgabe[i].clear();
        }
    }
    // Other kinds have no mileage. For a new car item the fields are enabled by the check that a
    // changed sub-item text starts.
    if (neu != 2) {
        gefahrene_strecke->setEnabled(false);
        Streckenwahl->setEnabled(false);
    }
}

void Haushaltsposteneingabe::unter_posten_TextChange()
{
    if (haushaltsposten_art->currentIndex() == 2)
        checke_auf_auto->start();
}

void Haushaltsposteneingabe::checke_auf_auto_Action()
{
    checke_auf_auto->stop();
    // The kind may have changed while the timer was waiting.
    if (haushaltsposten_art->currentIndex() != 2)
        return;
    // The mileage can be entered just as long as the sub-items pass the check; one changed text
    // can lock it again.
    const bool frei = checke_auf_up_benzin().isEmpty();
    gefahrene_strecke->setEnabled(frei);
    Streckenwahl->setEnabled(frei);
}

// Without Shift only the unit changes and the number stays; with Shift the number is converted to
// the newly chosen unit.
void Haushaltsposteneingabe::Streckenwahl_Change(int zeile, bool umschalt)
{
    if (!umschalt) {
        streck_zeile_ = zeile;
        return;
    }
    const QString ergebnis = Haushaltsposten_formular::strecke_umrechnen(gefahrene_strecke->text(), zeile);
    // A result that begins with M is an error number, not a mileage. The unit then goes back to
    // the last accepted row, and the number stays untouched.
    if (ergebnis.startsWith(QLatin1Char('M'))) {
        Streckenwahl->setCurrentIndex(streck_zeile_);
        zeige_fehler(ergebnis);
        return;
    }
    gefahrene_strecke->setText(ergebnis);
    streck_zeile_ = zeile;
}
