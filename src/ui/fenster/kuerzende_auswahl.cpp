/*
 * Paints the box from a temporary style option that carries the shortened text, so the items and
 * currentText stay whole.
 */
#include "ui/fenster/kuerzende_auswahl.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

QString Kuerzende_auswahl::angezeigter_text() const
{
    QStyleOptionComboBox o;
    initStyleOption(&o);
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    // Measured against the style's edit field, not the whole widget; text that fits comes back
    // unchanged.
    return fontMetrics().elidedText(o.currentText, Qt::ElideRight, feld.width());
}

void Kuerzende_auswahl::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox o;
    initStyleOption(&o);
    o.currentText = angezeigter_text();
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    p.drawControl(QStyle::CE_ComboBoxLabel, o);
}
