#include "support/testumgebung.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testumgebung::vorbereiten();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
