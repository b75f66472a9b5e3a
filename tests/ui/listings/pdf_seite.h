#pragma once
// The page size a PDF file gives its first page, in points; empty when it names none.
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace pdf_seite {

inline QSizeF groesse(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                          .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

} // namespace pdf_seite
