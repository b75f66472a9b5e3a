// The import review window: its controls at the layout's places, the three roads that hand it
// an import run, and what it holds of the program-wide state while it is open.
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/formular_namen.h"
#include "ui/import/import_zuordnung.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/import/import_zeilen_modell.h"

#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/import/formatzuordnung.h"
#include "core/import/import_pruefung.h"
#include "core/import/importformate.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace IT = ImportZuordnung_texte;


// Empty until installed from outside; the roads that start a run check it first, because calling
// an empty std::function throws.
std::function<Import_daten(int, const QString&)> ImportZuordnung::import_lauf;

ImportZuordnung* ImportZuordnung::instanz()
{
    return einmal([] {
        auto* neu = new ImportZuordnung();
        neu->show();
        return neu;
    });
}

bool ImportZuordnung::beenden_erlaubt() { return !offen_ || offen_->ungebuchte_verwerfen(); }

// The question comes first, since the new run replaces the records still waiting. The run is made
// before instanz is asked for the window, so a window closed while the driver asks for its file
// leaves no stale pointer here.
void ImportZuordnung::import_starten(int format_index, int konto_zeile)
{
    if (!import_lauf || !formular_begleiter::arbeitsjahr())
        return;
    if (offen_ && !offen_->ungebuchte_verwerfen())
        return;
    Import_daten lauf = import_lauf(format_index, QString());
    ImportZuordnung* w = instanz();
    w->show();
    w->raise();
    w->activateWindow();
    w->konto_setzen(konto_zeile);
    // The rows of a former run must not stand for the new run's records until it is listed.
    {
        const QScopedValueRollback still(w->auswahl_still_, true);
        w->zeilen_->leeren();
    }
    // The list model refers to this very member, so the assignment alone swaps its records without
    // any signal to the view. That is why the list was emptied first and is filled again by
    // lauf_zeigen.
    w->importierte_daten = std::move(lauf);
    w->eingabefelder_loeschen();
    // The listing happens later, in daten_ins_fenster_Action, once the event loop runs again and
    // the window has had a chance to appear.
    w->daten_ins_fenster->start();
}

// Differs from import_starten in that the text was already read: it goes to the driver as it is
// and the run is listed before this returns. An empty text would make the driver ask for a file.
void ImportZuordnung::format_uebernehmen(const Formatzuordnung::Ergebnis& e)
{
    if (!import_lauf || !formular_begleiter::arbeitsjahr())
        return;
    if (offen_ && !offen_->ungebuchte_verwerfen())
        return;
    ImportZuordnung* w = instanz();
    w->show();
    w->raise();
    w->konto_setzen(e.konto);
    // Has to be set before lade_daten, which takes the format from this member and not from a
    // parameter.
    w->import_auswahl = e.format_index;
    w->lade_daten(e.text);
}

ImportZuordnung::ImportZuordnung()
{
    // Closing deletes the window, so the destructor is the place where the registrations end;
    // pointers to the window must not be kept after close.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    aufbauen(true, false);
    // Fills combo boxes and so needs the controls to exist already.
    initialisiere_fenster();
    // Placed by the program, whole on the screen: beside another window a desktop's free spot
    // may lie lower than the window is high.
    fenster_einpassen::mittig(this);
    im_aufbau_ = false;
    Timer1->start();
    // The callback captures this. Its number is kept because the destructor needs it to end the
    // registration before the window is gone.
    jahreswechsel_nr_ = Arbeitsjahr_wechsel::anmelden([this] { arbeitsjahr_gewechselt(); });
}

ImportZuordnung::~ImportZuordnung()
{
    // First of all, so that a change of working year can no longer call into a window being taken
    // down.
    Arbeitsjahr_wechsel::abmelden(jahreswechsel_nr_);
    Event_Close();
    // The rows read the run, which goes before the list does.
    zeilen_->leeren();
    Importformate::aenderung_abmelden(katalog_hoerer_);
}

void ImportZuordnung::Layout()
{
    setWindowTitle(IT::k_txt_bearbeite_importierte_daten());
    resize(640, 580);
    setMinimumSize(620, 350);
    setMaximumSize(32000, 32000);
}

// The second part puts controls of the first into the tab order and fills some of its pop-ups, so
// the order of the two calls is fixed.
void ImportZuordnung::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

