// The real program, started and ended as src/main.cpp does (the application object destroyed
// at the end of main), on a HOME of its own with a settings file and a saved year file, driven
// through a road whose end comes while a menu is open and holds the focus: an entry window
// open, the main window's menu opened on a disabled item, Left, Shift+Tab, Ctrl+R, Ctrl+W (the
// open menu closes, no window), a click on the entry window's "Fenster" menu and Shift+Tab
// (the menu takes the focus); then the desktop ends the program (SIGTERM). Exit code 0: the
// program ended normally with its windows as they should be; 1: a check failed; 2: the program
// did not start or end. A crash ends the process with its signal. Run with freed memory filled
// (MALLOC_PERTURB_) under a window manager. Built with the sanitizer, the end is main()'s with
// the leak check behind it: status 0 and no report.
// Before that road, starts of their own, each in a process of its own on the same HOME, end
// there with status 0, their locks given back and the files as they were (or as the user
// saved them): the start window closed while it waits to load the year, or closed while the
// loading step runs (the close sent while a message of the load is open, or sent as the window
// manager sends it while the step runs with no message), or SIGTERM while that message of the
// load is open; a damaged year file whose backup is
// refused ("Abbrechen"); and each end signal (SIGTERM, SIGHUP, SIGINT) sent from here to a start
// with unsaved work, also while the quit question stands and where the save fails once.
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/programm_sperre.h"
#include "core/model/kavelo_daten.h"
#include "core/app/app_texte.h"
#include "core/base/menuekonstanten.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/transl.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/program/hauptfenster_timer.h"
#include "support/jahresdatei_bytes.h"
#include "support/echter_lauf.h"
#include "support/menue_leiste.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "ui/app/app.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/programm/start_window.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einstellungen.h"
#include "ui/tools/rechner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

int fehler = 0;

void melden(const QString& zeile)
{
    std::printf("PROGRAMMENDE: %s\n", qPrintable(zeile));
    std::fflush(stdout);
}

void pruefen(bool gut, const QString& was)
{
    if (!gut) {
        ++fehler;
        melden(QStringLiteral("FEHLER: ") + was);
    }
}

// How a run answers a message; without one, with its default button.
std::function<meldungen::Antwort(const meldungen::Dialog&)> antwort;
QStringList meldungstexte;
QStringList erklaerungen;

// The program's messages are written down and answered.
struct Mitschrift final : meldungen::Dienst {
    Mitschrift() { meldungen::installieren(this); }
    ~Mitschrift() override { meldungen::installieren(nullptr); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        melden(QStringLiteral("Meldung \"%1\"").arg(d.text));
        meldungstexte << d.text;
        erklaerungen << d.erklaerung;
        return antwort ? antwort(d) : meldungen::Antwort::Ok;
    }
    // The boxes this run shows for real are the program's own.
    bool fuer_niemand_schliessen() override { return anwendung::Meldungen_qt().fuer_niemand_schliessen(); }
    QString datei_sichern(const QString&, const QString&) override { return {}; }
    QString ordner_waehlen(const QString&, const QString&) override { return gewaehlter_ordner; }
    void beep() override {}
    // The folder the folder button chooses (none: the chooser is cancelled).
    static inline QString gewaehlter_ordner;
};

// A key as the user types it: into the open menu, else the focus, else the active window.
void taste(Qt::Key k, Qt::KeyboardModifiers mit = {})
{
    QWidget* ziel = QApplication::activePopupWidget();
    if (!ziel)
        ziel = QApplication::focusWidget();
    if (!ziel)
        ziel = QApplication::activeWindow();
    if (ziel)
        QTest::keyClick(ziel, k, mit);
    QApplication::processEvents();
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The main window, active; the run ends with status 2 when it does not come.
Haushalts_window* hauptfenster_abwarten()
{
    QPointer<QWidget> haupt;
    if (!QTest::qWaitFor([&] {
            haupt = menue_leiste::offenes_fenster<Haushalts_window>();
            return haupt && QApplication::activeWindow() == haupt;
        }, 20000)) {
        melden(QStringLiteral("kein Hauptfenster"));
        std::_Exit(2);
    }
    return static_cast<Haushalts_window*>(haupt.data());
}

QMenu* offenes_menue() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void weg()
{
    QPointer<QWidget> haupt = hauptfenster_abwarten();
    QWidget* liste = static_cast<Haushalts_window*>(haupt.data())->haus_ListBox;
    menue_leiste::kuerzel(liste, Qt::Key_S);
    menue_leiste::kuerzel(liste, Qt::Key_E);
    QPointer<QWidget> eingabe;
    pruefen(QTest::qWaitFor([&] {
                eingabe = menue_leiste::offenes_fenster<Haushalts_eingabe>();
                return eingabe && QApplication::activeWindow() == eingabe;
            }, 5000),
            QStringLiteral("Ctrl+E öffnet kein Eingabefenster"));
    if (!eingabe)
        return;

    // The main window's "Eingaben" menu, a click on "Eingabe von Depotdaten", disabled while
    // an entry window is open: the menu stays open.
    pruefen(menue_leiste::nach_vorne(haupt), QStringLiteral("das Hauptfenster kommt nicht nach vorne"));
    QMenuBar* leiste = menue_leiste::leiste(haupt);
    QAction* eingaben = leiste ? menue_leiste::eintrag(leiste->actions(), QStringLiteral("Eingaben")) : nullptr;
    if (!eingaben) {
        pruefen(false, QStringLiteral("kein Menü \"Eingaben\""));
        return;
    }
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(eingaben).center());
    QMenu* m = eingaben->menu();
    pruefen(QTest::qWaitFor([m] { return m->isVisible(); }, 2000), QStringLiteral("das Menü öffnet nicht"));
    QAction* depot = menue_leiste::eintrag(m->actions(), QStringLiteral("Eingabe von Depotdaten"));
    pruefen(depot && !depot->isEnabled(), QStringLiteral("\"Eingabe von Depotdaten\" ist wählbar"));
    if (depot)
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(depot).center());
    QApplication::processEvents();

    // Left opens "Editieren"; Shift+Tab gives the menu the focus; Ctrl+R; Ctrl+W.
    taste(Qt::Key_Left);
    pruefen(QTest::qWaitFor([] { return offenes_menue() && offenes_menue()->title() == QStringLiteral("Editieren"); },
                            2000),
            QStringLiteral("Left öffnet nicht \"Editieren\""));
    taste(Qt::Key_Tab, Qt::ShiftModifier);
    taste(Qt::Key_R, Qt::ControlModifier);
    const bool menue_offen = offenes_menue() != nullptr;
    taste(Qt::Key_W, Qt::ControlModifier);
    if (menue_offen) {
        pruefen(!offenes_menue(), QStringLiteral("Ctrl+W lässt das Menü offen"));
        pruefen(haupt && haupt->isVisible(), QStringLiteral("Ctrl+W im offenen Menü schließt das Hauptfenster"));
        pruefen(eingabe && eingabe->isVisible(), QStringLiteral("Ctrl+W im offenen Menü schließt das Eingabefenster"));
    }

    // A click on the entry window's menu bar; the program then ends with that menu open.
    if (eingabe && eingabe->isVisible()) {
        QMenuBar* eb = menue_leiste::leiste(eingabe);
        // The last menu: the menus before it are deleted first as the program goes.
        QAction* fenster = eb ? menue_leiste::eintrag(eb->actions(), QStringLiteral("Fenster")) : nullptr;
        if (fenster) {
            QTest::mouseClick(eb, Qt::LeftButton, {}, eb->actionGeometry(fenster).center());
            pruefen(QTest::qWaitFor([fenster] { return fenster->menu()->isVisible(); }, 2000),
                    QStringLiteral("das Menü der Menüleiste des Eingabefensters öffnet nicht"));
            // Shift+Tab gives the open menu the focus.
            taste(Qt::Key_Tab, Qt::ShiftModifier);
        }
    }
    melden(QStringLiteral("Ende mit offenem Menü: %1, Fokus: %2")
               .arg(offenes_menue() ? offenes_menue()->title() : QStringLiteral("keins"),
                    QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                : QStringLiteral("keiner")));
    // The desktop ends the program, as at a logout.
    ::kill(::getpid(), SIGTERM);
}

