/*
 * Passes progress calls on to the shared save window and the application's pointer; only showing
 * fetches that window unconditionally, while maximum, value, text and closing do nothing unless it
 * is open.
 */
#include "ui/app/fortschritt_qt.h"

#include "ui/app/speicher_anzeige.h"

#include <QApplication>
#include <QCursor>

namespace anwendung {

void Fortschritt_qt::speicher_anzeige_zeigen()
{
    speicher_anzeige* f = speicher_anzeige::instanz();
    f->show();
    // Paints at once instead of waiting for the event loop, which may not run during the work.
    f->repaint();
}

void Fortschritt_qt::speicher_anzeige_maximum(int maximum)
{
    if (speicher_anzeige::offen())
        speicher_anzeige::instanz()->maximum(maximum);
}

void Fortschritt_qt::speicher_anzeige_wert(int wert)
{
    if (speicher_anzeige::offen())
        speicher_anzeige::instanz()->wert(wert);
}

void Fortschritt_qt::speicher_anzeige_text(const QString& teil)
{
    if (speicher_anzeige::offen())
        speicher_anzeige::instanz()->text(teil);
}

void Fortschritt_qt::speicher_anzeige_schliessen()
{
    if (speicher_anzeige::offen())
        speicher_anzeige::instanz()->close();
}

void Fortschritt_qt::warte_zeiger(bool an)
{
    // Qt stacks override cursors, so each true needs its own false; a surplus false does nothing.
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace anwendung
