/*
 * Fills static function hooks of the import core and of several windows, and empties them again.
 * Through them the core reaches two Qt dialogs: one returns the chosen file as a string, the other
 * opens the field assignment window and waits in a nested event loop for its result. The remaining
 * hooks hand imports and the quit question to the core or the review window. With the run hook
 * empty, the review window starts no import.
 */
#include "ui/import/import_dialoge_qt.h"

#include "core/app/programm_ende.h"
#include "core/import/import_lauf.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_zuordnung.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/portfolio/aktien_eingabe.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace import_dialoge_qt {
namespace {

QString datei_waehlen()
{
    return importformat_festlegen::datei_waehlen ? importformat_festlegen::datei_waehlen(QApplication::activeWindow())
                                                 : QString();
}

// A window of its own in share-price mode; the caller waits until it has closed.
std::optional<Formatzuordnung::Ergebnis> kursformat_festlegen()
{
    std::optional<Formatzuordnung::Ergebnis> ergebnis;
    QPointer<importformat_festlegen> f = importformat_festlegen::neues_fenster();
    f->schalter = Formatzuordnung::k_aktienkurse;
    // Qt applies a changed modality only to a window shown afterwards, hence hide, set, show.
    f->hide();
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
    QEventLoop warten;
    QObject::connect(f, &importformat_festlegen::uebernommen, &warten,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    // Closing without uebernommen also ends the loop this way; ergebnis is then still empty, which
    // tells the caller that no format was chosen.
    QObject::connect(f, &QObject::destroyed, &warten, &QEventLoop::quit);
    // If the window is already gone, destroyed will not come again and the loop would never quit;
    // the QPointer is null then.
    if (f)
        warten.exec();
    return ergebnis;
}

} // namespace

void installieren()
{
    Importverarbeitung::importdatei_waehlen = &datei_waehlen;
    Importverarbeitung::kursformat_festlegen = &kursformat_festlegen;
    aktien_eingabe::kurs_import = [] { return Importverarbeitung::importieren(Importverarbeitung::k_kurs_import); };
    // The review window passes the text the field assignment window read (already decoded),
    // or nothing when the driver is to ask for the file.
    ImportZuordnung::import_lauf = [](int format_index, const QString& text) {
        return text.isEmpty() ? Importverarbeitung::importieren(format_index)
                              : Importverarbeitung::importieren_dekodiert(format_index, text);
    };
    im_exportauswahl::buchungs_import = &ImportZuordnung::import_starten;
    importformat_festlegen::buchungen_uebernehmen = &ImportZuordnung::format_uebernehmen;
    Programm_ende::fenster_fragen_setzen(&ImportZuordnung::beenden_erlaubt);
}

void entfernen()
{
    Importverarbeitung::importdatei_waehlen = {};
    Importverarbeitung::kursformat_festlegen = {};
    aktien_eingabe::kurs_import = {};
    ImportZuordnung::import_lauf = {};
    im_exportauswahl::buchungs_import = {};
    importformat_festlegen::buchungen_uebernehmen = {};
    Programm_ende::fenster_fragen_setzen({});
}

} // namespace import_dialoge_qt