constexpr const char* k_startfenster_schliessen = "--startfenster-schliessen";
constexpr const char* k_beim_laden_schliessen = "--startfenster-beim-laden-schliessen";
constexpr const char* k_im_ladeschritt_schliessen = "--startfenster-im-ladeschritt-schliessen";
constexpr const char* k_abgelehnt = "--abgelehnte-jahresdatei";
constexpr const char* k_signal = "--signal";
constexpr const char* k_signal_beim_laden = "--signal-beim-laden";
constexpr const char* k_vermerk = "--vermerk";
constexpr const char* k_sperre_voll = "--sperre-auf-vollem-datentraeger";
constexpr const char* k_bis_zum_hauptfenster = "--bis-zum-hauptfenster";
constexpr const char* k_sperre_abgewiesen = "--sperre-abgewiesen";
constexpr const char* k_ordnerwechsel_abgewiesen = "--ordnerwechsel-abgewiesen";

// The start window's close requested as the window manager's close box requests it, once it is
// shown and the loading still waits.
void startfenster_schliessen()
{
    auto* warten = new QTimer(qApp);
    QObject::connect(warten, &QTimer::timeout, [warten] {
        if (!start_window::offen())
            return;
        start_window* f = start_window::instanz();
        if (!f->windowHandle() || !f->windowHandle()->isExposed() || !f->start->isActive())
            return;
        warten->stop();
        melden(QStringLiteral("das Startfenster wird geschlossen"));
        f->windowHandle()->close();
    });
    warten->start(20);
}

// The signal sent to the program itself while a message stands (as a `kill` comes meanwhile);
// back once the program has taken it.
void signal_senden_und_abwarten(int signal)
{
    const QList<QSocketNotifier*> melder = qApp->findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly);
    if (melder.size() != 1) {
        pruefen(false, QStringLiteral("%1 Signalmelder des Programms").arg(melder.size()));
        return;
    }
    bool genommen = false;
    // Connected after the program's own: the program's call is queued before this one.
    const auto verbindung = QObject::connect(melder.front(), &QSocketNotifier::activated, [&genommen] {
        QMetaObject::invokeMethod(qApp, [&genommen] { genommen = true; }, Qt::QueuedConnection);
    });
    melden(QStringLiteral("Signal %1, während eine Meldung steht").arg(signal));
    ::kill(::getpid(), signal);
    pruefen(QTest::qWaitFor([&genommen] { return genommen; }, 10000), QStringLiteral("das zweite Signal kommt nicht an"));
    QObject::disconnect(verbindung);
}

// While the loading step shows a message, the start window is closed as the window manager's
// close box requests it (the message's own event loop delivers it), or the program gets SIGTERM.
void beim_laden_schliessen(bool mit_signal)
{
    antwort = [mit_signal](const meldungen::Dialog&) {
        static bool geschlossen = false;
        if (start_window::offen() && Felder_dim::programm_start && !std::exchange(geschlossen, true)) {
            if (mit_signal) {
                signal_senden_und_abwarten(SIGTERM);
            } else {
                melden(QStringLiteral("das Startfenster wird beim Laden geschlossen"));
                start_window::instanz()->windowHandle()->close();
            }
        }
        return meldungen::Antwort::Ok;
    };
}

// The window manager's close request (Alt+F4, the close box) for a top-level window: the client
// message it sends, sent through the X server; back only once the server has passed it on.
bool schliessen_verlangen(QWindow* fenster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !fenster)
        return false;
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(fenster->winId());
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

// While the loading step runs with no message on screen (it shows "Bearbeite Daueraufträge",
// the main window already built behind it), the window manager asks the start window to close.
// The step begins once the window is on screen: a window not yet framed (a busy desktop frames
// it after the timer's period) draws nothing while the step runs.
void im_ladeschritt_schliessen()
{
    struct Beim_text final : QObject {
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* l = static_cast<QLabel*>(o);
            if (e->type() == QEvent::Paint && l->text() == start_window_texte::k_txt_bearbeite_dauerauftraege()) {
                l->removeEventFilter(this);
                // The step's wait cursor: the label is drawn while the step runs.
                pruefen(QApplication::overrideCursor() != nullptr,
                        QStringLiteral("\"Bearbeite Daueraufträge\" wird erst nach dem Ladeschritt gezeichnet"));
                melden(QStringLiteral("das Startfenster wird im Ladeschritt geschlossen"));
                pruefen(schliessen_verlangen(l->window()->windowHandle()),
                        QStringLiteral("kein X-Server, der das Schließen ausrichtet"));
            }
            return false;
        }
    };
    auto* warten = new QTimer(qApp);
    QObject::connect(warten, &QTimer::timeout, [] {
        static bool eingerichtet = false;
        static bool gehalten = false;
        if (start_window::offen()) {
            start_window* f = start_window::instanz();
            const bool belichtet = f->windowHandle() && f->windowHandle()->isExposed();
            if (!eingerichtet) {
                eingerichtet = true;
                auto* filter = new Beim_text;
                filter->setParent(f);
                f->anzeige_text->installEventFilter(filter);
            }
            if (f->start->isActive() && !belichtet) {
                f->start->stop();
                gehalten = true;
            } else if (gehalten && belichtet) {
                gehalten = false;
                f->start->start();
            }
        }
        // The start over, the program running on with its main window: the close was lost.
        if (eingerichtet && !start_window::offen() && Programm_ende::prog_ende_flag && Haushalts_window::instanz()
            && Haushalts_window::instanz()->isVisible()) {
            melden(QStringLiteral("FEHLER: das Programm läuft nach dem Schließen im Ladeschritt weiter"));
            std::_Exit(1);
        }
    });
    warten->start(20);
}

// No main window came, and the program's unknown-error road did not run.
void ohne_hauptfenster_und_ohne_fehlerweg()
{
    pruefen(!Haushalts_window::instanz() || !Haushalts_window::instanz()->isVisible(),
            QStringLiteral("ein Hauptfenster kam, wo der Start enden sollte"));
    pruefen(!meldungstexte.contains(Transl::C01570471()), QStringLiteral("der Start ging den Weg eines unbekannten Fehlers"));
}

// How an end signal meets the program: right after the work, with the quit question standing,
// or with a save that fails the first time (the data folder full), over a year file another
// program changed meanwhile, or where the year file is written and only its backup fails (a
// folder where the backup goes), or where the midnight year change's save fails once, or where
// it fails and the folder stays full through both signals (the user ends the program later).
enum class Scheitern { nicht, voller_ordner, aussen, sicherung, jahreswechsel, jahreswechsel_voll };
// The road whose question (or notice) stands over the year file when the signal comes: Ctrl+S,
// Ctrl+Q's "Speichern", "Buchungen bearbeiten" (Ctrl+L), "Überprüfe Kontoeingaben" from the
// menu, automatic saving, the clock running over midnight into the next year; the main window's
// close box answered "Programmende", then Ctrl+S in the calculator in front before the end.
enum class Weg { keiner, strg_s, strg_q, buchungen_bearbeiten, kontoeingaben, automatisch, mitternacht, strg_s_im_ende };
// What stands on screen when the signal comes: nothing, the quit question (Ctrl+Q pressed, not
// answered), a message of the program's (one the menu's "Speichern" gives).
enum class Steht { nichts, frage, meldung };
// einstellungen_voll: the settings folder has no room from the start on, for the settings file
// as for the note.
enum class Vermerkort { frei, ohne_einstellungsordner, nirgends, einstellungen_voll };

