/*
 * Copies the headings and top-level rows of a tree widget into plain strings, in list order; child
 * items are not visited.
 */
#include "ui/fenster/listbox_inhalt_qt.h"

#include <QTreeWidget>

Listbox_inhalt listbox_inhalt(const QTreeWidget* liste)
{
    Listbox_inhalt inhalt;
    const int spalten = liste->columnCount();
    const QTreeWidgetItem* kopf = liste->headerItem();
    for (int c = 0; c < spalten; ++c)
        inhalt.koepfe << (kopf ? kopf->text(c) : QString());
    inhalt.zeilen.reserve(static_cast<std::size_t>(liste->topLevelItemCount()));
    for (int r = 0; r < liste->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* z = liste->topLevelItem(r);
        QStringList zellen;
        // A column the item has no text for gives an empty cell, so cells stay aligned with the
        // headings.
        for (int c = 0; c < spalten; ++c)
            zellen << z->text(c);
        inhalt.zeilen.push_back(zellen);
    }
    return inhalt;
}
