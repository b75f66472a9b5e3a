#pragma once
// Steps of a test program that runs the real program as main() does: a wait in the program's own
// event loop for a state, and the main window once the start has ended.
#include "core/base/felder_dim.h"
#include "support/menue_leiste.h"
#include "ui/household/haushalts_window.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace echter_lauf {

// Each time the event loop comes round, until bis() holds; then dann().
inline void sobald(const std::function<bool()>& bis, const std::function<void()>& dann)
{
    auto* warten = new QTimer(qApp);
    QObject::connect(warten, &QTimer::timeout, [warten, bis, dann] {
        if (!bis())
            return;
        warten->stop();
        warten->deleteLater();
        dann();
    });
    warten->start(20);
}

// The main window, active, once the start is done; else none.
inline Haushalts_window* hauptfenster()
{
    auto* haupt = static_cast<Haushalts_window*>(menue_leiste::offenes_fenster<Haushalts_window>());
    return haupt && QApplication::activeWindow() == haupt && !Felder_dim::programm_start ? haupt : nullptr;
}

} // namespace echter_lauf
