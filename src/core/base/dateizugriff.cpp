#include "core/base/dateizugriff.h"

#include "core/base/dateizugriff_texte.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
    return e;
}

Eingriffe& aktuell()
{
    static Eingriffe e = standard();
    return e;
}

// Eight tables, so that the CRC takes eight bytes a step.
using Tabellen = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr Tabellen k_tabellen = [] {
    Tabellen t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t s = 1; s < 8; ++s)
        for (std::size_t i = 0; i < 256; ++i)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFFu];
    return t;
}();

} // namespace

Eingriffe& eingriffe() { return aktuell(); }
void zuruecksetzen() { aktuell() = standard(); }

std::uint32_t crc32(QByteArrayView bytes, std::uint32_t crc)
{
    const auto& t = k_tabellen;
    crc = ~crc;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype n = bytes.size();
    while (n >= 8) {
        const std::uint32_t a = crc ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                       std::uint32_t(p[3]) << 24);
        crc = t[7][a & 0xFFu] ^ t[6][(a >> 8) & 0xFFu] ^ t[5][(a >> 16) & 0xFFu] ^ t[4][a >> 24] ^ t[3][p[4]] ^
              t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        n -= 8;
    }
    while (n-- > 0)
        crc = t[0][(crc ^ *p++) & 0xFFu] ^ (crc >> 8);
    return ~crc;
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
    if (jetzt.zeit == frueher.zeit) return true;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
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
        return T::k_txt_schreibgeschuetzt().arg(ordner);
    case ENOENT:
    case ENOTDIR:
        return T::k_txt_ordner_fehlt().arg(ordner);
    case EIO:
        return T::k_txt_ein_ausgabefehler().arg(pfad);
    default:
        return T::k_txt_anderer_fehler().arg(pfad).arg(fehler_nr);
    }
}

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
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

bool ordner_synchronisieren(const QString& pfad)
{
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int ergebnis = aktuell().ordner_sync(fd);
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ergebnis == 0;
}

} // namespace dateizugriff
