#include "ui/app/meldungen_qt.h"
#include "ui/app/qt_uebersetzung.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication::setOrganizationName(QStringLiteral("KAVELO"));
    QApplication::setOrganizationDomain(QStringLiteral("kavelo.de"));
    QApplication::setApplicationName(QStringLiteral("KAVELO"));
    QApplication app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    anwendung::Meldungen_qt meldungsdienst;
    meldungen::installieren(&meldungsdienst);
    std::fputs("KAVELO ist noch nicht zusammengesetzt: das Programmfenster folgt.\n", stderr);
    meldungen::installieren(nullptr);
    return 0;
}
