// The booking entry window: its controls at the layout's places, the two roads that open it,
// and what it takes of the program-wide state while it is open.
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/formular_namen.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/meldungen.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/tools/rechner_anmeldung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {

// Every open entry window, so that a closing change window leaves the year's change mark to
// another change window of the same year.
std::vector<QPointer<Haushalts_eingabe>>& offene_fenster()
{
    static std::vector<QPointer<Haushalts_eingabe>> liste;
    return liste;
}

} // namespace

QTreeWidget* Haushalts_eingabe::auswahl_liste(QWidget* eltern, QPoint ursprung, int l, int t, int hoehe)
{
    auto* w = control<QTreeWidget>(eltern, ursprung, l, t, 144, hoehe, 10);
    w->setColumnCount(2);
    w->setRootIsDecorated(false);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    w->setSortingEnabled(false);
    w->header()->setSectionsClickable(false);
    w->header()->setStretchLastSection(false);
    w->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The second column holds each row's number and is never seen.
    w->setColumnHidden(1, true);
    return w;
}

Haushalts_eingabe::Haushalts_eingabe()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(HT::k_titel_haushaltseingabe());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    formular_begleiter::mittig_setzen(this, 634, 512);
    aufbauen(true, true);
    offene_fenster().emplace_back(this);
    Event_Open();
    in_aufbau_ = false;
}

Haushalts_eingabe::~Haushalts_eingabe()
{
    Event_Close();
    std::erase_if(offene_fenster(), [this](const QPointer<Haushalts_eingabe>& p) { return p.isNull() || p == this; });
}

Haushalts_eingabe* Haushalts_eingabe::instanz() { return einmal([] { return new Haushalts_eingabe(); }); }

