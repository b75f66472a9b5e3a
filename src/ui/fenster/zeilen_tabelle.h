#pragma once
// A table read row by row, one line each: Home and End go to its first and last row; a text
// wider than its cell ends with the ellipsis, not at a word.
#include <QTableView>

class Zeilen_tabelle : public QTableView {
public:
    explicit Zeilen_tabelle(QWidget* eltern = nullptr) : QTableView(eltern) { setWordWrap(false); }

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override
    {
        if (aktion == MoveHome || aktion == MoveEnd)
            tasten |= Qt::ControlModifier;
        return QTableView::moveCursor(aktion, tasten);
    }
};
