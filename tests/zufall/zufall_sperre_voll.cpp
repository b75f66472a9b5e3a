/*
 * Puts the data folder on a small tmpfs visible only in this process's own mount namespace and
 * fills it until a write fails for lack of space. The folder's files are read into memory first,
 * then written back on the new file system, followed by an abandoned lock and the filling. The
 * order matters: the mount hides the original files, and nothing more fits after the filling.
 */
#include "zufall/zufall_sperre_voll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zufall::sperre_voll {
namespace {

bool schreibe(const QString& pfad, const QByteArray& text) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The number of a process that has ended.
qint64 beendeter_prozess() {
    // The child leaves by _exit, so it does not flush stdio buffers inherited from the parent.
    // waitpid then reaps it, as a zombie would still hold its number.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}

} // namespace

bool einrichten(const QString& datenordner, QString& warum) {
    const QString ordner = QDir(datenordner).absolutePath() + QLatin1Char('/');
    // The folder's files, to be laid on the new file system.
    std::map<QString, QByteArray> dateien;
    qint64 summe = 0;
    for (const QFileInfo& d : QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(d.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        dateien[d.fileName()] = f.readAll();
        // The extra 4096 bytes for each file leave room for rounding up to whole blocks.
        summe += dateien[d.fileName()].size() + 4096;
    }
    // Read before unshare, because in a new user namespace without a mapping these calls no longer
    // give the real ids.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // One file of 1000 bytes gives summe 5096, then 70632 / 1024 = 68, plus 64: "size=132k".
    const QByteArray groesse = "size=" + QByteArray::number((summe + 65536) / 1024 + 64) + "k";
    // The chain stops at the first failure. The kernel wants setgroups denied before an
    // unprivileged process may write gid_map, and the mounts need the rights gained in the new
    // user namespace. Making "/" private keeps the tmpfs from spreading to other namespaces.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !schreibe(QStringLiteral("/proc/self/setgroups"), "deny") ||
        !schreibe(QStringLiteral("/proc/self/uid_map"), QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
        !schreibe(QStringLiteral("/proc/self/gid_map"), QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1") ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("kavelo-zufall", QFile::encodeName(ordner).constData(), "tmpfs", MS_NOSUID | MS_NODEV, groesse.constData()) != 0) {
        warum = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    for (const auto& [name, bytes] : dateien)
        if (!schreibe(ordner + name, bytes)) {
            warum = QStringLiteral("%1 passt nicht auf den neuen Datenträger").arg(name);
            return false;
        }
    // The lock a crashed program left behind, in the form its lock file has.
    const QByteArray sperre = QByteArray::number(beendeter_prozess()) + "\nKAVELO\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    if (!schreibe(ordner + QStringLiteral("kavelo.lock"), sperre)) {
        warum = QStringLiteral("die verlassene Sperre passt nicht");
        return false;
    }
    const int fd = ::open(QFile::encodeName(ordner + QStringLiteral("fuellung")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), static_cast<size_t>(block.size())) == block.size()) {
    }
    // Taken before close, which may itself change errno.
    const bool voll = errno == ENOSPC;
    if (fd >= 0) ::close(fd);
    if (!voll) warum = QStringLiteral("der Datenträger wird nicht voll");
    return voll;
}

} // namespace zufall::sperre_voll