struct Signalfall {
    const char* name;
    Steht steht;
    Scheitern scheitern;
    // The start loads the year in part: a line of it cannot be read.
    bool teilweise = false;
    // The failed save's message stays on screen until the next signal.
    bool meldung_bleibt = false;
    // No signal: the user answers the quit question "Speichern".
    bool strg_q = false;
    // Sent as SIGTERM, SIGHUP and SIGINT; otherwise as SIGTERM alone.
    bool alle_signale = true;
    // The road whose question stands, a real message box, when the signal comes.
    Weg weg = Weg::keiner;
    // Where the note for the next start can go: without room in the settings folder (the note's
    // name taken by a folder, which stops root too), beside the year; or nowhere.
    Vermerkort vermerk = Vermerkort::frei;
};
const Signalfall signalfaelle[] = {
    {"gebucht", Steht::nichts, Scheitern::nicht},
    {"frage", Steht::frage, Scheitern::nicht},
    {"meldung", Steht::meldung, Scheitern::nicht},
    {"voller-ordner", Steht::nichts, Scheitern::voller_ordner},
    {"aussen", Steht::nichts, Scheitern::aussen},
    {"teilweise", Steht::nichts, Scheitern::nicht, true, false, false, false},
    {"teilweise-frage", Steht::frage, Scheitern::nicht, true, false, false, false},
    {"meldung-bleibt", Steht::nichts, Scheitern::voller_ordner, false, true, false, false},
    {"sicherung", Steht::nichts, Scheitern::sicherung, false, false, false, false},
    {"sicherung-strg-q", Steht::frage, Scheitern::sicherung, false, false, true, false},
    // "Trotzdem speichern?" over the partly read year stands, from each road that saves.
    {"teilweise-strg-s", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::strg_s},
    {"teilweise-strg-q", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::strg_q},
    {"teilweise-bearbeiten", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::buchungen_bearbeiten},
    {"teilweise-kontoeingaben", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::kontoeingaben},
    {"teilweise-automatisch", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::automatisch},
    {"teilweise-mitternacht", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::mitternacht},
    // "… wurde außerhalb des Programms geändert. Soll sie überschrieben werden?" stands.
    {"aussen-strg-s", Steht::nichts, Scheitern::aussen, false, false, false, false, Weg::strg_s},
    // Over a partly read year: nobody answers the question before its save too (its copy).
    {"teilweise-aussen-strg-s", Steht::nichts, Scheitern::aussen, true, false, false, false, Weg::strg_s},
    // The same without room in the settings folder for the note; then with room for it nowhere.
    {"teilweise-strg-s-einstellungen-voll", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::strg_s,
     Vermerkort::ohne_einstellungsordner},
    {"aussen-strg-s-einstellungen-voll", Steht::nichts, Scheitern::aussen, false, false, false, false, Weg::strg_s,
     Vermerkort::ohne_einstellungsordner},
    {"teilweise-strg-s-kein-vermerk", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::strg_s,
     Vermerkort::nirgends},
    // The settings file cannot be written at all: the signal's end saves the year, keeps its copy
    // and notes it beside the year, and ends; the settings stay as they were.
    {"teilweise-einstellungen-voll", Steht::nichts, Scheitern::nicht, true, false, false, false, Weg::keiner,
     Vermerkort::einstellungen_voll},
    // The midnight year change's save failed: its notice stands.
    {"mitternacht-meldung", Steht::nichts, Scheitern::jahreswechsel, false, false, false, false, Weg::mitternacht},
    // That notice stands, the folder still full: the signal's save fails and its message stands;
    // a second signal tries again, in vain. Once there is space the user closes the message and
    // answers the quit question "Speichern".
    {"mitternacht-voll", Steht::nichts, Scheitern::jahreswechsel_voll, false, true, false, false, Weg::mitternacht},
    // "Programmende", then the user's Ctrl+S: its notice of the backup not made stands.
    {"programmende-strg-s", Steht::nichts, Scheitern::sicherung, false, false, false, false, Weg::strg_s_im_ende},
};

