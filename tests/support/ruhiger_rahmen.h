#pragma once
// Where the window manager leaves a window once it framed it: its frame, as the user sees it,
// unmoved for still_ms.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "support/fenster_frist.h"
#include "support/x_rahmen.h"

inline QRect ruhiger_rahmen(QWidget* f, int still_ms = 200)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return f->frameGeometry();
    QRect zuletzt;
    QElapsedTimer seit;
    seit.start();
    (void)QTest::qWaitFor([&] {
        if (gesehener_rahmen(f) != zuletzt) {
            zuletzt = gesehener_rahmen(f);
            seit.restart();
        }
        return zuletzt != f->geometry() && seit.elapsed() >= still_ms;
    }, fenster_frist::ms);
    return gesehener_rahmen(f);
}
