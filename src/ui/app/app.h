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
    // The menu bar the windows use while no application object runs (tests); nullptr: none.
    static void menue_leiste_setzen(Menu* menue);
    Menu& menue() { return *menue_; }

    // Takes the one-instance lock, runs the open event in the event loop and waits there
    // until the program ends; the exit code.
    int starten();

    // The open event: settings, start-up check and the start road. It needs no instance, so
    // that the start road also runs under another application object.
    static void Event_Open();
    void Event_EnableMenuItems();
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Menu commands whose windows exist; they need no instance.
    static bool _MenFileQuit_Action();
    static bool _MenDatSpeichern_Action();
    static bool _AboutKavelo_Action();
    static bool _menwaehrungseingabe_Action();
    static bool _MenFen_haushalt_Action(Menu& menue);
    static bool _Menhaushapostein_Action();
    static bool _MenVoreinstellungen_Action();
    static bool _MenEin_Kpost_Action();
    static bool _MenKonto_ein_Action();
    static bool _MenDauer_ein_Action();
    static bool _MenDruckertreiber_Action();
    static bool _MenPlan_dauer_Action();
    static bool _Men_Aufli_haus_Action();
    static bool _Men_aufli_konto_Action();
    static bool _Men_summendaten_aendern_Action();
    static bool _Men_kontoeingaben_pruefen_Action();
    static bool _Men_aendern_Action();
    static bool _Mein_ein_plan_Action();
    static bool _MenPlan_haushalt_Action();
    static bool _MenPlan_Kont_Action();
    static bool _Men_aktiendaten_Action();
    static bool _Men_depoteingabe_Action();
    static bool _MenDatenImport_Action();
    static bool _MenImportFormate_Action();
    static bool _Men_steuerlistung_Action();
    static bool _Men_aufli_dauer_Action();
    static bool _Men_dauer_aend_Action();
    static bool _men_rechner_Action();
    static bool _Men_waehrungsrechner_Action();
    static bool _Men_auswertung_interner_daten_Action();
    // Binds these commands to their items (public: tests drive the items the program binds).
    static void handler_binden(Menu& menue);

    // The working year prepared empty for the current year, then the first-run setup window.
    static void neu_einrichten();

    // How the program ends: at once, or 200 ms later when the main window is open.
    static void programm_beenden();
    // What open windows hold for the data before the quit road asks: the booking review's
    // pending ticks, the share window's revaluation of the depots.
    static void offene_arbeit_uebernehmen();

protected:
    bool event(QEvent* e) override;

private:
    static void erster_start();
    void signale_empfangen();

    std::unique_ptr<Menu> menue_;
    Programm_sperre sperre_;
    anwendung::Fortschritt_qt fortschritt_;
};
