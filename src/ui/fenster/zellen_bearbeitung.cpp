/*
 * Puts a table cell back into edit mode through a zero-delay timer instead of a direct call. Since
 * the event loop runs in between, the window, the cell's place and its text are checked once when
 * the request is made and again when the timer fires. abweisen first runs a callback and then
 * takes the same path.
 */
#include "ui/fenster/zellen_bearbeitung.h"

#include "ui/fenster/fenster_schale.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

namespace zellen_bearbeitung {

namespace {

bool steht(const QTableWidget* tabelle)
{
    const QWidget* fenster = tabelle->window();
    return fenster->isVisible() && !Fenster_schale::im_abbau(fenster);
}

} // namespace

void wieder_oeffnen(QTableWidget* tabelle, int zeile, int spalte)
{
    if (!tabelle || !steht(tabelle))
        return;
    const QTableWidgetItem* zelle = tabelle->item(zeile, spalte);
    if (!zelle)
        return;
    // A persistent index follows its cell when rows are inserted or removed, so ort.row() may
    // later differ from zeile.
    const QPersistentModelIndex ort(tabelle->model()->index(zeile, spalte));
    const QString text = zelle->text();
    // The table is the timer's context object, so destroying it drops the pending call and the
    // captured raw pointer is never used afterwards.
    QTimer::singleShot(0, tabelle, [tabelle, ort, text] {
        if (!steht(tabelle) || !ort.isValid() || ort.data().toString() != text)
            return;
        QTableWidgetItem* item = tabelle->item(ort.row(), ort.column());
        if (!item || !(item->flags() & Qt::ItemIsEditable))
            return;
        tabelle->setCurrentItem(item);
        tabelle->setFocus(Qt::OtherFocusReason);
        tabelle->editItem(item);
    });
}

void abweisen(QTableWidget* tabelle, int zeile, int spalte, const std::function<void()>& sagen)
{
    // If the table is destroyed while sagen runs, noch turns null and wieder_oeffnen returns at
    // once.
    const QPointer<QTableWidget> noch(tabelle);
    sagen();
    wieder_oeffnen(noch, zeile, spalte);
}

} // namespace zellen_bearbeitung
