#pragma once
// The program's menu bar as the window kit sees it. The shell names where it is found (App);
// the kit asks for it whenever a window is built or goes, and the windows reach their items
// through it.
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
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

    // The item of a name (an element of an item array by its number), or nullptr.
    virtual QAction* eintrag(const QString& name, int index = -1) const = 0;
    // Whether an application item has its handler.
    virtual bool gebunden(const QString& name) const = 0;
    // A window-level item (an element of an item array by its number): the handler runs when
    // the item is chosen for this window.
    virtual void fenster_eintrag(QWidget* fenster, const QString& name, int index, std::function<void()> handler) = 0;
    // The export submenu's entries for this window; the handler gets the entry's number.
    virtual void fenster_export(QWidget* fenster, std::function<void(int)> handler) = 0;
    // The window that serves the menus while no window is active (the main window).
    virtual void ersatzfenster_setzen(QWidget* fenster) = 0;
    // The export submenu: entries 1 to n show the given format names, those beyond hide.
    virtual void export_eintraege_setzen(const QStringList& formate) = 0;
    // The export submenu holds at least n entries.
    virtual void export_eintraege_mindestens(int n) = 0;
    // Every export entry gets its own text back; entries beyond the formats are hidden.
    virtual void export_eintraege_zuruecksetzen() = 0;

    // The menu bar in use now, or nullptr (no shell, no bar).
    static Fenster_menue* aktuell();
    static void geber_setzen(Fenster_menue* (*geber)());

protected:
    ~Fenster_menue() = default;
};
