#include "core/base/dienstprogramme_werkzeuge.h"

#include "core/base/dateizugriff.h"
#include "core/base/dateizugriff_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/transl.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace Stringfunktionen {

QString Mid_str(const QString& text, const QString& einfuegung, int position, int anzahl) {
    const qsizetype n = text.size();
    qsizetype m = einfuegung.size();
    if (anzahl > 0) m = std::min<qsizetype>(m, anzahl);
    const QString vorne = position > 1 ? text.left(position - 1) : QString();
    const qsizetype rest_ab = std::max<qsizetype>(0, qsizetype(position) - 1 + m);
    const QString verbunden = vorne + einfuegung.left(m) + text.mid(rest_ab);
    return verbunden.left(n);
}

QString Strin(int anzahl, const QString& text) {
    return anzahl > 0 ? text.repeated(anzahl) : QString();
}

QString Space(int anzahl) {
    return anzahl > 0 ? QString(anzahl, QLatin1Char(' ')) : QString();
}

} // namespace Stringfunktionen

namespace BasicFunktionen {

int MinInt(int a, int b) { return b < a ? b : a; }
int MaxInt(int a, int b) { return a < b ? b : a; }

} // namespace BasicFunktionen

namespace Dienstprogramme {

bool nenne_datei_um(const QString& alter_pfad, const QString& neuer_pfad) {
    if (!QFileInfo::exists(alter_pfad)) return true;
    if (QFileInfo::exists(neuer_pfad) || !QFile::rename(alter_pfad, neuer_pfad)) {
        Felder_dim::e_protokoll.append(Transl::C093899());
        return false;
    }
    return true;
}

bool loesche_datei(const QString& pfad) {
    if (!QFileInfo::exists(pfad)) return true;
    if (!QFile::remove(pfad)) {
        Felder_dim::e_protokoll.append(QStringLiteral("loeschen fehlgeschlagen"));
        return false;
    }
    return true;
}

namespace {

bool melde(QString* fehler, const QString& grund) {
    if (fehler) *fehler = grund;
    return false;
}

bool melde_errno(QString* fehler, const QString& pfad) {
    return melde(fehler, dateizugriff::fehlertext(errno, pfad));
}

// A second name of the file alt at zweiter: a hard link, or where the file system has none, a
// synced copy with alt's mode. false on failure (errno set). A second name there is one an
// earlier save left: the version it holds is older than alt and gives way.
bool zweiter_name_anlegen(const QString& alt, const QString& zweiter) {
    const QByteArray von = QFile::encodeName(alt);
    const QByteArray nach = QFile::encodeName(zweiter);
    if (::unlink(nach.constData()) != 0 && errno != ENOENT) return false;
    if (dateizugriff::eingriffe().verknuepfen(von.constData(), nach.constData()) == 0) return true;

    struct stat info {};
    if (::stat(von.constData(), &info) != 0) return false;
    QFile quelle(alt);
    if (!quelle.open(QIODevice::ReadOnly)) return false;
    const QByteArray inhalt = quelle.readAll();
    const int fd = ::open(nach.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (fd < 0) return false;
    const bool gut = ::fchmod(fd, info.st_mode & 07777) == 0 && dateizugriff::schreibe_alles(fd, inhalt) &&
                     dateizugriff::eingriffe().datei_sync(fd) == 0;
    const int fehler = errno;
    ::close(fd);
    if (!gut) {
        ::unlink(nach.constData());
        errno = fehler;
        return false;
    }
    return true;
}

} // namespace

// The new bytes replace the file a link leads to; the backup beside the link is a file of its
// own, never a second name of it.
QString schreibziel(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isSymLink()) return pfad;
    const QString ziel = info.canonicalFilePath();
    return ziel.isEmpty() ? info.symLinkTarget() : ziel;
}

QString neue_fassung_von(const QString& pfad) { return schreibziel(pfad) + QLatin1String(k_endung_neue_fassung); }
QString zweiter_name_von(const QString& sicherungs_pfad) {
    return sicherungs_pfad + QLatin1String(k_endung_zweiter_name);
}

void entferne_reste_von(const QString& pfad) {
    QFile::remove(neue_fassung_von(pfad));
    if (QFileInfo(pfad).isSymLink()) QFile::remove(pfad + QLatin1String(k_endung_neue_fassung));
}

Sichere_datei::Sichere_datei(const QString& pfad) : pfad_(schreibziel(pfad)), neu_(neue_fassung_von(pfad)) {
    const QByteArray ziel = QFile::encodeName(pfad_);
    struct stat info {};
    const bool vorhanden = ::stat(ziel.constData(), &info) == 0;
    // A locked file is not replaced behind its owner's back.
    if (vorhanden && ::access(ziel.constData(), W_OK) != 0) {
        fehler_ = dateizugriff_texte::k_txt_datei_schreibgeschuetzt().arg(pfad_);
        return;
    }
    // A copy of the new bytes there is one an interrupted save of this file left.
    const QByteArray name = QFile::encodeName(neu_);
    ::unlink(name.constData());
    errno = 0;
    fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, vorhanden ? 0600 : 0666);
    kopie_liegt_ = fd_ >= 0;
    if (fd_ >= 0 && vorhanden && ::fchmod(fd_, info.st_mode & 07777) != 0) verwerfen();
    if (fd_ < 0) fehler_ = dateizugriff::fehlertext(errno, pfad_);
}

