// The booking review window: its controls, opening and closing with the shared resources it
// holds, the account choice, the list and its ticks.
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/formular/formular_namen.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/accounts/such_beschreibung.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/base/hauptfenster_layout.h"
#include "core/tools/fenster_lage.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/base/transl_shell.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/eingabe_sperre.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/model/konto_ueberpruefungstexte.h"
#include "core/model/such_ergebnisse.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/listen_fueller.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>

namespace KT = Konto_ueberpruefungstexte;
namespace BU = Buchungs_ueberpruefung;

namespace {

// The stored position of the review among the window positions.
constexpr int k_fensterposition = 4;

// Gives a result slot back when it goes.
struct Ergebnis_slot {
    int nummer = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    ~Ergebnis_slot() { freigeben(); }
    // Setting the number to -1 makes a second call do nothing. That is needed because
    // schliessen_schritte frees the slot early and the destructor comes by again later.
    void freigeben()
    {
        if (nummer >= 0)
            Buchungs_bearbeitung::fuer_ergebnis_abmelden(nummer);
        nummer = -1;
    }
};

// Gives a registry entry back when it goes.
struct Registereintrag {
    int nummer = Fensterbearbeitung::melde_fenster_an(QStringLiteral("bupr"));
    ~Registereintrag() { freigeben(); }
    // Can be called twice for the same reason as the result slot: k_kein_fenster marks an entry
    // already given back.
    void freigeben()
    {
        if (nummer != Fensterbearbeitung::k_kein_fenster)
            Fensterbearbeitung::melde_fenster_ab(nummer);
        nummer = Fensterbearbeitung::k_kein_fenster;
    }
};

// ausrichtung carries the horizontal part alone; vertical centring is added here for each label.
QLabel* beschriftung(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h, int groesse,
                     Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* c = control<QLabel>(eltern, ursprung, l, t, b, h, groesse);
    c->setText(text);
    c->setAlignment(ausrichtung | Qt::AlignVCenter);
    return c;
}

} // namespace

// What the open window holds; every part goes back when the window goes, on any road.
struct buchungs_ueberpruefung::Sitzung {
    // By the time this body runs, the members below have already signed on the window, taken a
    // result slot and paused automatic saving. The body adds the two input sessions; sperre is
    // left untaken here.
    explicit Sitzung(KAVELO_daten& jahr)
    {
        timer.timer_stoppen(jahr);
        eingabe.eingabe_nehmen();
    }
    // Leaves out the registry entry and the result slot, because schliessen_schritte gives those
    // back at other points of its sequence.
    void freigeben()
    {
        eingabe.freigeben();
        sperre.freigeben();
        timer.freigeben();
        pause.reset();
    }
    // Declaration order counts: members are built from top to bottom and destroyed from bottom to
    // top. If the session goes without a regular close, the registry entry is therefore the last
    // to be given back.
    Registereintrag register_eintrag;
    Ergebnis_slot slot;
    // Held in an optional so that reset() can end the pause at closing, while the session object
    // itself still exists.
    std::optional<Dienstprogramme::Auto_speichern_pause> pause{std::in_place};
    Dienstprogramme::Eingabe_sitzung timer;
    Dienstprogramme::Eingabe_sitzung eingabe;
    Dienstprogramme::Eingabe_sperre sperre;
};

