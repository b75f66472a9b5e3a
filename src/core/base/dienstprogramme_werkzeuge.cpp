#include "core/base/dienstprogramme_werkzeuge.h"

#include "core/base/felder_dim.h"
#include "core/base/transl.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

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

bool schreibe_ganz(const QString& pfad, const QByteArray& daten, QString* fehler) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return melde(fehler, datei.errorString());
    if (datei.write(daten) != daten.size() || !datei.commit()) return melde(fehler, datei.errorString());
    return true;
}

std::optional<QByteArray> lies_ganz(const QString& pfad, QString* fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        melde(fehler, datei.errorString());
        return std::nullopt;
    }
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        melde(fehler, datei.errorString());
        return std::nullopt;
    }
    return inhalt;
}

} // namespace

bool sicher_speichern(const QString& pfad, const QByteArray& daten, const QString& sicherungs_pfad, QString* fehler) {
    QSaveFile neu(pfad);
    if (!neu.open(QIODevice::WriteOnly)) return melde(fehler, neu.errorString());
    if (neu.write(daten) != daten.size() || !neu.flush()) {
        const QString grund = neu.errorString();
        neu.cancelWriting();
        return melde(fehler, grund);
    }

    const bool mit_sicherung = !sicherungs_pfad.isEmpty() && QFileInfo(pfad).isFile();
    bool hatte_sicherung = false;
    QByteArray alte_sicherung;
    if (mit_sicherung) {
        const std::optional<QByteArray> alt = lies_ganz(pfad, fehler);
        if (!alt) return false;
        hatte_sicherung = QFileInfo::exists(sicherungs_pfad);
        if (hatte_sicherung) {
            const std::optional<QByteArray> s = lies_ganz(sicherungs_pfad, fehler);
            if (!s) return false;
            alte_sicherung = *s;
        }
        if (!schreibe_ganz(sicherungs_pfad, *alt, fehler)) return false;
    }

    if (!neu.commit()) {
        const QString grund = neu.errorString();
        if (mit_sicherung) {
            if (hatte_sicherung)
                schreibe_ganz(sicherungs_pfad, alte_sicherung, nullptr);
            else
                QFile::remove(sicherungs_pfad);
        }
        return melde(fehler, grund);
    }
    return true;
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
