#include "core/base/programm_sperre.h"

#include "core/base/dateizugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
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

// Why the lock file in pfad cannot be made: the folder checked, then a file of a lock's size
// written where the lock goes (beside a lock left behind: where its replacement is prepared)
// and removed again; the system's reason in words.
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
    const QString probe = QFileInfo::exists(datei) ? datei + QStringLiteral(".rmlock") : datei;
    const QByteArray name = QFile::encodeName(probe);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return dateizugriff::fehlertext(errno, errno == EEXIST ? probe : datei);
    const bool geschrieben = dateizugriff::schreibe_alles(fd, QByteArray(256, '\n'));
    const int nr = errno;
    ::close(fd);
    ::unlink(name.constData());
    return dateizugriff::fehlertext(geschrieben ? EIO : nr, datei);
}

// The lock file names a program that has ended, by QLockFile's own rule: written on this
// computer, and in an earlier boot, or by a process that no longer runs or is another program
// now. A lock that names no process counts as held.
bool verlassen(const QLockFile& sperre, const QString& datei)
{
    qint64 pid = 0;
    QString rechner, programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm) || pid <= 0)
        return false;
    // Behind pid, program and computer name: the computer's and the boot's id.
    QFile f(datei);
    QByteArrayList zeilen;
    if (f.open(QIODevice::ReadOnly))
        zeilen = f.read(4096).split('\n');
    const QByteArray rechner_id = zeilen.value(3), boot_id = zeilen.value(4);
    const QByteArray eigene_id = QSysInfo::machineUniqueId();
    const bool hier = !rechner_id.isEmpty() && !eigene_id.isEmpty()
                          ? rechner_id == eigene_id
                          : rechner.isEmpty() || rechner == QSysInfo::machineHostName();
    if (!hier)
        return false;
    if (!boot_id.isEmpty() && boot_id != QSysInfo::bootUniqueId())
        return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The number taken again by another program.
    const QFileInfo laeuft(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString name = QFileInfo(laeuft.symLinkTarget()).fileName().remove(QStringLiteral(" (deleted)"));
    return !name.isEmpty() && !programm.isEmpty() && name != programm;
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
        // A lock left behind that could not be replaced (no room for its successor) is no
        // running program.
        if (neu->error() == QLockFile::LockFailedError && !verlassen(*neu, datei))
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
