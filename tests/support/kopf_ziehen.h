#pragma once
// A column's width changed as a user changes it: the heading's edge right of the column
// pressed, moved sideways and let go.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace kopf_ziehen {

inline void maus(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButtons tasten)
{
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, tasten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The edge of column spalte moved by dx pixels; the column's width afterwards.
inline int ziehen(QHeaderView* kopf, int spalte, int dx)
{
    QWidget* v = kopf->viewport();
    const int y = v->height() / 2;
    QPoint p(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) - 1, y);
    maus(v, QEvent::MouseMove, p, Qt::NoButton);
    maus(v, QEvent::MouseButtonPress, p, Qt::LeftButton);
    const int schritte = 4;
    for (int i = 1; i <= schritte; ++i)
        maus(v, QEvent::MouseMove, p + QPoint(dx * i / schritte, 0), Qt::LeftButton);
    maus(v, QEvent::MouseButtonRelease, p + QPoint(dx, 0), Qt::NoButton);
    QApplication::processEvents();
    return kopf->sectionSize(spalte);
}

} // namespace kopf_ziehen
