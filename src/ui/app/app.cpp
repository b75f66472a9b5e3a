#include "ui/app/app.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/app/app_texte.h"
#include "core/app/datenordner_wechsel.h"
#include "core/app/fehler_behandlung.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/app/textanzeige.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/meldungen.h"
#include "ui/fenster/meldungen_qt.h"
#include "core/base/konstanten_definitionen.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/startpruefung.h"
#include "core/model/erstes_jahr.h"
#include "core/model/kavelo_daten.h"
#include "core/listings/listbox_ausgabe.h"
#include "ui/programm/about_window.h"
#include "ui/programm/drucker_einstellungen.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/programm/einstellungen.h"
#include "ui/fenster/fenster_schale.h"
#include "ui/programm/anzeige_window.h"
#include "ui/app/menue.h"
#include "ui/app/menue_tabelle.h"
#include "ui/programm/passwort_eingabe.h"
#include "ui/programm/start_window.h"
#include "ui/fenster/tab_folge.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/steuer_listung.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/depot_uebersicht.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/import/neues_importformat.h"
#include "ui/listings/listen_druck.h"
#include "ui/planning/fixe_kosten_berechnen.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/tools/rechner.h"
#include "ui/tools/ueberpruefung.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

App* laufend = nullptr;
Menu* ersatz_leiste = nullptr;

// The decided end: the loop ends once a save asked for since the decision is done (the loop's
// end would close its messages unanswered).
void schleife_beenden()
{
    if (Programm_ende::ende_wartet())
        QTimer::singleShot(50, qApp, &schleife_beenden);
    else
        QCoreApplication::exit(0);
}

// Where the window kit finds the menu bar.
Fenster_menue* programm_menue() { return App::menue_leiste(); }

int signal_paar[2] = {-1, -1};

void bei_signal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signal_paar[0], &c, 1);
}

// An end signal in the event loop, outside the notifier's own call (a question it leaves
// standing runs a loop of its own, which takes the next signal); while a save of another road
// runs, once that save has ended.
void signal_annehmen()
{
    if (!Programm_ende::auf_signal())
        QTimer::singleShot(50, qApp, &signal_annehmen);
}

// A lock taken; otherwise why not is said (the start ends then).
bool sperre_gesagt(Programm_sperre::Ergebnis ergebnis, const Programm_sperre& sperre)
{
    if (ergebnis == Programm_sperre::Ergebnis::Laeuft_schon)
        meldungen::meldung(App_texte::k_txt_laeuft_schon());
    else if (ergebnis == Programm_sperre::Ergebnis::Fehler)
        meldungen::meldung(App_texte::k_txt_sperre_fehlt(), sperre.grund());
    return ergebnis == Programm_sperre::Ergebnis::Genommen;
}

KAVELO_daten* arbeitsjahr()
{
    auto& liste = Felder_dim::haushalts_daten;
    return liste.empty() ? nullptr : liste.front().get();
}

bool hauptfenster_offen()
{
    const KAVELO_daten* j = arbeitsjahr();
    return j && j->fenster_flag && j->haupt_window;
}

// True while a shown window other than the given one carries the program's menu bar.
bool fenster_mit_leiste_ausser(const QWidget* fenster)
{
    Menu* m = App::menue_leiste();
    if (!m || m->menues().empty())
        return false;
    const QAction* erstes = m->menues().front()->menuAction();
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != fenster && t->isVisible() && !t->isMinimized() && !Fenster_schale::im_abbau(t))
            for (const QMenuBar* b : t->findChildren<QMenuBar*>())
                if (b->window() == t && b->actions().contains(erstes))
                    return true;
    return false;
}

// While the main window is hidden by "Fenster › Haushaltsdaten": once no other window with the
// menu bar is shown, the main window comes back, so the program never runs without a window.
class Hauptfenster_rueckweg final : public QObject {
public:
    explicit Hauptfenster_rueckweg(QWidget* haupt) : QObject(haupt), haupt_(haupt)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o == haupt_) {
            deleteLater();
        } else if ((e->type() == QEvent::Hide || e->type() == QEvent::Close) && o->isWidgetType() &&
                   static_cast<QWidget*>(o)->isWindow() && o != haupt_) {
            QTimer::singleShot(0, this, [this] { pruefen(); });
        }
        return false;
    }

