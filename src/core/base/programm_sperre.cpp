#include "core/base/programm_sperre.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Never destroyed: static locks are released after other statics are gone.
QStringList& gesperrte_ordner()
{
    static auto* ordner = new QStringList;
    return *ordner;
}

QString kanonisch(const QString& ordner) { return QDir(ordner).canonicalPath(); }

} // namespace

Programm_sperre::~Programm_sperre()
{
    if (!ordner_.isEmpty()) gesperrte_ordner().removeOne(ordner_);
}

bool Programm_sperre::haelt(const QString& ordner)
{
    const QString k = kanonisch(ordner);
    return !k.isEmpty() && gesperrte_ordner().contains(k);
}

QString Programm_sperre::standard_ordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Programm_sperre::Ergebnis Programm_sperre::nehmen(const QString& ordner)
{
    const QString pfad = ordner.isEmpty() ? standard_ordner() : ordner;
    if (pfad.isEmpty() || !QDir().mkpath(pfad))
        return Ergebnis::Fehler;
    if (!ordner_.isEmpty()) {
        gesperrte_ordner().removeOne(ordner_);
        ordner_.clear();
    }
    sperre_ = std::make_unique<QLockFile>(QDir(pfad).filePath(QStringLiteral("kavelo.lock")));
    // Never stale by age; a lock whose program has ended is recognised by its process.
    sperre_->setStaleLockTime(0);
    if (sperre_->tryLock(0)) {
        if (!ordner_.isEmpty()) gesperrte_ordner().removeOne(ordner_);
        ordner_ = kanonisch(pfad);
        gesperrte_ordner().append(ordner_);
        return Ergebnis::Genommen;
    }
    return sperre_->error() == QLockFile::LockFailedError ? Ergebnis::Laeuft_schon : Ergebnis::Fehler;
}
