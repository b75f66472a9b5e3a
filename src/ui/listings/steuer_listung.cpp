/*
 * Shows a window that lists bookings of a chosen year by tax category and currency, and hands the
 * rows on to export and print. The constructor fills the pop-ups first and only then registers a
 * result slot, so their change handlers find no search record and list nothing until Event_Open
 * selects the first year. A new year repeats the search in that slot; a new category or currency
 * only filters the existing result again. Export works from the stored rows and print from the
 * tree, so both must be refreshed together.
 */
#include "ui/listings/steuer_listung.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/listings/steuer_auflistung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/listbox_inhalt_qt.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QSignalBlocker>

namespace KD = Konstanten_definitionen;
namespace AT = allgemeine_text_definitionen;

namespace {

constexpr int k_breite = 635;
constexpr int k_hoehe = 440;
constexpr int k_betrag = 3;

// The QPointer becomes null by itself when the window is destroyed.
QPointer<steuer_listung> einzige;

} // namespace

steuer_listung::steuer_listung() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AT::k_txt_title_steuerlistung());
    setMinimumSize(64, 64);
    CreateControls();
    anzeige_Open();
    jahr_Open();
    steuerwahl_Open();
    waehrungswahl_Open();
    Event_Open();
}

// The year change callback captures this, so it has to be removed before the object is gone. The
// result slot is released here only if closeEvent has not already done so.
steuer_listung::~steuer_listung()
{
    Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_);
    if (!geschlossen_)
        Buchungs_bearbeitung::fuer_ergebnis_abmelden(such_index);
}

steuer_listung* steuer_listung::instanz()
{
    // A closed window lives on until Qt carries out the deferred deletion. Testing geschlossen_
    // keeps callers from getting that dying window back.
    if (!einzige || einzige->geschlossen_)
        einzige = new steuer_listung();
    return einzige;
}

// Returns nullptr before Event_Open and after closing, which turns the handlers that ask for it
// into no-ops at those times. Callers must test the result.
such_ergebnisse* steuer_listung::suchergebnis() const
{
    return offen_ && !geschlossen_ ? Buchungs_bearbeitung::ergebnis(such_index) : nullptr;
}

