/*
 * Puts a content widget under the running menu bar, if there is one, and makes the window taller
 * by the bar's size hint, so that the content keeps the requested height.
 */
#include "ui/app/fenster_inhalt.h"

#include "ui/app/app.h"
#include "ui/app/menue.h"

#include <QVBoxLayout>

namespace fenster_inhalt {

QWidget* anlegen(QWidget* fenster, int breite, int hoehe)
{
    auto* inhalt = new QWidget(fenster);
    inhalt->resize(breite, hoehe);
    auto* v = new QVBoxLayout(fenster);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    if (Menu* m = App::menue_leiste())
        v->setMenuBar(m->menueleiste(fenster));
    v->addWidget(inhalt);
    fenster->resize(breite, hoehe + (v->menuBar() ? v->menuBar()->sizeHint().height() : 0));
    return inhalt;
}

} // namespace fenster_inhalt
