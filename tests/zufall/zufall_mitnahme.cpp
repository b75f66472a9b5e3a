#include "zufall/zufall_mitnahme.h"

#include "core/base/startvermerk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace zufall::mitnahme {

QString legen(const QString& jahresdatei) {
    const QString kopie = jahresdatei + QLatin1String(startvermerk::k_endung_dieser_lauf);
    QFile::remove(kopie);
    QFile::copy(jahresdatei, kopie);
    return QFileInfo(kopie).fileName();
}

int pruefen(const QString& name, const QString& alter_ordner, const QString& neuer_ordner, const QString& einstellungsordner) {
    const QString alt = QDir(alter_ordner).absoluteFilePath(name), neu = QDir(neuer_ordner).absoluteFilePath(name);
    const bool umgezogen = QFileInfo(einstellungsordner) == QFileInfo(neuer_ordner);
    QStringList falsch;
    if (umgezogen && !QFileInfo(neu).isFile())
        falsch << QStringLiteral("der Umzug nach %1 liess %2 im alten Ordner %3 zurück").arg(neuer_ordner, name, alter_ordner);
    if (!umgezogen && !QFileInfo(alt).isFile())
        falsch << QStringLiteral("%1 fehlt im Ordner %2, in dem das Programm blieb").arg(name, alter_ordner);
    std::printf("ZUFALL-HINWEIS: die Kopie %s neben dem Jahr, %s\n", qPrintable(name),
                umgezogen ? "umgezogen in den neuen Ordner" : "der Ordner nicht gewechselt");
    for (const QString& f : falsch)
        std::printf("ZUFALL-MITNAHME: %s\n", qPrintable(f));
    std::fflush(stdout);
    QFile::remove(alt);
    QFile::remove(neu);
    return static_cast<int>(falsch.size());
}

int spaeter_pruefen(const QString& datei, const QByteArray& bytes, const QString& neuer_ordner, const QString& einstellungsordner) {
    QStringList falsch;
    if (QFileInfo(einstellungsordner) == QFileInfo(neuer_ordner))
        falsch << QStringLiteral("der Umzug nach %1 ging durch, obwohl dort das spätere Jahr %2 liegt")
                      .arg(neuer_ordner, QFileInfo(datei).fileName());
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes)
        falsch << QStringLiteral("das spätere Jahr %1 im Ordner %2 ist nicht mehr, wie es war").arg(QFileInfo(datei).fileName(), neuer_ordner);
    std::printf("ZUFALL-HINWEIS: der Umzug in einen Ordner mit dem späteren Jahr %s: %s\n", qPrintable(QFileInfo(datei).fileName()),
                falsch.isEmpty() ? "abgelehnt" : "nicht abgelehnt");
    for (const QString& s : falsch)
        std::printf("ZUFALL-UMZUG: %s\n", qPrintable(s));
    std::fflush(stdout);
    return static_cast<int>(falsch.size());
}

} // namespace zufall::mitnahme