void steuer_listung::CreateControls()
{
    using fenster_layout::beschriftet;
    using fenster_layout::control;
    inhalt = fenster_inhalt::anlegen(this, k_breite, k_hoehe);
    const QPoint o(0, 0);
    anzeige = control<QTreeWidget>(inhalt, o, 20, 86, 577, 300, 12);
    anzeige->setColumnCount(Steuer_listung::k_spalten);
    anzeige->setRootIsDecorated(false);
    // Without sorting the tree keeps the order of zeilen_, so print and export agree.
    anzeige->setSortingEnabled(false);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setDragEnabled(false);
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jahr = control<QComboBox>(inhalt, o, 101, 31, 80, 20, 12);
    steuerwahl = control<QComboBox>(inhalt, o, 270, 31, 161, 20, 10);
    waehrungswahl = control<QComboBox>(inhalt, o, 525, 31, 90, 20, 12);
    const QString texte[] = {AT::k_txt_jahr(), Einstellungs_dialog::k_txt_steuerart(), AT::k_txt_waehrung()};
    const int links[] = {25, 192, 434}, breiten[] = {58, 73, 79};
    for (std::size_t i = 0; i < 3; ++i) {
        StaticText1[i] = beschriftet<QLabel>(inhalt, o, texte[i], links[i], 31, breiten[i], 20, 12);
        StaticText1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(anzeige, jahr);
    setTabOrder(jahr, steuerwahl);
    setTabOrder(steuerwahl, waehrungswahl);

    connect(jahr, &QComboBox::currentIndexChanged, this, [this] { jahr_Change(); });
    connect(steuerwahl, &QComboBox::currentIndexChanged, this, [this] { steuerwahl_Change(); });
    connect(waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { waehrungswahl_Change(); });

    if (Fenster_menue* m = Fenster_menue::aktuell()) {
        m->fenster_export(this, [this](int i) { _sub_men_export_Action(i); });
        m->fenster_eintrag(this, QStringLiteral("DateiDrucken"), -1, [this] { _DateiDrucken_Action(); });
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
    }
}

void steuer_listung::anzeige_Open()
{
    anzeige->setHeaderLabels({KD::k_txt_datum(), AT::k_txt_steuerkategorie(), KD::k_txt_text(), KD::k_txt_betrag(),
                              QString()});
    anzeige->headerItem()->setTextAlignment(k_betrag, Qt::AlignRight | Qt::AlignVCenter);
    anzeige->header()->setSectionsClickable(false);
    anzeige->header()->setStretchLastSection(false);
    anzeige->header()->setSectionResizeMode(QHeaderView::Interactive);
    spalten_anpassen();
}

void steuer_listung::spalten_anpassen()
{
    // The shares add up to 100%; the fifth column, whose header is empty, gets no width.
    listen_spalten::spalten_setzen(anzeige, QStringLiteral("15%,20%,45%,20%,0%"));
}

void steuer_listung::jahr_Open()
{
    // The first four characters are read as the year, so a text starting with 2019 gives 2019.
    const int erstes = Felder_dim::erstes_datum.left(4).toInt();
    const QSignalBlocker still(jahr);
    for (int j : Steuer_listung::jahre(Dienstprogramme::laufendes_jahr(), erstes))
        jahr->addItem(QString::number(j));
    // Adding to an empty combo box selects its first entry. Clearing that selection matters:
    // Event_Open later sets index 0, and without a real change of index no signal would come and
    // no search would run.
    jahr->setCurrentIndex(-1);
}

void steuer_listung::steuerwahl_Open()
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuerwahl, p);
    // Called directly so that such_typ matches the pop-up even if filling it sent no signal. No
    // year is selected yet, so nothing is listed.
    steuerwahl_Change();
}

void steuer_listung::waehrungswahl_Open()
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(waehrungswahl, p);
    waehrungswahl_Change();
}

void steuer_listung::Event_Open()
{
    such_index = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    // Must be set before suchergebnis() is asked, which otherwise returns nullptr and would skip
    // the settings below.
    offen_ = true;
    if (such_ergebnisse* s = suchergebnis()) {
        // Both values have to be in the record before index 0 is set below, because that starts
        // the first search.
        s->such_art = -1000;
        s->verknuepfungs_art = 111;
    }
    if (jahr->count() > 0)
        jahr->setCurrentIndex(0);
    // The year pop-up offers the years up to the working year: the new one after a change, the
    // chosen year kept.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] {
        if (geschlossen_)
            return;
        // The listed year's rows stay: its search is not made again.
        const QString gewaehlt = jahr->currentText();
        {
            const QSignalBlocker still(jahr);
            jahr->clear();
        }
        jahr_Open();
        const QSignalBlocker still(jahr);
        // findText looks the year up by its text, since its index may have moved: if a newer year
        // is put in front, the chosen one goes from index 0 to 1. A year no longer offered gives
        // -1 and leaves the box without a selection.
        jahr->setCurrentIndex(jahr->findText(gewaehlt));
    });
}

// Runs the search for the selected year and then rebuilds the list. An error is reported after the
// rebuild, so the list behind the message already belongs to the new year.
void steuer_listung::jahr_Change()
{
    such_ergebnisse* s = suchergebnis();
    if (!s || jahr->currentIndex() < 0)
        return;
    Steuer_listung::jahr_setzen(*s, jahr->currentText().toInt());
    const QString fehler = Buchungs_bearbeitung::daten_suche(such_index);
    // With no category selected, setting index 0 triggers steuerwahl_Change, which does the
    // listing. Calling mache_auflistung as well would build the list twice.
    if (steuerwahl->currentIndex() < 0 && steuerwahl->count() > 0)
        steuerwahl->setCurrentIndex(0);
    else
        mache_auflistung();
    // The year could not be had: its list stays empty and the user is told.
    if (!fehler.isEmpty())
        Dienstprogramme::fehler(fehler);
}