// The session is made before the window because the constructor reads the registry number from it.
// offen_ is assigned after the constructor has returned, so code running during construction does
// not find this window through offen_. The search function given to the registry looks at offen_
// when it is called, not when it is set.
buchungs_ueberpruefung* buchungs_ueberpruefung::instanz()
{
    if (!offen_ && !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front()) {
        KAVELO_daten& jahr = *Felder_dim::haushalts_daten.front();
        // The registry reaches the open review under its type, to rewrite rows changed elsewhere.
        Fensterbearbeitung::fenster_suche_setzen(QStringLiteral("bupr"),
                                                 []() -> Fensterbearbeitung::Gefundene_buchungen_fenster* { return offen_; });
        offen_ = new buchungs_ueberpruefung(jahr, std::make_unique<Sitzung>(jahr));
        offen_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return offen_;
}

// bearbeitetes_konto is a row of the account pop-up; 0 means that no account is under review and
// there are no ticks to take over.
void buchungs_ueberpruefung::offene_haken_uebernehmen()
{
    if (offen_ && offen_->bearbeitetes_konto > 0)
        offen_->bearbeitete_daten_uebernehmen();
}

// The lambda stores just this and reads speicher when it is called, so liste_ may be built while
// speicher is still null. speicher must be set before Event_Open, which reads accounts and
// bookings through it, and the controls must exist by then too.
buchungs_ueberpruefung::buchungs_ueberpruefung(KAVELO_daten& jahr, std::unique_ptr<Sitzung> sitzung)
    : liste_([this](const index_datum& b) { return speicher->zerlege_datensatz(b, 1); }), sitzung_(std::move(sitzung))
{
    speicher = &jahr;
    fenster_nr = sitzung_->register_eintrag.nummer;
    aufbauen(true, false);
    Event_Open();
    in_aufbau_ = false;
}

// Called from this destructor because here virtual calls still reach this class's overrides and
// members such as sitzung_ and liste_ still exist. In a base class destructor neither would hold.
buchungs_ueberpruefung::~buchungs_ueberpruefung() { Event_Close(); }

// Needs suchergebnis_ to be set. It is null before initialisiere_fenster and again after
// schliessen_schritte, which is why daten_suche, belege_anzeige_zeile and
// bearbeitete_daten_uebernehmen test it first.
Buchungs_ueberpruefung::Gefunden& buchungs_ueberpruefung::gefunden() { return suchergebnis_->gefundene_daten; }

// Worked out anew at each call from speicher and vorjahres_flag, so a change of the flag takes
// effect at once and no second pointer has to be kept in step.
KAVELO_daten& buchungs_ueberpruefung::formjahr() const
{
    return Buchungs_formular::eingabejahr(*speicher, vorjahres_flag);
}

void buchungs_ueberpruefung::CreateControls()
{
    setWindowTitle(KT::k_txt_kontoueberpruefung_titel());
    resize(640, 510);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    const QPoint w(0, 0);

    GroupBox1 = gruppe(13, 5, 620, 50, KT::k_txt_auswahl(), nullptr, 10);
    anzeige = control<QTreeWidget>(this, w, 7, 312, 614, 150, 10);
    anzeige->setColumnCount(7);
    anzeige->setRootIsDecorated(false);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row i of the widget has to be row i of liste_, since ticks, redraws and removals are all
    // addressed by index. Sorting in the widget would break that link.
    anzeige->setSortingEnabled(false);
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One width for each of the seven columns, 606 in sum, against a list 614 wide. With the
    // horizontal scroll bar off, columns wider than the list would be cut off at the right.
    listen_spalten::spalten_setzen(anzeige, QStringLiteral("98,62,62,62,62,177,83"));
    StaticText1_[1] = beschriftung(this, w, KT::k_txt_ueberpruefung_fuer_konto(), 23, 24, 160, 19, 10, Qt::AlignRight);
    Konto = control<QComboBox>(this, w, 190, 24, 144, 20, 12);
    StaticText1_[3] = beschriftung(this, w, Auflistungs_texte::k_txt_kontostand(), 354, 25, 134, 16, 10, Qt::AlignRight);
    Betragsanzeige = control<QLineEdit>(this, w, 495, 23, 120, 20, 12);
    Betragsanzeige->setReadOnly(true);
    Betragsanzeige->setMaxLength(20);

    box1 = gruppe(13, 58, 614, 135, HT::k_txt_Eingaben_von_Buchungsdaten(), nullptr);
    // Repeats the corner of box1 as the origin for its children, whose places are written in
    // window coordinates. If the box moves, this point and the children's numbers must move with
    // it; the same goes for g and GroupBox2.
    const QPoint b(13, 58);
    formular_begleiter::kopffelder_bauen(*this, box1, b, {{33, 92}, {125, 92}, 261, {413, 91}}, nullptr);
    Waehrungswahl = control<QComboBox>(box1, b, 529, 91, 76, 20, 12);
    Zinsbuchung = formfeld<QCheckBox>(box1, b, {275, 115, 179, 18}, 10, "", HT::k_txt_Zinsbuchung_fuer_Quellkonto());
    StaticText1_[2] = beschriftung(box1, b, KD::k_txt_datum(), 39, 75, 47, 16, 10);
    StaticText4 = beschriftung(box1, b, KD::k_txt_betrag(), 414, 74, 60, 16, 10);
    StaticText9 = beschriftung(box1, b, QStringLiteral("Text"), 131, 75, 60, 16, 10);
    steuer_pop_up = control<QComboBox>(box1, b, 76, 115, 187, 16, 10);
    StaticText10 = beschriftung(box1, b, AT::k_txt_steuerkategorie(), 20, 115, 63, 18, 10);
    Belegnr = control<QLineEdit>(box1, b, 105, 137, 225, 20, 12);
    StaticText1_[0] = beschriftung(box1, b, AT::k_txt_beleg_nr(), 22, 138, 100, 20, 10);
    formular_begleiter::autofelder_bauen(*this, box1, b, {{104, 167}, {194, 167}, {439, 167}, {507, 167}}, nullptr);
    Liter_Meilen->hide();
    StaticText11 = beschriftung(box1, b, AT::k_txt_fahrstrecke(), 16, 168, 85, 20, 10);
    StaticText12 = beschriftung(box1, b, AT::k_txt_getankt(), 348, 167, 85, 20, 10);
    // Lies over box1 but is a child of the window, so it uses the origin w and stands in the
    // window's tab chain, not in that of box1. Being created after box1, it is stacked above it
    // and stays visible.
    Gutschrift = formfeld<QCheckBox>(this, w, {457, 114, 175, 18}, 10, "", HT::k_txt_Gutschrift_fuer_Quellkonto());

    GroupBox2 = gruppe(13, 195, 620, 78, HT::k_txt_wahl_konten_haushaltsposten(), nullptr);
    const QPoint g(13, 195);
    Quellkonto = control<QComboBox>(GroupBox2, g, 135, 217, 144, 20, 12);
    Zielkonto = control<QComboBox>(GroupBox2, g, 135, 243, 144, 20, 12);
    haushaltsposten = control<QComboBox>(GroupBox2, g, 425, 214, 144, 20, 12);
    untertyp = control<QComboBox>(GroupBox2, g, 425, 242, 144, 20, 12);
    StaticText5 = beschriftung(GroupBox2, g, KD::k_txt_quellkonto(), 20, 218, 105, 16, 12, Qt::AlignRight);
    StaticText6 = beschriftung(GroupBox2, g, KD::k_txt_zielkonto(), 20, 244, 104, 19, 12, Qt::AlignRight);
    StaticText7 = beschriftung(GroupBox2, g, KD::k_txt_haushaltstyp(), 301, 215, 116, 16, 12);
    StaticText8 = beschriftung(GroupBox2, g, KD::k_txt_untertyp(), 301, 243, 92, 16, 12);

    buchung_loeschen = formfeld<QPushButton>(this, w, {66, 279, 71, 20}, 12, "", AT::k_txt_loeschen());
    buchung_loeschen->setEnabled(false);
    Formular_loeschen = formfeld<QPushButton>(this, w, {251, 280, 131, 21}, 12, "", Kontodaten_texte::k_txt_formular_loeschen());
    buchen = formfeld<QPushButton>(this, w, {485, 283, 76, 18}, 12, "", AT::k_txt_buchen());
    buchen->setDefault(true);
    buchen->setAutoDefault(true);
    alle_ankreuzen = formfeld<QPushButton>(this, w, {23, 478, 166, 20}, 10, "", KT::k_txt_alle_ankreuzen());
    bearbeitungsende = formfeld<QPushButton>(this, w, {463, 478, 158, 20}, 10, "", AT::k_txt_bearbeitungsende());
    AngekreuzteBuchungen_weg = formfeld<QPushButton>(this, w, {215, 478, 218, 20}, 10, "", KT::k_txt_angekreuzte_Buchungen_uebernehmen());

    bearbeite_antwort = zeitgeber(1);
    Timer1 = zeitgeber(10);
    bearbeitung = zeitgeber(5);

    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // Tab order within each container, as the layout numbers it.
    for (const auto& kette : std::vector<std::vector<QWidget*>>{
             {anzeige, Konto, Betragsanzeige, box1, Gutschrift, GroupBox2, buchung_loeschen, Formular_loeschen, buchen,
              alle_ankreuzen, bearbeitungsende, GroupBox1, AngekreuzteBuchungen_weg},
             {Datumeingabe, Texteingabe, Betragseingabe, Waehrungswahl, Zinsbuchung, steuer_pop_up, Belegnr,
              gefahrene_strecke, Streckenwahl, getankte_liter, Liter_Meilen},
             {Quellkonto, Zielkonto, haushaltsposten, untertyp}})
        for (std::size_t i = 1; i < kette.size(); ++i)
            setTabOrder(kette[i - 1], kette[i]);

    // The letters name the edges a control keeps its distance to: the list (TLRB) grows in both
    // directions, box1 (TLR) in width, and the lower buttons (BL) move down with the bottom edge.
    for (const auto& [c, a] : std::vector<std::pair<QWidget*, const char*>>{{anzeige, "TLRB"},
                                                                            {box1, "TLR"},
                                                                            {Texteingabe, "TLR"},
                                                                            {Betragseingabe, "TR"},
                                                                            {Waehrungswahl, "TR"},
                                                                            {StaticText4, "TR"},
                                                                            {Gutschrift, "TR"},
                                                                            {alle_ankreuzen, "BL"},
                                                                            {bearbeitungsende, "BL"},
                                                                            {AngekreuzteBuchungen_weg, "BL"}})
        anker_.setzen(c, a);

    // The Open handlers of the pop-ups.
    Fensterbearbeitung::einheiten_pop_ups_belegen(Waehrungswahl, Streckenwahl, Liter_Meilen);
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuer_pop_up, p);

    // The list's Open handler.
    listen_linien::aus_einstellungen(anzeige);
    // The booking review's wider date column.
    using B = Fensterbearbeitung::Spaltenbreite;
    // Describes the columns before anything asks for them: buchungs_felder and the lookup of
    // "betrag" below both read the columns from anzeige.
    listen_spalten::beschreiben(anzeige, listen_spalten::buchungs_spalten(AT::k_txt_haushaltsposten(), B::datum_breit));
    liste_.felder_setzen(listen_spalten::buchungs_felder(anzeige));
    // A change of the list font alters the room the texts need, so the column widths are worked
    // out again as after a resize.
    listen_spalten::schrift_folgen({anzeige}, listen_spalten::Schrift::liste, [this] { nach_groessenaenderung(); });
    anzeige->header()->setMinimumSectionSize(10);
    anzeige->header()->setSectionResizeMode(listen_spalten::spalte(anzeige, QStringLiteral("betrag")), QHeaderView::Fixed);
}

