#include "ui/fenster/zellen_bearbeitung.h"

#include <QPersistentModelIndex>
#include <QTableWidget>
#include <QTimer>

namespace zellen_bearbeitung {

void wieder_oeffnen(QTableWidget* tabelle, int zeile, int spalte)
{
    const QTableWidgetItem* zelle = tabelle->item(zeile, spalte);
    if (!zelle)
        return;
    const QPersistentModelIndex ort(tabelle->model()->index(zeile, spalte));
    const QString text = zelle->text();
    QTimer::singleShot(0, tabelle, [tabelle, ort, text] {
        if (!ort.isValid() || ort.data().toString() != text)
            return;
        QTableWidgetItem* item = tabelle->item(ort.row(), ort.column());
        if (!item || !(item->flags() & Qt::ItemIsEditable))
            return;
        tabelle->setCurrentItem(item);
        tabelle->setFocus(Qt::OtherFocusReason);
        tabelle->editItem(item);
    });
}

} // namespace zellen_bearbeitung
