#pragma once
// The program's menu as one table: each row an item, a separator or a submenu of one of the
// six menus, in menu order, with its name, caption, shortcut and the command it runs. The
// menu's building and the binding of the commands read it; the enabling pass asks each
// application item's rule by the same name.
#include "ui/fenster/textbefehle.h"

#include <QAction>
#include <QString>

#include <vector>

class Menu;

namespace menue_tabelle {

enum class Art { Eintrag, Trenner, Untermenue };
// The six menus in their order on the bar.
enum class Menue { datei, editieren, eingaben, auflistung, planung, fenster };

struct Zeile {
    Menue menue;
    Art art;
    const char* name;
    QString (*text)() = nullptr;
    const char* kuerzel = "";    // the key after Ctrl, "" none
    int index = -1;              // the element of an item array
    const char* unter = "";      // the submenu the row goes into, "" the menu itself
    QAction::MenuRole rolle = QAction::NoRole;
    bool abhakbar = false;
    textbefehle::Befehl textbefehl = textbefehle::Befehl::Keiner; // a standard edit item
    void (*befehl)(Menu&) = nullptr;       // the application's command; nullptr: a window's
    bool (*verfuegbar)() = nullptr;        // the command's window exists now
};

// The six menus' titles in their order.
const std::vector<QString (*)()>& menues();
// Every row in menu order.
const std::vector<Zeile>& zeilen();

} // namespace menue_tabelle