// Qt sends currentIndexChanged, textChanged and itemChanged for changes made by code as well as by
// the user. Methods that fill these controls must therefore either block the signals or want the
// handler to run.
void buchungs_ueberpruefung::controls_verbinden()
{
    connect(Konto, &QComboBox::currentIndexChanged, this, [this] { Konto_Change(); });
    connect(anzeige, &QTreeWidget::itemSelectionChanged, this, [this] { anzeige_Change(); });
    // A double click on a row already selected changes no selection, so without this line it could
    // not load the booking again.
    connect(anzeige, &QTreeWidget::itemDoubleClicked, this, [this] { buchung_bearbeiten(); });
    connect(anzeige, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* z, int s) { anzeige_CellAction(z, s); });
    connect(Betragseingabe, &QLineEdit::textChanged, this, [this] { timer1_starten(); });
    connect(Betragseingabe, &QLineEdit::editingFinished, this, [this] { timer1_starten(); });
    connect(Waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { Waehrungswahl_Change(); });
    connect(Streckenwahl, &QComboBox::currentIndexChanged, this, [this] { Streckenwahl_Change(); });
    connect(Liter_Meilen, &QComboBox::currentIndexChanged, this, [this] { Liter_Meilen_Change(); });
    formular_begleiter::popupformular_verbinden(this);
    connect(alle_ankreuzen, &QPushButton::clicked, this, [this] { alle_ankreuzen_Action(); });
    connect(bearbeitungsende, &QPushButton::clicked, this, [this] { bearbeitungsende_Action(); });
    connect(AngekreuzteBuchungen_weg, &QPushButton::clicked, this, [this] { AngekreuzteBuchungen_weg_Action(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(bearbeitung, &QTimer::timeout, this, [this] { bearbeitung_Action(); });
}

// --- Opening and closing ---

void buchungs_ueberpruefung::Event_Open()
{
    initialisiere_fenster();
    // x_y holds left, top, width and height in this order. If no stored place can be read, the
    // window is centred at its built size.
    if (Hauptfenster_layout::geometrie_lesen(Felder_dim::fenster_grunddaten.value(k_fensterposition), x_y)) {
        x_y[1] = std::max(x_y[1], 25);
        const QRect verfuegbar = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                  : QRect(0, 0, 32000, 32000);
        // Left and height are held to the stored limits, and the whole frame to the screen.
        int links = std::min(x_y[0], Felder_dim::max_x_pos > 0 ? Felder_dim::max_x_pos : x_y[0]);
        // A limit of 0 or less counts as none: the value is then compared with itself and stays as
        // it is.
        int hoehe = std::min(x_y[3], Felder_dim::max_y_pos > 0 ? Felder_dim::max_y_pos : x_y[3]);
        // The inner max keeps the upper bound at 64 or more, because std::clamp needs a lower
        // bound that is not above the upper one.
        const int breite = std::clamp(x_y[2], 64, std::max(64, verfuegbar.width()));
        hoehe = std::clamp(hoehe, 64, std::max(64, verfuegbar.height()));
        // Example: on a screen from 0 to 1919 a window 640 wide may start at 1279 at most, so a
        // stored 1800 becomes 1279. If the window is 1920 wide, right minus width gives -1, and
        // the inner max lifts the bound back to 0.
        links = std::clamp(links, verfuegbar.left(), std::max(verfuegbar.left(), verfuegbar.right() - breite));
        const int oben = std::clamp(x_y[1], verfuegbar.top(), std::max(verfuegbar.top(), verfuegbar.bottom() - hoehe));
        setGeometry(links, oben, breite, hoehe);
    } else {
        fenster_einpassen::mittig(this);
    }
    vor_dem_speichern_.emplace([this] { lage_merken(); });
    index_fuer_rechner = Dienstprogramme::melde_fuer_rechner_an(windowTitle(), Betragseingabe);
    anzeige_index = -1;
}

void buchungs_ueberpruefung::initialisiere_fenster()
{
    // The slot number names this window's search results in the model. suchergebnis_ is a borrowed
    // pointer to them and is to be used only while the slot is held.
    such_index = sitzung_->slot.nummer;
    suchergebnis_ = Buchungs_bearbeitung::ergebnis(such_index);
    // Example with 2024 as the working year: if the first check returns true, the file of 2023 is
    // loaded; if that fails, the check is set up again with 2024 as its start.
    const int jahr = Dienstprogramme::laufendes_jahr();
    // Without a file of the previous year the review lists this year alone.
    if (Such_beschreibung::pruefung(*suchergebnis_, jahr, Felder_dim::erstes_datum)
        && !speicher->voriges_jahr_laden(QString::number(jahr - 1)))
        Such_beschreibung::pruefung(*suchergebnis_, jahr, QString::number(jahr));
    {
        // Filling the pop-up would otherwise set off Konto_Change before the rest of the form is
        // ready. It is called by hand further down instead.
        const QSignalBlocker ruhe(Konto);
        Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *speicher, Konto);
    }
    // The form books in the default currency until an account or the pop-up chooses another.
    waehrung = KD::anzeige_waehrung;
    pop_ups_neu_belegen();
    gewaehltes_jahr = Dienstprogramme::laufendes_jahr();
    {
        // Qt reports an index only when it changes. Going silently to -1 first makes the following
        // step to row 0 a real change, so the handler of Quellkonto runs even if row 0 was chosen
        // before. With an empty pop-up the index stays at -1 and no signal comes.
        const QSignalBlocker ruhe(Quellkonto);
        Quellkonto->setCurrentIndex(-1);
    }
    Quellkonto->setCurrentIndex(Quellkonto->count() > 0 ? 0 : -1);
    Konto_Change();
    anzeige_index = -1;
}

// The order matters. The timers stop first, so that no timeout works on a form being taken down.
// The ticks are taken over while the result slot is still held, because
// bearbeitete_daten_uebernehmen does nothing once suchergebnis_ is null. The input locks go after
// that, and the window is signed off as open at the very end.
void buchungs_ueberpruefung::schliessen_schritte()
{
    fenster_deaktiv = true;
    Timer1->stop();
    bearbeitung->stop();
    // Takes the edit mark off the booking loaded in the form, which would otherwise stay marked
    // after its form is gone.
    if (gewaehlter_datensatzn)
        gewaehlter_datensatzn->edit_flag = false;
    sitzung_->register_eintrag.freigeben();
    if (bearbeitetes_konto > 0)
        bearbeitete_daten_uebernehmen();
    sitzung_->slot.freigeben();
    // Cleared together with the slot, so that a late call from the registry or a handler meets the
    // null test and not results that have been given back.
    suchergebnis_ = nullptr;
    // Input lock, date check and automatic saving go back as far as this window took them.
    sitzung_->freigeben();
    formular_begleiter::schliessen(waehrungs_betrag_fenster);
    lage_merken();
    Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner);
    nicht_mehr_offen(this);
}

