#include "core/base/felder_dim.h"
#include "ui/app/app.h"
#include "ui/app/bilder.h"
#include "ui/app/meldungen_qt.h"
#include "ui/app/qt_uebersetzung.h"
#include "ui/app/schluesselbund_qt.h"

int main(int argc, char** argv) {
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    // The desktop entry and icon the desktop shows for the program's windows.
    App::setDesktopFileName(QStringLiteral("de.kavelo.KAVELO"));
    App app(argc, argv);
    App::setWindowIcon(bilder::programmsymbol());
    anwendung::lade_qt_uebersetzung(app);
    anwendung::Meldungen_qt meldungsdienst;
    meldungen::installieren(&meldungsdienst);
    anwendung::Schluesselbund_qt schluesselbund;
    schluesselbund::installieren(&schluesselbund);
    const int code = app.starten();
    schluesselbund::installieren(nullptr);
    meldungen::installieren(nullptr);
    // The quit road has saved what there was to save: the loaded years' records go with the
    // process, not one by one.
    for (auto& jahr : Felder_dim::haushalts_daten)
        static_cast<void>(jahr.release());
    return code;
}
