#pragma once
// Which grid lines a shown list draws, read from its rendered rows: a line is a stroke of one
// colour, other than the cell's background, along the whole lower edge of a row (in its first
// shown column) or along the whole right edge of that column (beside the row). The row is the
// first one that is neither current nor selected.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace listen_linien_pruefung {

struct Linien {
    bool wagrecht = false;
    bool senkrecht = false;
};

inline QHeaderView* spalten_kopf(QAbstractItemView* liste)
{
    if (auto* t = qobject_cast<QTreeView*>(liste))
        return t->header();
    if (auto* t = qobject_cast<QTableView*>(liste))
        return t->horizontalHeader();
    return nullptr;
}

// A stroke from a to b (one of them fixed) within the band of one pixel either side.
inline bool strich(const QImage& bild, QPoint a, QPoint b, QColor grund)
{
    const bool waagrecht = a.y() == b.y();
    for (int d = -1; d <= 1; ++d) {
        const QPoint v = waagrecht ? QPoint(0, d) : QPoint(d, 0);
        const QColor c = bild.pixelColor(a + v);
        if (c == grund)
            continue;
        bool gleich = true;
        for (QPoint p = a + v; gleich && (waagrecht ? p.x() <= b.x() : p.y() <= b.y());
             p += waagrecht ? QPoint(1, 0) : QPoint(0, 1))
            gleich = bild.pixelColor(p) == c;
        if (gleich)
            return true;
    }
    return false;
}

// The list must be shown and hold a row.
inline Linien gezeigt(QAbstractItemView* liste)
{
    Linien l;
    QHeaderView* kopf = spalten_kopf(liste);
    if (!kopf || !liste->model() || liste->model()->rowCount() == 0)
        return l;
    int spalte = -1;
    for (int i = 0; i < kopf->count() && spalte < 0; ++i)
        if (!kopf->isSectionHidden(kopf->logicalIndex(i)) && kopf->sectionSize(kopf->logicalIndex(i)) > 8)
            spalte = kopf->logicalIndex(i);
    if (spalte < 0)
        return l;
    // A row without the frame of the current row and without selection.
    int zeile = 0;
    while (zeile + 1 < liste->model()->rowCount()
           && (zeile == liste->currentIndex().row() || liste->selectionModel()->isRowSelected(zeile)))
        ++zeile;
    const QRect zelle = liste->visualRect(liste->model()->index(zeile, spalte));
    const int links = kopf->sectionViewportPosition(spalte);
    const int rechts = links + kopf->sectionSize(spalte) - 1;
    const QImage bild = liste->viewport()->grab().toImage();
    // Above the text and away from a check box at the cell's left.
    const QColor grund = bild.pixelColor(rechts - 3, zelle.top() + 1);
    l.wagrecht = strich(bild, QPoint(links + 3, zelle.bottom()), QPoint(rechts - 3, zelle.bottom()), grund);
    l.senkrecht = strich(bild, QPoint(rechts, zelle.top() + 3), QPoint(rechts, zelle.bottom() - 3), grund);
    return l;
}

// The list shows exactly these lines.
inline testing::AssertionResult zeigt(QAbstractItemView* liste, bool wagrecht, bool senkrecht)
{
    const Linien l = gezeigt(liste);
    if (l.wagrecht == wagrecht && l.senkrecht == senkrecht)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "horizontal " << l.wagrecht << ", vertical " << l.senkrecht;
}

// The choices of the preferences' line pop-up and the lines each one shows.
struct Wahl {
    int zeile;
    bool wagrecht, senkrecht;
};
inline constexpr Wahl k_wahlen[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};

} // namespace listen_linien_pruefung