void buchungs_ueberpruefung::lage_merken() { fenster_lage::eintragen(k_fensterposition, x_y, geometry()); }

void buchungs_ueberpruefung::nach_groessenaenderung()
{
    listen_spalten::nach_regeln_setzen(anzeige, Felder_dim::anzeige_font, Felder_dim::anzeige_text_groesse);
}


// --- Account and list ---

void buchungs_ueberpruefung::Konto_Change()
{
    neues_konto = Konto->currentIndex();
    // With no account under review, rows 0 and -1 are no change. Otherwise any other row is one:
    // from 3 to 5 or from 3 to 0 counts, from 3 to 3 does not and keeps the list with its ticks.
    const bool wechsel = bearbeitetes_konto > 0 ? bearbeitetes_konto != neues_konto : neues_konto > 0;
    if (wechsel) {
        // The old account's ticks must be taken over before daten_suche fills the same result slot
        // with the bookings of the new account.
        if (bearbeitetes_konto > 0)
            bearbeitete_daten_uebernehmen();
        e_konto = Konto->currentText().trimmed();
        Betragsanzeige->clear();
        if (neues_konto > 0) {
            bearbeitetes_konto = neues_konto;
            daten_suche();
        } else {
            eingabefelder_loeschen();
        }
    }
    buchen->setEnabled(neues_konto > 0);
    if (neues_konto <= 0) {
        // Clearing the widget can end a selection, which would call anzeige_Change while the list
        // is being emptied.
        const QSignalBlocker ruhe(anzeige);
        anzeige->clear();
        liste_.leeren();
        // No account is under review: choosing the last one again lists it anew, and no found
        // booking is left without its row.
        bearbeitetes_konto = 0;
        if (suchergebnis_)
            suchergebnis_->ergebnisse_leeren();
    }
    // Konto has one more row at its top than Quellkonto, hence the 1: account row 3 chooses source
    // row 2. Rows 0 and -1 both give 0, the last source row is the upper limit, and an empty
    // Quellkonto gives -1, no choice.
    Quellkonto->setCurrentIndex(std::min(std::max(0, Konto->currentIndex() - 1), Quellkonto->count() - 1));
}

