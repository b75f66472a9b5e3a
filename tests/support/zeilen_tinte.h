#pragma once
// The cells of a list whose text, drawn centred in its row as the style draws it, reaches beyond
// the row: the dots of a capital umlaut above it, a descender below it.
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStringList>

namespace zeilen_tinte {

inline QStringList beschnitten(const QAbstractItemView* liste, int spalte)
{
    QStringList raus;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        const QModelIndex i = m->index(z, spalte);
        const QString text = i.data().toString();
        const QRect zelle = liste->visualRect(i);
        if (text.isEmpty() || !zelle.isValid())
            continue;
        const QVariant f = i.data(Qt::FontRole);
        const QFontMetrics fm(f.canConvert<QFont>() ? f.value<QFont>() : liste->font());
        const int zeile = fm.ascent() + fm.descent();
        const int grundlinie = zelle.top() + (zelle.height() - zeile) / 2 + fm.ascent();
        const QRect tinte = fm.boundingRect(text).translated(0, grundlinie);
        if (tinte.top() < zelle.top() || tinte.bottom() > zelle.bottom())
            raus << QStringLiteral("%1 (Zeile %2..%3, Schrift %4..%5)")
                        .arg(text)
                        .arg(zelle.top())
                        .arg(zelle.bottom())
                        .arg(tinte.top())
                        .arg(tinte.bottom());
    }
    return raus;
}

} // namespace zeilen_tinte
