#pragma once
// Windows do much of their work in short single-shot timers. Tests wait until none of a
// window's timers is pending (chains of them too), not for a fixed time that a busy machine
// may overrun.
#include <QObject>
#include <QTest>
#include <QTimer>

inline bool zeitgeber_abwarten(const QObject* fenster, int hoechstens_ms = 3000)
{
    QTest::qWait(1);
    return QTest::qWaitFor(
        [fenster] {
            for (const QTimer* t : fenster->findChildren<QTimer*>())
                if (t->isActive() && t->isSingleShot())
                    return false;
            return true;
        },
        hoechstens_ms);
}