void Haushalts_eingabe::CreateControls()
{
    const QPoint w0(0, 0);
    box1 = gruppe(4, 2, 620, 161, HT::k_txt_Eingaben_von_Buchungsdaten(), "LTR");
    const QPoint b1 = box1->pos();
    formular_begleiter::kopffelder_bauen(*this, box1, b1, {{18, 38}, {134, 38}, 261, {427, 38}}, &anker_);
    Waehrungswahl = formfeld<QComboBox>(box1, b1, {543, 38, 76, 20}, 12, "TR");
    kein_loeschen = formfeld<QCheckBox>(box1, b1, {15, 63, 412, 15}, 10, "LT", HT::k_txt_kein_loeschen_form_daten());
    Gutschrift = formfeld<QCheckBox>(box1, b1, {428, 76, 175, 18}, 10, "TR", HT::k_txt_Gutschrift_fuer_Quellkonto());
    Zinsbuchung = formfeld<QCheckBox>(box1, b1, {428, 98, 179, 18}, 10, "TR", HT::k_txt_Zinsbuchung_fuer_Quellkonto());
    Belegnr = formfeld<QLineEdit>(box1, b1, {98, 106, 225, 20}, 12, "LT");
    formular_begleiter::autofelder_bauen(*this, box1, b1, {{98, 133}, {186, 133}, {435, 133}, {509, 134}}, &anker_);
    StaticText1 = formfeld<QLabel>(box1, b1, {19, 19, 47, 16}, 10, "LT", KD::k_txt_datum());
    StaticText2 = formfeld<QLabel>(box1, b1, {140, 19, 60, 16}, 10, "LT", QStringLiteral("Text"));
    StaticText3 = formfeld<QLabel>(box1, b1, {428, 21, 60, 16}, 10, "TR", KD::k_txt_betrag());
    feste_texte = formfeld<QComboBox>(box1, b1, {395, 38, 21, 20}, 10, "TR");
    datum_pop_up = formfeld<QComboBox>(box1, b1, {100, 38, 20, 17}, 10, "LT");
    steuer_pop_up = formfeld<QComboBox>(box1, b1, {97, 84, 232, 15}, 10, "LT");
    StaticText7 = formfeld<QLabel>(box1, b1, {20, 83, 65, 18}, 10, "LT", AT::k_txt_steuerkategorie());
    StaticText8 = formfeld<QLabel>(box1, b1, {13, 107, 100, 20}, 10, "LT", AT::k_txt_beleg_nr());
    StaticText9 = formfeld<QLabel>(box1, b1, {10, 134, 85, 20}, 10, "LT", AT::k_txt_fahrstrecke());
    StaticText10 = formfeld<QLabel>(box1, b1, {344, 133, 85, 20}, 10, "LT", AT::k_txt_getankt());
    // The labels are made after the fields they name; they stand behind them.
    for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText7, StaticText8, StaticText9, StaticText10})
        l->lower();

    GroupBox2 = gruppe(4, 174, 620, 277, HT::k_txt_wahl_konten_haushaltsposten(), "LTB");
    const QPoint b2 = GroupBox2->pos();
    Quellkonto = auswahl_liste(GroupBox2, b2, 9, 210);
    Zielkonto = auswahl_liste(GroupBox2, b2, 164, 210);
    Haushaltstyp = auswahl_liste(GroupBox2, b2, 318, 210);
    Untertyp = auswahl_liste(GroupBox2, b2, 471, 210);
    for (QTreeWidget* l : {Quellkonto, Zielkonto, Haushaltstyp, Untertyp})
        anker_.setzen(l, "LTB");
    Jahreswahl = control<QComboBox>(GroupBox2, b2, 91, 424, 128, 19, 12);
    Jahreswahl->setEnabled(false);
    anker_.setzen(Jahreswahl, "LB");
    StaticText6 = formfeld<QLabel>(GroupBox2, b2, {13, 425, 78, 17}, 12, "LB", HT::k_txt_posten_aus());

    Eingabe_ok = formfeld<QPushButton>(this, w0, {438, 472, 74, 20}, 12, "LB", AT::k_txt_buchen());
    Eingabe_ok->setDefault(true);
    Eingabe_ok->setAutoDefault(false);
    EingabeEnde = formfeld<QPushButton>(this, w0, {52, 472, 100, 20}, 12, "LB", HT::k_txt_eingabeende());
    EingabeEnde->setAutoDefault(false);
    Loeschen = formfeld<QPushButton>(this, w0, {277, 472, 73, 20}, 12, "LB", AT::k_txt_loeschen());
    Loeschen->setEnabled(false);
    Loeschen->setAutoDefault(false);

    bearbeitung = zeitgeber(5);
    waehrung_setzen = zeitgeber(5);
    Timer1 = zeitgeber(10);
    Timer2 = zeitgeber(10);

    tab_folge::kette({Datumeingabe,   Texteingabe,  Betragseingabe, Waehrungswahl,     kein_loeschen,
                      Gutschrift,     Zinsbuchung,  Belegnr,        gefahrene_strecke, Streckenwahl,
                      getankte_liter, Liter_Meilen, feste_texte,    datum_pop_up,      steuer_pop_up,
                      Quellkonto,     Zielkonto,    Haushaltstyp,   Untertyp,          Jahreswahl,
                      Eingabe_ok,     EingabeEnde,  Loeschen});

    // The controls' open handlers: the pop-ups get their rows.
    Fensterbearbeitung::einheiten_pop_ups_belegen(Waehrungswahl, Streckenwahl, Liter_Meilen);
    feste_texte_belegen();
    formular_begleiter::datum_pop_up_einrichten(datum_pop_up, Datumeingabe, Texteingabe);
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    Fensterbearbeitung::popup_fuellen(steuer_pop_up, p);
    listen_spalten::schrift_folgen({Quellkonto, Zielkonto, Haushaltstyp, Untertyp}, listen_spalten::Schrift::auswahl);
    for (const QString& t : {AT::k_txt_allgemein(), AT::k_txt_Rueckbuchung()})
        new QTreeWidgetItem(Untertyp, {t, QString()});
    Jahreswahl->addItem(AT::k_txt_aktuellen_jahr());
    Jahreswahl->addItem(AT::k_txt_vorjahr());
    Jahreswahl->setCurrentIndex(0);
    const int heute_jahr = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : 0;
    Jahreswahl->setEnabled(Felder_dim::erstes_datum.left(4).toInt() < heute_jahr);
}

void Haushalts_eingabe::Event_Open()
{
    if (const std::optional<QRect> r = formular_begleiter::gespeicherte_lage(1, x_y)) {
        move(r->topLeft());
        resize(r->size());
    } else if (y() <= 30) {
        move(x(), 40);
    }
    sitzung_.eingabe_nehmen();
    loesche_flag = true;
    Quellkonto->setHeaderLabels({KD::k_txt_quellkonto(), QString()});
    Zielkonto->setHeaderLabels({KD::k_txt_zielkonto(), QString()});
    Haushaltstyp->setHeaderLabels({KD::k_txt_haushaltstyp(), QString()});
    Untertyp->setHeaderLabels({KD::k_txt_untertyp(), QString()});
    waehrung = KD::anzeige_waehrung;
    if (Waehrungswahl->count() > 0) {
        const QSignalBlocker ruhe(Waehrungswahl);
        Waehrungswahl->setCurrentIndex(0);
    }
    index_fuer_rechner = Dienstprogramme::melde_fuer_rechner_an(windowTitle(), Betragseingabe);
}

