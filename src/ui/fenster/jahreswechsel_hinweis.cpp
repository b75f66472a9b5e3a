#include "ui/fenster/jahreswechsel_hinweis.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace jahreswechsel_hinweis {
namespace {

void sagen(const QString& text_mit_titel, QWidget* fenster)
{
    const KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
    const QString text = text_mit_titel.arg(fenster ? fenster->windowTitle() : QString(),
                                            QString::number(jahr ? jahr->gueltiges_jahr : 0));
    // The application as context: the notice stands also when the window is gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { meldungen::meldung(text); });
}

} // namespace

void eingaben_verworfen(QWidget* fenster)
{
    sagen(allgemeine_text_definitionen::k_txt_jahreswechsel_eingaben_verworfen(), fenster);
}

void fenster_geschlossen(QWidget* fenster)
{
    sagen(allgemeine_text_definitionen::k_txt_jahreswechsel_fenster_geschlossen(), fenster);
}

int ebene() { return QThread::currentThread()->loopLevel(); }

void schliessen(QWidget* fenster, int eigene)
{
    if (!fenster)
        return;
    if (ebene() <= eigene) {
        fenster->close();
        return;
    }
    auto* warten = new QTimer(fenster);
    warten->setInterval(20);
    QObject::connect(warten, &QTimer::timeout, fenster, [warten, f = QPointer<QWidget>(fenster), eigene] {
        if (!f || ebene() > eigene)
            return;
        warten->stop();
        warten->deleteLater();
        f->close();
    });
    warten->start();
}

} // namespace jahreswechsel_hinweis