// Reads the account's balance, currency and type, starts liste_ with them, then searches and shows
// the bookings. liste_.beginnen has to come before buchungen_anzeigen, since the rows and the
// balance shown build on it.
void buchungs_ueberpruefung::daten_suche()
{
    if (!suchergebnis_)
        return;
    // A new list has other rows: a booking loaded from the old one is let go first.
    if (gewaehlter_datensatzn)
        eingabefelder_loeschen();
    // The account's number is the pop-up row's tag, not its place in the list.
    gewaehltes_konto = Konto->itemData(bearbeitetes_konto).toInt();
    // nr_zu_index turns the account's number into its place in the table, which the monat_out
    // calls below expect. The search itself is given the number.
    const int position = speicher->nr_zu_index(KD::k_konto, gewaehltes_konto);
    Such_beschreibung::konto_setzen(*suchergebnis_, gewaehltes_konto);
    const double stand = speicher->monat_out_bin(KD::k_konto, position, KD::k_pos_kontostand, QString());
    const BU::Konto k{gewaehltes_konto, speicher->monat_out(KD::k_konto, position, KD::k_pos_kto_waehrung, QString()).trimmed(),
                      static_cast<int>(speicher->monat_out_bin(KD::k_konto, position, KD::k_pos_kto_typ, QString()))};
    liste_.beginnen(k, stand);
    Betragsanzeige->setText(QString::number(stand, 'f', 2));
    // Paints at once, because the search that follows keeps the event loop from doing so. Until it
    // is done the field shows the plain account balance, 1234.5 as 1234.50; betragsanzeige_setzen
    // then puts the list's own balance there.
    Betragsanzeige->repaint();
    const QString fehler = Buchungs_bearbeitung::daten_suche(such_index);
    buchungen_anzeigen();
    betragsanzeige_setzen();
    // A year that could not be searched leaves the list empty, and the user is told.
    if (!fehler.isEmpty())
        Dienstprogramme::fehler(fehler);
}

