#pragma once
// Placing controls at the layout's coordinates. Sizes of the layout are points of 1/72 inch
// at 72 dots per inch: pixels here.
#include <QFont>
#include <QPoint>
#include <QWidget>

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

} // namespace fenster_layout
