#pragma once
// Shared set-up of the test programs: names, test mode of the standard folders, cheap
// password hashes.
#include "core/settings/verschluesselung.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace testumgebung {
inline void vorbereiten() {
    QCoreApplication::setOrganizationName(QStringLiteral("KAVELO-Test"));
    QCoreApplication::setApplicationName(QStringLiteral("KAVELO-Test"));
    QStandardPaths::setTestModeEnabled(true);
    Verschluesselung::aufwand_setzen({1, 8 * 1024});
}
} // namespace testumgebung