void buchungs_ueberpruefung::betragsanzeige_setzen() { Betragsanzeige->setText(liste_.kontostand_text()); }

// Rebuilds the widget from liste_. Empty items are added in one go and filled afterwards, because
// zeile_darstellen finds its item by index and so needs it in the tree already. The blocker keeps
// the emptied selection from loading a booking into the form.
void buchungs_ueberpruefung::buchungen_anzeigen()
{
    liste_.anzeigen(gefunden());
    const QSignalBlocker ruhe(anzeige);
    anzeige->clear();
    QList<QTreeWidgetItem*> zeilen;
    zeilen.reserve(liste_.anzahl());
    for (int i = 0; i < liste_.anzahl(); ++i)
        zeilen << new QTreeWidgetItem;
    anzeige->addTopLevelItems(zeilen);
    for (int i = 0; i < liste_.anzahl(); ++i)
        zeile_darstellen(i);
    anzeige_index = -1;
}

// Carries one row of liste_ into the widget and reads nothing back, so liste_ stays the master of
// texts and ticks. For an index outside the tree, negative ones included, topLevelItem gives null
// and the method returns before the cast below.
void buchungs_ueberpruefung::zeile_darstellen(int zeile)
{
    QTreeWidgetItem* item = anzeige->topLevelItem(zeile);
    if (!item || zeile >= liste_.anzahl())
        return;
    // setCheckState sends itemChanged. Unblocked, it would arrive in anzeige_CellAction like a
    // click by the user, and that leads back here.
    const QSignalBlocker ruhe(anzeige);
    const BU::Zeile& z = liste_.zeilen()[static_cast<std::size_t>(zeile)];
    listen_spalten::buchungs_zellen_setzen(item, z.spalten);
    listen_spalten::zeile_ausrichten(item);
    if (z.ankreuzbar) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, z.angekreuzt ? Qt::Checked : Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Dropping the flag merely stops the user from ticking. Qt draws the box as long as the
        // role holds a value, so an empty QVariant is needed to remove it.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
    item->setData(0, Qt::UserRole, z.tag);
}