private:
    void pruefen()
    {
        if (haupt_->isVisible() || fenster_mit_leiste_ausser(haupt_) || !Programm_ende::prog_ende_flag)
            return;
        if (KAVELO_daten* j = arbeitsjahr())
            j->oeffne_fenster(QString(), 1);
    }

    QWidget* haupt_;
};

// The desktop's session manager as the quit road asks it.
class Sitzungsmanager final : public Programm_ende::Sitzung {
public:
    explicit Sitzungsmanager(QSessionManager& m) : m_(m) {}
    bool darf_fragen() override { return m_.allowsInteraction(); }
    void fragen_beendet() override { m_.release(); }
    void abbrechen() override { m_.cancel(); }

private:
    QSessionManager& m_;
};

// Shows a window, or brings an open one to the front.
void nach_vorne(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// Every application object, the program's and a test's, keeps the windows' Tab order and gives
// the keys back after a message.
void fenster_wachen_einrichten()
{
    tab_folge::ueberall_einrichten();
    anwendung::tasten_zurueck_einrichten();
}
Q_COREAPP_STARTUP_FUNCTION(fenster_wachen_einrichten)

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    laufend = this;
    Fenster_menue::geber_setzen(&programm_menue);
    // The start window closes before the main window exists; the quit road ends the program.
    setQuitOnLastWindowClosed(false);
    fenster_einpassen::installieren();
    fortschritt::installieren(&fortschritt_);
    textanzeige::fabrik_setzen([]() -> textanzeige::Fenster* { return anzeige_window::instanz(); });
    Programm_ende::ende_setzen(&App::programm_beenden);
    Programm_ende::vor_der_frage_setzen(&App::offene_arbeit_uebernehmen);
    menue_ = std::make_unique<Menu>();
    // An open menu or pop-up closes before the loop ends, while the windows are whole.
    connect(this, &QCoreApplication::aboutToQuit, this, &Menu::popups_schliessen);
    Haushalts_window::als_hauptfenster_einrichten();
    Einstellungen::passwort_fenster_setzen(&passwort_eingabe::oeffnen);
    Fensterbearbeitung::aktien_quelle_einrichten();
    Anzeige_Postendaten::als_postendetail_einrichten();
    listen_druck::einrichten();
    Auflistung::fabrik_einrichten();
    handler_binden(*menue_);
    Konstanten_definitionen::export_menue_anzeige = [this](const QStringList& namen) {
        menue_->export_eintraege_setzen(namen);
    };
    waehrungs_eingabe::importformat_oeffnen = [] { importformat_festlegen::neues_fenster()->schalter = 1; };
    import_dialoge_qt::installieren();
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
        Sitzungsmanager sitzung(manager);
        Programm_ende::sitzung_sichern(sitzung);
    });
}

App::~App()
{
    Programm_ende::ende_setzen({});
    Programm_ende::vor_der_frage_setzen({});
    Konstanten_definitionen::export_menue_anzeige = {};
    waehrungs_eingabe::importformat_oeffnen = {};
    import_dialoge_qt::entfernen();
    Einstellungen::passwort_fenster_setzen({});
    Hauptfenster_verbindung::fabrik_setzen({});
    Fensterbearbeitung::postendetail_fabrik_setzen({});
    listbox_ausgabe::drucker_dienst_setzen({});
    Fensterbearbeitung::auflistungs_fabrik_setzen({});
    fixe_kosten_berechnen::auflistung_setzen({});
    delete Haushalts_window::instanz();
    textanzeige::fabrik_setzen(nullptr);
    fortschritt::installieren(nullptr);
    menue_.reset();
    laufend = nullptr;
}

void App::offene_arbeit_uebernehmen()
{
    buchungs_ueberpruefung::offene_haken_uebernehmen();
    aktien_eingabe::offene_bewertung_uebernehmen();
}

