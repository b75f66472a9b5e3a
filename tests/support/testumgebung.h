#pragma once
// Shared set-up of the test programs: names, test mode of the standard folders.
#include <QCoreApplication>
#include <QStandardPaths>

namespace testumgebung {
inline void vorbereiten() {
    QCoreApplication::setOrganizationName(QStringLiteral("KAVELO-Test"));
    QCoreApplication::setApplicationName(QStringLiteral("KAVELO-Test"));
    QStandardPaths::setTestModeEnabled(true);
}
} // namespace testumgebung