// The sign of zeile picks the task: 0 and above rewrites that row, below 0 removes row -zeile - 1.
// Row 3 is removed with -4 and row 0 with -1, so row 0 can be named both ways. zeile_entfernen
// does this encoding.
void buchungs_ueberpruefung::belege_anzeige_zeile(const index_datum* buchung, int zeile, int modus)
{
    if (!suchergebnis_)
        return;
    const int r = zeile >= 0 ? zeile : -zeile - 1;
    // liste_ changes first and the widget follows only on success. On failure the widget keeps its
    // rows, so the two stay in step, and the message names the decoded row.
    if (!liste_.zeile_schreiben(gefunden(), buchung, zeile, modus)) {
        meldungen::meldung(Transl::C02205634() + QString::number(r));
        return;
    }
    if (zeile < 0) {
        const QSignalBlocker ruhe(anzeige);
        // takeTopLevelItem detaches the item and hands it to the caller, so it must be deleted
        // here. Signals are blocked because removing the selected row can move the selection,
        // which would load another booking.
        delete anzeige->takeTopLevelItem(r);
    } else {
        zeile_darstellen(r);
    }
    if (modus == 2)
        betragsanzeige_setzen();
}

// itemChanged comes for any column, but the tick box sits in column 0. The tick is entered in
// liste_ first and the balance worked out after it, as the calculation reads the new state.
void buchungs_ueberpruefung::anzeige_CellAction(QTreeWidgetItem* item, int spalte)
{
    if (spalte != 0 || !item)
        return;
    const int zeile = anzeige->indexOfTopLevelItem(item);
    if (zeile < 0 || zeile >= liste_.anzahl())
        return;
    liste_.ankreuzen(gefunden(), zeile, item->checkState(0) == Qt::Checked);
    kontostand_berechnen(zeile);
}

