/*
 * Supports saving files: it writes bytes, syncs folders, compares a file with an earlier stamp and
 * turns an errno into a German text. Writing and folder syncing go through one shared set of
 * replaceable calls, held by aktuell(), so a test that swaps a member changes what
 * schreibe_alles() and ordner_synchronisieren() do. Both report failure by false and errno, which
 * has to be read before another call changes it; fehlertext() then translates the number.
 */
#include "core/base/dateizugriff.h"

#include "core/base/dateizugriff_texte.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <libdeflate.h>

namespace dateizugriff {
namespace {

Eingriffe standard()
{
    Eingriffe e;
    e.schreiben = [](int fd, const char* daten, unsigned long laenge) {
        return static_cast<long>(::write(fd, daten, laenge));
    };
    e.datei_sync = [](int fd) { return ::fdatasync(fd); };
    e.ordner_sync = [](int fd) { return ::fsync(fd); };
    e.verknuepfen = [](const char* alt, const char* neu) { return ::link(alt, neu); };
    e.umbenennen = [](const char* alt, const char* neu) { return ::rename(alt, neu); };
    return e;
}

Eingriffe& aktuell()
{
    // Built on first use. zuruecksetzen() assigns into this same object, so a reference taken from
    // eingriffe() stays valid.
    static Eingriffe e = standard();
    return e;
}

} // namespace

Eingriffe& eingriffe() { return aktuell(); }
void zuruecksetzen() { aktuell() = standard(); }

// Passing the result for one block as crc for the next gives the checksum of both together.
std::uint32_t crc32(QByteArrayView bytes, std::uint32_t crc)
{
    // The CRC-32 of the check lines (as zlib's), with the processor's carry-less multiply.
    return libdeflate_crc32(crc, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

Dateistand stand_ohne_pruefsumme(const QString& pfad)
{
    Dateistand s;
    const QFileInfo info(pfad);
    if (!info.isFile()) return s;
    s.vorhanden = true;
    s.groesse = info.size();
    s.zeit = info.lastModified();
    return s;
}

bool unveraendert(const QString& pfad, const Dateistand& frueher)
{
    const Dateistand jetzt = stand_ohne_pruefsumme(pfad);
    if (jetzt.vorhanden != frueher.vorhanden) return false;
    if (!jetzt.vorhanden) return true;
    if (jetzt.groesse != frueher.groesse) return false;
    // Also with the same time: a sync tool may restore it after changing the bytes.
    QFile datei(pfad);
    // A file that cannot be opened counts as changed, as its bytes cannot be compared.
    if (!datei.open(QIODevice::ReadOnly)) return false;
    // frueher needs a real checksum: a stamp from stand_ohne_pruefsumme() carries 0, which matches
    // an empty file but hardly any other.
    return crc32(datei.readAll()) == frueher.pruefsumme;
}

QString fehlertext(int fehler_nr, const QString& pfad)
{
    namespace T = dateizugriff_texte;
    const QString ordner = QFileInfo(pfad).absolutePath();
    switch (fehler_nr) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return T::k_txt_kein_platz().arg(pfad);
    case EACCES:
    case EPERM:
    case EROFS:
        // Here and for ENOENT the text names the folder instead of the file: "/a" for "/a/b.kvd".
        return T::k_txt_schreibgeschuetzt().arg(ordner);
    case ENOENT:
    case ENOTDIR:
        return T::k_txt_ordner_fehlt().arg(ordner);
    case EIO:
        return T::k_txt_ein_ausgabefehler().arg(pfad);
    case EEXIST:
        return T::k_txt_name_vergeben().arg(pfad);
    case EISDIR:
    case ENOTEMPTY:
        return T::k_txt_ist_ordner().arg(pfad);
    case ENAMETOOLONG:
        return T::k_txt_name_zu_lang().arg(pfad);
    case ELOOP:
        return T::k_txt_zu_viele_verknuepfungen().arg(pfad);
    case EXDEV:
        return T::k_txt_anderer_datentraeger().arg(pfad);
    case EMLINK:
        return T::k_txt_zu_viele_eintraege().arg(pfad);
    case EBUSY:
    case ETXTBSY:
        return T::k_txt_belegt().arg(pfad);
    case EMFILE:
    case ENFILE:
        return T::k_txt_zu_viele_offen().arg(pfad);
    case ENOMEM:
        return T::k_txt_kein_speicher().arg(pfad);
    case EINVAL:
    case EILSEQ:
        return T::k_txt_name_ungueltig().arg(pfad);
    // Where both names have the same number, as on Linux, a second case label would not compile;
    // the same holds for EWOULDBLOCK below.
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
    case ENOSYS:
        return T::k_txt_nicht_unterstuetzt().arg(pfad);
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINTR:
    case EDEADLK:
        return T::k_txt_voruebergehend().arg(pfad);
    case ENOLCK:
        return T::k_txt_nicht_sperrbar().arg(pfad);
    case ESTALE:
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOLINK:
    case EREMOTEIO:
        return T::k_txt_netz_weg().arg(pfad);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return T::k_txt_datentraeger_weg().arg(pfad);
    case EOVERFLOW:
        return T::k_txt_zu_gross().arg(pfad);
    case EBADF:
    case EFAULT:
    case ESPIPE:
    case EPIPE:
        return T::k_txt_interner_fehler().arg(pfad);
    default:
        return T::k_txt_anderer_fehler().arg(pfad).arg(fehler_nr);
    }
}

// A write may take fewer bytes than asked, so the loop goes on behind the part taken: of 10 bytes
// with 4 written, p moves by 4 and rest becomes 6. Empty data succeeds without a call.
bool schreibe_alles(int fd, QByteArrayView daten)
{
    const char* p = daten.data();
    qsizetype rest = daten.size();
    while (rest > 0) {
        const long n = aktuell().schreiben(fd, p, static_cast<unsigned long>(rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Zero bytes for a non-empty piece could repeat without end; ENOSPC gives the caller an
        // errno that fehlertext() knows.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

// A new or renamed entry belongs to the folder's data, so syncing the file alone need not make its
// name durable.
bool ordner_synchronisieren(const QString& pfad)
{
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int ergebnis = aktuell().ordner_sync(fd);
    // close may overwrite errno, so the value left by the sync is kept across it.
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ergebnis == 0;
}

} // namespace dateizugriff
