// The standing-order window: its controls at the layout's places, the two roads that open it,
// and what it takes of the program-wide state while it is open.
#include "ui/household/dauer_eingabe.h"
#include "ui/formular/formular_namen.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/tools/fenster_lage.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/feste_texte.h"
#include "ui/household/texte_eingeben.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// The one width for building, for restoring the stored place and for the limit on resizing; a
// stored frame's own width is ignored.
constexpr int k_breite = 634;

} // namespace

// Event_Open sets list headers and the focus, so the controls must be built before it runs.
dauer_eingabe::dauer_eingabe()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(HT::k_txt_titel_eingabe_dauerauftraege());
    formular_begleiter::mittig_setzen(this, k_breite, 508);
    aufbauen(true, false);
    Event_Open();
}

// Called from this destructor, a virtual step still reaches this class's override; from a base
// destructor it would not.
dauer_eingabe::~dauer_eingabe() { Event_Close(); }

dauer_eingabe* dauer_eingabe::instanz() { return einmal([] { return new dauer_eingabe(); }); }

void dauer_eingabe::CreateControls()
{
    const QPoint w0(0, 0);
    Eingaben_fuer_dauerauftraege = gruppe(7, 408, 612, 49, HT::k_txt_Eingaben_fuer_Dauerauftraege(), "LB");
    // Places are given in window coordinates, and the box's position goes along so that they can
    // be turned into places inside the box. With the box at 7, 408, the label at 300, 430 stands
    // 293, 22 from the box's corner.
    const QPoint b0 = Eingaben_fuer_dauerauftraege->pos();
    txt_wiederholung_alle = formfeld<QLabel>(Eingaben_fuer_dauerauftraege, b0, {300, 430, 114, 17}, 10, "", HT::k_txt_wiederholung_alle());
    txt_wiederholung_alle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    buchungs_daten1 = gruppe(4, 2, 620, 131, HT::k_txt_Eingaben_von_Buchungsdaten(), "LT");
    const QPoint b1 = buchungs_daten1->pos();
    formular_begleiter::kopffelder_bauen(*this, buchungs_daten1, b1, {{15, 34}, {122, 34}, 261, {413, 34}}, nullptr);
    // The limit holds for setText() too, so a text put in by code is cut after 54 characters like
    // a typed one.
    Texteingabe->setMaxLength(54);
    // Works on a copy of the field's own font, so family and size stay and the weight alone
    // changes.
    QFont fett = Betragseingabe->font();
    fett.setBold(true);
    Betragseingabe->setFont(fett);
    Waehrungswahl = control<QComboBox>(buchungs_daten1, b1, 534, 34, 81, 20, 12);
    kein_loeschen = formfeld<QCheckBox>(buchungs_daten1, b1, {20, 64, 412, 15}, 10, "", HT::k_txt_kein_loeschen_form_daten());
    Gutschrift = formfeld<QCheckBox>(buchungs_daten1, b1, {440, 59, 175, 20}, 10, "", HT::k_txt_Gutschrift_fuer_Quellkonto());
    Zinsbuchung = formfeld<QCheckBox>(buchungs_daten1, b1, {440, 76, 179, 18}, 10, "", HT::k_txt_Zinsbuchung_fuer_Quellkonto());
    StaticText1 = formfeld<QLabel>(buchungs_daten1, b1, {15, 17, 47, 16}, 10, "", KD::k_txt_datum());
    StaticText2 = formfeld<QLabel>(buchungs_daten1, b1, {123, 17, 60, 16}, 10, "", QStringLiteral("Text"));
    StaticText3 = formfeld<QLabel>(buchungs_daten1, b1, {414, 17, 60, 16}, 10, "", KD::k_txt_betrag());
    feste_texte = control<QComboBox>(buchungs_daten1, b1, 384, 34, 21, 20, 10);
    datum_popup = control<QComboBox>(buchungs_daten1, b1, 96, 34, 20, 20, 10);
    steuer_pop_up = control<QComboBox>(buchungs_daten1, b1, 83, 83, 232, 18, 10);
    StaticText7 = formfeld<QLabel>(buchungs_daten1, b1, {15, 83, 58, 18}, 10, "", AT::k_txt_steuerkategorie());
    Belegnr = control<QLineEdit>(buchungs_daten1, b1, 83, 106, 225, 20, 12);
    StaticText8 = formfeld<QLabel>(buchungs_daten1, b1, {15, 107, 68, 20}, 10, "", AT::k_txt_beleg_nr());
    // The labels go to the bottom of the stacking order, so that one reaching into a neighbour's
    // area does not cover the input field.
    for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText7, StaticText8})
        l->lower();

    GroupBox2 = gruppe(4, 145, 620, 260, HT::k_txt_wahl_konten_haushaltsposten(), "LTB");
    const QPoint b2 = GroupBox2->pos();
    // The lists stand inside the group box's frame; their places are the window's.
    Quellkonto = Haushalts_eingabe::auswahl_liste(GroupBox2, b2, 8, 166, 212);
    Zielkonto = Haushalts_eingabe::auswahl_liste(GroupBox2, b2, 162, 166, 212);
    Haushaltstyp = Haushalts_eingabe::auswahl_liste(GroupBox2, b2, 316, 166, 212);
    Untertyp = Haushalts_eingabe::auswahl_liste(GroupBox2, b2, 470, 166, 212);
    // The lists get the same anchors as their box, because height is the one dimension the user
    // can change.
    for (QTreeWidget* l : {Quellkonto, Zielkonto, Haushaltstyp, Untertyp})
        anker_.setzen(l, "LTB");
    Exportauswahl = control<QComboBox>(GroupBox2, b2, 68, 384, 102, 16, 10);
    Exportauswahl->addItems({QStringLiteral("Kein Export"), QStringLiteral("ASC-Export"), QStringLiteral("BTX-Export"),
                             QStringLiteral("Formulardruck"), QStringLiteral("DTAUS")});
    Exportauswahl->setCurrentIndex(0);
    Exportauswahl->setEnabled(false);
    Exportauswahl->hide();
    StaticText4 = formfeld<QLabel>(GroupBox2, b2, {18, 384, 54, 16}, 10, "", QStringLiteral("Export"));
    StaticText4->hide();

    letztes_ausfuehrungsdatum = control<QLineEdit>(Eingaben_fuer_dauerauftraege, b0, 198, 427, 80, 22, 12);
    letztes_ausfuehrungsdatum->setMaxLength(10);
    wiederholung_alle = control<QLineEdit>(Eingaben_fuer_dauerauftraege, b0, 420, 427, 41, 22, 12);
    monat_tag_wahl = control<QComboBox>(Eingaben_fuer_dauerauftraege, b0, 473, 427, 104, 22, 12);
    txt_letztes_ausfuehrungsdatum = formfeld<QLabel>(Eingaben_fuer_dauerauftraege, b0, {25, 431, 170, 16}, 10, "", HT::k_txt_letztes_ausfuehrungsdatum());
    txt_letztes_ausfuehrungsdatum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Eingabe_ok = formfeld<QPushButton>(this, w0, {430, 474, 74, 24}, 12, "LB", AT::k_txt_buchen());
    Eingabe_ok->setDefault(true);
    Eingabe_ok->setAutoDefault(false);
    EingabeEnde = formfeld<QPushButton>(this, w0, {52, 474, 100, 24}, 12, "LB", HT::k_txt_eingabeende());
    EingabeEnde->setAutoDefault(false);
    Loeschen = formfeld<QPushButton>(this, w0, {264, 474, 73, 24}, 12, "LB", AT::k_txt_loeschen());
    // Stays off until formular_initialisieren turns it on for a window that changes an existing
    // order.
    Loeschen->setEnabled(false);
    Loeschen->setAutoDefault(false);

    bearbeitung = zeitgeber(10);
    // Quellkonto_Change starts this timer and waehrung_setzen_Action stops it, so the currency is
    // preset once per start, after the selection signal has returned.
    waehrung_setzen = zeitgeber(5);

    // The chain must come after all the controls are created, since it takes their pointers by
    // value. It sets its own order, which differs from the order of creation.
    tab_folge::kette({Datumeingabe,      Texteingabe,    Betragseingabe, Waehrungswahl,
                      kein_loeschen,     Gutschrift,     Zinsbuchung,    feste_texte,
                      datum_popup,       steuer_pop_up,  Belegnr,        Quellkonto,
                      Zielkonto,         Haushaltstyp,   Untertyp,       letztes_ausfuehrungsdatum,
                      wiederholung_alle, monat_tag_wahl, Eingabe_ok,     Exportauswahl,
                      EingabeEnde,       Loeschen});

    // The controls' open handlers: the pop-ups get their rows.
    Fensterbearbeitung::Popup p;
    // The same Popup carries the rows of two boxes in turn: it is filled and copied into the
    // currency box, then filled again for the tax categories.
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(Waehrungswahl, p);
    // Before the colons the name means the namespace, as the argument it means the combo box
    // member; C++ ignores variables when it looks up a name before "::".
    feste_texte::belegen(feste_texte);
    formular_begleiter::datum_pop_up_einrichten(datum_popup, Datumeingabe, Texteingabe);
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuer_pop_up, p);
    // Row 0 is months and row 1 is days. Loading and reading the form go by these row numbers, so
    // the order must not change.
    monat_tag_wahl->addItems({AT::k_txt_monat_e(), AT::k_txt_tage()});
    monat_tag_wahl->setCurrentIndex(0);
    listen_spalten::schrift_folgen({Quellkonto, Zielkonto, Haushaltstyp, Untertyp}, listen_spalten::Schrift::auswahl);
    for (const QString& t : {AT::k_txt_allgemein(), AT::k_txt_Rueckbuchung()})
        new QTreeWidgetItem(Untertyp, {t, QString()});
}

