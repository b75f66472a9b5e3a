#include "core/base/startvermerk.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

namespace startvermerk {
namespace {

// One note a line, its fields percent-encoded and TAB-separated: a path may hold any character.
constexpr char k_teilweise[] = "teilweise";
constexpr char k_sicherung[] = "sicherung";
constexpr char k_aussen[] = "aussen";

const char* kennung(Art art)
{
    switch (art) {
    case Art::Teilweise:
        return k_teilweise;
    case Art::Sicherung:
        return k_sicherung;
    case Art::Aussen:
        return k_aussen;
    }
    return k_sicherung;
}

QByteArray zeile(const Vermerk& v)
{
    QList<QByteArray> felder{kennung(v.art), QByteArray::number(v.jahr)};
    for (const QString* f : {&v.datei, &v.kopie, &v.alte_fassung, &v.grund})
        felder << f->toUtf8().toPercentEncoding();
    return felder.join('\t') + '\n';
}

bool lies(const QByteArray& z, Vermerk& v)
{
    const QList<QByteArray> felder = z.split('\t');
    if (felder.size() != 6)
        return false;
    if (felder[0] == k_teilweise)
        v.art = Art::Teilweise;
    else if (felder[0] == k_sicherung)
        v.art = Art::Sicherung;
    else if (felder[0] == k_aussen)
        v.art = Art::Aussen;
    else
        return false;
    bool zahl = false;
    v.jahr = felder[1].toInt(&zahl);
    QString* ziele[] = {&v.datei, &v.kopie, &v.alte_fassung, &v.grund};
    for (int i = 0; i < 4; ++i)
        *ziele[i] = QString::fromUtf8(QByteArray::fromPercentEncoding(felder[i + 2]));
    return zahl && !v.datei.isEmpty() && !v.kopie.isEmpty();
}

std::vector<Vermerk> alle()
{
    std::vector<Vermerk> liste;
    QFile f(datei());
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return liste;
    for (const QByteArray& z : f.readAll().split('\n')) {
        Vermerk v;
        if (lies(z, v))
            liste.push_back(std::move(v));
    }
    return liste;
}

} // namespace

namespace {

QString kopie_mit_endung(const QString& kvd, const char* endung)
{
    // A name whose second name an interrupted save left is taken: that file is such a copy.
    const auto frei = [](const QString& name) {
        return !QFileInfo::exists(name) && !QFileInfo::exists(Dienstprogramme::zweiter_name_von(name));
    };
    const QString name = kvd + QLatin1String(endung);
    if (frei(name))
        return name;
    for (int n = 2;; ++n)
        if (frei(name + QStringLiteral("-%1").arg(n)))
            return name + QStringLiteral("-%1").arg(n);
}

} // namespace

QString kopie_teilweise_geladen(const QString& kvd) { return kopie_mit_endung(kvd, k_endung_teilweise_geladen); }

QString kopie_aussen_geaendert(const QString& kvd) { return kopie_mit_endung(kvd, k_endung_aussen_geaendert); }

QString kopie_fuer(Art art, const QString& kvd)
{
    return art == Art::Aussen ? kopie_aussen_geaendert(kvd) : kopie_teilweise_geladen(kvd);
}

QString datei()
{
    const QString& ordner = Felder_dim::inf_pfad;
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("naechster_start");
}

void notieren(const Vermerk& vermerk)
{
    const std::vector<Vermerk> liste = alle();
    if (datei().isEmpty() || std::find(liste.begin(), liste.end(), vermerk) != liste.end())
        return;
    QFile f(datei());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write(zeile(vermerk));
    f.flush();
    static_cast<void>(::fsync(f.handle()));
}

std::vector<Vermerk> nehmen()
{
    std::vector<Vermerk> liste = alle();
    if (!datei().isEmpty())
        QFile::remove(datei());
    return liste;
}

} // namespace startvermerk