const Signalfall* signalfall(const char* name)
{
    for (const Signalfall& f : signalfaelle)
        if (qstrcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}

// The start has booked the year's due standing order; a booking typed into the main window's
// entry panel and taken with OK, a text typed there but not booked, the calculator opened; for
// a standing question Ctrl+Q, for a standing message the message, for a road its command. Then
// the run's parent sends the signal. The quit question, that message and the road's question are
// real message boxes that wait for their answer ("FRAGE" once on screen); nobody answers the
// year file's overwrite question or the question before a partly read year is saved otherwise.
// When the loop ends (where a kill could come next), the working year's file holds its standing
// order and its settings record.
void schreiben(const QString& pfad, const QByteArray& bytes);

void mit_signal(const Signalfall& fall, int signal)
{
    static_cast<void>(signal);
    QPointer<Haushalts_window> haupt = hauptfenster_abwarten();
    static int quitfragen = 0;
    static int ueberschreibfragen = 0;
    static int teilweise_fragen = 0;
    static int weg_fragen = 0;
    static bool weg_begonnen = false;
    static bool meldung_steht = false;
    static int fehlmeldungen = 0;
    const int jahr = Felder_dim::datumf->jahr();
    const QString jahresdatei = Felder_dim::haushalts_daten.front()->datei_name + QStringLiteral(".kvd");
    // The folder in the place of the year file's new copy stays through both signals.
    const bool bleibt_voll = fall.scheitern == Scheitern::jahreswechsel_voll;
    // The road's question or notice.
    const auto frage_des_weges = [&fall, jahr, jahresdatei](const meldungen::Dialog& d) {
        if (fall.weg == Weg::strg_s_im_ende)
            return d.text == KAVELO_daten_texte::k_txt_jahr_gespeichert().arg(QString::number(jahr), jahresdatei);
        if (fall.scheitern == Scheitern::jahreswechsel || fall.scheitern == Scheitern::jahreswechsel_voll)
            return d.erklaerung ==
                   allgemeine_text_definitionen::k_txt_jahreswechsel_nicht_gespeichert_weiter().arg(jahr + 1).arg(jahr);
        if (fall.scheitern == Scheitern::aussen)
            return d.knopf_ok == KAVELO_daten_texte::k_txt_ueberschreiben();
        return d.knopf_ok == KAVELO_daten_texte::k_txt_speichern() && d.knopf_alternativ.isEmpty();
    };
    // A real box; bei_platz: the user clicks its button once the data folder has space again.
    const auto als_box = [neu = jahresdatei + QStringLiteral(".kavelo-neu"), &fall](const meldungen::Dialog& d,
                                                                                   bool bei_platz = false) {
        QTimer::singleShot(0, qApp, [neu, bei_platz, &fall] {
            QPointer<QWidget> box;
            if (QTest::qWaitFor([&box] {
                    box = QApplication::activeModalWidget();
                    return box && box->windowHandle() && box->windowHandle()->isExposed();
                }, 10000)) {
                // After "Programmende" the signal comes once the end's own 200 ms have passed, as
                // after a reader's pause: the notice still waits for its answer then. (A time, not a
                // state: the end's timer leaves nothing to see while it holds back.)
                if (fall.weg == Weg::strg_s_im_ende)
                    QTest::qWait(1000);
                melden(QStringLiteral("FRAGE"));
            }
            if (!bei_platz)
                return;
            const bool platz = QTest::qWaitFor([&neu] { return !QFileInfo::exists(neu); }, 30000);
            auto* m = qobject_cast<QMessageBox*>(box.data());
            pruefen(platz && m && m->defaultButton(), QStringLiteral("die Meldung steht nicht, als wieder Platz ist"));
            if (platz && m && m->defaultButton())
                QTest::mouseClick(m->defaultButton(), Qt::LeftButton);
        });
        return anwendung::Meldungen_qt().zeige(d);
    };
    antwort = [&fall, frage_des_weges, als_box, bleibt_voll](const meldungen::Dialog& d) {
        const bool frage = d.knopf_alternativ == Menuekonstanten::k_men_quit();
        // "Programmende"; the calculator in front keeps the keys, and the user presses Ctrl+S there.
        if (frage && fall.weg == Weg::strg_s_im_ende) {
            ++quitfragen;
            QTimer::singleShot(0, qApp, [] {
                QWidget* rechner = menue_leiste::offenes_fenster<Rechner>();
                pruefen(rechner && QApplication::activeWindow() == rechner,
                        QStringLiteral("der Rechner steht nach \"Programmende\" nicht vorne"));
                if (rechner)
                    QTest::keyClick(rechner, Qt::Key_S, Qt::ControlModifier);
            });
            return meldungen::Antwort::Alternativ;
        }
        // Once the signal's save failed the user is asked: "Speichern".
        if (frage && (fall.strg_q || fall.weg == Weg::strg_q || bleibt_voll)) {
            ++quitfragen;
            return meldungen::Antwort::Ok;
        }
        if (weg_begonnen && frage_des_weges(d)) {
            ++weg_fragen;
            return als_box(d);
        }
        // The question before a partly read year is saved over its file: nobody answers it.
        if (d.knopf_ok == KAVELO_daten_texte::k_txt_speichern() && d.knopf_alternativ.isEmpty()) {
            ++teilweise_fragen;
            return meldungen::Antwort::Abbruch;
        }
        if (d.knopf_ok == KAVELO_daten_texte::k_txt_ueberschreiben()) {
            ++ueberschreibfragen;
            return meldungen::Antwort::Abbruch;
        }
        const bool bleibt = fall.meldung_bleibt && d.text == App_texte::k_txt_speichern_fehlgeschlagen();
        // The folder full through both signals: the second time the message stands for the user.
        if (bleibt && bleibt_voll && ++fehlmeldungen == 2)
            return als_box(d, true);
        if (frage || bleibt || std::exchange(meldung_steht, false)) {
            quitfragen += frage ? 1 : 0;
            return als_box(d);
        }
        return meldungen::Antwort::Ok;
    };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&fall, bleibt_voll, jahr] {
        const bool scheitert = fall.scheitern == Scheitern::voller_ordner;
        pruefen(quitfragen == (fall.steht == Steht::frage || fall.weg == Weg::strg_q || (scheitert && !fall.meldung_bleibt) ||
                                       bleibt_voll || fall.weg == Weg::strg_s_im_ende
                                   ? 1
                                   : 0),
                QStringLiteral("%1 Speicherfragen").arg(quitfragen));
        // The year change was refused: the program ends in the old year.
        pruefen(!bleibt_voll || Felder_dim::haushalts_daten.front()->gueltiges_jahr == jahr,
                QStringLiteral("das Programm endet im Jahr %1").arg(Felder_dim::haushalts_daten.front()->gueltiges_jahr));
        pruefen(teilweise_fragen == 0, QStringLiteral("%1 Fragen vor dem Speichern des teilweise geladenen Jahres")
                                           .arg(teilweise_fragen));
        pruefen(weg_fragen == (fall.weg == Weg::keiner ? 0 : 1),
                QStringLiteral("%1 Fragen oder Meldungen des Weges standen, als das Signal kam").arg(weg_fragen));
        // Ctrl+Q's save that wrote the year file but not its backup says so, and the program ends.
        const qsizetype gespeichert_ohne_sicherung = meldungstexte.indexOf(
            KAVELO_daten_texte::k_txt_jahr_gespeichert().arg(QString::number(Felder_dim::datumf->jahr()),
                                                              Felder_dim::haushalts_daten.front()->datei_name +
                                                                  QStringLiteral(".kvd")));
        const bool ohne_sicherung_gesagt = fall.strg_q || fall.weg == Weg::strg_s_im_ende;
        pruefen((gespeichert_ohne_sicherung >= 0) == ohne_sicherung_gesagt,
                QStringLiteral("die Meldung des Speicherns ohne Sicherungskopie kam %1").arg(ohne_sicherung_gesagt ? "nicht" : "doch"));
        if (gespeichert_ohne_sicherung >= 0) {
            const QString e = erklaerungen.at(gespeichert_ohne_sicherung);
            pruefen(e.contains(QStringLiteral(".kvb.kavelo-alt\"")) &&
                        e.endsWith(App_texte::k_txt_programm_wird_beendet()),
                    QStringLiteral("die Meldung nennt die vorige Fassung oder das Ende nicht: ") + e);
        }
        pruefen(meldungstexte.count(App_texte::k_txt_speichern_fehlgeschlagen()) == (bleibt_voll ? 2 : scheitert ? 1 : 0),
                QStringLiteral("%1 Meldungen des misslungenen Speicherns")
                    .arg(meldungstexte.count(App_texte::k_txt_speichern_fehlgeschlagen())));
        pruefen(ueberschreibfragen == 0, QStringLiteral("%1 Fragen nach dem Überschreiben").arg(ueberschreibfragen));
        // The save asked for after "Programmende" is no failure.
        pruefen(fall.steht == Steht::meldung || !meldungstexte.contains(App_texte::k_txt_nicht_alles_gespeichert()),
                QStringLiteral("\"%1\" kam").arg(App_texte::k_txt_nicht_alles_gespeichert()));
        // The working year as its file holds it now, in its own form: its standing orders and its
        // settings record (a kill may come before anything else is written).
        if (fall.weg != Weg::keiner) {
            const KAVELO_daten& arbeitsjahr = *Felder_dim::haushalts_daten.front();
            const QByteArray datei = lies(arbeitsjahr.datei_name + QStringLiteral(".kvd"));
            bool auftrag = false, einstellungen = false;
            for (const QByteArray& z : datei.split('\r')) {
                auftrag = auftrag || (z.startsWith("D\t") && z.contains("Zeitung"));
                einstellungen = einstellungen || z.startsWith("I\t");
            }
            pruefen(auftrag && einstellungen,
                    QStringLiteral("die Datei des Arbeitsjahres %1 steht ohne %2").arg(arbeitsjahr.gueltiges_jahr)
                        .arg(auftrag ? QStringLiteral("Einstellungen") : QStringLiteral("Dauerauftrag")));
        }
        // The failed save's message names the file and why, in the save's own words: a folder
        // stands where the new copy is made.
        if (const qsizetype i = meldungstexte.indexOf(App_texte::k_txt_speichern_fehlgeschlagen()); i >= 0) {
            const QString e = erklaerungen.at(i);
            const QString datei = Felder_dim::haushalts_daten.front()->datei_name + QStringLiteral(".kvd");
            pruefen(e.contains(dateizugriff::fehlertext(EEXIST, datei)),
                    QStringLiteral("die Meldung des misslungenen Speicherns nennt die Datei oder den Grund nicht: ") + e);
        }
    });
    const int zeilen = haupt->anzeige->topLevelItemCount();
    QTest::mouseClick(haupt->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(haupt->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
    QTest::keyClicks(haupt->Texteingabe, QStringLiteral("Probe"));
    QTest::keyClicks(haupt->Betragseingabe, QStringLiteral("12,34"));
    haupt->haushaltstyp->setCurrentIndex(1);
    QTest::mouseClick(haupt->Eingabe_ok, Qt::LeftButton);
    pruefen(QTest::qWaitFor([&] { return haupt && haupt->anzeige->topLevelItemCount() > zeilen; }, 5000),
            QStringLiteral("die Buchung kam nicht in die Liste"));
    QTest::keyClicks(haupt->Texteingabe, QStringLiteral("Ungebucht"));
    menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_7);
    pruefen(QTest::qWaitFor([] { return menue_leiste::offenes_fenster<Rechner>() != nullptr; }, 5000),
            QStringLiteral("Ctrl+7 öffnet keinen Rechner"));
    if (fall.weg != Weg::keiner) {
        // Another program writes the year file meanwhile.
        if (fall.scheitern == Scheitern::aussen)
            schreiben(jahresdatei, lies(jahresdatei).replace("Miete", "Mietx"));
        // The year change's save of the old year fails: a folder where its new copy goes.
        if (fall.scheitern == Scheitern::jahreswechsel || fall.scheitern == Scheitern::jahreswechsel_voll)
            QDir().mkpath(jahresdatei + QStringLiteral(".kavelo-neu/voll"));
        weg_begonnen = true;
        QTimer::singleShot(0, qApp, [haupt, &fall, jahr] {
            if (!haupt)
                return;
            // The entry panel holds the editing commands while open: it is closed first.
            if (fall.weg == Weg::buchungen_bearbeiten || fall.weg == Weg::kontoeingaben) {
                QTest::mouseClick(haupt->eingabe_oeffnen_schliessen, Qt::LeftButton);
                pruefen(QTest::qWaitFor([haupt] { return haupt && !haupt->Eingabe_ok->isVisible(); }, 5000),
                        QStringLiteral("das Eingabefeld schließt nicht"));
                if (!haupt)
                    return;
            }
            switch (fall.weg) {
            case Weg::strg_s:
                menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_S);
                break;
            case Weg::strg_q:
                menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_Q);
                break;
            case Weg::buchungen_bearbeiten:
                menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_L);
                break;
            case Weg::kontoeingaben:
                pruefen(menue_leiste::nach_vorne(haupt), QStringLiteral("das Hauptfenster kommt nicht nach vorne"));
                pruefen(menue_leiste::waehlen(haupt, {QStringLiteral("Editieren"),
                                                      Menuekonstanten::k_txt_ueberpruefe_kontoeingaben()}),
                        QStringLiteral("\"Überprüfe Kontoeingaben\" ist nicht wählbar"));
                break;
            case Weg::automatisch:
                // "Automatisch speichern alle 1 Minuten", a minute of the timer made short.
                Felder_dim::speicher_intervall = 1;
                Felder_dim::speicher_intervall_zaehler = 1;
                Felder_dim::auto_speicher_flag = true;
                haupt->speicher_timer->start(20);
                break;
            case Weg::strg_s_im_ende:
                // The calculator in front, the main window's close box.
                if (QWidget* rechner = menue_leiste::offenes_fenster<Rechner>())
                    pruefen(menue_leiste::nach_vorne(rechner), QStringLiteral("der Rechner kommt nicht nach vorne"));
                pruefen(schliessen_verlangen(haupt->windowHandle()), QStringLiteral("kein X-Server, der das Schließen ausrichtet"));
                break;
            case Weg::mitternacht:
                // The clock runs over midnight into the next year; the date check's minute made short.
                Hauptfenster_timer::pruef_datum = QString::number(jahr + 1) + QStringLiteral("0101");
                haupt->datum_ueberpruefung_qt->start(20);
                break;
            case Weg::keiner:
                break;
            }
        });
    } else if (fall.steht == Steht::frage) {
        QTimer::singleShot(0, qApp, [haupt] {
            if (haupt)
                menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_Q);
        });
    } else if (fall.steht == Steht::meldung) {
        QTimer::singleShot(0, qApp, [] {
            meldung_steht = true;
            meldungen::meldung(App_texte::k_txt_nicht_alles_gespeichert());
        });
    } else {
        melden(QStringLiteral("BEREIT"));
    }
}