void dauer_eingabe::Event_Open()
{
    // The window's own area, as it is recorded (move() would place the frame there).
    if (const std::optional<QRect> r = formular_begleiter::gespeicherte_lage(2, x_y))
        setGeometry(r->left(), r->top(), k_breite, r->height());
    // The lambda uses this window, so the sign-on is held in a member and ends with the window.
    vor_dem_speichern_.emplace([this] { lage_merken(); });
    // Makes the next formular_loeschen reset the list choices and the currency as well as the
    // fields.
    loesche_flag = true;
    Quellkonto->setHeaderLabels({KD::k_txt_quellkonto(), QString()});
    Zielkonto->setHeaderLabels({KD::k_txt_zielkonto(), QString()});
    Haushaltstyp->setHeaderLabels({KD::k_txt_haushaltstyp(), QString()});
    Untertyp->setHeaderLabels({KD::k_txt_untertyp(), QString()});
    Datumeingabe->setFocus();
    // A starting value: the source account's currency or the one of a loaded order replaces it
    // later.
    waehrung = KD::anzeige_waehrung;
    // The number returned has to be kept, as schliessen_schritte needs it to sign off again.
    index_fuer_rechner = Dienstprogramme::melde_fuer_rechner_an(windowTitle(), Betragseingabe);
}

