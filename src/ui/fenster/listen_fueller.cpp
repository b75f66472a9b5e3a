/*
 * Fills pop-ups and list boxes from computed rows, replacing what they held, and sets the check
 * marks of a whole column. A row's optional number is kept as user-role data beside its text.
 */
#include "ui/fenster/listen_fueller.h"

#include "core/program/dienstprogramme_listen.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace Dienstprogramme {

void pop_up_belegen(int art, int, int modus, KAVELO_daten& daten, QComboBox* pop_up) {
    if (!pop_up) return;
    pop_up->clear();
    for (const Listen_zeile& z : pop_up_zeilen(art, modus, daten))
        pop_up->addItem(z.text, z.nummer ? QVariant(*z.nummer) : QVariant());
    if (pop_up->count() > 0) pop_up->setCurrentIndex(0);
}

void list_box_belegen(int art, int, int modus, KAVELO_daten& daten, QTreeWidget* liste) {
    if (!liste) return;
    liste->clear();
    for (const Listen_zeile& z : list_box_zeilen(art, modus, daten)) {
        auto* zeile = new QTreeWidgetItem(liste, QStringList{z.text});
        // Without a number the role stays unset, which tells such a row from one numbered 0.
        if (z.nummer) zeile->setData(0, Qt::UserRole, *z.nummer);
    }
}

void Alle_checkboxen_bearbeiten(QTreeWidget* liste, int spalte, int zellen_typ, bool haken) {
    if (!liste || spalte < 0) return;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* zeile = liste->topLevelItem(i);
        // The checkbox type gives a cell its box, another type from 0 up removes it, and other
        // negative types leave the cell as it is.
        if (zellen_typ == k_zelle_checkbox) {
            zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
            if (!zeile->data(spalte, Qt::CheckStateRole).isValid()) zeile->setCheckState(spalte, Qt::Unchecked);
        } else if (zellen_typ >= 0) {
            zeile->setData(spalte, Qt::CheckStateRole, QVariant());
        }
        // Setting a state on a cell without one would make a box appear, so only cells that have a
        // box follow haken.
        if (zeile->data(spalte, Qt::CheckStateRole).isValid())
            zeile->setCheckState(spalte, haken ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace Dienstprogramme