// Positions are given in window coordinates together with the origin of the group box: the source
// account box at top 168 lies 22 below its group's top at 146. When a group is moved, the
// positions of its controls have to be moved with it.
void ImportZuordnung::_CreateControls0()
{
    const QPoint w0(0, 0);
    const auto etikett = [](QWidget* eltern, int l, int t, int b, int h, int g, const QString& text, bool rechts) {
        auto* e = control<QLabel>(eltern, eltern->pos(), l, t, b, h, g);
        e->setText(text);
        if (rechts)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Puts the label behind its siblings, so that it covers no field where they overlap: the
        // distance label reaches from 10 to 95, while the first field of that row starts at 94.
        e->lower();
        return e;
    };

    GroupBox2 = gruppe(7, 146, 626, 109, HT::k_txt_wahl_konten_haushaltsposten(), "LT");
    const QPoint g2 = GroupBox2->pos();
    Quellkonto = control<QComboBox>(GroupBox2, g2, 129, 168, 144, 20, 12);
    Zielkonto = control<QComboBox>(GroupBox2, g2, 129, 194, 144, 20, 12);
    StaticText3 = etikett(GroupBox2, 24, 169, 95, 16, 12, KD::k_txt_quellkonto(), true);
    StaticText4 = etikett(GroupBox2, 24, 195, 94, 19, 12, KD::k_txt_zielkonto(), true);
    haushaltsposten = control<QComboBox>(GroupBox2, g2, 419, 165, 144, 20, 12);
    untertyp = control<QComboBox>(GroupBox2, g2, 419, 193, 144, 20, 12);
    StaticText5 = etikett(GroupBox2, 295, 166, 116, 16, 12, KD::k_txt_haushaltstyp(), false);
    StaticText6 = etikett(GroupBox2, 295, 198, 92, 16, 12, KD::k_txt_untertyp(), false);
    formular_begleiter::autofelder_bauen(*this, GroupBox2, g2, {{94, 226}, {189, 226}, {429, 226}, {511, 227}}, nullptr);
    // One point smaller than the row's other labels, so that the text fits before its field.
    StaticText11 = etikett(GroupBox2, 10, 227, 85, 20, 9, AT::k_txt_fahrstrecke(), false);
    StaticText12 = etikett(GroupBox2, 338, 226, 85, 20, 10, AT::k_txt_getankt(), false);
    for (QWidget* c : std::initializer_list<QWidget*>{Quellkonto, Zielkonto, StaticText3, StaticText4, haushaltsposten,
                                                      untertyp, StaticText5, StaticText6, gefahrene_strecke,
                                                      getankte_liter, StaticText11, StaticText12})
        anker_.setzen(c, "LT");
    anker_.setzen(Streckenwahl, "TR");
    anker_.setzen(Liter_Meilen, "TR");

    box1 = gruppe(13, 13, 620, 121, HT::k_txt_Eingaben_von_Buchungsdaten(), "LTR");
    const QPoint b1 = box1->pos();
    formular_begleiter::kopffelder_bauen(*this, box1, b1, {{33, 54}, {133, 55}, 261, {413, 56}}, &anker_);
    Texteingabe->setMaxLength(54);
    Betragseingabe->setMaxLength(Import_pruefung::k_max_betrag_zeichen);
    Gutschrift = formfeld<QCheckBox>(box1, b1, {413, 79, 175, 18}, 10, "TR", HT::k_txt_Gutschrift_fuer_Quellkonto());
    StaticText1[1] = etikett(box1, 34, 37, 47, 16, 10, KD::k_txt_datum(), false);
    anker_.setzen(StaticText1[1], "LT");
    StaticText1[0] = etikett(box1, 139, 38, 60, 16, 10, QStringLiteral("Text"), false);
    anker_.setzen(StaticText1[0], "LT");
    StaticText2 = etikett(box1, 414, 39, 60, 16, 10, KD::k_txt_betrag(), false);
    anker_.setzen(StaticText2, "TR");
    Waehrungswahl = formfeld<QComboBox>(box1, b1, {529, 56, 76, 20}, 12, "TR");
    Zinsbuchung = formfeld<QCheckBox>(box1, b1, {414, 102, 179, 18}, 10, "LT", HT::k_txt_Zinsbuchung_fuer_Quellkonto());
    steuer_pop_up = formfeld<QComboBox>(box1, b1, {130, 80, 225, 18}, 10, "LT");
    StaticText10 = etikett(box1, 33, 80, 58, 18, 10, AT::k_txt_steuerkategorie(), false);
    anker_.setzen(StaticText10, "LT");
    Belegnr = formfeld<QLineEdit>(box1, b1, {130, 102, 225, 20}, 12, "LT");
    StaticText7 = etikett(box1, 30, 108, 100, 20, 10, AT::k_txt_beleg_nr(), false);
    anker_.setzen(StaticText7, "LT");
}

