#pragma once
// The file or folder dialog that an action opens, as the program's own (non-native) dialog: the
// folder it starts in, then cancelled.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dateidialog {

// Runs the action and returns the folder in which the first file dialog it opens, at once or
// soon after from the event loop, starts (empty when none opened); the dialog is cancelled.
inline QString startordner(const std::function<void()>& aktion)
{
    const bool nativ_aus = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QString ordner;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                warten.stop();
                ordner = dialog->directory().absolutePath();
                dialog->reject();
                return;
            }
    });
    warten.start();
    aktion();
    // A dialog opened later from the event loop (a window's timer) is waited for.
    (void)QTest::qWaitFor([&] { return !ordner.isEmpty(); }, 2000);
    warten.stop();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativ_aus);
    return ordner;
}

} // namespace dateidialog
