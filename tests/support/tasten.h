#pragma once
// Input as a user gives it: a field focused by the mouse and typed into, a pop-up's row chosen
// from the keyboard.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

namespace tasten {

// A click into the field, its whole text selected with Ctrl+A, then the keys; an empty text
// deletes the selection.
inline void tippen(QLineEdit* feld, const QString& text)
{
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
    QApplication::processEvents();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Backspace);
    else
        QTest::keyClicks(feld, text);
}

// Keys of any characters, also those without a key of their own (a compose key or an input
// method gives them): one key event with its text each.
inline void zeichen_tippen(QWidget* feld, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A row of a pop-up chosen from the keyboard: to the first row, then down.
inline void zeile_waehlen(QComboBox* box, int zeile)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < zeile; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// A sideways wheel or swipe over the list, far to the right.
inline void seitwaerts_rollen(QAbstractScrollArea* liste)
{
    const QPoint p = liste->viewport()->rect().center();
    QWheelEvent rad(p, liste->viewport()->mapToGlobal(p), QPoint(), QPoint(-1200, 0), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste->viewport(), &rad);
    QApplication::processEvents();
}

} // namespace tasten