void ImportZuordnung::_CreateControls1()
{
    const QPoint w0(0, 0);
    anzeige = control<QTreeView>(this, w0, 7, 319, 620, 205, 10);
    // Bound by reference to the window's run and owned by the view. As a child it is deleted after
    // the window's own members, which is why the destructor empties the list beforehand.
    zeilen_ = new Importzeilen_modell(importierte_daten, anzeige);
    // Creates the selection model that controls_verbinden connects to; a model set later would
    // bring a new one and leave that connection without effect.
    anzeige->setModel(zeilen_);
    listen_spalten::beschreiben(anzeige, zeilen_->spalten());
    anzeige->setRootIsDecorated(false);
    anzeige->setItemsExpandable(false);
    // One line of text a row: the view need not measure the rows to scroll through them.
    anzeige->setUniformRowHeights(true);
    listen_spalten::zeilen_hoehe_folgen(anzeige);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setSortingEnabled(false);
    anzeige->setDragEnabled(false);
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    anzeige->header()->setSectionsClickable(false);
    anzeige->header()->setSectionsMovable(false);
    anzeige->header()->setStretchLastSection(false);
    // Without this the style's minimum width could stand against the closing column's share of 0.
    anzeige->header()->setMinimumSectionSize(0);
    // The user cannot drag the columns; their widths come from spaltenbreiten_setzen, which would
    // overwrite a dragged width at the next resize anyway.
    for (int i = 0; i < zeilen_->columnCount(); ++i)
        anzeige->header()->setSectionResizeMode(i, QHeaderView::Fixed);
    anker_.setzen(anzeige, "LTRB");

    buchung_loeschen = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_loeschen(), 59, 277, 71, 20, 12);
    buchung_loeschen->setEnabled(false);
    buchen = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_buchen(), 478, 278, 76, 18, 12);
    buchen->setEnabled(false);
    buchen->setDefault(true);
    Formular_loeschen = fenster_layout::beschriftet<QPushButton>(this, w0, Kontodaten_texte::k_txt_formular_loeschen(),
                                                                 244, 277, 131, 21, 12);
    Eingabeende = fenster_layout::beschriftet<QPushButton>(this, w0, AT::k_txt_bearbeitungsende(), 485, 538, 116, 20, 9);
    Importdatei_waehlen = control<QComboBox>(this, w0, 34, 538, 134, 22, 9);
    StaticText8 = formfeld<QLabel>(this, w0, {194, 541, 112, 13}, 9, "", IT::k_txt_importkonto());
    StaticText8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    importkonto = control<QComboBox>(this, w0, 324, 541, 139, 15, 9);
    for (QWidget* c : {buchung_loeschen, buchen, Formular_loeschen})
        anker_.setzen(c, "LT");
    for (QWidget* c : std::initializer_list<QWidget*>{Eingabeende, Importdatei_waehlen, StaticText8, importkonto})
        anker_.setzen(c, "LB");

    Timer1 = zeitgeber(1000, false);
    daten_ins_fenster = zeitgeber(100, true);
    Timer2 = zeitgeber(10, true);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // The array is the tab order itself. A new control has to be entered at its place here, and
    // must have been created by then.
    QWidget* folge[] = {Quellkonto,   Zielkonto,     haushaltsposten, untertyp,          gefahrene_strecke,
                        Streckenwahl, getankte_liter, Liter_Meilen,   Datumeingabe,      Texteingabe,
                        Betragseingabe, Gutschrift,  Waehrungswahl,   Zinsbuchung,       steuer_pop_up,
                        Belegnr,      anzeige,       buchung_loeschen, buchen,           Formular_loeschen,
                        Eingabeende,  Importdatei_waehlen, importkonto};
    // Starts at 1 because setTabOrder links a control to its predecessor: 23 entries give 22
    // links, made from front to back so that the chain stays whole.
    for (std::size_t i = 1; i < std::size(folge); ++i)
        setTabOrder(folge[i - 1], folge[i]);

    // The car-data row is offered for a fuel sub-item of a car item only.
    autodaten_zeigen();

    // The controls' open handlers.
    Fensterbearbeitung::einheiten_pop_ups_belegen(Waehrungswahl, Streckenwahl, Liter_Meilen);
    // Remembers the unit now chosen beside the box, since activated arrives when the index has
    // already changed. It has to follow the filling above, as an empty combo box has the index -1.
    for (QComboBox* b : {Streckenwahl, Liter_Meilen})
        b->setProperty("vorher", b->currentIndex());
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuer_pop_up, p);
    spaltenbreiten_setzen();
    Importdatei_waehlen_Open();
    // A changed catalogue renumbers the formats: the pop-up follows it.
    katalog_hoerer_ = Importformate::bei_aenderung([this] { Importdatei_waehlen_Open(); });
}

