#pragma once
// The contents the test clipboard owner (kavelo_ablage_besitzer) offers, by their --art.
#include <QString>
#include <QStringView>

namespace ablage_inhalt {

inline QString text() { return QStringLiteral("Überweisung an Müller"); }
inline QString html() { return QStringLiteral("<b>Überweisung</b> an <i>Müller</i>"); }
// 20000 lines, about 1 MiB.
inline QString lang()
{
    QString t;
    t.reserve(20000 * 40);
    for (int i = 1; i <= 20000; ++i)
        t += QStringLiteral("Zeile %1 %2 …\n").arg(i, 5, 10, QLatin1Char('0')).arg(text());
    return t;
}

// The plain text a content offers: none for "leer", "nichts" and "bild".
inline QString klartext(QStringView art)
{
    if (art == u"text" || art == u"rich")
        return text();
    if (art == u"lang")
        return lang();
    return {};
}

} // namespace ablage_inhalt
