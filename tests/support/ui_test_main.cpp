#include "support/testumgebung.h"
#include "ui/fenster/fenster_einpassen.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Offscreen windows on a screen of 1280x800, a small desktop's.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + testumgebung::daten(u"/bildschirm_1280x800.json").toLocal8Bit());
    testumgebung::vorbereiten();
    QApplication app(argc, argv);
    // The windows are fitted and placed as in the program.
    fenster_einpassen::installieren();
    return RUN_ALL_TESTS();
}
