#pragma once
// The program's menu bar as the window kit sees it. The shell names where it is found (App);
// the kit asks for it whenever a window is built or goes.
#include <functional>

class QMenuBar;
class QWidget;

class Fenster_menue {
public:
    // A menu bar for a window, showing the program's menus.
    virtual QMenuBar* menueleiste(QWidget* fenster) = 0;
    // The window's own enabling, run while it is the menus' target.
    virtual void fenster_freigabe(QWidget* fenster, std::function<void()> f) = 0;
    // The menu's shortcuts act in a window without a bar too.
    virtual void kuerzel_geben(QWidget* fenster) const = 0;
    // The window goes: no command's target any more.
    virtual void fenster_abmelden(const QWidget* fenster) = 0;

    // The menu bar in use now, or nullptr (no shell, no bar).
    static Fenster_menue* aktuell();
    static void geber_setzen(Fenster_menue* (*geber)());

protected:
    ~Fenster_menue() = default;
};
