#pragma once
// A table cell edited as a user does it: double-clicked, its text replaced by the keys, ended
// with Return; and the editor the table has open.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace zelle_tippen {

// The editor of the cell being edited, once the table has opened it (waits a little for it).
inline QLineEdit* offener_editor(QTableWidget* tabelle)
{
    const auto editor = [tabelle] {
        auto* feld = qobject_cast<QLineEdit*>(tabelle->indexWidget(tabelle->currentIndex()));
        return feld && feld->isVisible() ? feld : nullptr;
    };
    for (int i = 0; i < 50 && !editor(); ++i)
        QTest::qWait(5);
    return editor();
}

inline void tippen(QTableWidget* tabelle, int zeile, int spalte, const QString& text)
{
    const QPoint p = tabelle->visualItemRect(tabelle->item(zeile, spalte)).center();
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, p);
    QLineEdit* feld = offener_editor(tabelle);
    if (!feld)
        return;
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace zelle_tippen
