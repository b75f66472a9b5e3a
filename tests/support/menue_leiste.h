#pragma once
// A window's own menu bar driven with the mouse as the user does, and a print caught as text.
#include "core/listings/druckflaeche.h"
#include "core/listings/listbox_ausgabe.h"
#include "support/fenster_frist.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <map>
#include <memory>

namespace menue_leiste {

// The bar at the top of the window itself, not one of a window inside it.
inline QMenuBar* leiste(QWidget* fenster) {
    for (QMenuBar* b : fenster->findChildren<QMenuBar*>())
        if (b->window() == fenster) return b;
    return nullptr;
}

inline QAction* eintrag(const QList<QAction*>& eintraege, const QString& text) {
    for (QAction* a : eintraege)
        if (a->isVisible() && QString(a->text()).remove(QLatin1Char('&')) == text) return a;
    return nullptr;
}

inline void popups_schliessen() {
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

// Clicks the menu of the first caption in the window's own bar, then each further caption in
// the menu that opened; false when an item is missing or disabled (the menus are closed then).
inline bool waehlen(QWidget* fenster, const QStringList& pfad) {
    QMenuBar* b = fenster->isVisible() ? leiste(fenster) : nullptr;
    QAction* oben = b ? eintrag(b->actions(), pfad.front()) : nullptr;
    if (!oben) return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->actionGeometry(oben).center());
    QMenu* m = oben->menu();
    if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000)) return false;
    for (qsizetype i = 1; i < pfad.size(); ++i) {
        QAction* a = eintrag(m->actions(), pfad[i]);
        if (!a || !a->isEnabled()) {
            popups_schliessen();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        if (QMenu* unter = a->menu()) {
            if (!QTest::qWaitFor([unter] { return unter->isVisible(); }, 2000)) return false;
            m = unter;
        }
    }
    QApplication::processEvents();
    return true;
}

// Every text a print draws, while it lives.
class Druck_mitschrift {
public:
    Druck_mitschrift() {
        listbox_ausgabe::drucker_dienst_setzen([this]() -> std::unique_ptr<Druckflaeche> {
            ++drucke;
            return std::make_unique<Flaeche>(texte, zeilen);
        });
    }
    ~Druck_mitschrift() { listbox_ausgabe::drucker_dienst_setzen({}); }
    Druck_mitschrift(const Druck_mitschrift&) = delete;
    Druck_mitschrift& operator=(const Druck_mitschrift&) = delete;

    QStringList texte;
    std::map<QString, int> zeilen; // each text's baseline
    int drucke = 0;

private:
    struct Flaeche final : Druckflaeche {
        Flaeche(QStringList& t, std::map<QString, int>& z) : texte(t), zeilen(z) {}
        QStringList& texte;
        std::map<QString, int>& zeilen;
        int druckbare_breite() const override { return 800; }
        int druckbare_hoehe() const override { return 500; }
        void schrift_setzen(const QString&, int) override {}
        void fett_setzen(bool) override {}
        int text_hoehe() const override { return 10; }
        int text_breite(const QString& t) const override { return 6 * static_cast<int>(t.size()); }
        void zeichne(int, int y, int, const QString& t) override {
            texte << t;
            zeilen[t] = y;
        }
        void neue_seite() override {}
    };
};

// The visible top-level window of that class (the one a menu item opened), or nullptr.
template <class T>
QWidget* offenes_fenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<T*>(w) && w->isVisible()) return w;
    return nullptr;
}

// Whether the window manager names the window as the active one (_NET_ACTIVE_WINDOW); false
// offscreen.
inline bool vom_fenstermanager_aktiv(QWidget* fenster) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    if (!xprop.waitForFinished(2000))
        return false;
    const QByteArray aus = xprop.readAllStandardOutput().trimmed();
    const qsizetype stelle = aus.lastIndexOf(' ');
    bool ok = false;
    const quint64 id = aus.mid(stelle + 1).toULongLong(&ok, 16);
    return ok && id == fenster->winId();
}

// The window shown and made the active one, as a click into it does; false when it stays behind.
// A loaded machine's window manager may take seconds to hand the activation over.
inline bool nach_vorne(QWidget* fenster) {
    fenster->show();
    // A window manager may pass over a request that meets a focus change of its own (a popup
    // closing): the request is made again, as a user clicks again.
    QElapsedTimer seit;
    seit.start();
    for (int versuch = 0; seit.elapsed() < fenster_frist::ms; ++versuch) {
        if (versuch > 0)
            fenster->raise();
        fenster->activateWindow();
        if (QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }, 500))
            return true;
        if (vom_fenstermanager_aktiv(fenster)) {
            // The window manager handed it the focus while a closing popup still grabbed the
            // keyboard, and Qt passed over that focus event: Qt is told what the desktop holds.
            QApplication::setActiveWindow(fenster);
            return QApplication::activeWindow() == fenster;
        }
    }
    return false;
}

// Ctrl and a key typed into a control of its window, as a shortcut reaches it.
inline void kuerzel(QWidget* control, Qt::Key taste) {
    nach_vorne(control->window());
    control->setFocus();
    QTest::keyClick(control, taste, Qt::ControlModifier);
    QApplication::processEvents();
}

} // namespace menue_leiste