// Also when a call of the seam threw: the copy of the new bytes never stays behind.
Sichere_datei::~Sichere_datei() { verwerfen(); }

void Sichere_datei::verwerfen() {
    const int nr = errno;
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (std::exchange(kopie_liegt_, false)) ::unlink(QFile::encodeName(neu_).constData());
    errno = nr;
}

bool Sichere_datei::schreibe(QByteArrayView daten) {
    if (!fehler_.isEmpty()) return false;
    if (!dateizugriff::schreibe_alles(fd_, daten)) {
        fehler_ = dateizugriff::fehlertext(errno, pfad_);
        verwerfen();
        return false;
    }
    return true;
}

bool Sichere_datei::abschliessen(const QString& sicherungs_pfad, QString* fehler, bool* ersetzt) {
    if (ersetzt) *ersetzt = false;
    if (!fehler_.isEmpty()) return melde(fehler, fehler_);
    // Closed only once synced: a failed sync fails the save.
    if (dateizugriff::eingriffe().datei_sync(fd_) != 0) {
        const int nr = errno;
        verwerfen();
        return melde(fehler, dateizugriff::fehlertext(nr, pfad_));
    }
    if (::close(std::exchange(fd_, -1)) != 0) {
        const int nr = errno;
        verwerfen();
        return melde(fehler, dateizugriff::fehlertext(nr, pfad_));
    }

    // The old file gets its second name now and takes the backup's name only after the new
    // file stands in its place.
    QString zweiter;
    if (!sicherungs_pfad.isEmpty() && QFileInfo(pfad_).isFile()) {
        zweiter = zweiter_name_von(sicherungs_pfad);
        if (!zweiter_name_anlegen(pfad_, zweiter)) {
            const int nr = errno;
            verwerfen();
            return melde(fehler, dateizugriff::fehlertext(nr, sicherungs_pfad));
        }
    }

    if (dateizugriff::eingriffe().umbenennen(QFile::encodeName(neu_).constData(), QFile::encodeName(pfad_).constData()) !=
        0) {
        const int nr = errno;
        verwerfen();
        if (!zweiter.isEmpty()) QFile::remove(zweiter);
        return melde(fehler, dateizugriff::fehlertext(nr, pfad_));
    }
    kopie_liegt_ = false;
    if (ersetzt) *ersetzt = true;
    if (!zweiter.isEmpty()) {
        const QByteArray von = QFile::encodeName(zweiter);
        const QByteArray nach = QFile::encodeName(sicherungs_pfad);
        // On failure the second name stays: it holds the version between the new file and the
        // backup, which the year's next load takes as the backup.
        if (dateizugriff::eingriffe().umbenennen(von.constData(), nach.constData()) != 0)
            return melde_errno(fehler, sicherungs_pfad);
    }
    // Without the folder's sync the renames may not survive a power cut; the file is written
    // all the same, which is said, with the warning.
    const bool anderer_ordner =
        !zweiter.isEmpty() && QFileInfo(sicherungs_pfad).absolutePath() != QFileInfo(pfad_).absolutePath();
    const bool ordner_gut = dateizugriff::ordner_synchronisieren(pfad_) &&
                            (!anderer_ordner || dateizugriff::ordner_synchronisieren(sicherungs_pfad));
    if (!ordner_gut) {
        const QString grund = dateizugriff::fehlertext(errno, pfad_);
        const QString was =
            gespeichert_text_.isEmpty() ? dateizugriff_texte::k_txt_datei_gespeichert().arg(pfad_) : gespeichert_text_;
        meldungen::meldung(was + QLatin1Char(' ') + dateizugriff_texte::k_txt_ordner_nicht_dauerhaft(), grund);
    }
    return true;
}