// Gives back what the window took while open: timers, the program-wide flags, the sign-on at the
// calculator and the input lock. Which flags are cleared depends on the road that opened the
// window.
void dauer_eingabe::schliessen_schritte()
{
    // The timers stop first, so that no tick works on a window that is being taken down.
    bearbeitung->stop();
    waehrung_setzen->stop();
    if (main_flag) {
        // A change window never set Dauerein_flag, so it leaves the flag alone.
        if (!aenderungs_flag)
            Felder_dim::Dauerein_flag = false;
        main_flag = false;
    }
    // auftrag_bearbeiten sets aenderungs_flag before it loads the order, so this part also runs
    // when loading failed; the listing is then told that nothing changed.
    if (aenderungs_flag) {
        Felder_dim::dauer_aenderungs_flag = false;
        if (speicher)
            speicher->in_bearbeitung = false;
        // zielfenster is a plain pointer and does not notice when the listing is gone; the
        // QPointer beside it does, so both are tested before the call.
        if (zielfenster && zielfenster_objekt)
            zielfenster->dauer_eingabe_geschlossen(geaendert_);
    }
    lage_merken();
    Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner);
    // Input lock and date check go back as far as this window took them.
    sitzung_.freigeben();
    nicht_mehr_offen(this);
}

// The stored frame follows the window only when the user moved or sized it.
void dauer_eingabe::lage_merken() { fenster_lage::eintragen(2, x_y, geometry()); }

