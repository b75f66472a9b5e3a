#pragma once
// The one menu bar of the program: six menus of QActions owned by the application object.
// Each top-level window that needs menus shows a bar built from these same actions.
#include "ui/fenster/fenster_menue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Menu final : public Fenster_menue {
public:
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // The item of a name (an element of an item array by its number), or nullptr.
    QAction* eintrag(const QString& name, int index = -1) const override;
    // The submenu of "MenDatenExport" or "men_speichern_als".
    QMenu* untermenue(const QString& name) const;
    // The six menus in their order.
    const std::vector<QMenu*>& menues() const { return menues_; }
    // A menu bar for a window, showing the six menus; a menu opened from it serves that window.
    QMenuBar* menueleiste(QWidget* fenster) override;
    // The items' shortcuts act in a window without a bar too, as in one with it (the same
    // items, so a key never means two of them).
    void kuerzel_geben(QWidget* fenster) const override;

    // The window a command acts on: the window whose bar opened the menu, the window of the
    // focus while a shortcut is handled, else the active window, else the fallback window.
    QWidget* zielfenster() const;
    bool zielt_auf(const QWidget* fenster) const { return fenster && zielfenster() == fenster->window(); }
    // The open menus and pop-ups close, the last opened first.
    static void popups_schliessen();
    // The window that serves the menus while no window is active (the main window).
    void ersatzfenster_setzen(QWidget* fenster) override { ersatz_ = fenster; }

    // A window-level item (an element of an item array by its number): the handler runs when
    // the item is chosen for this window.
    void fenster_eintrag(QWidget* fenster, const QString& name, int index, std::function<void()> handler) override;
    // The export submenu's entries for this window; the handler gets the entry's number.
    void fenster_export(QWidget* fenster, std::function<void(int)> handler) override;
    // The window's own enabling, run after the application's table while it is the target.
    void fenster_freigabe(QWidget* fenster, std::function<void()> f) override;
    // The window goes: its own enabling is not run again, and it is no command's target.
    void fenster_abmelden(const QWidget* fenster) override;

    // Binds an application item to its handler; the item can be chosen only while it has one.
    // verfuegbar, when given, says whether the item's window exists now.
    void binden(const QString& name, std::function<void()> handler, std::function<bool()> verfuegbar = {});
    bool gebunden(const QString& name) const override;

    // The application's enabling pass over its 31 items: the enabling table, and no item
    // whose window does not exist yet. During a first start every item stays disabled.
    void freigaben_setzen();
    // The enabling pass before a menu opens or a shortcut acts: the application's table, the
    // window-level items off, then the target window's own items.
    void freigabe_lauf();

    // The export submenu: entries 1 to n show the given format names, those beyond hide;
    // entry 0 stays. No entry is deleted.
    void export_eintraege_setzen(const QStringList& formate) override;
    // The export submenu holds at least n entries; those beyond the formats stay hidden
    // until a window in front shows them.
    void export_eintraege_mindestens(int n) override;
    // Every export entry gets its own text back; entries beyond the formats are hidden.
    void export_eintraege_zuruecksetzen() override;

private:
    QAction* neu(QMenu* menue, const QString& name, const QString& text, const QString& kuerzel, int index = -1);
    void trenner(QMenu* menue, const QString& name);
    // The standard editing items follow the text field of the focus.
    void textbefehle_setzen();
    QWidget* textfokus() const;
    void ausloesen(const QString& name);
    void ziel_spaeter_loesen();
    friend class Menue_tastenfilter;

    std::unique_ptr<QObject> besitzer_;
    std::vector<QMenu*> menues_;
    std::map<QString, std::vector<QAction*>> eintraege_;
    std::map<QString, QMenu*> untermenues_;
    std::map<QString, std::function<void()>> handler_;
    std::map<QString, std::function<bool()>> verfuegbar_;
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> fenster_freigaben_;
    std::vector<QPointer<QMenuBar>> leisten_;
    QPointer<QWidget> ziel_;
    QPointer<QWidget> ersatz_;
};