App* App::instanz() { return laufend; }
Menu* App::menue_leiste() { return laufend ? laufend->menue_.get() : ersatz_leiste; }
void App::menue_leiste_setzen(Menu* menue)
{
    ersatz_leiste = menue;
    Fenster_menue::geber_setzen(&programm_menue);
}

void App::handler_binden(Menu& menue)
{
    fixe_kosten_berechnen::auflistung_setzen(&Auflistung::fixe_kosten_auflisten);
    for (const menue_tabelle::Zeile& z : menue_tabelle::zeilen())
        if (z.befehl)
            menue.binden(QString::fromLatin1(z.name), [&menue, befehl = z.befehl] { befehl(menue); }, z.verfuegbar);
}

int App::starten()
{
    if (!sperre_gesagt(sperre_.nehmen(), sperre_))
        return 1;
    signale_empfangen();
    QTimer::singleShot(0, this, [] { Event_Open(); });
    const int code = exec();
    Programm_ende::nach_der_schleife();
    return code;
}

void App::signale_empfangen()
{
    // Ending the program from the system or the terminal (SIGTERM, SIGHUP, SIGINT) saves
    // without a question and ends.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_paar) != 0)
        return;
    auto* melder = new QSocketNotifier(signal_paar[1], QSocketNotifier::Read, this);
    connect(melder, &QSocketNotifier::activated, this, [] {
        char c = 0;
        [[maybe_unused]] const auto n = ::read(signal_paar[1], &c, 1);
        QMetaObject::invokeMethod(qApp, &signal_annehmen, Qt::QueuedConnection);
    });
    struct sigaction sa = {};
    sa.sa_handler = bei_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

void App::Event_Open()
{
    Felder_dim::e_version = programmstart::k_version;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        programmstart::bildschirm_grenzen(r.left(), r.top(), r.width(), r.height());
    }
    programmstart::werte_vor_den_einstellungen();
    Felder_dim::initialisiere_felder();
    programmstart::werte_nach_den_einstellungen();
    if (Felder_dim::programm_ende_verlangt) {
        Programm_ende::beenden();
        return;
    }
    // The year files are written by one program only, also across users of one data folder.
    if (!Felder_dim::neuer_start && !Felder_dim::grunddatei_pfad.isEmpty()) {
        Programm_sperre& sperre = datenordner_wechsel::sperre();
        if (!sperre_gesagt(sperre.nehmen(Felder_dim::grunddatei_pfad), sperre)) {
            Programm_ende::beenden();
            return;
        }
    }

    start_window* fenster = start_window::instanz();
    fenster->repaint();
    fenster->prog_start->show();
    fenster->anzeige_text->show();
    fenster->ok->hide();
    if (Felder_dim::lade_timer_aus)
        fenster->start->stop();
    fenster->repaint();

    switch (programmstart::startweg()) {
    case programmstart::Startweg::Altes_format:
        fenster->schliessen();
        meldungen::meldung(App_texte::k_txt_altes_datenformat());
        Programm_ende::beenden();
        break;
    case programmstart::Startweg::Erster_start:
        fenster->schliessen();
        erster_start();
        Felder_dim::programm_start = false;
        break;
    case programmstart::Startweg::Passwort:
        Felder_dim::inf_daten_laden_flag = true;
        fenster->enable_pw_eingabe();
        break;
    case programmstart::Startweg::Laden:
        Felder_dim::inf_daten_laden_flag = true;
        fenster->start->setSingleShot(true);
        fenster->start->start();
        fenster->ProgressBar1->show();
        fenster->ProgressBar1->repaint();
        break;
    }
}

void App::erster_start()
{
    Felder_dim::fenster_grunddaten.resize(Felder_dim::k_anzahl_fensterpositionen);
    Einstellungen::instanz()->exec();
    if (Einstellungen::programm_ende_verlangt)
        return;
    if (Konstanten_definitionen::datensatz_vorhanden_flag) {
        // The data found in the chosen folder are loaded already, with their settings; a year
        // file refused there ends the program with no window over it.
        Felder_dim::neuer_start = false;
        if (programmstart::abgelehntes_arbeitsjahr_melden()) {
            Konstanten_definitionen::datensatz_vorhanden_flag = false;
            Programm_ende::beenden();
            return;
        }
        daten_wandlung::umlade_flag = false;
        Felder_dim::speichere_inf_daten();
        programmstart::erstes_hauptfenster_zeigen();
        Konstanten_definitionen::datensatz_vorhanden_flag = false;
        return;
    }
    // A window closed without taking over leaves the folder of the settings line.
    if (Felder_dim::grunddatei_pfad.isEmpty())
        Felder_dim::grunddatei_pfad =
            daten_wandlung::trenne_inf_daten(Felder_dim::inf_daten.value(Konstanten_definitionen::k_pfad));
    neu_einrichten();
}

