#pragma once
// Year-file bytes for tests that change a saved file: without its check lines (as an older
// program wrote it), or sealed again with check lines that match the changed bytes.
#include "core/model/jahresdatei_pruefung.h"

#include <QByteArray>

namespace jahresdatei_bytes {

inline QByteArray ohne_pruefzeilen(QByteArray bytes) {
    const QByteArray kopf = jahresdatei_pruefung::kopfzeile();
    if (bytes.startsWith(kopf)) bytes.remove(0, kopf.size());
    const qsizetype letzte = bytes.lastIndexOf("\rT\tSUMME\t");
    if (letzte >= 0) bytes.truncate(letzte + 1);
    else if (bytes.startsWith("T\tSUMME\t")) bytes.clear();
    return bytes;
}

inline QByteArray versiegelt(const QByteArray& bytes) {
    QByteArray neu = jahresdatei_pruefung::kopfzeile() + ohne_pruefzeilen(bytes);
    return neu + jahresdatei_pruefung::summenzeile(neu);
}

} // namespace jahresdatei_bytes
