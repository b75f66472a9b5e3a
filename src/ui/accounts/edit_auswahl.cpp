// The booking change window: its controls at the layout's places, the menu road that opens
// it, and what it holds of the program-wide state while it is open.
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/formular_namen.h"
#include "ui/accounts/edit_auswahl.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/datum.h"
#include "core/base/edit_auswahl_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/tools/fenster_lage.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_speichern.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace ET = edit_auswahl_texte;

// Builds the booking change window and ties its life to what it takes from the program.
// menue_oeffnen saves the data, fetches the single instance, hands it the working year and calls
// initialisiere_Formular, which needs that year to fill the lists. The constructor sets the
// default place, builds the controls and then runs Event_Open, which signs the window on and
// restores its stored frame. schliessen_schritte undoes these steps, so whatever is newly taken on
// opening needs its counterpart there. Group contents are placed relative to their group and
// follow a resize by their anchors.
edit_auswahl* edit_auswahl::instanz()
{
    return einmal([] { return new edit_auswahl(); });
}

void edit_auswahl::menue_oeffnen()
{
    KAVELO_daten* j = formular_begleiter::arbeitsjahr();
    if (!j || offen_)
        return;
    // The data are saved before anything is changed, with the date check stopped and automatic
    // saving paused; a save the user declines or that fails (told with its reason) opens
    // nothing and leaves both as they were. The window holds them from here until it closes.
    if (!Dienstprogramme::vor_dem_oeffnen_speichern(*j))
        return;
    // Saving can ask the user something, and events run meanwhile. The year is therefore fetched
    // again instead of using the earlier pointer, and a window opened in the meantime ends this
    // call.
    j = formular_begleiter::arbeitsjahr();
    if (!j || offen_)
        return;
    edit_auswahl* w = instanz();
    // The date check and automatic saving are held from here and not from the constructor, because
    // this is reached only after a successful save. schliessen_schritte gives both back.
    w->sitzung_.timer_stoppen(*j);
    w->pause_.emplace();
    w->show();
    w->raise();
    w->activateWindow();
    // Has to be set before the next call, which returns at once without a year and would leave the
    // lists empty.
    w->speicher = j;
    w->initialisiere_Formular();
}

edit_auswahl::edit_auswahl()
{
    // Closing deletes the object, so no pointer to the window may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    aufbauen(true, true);
    fenster_einpassen::vor_dem_zeigen(this); // at its own size, before the stored one
    // Needs the finished controls, since it signs Betragseingabe on for the calculator. Its stored
    // frame replaces the centred default place set in Layout.
    Event_Open();
    im_aufbau_ = false;
}

edit_auswahl::~edit_auswahl()
{
    // nicht_mehr_offen is called here as well as in schliessen_schritte, so a window destroyed
    // without having been closed is not taken for an open one.
    Event_Close();
    nicht_mehr_offen(this);
}

void edit_auswahl::Layout()
{
    setWindowTitle(ET::k_txt_titel_edit_auswahl());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    formular_begleiter::mittig_setzen(this, 641, 535);
}

void edit_auswahl::CreateControls()
{
    // The order matters: the second part places its controls in GroupBox2 and builds the tab order
    // over controls that the first part creates.
    _CreateControls0();
    _CreateControls1();
}