// A start as a process of its own on this HOME, in one of the modes above: its status, or -1
// when it did not end by itself.
int kind_starten(const char* programm, const char* modus, const QStringList& weiter = {})
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(QString::fromLocal8Bit(programm), QStringList{QString::fromLatin1(modus)} + weiter);
    if (!kind.waitForFinished(30000)) {
        kind.kill();
        kind.waitForFinished();
        return -1;
    }
    return kind.exitStatus() == QProcess::NormalExit ? kind.exitCode() : -1;
}

// A start in the signal mode as a process of its own, whose lines this run reads and to which
// it sends the signals as `kill` does.
class Signalkind {
public:
    Signalkind(const char* programm, const Signalfall& fall, int signal) : signal_(signal)
    {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QString::fromLocal8Bit(programm), {QString::fromLatin1(k_signal), QString::fromLatin1(fall.name),
                                                   QString::number(signal)});
    }
    ~Signalkind()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished();
        }
    }
    // Until the child writes the line of the mark; false when it ended first.
    bool warte_auf(const char* marke)
    {
        const QByteArray zeile = QByteArray("PROGRAMMENDE: ") + marke;
        for (;;) {
            while (p_.canReadLine()) {
                const QByteArray z = p_.readLine();
                std::fputs(z.constData(), stdout);
                if (z.trimmed() == zeile)
                    return true;
            }
            if (p_.state() == QProcess::NotRunning || !p_.waitForReadyRead(60000))
                return false;
        }
    }
    void senden() { ::kill(static_cast<pid_t>(p_.processId()), signal_); }
    // Its status once it has ended by itself; -1 when it did not or a signal ended it.
    int status()
    {
        warte_auf("");
        if (p_.state() != QProcess::NotRunning && !p_.waitForFinished(60000))
            return -1;
        std::fputs(p_.readAll().constData(), stdout);
        return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    }

private:
    QProcess p_;
    int signal_;
};

// The standing order the start books is in the file as a booking, no more as an order.
bool auftrag_gebucht(const QByteArray& datei)
{
    bool gebucht = false;
    for (const QByteArray& z : datei.split('\r')) {
        if (z.startsWith("D\t") && z.contains("Wochenmarkt"))
            return false;
        gebucht = gebucht || (z.startsWith("B\t") && z.contains("Wochenmarkt"));
    }
    return gebucht;
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        pruefen(false, QStringLiteral("%1 kann nicht geschrieben werden").arg(pfad));
}

bool frei(const QString& ordner)
{
    QLockFile sperre(QDir(ordner).filePath(QStringLiteral("kavelo.lock")));
    if (!sperre.tryLock(0))
        return false;
    sperre.unlock();
    return true;
}

// The program as main() runs it, with this run's message and keychain stand-ins; vorher sets up
// the run before the loop. 0 when every check held.
int als_programm(int argc, char** argv, const std::function<void(App&)>& vorher)
{
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    {
        App app(argc, argv);
        anwendung::lade_qt_uebersetzung(app);
        Mitschrift meldungsdienst;
        Schluesselbund_fake schluesselbund;
        vorher(app);
        const int code = app.starten();
        pruefen(code == 0, QStringLiteral("Rückgabewert %1").arg(code));
    }
    Programm_ende::jahre_abgeben();
    return fehler ? 1 : 0;
}

