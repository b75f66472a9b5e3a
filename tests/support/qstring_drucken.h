#pragma once
// Readable failure messages for Qt texts in every test file (included by the build).
#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << "QByteArray(\"" << bytes.toStdString() << "\")";
}
