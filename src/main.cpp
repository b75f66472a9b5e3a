#include "ui/app/qt_uebersetzung.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication::setOrganizationName(QStringLiteral("KAVELO"));
    QApplication::setOrganizationDomain(QStringLiteral("kavelo.de"));
    QApplication::setApplicationName(QStringLiteral("KAVELO"));
    QApplication app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    std::fputs("KAVELO ist noch nicht zusammengesetzt: das Programmfenster folgt.\n", stderr);
    return 0;
}