// The window keeps its width; only its height follows the user.
int dauer_eingabe::erlaubte_breite(int) const { return k_breite; }

// --- The two roads ---

void dauer_eingabe::menue_dauereingabe()
{
    // Entry needs a working year and is refused while an order is open for change.
    // auftrag_bearbeiten makes the opposite test, so the two kinds of window exclude each other.
    KAVELO_daten* jahr = formular_begleiter::arbeitsjahr();
    if (!jahr || Felder_dim::dauer_aenderungs_flag)
        return;
    if (Felder_dim::Dauerein_flag && offen_) {
        offen_->raise();
        offen_->activateWindow();
        return;
    }
    dauer_eingabe* w = instanz();
    formular_begleiter::fuer_neue_eingabe_zeigen(w, *jahr);
    w->sitzung_.eingabe_nehmen();
    w->sitzung_.timer_stoppen(*jahr);
    Felder_dim::Dauerein_flag = true;
    // Marks that Dauerein_flag is this window's to clear when it closes.
    w->main_flag = true;
}

bool dauer_eingabe::auftrag_bearbeiten(QPointer<dauer_eingabe>& kept, KAVELO_daten& speicher, int zeiger,
                                       Dauer_empfaenger* auflistung, QObject* auflistung_objekt)
{
    if (Felder_dim::Dauerein_flag)
        return false;
    // The place counts from 0, so with three orders 0 to 2 are valid. The size is cast to int to
    // keep the comparison signed.
    if (zeiger < 0 || zeiger >= static_cast<int>(speicher.dauerauftraegen.size())) {
        Dienstprogramme::fehler(KD::fehler_nr_posten_nicht_gefunden());
        return false;
    }
    // A closed window can exist until Qt deletes it, so the flag is tested as well as the pointer.
    // A window still open is used again for the new order.
    if (!kept || kept->geschlossen_) {
        kept = new dauer_eingabe();
        kept->show();
    }
    dauer_eingabe* w = kept;
    // The year and aenderungs_flag must be set before formular_initialisieren, which fills no
    // lists without a year and enables the delete button by the flag.
    w->speicher = &speicher;
    w->aenderungs_flag = true;
    w->setWindowTitle(HT::k_txt_titel_aendern_eines_dauerauftrags());
    w->zielfenster = auflistung;
    w->zielfenster_objekt = auflistung_objekt;
    w->formular_initialisieren();
    // Set after formular_initialisieren, which puts the place back to 0.
    w->zeiger_auf_naechsten_posten = zeiger;
    // Empties what an earlier order left behind; the loader counts on a cleared form.
    w->formular_loeschen();
    if (!w->hole_naechsten_posten()) {
        w->close();
        return false;
    }
    // The order list and the program-wide flag are marked as busy once the order is loaded, so a
    // failed load has not set them.
    speicher.in_bearbeitung = true;
    Felder_dim::dauer_aenderungs_flag = true;
    w->sitzung_.eingabe_nehmen();
    // Without a working year there is no timer to stop, and the change goes on all the same.
    if (KAVELO_daten* jahr = formular_begleiter::arbeitsjahr())
        w->sitzung_.timer_stoppen(*jahr);
    w->main_flag = true;
    // A second double click finds the window behind the listing: it comes to the front.
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}
