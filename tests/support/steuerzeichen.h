#pragma once
// Control characters of the year file and the import fields, shared by the test files. Test files
// are compiled in bundles, so each takes them by a using-declaration instead of its own copy.
#include <QChar>
#include <QString>

namespace steuerzeichen {
inline const QChar k_soh(1);
inline const QChar k_stx(2);
inline const QChar bel(7);
inline const QChar k_bs(8);
inline const QChar k_tab(9);
inline const QChar tab(9);
inline const QChar T(9);

namespace als_text {
inline const QString tab = QStringLiteral("\t");
inline const QString T = QString(QChar(9));
} // namespace als_text
} // namespace steuerzeichen