void edit_auswahl::_CreateControls0()
{
    const QPoint w0(0, 0);
    anzeige = control<QTreeWidget>(this, w0, 13, 336, 615, 157, 10);
    anzeige->setFont(listen_spalten::listen_font(QStringLiteral("Monaco"), 10));
    anzeige->setColumnCount(7);
    anzeige->setRootIsDecorated(false);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setSortingEnabled(false);
    // Without a horizontal scroll bar, columns wider than the list could not be reached. The
    // widths are therefore set again after each change of size.
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A click on a heading never sorts: the rows keep the order of the found list.
    anzeige->header()->setSectionsClickable(false);
    anzeige->header()->setStretchLastSection(false);
    // Tied to all four sides, the list takes up the height and width gained when the window grows.
    anker_.setzen(anzeige, "LTRB");

    GroupBox1 = gruppe(13, 0, 622, 70, ET::k_txt_aenderungsauswahl(), "LT", 10);
    // Positions are written in window coordinates and the group's corner is taken off: auswahl at
    // 20, 41 in a group at 13, 0 lies at 7, 41 inside it.
    const QPoint g1 = GroupBox1->pos();
    auswahl = control<QComboBox>(GroupBox1, g1, 20, 41, 141, 17, 12);
    jahr = control<QComboBox>(GroupBox1, g1, 323, 18, 133, 24, 12);
    // Stays locked until _CreateControls1 has filled it and worked out whether the previous year
    // can be chosen.
    jahr->setEnabled(false);
    monat = control<QComboBox>(GroupBox1, g1, 323, 42, 133, 20, 12);
    Posten_suchen = fenster_layout::beschriftet<QPushButton>(GroupBox1, g1, ET::k_txt_posten_suchen(), 487, 29, 135,
                                                             20, 12);
    Posten_suchen->setDefault(true);
    const auto etikett = [](QWidget* eltern, QPoint o, int l, int t, int b, int h, int g, const QString& text,
                            bool rechts) {
        auto* e = control<QLabel>(eltern, o, l, t, b, h, g);
        e->setText(text);
        if (rechts)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Puts the label behind its siblings, so that where they overlap it neither covers a
        // control nor takes its clicks.
        e->lower();
        return e;
    };
    StaticText1[2] = etikett(GroupBox1, g1, 231, 45, 81, 16, 12, ET::k_txt_im_monat(), true);
    StaticText1[0] = etikett(GroupBox1, g1, 210, 21, 102, 18, 12, ET::k_txt_aenderung_im(), true);
    StaticText1[3] = etikett(GroupBox1, g1, 20, 21, 80, 16, 12, ET::k_txt_aendern_fuer(), true);
    for (QWidget* c : {static_cast<QWidget*>(auswahl), static_cast<QWidget*>(jahr), static_cast<QWidget*>(monat),
                       static_cast<QWidget*>(Posten_suchen), static_cast<QWidget*>(StaticText1[2]),
                       static_cast<QWidget*>(StaticText1[0]), static_cast<QWidget*>(StaticText1[3])})
        anker_.setzen(c, "LT");

    // This group widens with the window. Its fields marked "TR" move with the right edge, those
    // marked "LT" stay at the left.
    box1 = gruppe(13, 75, 621, 135, HT::k_txt_Eingaben_von_Buchungsdaten(), "LTR");
    const QPoint b1 = box1->pos();
    formular_begleiter::kopffelder_bauen(*this, box1, b1, {{33, 109}, {125, 109}, 262, {414, 108}}, &anker_);
    // Texteingabe exists only after kopffelder_bauen has run. The limit holds for typed and pasted
    // text alike.
    Texteingabe->setMaxLength(54);
    Waehrungswahl = formfeld<QComboBox>(box1, b1, {530, 108, 76, 20}, 12, "TR");
    Zinsbuchung = formfeld<QCheckBox>(box1, b1, {415, 158, 179, 18}, 10, "LT", HT::k_txt_Zinsbuchung_fuer_Quellkonto());
    Gutschrift = formfeld<QCheckBox>(box1, b1, {415, 133, 175, 18}, 10, "TR", HT::k_txt_Gutschrift_fuer_Quellkonto());
    StaticText1[1] = etikett(box1, b1, 34, 93, 47, 16, 10, KD::k_txt_datum(), false);
    anker_.setzen(StaticText1[1], "LT");
    StaticText1[5] = etikett(box1, b1, 415, 91, 60, 16, 10, KD::k_txt_betrag(), false);
    anker_.setzen(StaticText1[5], "TR");
    StaticText1[4] = etikett(box1, b1, 131, 92, 60, 16, 10, QStringLiteral("Text"), false);
    anker_.setzen(StaticText1[4], "LT");
    steuer_pop_up = formfeld<QComboBox>(box1, b1, {125, 133, 225, 18}, 10, "LT");
    StaticText10 = etikett(box1, b1, 20, 133, 58, 18, 10, AT::k_txt_steuerkategorie(), false);
    anker_.setzen(StaticText10, "LT");
    Belegnr = formfeld<QLineEdit>(box1, b1, {125, 155, 225, 20}, 12, "LT");
    StaticText8 = etikett(box1, b1, 20, 156, 100, 20, 10, AT::k_txt_beleg_nr(), false);
    anker_.setzen(StaticText8, "LT");
    formular_begleiter::autofelder_bauen(*this, box1, b1, {{108, 183}, {197, 184}, {443, 182}, {517, 183}}, &anker_);
    StaticText11 = etikett(box1, b1, 18, 184, 85, 20, 10, AT::k_txt_fahrstrecke(), false);
    anker_.setzen(StaticText11, "LT");
    StaticText12 = etikett(box1, b1, 352, 183, 85, 20, 10, AT::k_txt_getankt(), false);
    anker_.setzen(StaticText12, "LT");

    GroupBox2 = gruppe(13, 217, 620, 78, HT::k_txt_wahl_konten_haushaltsposten(), "LT");
}

