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

Programm_sperre::~Programm_sperre() { freigeben(); }

void Programm_sperre::freigeben()
{
    if (!ordner_.isEmpty()) gesperrte_ordner().removeOne(ordner_);
    ordner_.clear();
    sperre_.reset();
}

bool Programm_sperre::ist_ordner(const QString& ordner) const
{
    const QString k = kanonisch(ordner);
    return gehalten() && !k.isEmpty() && k == ordner_;
}

void Programm_sperre::uebernehmen(Programm_sperre& andere)
{
    if (&andere == this) return;
    freigeben();
    sperre_ = std::move(andere.sperre_);
    ordner_ = andere.ordner_;
    andere.ordner_.clear();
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
    if (ist_ordner(pfad))
        return Ergebnis::Genommen;
    // The program's own folder as its data folder: the program's lock, held here, is that
    // folder's (a second lock on the same file would find it taken).
    if (!ordner.isEmpty() && haelt(pfad) && kanonisch(pfad) == kanonisch(standard_ordner())) {
        freigeben();
        return Ergebnis::Genommen;
    }
    auto neu = std::make_unique<QLockFile>(QDir(pfad).filePath(QStringLiteral("kavelo.lock")));
    // Never stale by age; a lock whose program has ended is recognised by its process.
    neu->setStaleLockTime(0);
    if (!neu->tryLock(0))
        return neu->error() == QLockFile::LockFailedError ? Ergebnis::Laeuft_schon : Ergebnis::Fehler;
    freigeben();
    sperre_ = std::move(neu);
    ordner_ = kanonisch(pfad);
    gesperrte_ordner().append(ordner_);
    return Ergebnis::Genommen;
}
