/*
 * Runs the linked tests under a QCoreApplication, created after testumgebung::vorbereiten() has
 * run.
 */
#include "support/testumgebung.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testumgebung::vorbereiten();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
