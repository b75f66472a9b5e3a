#pragma once
// The font of the booking lists and their column-width texts ("69,104,0": pixels, "%" of the
// list's width, 0 hides the column).
#include "ui/app/fenster_einpassen.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

namespace listen_spalten {

// The named font where it exists; "system" the desktop's standard font; any other missing one,
// such as "Monaco", the desktop's fixed-width font.
inline QFont listen_font(const QString& name, int groesse)
{
    QFont f = name.trimmed().compare(QLatin1String("system"), Qt::CaseInsensitive) == 0
                  ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
              : QFontDatabase::hasFamily(name) ? QFont(name)
                                               : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The layout's sizes are screen pixels (points at 72 dpi).
    f.setPixelSize(groesse > 0 ? groesse : 10);
    return f;
}

inline int text_breite(const QString& text, const QString& font, int groesse)
{
    return QFontMetrics(listen_font(font, groesse)).horizontalAdvance(text);
}

inline void spalten_setzen(QTreeWidget* liste, const QString& spalten)
{
    const QStringList teile = spalten.split(QLatin1Char(','));
    const int breite = liste->viewport()->width() > 0 ? liste->viewport()->width() : liste->width();
    for (int i = 0; i < liste->columnCount(); ++i) {
        const QString t = teile.value(i).trimmed();
        int w = t.endsWith(QLatin1Char('%')) ? breite * t.chopped(1).toInt() / 100 : t.toInt();
        if (w <= 0) {
            liste->setColumnHidden(i, true);
            continue;
        }
        liste->setColumnHidden(i, false);
        liste->setColumnWidth(i, w);
    }
    // No heading narrower than its text.
    fenster_einpassen::kopf_einpassen(liste->header());
}

} // namespace listen_spalten
