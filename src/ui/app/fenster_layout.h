#pragma once
// Placing controls at the layout's coordinates. Sizes of the layout are points of 1/72 inch
// at 72 dots per inch: pixels here.
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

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


// Where a control anchored to its parent's edges stands once the parent has its new size:
// anchored left and right it stretches with the width, right only it moves with the right
// edge; the same for top and bottom.
inline QRect verankert(QRect basis, QSize eltern_basis, QSize eltern, bool l, bool t, bool r, bool b)
{
    const int dx = eltern.width() - eltern_basis.width();
    const int dy = eltern.height() - eltern_basis.height();
    if (r && l)
        basis.setWidth(basis.width() + dx);
    else if (r)
        basis.moveLeft(basis.left() + dx);
    if (b && t)
        basis.setHeight(basis.height() + dy);
    else if (b)
        basis.moveTop(basis.top() + dy);
    return basis;
}

// Controls with their anchors ("LTRB" letters), kept at their places as parents resize.
class Anker_liste {
public:
    void setzen(QWidget* w, const char* anker)
    {
        const QString a = QString::fromLatin1(anker);
        eintraege_.push_back({w, w->geometry(), w->parentWidget()->size(), a.contains(QLatin1Char('L')),
                              a.contains(QLatin1Char('T')), a.contains(QLatin1Char('R')), a.contains(QLatin1Char('B'))});
    }
    // In the order set, so that a container has its size before its children follow it.
    void anwenden() const
    {
        for (const Eintrag& e : eintraege_)
            if (e.w)
                e.w->setGeometry(verankert(e.basis, e.eltern_basis, e.w->parentWidget()->size(), e.l, e.t, e.r, e.b));
    }

private:
    struct Eintrag {
        QPointer<QWidget> w;
        QRect basis;
        QSize eltern_basis;
        bool l, t, r, b;
    };
    std::vector<Eintrag> eintraege_;
};

} // namespace fenster_layout
