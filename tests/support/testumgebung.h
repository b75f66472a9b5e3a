#pragma once
// Shared set-up of the test programs: names, test mode of the standard folders, cheap
// password hashes.
#include "core/settings/verschluesselung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringView>

#include <filesystem>

namespace testumgebung {
inline void vorbereiten() {
    QCoreApplication::setOrganizationName(QStringLiteral("KAVELO-Test"));
    QCoreApplication::setApplicationName(QStringLiteral("KAVELO-Test"));
    QStandardPaths::setTestModeEnabled(true);
    Verschluesselung::aufwand_setzen({1, 8 * 1024});
}

// A file's bytes; empty when it cannot be read.
inline QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef KAVELO_TEST_DATA
// A file under tests/data. The build names the folder relative to the test program, so no
// absolute path of the checkout goes into the compiled code (a clone elsewhere shares the cache).
inline QString daten(QStringView rest) {
    static const QString ordner = [] {
        const auto programm = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return QDir::cleanPath(QString::fromStdString((programm / KAVELO_TEST_DATA).string()));
    }();
    return ordner + rest.toString();
}
#endif
} // namespace testumgebung
