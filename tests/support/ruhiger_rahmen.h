#pragma once
// Where the window manager leaves a window once it framed it: its frame unmoved for still_ms.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "support/fenster_frist.h"

inline QRect ruhiger_rahmen(QWidget* f, int still_ms = 200)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return f->frameGeometry();
    QRect zuletzt;
    QElapsedTimer seit;
    seit.start();
    (void)QTest::qWaitFor([&] {
        if (f->frameGeometry() != zuletzt) {
            zuletzt = f->frameGeometry();
            seit.restart();
        }
        return zuletzt != f->geometry() && seit.elapsed() >= still_ms;
    }, fenster_frist::ms);
    return f->frameGeometry();
}
