#pragma once
// The application object: the start-up (open event), the menu bar and its commands, the
// quit road's ends, and the road of exceptions that escape an event handler.
#include "core/base/programm_sperre.h"
#include "ui/app/fortschritt_qt.h"

#include <QApplication>

#include <memory>

class Menu;

class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object, or nullptr.
    static App* instanz();
    // The menu bar of the running application object, or nullptr.
    static Menu* menue_leiste();
    Menu& menue() { return *menue_; }

    // Takes the one-instance lock, runs the open event in the event loop and waits there
    // until the program ends; the exit code.
    int starten();

    // The open event: settings, start-up check and the start road. It needs no instance, so
    // that the start road also runs under another application object.
    static void Event_Open();
    void Event_EnableMenuItems();
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Menu commands whose windows exist.
    bool _MenFileQuit_Action();
    bool _MenDatSpeichern_Action();
    bool _AboutKavelo_Action();
    bool _menwaehrungseingabe_Action();
    bool _MenFen_haushalt_Action();
    bool _Menhaushapostein_Action();
    bool _MenVoreinstellungen_Action();
    bool _MenEin_Kpost_Action();
    bool _MenKonto_ein_Action();
    bool _Men_summendaten_aendern_Action();

    // The working year prepared empty for the current year, then the first-run setup window.
    static void neu_einrichten();

    // How the program ends: at once, or 200 ms later when the main window is open.
    static void programm_beenden();

protected:
    bool event(QEvent* e) override;

private:
    static void erster_start();
    void handler_binden();
    void signale_empfangen();

    std::unique_ptr<Menu> menue_;
    Programm_sperre sperre_;
    anwendung::Fortschritt_qt fortschritt_;
};
