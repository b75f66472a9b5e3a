#include "core/app/programm_ende.h"
#include "ui/app/app.h"
#include "ui/fenster/bilder.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/fenster/schluesselbund_qt.h"

int main(int argc, char** argv) {
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    // The desktop entry and icon the desktop shows for the program's windows.
    App::setDesktopFileName(QStringLiteral("de.kavelo.KAVELO"));
    int code = 0;
    {
        App app(argc, argv);
        App::setWindowIcon(bilder::programmsymbol());
        anwendung::lade_qt_uebersetzung(app);
        anwendung::Meldungen_qt meldungsdienst;
        meldungen::installieren(&meldungsdienst);
        anwendung::Schluesselbund_qt schluesselbund;
        schluesselbund::installieren(&schluesselbund);
        code = app.starten();
        schluesselbund::installieren(nullptr);
        meldungen::installieren(nullptr);
    }
    // The quit road has saved what there was to save.
    Programm_ende::jahre_abgeben();
    return code;
}