void App::neu_einrichten()
{
    auto& liste = Felder_dim::haushalts_daten;
    if (liste.empty() || !liste.front())
        liste.insert(liste.begin(), std::make_unique<KAVELO_daten>());
    erstes_jahr::vorbereiten(*liste.front(), Felder_dim::datumf->aktuelles_jahr(), Felder_dim::grunddatei_pfad);
    Einrichtungs_window* fenster = Einrichtungs_window::instanz();
    fenster->show();
}

void App::Event_EnableMenuItems()
{
    if (!menue_)
        return;
    // The table, then the items of the window a command would act on.
    menue_->freigabe_lauf();
}

bool App::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        while (overrideCursor())
            restoreOverrideCursor();
        App_fehler::unbehandelte_ausnahme(std::current_exception());
        return true;
    }
}

bool App::event(QEvent* e)
{
    // The application's close event: while the program runs normally the quit road asks.
    if (e->type() == QEvent::Quit && Programm_ende::prog_ende_flag) {
        Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        return true;
    }
    return QApplication::event(e);
}

bool App::_MenFileQuit_Action()
{
    Programm_ende::programm_ende();
    return false;
}

bool App::_MenDatSpeichern_Action()
{
    {
        fortschritt::Warte_zeiger zeiger;
        Programm_ende::alles_speichern();
    }
    while (overrideCursor())
        restoreOverrideCursor();
    return false;
}

