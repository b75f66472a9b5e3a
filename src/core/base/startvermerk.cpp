/*
 * Keeps notes as lines of text in a file of the settings folder or, failing that, in one beside
 * the year file, until a later start collects them. notieren encodes a Vermerk with zeile and
 * appends it through in_datei; nehmen reads both places back through alle_aus and lies, then
 * removes the files. mitnehmen carries notes along when the data folder changes. The functions
 * that name copies only look for a free name and create nothing. The folders come from the globals
 * in Felder_dim, which must be set first: an empty one means there is no such place.
 */
#include "core/base/startvermerk.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"

#include <QDir>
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
constexpr char k_datei_im_datenordner[] = ".kavelo-naechster-start";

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

// Writes six fields even when some are empty, as lies demands. A tab inside a path becomes %09 and
// a newline %0A, so neither can split a field or a line.
QByteArray zeile(const Vermerk& v)
{
    QList<QByteArray> felder{kennung(v.art), QByteArray::number(v.jahr)};
    for (const QString* f : {&v.datei, &v.kopie, &v.alte_fassung, &v.grund})
        felder << f->toUtf8().toPercentEncoding();
    return felder.join('\t') + '\n';
}

// Refuses a line without exactly six fields, a known kind, a numeric year and non-empty datei and
// kopie. The empty piece behind the last newline fails on the count. v may be partly filled when
// this returns false.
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

std::vector<Vermerk> alle_aus(const QString& pfad)
{
    std::vector<Vermerk> liste;
    QFile f(pfad);
    if (pfad.isEmpty() || !f.open(QIODevice::ReadOnly))
        return liste;
    for (const QByteArray& z : f.readAll().split('\n')) {
        Vermerk v;
        if (lies(z, v))
            liste.push_back(std::move(v));
    }
    return liste;
}

// The note file beside a year file.
QString datei_neben(const QString& kvd)
{
    return kvd.isEmpty() ? QString() : QFileInfo(kvd).absolutePath() + QLatin1Char('/') + QLatin1String(k_datei_im_datenordner);
}

// The note added to the notes of one file, written whole or not at all; true when the file
// holds it.
bool in_datei(const QString& pfad, const Vermerk& vermerk)
{
    if (pfad.isEmpty())
        return false;
    QByteArray inhalt;
    if (QFileInfo::exists(pfad)) {
        QFile f(pfad);
        // A file that exists but cannot be opened must not be replaced, or its notes would be
        // lost; false lets the caller try the other place.
        if (!f.open(QIODevice::ReadOnly))
            return false;
        inhalt = f.readAll();
    }
    const std::vector<Vermerk> liste = alle_aus(pfad);
    if (std::find(liste.begin(), liste.end(), vermerk) != liste.end())
        return true;
    // Without this newline a cut-off last line and the new note would run together into one. The
    // old bytes are kept as they are, including lines that lies refuses.
    if (!inhalt.isEmpty() && !inhalt.endsWith('\n'))
        inhalt += '\n';
    return Dienstprogramme::sicher_speichern(pfad, inhalt + zeile(vermerk));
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
    // With KAVELO2024.kvd.teilweise-geladen taken, the next try is the same name with -2, then -3.
    // Nothing reserves the name found, so the caller should use it at once.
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
    // The name is appended without a separator, so inf_pfad has to end in a slash; the data
    // folder's path goes through QDir and need not.
    const QString& ordner = Felder_dim::inf_pfad;
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("naechster_start");
}

QString datei_im_datenordner()
{
    const QString& ordner = Felder_dim::grunddatei_pfad;
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(QLatin1String(k_datei_im_datenordner));
}

bool notieren(const Vermerk& vermerk)
{
    // The settings folder first; without room there, beside the year.
    return in_datei(datei(), vermerk) || in_datei(datei_neben(vermerk.datei), vermerk);
}

// A note found in both files is returned once. The files are removed right after reading, so the
// returned list is then the only place that holds the notes.
std::vector<Vermerk> nehmen()
{
    std::vector<Vermerk> liste;
    for (const QString& pfad : {datei(), datei_im_datenordner()}) {
        for (Vermerk& v : alle_aus(pfad))
            if (std::find(liste.begin(), liste.end(), v) == liste.end())
                liste.push_back(std::move(v));
        if (!pfad.isEmpty())
            QFile::remove(pfad);
    }
    return liste;
}

bool mitnehmen(const QString& alter_ordner)
{
    // Read from Felder_dim, so the new data folder must be set there before this is called.
    const QString neu = datei_im_datenordner();
    if (alter_ordner.isEmpty() || neu.isEmpty())
        return true;
    const QString alt = QDir(alter_ordner).filePath(QLatin1String(k_datei_im_datenordner));
    // When both paths lead to the same file there is nothing to move, and going on would end in
    // removing the file that holds the notes.
    if (!QFileInfo::exists(alt) || QFileInfo(alt) == QFileInfo(neu))
        return true;
    // Stopping halfway is harmless: a repeated call finds the notes already written and does not
    // add them twice.
    for (const Vermerk& v : alle_aus(alt))
        if (!in_datei(datei(), v) && !in_datei(neu, v))
            return false;
    QFile::remove(alt);
    return true;
}

QString kopie_dieses_laufs(const QString& kvd) { return kopie_mit_endung(kvd, k_endung_dieser_lauf); }

QStringList kopien_dieser_laeufe()
{
    const QString& ordner = Felder_dim::grunddatei_pfad;
    if (ordner.isEmpty())
        return {};
    const QDir dir(ordner);
    QStringList kopien;
    // Must match the names kopie_mit_endung builds: four characters for the year, then the ending,
    // alone or with a number such as -2.
    const QString muster = QStringLiteral("KAVELO????.kvd") + QLatin1String(k_endung_dieser_lauf);
    for (const QString& name : dir.entryList({muster, muster + QStringLiteral("-*")}, QDir::Files, QDir::Name))
        kopien << dir.filePath(name);
    return kopien;
}

} // namespace startvermerk
