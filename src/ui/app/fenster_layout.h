#pragma once
// Placing controls at the layout's coordinates. Sizes of the layout are points of 1/72 inch
// at 72 dots per inch: pixels here.
#include <QFont>
#include <QKeyEvent>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace fenster_layout {

// The default font at a pixel size; 0 or below keeps the default size.
inline QFont schrift(int groesse)
{
    QFont f;
    if (groesse > 0)
        f.setPixelSize(groesse);
    return f;
}

// A control at window coordinates, placed into a parent whose window origin is given; a size
// of 0 or below keeps the parent's font.
template <class T>
T* control(QWidget* eltern, QPoint ursprung, int links, int oben, int breite, int hoehe, int groesse)
{
    auto* c = new T(eltern);
    c->setGeometry(links - ursprung.x(), oben - ursprung.y(), breite, hoehe);
    if (groesse > 0)
        c->setFont(schrift(groesse));
    return c;
}

// A control of the layout with its caption.
template <class T>
T* beschriftet(QWidget* eltern, QPoint ursprung, const QString& text, int links, int oben, int breite, int hoehe,
               int groesse)
{
    auto* c = control<T>(eltern, ursprung, links, oben, breite, hoehe, groesse);
    c->setText(text);
    if constexpr (std::is_base_of_v<QPushButton, T>)
        c->setAutoDefault(false); // only the layout's default button answers Return
    return c;
}

// The frame of a movable dialog with a title, a close box and the given further buttons.
inline Qt::WindowFlags dialog_rahmen(Qt::WindowFlags knoepfe)
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | knoepfe |
           Qt::WindowCloseButtonHint;
}

// The keys of a dialog without a cancel button: Ctrl+W closes it, Escape presses nothing.
// True when the key has been dealt with.
inline bool dialog_tasten(QWidget* fenster, QKeyEvent* e)
{
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_W) {
        fenster->close();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return true;
    }
    return false;
}

} // namespace fenster_layout
