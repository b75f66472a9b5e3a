/*
 * Loads the pictures by file name from the folders of ressourcen_ordner() and keeps them in a map
 * for later requests.
 */
#include "ui/fenster/bilder.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace bilder {
namespace {

QString& eigener_ordner()
{
    static QString o;
    return o;
}

std::map<QString, QPixmap>& gehalten()
{
    static std::map<QString, QPixmap> m;
    return m;
}

QPixmap bild(const QString& datei)
{
    auto& m = gehalten();
    if (const auto it = m.find(datei); it != m.end())
        return it->second;
    for (const QString& ordner : ressourcen_ordner()) {
        const QString pfad = QDir(ordner).filePath(datei);
        if (!QFileInfo(pfad).isFile())
            continue;
        QPixmap p;
        if (p.load(pfad)) {
            // Only a loaded picture is kept; a failed one leaves no entry, which is why the next
            // request searches again.
            m[datei] = p;
            return p;
        }
    }
    return QPixmap();
}

} // namespace

QStringList ressourcen_ordner()
{
    // A folder that was set replaces the built-in pictures entirely: a file missing there is not
    // looked for in the program.
    if (!eigener_ordner().isEmpty())
        return {eigener_ordner()};
    return {QStringLiteral(":/bilder")};
}

QIcon programmsymbol()
{
    QIcon symbol;
    for (const int groesse : {48, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/%1x%1/apps/de.kavelo.KAVELO.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}

// Pictures already kept stay in use after a change of folder until vergessen() empties the map.
void ordner_setzen(const QString& ordner) { eigener_ordner() = ordner; }
void vergessen() { gehalten().clear(); }

QPixmap neues_bild_fuer_Startw() { return bild(QStringLiteral("neues_bild_fuer_Startw.png")); }
QPixmap ZaderirI128x128() { return bild(QStringLiteral("ZaderirI128x128.jpg")); }
QPixmap kaveloicon_128x128() { return bild(QStringLiteral("kaveloicon_128x128.jpg")); }
QPixmap Stop() { return bild(QStringLiteral("Stop.jpg")); }

} // namespace bilder