void buchungs_ueberpruefung::kontostand_berechnen(int zeile)
{
    liste_.kontostand_berechnen(gefunden(), zeile);
    // Redraws the row from liste_, so the box shows the state the list holds, not simply the one
    // that was clicked.
    zeile_darstellen(zeile);
    betragsanzeige_setzen();
}

// Ticks in liste_ and then redraws each row. As zeile_darstellen blocks signals, no tick event
// follows per row, and the balance is written once at the end.
void buchungs_ueberpruefung::alle_ankreuzen_Action()
{
    liste_.alle_ankreuzen(gefunden());
    for (int i = 0; i < liste_.anzahl(); ++i)
        zeile_darstellen(i);
    betragsanzeige_setzen();
}

// Shared by the account change, the takeover button, closing and the quit road. Without search
// results it does nothing, so a call after the slot was given back has no effect.
void buchungs_ueberpruefung::bearbeitete_daten_uebernehmen()
{
    if (suchergebnis_)
        liste_.uebernehmen(gefunden());
}

// Searches again after the takeover, so that the list and its starting balance come from the
// bookings as they are now marked. With no account under review there is nothing to search.
void buchungs_ueberpruefung::AngekreuzteBuchungen_weg_Action()
{
    bearbeitete_daten_uebernehmen();
    if (bearbeitetes_konto > 0)
        daten_suche();
}

// Goes through close(), so the button takes the same road as the window's own close control, and
// WA_DeleteOnClose then deletes the window.
void buchungs_ueberpruefung::bearbeitungsende_Action() { close(); }

// Qt also reports a selection that has become empty, so a call from here does not mean that a row
// is selected.
void buchungs_ueberpruefung::anzeige_Change() { buchung_bearbeiten(); }
