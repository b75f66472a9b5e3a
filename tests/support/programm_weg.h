#pragma once
// The quit road as the user takes it, "Speichern" when asked; then the program is gone with
// its windows and everything it held in memory, as after the end of the process.
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "support/meldungen_fake.h"

#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace programm_weg {

inline void beenden(Meldungen_fake& meldungen)
{
    meldungen.antworten = {meldungen::Antwort::Ok};
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
}

inline void weg()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus go with their owner: the application's with the application object, a
        // window's with the window; so do a pop-up's list and every window with a parent.
        if (!qobject_cast<QMenu*>(w) && !w->parentWidget())
            fenster << w;
    }
    for (const QPointer<QWidget>& w : fenster)
        delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    programmzustand::zuruecksetzen();
    Felder_dim::datumf.reset();
}

} // namespace programm_weg