bool sicher_speichern(const QString& pfad, const QByteArray& daten, const QString& sicherungs_pfad, QString* fehler,
                      bool* ersetzt) {
    Sichere_datei datei(pfad);
    datei.schreibe(daten);
    return datei.abschliessen(sicherungs_pfad, fehler, ersetzt);
}

QString offene_ausgaben_datei() {
    return Felder_dim::inf_pfad.isEmpty() ? QString() : Felder_dim::inf_pfad + QStringLiteral("offene_ausgaben");
}

namespace {

QStringList offene_ausgaben() {
    QFile datei(offene_ausgaben_datei());
    if (datei.fileName().isEmpty() || !datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The note is small and helps only after a kill: a failure to write it never stops the write.
void offene_ausgaben_schreiben(const QStringList& pfade) {
    const QString name = offene_ausgaben_datei();
    if (name.isEmpty()) return;
    if (pfade.isEmpty()) {
        QFile::remove(name);
        return;
    }
    QFile datei(name);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) datei.write((pfade.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

bool sicher_ausgeben(const QString& pfad, const QByteArray& daten, QString* fehler) {
    // The exact name of the copy of the new bytes, noted before it comes into being.
    const QString kopie = neue_fassung_von(QFileInfo(pfad).absoluteFilePath());
    offene_ausgaben_schreiben(offene_ausgaben() << kopie);
    const bool gut = sicher_speichern(pfad, daten, QString(), fehler);
    QStringList offen = offene_ausgaben();
    offen.removeOne(kopie);
    offene_ausgaben_schreiben(offen);
    return gut;
}

void entferne_reste_offener_ausgaben() {
    const QStringList offen = offene_ausgaben();
    // Only the noted copies; a line of another form names no copy of this program's.
    for (const QString& kopie : offen)
        if (kopie.endsWith(QLatin1String(k_endung_neue_fassung))) QFile::remove(kopie);
    if (!offen.isEmpty()) offene_ausgaben_schreiben({});
}

QString entferne_trenner(const QString& text, const QString& trenner) {
    if (text.isEmpty() || trenner.isEmpty()) return text;
    return QString(text).remove(trenner, Qt::CaseSensitive);
}

Spaltentext spalte_einpassen(const QString& text, int x, int spalten_breite, int modus,
                             const std::function<int(const QString&)>& breite) {
    const bool ende_behalten = modus >= 20;
    QString t = text;
    int b = breite(t);
    if (b > spalten_breite) {
        while (b > spalten_breite && !t.isEmpty()) {
            t = ende_behalten ? t.mid(1) : t.chopped(1);
            b = breite(t);
        }
        if (!t.isEmpty()) t = ende_behalten ? t.mid(1) : t.chopped(1);
    }

    Spaltentext ergebnis{t, x};
    switch (modus % 10) {
    case 1:
        ergebnis.x = x + spalten_breite - b;
        break;
    case 2:
        ergebnis.x = x + static_cast<int>((spalten_breite - b) / 2.0);
        break;
    default:
        break;
    }
    return ergebnis;
}

} // namespace Dienstprogramme
