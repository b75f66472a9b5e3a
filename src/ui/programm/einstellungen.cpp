/*
 * Runs the settings window and the question whether data found in a chosen folder are to be used.
 * Opening fills the form from the global settings and keeps a snapshot. Saving collects the
 * controls into one value, has it checked, takes a new folder with its data if need be, and hands
 * the value over to the settings. A first start, marked by F::neuer_start, takes its own branches:
 * it offers the currency list and examines the folder as soon as it is chosen. The question window
 * reports its answer through K::datensatz_vorhanden_flag, and daten_wandlung::umlade_flag tells
 * the save step that data were reloaded.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/programm/einstellungen.h"

#include "core/app/app_texte.h"
#include "core/app/datenordner_wechsel.h"
#include "core/app/programm_ende.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/transl_shell.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/einstellungen_datei.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/tab_folge.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/steuer_listung.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/portfolio/depot_uebersicht.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/import/neues_importformat.h"
#include "ui/planning/fixe_kosten_berechnen.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"
#include "ui/tools/test_anzeige.h"
#include "ui/tools/ueberpruefung.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

namespace E = Einstellungs_dialog;
namespace F = Felder_dim;
namespace K = Konstanten_definitionen;
namespace EF = einstellungen_formular;

// Both windows delete themselves on closing. A QPointer turns null at that moment, so the next
// instanz() builds a new window instead of returning a dead one.
QPointer<Einstellungen> offenes;
QPointer<gueltige_daten_gefunden> offene_frage;
// Holds the one handler that passwort_fenster_setzen stores and passwort_Action calls. As a local
// static it is built on first use, so it can be set at any point of the program start.
Einstellungen::Passwort_fenster& passwort_fenster() {
    static Einstellungen::Passwort_fenster f;
    return f;
}

// A column whose cells are shown but not edited.
class Nur_lesen final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Without an editor the view cannot start editing the cell. The column has to be locked here
    // because Qt's editable flag of a tree item holds for its whole row.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return nullptr;
    }
};

// Window position of the tab pages' origin.
const QPoint k_seite(16, 27);

using fenster_layout::control;

// Serves any widget with setText, here push buttons, check boxes and radio buttons, so that place,
// size and text are set in one call.
template <class T>
T* knopf(QWidget* eltern, QPoint u, int links, int oben, int breite, int hoehe, const QString& text,
         int groesse = 12) {
    T* c = control<T>(eltern, u, links, oben, breite, hoehe, groesse);
    c->setText(text);
    return c;
}

// Text is centred vertically and starts at the left edge; rechts moves it to the right edge, next
// to the box it describes.
QLabel* label(QWidget* eltern, QPoint u, int links, int oben, int breite, int hoehe, const QString& text,
              bool rechts = false) {
    auto* l = control<QLabel>(eltern, u, links, oben, breite, hoehe);
    l->setText(text);
    l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

QGroupBox* gruppe(QWidget* eltern, QPoint u, int links, int oben, int breite, int hoehe,
                  const QString& titel) {
    auto* g = control<QGroupBox>(eltern, u, links, oben, breite, hoehe);
    g->setTitle(titel);
    return g;
}

// Replaces the rows. On a box whose currentIndexChanged is already connected this can run the
// handler, since the first row added to an empty box becomes the current one.
void zeilen_setzen(QComboBox* c, const QStringList& zeilen) {
    c->clear();
    c->addItems(zeilen);
}

// A row outside the list is ignored and the present choice stays. Passed straight to
// setCurrentIndex, such a row would leave the box without a choice.
void waehle(QComboBox* c, int zeile) {
    if (zeile >= 0 && zeile < c->count()) c->setCurrentIndex(zeile);
}

// The windows that show records of the years a reload takes out of the list, or of the
// household's share, currency and format tables that it replaces (the listings, the tax and
// standing-order listings, the depot overview, the plan input on the working year that the
// found one replaces, the share and currency entry, the price-limit notice, the account
// planning, the household evaluation, the fixed costs, the internal data and its test window,
// the currency calculator, the import choice and the format windows) close, and are gone with
// their search slots before the slots are given up. What their closing took into the old years
// (the share entry revalues the depots) is saved before those years leave. False when one stays
// open or that save fails.
bool jahresfenster_schliessen() {
    // Goes by the real type of the window, so a class derived from one of these counts as well. A
    // new window type that keeps pointers into the years or the replaced tables has to be added
    // here.
    const auto haelt_jahre = [](QWidget* t) {
        return dynamic_cast<Auflistung*>(t) || dynamic_cast<steuer_listung*>(t) ||
               dynamic_cast<dauerauftrags_auflistung1*>(t) || dynamic_cast<depot_uebersicht*>(t) ||
               dynamic_cast<haushaltsplanung*>(t) || dynamic_cast<aktien_eingabe*>(t) ||
               dynamic_cast<anzeige_aktien_kurs_ueberschritten*>(t) || dynamic_cast<waehrungs_eingabe*>(t) ||
               dynamic_cast<Kontoplanung*>(t) || dynamic_cast<Haushalts_auswertung*>(t) ||
               dynamic_cast<fixe_kosten_berechnen*>(t) || dynamic_cast<ueberpruefung*>(t) ||
               dynamic_cast<test_anzeige*>(t) || dynamic_cast<waehrungs_rechner*>(t) ||
               dynamic_cast<im_exportauswahl*>(t) || dynamic_cast<neues_importformat*>(t) ||
               dynamic_cast<importformat_festlegen*>(t);
    };
    // A closing window may open another one (the share entry its price-limit notice): a second
    // round closes what the first opened.
    for (int runde = 0; runde < 2; ++runde) {
        // Closing one window may delete another one of the list, so the list holds QPointers and
        // the loop skips those that became null. The first round takes hidden windows too, the
        // second just those still visible.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (haelt_jahre(t) && (runde == 0 || t->isVisible())) fenster << t;
        for (const QPointer<QWidget>& f : fenster) {
            if (!f) continue;
            // close() answers false when the window refuses its close event. The windows closed
            // before it stay closed.
            if (!f->close()) {
                meldungen::meldung(App_texte::k_txt_ordnerwechsel_fenster_offen().arg(F::grunddatei_pfad));
                return false;
            }
            // A window with delete-on-close is otherwise destroyed when control returns to the
            // event loop, which would be after the years have been replaced. Sending the event now
            // runs its destructor while its data still exist.
            QCoreApplication::sendPostedEvents(f, QEvent::DeferredDelete);
        }
    }
    // On a first start the save is skipped and the answer is true.
    return F::neuer_start || datenordner_wechsel::vor_dem_wechsel_speichern();
}

} // namespace

// --- The one instance ---

Einstellungen* Einstellungen::instanz() {
    // The pointer is set before Event_Open runs, so a call to offen() during the filling already
    // finds this window. A window that is already open is returned with its entries untouched, and
    // showing it is left to the caller.
    if (!offenes) {
        offenes = new Einstellungen();
        offenes->Event_Open();
    }
    return offenes;
}

// Null when no settings window exists; unlike instanz() it builds none.
Einstellungen* Einstellungen::offen() {
    return offenes;
}

// Replaces a handler stored before. It belongs to the program, not to one window, and so outlasts
// the closing of the form.
void Einstellungen::passwort_fenster_setzen(Passwort_fenster fenster) {
    passwort_fenster() = std::move(fenster);
}

Einstellungen::~Einstellungen() = default;

// The order matters: _CreateControls0 makes the tab pages that _CreateControls1 looks up again,
// and the signals are connected at the end of the latter, when all controls exist.
Einstellungen::Einstellungen() : QDialog(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    _CreateControls0();
    _CreateControls1();
    fenster_inhalt::leiste_einsetzen(this);
}

void Einstellungen::Layout() {
    setWindowTitle(E::k_titel_voreinstellungen());
    resize(531, 591);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    fenster_einpassen::mittig(this);
}

// No signal is connected yet while this runs, so the start values set here call none of the
// handlers.
void Einstellungen::_CreateControls0() {
    const QPoint w;
    Prefs = control<QTabWidget>(this, w, 14, -1, 491, 544);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    Prefs->addTab(seite1, E::k_txt_Allgemeine_Einstellungen());
    Prefs->addTab(seite2, E::k_txt_Weitere_Einstellungen());
    const QPoint s = k_seite;

    GroupBox1 = gruppe(seite1, s, 19, 32, 472, 97, E::k_txt_Allgemeine_Einstellungen());
    Verzeichniswahl = knopf<QPushButton>(seite1, s, 35, 58, 136, 21, E::k_txt_Datenverzeichnis());
    // A push button in a dialog takes over the Enter key while it has the focus. Switching this
    // off leaves Enter to the save button.
    Verzeichniswahl->setAutoDefault(false);
    Verzeichnis = control<QLineEdit>(seite1, s, 182, 57, 274, 22);
    // The path changes through setText alone. That still sends textChanged, which
    // Verzeichnis_TextChange depends on.
    Verzeichnis->setReadOnly(true);
    Verzeichnis->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(252, 255, 249); }"));
    passwort = knopf<QCheckBox>(seite1, s, 35, 86, 269, 20, E::k_txt_Passwortabfrage_bei_Programmstart());
    Speichern_alle = knopf<QCheckBox>(seite1, s, 35, 109, 228, 20, E::k_txt_automatisch_speichern_alle());
    Minuten = control<QLineEdit>(seite1, s, 267, 108, 31, 21);
    // Stays as the proposal on a first start; in a running program formular_initialisieren puts
    // the stored value over it. The validator below also lets an empty field pass.
    Minuten->setText(QStringLiteral("5"));
    Minuten->setMaxLength(2);
    // Digits only, typed or pasted.
    Minuten->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Minuten));
    StaticText3 = label(seite1, s, 307, 113, 60, 16, E::k_txt_minuten());

    GroupBox2 = gruppe(seite1, s, 20, 137, 471, 132, E::k_txt_Anzeigeeinstellungen());
    // The three buttons exclude each other because they share the page as parent; the group box is
    // just a frame behind them. They stand for the values 0, 1 and 2 of anzeige_art, in this
    // order.
    Monats_jahr_ist = knopf<QRadioButton>(seite1, s, 39, 161, 153, 20, E::k_txt_Monats_Jahresist());
    Monats_ist_soll = knopf<QRadioButton>(seite1, s, 206, 161, 141, 20, E::k_txt_Monatsist_soll());
    jahres_ist_soll = knopf<QRadioButton>(seite1, s, 351, 161, 130, 20, E::k_txt_Jahresist_soll());
    // One button has to be checked from the start, since formular() takes "neither of the first
    // two" as 2.
    Monats_jahr_ist->setChecked(true);
    zeige_summenueberschreitung_an =
        knopf<QCheckBox>(seite1, s, 40, 186, 355, 20, E::k_txt_anzeige_ueberschreitung());
    StaticText14 = label(seite1, s, 39, 233, 100, 20, E::k_txt_Listboxanzeige());
    listbox_linien_darstellung = control<QComboBox>(seite1, s, 151, 232, 188, 20);

    GroupBox3 = gruppe(seite1, s, 19, 296, 472, 144, E::k_txt_waehrungseinstellungen());
    StaticText2 = label(seite1, s, 26, 410, 194, 16, E::k_txt_der_Landeswaehrung());
    eurowaehrungen = control<QComboBox>(seite1, s, 237, 408, 227, 22);
    eurowaehrungen->setEnabled(false);
    Waehrungs_auswahl = control<QComboBox>(seite1, s, 322, 322, 134, 22);
    // One row for each field: left, top, width, height. The fields are currency code, display text
    // and country, the same order as the three parts that Waehrungs_auswahl_Change writes into
    // them.
    const int felder[3][4] = {{251, 322, 53, 21}, {250, 349, 53, 21}, {250, 375, 123, 19}};
    for (std::size_t i = 0; i < 3; ++i) {
        waehrung_ein[i] =
            control<QLineEdit>(seite1, s, felder[i][0], felder[i][1], felder[i][2], felder[i][3], 10);
        // Opened for typing when the last row of the currency list is chosen, see
        // Waehrungs_auswahl_Change.
        waehrung_ein[i]->setReadOnly(true);
        // The limit holds for typing only: a country set from a currency row stays whole.
        waehrung_ein[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,3}")), waehrung_ein[i]));
        if (i == 0)
            StaticText4 = label(seite1, s, 26, 323, 221, 20, daten_wandlungstexte::k_txt_waehrungscode());
    }
    StaticText1 = label(seite1, s, 26, 350, 216, 20, daten_wandlungstexte::k_txt_waehrungsanzeigetext());
    StaticText8 = label(seite1, s, 26, 374, 221, 20, daten_wandlungstexte::k_txt_staat());

    GroupBox4 = gruppe(seite2, s, 23, 34, 469, 82, E::k_txt_file_list_einstellungen());
    seitenweise_ausgabe = knopf<QCheckBox>(seite2, s, 36, 51, 256, 20, E::k_txt_seitenweise_ausgabe());
    zeilen_anzahl = control<QLineEdit>(seite2, s, 308, 77, 35, 22);
    // Start value for a first start, like the minutes above; formular_initialisieren replaces it
    // in a running program.
    zeilen_anzahl->setText(QStringLiteral("66"));
    zeilen_anzahl->setMaxLength(3);
    StaticText6 = label(seite2, s, 36, 77, 256, 22, E::k_txt_zeilenanzahl_pro_seite());
    GroupBox5 = gruppe(seite2, s, 23, 118, 468, 169, E::k_txt_Weitere_Einstellungen());
}

// Needs Prefs with both pages in the order in which _CreateControls0 added them, because it
// fetches them by index.
void Einstellungen::_CreateControls1() {
    const QPoint s = k_seite;
    QWidget* seite1 = Prefs->widget(0);
    QWidget* seite2 = Prefs->widget(1);
    buchungs_abfrage =
        knopf<QCheckBox>(seite2, s, 35, 141, 340, 20, E::k_txt_bei_buchungen_kontonachfragen());
    StaticText15 = label(seite2, s, 49, 167, 225, 22, E::k_txt_anzeige_autodaten_in_dp());
    Anzeige_autodaten = control<QComboBox>(seite2, s, 286, 169, 180, 20, 0);
    StaticText16 = label(seite2, s, 50, 195, 225, 22, E::k_txt_eingabe_autodaten_in_dp());
    eingabe_autodaten = control<QComboBox>(seite2, s, 287, 197, 180, 20, 0);
    fehler_protokoll_off_on = knopf<QCheckBox>(seite2, s, 35, 228, 307, 20, Transl::C0336153(), 0);

    GroupBox7 = gruppe(seite1, s, 19, 448, 472, 82, E::k_txt_auswahl_des_textfonts());
    fontauswahl = control<QComboBox>(seite1, s, 144, 473, 153, 20);
    const QStringList groessen{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                               QStringLiteral("12"), QStringLiteral("14")};
    fontgroesse = control<QComboBox>(seite1, s, 417, 473, 58, 20);
    // The sizes go in before the signals are connected. Later, the first row would become current
    // and fontgroesse_Change would overwrite the stored size with 9 before it has been read.
    fontgroesse->addItems(groessen);
    auswahltextgroesse = control<QComboBox>(seite1, s, 417, 505, 58, 20);
    auswahltextgroesse->addItems(groessen);
    StaticText11 = label(seite1, s, 19, 473, 113, 20, E::k_txt_anzeige_font(), true);
    StaticText12 = label(seite1, s, 310, 475, 100, 20, E::k_txt_font_groesse(), true);
    StaticText13 = label(seite1, s, 176, 505, 238, 20, E::k_txt_auswahl_font_groesse(), true);

    GroupBox6 = gruppe(seite2, s, 28, 299, 459, 228, E::k_txt_steuerkategorien_eingeben());
    steuertext_eingabe = control<QTreeWidget>(seite2, s, 49, 331, 413, 163);
    steuertext_eingabe->setColumnCount(2);
    steuertext_eingabe->setRootIsDecorated(false);
    steuertext_eingabe->setSelectionMode(QAbstractItemView::SingleSelection);
    steuertext_eingabe->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::SelectedClicked);
    steuertext_eingabe->header()->setSectionsClickable(false);
    steuertext_eingabe->header()->setSectionResizeMode(QHeaderView::Fixed);
    steuertext_eingabe->header()->setStretchLastSection(true);
    steuertext_eingabe->setColumnWidth(0, 50);
    // Rows must keep their place: formular() reads row i back as tax entry i, so a sorted view
    // would mix up the entries.
    steuertext_eingabe->setSortingEnabled(false);
    // The view does not take ownership of a delegate, so the tree is given as its parent and
    // deletes it.
    steuertext_eingabe->setItemDelegateForColumn(0, new Nur_lesen(steuertext_eingabe));

    Vorzeichenanzeige =
        knopf<QCheckBox>(seite1, s, 40, 208, 314, 20, E::k_txt_vorzeichen_fuer_Zielkonto_mitanzeigen());
    // Parent is the window and not a page, so both buttons stay in sight on either tab.
    eingabe_ok = knopf<QPushButton>(this, {}, 334, 555, 92, 20, Menuekonstanten::k_men_speichern());
    eingabe_ok->setDefault(true);
    abbruch = knopf<QPushButton>(this, {}, 62, 553, 122, 20, allgemeine_text_definitionen::k_txt_abbruch());
    abbruch->setAutoDefault(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    // Closes the window shortly after a first start has taken over found data: neuer_datei_pfad
    // starts it, and Timer2_Action accepts the form 10 ms later from the event loop.
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
    Timer2->setSingleShot(true);

    // The tab key goes through each group in its order, then to the buttons below the pages.
    tab_folge::kette({Verzeichniswahl,
                      Verzeichnis,
                      passwort,
                      Speichern_alle,
                      Minuten,
                      Monats_jahr_ist,
                      Monats_ist_soll,
                      jahres_ist_soll,
                      zeige_summenueberschreitung_an,
                      listbox_linien_darstellung,
                      eurowaehrungen,
                      Waehrungs_auswahl,
                      waehrung_ein[0],
                      waehrung_ein[1],
                      waehrung_ein[2],
                      fontauswahl,
                      fontgroesse,
                      auswahltextgroesse,
                      Vorzeichenanzeige,
                      seitenweise_ausgabe,
                      zeilen_anzahl,
                      buchungs_abfrage,
                      Anzeige_autodaten,
                      eingabe_autodaten,
                      fehler_protokoll_off_on,
                      steuertext_eingabe,
                      eingabe_ok,
                      abbruch});

    // From here on changes made by code count too: textChanged and currentIndexChanged are sent
    // for setText and setCurrentIndex as well as for the user's input.
    connect(Verzeichniswahl, &QPushButton::clicked, this, &Einstellungen::Verzeichniswahl_Action);
    connect(Verzeichnis, &QLineEdit::textChanged, this, &Einstellungen::Verzeichnis_TextChange);
    // clicked is sent for the user's click but not for setChecked, so formular_initialisieren can
    // set the box without opening the password window.
    connect(passwort, &QCheckBox::clicked, this, &Einstellungen::passwort_Action);
    connect(Waehrungs_auswahl, &QComboBox::currentIndexChanged, this,
            &Einstellungen::Waehrungs_auswahl_Change);
    connect(fontauswahl, &QComboBox::currentIndexChanged, this, &Einstellungen::fontauswahl_Change);
    connect(fontgroesse, &QComboBox::currentIndexChanged, this, &Einstellungen::fontgroesse_Change);
    connect(auswahltextgroesse, &QComboBox::currentIndexChanged, this,
            &Einstellungen::auswahltextgroesse_Change);
    connect(eingabe_ok, &QPushButton::clicked, this, &Einstellungen::eingabe_ok_Action);
    connect(abbruch, &QPushButton::clicked, this, &Einstellungen::abbruch_Action);
    connect(Timer1, &QTimer::timeout, this, &Einstellungen::Timer1_Action);
    connect(Timer2, &QTimer::timeout, this, &Einstellungen::Timer2_Action);
    // The font choices are in force at once: the open lists take them when the window closes.
    connect(this, &QDialog::finished, this, [] { listen_spalten::schriften_erneuern(); });
}

// --- Opening ---

void Einstellungen::listen_fuellen() {
    // The lists have to be filled before a value is selected, because waehle does nothing on an
    // empty box.
    zeilen_setzen(listbox_linien_darstellung, EF::linien_zeilen());
    zeilen_setzen(eurowaehrungen, EF::euro_zeilen());
    // In a running program the currency list stays empty and disabled. formular() relies on its
    // count of 0 to rule out an own currency.
    if (F::neuer_start) {
        Waehrungs_auswahl->setVisible(true);
        zeilen_setzen(Waehrungs_auswahl, EF::waehrungs_zeilen());
        Waehrungs_auswahl->setCurrentIndex(0);
    } else {
        Waehrungs_auswahl->setEnabled(false);
    }
    zeilen_setzen(Anzeige_autodaten, EF::auto_anzeige_zeilen());
    zeilen_setzen(eingabe_autodaten, EF::auto_eingabe_zeilen());
    {
        // Must be read before the first addItem. That call makes "system" the current row and so
        // runs fontauswahl_Change, which writes "system" into F::anzeige_font.
        const QString gesucht = F::anzeige_font.trimmed().toUpper();
        fontauswahl->addItem(QStringLiteral("system"));
        // Row 0, "system", stands when no installed family bears the stored name. Names are
        // compared without outer blanks and without regard to case.
        int zeile = 0;
        for (const QString& name : QFontDatabase::families()) {
            fontauswahl->addItem(name);
            if (name.trimmed().toUpper() == gesucht) zeile = fontauswahl->count() - 1;
        }
        fontauswahl->setCurrentIndex(zeile);
        // setCurrentIndex sends nothing when the row stays the same, so the handler is called
        // directly and the setting matches the box in either case.
        fontauswahl_Change();
    }
    steuertext_eingabe->setHeaderLabels({E::k_txt_nr(), E::k_txt_steuerart()});
    steuertext_eingabe->clear();
    // The stored texts count from 1 and the rows from 0: a text "3;Miete" under key 1 gives row 0
    // with the cells "3" and "Miete". An empty text still gives a row with two empty cells, so 15
    // rows are there to be filled in.
    for (int i = 1; i <= 15; ++i) {
        const QString t = F::steuer_texte.value(i);
        auto* zeile = new QTreeWidgetItem(
            steuertext_eingabe, {t.section(QLatin1Char(';'), 0, 0), t.section(QLatin1Char(';'), 1, 1)});
        // Makes the whole row editable; the Nur_lesen delegate takes the number column out again.
        zeile->setFlags(zeile->flags() | Qt::ItemIsEditable);
    }
    if (F::neuer_start) eingabe_ok->setText(allgemeine_text_definitionen::k_txt_weiter());
}

// Runs once for each window, from instanz(). The steps build on each other: fill the lists, set
// the values, take the snapshot, then declare the form open.
void Einstellungen::Event_Open() {
    listen_fuellen();
    // Kept for saving: bearbeite_eingabe compares the field with it to see whether another folder
    // was chosen.
    alter_pfad = daten_wandlung::trenne_inf_daten(F::inf_daten.value(K::k_pfad));
    Verzeichnis->setText(alter_pfad);
    // The password state is edited as a copy, so the stored one stays untouched while the form is
    // open.
    passwort_aktiv_flag_neu = F::passwort_aktiv_flag;
    neues_passwort_ergebnis = F::passwort_ergebnis;
    if (F::neuer_start) {
        // A first start sets just some of the controls. The others keep what _CreateControls0 gave
        // them, such as 5 minutes and 66 lines.
        const EF::Formular f = EF::aus_einstellungen(true);
        Waehrungs_auswahl->setCurrentIndex(0);
        waehle(eurowaehrungen, f.euro_zeile);
        eurowaehrungen->setEnabled(true);
        neues_passwort_ergebnis = f.passwort_ergebnis;
        // Row 1 of 9, 10, 11, 12, 14 is size 10, which fontgroesse_Change below writes into
        // F::anzeige_text_groesse.
        fontgroesse->setCurrentIndex(1);
        auswahltextgroesse->setCurrentIndex(1);
        listbox_linien_darstellung->setCurrentIndex(0);
        waehle(Anzeige_autodaten, F::Liter_meilen_anzeige);
        waehle(eingabe_autodaten, F::Liter_meilen_eingabe);
        fehler_protokoll_off_on->setChecked(f.fehlerprotokoll);
        fontgroesse_Change();
        auswahltextgroesse_Change();
    } else {
        formular_initialisieren();
    }
    // Has to follow the filling. After a reload bearbeite_eingabe compares the entries with this
    // snapshot to find out whether the user loses changes.
    formular_beim_oeffnen = formular();
    // Set last: until then Verzeichnis_TextChange and passwort_Action do nothing, so the setText
    // above starts no search for data.
    fenster_offen_flag = true;
}

// Sets the form of a running program from the stored settings. The currency fields are shown but
// stay locked.
void Einstellungen::formular_initialisieren() {
    const EF::Formular f = EF::aus_einstellungen(false);
    eurowaehrungen->setCurrentIndex(f.euro_zeile);
    for (std::size_t j = 0; j < 3; ++j)
        waehrung_ein[j]->setText(f.waehrung[j]);
    (f.anzeige_art == 1   ? Monats_ist_soll
     : f.anzeige_art == 2 ? jahres_ist_soll
                          : Monats_jahr_ist)
        ->setChecked(true);
    zeige_summenueberschreitung_an->setChecked(f.ueberschreitung);
    Speichern_alle->setChecked(f.auto_speichern);
    Minuten->setText(f.minuten);
    buchungs_abfrage->setChecked(f.kontoabfrage);
    waehle(listbox_linien_darstellung, f.linien);
    seitenweise_ausgabe->setChecked(f.seitenweise);
    zeilen_anzahl->setText(f.zeilen);
    fontgroesse->setCurrentIndex(EF::groessen_zeile(F::anzeige_text_groesse));
    auswahltextgroesse->setCurrentIndex(EF::groessen_zeile(F::auswahl_text_groesse));
    // Writes the size shown in the box back, so setting and display agree after opening.
    fontgroesse_Change();
    auswahltextgroesse_Change();
    Vorzeichenanzeige->setChecked(f.vorzeichen);
    passwort->setChecked(F::passwort_aktiv_flag);
    waehle(Anzeige_autodaten, f.auto_anzeige);
    waehle(eingabe_autodaten, f.auto_eingabe);
    fehler_protokoll_off_on->setChecked(f.fehlerprotokoll);
    // Cleared on opening so that bearbeite_eingabe, which reads it after the folder step, sees a
    // reload made since then and not an earlier one.
    daten_wandlung::umlade_flag = false;
}

// --- Handlers ---

void Einstellungen::Verzeichniswahl_Action() {
    // An empty result means that no folder was chosen. On a first start the setText below leads
    // straight on to neuer_datei_pfad through the textChanged signal.
    const QString ordner = meldungen::dienst().ordner_waehlen(QString(), Verzeichnis->text());
    // A folder the settings file cannot keep is refused at once; the field stays as it was.
    if (!ordner.isEmpty() && F::datenordner_speicherbar(F::mit_trenner(ordner)))
        Verzeichnis->setText(F::mit_trenner(ordner));
}

// On a first start a new folder is examined at once; a running program waits until the user saves.
// The result is not needed here, since saving on a first start calls neuer_datei_pfad again and
// stops there on a false.
void Einstellungen::Verzeichnis_TextChange() {
    if (F::neuer_start && fenster_offen_flag) neuer_datei_pfad();
}

// The click has already turned the check box over when this runs. The handler gets the whole
// window and settles the state itself.
void Einstellungen::passwort_Action() {
    if (!fenster_offen_flag) return;
    if (passwort_fenster()) {
        passwort_fenster()(*this);
        return;
    }
    // Without the password window the stored state stands.
    passwort->setChecked(passwort_aktiv_flag_neu);
}

// Row 0 opens the euro currency list, the last row is the user's own currency, and any other row
// fills the three fields. With 6 rows, row 5 is the own currency. On a first start this also runs
// before the window is visible, hence the second half of the test.
void Einstellungen::Waehrungs_auswahl_Change() {
    if (!Waehrungs_auswahl->isVisible() && !F::neuer_start) return;
    const int zeile = Waehrungs_auswahl->currentIndex();
    eurowaehrungen->setEnabled(zeile == 0);
    const bool eigene = zeile == Waehrungs_auswahl->count() - 1;
    if (eigene) {
        // The own currency starts with empty fields open for typing; the parts of a listed
        // currency are neither needed nor read.
        for (QLineEdit* c : waehrung_ein) {
            c->setReadOnly(false);
            c->clear();
        }
        waehrung_ein[0]->setFocus();
        return;
    }
    const auto teile = EF::waehrungs_teile(Waehrungs_auswahl->itemText(zeile));
    for (std::size_t j = 0; j < 3; ++j) {
        // Locks the fields again in case the own currency was chosen before.
        waehrung_ein[j]->setReadOnly(true);
        waehrung_ein[j]->setText(teile[j]);
    }
    waehrung_ein[1]->setFocus();
}

// Written at once and not on saving, so abbruch_Action leaves the new font in force. The same
// holds for the two sizes below.
void Einstellungen::fontauswahl_Change() {
    F::anzeige_font = fontauswahl->currentText();
}

// The box holds plain numbers; without a choice the text is empty and toInt gives 0.
void Einstellungen::fontgroesse_Change() {
    F::anzeige_text_groesse = fontgroesse->currentText().toInt();
}

void Einstellungen::auswahltextgroesse_Change() {
    F::auswahl_text_groesse = auswahltextgroesse->currentText().toInt();
}

void Einstellungen::eingabe_ok_Action() {
    bearbeite_eingabe();
}

void Einstellungen::abbruch_Action() {
    // Without any settings written yet there is nothing to go on with.
    if (F::inf_daten.value(2).isEmpty()) {
        // Set before the program end is requested. reject() follows in either case and closes the
        // form.
        programm_ende_verlangt = true;
        Programm_ende::beenden();
    }
    reject();
}

// Stops the repeating timer after its first tick. The disabled cancel button is also the mark by
// which changeEvent keeps the window in front.
void Einstellungen::Timer1_Action() {
    Timer1->stop();
    show();
    raise();
    abbruch->setEnabled(false);
}

void Einstellungen::Timer2_Action() {
    Timer2->stop();
    accept();
}

// QDialog would close the form on Escape and so pass by the check in abbruch_Action for settings
// not yet written.
void Einstellungen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Once Timer1_Action has disabled the cancel button, the window comes back to the front when it
// loses the activation. The raise waits for the event loop so that the change of activation is
// finished first; with this as context it lapses if the window is deleted before.
void Einstellungen::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !abbruch->isEnabled() && isVisible())
        QTimer::singleShot(0, this, [this] { raise(); });
    QDialog::changeEvent(e);
}

// Reads the controls into one value and changes nothing, so it serves both the snapshot on opening
// and the save.
einstellungen_formular::Formular Einstellungen::formular() const {
    EF::Formular f;
    f.ordner = Verzeichnis->text();
    f.anzeige_art = Monats_jahr_ist->isChecked() ? 0 : Monats_ist_soll->isChecked() ? 1 : 2;
    f.ueberschreitung = zeige_summenueberschreitung_an->isChecked();
    f.auto_speichern = Speichern_alle->isChecked();
    f.minuten = Minuten->text();
    f.kontoabfrage = buchungs_abfrage->isChecked();
    f.linien = listbox_linien_darstellung->currentIndex();
    f.seitenweise = seitenweise_ausgabe->isChecked();
    f.zeilen = zeilen_anzahl->text();
    f.euro_zeile = eurowaehrungen->currentIndex();
    f.vorzeichen = Vorzeichenanzeige->isChecked();
    f.auto_anzeige = Anzeige_autodaten->currentIndex();
    f.auto_eingabe = eingabe_autodaten->currentIndex();
    f.fehlerprotokoll = fehler_protokoll_off_on->isChecked();
    for (int i = 0; i < 15 && i < steuertext_eingabe->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = steuertext_eingabe->topLevelItem(i);
        f.steuer_nummer[static_cast<std::size_t>(i)] = z->text(0);
        f.steuer_name[static_cast<std::size_t>(i)] = z->text(1);
    }
    for (std::size_t j = 0; j < 3; ++j)
        f.waehrung[j] = waehrung_ein[j]->text();
    // The count has to be tested first. In a running program the list is empty: its index is -1
    // and count() - 1 is also -1, which would otherwise pass for an own currency.
    f.eigene_waehrung =
        Waehrungs_auswahl->count() > 0 && Waehrungs_auswahl->currentIndex() == Waehrungs_auswahl->count() - 1;
    // Comes from the copy that the password step works on and not from a control.
    f.passwort_ergebnis = neues_passwort_ergebnis;
    f.schrift = fontauswahl->currentText();
    f.schrift_groesse = fontgroesse->currentText();
    f.auswahl_groesse = auswahltextgroesse->currentText();
    return f;
}

// Checks first, then takes the folder, then the settings. An entry that fails the check or a
// folder that is not taken returns early with the form still open and no settings handed over.
void Einstellungen::bearbeite_eingabe() {
    // Read once at the start, like the form itself, so the steps after the folder change go by the
    // state in which the user saved.
    const bool erster_start = F::neuer_start;
    const EF::Formular f = formular();
    const QString fehler = EF::pruefen(f, erster_start);
    if (!fehler.isEmpty()) {
        meldungen::meldung(fehler);
        return;
    }
    if (Verzeichnis->text() != alter_pfad || erster_start) {
        // A folder that could not be taken leaves the form open, in a running program on the
        // folder still in force.
        if (!neuer_datei_pfad()) {
            if (!erster_start) Verzeichnis->setText(daten_wandlung::trenne_inf_daten(F::inf_daten.value(K::k_pfad)));
            return;
        }
    }
    const bool umgeladen = daten_wandlung::umlade_flag;
    if (umgeladen) {
        // The folder is expected to differ after a reload, so it is made equal before the
        // comparison. The message then comes just when something else was changed or a keychain
        // job is waiting, as those entries are dropped.
        EF::Formular sonst = f;
        sonst.ordner = formular_beim_oeffnen.ordner;
        if (!(sonst == formular_beim_oeffnen) || schluesselbund_auftrag)
            meldungen::meldung(App_texte::k_txt_einstellungen_nicht_uebernommen());
    }
    const EF::Aenderungen a = EF::uebernehmen(f, erster_start, umgeladen);
    // After a reload the password comes with the data found, and the keychain stays as it was.
    if (schluesselbund_auftrag && !umgeladen)
        schluesselbund::ausfuehren(*schluesselbund_auftrag);
    // Dropped whether it was carried out or not, so it cannot run on a later save.
    schluesselbund_auftrag.reset();
    // The list of years may be empty or its first entry null; then there is no display to refresh.
    KAVELO_daten* jahr = F::haushalts_daten.empty() ? nullptr : F::haushalts_daten.front().get();
    if (!erster_start && jahr) {
        if (a.ueberschreitung) jahr->initiere_fenster_neu();
        if (a.anzeige_art) jahr->aendere_anzeige();
    }
    // Closes and, by delete-on-close, destroys the window; nothing may use it once control is back
    // in the event loop.
    accept();
}

// True means the folder is taken, with or without its data; false means that it is not, and
// bearbeite_eingabe then keeps the form open.
bool Einstellungen::neuer_datei_pfad() {
    const QString ordner = F::mit_trenner(Verzeichnis->text());
    // Also the folder a first start proposes.
    if (!F::datenordner_speicherbar(ordner)) return false;
    datenordner_wechsel::daneben_vergessen();
    QString datei = datenordner_wechsel::datendatei(ordner);
    // A later year that cannot be taken: the newest year of that folder before it, down to the
    // working year's, where the user chooses it.
    while (!datenordner_wechsel::gueltige_daten(datei) && datenordner_wechsel::spaeteres_jahr_im_ordner(ordner)) {
        if (!datenordner_wechsel::spaeteres_jahr_daneben_lassen(ordner)) return false;
        // The file has to be looked up again after a year was left aside, because the loop
        // condition tests datei.
        datei = datenordner_wechsel::datendatei(ordner);
    }
    if (!datenordner_wechsel::gueltige_daten(datei)) return datenordner_wechsel::ohne_daten_nehmen(ordner);
    // Cleared before the question, so closing that window without pressing a button counts as no.
    K::datensatz_vorhanden_flag = false;
    gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz();
    // The flags are passed along because setParent with the parent alone would drop the window
    // type and embed the question in the form.
    frage->setParent(this, frage->windowFlags());
    // Waits for the answer. Both buttons accept, so the result of exec() does not tell yes from
    // no, and frage is deleted on closing; the flag is what remains to be read.
    frage->exec();
    // No to the data found is still a yes to the folder: saving goes on without a reload.
    if (!K::datensatz_vorhanden_flag) return true;
    // The first start and the running program take the data found the same way.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ohne_daten = false;
    // The closing of the windows is passed in as a function. ohne_daten comes back as a second
    // result beside ok and is looked at first; the folder is then taken like one without data.
    const bool ok = datenordner_wechsel::umladen(ordner, &jahresfenster_schliessen, &ohne_daten);
    QGuiApplication::restoreOverrideCursor();
    if (ohne_daten) return datenordner_wechsel::ohne_daten_nehmen(ordner);
    // Stays true just for a reload that succeeded on a first start. In a running program it is
    // cleared, and bearbeite_eingabe closes the form itself.
    K::datensatz_vorhanden_flag = ok && F::neuer_start;
    if (ok && F::neuer_start) Timer2->start();
    return ok;
}

// --- The found-data question ---

gueltige_daten_gefunden* gueltige_daten_gefunden::instanz() {
    // Returns the question still open, if there is one, so that two never stand side by side.
    if (!offene_frage) offene_frage = new gueltige_daten_gefunden(nullptr);
    return offene_frage;
}

gueltige_daten_gefunden::gueltige_daten_gefunden(QWidget* eltern) : QDialog(eltern, Qt::Dialog) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(E::K_txt_titel_daten_gefunden());
    resize(352, 161);
    setWindowModality(Qt::ApplicationModal);
    StaticText1 = control<QLabel>(this, {}, 96, 35, 229, 48, 10);
    // The text separates its lines with carriage returns, while the label breaks at line feeds.
    StaticText1->setText(E::k_txt_abfrage_ob_daten_genutzt().replace(QChar(13), QChar(10)));
    StaticText1->setWordWrap(true);
    PushButton1 =
        knopf<QPushButton>(this, {}, 48, 115, 91, 20, allgemeine_text_definitionen::k_txt_nein(), 10);
    // Enter answers yes: the no button does not take the key over, and the yes button is the
    // default.
    PushButton1->setAutoDefault(false);
    PushButton2 =
        knopf<QPushButton>(this, {}, 231, 115, 66, 20, allgemeine_text_definitionen::k_txt_ja(), 10);
    PushButton2->setDefault(true);
    Canvas1 = control<QLabel>(this, {}, 21, 29, 57, 54, 0);
    Canvas1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    connect(PushButton1, &QPushButton::clicked, this, &gueltige_daten_gefunden::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &gueltige_daten_gefunden::PushButton2_Action);
}

// The answer travels in the flag that neuer_datei_pfad reads after exec(). The three loading flags
// are changed on a first start alone.
void gueltige_daten_gefunden::PushButton2_Action() {
    K::datensatz_vorhanden_flag = true;
    if (F::neuer_start) {
        F::inf_daten_laden_flag = true;
        F::inf_daten_vorhanden_flag = false;
        F::keine_inf_daten_flag = true;
    }
    accept();
}

// Clears the answer and two of the loading flags, in a running program too;
// F::inf_daten_vorhanden_flag is left as it is. It ends with accept() like the yes button, so the
// flag alone carries the no.
void gueltige_daten_gefunden::PushButton1_Action() {
    K::datensatz_vorhanden_flag = false;
    F::inf_daten_laden_flag = false;
    F::keine_inf_daten_flag = false;
    accept();
}