void steuer_listung::steuerwahl_Change()
{
    const int i = steuerwahl->currentIndex();
    if (i < 0)
        return;
    // The first entry stands for "0" whatever data it carries; the others supply their own data.
    such_typ = i == 0 ? QStringLiteral("0") : steuerwahl->currentData().toString();
    if (jahr->currentIndex() >= 0)
        mache_auflistung();
}

void steuer_listung::waehrungswahl_Change()
{
    waehrung = Fensterbearbeitung::waehrungs_pop_up_auswerten(Fensterbearbeitung::popup_lesen(waehrungswahl));
    mache_auflistung();
}

// Filters the result of the last search again and replaces zeilen_ and the tree together; it does
// not search. Without a working year the rows become empty, so old ones cannot be exported.
void steuer_listung::mache_auflistung()
{
    const such_ergebnisse* s = suchergebnis();
    if (!s)
        return;
    anzeige->clear();
    KAVELO_daten* speicher = Felder_dim::arbeitsjahr();
    zeilen_ = speicher ? Steuer_listung::mache_auflistung(*speicher, *s, such_typ, waehrung)
                       : std::vector<QStringList>{};
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(zeilen_.size()));
    for (const QStringList& z : zeilen_) {
        auto* item = new QTreeWidgetItem(z);
        item->setTextAlignment(k_betrag, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // The tree takes ownership of the items, and its next clear() deletes them. Adding them in one
    // call spares a view update per row.
    anzeige->addTopLevelItems(items);
}

bool steuer_listung::_sub_men_export_Action(int eintrag)
{
    such_ergebnisse* s = suchergebnis();
    if (!s || zeilen_.empty())
        return false;
    // The rows are attached to the search record first because daten_export is given just the slot
    // number. zeilen_ must not change in between.
    Steuer_listung::export_zeiger_setzen(*s, zeilen_);
    Dienstprogramme::daten_export(eintrag, such_index);
    return false;
}

bool steuer_listung::_DateiDrucken_Action()
{
    if (!zeilen_.empty())
        listbox_ausgabe().drucken_von_daten(listbox_inhalt(anzeige), QString());
    return false;
}

// Sets the menu entries by whether the tree has rows. The export and print handlers test zeilen_
// themselves, so a stale menu state does no harm.
void steuer_listung::Event_EnableMenuItems()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    const bool daten = anzeige->topLevelItemCount() > 0;
    // The entries of the record formats the catalogue holds.
    for (int i = 0; i <= KD::anzahl_sub_men_export_items; ++i)
        if (QAction* a = m->eintrag(QStringLiteral("sub_men_export"), i)) {
            a->setVisible(true);
            a->setEnabled(daten && !KD::import_beschreibung.value(i).isEmpty());
        }
    if (QAction* a = m->eintrag(QStringLiteral("MenDatenExport")))
        a->setEnabled(daten);
    if (QAction* a = m->eintrag(QStringLiteral("DateiDrucken")))
        a->setEnabled(daten);
}

// Releases the slot at once, since the deletion follows later. The flag keeps a second close or
// the destructor from releasing it twice, when the number might already belong to another user.
void steuer_listung::closeEvent(QCloseEvent* e)
{
    if (!geschlossen_) {
        geschlossen_ = true;
        Buchungs_bearbeitung::fuer_ergebnis_abmelden(such_index);
    }
    QWidget::closeEvent(e);
}

void steuer_listung::keyPressEvent(QKeyEvent* e)
{
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}

void steuer_listung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The tree keeps its distance to the right and lower edges of the design size. At a content
    // size of 735 x 500 it becomes 735 - 635 + 577 = 677 wide and 500 - 440 + 300 = 360 high;
    // max() stops negative sizes in tiny windows.
    anzeige->setGeometry(20, 86, std::max(0, inhalt->width() - k_breite + 577), std::max(0, inhalt->height() - k_hoehe + 300));
    spalten_anpassen();
}
