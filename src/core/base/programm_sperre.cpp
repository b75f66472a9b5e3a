#include "core/base/programm_sperre.h"

#include "core/base/dateizugriff.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Why the lock file in pfad cannot be made: the folder made or the file opened again by hand,
// the system's reason in words.
QString sperr_grund(const QString& pfad, const QString& datei)
{
    if (pfad.isEmpty())
        return dateizugriff::fehlertext(ENOENT, QStringLiteral("kavelo.lock"));
    const QByteArray ordner = QFile::encodeName(pfad);
    struct stat info {};
    if (::stat(ordner.constData(), &info) != 0)
        return dateizugriff::fehlertext(errno, datei);
    if (!S_ISDIR(info.st_mode))
        return dateizugriff::fehlertext(ENOTDIR, datei);
    const QByteArray name = QFile::encodeName(datei);
    const bool da = ::access(name.constData(), F_OK) == 0;
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return dateizugriff::fehlertext(errno, datei);
    ::close(fd);
    if (!da)
        ::unlink(name.constData());
    return dateizugriff::fehlertext(EIO, datei);
}

} // namespace

Programm_sperre::Ergebnis Programm_sperre::nehmen(const QString& ordner)
{
    grund_.clear();
    const QString pfad = ordner.isEmpty() ? standard_ordner() : ordner;
    const QString datei = QDir(pfad).filePath(QStringLiteral("kavelo.lock"));
    if (pfad.isEmpty() || !QDir().mkpath(pfad)) {
        grund_ = sperr_grund(pfad, datei);
        return Ergebnis::Fehler;
    }
    if (ist_ordner(pfad))
        return Ergebnis::Genommen;
    // The program's own folder as its data folder: the program's lock, held here, is that
    // folder's (a second lock on the same file would find it taken).
    if (!ordner.isEmpty() && haelt(pfad) && kanonisch(pfad) == kanonisch(standard_ordner())) {
        freigeben();
        return Ergebnis::Genommen;
    }
    auto neu = std::make_unique<QLockFile>(datei);
    // Never stale by age; a lock whose program has ended is recognised by its process.
    neu->setStaleLockTime(0);
    if (!neu->tryLock(0)) {
        if (neu->error() == QLockFile::LockFailedError)
            return Ergebnis::Laeuft_schon;
        grund_ = sperr_grund(pfad, datei);
        return Ergebnis::Fehler;
    }
    freigeben();
    sperre_ = std::move(neu);
    ordner_ = kanonisch(pfad);
    gesperrte_ordner().append(ordner_);
    return Ergebnis::Genommen;
}
