#pragma once
// What every window of the program does as a window, written once; a window holds one as a
// member and says what it has:
// - one closing routine: the close box, Ctrl+W wherever the focus is in it (a pop-up that holds
//   the focus never sees the key; a tool window it owns closes itself, an open menu closes
//   first) and its "Schliessen" buttons all call the window's close();
// - Return and Enter press its default button and Escape its cancel button, dialog or not;
// - its sign-ons with the program (the enabling of its menu items, further steps it names)
//   are undone when its destruction begins, before its controls die, so that no focus change
//   while it goes calls into it;
// - a window that deletes itself on close is not deleted under code of its own that still runs
//   in an event loop (its file dialog, a message, a dialog, a posted follow-up's message): its
//   standing dialogs are closed as cancelled and it goes once their loops have returned;
// - a floating window stays in front of the program's other windows, behind its questions;
// - a window without the program's menu bar takes the menu's shortcuts (Ctrl+Q among them) as
//   a window with it does, unless it is modal.
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QObject;
class QPushButton;
class QWidget;

class Fenster_schale {
public:
    explicit Fenster_schale(QWidget* fenster);
    ~Fenster_schale();
    Fenster_schale(const Fenster_schale&) = delete;
    Fenster_schale& operator=(const Fenster_schale&) = delete;

    // Clicking the button closes the window as its close box does.
    void schliessen_mit(QAbstractButton* knopf);
    // Escape presses the button (a window without one leaves Escape to its controls).
    void abbruch_mit(QPushButton* knopf);
    // The window's own key handling decides what Return and Enter press.
    void eigene_eingabetaste();
    // The window's own enabling of its menu items, run while it is the menu's target.
    void menue_freigabe(std::function<void()> freigabe);
    // A further step that undoes a sign-on of the window, run once as its destruction begins.
    void beim_abbau(std::function<void()> schritt);
    // The window floats: in front of the program's other windows, also after a click into them,
    // and behind the program's questions and messages.
    void schwebend();

    // The sign-ons undone now (the window is about to go); later calls do nothing.
    void abmelden();
    // True from the moment the window's destruction began until it is gone.
    static bool im_abbau(const QWidget* fenster);
    // The window's visible, enabled default button, or nullptr.
    static QPushButton* standardknopf(const QWidget* fenster);

private:
    QWidget* fenster_;
    QPointer<QPushButton> abbruch_;
    std::unique_ptr<QObject> filter_;
    std::vector<std::function<void()>> abbau_;
    bool abgemeldet_ = false;
};