bool App::_menwaehrungseingabe_Action()
{
    waehrungs_eingabe* fenster = waehrungs_eingabe::instanz();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

bool App::_Men_aktiendaten_Action()
{
    aktien_eingabe::instanz();
    return true;
}

bool App::_Men_depoteingabe_Action()
{
    // Without a depot the window shows its message and none stays open.
    if (depot_uebersicht* fenster = depot_uebersicht::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_MenKonto_ein_Action()
{
    Haushalts_eingabe::menue_buchungseingabe();
    return false;
}

bool App::_MenDauer_ein_Action()
{
    dauer_eingabe::menue_dauereingabe();
    return false;
}

bool App::_Men_Aufli_haus_Action()
{
    Felder_dim::schalter_fuer_anzeige = Konstanten_definitionen::k_haus;
    Fensterbearbeitung::oeffne_auflistungsfenster();
    return false;
}

bool App::_Men_aufli_konto_Action()
{
    Felder_dim::schalter_fuer_anzeige = Konstanten_definitionen::k_konto;
    Fensterbearbeitung::oeffne_auflistungsfenster();
    return false;
}

bool App::_Menhaushapostein_Action()
{
    // A new editor pauses automatic saving until it closes; an open one only comes to the front.
    nach_vorne(Haushaltsposteneingabe::instanz());
    return false;
}

bool App::_MenVoreinstellungen_Action()
{
    nach_vorne(Einstellungen::instanz());
    return false;
}

bool App::_MenEin_Kpost_Action()
{
    // The window over the working year locks booking input and pauses automatic saving until it closes.
    if (Kontodaten* fenster = Kontodaten::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_MenDruckertreiber_Action()
{
    nach_vorne(Drucker_einstellungen::instanz());
    return false;
}

bool App::_MenPlan_dauer_Action()
{
    if (fixe_kosten_berechnen* fenster = fixe_kosten_berechnen::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_Men_summendaten_aendern_Action()
{
    // The window holds the pause of automatic saving and the stop of the date check until it closes.
    if (summendaten_aenderung* fenster = summendaten_aenderung::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_Men_kontoeingaben_pruefen_Action()
{
    // The review holds the stop of the date check and the pause of automatic saving until it
    // closes; bookings entered since the last save are saved before it lists any. A save the
    // user declines or that fails (told with its reason) opens nothing.
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front())
        return false;
    if (!buchungs_ueberpruefung::offene_instanz() && Felder_dim::haushalts_daten.front()->eingabenn.size() > 1 &&
        !Dienstprogramme::vor_dem_oeffnen_speichern(*Felder_dim::haushalts_daten.front()))
        return false;
    buchungs_ueberpruefung* fenster = Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front()
                                          ? nullptr
                                          : buchungs_ueberpruefung::instanz();
    if (fenster)
        nach_vorne(fenster);
    return false;
}

bool App::_Men_aendern_Action()
{
    edit_auswahl::menue_oeffnen();
    return false;
}

bool App::_Mein_ein_plan_Action()
{
    if (haushaltsplanung* fenster = haushaltsplanung::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_MenPlan_haushalt_Action()
{
    if (Haushalts_auswertung* fenster = Haushalts_auswertung::instanz())
        nach_vorne(fenster);
    return false;
}

bool App::_MenPlan_Kont_Action()
{
    // Every choice a new window with copies of its own.
    if (Kontoplanung* fenster = Kontoplanung::neues_fenster())
        nach_vorne(fenster);
    return false;
}

bool App::_MenDatenImport_Action()
{
    im_exportauswahl::instanz();
    return false;
}

bool App::_MenImportFormate_Action()
{
    const bool war_zu = Fensterbearbeitung::import_fomat_fenster_flag;
    neues_importformat* fenster = neues_importformat::instanz();
    fenster->activateWindow();
    fenster->update();
    if (war_zu)
        fenster->gewaehltes_konto = -1000;
    return false;
}

bool App::_Men_steuerlistung_Action()
{
    nach_vorne(steuer_listung::instanz());
    return false;
}

bool App::_Men_aufli_dauer_Action()
{
    dauerauftrags_auflistung1::Men_aufli_dauer();
    return false;
}

bool App::_Men_dauer_aend_Action()
{
    dauerauftrags_auflistung1::Men_dauer_aend();
    return false;
}

bool App::_men_rechner_Action()
{
    nach_vorne(Rechner::instanz());
    return false;
}

bool App::_Men_waehrungsrechner_Action()
{
    nach_vorne(waehrungs_rechner::instanz());
    return false;
}

bool App::_Men_auswertung_interner_daten_Action()
{
    nach_vorne(ueberpruefung::instanz());
    return false;
}

bool App::_AboutKavelo_Action()
{
    AboutWindow::instanz()->show();
    return false;
}

bool App::_MenFen_haushalt_Action(Menu& menue)
{
    KAVELO_daten* j = arbeitsjahr();
    QWidget* haupt = Haushalts_window::instanz();
    if (!j || !haupt || !menue.eintrag(QStringLiteral("MenFen_haushalt")))
        return false;
    // Qt has turned the check mark over before the command runs: the window itself decides.
    if (!haupt->isVisible()) {
        j->oeffne_fenster(QString(), 1);
    } else if (haupt->isMinimized()) {
        // A minimized window is away as a hidden one is: the command brings it back.
        haupt->showNormal();
        haupt->raise();
        haupt->activateWindow();
    } else if (fenster_mit_leiste_ausser(haupt)) {
        j->schliesse_fenster(1);
        // The last other window that goes brings it back.
        if (!haupt->isVisible())
            new Hauptfenster_rueckweg(haupt);
    } else {
        // No other window could bring it back.
        meldungen::dienst().beep();
    }
    // The window's show and hide set the mark; a refused hide sets it back here.
    menue.eintrag(QStringLiteral("MenFen_haushalt"))->setChecked(haupt->isVisible());
    return false;
}

void App::programm_beenden()
{
    KAVELO_daten* j = arbeitsjahr();
    if (hauptfenster_offen()) {
        j->stoppe_timer();
        QTimer::singleShot(200, qApp, &schleife_beenden);
        return;
    }
    schleife_beenden();
}
