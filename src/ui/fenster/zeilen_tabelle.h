#pragma once
// A table read row by row: Home and End go to its first and last row.
#include <QTableView>

class Zeilen_tabelle : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override
    {
        if (aktion == MoveHome || aktion == MoveEnd)
            tasten |= Qt::ControlModifier;
        return QTableView::moveCursor(aktion, tasten);
    }
};
