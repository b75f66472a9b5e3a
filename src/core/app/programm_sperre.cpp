#include "core/app/programm_sperre.h"

#include <QDir>
#include <QStandardPaths>

QString Programm_sperre::standard_ordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Programm_sperre::Ergebnis Programm_sperre::nehmen(const QString& ordner)
{
    const QString pfad = ordner.isEmpty() ? standard_ordner() : ordner;
    if (pfad.isEmpty() || !QDir().mkpath(pfad))
        return Ergebnis::Fehler;
    sperre_ = std::make_unique<QLockFile>(QDir(pfad).filePath(QStringLiteral("kavelo.lock")));
    // Never stale by age; a lock whose program has ended is recognised by its process.
    sperre_->setStaleLockTime(0);
    if (sperre_->tryLock(0))
        return Ergebnis::Genommen;
    return sperre_->error() == QLockFile::LockFailedError ? Ergebnis::Laeuft_schon : Ergebnis::Fehler;
}
