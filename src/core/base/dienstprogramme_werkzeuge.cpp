#include "core/base/dienstprogramme_werkzeuge.h"

#include "core/base/dateizugriff.h"
#include "core/base/felder_dim.h"
#include "core/base/transl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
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

// A free name beside ziel: ziel + "." + six letters or digits.
QString freier_name(const QString& ziel) {
    static const char k_zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        QString name = ziel + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(k_zeichen[QRandomGenerator::global()->bounded(62)]);
        if (!QFileInfo::exists(name)) return name;
    }
    return QString();
}

// A second name of the file alt under a free name beside sicherung: a hard link, or where
// the file system has none, a synced copy with alt's mode. Empty on failure (errno set).
QString zweiter_name(const QString& alt, const QString& sicherung) {
    const QString name = freier_name(sicherung);
    if (name.isEmpty()) {
        errno = EEXIST;
        return QString();
    }
    const QByteArray von = QFile::encodeName(alt);
    const QByteArray nach = QFile::encodeName(name);
    if (dateizugriff::eingriffe().verknuepfen(von.constData(), nach.constData()) == 0) return name;

    struct stat info {};
    if (::stat(von.constData(), &info) != 0) return QString();
    QFile quelle(alt);
    if (!quelle.open(QIODevice::ReadOnly)) return QString();
    const QByteArray inhalt = quelle.readAll();
    const int fd = ::open(nach.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (fd < 0) return QString();
    const bool gut = ::fchmod(fd, info.st_mode & 07777) == 0 && dateizugriff::schreibe_alles(fd, inhalt) &&
                     dateizugriff::eingriffe().datei_sync(fd) == 0;
    const int fehler = errno;
    ::close(fd);
    if (!gut) {
        ::unlink(nach.constData());
        errno = fehler;
        return QString();
    }
    return name;
}

} // namespace

QStringList reste_von(const QString& pfad) {
    const QFileInfo info(pfad);
    const QRegularExpression muster(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    QStringList reste;
    const QDir ordner(info.absolutePath());
    for (const QString& name : ordner.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (muster.match(name).hasMatch()) reste << ordner.filePath(name);
    return reste;
}

void entferne_reste_von(const QString& pfad) {
    for (const QString& rest : reste_von(pfad)) QFile::remove(rest);
}

namespace {

// The file a link leads to (a data folder on a sync folder or a stick): the new bytes replace
// that file, and the backup beside the link is a file of its own, never a second name of it.
QString ohne_verknuepfung(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isSymLink()) return pfad;
    const QString ziel = info.canonicalFilePath();
    return ziel.isEmpty() ? info.symLinkTarget() : ziel;
}

} // namespace

Sichere_datei::Sichere_datei(const QString& pfad)
    : pfad_(ohne_verknuepfung(pfad)), datei_(std::make_unique<QSaveFile>(pfad_)) {
    errno = 0;
    if (!datei_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fehler_ = errno == 0 ? datei_->errorString() : dateizugriff::fehlertext(errno, pfad_);
}

Sichere_datei::~Sichere_datei() {
    if (datei_ && datei_->isOpen()) datei_->cancelWriting();
}

bool Sichere_datei::schreibe(QByteArrayView daten) {
    if (!fehler_.isEmpty()) return false;
    if (!dateizugriff::schreibe_alles(static_cast<int>(datei_->handle()), daten)) {
        fehler_ = dateizugriff::fehlertext(errno, pfad_);
        datei_->cancelWriting();
        return false;
    }
    return true;
}

bool Sichere_datei::abschliessen(const QString& sicherungs_pfad, QString* fehler, bool* ersetzt) {
    if (ersetzt) *ersetzt = false;
    if (!fehler_.isEmpty()) return melde(fehler, fehler_);
    QSaveFile& neu = *datei_;
    // Synced by hand: commit() would not report a failed sync.
    if (dateizugriff::eingriffe().datei_sync(static_cast<int>(neu.handle())) != 0) {
        const int nr = errno;
        neu.cancelWriting();
        return melde(fehler, dateizugriff::fehlertext(nr, pfad_));
    }

    // The old file gets its second name now and takes the backup's name only after the new
    // file stands in its place.
    QString sicherung_neu;
    if (!sicherungs_pfad.isEmpty() && QFileInfo(pfad_).isFile()) {
        sicherung_neu = zweiter_name(pfad_, sicherungs_pfad);
        if (sicherung_neu.isEmpty()) {
            const int nr = errno;
            neu.cancelWriting();
            return melde(fehler, dateizugriff::fehlertext(nr, sicherungs_pfad));
        }
    }

    errno = 0;
    if (!neu.commit()) {
        const int nr = errno;
        if (!sicherung_neu.isEmpty()) QFile::remove(sicherung_neu);
        if (nr == 0) return melde(fehler, neu.errorString());
        return melde(fehler, dateizugriff::fehlertext(nr, pfad_));
    }
    if (ersetzt) *ersetzt = true;
    if (!sicherung_neu.isEmpty()) {
        const QByteArray von = QFile::encodeName(sicherung_neu);
        const QByteArray nach = QFile::encodeName(sicherungs_pfad);
        // On failure the second name stays: it holds the version between the new file and the
        // backup, which the year's next load takes as the backup.
        if (dateizugriff::eingriffe().umbenennen(von.constData(), nach.constData()) != 0)
            return melde_errno(fehler, sicherungs_pfad);
    }
    // Without the folder's sync the renames may not survive a power cut.
    const bool ordner_gut =
        dateizugriff::ordner_synchronisieren(pfad_) &&
        (sicherung_neu.isEmpty() || QFileInfo(sicherungs_pfad).absolutePath() == QFileInfo(pfad_).absolutePath() ||
         dateizugriff::ordner_synchronisieren(sicherungs_pfad));
    if (!ordner_gut) {
        nur_ordner_unsicher_ = true;
        return melde_errno(fehler, pfad_);
    }
    return true;
}

bool sicher_speichern(const QString& pfad, const QByteArray& daten, const QString& sicherungs_pfad, QString* fehler,
                      bool* ersetzt) {
    Sichere_datei datei(pfad);
    datei.schreibe(daten);
    if (!datei.abschliessen(sicherungs_pfad, fehler, ersetzt)) return false;
    if (sicherungs_pfad.isEmpty()) entferne_reste_von(pfad);
    return true;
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
    const QString ziel = QFileInfo(pfad).absoluteFilePath();
    offene_ausgaben_schreiben(offene_ausgaben() << ziel);
    const bool gut = sicher_speichern(pfad, daten, QString(), fehler);
    QStringList offen = offene_ausgaben();
    offen.removeOne(ziel);
    offene_ausgaben_schreiben(offen);
    return gut;
}

void entferne_reste_offener_ausgaben() {
    const QStringList offen = offene_ausgaben();
    // Only what came into being while the note stood: a user's older "x.csv.backup" stays.
    const QDateTime seit = QFileInfo(offene_ausgaben_datei()).lastModified().addSecs(-2);
    for (const QString& pfad : offen)
        for (const QString& rest : reste_von(pfad))
            if (QFileInfo(rest).lastModified() >= seit) QFile::remove(rest);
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
