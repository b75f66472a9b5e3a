#pragma once
// Drags a list row onto another row as a user does: the row is pressed with the mouse, then
// dropped in the middle of the target row through the list's own drop event (Qt delivers a
// drop only inside a drag that the window system runs).
#include "ui/household/haushaltsposteneingabe.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

inline void zeile_ablegen(Zeilen_zieh_liste* liste, int von, int auf)
{
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(von)).center());
    QMimeData daten;
    QDropEvent ablage(QPointF(liste->visualItemRect(liste->topLevelItem(auf)).center()), Qt::MoveAction, &daten,
                      Qt::LeftButton, Qt::NoModifier);
    liste->dropEvent(&ablage);
}