void edit_auswahl::_CreateControls1()
{
    const QPoint w0(0, 0);
    const QPoint g2 = GroupBox2->pos();
    Quellkonto = control<QComboBox>(GroupBox2, g2, 135, 239, 144, 20, 12);
    Zielkonto = control<QComboBox>(GroupBox2, g2, 135, 265, 144, 20, 12);
    haushaltsposten = control<QComboBox>(GroupBox2, g2, 425, 236, 144, 20, 12);
    untertyp = control<QComboBox>(GroupBox2, g2, 425, 264, 144, 20, 12);
    const auto etikett = [&](int l, int t, int b, int h, const QString& text, bool rechts) {
        auto* e = control<QLabel>(GroupBox2, g2, l, t, b, h, 12);
        e->setText(text);
        if (rechts)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->lower();
        return e;
    };
    StaticText1[6] = etikett(20, 240, 105, 16, KD::k_txt_quellkonto(), true);
    StaticText1[7] = etikett(20, 266, 104, 19, KD::k_txt_zielkonto(), true);
    StaticText1[8] = etikett(301, 237, 116, 16, KD::k_txt_haushaltstyp(), false);
    StaticText1[9] = etikett(301, 269, 92, 16, KD::k_txt_untertyp(), false);
    for (QWidget* c : {static_cast<QWidget*>(Quellkonto), static_cast<QWidget*>(Zielkonto),
                       static_cast<QWidget*>(haushaltsposten), static_cast<QWidget*>(untertyp),
                       static_cast<QWidget*>(StaticText1[6]), static_cast<QWidget*>(StaticText1[7]),
                       static_cast<QWidget*>(StaticText1[8]), static_cast<QWidget*>(StaticText1[9])})
        anker_.setzen(c, "LT");

    buchung_loeschen = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_loeschen(), 66, 301, 71, 20, 12);
    // No booking is loaded yet, so there is nothing to delete or to store; buchen starts locked
    // for the same reason.
    buchung_loeschen->setEnabled(false);
    Formular_loeschen = fenster_layout::beschriftet<QPushButton>(this, w0, Kontodaten_texte::k_txt_formular_loeschen(),
                                                                 251, 302, 131, 21, 12);
    buchen = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_buchen(), 485, 305, 76, 18, 12);
    buchen->setEnabled(false);
    buchen->setDefault(true);
    ende_der_bearbeitung = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_bearbeitungsende(), 240, 502,
                                                                    142, 20, 12);
    for (QWidget* c : {buchung_loeschen, Formular_loeschen, buchen})
        anker_.setzen(c, "LT");
    // The list ends at 336 + 157 = 493 and this button begins at 502. Tied to the bottom edge, it
    // keeps that gap when the list grows.
    anker_.setzen(ende_der_bearbeitung, "LB");

    // A timer added here also has to be stopped in schliessen_schritte, or it could fire into a
    // window that is closing.
    waehrung_setzen = zeitgeber(5);
    checke_waehrungsbetraege = zeitgeber(50);
    bearbeitung = zeitgeber(5);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // The place in this array is the Tab order, regardless of when a control was created. A new
    // control has to be entered here to get its place in the chain.
    QWidget* folge[] = {anzeige,         auswahl,       jahr,          monat,     Posten_suchen,
                        Datumeingabe,    Texteingabe,   Betragseingabe, Waehrungswahl, Zinsbuchung,
                        Gutschrift,      steuer_pop_up, Belegnr,        gefahrene_strecke, Streckenwahl,
                        getankte_liter,  Liter_Meilen,  Quellkonto,     Zielkonto, haushaltsposten,
                        untertyp,        buchung_loeschen, Formular_loeschen, buchen, ende_der_bearbeitung};
    // Each step links one control to the next, so 25 entries need 24 links. They have to be made
    // from front to back for the chain to hold together.
    for (std::size_t i = 1; i < std::size(folge); ++i)
        setTabOrder(folge[i - 1], folge[i]);

    // The controls' open handlers.
    Fensterbearbeitung::einheiten_pop_ups_belegen(Waehrungswahl, Streckenwahl, Liter_Meilen);
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuer_pop_up, p);
    // The current row is noted after the pop-ups are filled; an empty box would give -1.
    for (QComboBox* b : {Streckenwahl, Liter_Meilen})
        b->setProperty("vorher", b->currentIndex());
    jahr->addItem(AT::k_txt_aktuellen_jahr());
    jahr->addItem(AT::k_txt_vorjahr());
    jahr->setCurrentIndex(0);
    // Open when the previous year can be chosen or no first date is set. initialisiere_Formular
    // locks it again when the previous year's data are not there.
    jahr->setEnabled(Buchungs_formular::vorjahr_waehlbar() || Felder_dim::erstes_datum.trimmed().isEmpty());
    // Month m ends up in row m - 1, which initialisiere_Formular relies on when it selects the
    // current month.
    for (int m = 1; m <= 12; ++m)
        monat->addItem(KD::monate.value(m));
    listen_linien::aus_einstellungen(anzeige);
    listen_spalten::beschreiben(anzeige, listen_spalten::buchungs_spalten(KD::k_txt_haushaltstyp()));
    // The call for all columns has to come before the one for "betrag", because it would set that
    // column back to a width the user can drag.
    anzeige->header()->setSectionResizeMode(QHeaderView::Interactive);
    anzeige->header()->setSectionResizeMode(listen_spalten::spalte(anzeige, QStringLiteral("betrag")), QHeaderView::Fixed);
    anzeige->header()->setMinimumSectionSize(10);
    spaltenbreiten_setzen();
}

