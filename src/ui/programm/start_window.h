#pragma once
// The start window: name, version and the maker's lines over the backdrop; while the program
// starts a status line, a progress bar and, with an active data password, the password entry.
// Its timer "start" runs the loading of the working year.
#include "core/app/passwort_abfrage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

class start_window : public QWidget {
public:
    // The shared window; built, opened and shown when none is open.
    static start_window* instanz();
    static bool offen();

    QLabel* StaticText6 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* ok = nullptr;
    QTimer* start = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* Version = nullptr;
    QLabel* prog_start = nullptr;
    QLineEdit* Passwort_eingabe = nullptr;
    QLabel* anzeige_text = nullptr;
    QPushButton* ende = nullptr;
    QLabel* pw_te = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* pw_timer = nullptr;

    bool pw_flag() const { return abfrage_.aktiv(); }
    int zaehler() const { return abfrage_.zaehler(); }

    void enable_pw_eingabe();
    void checke_eingegebenes_passwort();
    void programm_beginn();
    // Brings data from before data version 3.0 up to date behind the text display window.
    void daten_umwandeln();
    // The loading of the working year (the action of the timer "start"); the main window
    // follows from the event loop, once the window system's events queued meanwhile are
    // delivered. A close requested while it runs, or a year that could not be loaded, ends the
    // program where the step stops next: no main window is shown and nothing is saved.
    void start_Action();
    // Closes the window as a step of the start: the program goes on.
    void schliessen();

    // Sets a control's text and redraws it at once.
    static void zeige(QLabel* label, const QString& text);
    void balken(int wert);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    start_window();
    void ok_Action();
    void ende_Action();
    void pw_timer_Action();
    void Event_Open();
    // The end of the start after the loading step: the main window, or the end of a closed start.
    void start_beenden();
    void start_abbrechen();
    Passwort_abfrage abfrage_;
    bool laedt_ = false;
    bool schliesst_selbst_ = false;
    bool schliessen_verlangt_ = false;
};
