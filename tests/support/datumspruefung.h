#pragma once
// The main window's date check run at once by its own timer, as the timer's period would run it.
#include <QObject>
#include <QTest>
#include <QTimer>

// True once the timer has run; false when it does not run at all (it is not started then).
inline bool datumspruefung_laufen_lassen(QTimer* takt)
{
    if (!takt->isActive())
        return false;
    int ticks = 0;
    const auto verbindung = QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
    takt->start(1);
    const bool lief = QTest::qWaitFor([&] { return ticks > 0; }, 10000);
    QObject::disconnect(verbindung);
    return lief;
}