void edit_auswahl::spaltenbreiten_setzen()
{
    listen_spalten::nach_regeln_setzen(anzeige);
}

void edit_auswahl::Event_Open()
{
    fenster_nr = Fensterbearbeitung::melde_fenster_an(QStringLiteral("edit"));
    sitzung_.eingabe_nehmen();
    sperre_.emplace();
    // Entry 6 is the one lage_merken writes. When it cannot be read, the window stays where the
    // constructor put it.
    if (Hauptfenster_layout::geometrie_lesen(Felder_dim::fenster_grunddaten.value(6), x_y)) {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect verfuegbar = s ? s->availableGeometry() : QRect(0, 0, 32000, 32000);
        // Keeps the top edge at least 22 below the usable area's top, leaving room for the title
        // bar: with a usable top of 25, a stored 10 becomes 47.
        x_y[1] = std::max(x_y[1], verfuegbar.top() + 22);
        // A limit of 0 means none is set. With a limit of 1200 a stored x of 1500 becomes 1200,
        // without one it stays 1500; the height is capped in the same way.
        QRect r(std::min(x_y[0], Felder_dim::max_x_pos > 0 ? Felder_dim::max_x_pos : x_y[0]), x_y[1], x_y[2],
                std::min(x_y[3], Felder_dim::max_y_pos > 0 ? Felder_dim::max_y_pos : x_y[3]));
        // Never outside the screen: a stored frame of another screen comes back into view.
        r = Hauptfenster_layout::wiederherstellen({r.left(), r.top(), r.width(), r.height()}, verfuegbar);
        // move() takes the frame's corner and resize() the content's size, the same pair
        // lage_merken stores. Mixing in another measure would make the window creep a little with
        // each opening.
        move(r.topLeft());
        resize(r.size());
    }
    // The place is noted from this hook too, not just on closing. The hook captures this, so it
    // must not outlive the window.
    vor_dem_speichern_.emplace([this] { lage_merken(); });
    index_fuer_rechner = Dienstprogramme::melde_fuer_rechner_an(windowTitle(), Betragseingabe);
}

