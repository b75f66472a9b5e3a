#include "ui/fenster/fenster_inhalt.h"

#include "ui/fenster/fenster_menue.h"

#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace fenster_inhalt {

namespace {

// The bar above the content; the window grows by the bar's height, and to the bar's width.
void rahmen(QWidget* fenster, QWidget* inhalt, QSize basis)
{
    auto* v = new QVBoxLayout(fenster);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    if (Fenster_menue* m = Fenster_menue::aktuell())
        v->setMenuBar(m->menueleiste(fenster));
    v->addWidget(inhalt);
    // A window narrower than its bar grows to the bar's width: every menu stands in the bar,
    // none behind its extension button; the content keeps its place at the left.
    QMenuBar* bar = v->menuBar() ? qobject_cast<QMenuBar*>(v->menuBar()) : nullptr;
    const int breite = std::max(basis.width(), bar ? bar->sizeHint().width() : 0);
    const int leiste = bar ? std::max(bar->sizeHint().height(), bar->heightForWidth(breite)) : 0;
    const QSize gesamt(breite, basis.height() + leiste);
    if (fenster->minimumSize() == fenster->maximumSize())
        fenster->setFixedSize(gesamt);
    else
        fenster->resize(gesamt);
}

} // namespace

QWidget* anlegen(QWidget* fenster, int breite, int hoehe)
{
    auto* inhalt = new QWidget(fenster);
    inhalt->resize(breite, hoehe);
    rahmen(fenster, inhalt, QSize(breite, hoehe));
    return inhalt;
}

QWidget* leiste_einsetzen(QWidget* fenster)
{
    if (!Fenster_menue::aktuell() || fenster->layout())
        return nullptr;
    const QSize basis = fenster->size();
    QPointer<QWidget> fokus = fenster->focusWidget();
    auto* inhalt = new QWidget(fenster);
    inhalt->resize(basis);
    const QObjectList kinder = fenster->children();
    for (QObject* o : kinder) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == inhalt || w->isWindow())
            continue;
        const bool versteckt = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect g = w->geometry();
        w->setParent(inhalt);
        w->setGeometry(g);
        if (!versteckt)
            w->show();
    }
    rahmen(fenster, inhalt, basis);
    if (fokus)
        fokus->setFocus();
    return inhalt;
}

} // namespace fenster_inhalt
