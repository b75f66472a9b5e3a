#pragma once
// What the booking form windows share as windows: their anchored controls that follow the
// window's size, closing steps that run once whatever closes the window, and a hook for the
// window becoming the front window or leaving it.
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/fenster_schale.h"

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QEvent;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QResizeEvent;
class QTimer;

class Formular_fenster : public QWidget {
public:
    // Return and Enter press ok, Escape presses ende, where no control of the window takes the
    // key itself.
    void tasten_an(QPushButton* ok, QPushButton* ende);

protected:
    Formular_fenster();

    // The controls built and connected, the menu bar set in (mit_leiste), the window signed on for
    // changes of the base data and, with eigene_freigabe, for the enabling of its menu items.
    void aufbauen(bool mit_leiste, bool eigene_freigabe);
    virtual void CreateControls() = 0;
    virtual void controls_verbinden() = 0;
    virtual void basisdaten_neu_belegen() = 0;
    virtual void Event_EnableMenuItems() {}

    // The closing steps, once: by the close box, by the window's own end and on destruction.
    void Event_Close();
    virtual void schliessen_schritte() = 0;
    // The width the window takes when it is asked for breite; the default takes any.
    virtual int erlaubte_breite(int breite) const { return breite; }
    // After the anchored controls have their places: what else follows the size.
    virtual void nach_groessenaenderung() {}
    // The open window became the front window or left it: a booking form's companion follows it,
    // and the window's menu items are enabled anew when it came to the front.
    virtual void aktivierung_geaendert();

    // A group box of the window at window coordinates with its title; anker as the anchor list
    // takes it (none for nullptr).
    QGroupBox* gruppe(int links, int oben, int breite, int hoehe, const QString& titel, const char* anker,
                      int groesse = 12);
    // A control of the form in eltern (whose window origin is ursprung) at the layout's window
    // rectangle, with its text where it has one, following the edges anker names ("" none).
    template <class T>
    T* formfeld(QWidget* eltern, QPoint ursprung, QRect lage, int groesse, const char* anker,
                const QString& text = QString())
    {
        auto* c = fenster_layout::control<T>(eltern, ursprung, lage.x(), lage.y(), lage.width(), lage.height(), groesse);
        if constexpr (requires { c->setText(text); }) {
            if (!text.isNull())
                c->setText(text);
        }
        if (anker && *anker)
            anker_.setzen(c, anker);
        return c;
    }
    // A timer of the window that runs ms after its start, once unless einmal is false.
    QTimer* zeitgeber(int ms, bool einmal = true);

    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    Fenster_schale schale_{this};
    fenster_layout::Anker_liste anker_;
    bool geschlossen_ = false;

private:
    QPushButton* ok_ = nullptr;
    QPushButton* ende_ = nullptr;
};

// A form window the program holds once: offene_instanz() is the open one, or none.
template <class Fenster>
class Einmal_offen {
public:
    static Fenster* offene_instanz() { return offen_; }

protected:
    // The open window, else the one neu builds.
    template <class Neu>
    static Fenster* einmal(Neu neu)
    {
        if (!offen_)
            offen_ = neu();
        return offen_;
    }
    // w closes: it is no longer the one held.
    static void nicht_mehr_offen(const Fenster* w)
    {
        if (offen_.data() == w)
            offen_ = nullptr;
    }

    static inline QPointer<Fenster> offen_;
};