void edit_auswahl::initialisiere_Formular()
{
    if (!speicher)
        return;
    // Emptying and refilling would fire the change handler, while the rest of the form is not set
    // up yet.
    auswahl->blockSignals(true);
    auswahl->clear();
    auswahl->addItem(KD::k_txt_haushalt(), 0);
    auswahl->setCurrentIndex(0);
    auswahl->blockSignals(false);
    // Today, or the working year's own date while the clock lies before that year.
    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_datum() : 0;
    // For 20240315 the division by 100 gives 202403, the remainder 3, so row 2 is chosen. Without
    // a date the value 0 is raised to 1 and the first month is shown.
    monat->setCurrentIndex(std::clamp(heute / 100 % 100, 1, 12) - 1);
    aktuelles_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : speicher->gueltiges_jahr;
    gewaehltes_jahr = aktuelles_jahr;
    // A negative index means "not signed on". The test keeps a repeated call from signing on
    // twice, when only one index could be given back.
    if (suchergebnis_index < 0)
        suchergebnis_index = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    pop_ups_neu_belegen(false);
    speicher->voriges_jahr_laden(QString::number(aktuelles_jahr - 1));
    // Without the previous year's data "Vorjahr" cannot be chosen.
    if (!Buchungs_formular::vorjahr_bereit(*speicher))
        jahr->setEnabled(false);
    // Comes after the lists are filled, because clearing the form chooses rows in them.
    eingabefelder_loeschen();
    gestartet_flag = true;
    anzeige_index = -1;
    Posten_suchen->setEnabled(true);
}

void edit_auswahl::schliessen_schritte()
{
    // Set first, so that whatever still runs during the steps below can tell that the window is
    // going.
    fenster_deaktiv = true;
    for (QTimer* t : {waehrung_setzen, checke_waehrungsbetraege, bearbeitung})
        t->stop();
    // Otherwise the booking would stay marked as being edited once the window that held it is
    // gone.
    if (gewaehlter_datensatzn)
        gewaehlter_datensatzn->edit_flag = false;
    if (suchergebnis_index >= 0)
        Buchungs_bearbeitung::fuer_ergebnis_abmelden(suchergebnis_index);
    // Back to "not signed on", so running these steps a second time does not give back an index
    // that may belong to another window by then.
    suchergebnis_index = -1;
    // Each part goes back as far as this window took it.
    sitzung_.freigeben();
    sperre_.reset();
    pause_.reset();
    Fensterbearbeitung::melde_fenster_ab(fenster_nr);
    fenster_nr = Fensterbearbeitung::k_kein_fenster;
    begleiter_schliessen();
    // Has to run while the window still has its place and size.
    lage_merken();
    Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner);
    nicht_mehr_offen(this);
}

// Place as move() takes it (the frame's corner), size of the content.
void edit_auswahl::lage_merken() { fenster_lage::eintragen(6, x_y, QRect(pos(), size())); }

// The column widths are worked out by the rules for the list's size, so they have to be set again
// when it changes.
void edit_auswahl::nach_groessenaenderung() { spaltenbreiten_setzen(); }

void edit_auswahl::keyPressEvent(QKeyEvent* e)
{
    // The window is a plain QWidget and gets no dialog keys from Qt. They are tried first, and
    // keys not taken there go the usual way.
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}

void edit_auswahl::Event_EnableMenuItems()
{
    // Saving from the menu is locked while this window has its say over the menu. Both the menu
    // and its entry may be missing, in which case nothing happens.
    if (Fenster_menue* m = Fenster_menue::aktuell())
        if (QAction* a = m->eintrag(QStringLiteral("MenDatSpeichern")))
            a->setEnabled(false);
}

// Closing is the whole task here: it leads to the same clean-up as the window's own close button.
void edit_auswahl::ende_der_bearbeitung_Action() { close(); }

waehrungs_betraege* edit_auswahl::begleiter() { return formular_begleiter::begleiter(waehrungs_betrag_fenster, this); }

void edit_auswahl::begleiter_schliessen() { formular_begleiter::schliessen(waehrungs_betrag_fenster); }
