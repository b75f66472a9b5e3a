/*
 * Draws grid lines on top of whatever a tree or table paints itself. A painter object, owned by
 * the list as a named child, filters the events of the viewport: it lets the list paint first,
 * then adds lines at the column and row edges it reads back from the view. Repeated calls to set
 * the styles find that same child again, change its two flags and ask for a repaint.
 */
#include "ui/fenster/listen_linien.h"

#include "core/base/felder_dim.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace listen_linien {

namespace {

// Paints the lines after the list has painted its viewport.
class Linien_maler : public QObject {
public:
    explicit Linien_maler(QAbstractItemView* liste) : QObject(liste), liste_(liste)
    {
        setObjectName(QStringLiteral("listen_linien"));
    }

    bool wagrecht = false;
    bool senkrecht = false;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || malt_ || o != liste_->viewport() || (!wagrecht && !senkrecht))
            return false;
        malt_ = true;
        // Sending the event again runs this filter a second time; malt_ lets that nested call
        // through to the list. Returning true below then keeps the list from painting once more
        // over the lines.
        QCoreApplication::sendEvent(o, e);
        malt_ = false;
        malen();
        return true;
    }

private:
    QHeaderView* spalten_kopf() const
    {
        if (auto* t = qobject_cast<QTreeView*>(liste_))
            return t->header();
        if (auto* t = qobject_cast<QTableView*>(liste_))
            return t->horizontalHeader();
        return nullptr;
    }

    void malen() const
    {
        QWidget* v = liste_->viewport();
        QHeaderView* kopf = spalten_kopf();
        // The right edges of the shown columns, in the order shown.
        QList<int> rechts;
        int x0 = 0;
        bool erste = true;
        if (kopf) {
            for (int i = 0; i < kopf->count(); ++i) {
                const int s = kopf->logicalIndex(i);
                if (kopf->isSectionHidden(s) || kopf->sectionSize(s) <= 0)
                    continue;
                const int links = kopf->sectionViewportPosition(s);
                if (erste)
                    x0 = links;
                erste = false;
                // The last pixel inside the column: one starting at 0 and 100 wide gives 99, so
                // the line width further down adds the 1 back.
                rechts << links + kopf->sectionSize(s) - 1;
            }
        }
        const int breite = rechts.isEmpty() ? v->width() : std::min(v->width(), rechts.last() + 1);
        // The lower edges of the rows in view.
        QList<int> unten;
        int y = 0;
        while (y < v->height()) {
            const QModelIndex i = liste_->indexAt(QPoint(x0 + 1, y));
            if (!i.isValid())
                break;
            const QRect r = liste_->visualRect(i);
            // Every pass must move y downwards; a rectangle ending above y would repeat the loop
            // forever.
            if (r.bottom() < y)
                break;
            unten << r.bottom();
            y = r.bottom() + 1;
        }
        if (unten.isEmpty())
            return;
        QPainter p(v);
        p.setPen(liste_->palette().color(QPalette::Mid));
        if (wagrecht)
            for (int u : unten)
                p.drawLine(0, u, breite - 1, u);
        // Vertical lines stop at the last row in view, leaving the empty area below it blank.
        if (senkrecht)
            for (int r : rechts)
                p.drawLine(r, 0, r, unten.last());
    }

    QAbstractItemView* liste_;
    bool malt_ = false;
};

} // namespace

void setzen(QAbstractItemView* liste, int wagrecht, int senkrecht)
{
    if (!liste)
        return;
    // The class has no Q_OBJECT macro, so the child is found by its name and its type checked with
    // dynamic_cast.
    auto* m = dynamic_cast<Linien_maler*>(
        liste->findChild<QObject*>(QStringLiteral("listen_linien"), Qt::FindDirectChildrenOnly));
    if (!m) {
        m = new Linien_maler(liste);
        liste->viewport()->installEventFilter(m);
    }
    m->wagrecht = wagrecht > 1;
    m->senkrecht = senkrecht > 1;
    // The lines are this routine's: a table draws none of its own.
    if (auto* t = qobject_cast<QTableView*>(liste))
        t->setShowGrid(false);
    liste->viewport()->update();
}

void aus_einstellungen(QAbstractItemView* liste)
{
    setzen(liste, Felder_dim::wagrechte_linien, Felder_dim::senkrechte_linien);
}

} // namespace listen_linien