void Haushalts_eingabe::schliessen_schritte()
{
    // The amount field's closing runs no currency check any more.
    fenster_deaktiv = true;
    bearbeitung->stop();
    waehrung_setzen->stop();
    Timer1->stop();
    Timer2->stop();
    if (waehrungs_betrag_fenster) {
        waehrungs_betrag_fenster->close();
        waehrungs_betrag_fenster->deleteLater();
    }
    waehrungs_betrag_fenster = nullptr;
    if (aenderungs_flag && speicher) {
        bool weitere = false;
        for (const QPointer<Haushalts_eingabe>& f : offene_fenster())
            if (f && f != this && !f->geschlossen_ && f->aenderungs_flag && f->speicher == speicher)
                weitere = true;
        if (!weitere)
            speicher->in_bearbeitung = false;
    }
    Dienstprogramme::melde_fuer_rechner_ab(index_fuer_rechner);
    // Input flags, entry panel and date check go back as far as this window took them; the
    // window never signed on with the window registry, so it signs nothing off there.
    sitzung_.freigeben();
    if (alter_datensatz)
        alter_datensatz->edit_flag = false;
    Bearbeitung_in_gange = false;
    nicht_mehr_offen(this);
}

int Haushalts_eingabe::erlaubte_breite(int breite) const { return std::min(breite, Hauptfenster_layout::k_max_breite); }

void Haushalts_eingabe::Event_EnableMenuItems()
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    for (const char* name : {"MenKonto_ein", "Menhaushapostein", "MenEin_Kpost", "Mein_ein_plan"})
        if (QAction* a = m->eintrag(QString::fromLatin1(name)))
            a->setEnabled(Felder_dim::Eingabe_flag && m->gebunden(QString::fromLatin1(name)));
}

// --- The two roads ---

void Haushalts_eingabe::menue_buchungseingabe()
{
    KAVELO_daten* jahr = formular_begleiter::arbeitsjahr();
    if (Felder_dim::buchungs_flag || !jahr)
        return;
    Haushalts_eingabe* w = instanz();
    formular_begleiter::fuer_neue_eingabe_zeigen(w, *jahr);
    w->sitzung_.timer_stoppen(*jahr);
    w->sitzung_.buchung_nehmen();
    w->sitzung_.panel_abschalten();
}

bool Haushalts_eingabe::buchung_bearbeiten(QPointer<Haushalts_eingabe>& kept, KAVELO_daten& speicher,
                                           const buchungs_zeiger& buchung, int zeile,
                                           Auflistungs_empfaenger* auflistung, QObject* auflistung_objekt)
{
    if (!buchung)
        return false;
    if (kept && kept->Bearbeitung_in_gange) {
        QApplication::beep();
        meldungen::meldung(AT::k_txt_erst_bearbeitung_beenden());
        return false;
    }
    // Held for change elsewhere, or too old to change: refused before a window opens.
    const QString fehler = aenderung_abgelehnt(speicher, *buchung);
    if (!fehler.isEmpty()) {
        Dienstprogramme::fehler(fehler);
        return false;
    }
    if (!kept || kept->geschlossen_) {
        kept = new Haushalts_eingabe();
        kept->show();
    }
    Haushalts_eingabe* w = kept;
    w->setWindowTitle(HT::k_txt_titel_haushaltsposten_aenderung_auflistung());
    w->speicher = &speicher;
    w->aenderungs_flag = true;
    w->formular_initialisieren();
    w->auflistungs_fenster = auflistung;
    w->auflistungs_objekt = auflistung_objekt;
    w->formular_loeschen();
    if (!w->hole_naechsten_posten(buchung, zeile, true))
        return false;
    speicher.in_bearbeitung = true;
    // A change of day or year must not run while the booking is held.
    if (KAVELO_daten* jahr = formular_begleiter::arbeitsjahr())
        w->sitzung_.timer_stoppen(*jahr);
    return true;
}