void ImportZuordnung::controls_verbinden()
{
    formular_begleiter::popupformular_verbinden(this);
    // clicked, unlike toggled, does not fire when the program sets the box, so the handler hears
    // of a choice by hand and not of a record being filled in.
    connect(Gutschrift, &QCheckBox::clicked, this, [this](bool an) { Gutschrift_Action(an); });
    for (auto [box, feld, menge] :
         {std::tuple{Streckenwahl, gefahrene_strecke, false}, {Liter_Meilen, getankte_liter, true}})
        connect(box, &QComboBox::activated, this,
                [this, box, feld, menge](int r) { einheit_Change(box, feld, menge, r); });
    // Unlike the unit boxes, this one also reports changes made by the program, such as refilling
    // the currencies.
    connect(Waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { Waehrungswahl_Change(); });
    connect(anzeige->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { anzeige_Change(); });
    connect(anzeige, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menue(anzeige);
        QAction* loeschen = menue.addAction(AT::k_txt_loeschen2());
        // The position serves to place the menu, not to find a record: the entry acts on the
        // record in the form. A menu left without a choice returns null and nothing happens.
        if (menue.exec(anzeige->viewport()->mapToGlobal(pos)) == loeschen)
            anzeige_ContextualMenuAction();
    });
    connect(Eingabeende, &QPushButton::clicked, this, [this] { Eingabeende_Action(); });
    connect(Importdatei_waehlen, &QComboBox::activated, this, [this](int r) { Importdatei_waehlen_Change(r); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(daten_ins_fenster, &QTimer::timeout, this, [this] { daten_ins_fenster_Action(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Action(); });
}

void ImportZuordnung::initialisiere_fenster()
{
    // Taken even if there is no working year; schliessen_schritte gives it back in either case.
    sitzung_.eingabe_nehmen();
    if (!arbeitsjahr())
        return;
    pop_ups_belegen();
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *arbeitsjahr(), importkonto);
    importkonto->setCurrentIndex(importkonto->count() > 0 ? 0 : -1);
}

// May be null, so callers check before they dereference it. The pointer is fetched anew for each
// action and not stored, because a change of working year would make a stored one stale.
KAVELO_daten* ImportZuordnung::arbeitsjahr() { return Felder_dim::arbeitsjahr(); }

void ImportZuordnung::arbeitsjahr_gewechselt()
{
    if (!arbeitsjahr() || geschlossen_)
        return;
    // The run, the form and its choices stay; the pop-ups offer the new year's accounts and items.
    basisdaten_neu_belegen();
    // importkonto is refilled here on its own, as basisdaten_neu_belegen does not cover it.
    formular_begleiter::wahl_behalten({importkonto}, [this] {
        Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *arbeitsjahr(), importkonto);
    });
}

// Dereferences the working year without a check; both callers make sure beforehand that there is
// one.
void ImportZuordnung::pop_ups_belegen()
{
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *arbeitsjahr(), Quellkonto);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *arbeitsjahr(), Zielkonto);
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 2, *arbeitsjahr(), haushaltsposten);
    untertypen_belegen();
}

void ImportZuordnung::basisdaten_neu_belegen()
{
    if (!arbeitsjahr() || geschlossen_)
        return;
    formular_begleiter::wahl_behalten({haushaltsposten, untertyp, Quellkonto, Zielkonto}, [this] { pop_ups_belegen(); });
    Fensterbearbeitung::waehrungen_neu_belegen(Waehrungswahl);
}

// The row is kept as given, even if the pop-up has no such row. With 4 accounts, row 4 is stored
// in import_konto while the pop-up shows no choice; row 3 selects the last account.
void ImportZuordnung::konto_setzen(int zeile)
{
    import_konto = zeile;
    importkonto->setCurrentIndex(zeile >= 0 && zeile < importkonto->count() ? zeile : -1);
}

