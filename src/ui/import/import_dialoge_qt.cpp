#include "ui/import/import_dialoge_qt.h"

#include "core/import/import_lauf.h"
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
    f->hide();
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
    QEventLoop warten;
    QObject::connect(f, &importformat_festlegen::uebernommen, &warten,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    QObject::connect(f, &QObject::destroyed, &warten, &QEventLoop::quit);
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
}

void entfernen()
{
    Importverarbeitung::importdatei_waehlen = {};
    Importverarbeitung::kursformat_festlegen = {};
    aktien_eingabe::kurs_import = {};
}

} // namespace import_dialoge_qt
