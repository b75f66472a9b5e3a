/*
 * Loads Qt's German catalogue from Qt's translations folder and installs it on the application.
 */
#include "ui/fenster/qt_uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace anwendung {

QString qt_uebersetzungs_ordner() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool lade_qt_uebersetzung(QCoreApplication& app) {
    // The application owns the translator; one that fails to load is deleted at once.
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), qt_uebersetzungs_ordner())) {
        delete uebersetzer;
        return false;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return true;
}

} // namespace anwendung