// The data folder, HOME's "Daten", on a file system of its own that fills up: a small tmpfs in a
// user and mount namespace of this run (no root needed; the program's own folder in HOME keeps
// its room). False, with why, where the system gives no such namespace.
bool eigener_datentraeger(const QByteArray& ordner, QString& warum)
{
    const auto schreibe = [](const char* datei, const QByteArray& text) {
        QFile f(QString::fromLatin1(datei));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !schreibe("/proc/self/setgroups", "deny") ||
        !schreibe("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
        !schreibe("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1") ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("kavelo-test", ordner.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") != 0) {
        warum = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Fills the folder's file system up to its last byte.
void fuellen(const QString& ordner)
{
    static int n = 0;
    const QByteArray name = QFile::encodeName(ordner + QStringLiteral("fuellung-%1").arg(++n));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), static_cast<size_t>(block.size())) == block.size()) {
    }
    pruefen(errno == ENOSPC, QStringLiteral("der Datenträger wird nicht voll: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (fd >= 0)
        ::close(fd);
}

void leeren(const QString& ordner)
{
    for (const QString& f : QDir(ordner).entryList({QStringLiteral("fuellung-*")}, QDir::Files))
        QFile::remove(ordner + f);
}

// A crash (SIGKILL) leaves the lock in the data folder; the folder fills up. The next start
// says that the folder cannot be reserved, and why in the words of the other failed writes,
// never that KAVELO runs already, and ends; with room again, it takes the lock left behind over
// without a word. A start without a lock left behind on the full folder ends the same way and
// leaves no lock behind.
int sperre_auf_vollem_datentraeger(int argc, char** argv)
{
    static QTemporaryDir heim;
    if (!heim.isValid())
        return 2;
    const QString ordner = heim.path() + QStringLiteral("/Daten/");
    QDir().mkpath(ordner);
    QString warum;
    if (!eigener_datentraeger(QFile::encodeName(ordner), warum)) {
        std::printf("[  SKIPPED ] eigener-datentraeger fehlt (%s)\n", qPrintable(warum));
        return 0;
    }
    qputenv("HOME", heim.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    App app(argc, argv);
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    start_dateien::einstellungen_schreiben(ordner);
    KAVELO_daten& jahr = start_dateien::arbeitsjahr_anlegen();
    jahr.erstelle_dateinamen(QString::number(Felder_dim::datumf->jahr()), QString());
    jahr.speicher_flag = true;
    jahr.speichern();
    const QString jahresdatei = jahr.datei_name + QStringLiteral(".kvd");
    const QString einstellungsdatei = Felder_dim::checke_inf_pfad();
    programmzustand::zuruecksetzen();
    Felder_dim::datumf.reset();
    const QString sperre = ordner + QStringLiteral("kavelo.lock");
    const QString abgewiesen = dateizugriff::fehlertext(ENOSPC, sperre);

    {
        QProcess abbruch;
        abbruch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        abbruch.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(k_bis_zum_hauptfenster), QStringLiteral("--bleibt")});
        bool da = false;
        while (!da && abbruch.waitForReadyRead(30000))
            while (abbruch.canReadLine())
                da = da || abbruch.readLine().trimmed() == "PROGRAMMENDE: HAUPTFENSTER";
        pruefen(da, QStringLiteral("der erste Start kommt nicht zum Hauptfenster"));
        abbruch.kill();
        abbruch.waitForFinished();
    }
    const QByteArray verlassen = lies(sperre);
    pruefen(verlassen != "<fehlt>", QStringLiteral("nach dem Abbruch liegt keine Sperre im Datenordner"));
    fuellen(ordner);
    const QByteArray jahr_vorher = lies(jahresdatei);
    pruefen(kind_starten(argv[0], k_sperre_abgewiesen, {abgewiesen}) == 0,
            QStringLiteral("der Start über der verlassenen Sperre auf dem vollen Datenträger"));
    pruefen(lies(sperre) == verlassen && !QFile::exists(sperre + QStringLiteral(".rmlock")),
            QStringLiteral("die verlassene Sperre ist verändert oder ein Rest liegt daneben"));
    pruefen(lies(jahresdatei) == jahr_vorher, QStringLiteral("die Jahresdatei ist verändert"));

    leeren(ordner);
    pruefen(kind_starten(argv[0], k_bis_zum_hauptfenster) == 0, QStringLiteral("der Start mit Platz über der verlassenen Sperre"));
    pruefen(frei(ordner) && !QFile::exists(sperre), QStringLiteral("mit Platz bleibt eine Sperre nach dem Ende"));

    fuellen(ordner);
    const QByteArray jahr_gespeichert = lies(jahresdatei);
    pruefen(kind_starten(argv[0], k_sperre_abgewiesen, {abgewiesen}) == 0,
            QStringLiteral("der Start ohne verlassene Sperre auf dem vollen Datenträger"));
    pruefen(!QFile::exists(sperre) && !QFile::exists(sperre + QStringLiteral(".rmlock")),
            QStringLiteral("nach dem abgewiesenen Start liegt eine Sperre im Datenordner"));
    pruefen(lies(jahresdatei) == jahr_gespeichert, QStringLiteral("die Jahresdatei ist verändert"));

    // The household works in a folder of its own with room; a change of data folder to the full
    // one is refused with the same reason: the settings name the household's folder, and the full one
// keeps its year and gets no lock.
    const QString eigen = heim.path() + QStringLiteral("/Eigen/");
    QDir().mkpath(eigen);
    pruefen(QFile::copy(jahresdatei, eigen + QFileInfo(jahresdatei).fileName()), QStringLiteral("das Jahr kommt nicht in den eigenen Ordner"));
    QByteArray einstellungen = lies(einstellungsdatei);
    einstellungen.replace("PFAD:" + ordner.toUtf8(), "PFAD:" + eigen.toUtf8());
    schreiben(einstellungsdatei, einstellungen);
    pruefen(kind_starten(argv[0], k_ordnerwechsel_abgewiesen, {ordner, abgewiesen}) == 0,
            QStringLiteral("der Wechsel in den Datenordner auf dem vollen Datenträger"));
    pruefen(lies(einstellungsdatei).contains("PFAD:" + eigen.toUtf8()), QStringLiteral("die Einstellungen nennen nicht mehr %1").arg(eigen));
    pruefen(!QFile::exists(sperre) && lies(jahresdatei) == jahr_gespeichert,
            QStringLiteral("der abgewiesene Wechsel ändert das Jahr im vollen Ordner oder legt dort eine Sperre an"));
    ::umount2(QFile::encodeName(ordner).constData(), MNT_DETACH);
    melden(fehler ? QStringLiteral("ERGEBNIS: FEHLER") : QStringLiteral("ERGEBNIS: gut"));
    return fehler ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto modus = [argc, argv](const char* m) { return argc > 1 && qstrcmp(argv[1], m) == 0; };
    if (modus(k_beim_laden_schliessen) || modus(k_signal_beim_laden) || modus(k_im_ladeschritt_schliessen) ||
        modus(k_abgelehnt))
        return als_programm(argc, argv, [&](App& app) {
            if (modus(k_abgelehnt))
                antwort = [](const meldungen::Dialog& d) {
                    return d.knopf_ok == QStringLiteral("Sicherung laden") ? meldungen::Antwort::Abbruch
                                                                         : meldungen::Antwort::Ok;
                };
            else if (modus(k_im_ladeschritt_schliessen))
                im_ladeschritt_schliessen();
            else
                beim_laden_schliessen(modus(k_signal_beim_laden));
            QObject::connect(&app, &QCoreApplication::aboutToQuit, [abgelehnt = modus(k_abgelehnt)] {
                ohne_hauptfenster_und_ohne_fehlerweg();
                const QString datei = Felder_dim::haushalts_daten.empty()
                                          ? QString()
                                          : Felder_dim::haushalts_daten.front()->datei_name + QStringLiteral(".kvd");
                if (abgelehnt)
                    pruefen(meldungstexte.contains(App_texte::k_txt_jahr_nicht_geladen_ende().arg(datei)),
                            QStringLiteral("keine Meldung, die die abgelehnte Datei nennt"));
            });
            QTimer::singleShot(20000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht"));
                std::_Exit(2);
            });
        });
    // A start after an end that left a note: its message once, with the text and the end of its
    // explanation given, before the main window; then Ctrl+Q.
    if (modus(k_vermerk) && argc > 3)
        return als_programm(argc, argv, [argv](App& app) {
            const QString text = QString::fromLocal8Bit(argv[2]);
            const QString erklaerung = QString::fromLocal8Bit(argv[3]);
            QTimer::singleShot(0, &app, [text, erklaerung] {
                QPointer<QWidget> haupt = hauptfenster_abwarten();
                const qsizetype i = meldungstexte.indexOf(text);
                pruefen(i >= 0 && meldungstexte.count(text) == 1 && erklaerungen.at(i).endsWith(erklaerung),
                        QStringLiteral("der Start sagt nicht einmal \"%1\" / \"%2\"").arg(text, erklaerung));
                menue_leiste::kuerzel(static_cast<Haushalts_window*>(haupt.data())->haus_ListBox, Qt::Key_Q);
            });
            QTimer::singleShot(30000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht"));
                std::_Exit(2);
            });
        });
    if (modus(k_sperre_voll))
        return sperre_auf_vollem_datentraeger(argc, argv);
    // A start to its main window, with nothing said before it; then Ctrl+Q, or (--bleibt) it
    // waits to be killed.
    if (modus(k_bis_zum_hauptfenster))
        return als_programm(argc, argv, [bleibt = argc > 2](App& app) {
            QTimer::singleShot(0, &app, [bleibt] {
                Haushalts_window* haupt = hauptfenster_abwarten();
                pruefen(meldungstexte.isEmpty(), QStringLiteral("der Start sagt \"%1\"").arg(meldungstexte.join(QStringLiteral("\", \""))));
                melden(QStringLiteral("HAUPTFENSTER"));
                if (!bleibt)
                    menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_Q);
            });
            QTimer::singleShot(30000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht"));
                std::_Exit(2);
            });
        });
    // A start whose data folder's lock cannot be written: it says so, with the reason given, and
    // ends before any main window.
    if (modus(k_sperre_abgewiesen) && argc > 2)
        return als_programm(argc, argv, [grund = QString::fromLocal8Bit(argv[2])](App& app) {
            auto* waechter = new QTimer(&app);
            QObject::connect(waechter, &QTimer::timeout, [] {
                if (menue_leiste::offenes_fenster<Haushalts_window>()) {
                    melden(QStringLiteral("FEHLER: ein Hauptfenster kam ohne die Sperre des Datenordners"));
                    std::_Exit(1);
                }
            });
            waechter->start(20);
            QObject::connect(&app, &QCoreApplication::aboutToQuit, [grund] {
                ohne_hauptfenster_und_ohne_fehlerweg();
                pruefen(meldungstexte == QStringList{App_texte::k_txt_sperre_fehlt()} && erklaerungen.value(0) == grund,
                        QStringLiteral("der Start sagt \"%1\" / \"%2\" statt \"%3\" / \"%4\"")
                            .arg(meldungstexte.join(QStringLiteral("\", \"")), erklaerungen.join(QStringLiteral("\", \"")),
                                 App_texte::k_txt_sperre_fehlt(), grund));
            });
            QTimer::singleShot(20000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht"));
                std::_Exit(2);
            });
        });
    // A change of data folder (the preferences from the main window's menu bar, the folder
    // button, "Ja" where data are found, Ok) to a folder whose lock cannot be written: refused,
    // with the reason given; the program goes on in its folder, then Ctrl+Q.
    if (modus(k_ordnerwechsel_abgewiesen) && argc > 3)
        return als_programm(argc, argv, [ziel = QString::fromLocal8Bit(argv[2]), grund = QString::fromLocal8Bit(argv[3])](App& app) {
            Mitschrift::gewaehlter_ordner = ziel;
            QTimer::singleShot(0, &app, [ziel, grund] {
                Haushalts_window* haupt = hauptfenster_abwarten();
                const QString vorher = Felder_dim::grunddatei_pfad;
                pruefen(echter_lauf::ordner_waehlen_und_nehmen(*echter_lauf::einstellungen_oeffnen(haupt)) == ziel,
                        QStringLiteral("der Ordner ist nicht gewählt"));
                const QString gesagt = App_texte::k_txt_ordner_nicht_reserviert().arg(ziel);
                pruefen(meldungstexte.contains(gesagt) && erklaerungen.value(meldungstexte.indexOf(gesagt)) == grund,
                        QStringLiteral("der Wechsel sagt \"%1\" / \"%2\" statt \"%3\" / \"%4\"")
                            .arg(meldungstexte.join(QStringLiteral("\", \"")), erklaerungen.join(QStringLiteral("\", \"")), gesagt, grund));
                pruefen(Felder_dim::grunddatei_pfad == vorher, QStringLiteral("das Programm arbeitet in %1").arg(Felder_dim::grunddatei_pfad));
                if (Einstellungen* offen = Einstellungen::offen())
                    offen->close();
                menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_Q);
            });
            QTimer::singleShot(30000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht"));
                std::_Exit(2);
            });
        });
    if (modus(k_signal) && argc > 3 && signalfall(argv[2]))
        return als_programm(argc, argv, [argv](App& app) {
            QTimer::singleShot(0, &app, [fall = signalfall(argv[2]), signal = std::atoi(argv[3])] { mit_signal(*fall, signal); });
            QTimer::singleShot(40000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht nach dem Signal"));
                std::_Exit(2);
            });
        });
    if (modus(k_startfenster_schliessen))
        return als_programm(argc, argv, [](App& app) {
            QTimer::singleShot(0, &app, &startfenster_schliessen);
            QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
                pruefen(!Haushalts_window::instanz(), QStringLiteral("ein Hauptfenster kam nach dem geschlossenen Startfenster"));
            });
            QTimer::singleShot(20000, &app, [] {
                melden(QStringLiteral("das Programm endet nicht nach dem geschlossenen Startfenster"));
                std::_Exit(2);
            });
        });

    // A HOME of the run's own; removed after the program's static locks in it are given back.
    static QTemporaryDir heim;
    if (!heim.isValid())
        return 2;
    heim.setAutoRemove(false);
    std::atexit([] { QDir(heim.path()).removeRecursively(); });
    qputenv("HOME", heim.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);

    const int ergebnis = als_programm(argc, argv, [argv](App& app) {
        const QString ordner = heim.path() + QStringLiteral("/Daten/");
        QDir().mkpath(ordner);
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init();
        start_dateien::einstellungen_schreiben(ordner);
        KAVELO_daten& jahr = start_dateien::arbeitsjahr_anlegen();
        const QString jahresdatei = ordner + QStringLiteral("KAVELO%1.kvd").arg(Felder_dim::datumf->jahr());
        jahr.erstelle_dateinamen(QString::number(Felder_dim::datumf->jahr()), QString());
        jahr.speicher_flag = true;
        jahr.speichern();
        const QByteArray jahr_vorher = lies(jahresdatei);
        // The same year with a one-time standing order due on 1 January, which a start books.
        auto auftrag = start_dateien::buchung(jahr, Felder_dim::datumf->jahr() * 10000 + 101, 1, 3, 40.0,
                                              QStringLiteral("Wochenmarkt"));
        auftrag->dauerauftrags_wiederholung = 0;
        jahr.uebernehme_dauerauftrag(auftrag);
        // And a monthly one that goes on into the next year.
        auto monatlich = start_dateien::buchung(jahr, Felder_dim::datumf->jahr() * 10000 + 1231, 1, 3, 9.5,
                                                QStringLiteral("Zeitung"));
        monatlich->dauerauftrags_wiederholung = 1;
        jahr.uebernehme_dauerauftrag(monatlich);
        jahr.speicher_flag = true;
        jahr.speichern();
        const QByteArray mit_auftrag = lies(jahresdatei);
        QFile::remove(ordner + QStringLiteral("KAVELO%1.kvb").arg(Felder_dim::datumf->jahr()));
        schreiben(jahresdatei, jahr_vorher);
        // What the program knows at its start comes from these two files only.
        programmzustand::zuruecksetzen();
        Felder_dim::datumf.reset();

        const QString einstellungsdatei = Felder_dim::checke_inf_pfad();
        const QByteArray einstellungen_vorher = lies(einstellungsdatei);
        const QString sicherung = ordner + QStringLiteral("KAVELO%1.kvb").arg(QFileInfo(jahresdatei).baseName().right(4));
        // Each start that ends before the main window, on the year file it meets.
        struct Fall {
            const char* modus;
            QByteArray datei;
            bool mit_sicherung;
        };
        const Fall faelle[] = {
            {k_startfenster_schliessen, jahr_vorher, false},
            // Of the older form with a line of an unknown kind: the load says so while it runs.
            {k_beim_laden_schliessen, jahresdatei_bytes::ohne_pruefzeilen(jahr_vorher) + "Q\tunbekannt\r", false},
            {k_signal_beim_laden, jahresdatei_bytes::ohne_pruefzeilen(jahr_vorher) + "Q\tunbekannt\r", false},
            {k_im_ladeschritt_schliessen, jahr_vorher, false},
            // Changed by one letter outside the program, its backup beside it.
            {k_abgelehnt, QByteArray(jahr_vorher).replace("Miete", "Mietx"), true},
        };
        for (const Fall& fall : faelle) {
            // Each start meets the settings as they were: one that changed them fails alone.
            schreiben(einstellungsdatei, einstellungen_vorher);
            schreiben(jahresdatei, fall.datei);
            if (fall.mit_sicherung)
                schreiben(sicherung, jahr_vorher);
            const int status = kind_starten(argv[0], fall.modus);
            const QString wie = QString::fromLatin1(fall.modus);
            pruefen(status == 0, QStringLiteral("%1: der Start endet mit %2").arg(wie).arg(status));
            pruefen(frei(ordner) && frei(Programm_sperre::standard_ordner()), wie + QStringLiteral(": eine Sperre bleibt"));
            pruefen(lies(jahresdatei) == fall.datei, wie + QStringLiteral(": die Jahresdatei ist geändert"));
            pruefen(!fall.mit_sicherung || lies(sicherung) == jahr_vorher, wie + QStringLiteral(": die Sicherung ist geändert"));
            pruefen(lies(einstellungsdatei) == einstellungen_vorher, wie + QStringLiteral(": die Einstellungen sind geändert"));
            QFile::remove(sicherung);
        }
        schreiben(jahresdatei, jahr_vorher);

        // An end signal, as `kill`, a shutdown or a closed terminal sends it: the work saved
        // without a question, status 0, both locks free; a failed save keeps the program with the
        // question and the file as it was, the next signal saves (also while the failed save's
        // message stands). A year loaded in part is saved all the same, its file as it stood kept
        // beside it; a backup that cannot be made leaves the year saved. What the end could tell
        // nobody, the next start says.
        const std::pair<const char*, int> signale[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
        const QString neu = jahresdatei + QStringLiteral(".kavelo-neu");
        const QString teilweise_kopie = jahresdatei + QStringLiteral(".teilweise-geladen");
        const QString aussen_kopie = jahresdatei + QStringLiteral(".aussen-geaendert");
        const QString naechstes_jahr =
            ordner + QStringLiteral("KAVELO%1.kvd").arg(QFileInfo(jahresdatei).baseName().right(4).toInt() + 1);
        const QString alte_fassung = sicherung + QStringLiteral(".kavelo-alt");
        const QString jahr_text = QString::number(QFileInfo(jahresdatei).baseName().right(4).toInt());
        // The same year with a line of a kind no reader takes, sealed again: a partial load.
        const QByteArray teilweise_lesbar =
            jahresdatei_bytes::versiegelt(jahresdatei_bytes::ohne_pruefzeilen(mit_auftrag) + "Q\tunbekannt\r");
        for (const Signalfall& fall : signalfaelle) {
            for (const auto& [name, signal] : signale) {
                if (!fall.alle_signale && signal != SIGTERM)
                    continue;
                const QString wie = QStringLiteral("%1, %2").arg(QString::fromLatin1(name), QString::fromLatin1(fall.name));
                melden(wie);
                QByteArray vorher = fall.teilweise ? teilweise_lesbar : mit_auftrag;
                schreiben(jahresdatei, vorher);
                if (fall.scheitern == Scheitern::sicherung) {
                    QFile::remove(sicherung);
                    QDir().mkpath(sicherung + QStringLiteral("/voll"));
                }
                const QString einstellungen_neu = einstellungsdatei + QStringLiteral(".kavelo-neu");
                const QByteArray einstellungen_davor = lies(einstellungsdatei);
                if (fall.vermerk == Vermerkort::einstellungen_voll)
                    QDir().mkpath(einstellungen_neu + QStringLiteral("/voll"));
                Signalkind kind(argv[0], fall, signal);
                const bool bereit = fall.steht == Steht::nichts && fall.weg == Weg::keiner;
                if (!fall.strg_q && !kind.warte_auf(bereit ? "BEREIT" : "FRAGE")) {
                    pruefen(false, wie + QStringLiteral(": das Programm kommt nicht bis zum Signal"));
                    continue;
                }
                if (fall.scheitern == Scheitern::voller_ordner)
                    QDir().mkpath(neu + QStringLiteral("/voll"));
                // Another program writes the year file (the road's case: the program's parent did).
                if (fall.scheitern == Scheitern::aussen) {
                    vorher = QByteArray(fall.teilweise ? teilweise_lesbar : mit_auftrag).replace("Miete", "Mietx");
                    if (fall.weg == Weg::keiner)
                        schreiben(jahresdatei, vorher);
                }
                // The year change's notice stands: the next save would succeed.
                if (fall.scheitern == Scheitern::jahreswechsel)
                    QDir(neu).removeRecursively();
                const QString vermerk_einstellungen = QFileInfo(einstellungsdatei).absolutePath() + QStringLiteral("/naechster_start");
                const QString vermerk_daten = ordner + QStringLiteral(".kavelo-naechster-start");
                if (fall.vermerk != Vermerkort::frei)
                    QDir().mkpath(vermerk_einstellungen + QStringLiteral("/voll"));
                if (fall.vermerk == Vermerkort::nirgends)
                    QDir().mkpath(vermerk_daten + QStringLiteral("/voll"));
                if (!fall.strg_q)
                    kind.senden();
                if (fall.scheitern == Scheitern::voller_ordner) {
                    pruefen(kind.warte_auf("FRAGE"), wie + QStringLiteral(": nach dem misslungenen Speichern keine Frage"));
                    pruefen(lies(jahresdatei) == vorher, wie + QStringLiteral(": die Jahresdatei ist nach dem misslungenen Speichern geändert"));
                    QDir(neu).removeRecursively();
                    kind.senden();
                }
                // The signal's save fails under the year change's notice, and again on the second
                // signal while its message stands; then there is space, and the user's turn.
                if (fall.scheitern == Scheitern::jahreswechsel_voll) {
                    for (const char* mal : {"ersten", "zweiten"}) {
                        pruefen(kind.warte_auf("FRAGE"),
                                wie + QStringLiteral(": nach dem %1 misslungenen Speichern keine Meldung").arg(QLatin1String(mal)));
                        pruefen(lies(jahresdatei) == vorher,
                                wie + QStringLiteral(": die Jahresdatei ist nach dem %1 misslungenen Speichern geändert")
                                          .arg(QLatin1String(mal)));
                        if (std::strcmp(mal, "ersten") == 0)
                            kind.senden();
                    }
                    QDir(neu).removeRecursively();
                }
                const int status = kind.status();
                // The room comes back before the next start.
                QDir(vermerk_einstellungen).removeRecursively();
                QDir(vermerk_daten).removeRecursively();
                if (fall.vermerk == Vermerkort::einstellungen_voll) {
                    QDir(einstellungen_neu).removeRecursively();
                    pruefen(lies(einstellungsdatei) == einstellungen_davor,
                            wie + QStringLiteral(": die Einstellungen sind geändert, obwohl kein Platz war"));
                }
                const bool nirgends = fall.vermerk == Vermerkort::nirgends;
                const QString daneben = jahresdatei + QStringLiteral(".beim-ende-gespeichert");
                // Named nowhere: the year file stays as it stood, the work lies beside it.
                const QByteArray nachher = lies(nirgends ? daneben : jahresdatei);
                pruefen(status == 0, wie + QStringLiteral(": das Programm endet mit %1").arg(status));
                pruefen(frei(ordner) && frei(Programm_sperre::standard_ordner()), wie + QStringLiteral(": eine Sperre bleibt"));
                pruefen(nachher.contains("Probe") && auftrag_gebucht(nachher) && !nachher.contains("Ungebucht"),
                        wie + QStringLiteral(": die Arbeit ist nicht wie gebucht in der Jahresdatei"));
                pruefen(!nirgends || lies(jahresdatei) == vorher,
                        wie + QStringLiteral(": die Jahresdatei ist ersetzt, obwohl kein Vermerk die Kopie nennt"));
                pruefen(lies(teilweise_kopie) == (fall.teilweise && !nirgends ? vorher : QByteArray("<fehlt>")),
                        wie + QStringLiteral(": die teilweise gelesene Jahresdatei liegt nicht unverändert daneben"));
                // Over a partly read year the one copy is the partly read year's.
                pruefen(lies(aussen_kopie) == (fall.scheitern == Scheitern::aussen && !fall.teilweise ? vorher : QByteArray("<fehlt>")),
                        wie + QStringLiteral(": die außerhalb geänderte Jahresdatei liegt nicht unverändert daneben"));
                if (fall.scheitern == Scheitern::sicherung) {
                    pruefen(lies(alte_fassung) == vorher, wie + QStringLiteral(": die vorige Fassung liegt nicht neben der Sicherung"));
                    QDir(sicherung).removeRecursively();
                }
                QDir(neu).removeRecursively();
                // The next start says what the signal's end could tell nobody, once.
                const char* text = nullptr;
                QString erklaerung;
                if (nirgends) {
                    text = "daneben";
                    erklaerung = App_texte::k_txt_daneben_gespeichert_was_tun();
                } else if (fall.teilweise) {
                    text = "teilweise";
                    erklaerung = App_texte::k_txt_teilweise_kopie_liegt().arg(teilweise_kopie);
                } else if (fall.scheitern == Scheitern::aussen) {
                    text = "aussen";
                    erklaerung = App_texte::k_txt_aussen_kopie_liegt().arg(aussen_kopie);
                } else if (fall.scheitern == Scheitern::sicherung && !fall.strg_q) {
                    // The folder in the backup's way is gone: the start takes the previous file as it.
                    text = "sicherung";
                    erklaerung = App_texte::k_txt_sicherung_jetzt_da().arg(sicherung);
                }
                if (text) {
                    const QString erwartet =
                        std::strcmp(text, "daneben") == 0
                            ? App_texte::k_txt_beim_ende_daneben_gespeichert().arg(jahresdatei, daneben)
                        : std::strcmp(text, "teilweise") == 0
                            ? App_texte::k_txt_beim_ende_teilweise_gespeichert().arg(jahr_text, jahresdatei)
                        : std::strcmp(text, "aussen") == 0
                            ? App_texte::k_txt_beim_ende_aussen_geaendert_gespeichert().arg(jahr_text, jahresdatei)
                            : App_texte::k_txt_beim_ende_gespeichert_ohne_sicherung().arg(jahr_text, jahresdatei);
                    const int n = kind_starten(argv[0], k_vermerk, {erwartet, erklaerung});
                    pruefen(n == 0, wie + QStringLiteral(": der nächste Start endet mit %1").arg(n));
                    pruefen(!QFile::exists(vermerk_einstellungen) && !QFile::exists(vermerk_daten),
                            wie + QStringLiteral(": der Vermerk für den nächsten Start bleibt"));
                    if (fall.scheitern == Scheitern::sicherung)
                        pruefen(lies(sicherung) == vorher && !QFile::exists(alte_fassung),
                                wie + QStringLiteral(": der nächste Start nimmt die vorige Fassung nicht als Sicherung"));
                }
                QFile::remove(teilweise_kopie);
                QFile::remove(aussen_kopie);
                QFile::remove(alte_fassung);
                QFile::remove(daneben);
                // A run over midnight leaves the next year and the settings of it: back to this year.
                if (fall.weg == Weg::mitternacht) {
                    QFile::remove(naechstes_jahr);
                    QFile::remove(naechstes_jahr.chopped(4) + QStringLiteral(".kvb"));
                    schreiben(einstellungsdatei, einstellungen_vorher);
                }
            }
        }
        schreiben(jahresdatei, jahr_vorher);
        QFile::remove(sicherung);

        // Connected after the program's own: what is left open when the loop has ended.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
            pruefen(!QApplication::activePopupWidget(), QStringLiteral("ein Pop-up ist am Ende der Schleife noch offen"));
        });
        QTimer::singleShot(0, &app, &weg);
        // A program that does not end is stopped.
        QTimer::singleShot(60000, &app, [] {
            melden(QStringLiteral("das Programm endet nicht"));
            std::_Exit(2);
        });
    });
    melden(ergebnis ? QStringLiteral("ERGEBNIS: FEHLER") : QStringLiteral("ERGEBNIS: gut"));
    return ergebnis;
}
