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

// Of the older form, its base data (G line) naming another year than the file's: such a file
// is refused once its lines filled the set. Empty when the G line does not name jahr.
inline QByteArray mit_anderem_jahr(const QByteArray& bytes, int jahr, int anderes) {
    QByteArray alt = ohne_pruefzeilen(bytes);
    const qsizetype g = alt.indexOf("\rG\t");
    const QByteArray feld = "\t" + QByteArray::number(jahr) + "\t";
    const qsizetype stelle = g < 0 ? -1 : alt.indexOf(feld, g);
    if (stelle < 0) return {};
    return alt.replace(stelle, feld.size(), "\t" + QByteArray::number(anderes) + "\t");
}

inline QByteArray versiegelt(const QByteArray& bytes) {
    QByteArray neu = jahresdatei_pruefung::kopfzeile() + ohne_pruefzeilen(bytes);
    return neu + jahresdatei_pruefung::summenzeile(neu);
}

} // namespace jahresdatei_bytes