// Shares of the list's width per column of its description (the text 26 %, the amount 15 %,
// the closing column none, every other 12 %); the text gives way where they do not fit.
void ImportZuordnung::spaltenbreiten_setzen()
{
    using B = Fensterbearbeitung::Spaltenbreite;
    QStringList anteile;
    for (const listen_spalten::Spalte& s : zeilen_->spalten())
        anteile << (s.breite == B::rest        ? QStringLiteral("26%")
                    : s.breite == B::betrag    ? QStringLiteral("15%")
                    : s.breite == B::verborgen ? QStringLiteral("0")
                                               : QStringLiteral("12%"));
    // One share per column in the order of the description; the closing column comes last. A text,
    // an amount and a date column followed by the closing one would give "26%,15%,12%,0".
    listen_spalten::spalten_setzen(anzeige, anteile.join(QLatin1Char(',')));
}

// --- The run ---

void ImportZuordnung::lade_daten(const QString& text)
{
    if (!import_lauf)
        return;
    // Until lauf_zeigen follows, the list still has the row count of the former run; the model's
    // bounds check covers that gap.
    importierte_daten = import_lauf(import_auswahl, text);
    lauf_zeigen();
}

// The message comes last, when list and form already belong to the new run and the user can match
// the errors to the red rows.
void ImportZuordnung::lauf_zeigen()
{
    bringe_daten_ins_fenster();
    eingabefelder_loeschen();
    fehler_zeigen();
}

void ImportZuordnung::daten_ins_fenster_Action()
{
    daten_ins_fenster->stop();
    lauf_zeigen();
}

void ImportZuordnung::bringe_daten_ins_fenster()
{
    // Keeps anzeige_Change from filling the form if the reset touches the selection. The former
    // value returns at the end of the scope, on an early exit as well.
    const QScopedValueRollback still(auswahl_still_, true);
    zeilen_->zeigen();
}

void ImportZuordnung::fehler_zeigen()
{
    if (!importierte_daten)
        return;
    const QStringList zeilen = Import_pruefung::fehler_zeilen(*importierte_daten);
    // A run without errors brings no message; otherwise the errors share a single one, a line for
    // each.
    if (!zeilen.isEmpty())
        meldungen::meldung(IT::k_txt_importfehler(), zeilen.join(QLatin1Char('\n')));
}

// Asks but drops nothing itself; the caller does that by replacing the run or closing. Refused
// records count as well, since they stay in the run: 3 readable and 2 refused ones are announced
// as 5. An answer other than Ok keeps them.
bool ImportZuordnung::ungebuchte_verwerfen()
{
    const std::size_t n = importierte_daten ? importierte_daten->daten.size() : 0;
    if (n == 0)
        return true;
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = IT::k_txt_ungebuchte_verwerfen();
    d.erklaerung = IT::k_txt_ungebuchte_anzahl().arg(n);
    d.knopf_ok = AT::k_txt_verwerfen();
    d.knopf_abbruch = AT::k_txt_abbruch();
    return meldungen::frage(d, meldungen::Antwort::Abbruch) == meldungen::Antwort::Ok;
}

// Later records move up by one: after record 2 is removed, the former record 3 is number 2. A
// number held from before must not be used again.
void ImportZuordnung::datensatz_entfernen(int n)
{
    const QScopedValueRollback still(auswahl_still_, true);
    zeilen_->entfernen(n);
}

// The number alone does not prove that there is a record, as it starts at 0 even without a run.
// The pointer leads into the run and ends with the next removal or replacement.
const zerlegter_datensatz* ImportZuordnung::datensatz_gewaehlt() const
{
    if (!importierte_daten || datensatz_gewaehlt_nr < 0 ||
        datensatz_gewaehlt_nr >= static_cast<int>(importierte_daten->daten.size()))
        return nullptr;
    return &importierte_daten->daten[static_cast<std::size_t>(datensatz_gewaehlt_nr)];
}

// --- List, buttons and the import-file pop-up ---

void ImportZuordnung::anzeige_Change()
{
    if (auswahl_still_)
        return;
    const QModelIndexList gewaehlt = anzeige->selectionModel()->selectedRows();
    // Losing the selection leaves the form as it is.
    if (gewaehlt.isEmpty())
        return;
    // One past the last row, so the first selected row is always smaller and the minimum is a row
    // of the selection.
    int zeile = zeilen_->rowCount();
    for (const QModelIndex& z : gewaehlt)
        zeile = std::min(zeile, z.row());
    eingabefelder_belegen(zeile);
}

