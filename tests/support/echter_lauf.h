#pragma once
// Steps of a test program that runs the real program as main() does: a wait in the program's own
// event loop for a state, and the main window once the start has ended.
#include "core/base/felder_dim.h"
#include "support/menue_leiste.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einstellungen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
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

// The preferences opened from the main window's bar ("Datei", "Einstellungen"); where they do
// not stand, the test program ends with status 2.
inline Einstellungen* einstellungen_oeffnen(Haushalts_window* haupt)
{
    if (haupt && menue_leiste::waehlen(haupt, {QStringLiteral("Datei"), QStringLiteral("Einstellungen")}))
        if (auto* e = qobject_cast<Einstellungen*>(menue_leiste::offenes_fenster<Einstellungen>()))
            return e;
    std::printf("die Einstellungen gehen nicht auf\n");
    std::fflush(stdout);
    std::_Exit(2);
}

// A change of data folder in the preferences: the folder button (the message service names the
// folder), "Ja" where valid data are found, Ok. The folder the button chose.
inline QString ordner_waehlen_und_nehmen(Einstellungen& e)
{
    QTest::mouseClick(e.Verzeichniswahl, Qt::LeftButton);
    const QString gewaehlt = e.Verzeichnis->text();
    QTimer::singleShot(0, [] {
        if (gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz())
            QTest::mouseClick(frage->PushButton2, Qt::LeftButton);
    });
    QTest::mouseClick(e.eingabe_ok, Qt::LeftButton);
    return gewaehlt;
}

} // namespace echter_lauf
