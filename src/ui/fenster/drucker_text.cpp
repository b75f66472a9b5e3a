/*
 * Draws one table column with the painter's current font, which therefore has to be set before the
 * call.
 */
#include "ui/fenster/drucker_text.h"

#include "core/base/dienstprogramme_werkzeuge.h"

#include <QFontMetrics>
#include <QPainter>

namespace Dienstprogramme {

int text_auf_drucker(QPainter& g, int x, int y, int spalten_breite, int umbruch_breite, const QString& text,
                     int modus, int abstand) {
    const QFontMetrics metrik = g.fontMetrics();
    const Spaltentext s = spalte_einpassen(text, x, spalten_breite, modus,
                                           [&metrik](const QString& t) { return metrik.horizontalAdvance(t); });
    if (umbruch_breite > 0) {
        // drawText() takes a rectangle's top here, not a baseline: starting one ascent higher puts
        // the first line's baseline on y.
        const QRect rahmen(s.x, y - metrik.ascent(), umbruch_breite, 1 << 20);
        g.drawText(rahmen, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s.text);
    } else {
        g.drawText(QPoint(s.x, y), s.text);
    }
    // Counts from x, not from the shifted s.x: 100 with width 80 and gap 5 gives 185.
    return x + spalten_breite + abstand;
}

} // namespace Dienstprogramme