void ImportZuordnung::anzeige_ContextualMenuAction()
{
    // Without a record in the form there is nothing to discard, as with the disabled button.
    if (datensatz_gewaehlt())
        buchung_loeschen_Action();
}

void ImportZuordnung::buchung_loeschen_Action()
{
    if (!datensatz_gewaehlt())
        return;
    // The check above also guarantees that the number lies within the run. The form is cleared
    // afterwards because its record no longer exists.
    datensatz_entfernen(datensatz_gewaehlt_nr);
    eingabefelder_loeschen();
}

void ImportZuordnung::buchen_Action()
{
    // The record's sub-item and credit state first, should the press come before their timer.
    if (Timer2->isActive())
        Timer2_Action();
    // Noted at the press and cleared after booking, so that the state holds for this one attempt.
    shift_key_flag = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    // A wrong date or amount is reported once per attempt; resetting the flag lets this attempt
    // report again.
    fehler_flag = false;
    bearbeite_eingabe();
    shift_key_flag = false;
}

void ImportZuordnung::Formular_loeschen_Action() { eingabefelder_loeschen(); }

// Goes through closeEvent, so the question about unbooked records is asked here too.
void ImportZuordnung::Eingabeende_Action() { close(); }

void ImportZuordnung::Importdatei_waehlen_Open()
{
    const QSignalBlocker ruhe(Importdatei_waehlen);
    Importdatei_waehlen->clear();
    // The last valid index of the descriptions, for example 4 for 5 entries. format_nummer needs
    // it to turn a row into a format, so it is renewed together with the rows.
    grenze_nur_import_formate = static_cast<int>(KD::import_beschreibung.size()) - 1;
    Importdatei_waehlen->addItems(Import_pruefung::importdatei_zeilen());
    // Row 0 is the resting row; Importdatei_waehlen_Change starts nothing for it.
    Importdatei_waehlen->setCurrentIndex(0);
}

void ImportZuordnung::Importdatei_waehlen_Change(int zeile)
{
    if (zeile <= 0)
        return;
    // A refused choice must not stay visible as if it had been imported, so the pop-up returns to
    // its resting row without sending signals.
    const auto zurueck = [this] {
        const QSignalBlocker ruhe(Importdatei_waehlen);
        Importdatei_waehlen->setCurrentIndex(0);
    };
    const int s = Importformate::format_nummer(zeile, grenze_nur_import_formate);
    if (s < 0) {
        meldungen::meldung(IT::k_txt_ofx_qif_nicht_gelesen());
        zurueck();
        return;
    }
    // The question stands last, so the user is asked to give up records only if the format is in
    // the catalogue and a driver exists.
    if (!Importformate::ist_katalog_index(s) || !import_lauf || !ungebuchte_verwerfen()) {
        zurueck();
        return;
    }
    // Changed after the last refusal is past; a declined choice leaves the former format and run
    // untouched.
    import_auswahl = s;
    importierte_daten = import_lauf(s, QString());
    lauf_zeigen();
}

// --- Window events ---

void ImportZuordnung::closeEvent(QCloseEvent* e)
{
    // Unbooked rows are given up only when the user says so.
    if (!geschlossen_ && !ungebuchte_verwerfen()) {
        e->ignore();
        return;
    }
    Formular_fenster::closeEvent(e);
}

void ImportZuordnung::schliessen_schritte()
{
    fenster_deaktiv = true;
    // Stopped before the rest is taken down, so that no timer handler runs on a closing window.
    for (QTimer* t : {Timer1, daten_ins_fenster, Timer2})
        t->stop();
    begleiter_schliessen();
    // Booking input is allowed again as far as this window locked it.
    sitzung_.freigeben();
    nicht_mehr_offen(this);
}

// The shares are percentages of the list's width and have to be worked out again when it changes.
void ImportZuordnung::nach_groessenaenderung() { spaltenbreiten_setzen(); }

void ImportZuordnung::keyPressEvent(QKeyEvent* e)
{
    // The booking button gets the key first, then the general dialog keys; what neither takes goes
    // on to QWidget, so that a key has one effect.
    if (fenster_layout::standardknopf_taste(buchen, e))
        return;
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}

// Works on the same member as begleiter_schliessen, which closes the companion window along with
// this one.
waehrungs_betraege* ImportZuordnung::begleiter() { return formular_begleiter::begleiter(waehrungs_betrag_fenster, this); }

void ImportZuordnung::begleiter_schliessen() { formular_begleiter::schliessen(waehrungs_betrag_fenster); }
