/*
 * Lays and checks the files that a change of the data folder must carry along, leave alone or keep
 * as a copy. One check takes the name that legen returns, another the bytes of a later year. The
 * partly read year runs over a shared Teilweise: teilweise_vorher takes the state before the move,
 * teilweise_pruefen compares both folders with it, and teilweise_am_ende holds the result against
 * the settings. Whether a move took place is read from the folder passed in, compared as a
 * QFileInfo. The checks print their faults to stdout and return how many there were.
 */
#include "zufall/zufall_mitnahme.h"

#include "core/base/startvermerk.h"
#include "core/model/kavelo_daten_texte.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace zufall::mitnahme {

QString legen(const QString& jahresdatei) {
    const QString kopie = jahresdatei + QLatin1String(startvermerk::k_endung_dieser_lauf);
    // QFile::copy does not overwrite, so a copy left from an earlier call would stay with its old
    // bytes unless it is removed first.
    QFile::remove(kopie);
    QFile::copy(jahresdatei, kopie);
    return QFileInfo(kopie).fileName();
}

int pruefen(const QString& name, const QString& alter_ordner, const QString& neuer_ordner, const QString& einstellungsordner) {
    const QString alt = QDir(alter_ordner).absoluteFilePath(name), neu = QDir(neuer_ordner).absoluteFilePath(name);
    // QFileInfo compares the location and not the spelling, so a trailing slash or a relative path
    // does not pass for another folder.
    const bool umgezogen = QFileInfo(einstellungsordner) == QFileInfo(neuer_ordner);
    QStringList falsch;
    if (umgezogen && !QFileInfo(neu).isFile())
        falsch << QStringLiteral("der Umzug nach %1 liess %2 im alten Ordner %3 zurück").arg(neuer_ordner, name, alter_ordner);
    if (!umgezogen && !QFileInfo(alt).isFile())
        falsch << QStringLiteral("%1 fehlt im Ordner %2, in dem das Programm blieb").arg(name, alter_ordner);
    std::printf("ZUFALL-HINWEIS: die Kopie %s neben dem Jahr, %s\n", qPrintable(name),
                umgezogen ? "umgezogen in den neuen Ordner" : "der Ordner nicht gewechselt");
    for (const QString& f : falsch)
        std::printf("ZUFALL-MITNAHME: %s\n", qPrintable(f));
    std::fflush(stdout);
    // Removed in both folders whatever the result, so that the copy is not found by a later check.
    // This has to come after the isFile tests above.
    QFile::remove(alt);
    QFile::remove(neu);
    return static_cast<int>(falsch.size());
}

int spaeter_pruefen(const QString& datei, const QByteArray& bytes, const QString& neuer_ordner, const QString& einstellungsordner,
                    bool weiter) {
    QStringList falsch;
    const bool umgezogen = QFileInfo(einstellungsordner) == QFileInfo(neuer_ordner);
    // Only a move without weiter is a fault here: a refused move passes with either value of
    // weiter, and a move with weiter set is the user's own choice.
    if (umgezogen && !weiter)
        falsch << QStringLiteral("der Umzug nach %1 ging durch, obwohl dort das spätere Jahr %2 liegt")
                      .arg(neuer_ordner, QFileInfo(datei).fileName());
    QFile f(datei);
    // A file that is gone or cannot be opened counts as changed too.
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes)
        falsch << QStringLiteral("das spätere Jahr %1 im Ordner %2 ist nicht mehr, wie es war").arg(QFileInfo(datei).fileName(), neuer_ordner);
    std::printf("ZUFALL-HINWEIS: der Umzug in einen Ordner mit dem späteren Jahr %s: %s\n", qPrintable(QFileInfo(datei).fileName()),
                !umgezogen ? "abgelehnt" : weiter ? "daneben umgezogen, weitergearbeitet" : "nicht abgelehnt");
    for (const QString& s : falsch)
        std::printf("ZUFALL-UMZUG: %s\n", qPrintable(s));
    std::fflush(stdout);
    return static_cast<int>(falsch.size());
}

namespace {

// A missing or unreadable file gives the same empty bytes as an empty one, so callers that must
// know whether a file is there ask QFileInfo as well.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The copies of a partly read year kept beside its file (numbered or not).
QStringList kopien_neben(const QString& datei) {
    // The list holds bare names that begin with the year file's own name. Lists from the old and
    // the new folder can therefore be compared only while t.alt and t.neu end in the same file
    // name.
    return QDir(QFileInfo(datei).path())
        .entryList({QFileInfo(datei).fileName() + QLatin1String(startvermerk::k_endung_teilweise_geladen) + QLatin1Char('*')},
                   QDir::Files);
}

} // namespace

// Must run before the move touches either folder, since the later checks measure against the bytes
// and names taken here. The paths alt, neu and meldungen have to be set by then, at least alt for
// this step.
void teilweise_vorher(Teilweise& t, bool in_teilen) {
    t.begonnen = true;
    t.in_teilen = in_teilen;
    t.vorher = lesen(t.alt);
    t.kopien = kopien_neben(t.alt);
}

int teilweise_pruefen(Teilweise& t, const QString& ordner) {
    // Counts once for each move: a second call returns 0, and without a begun move there is
    // nothing to check.
    if (!t.begonnen || t.geprueft) return 0;
    t.geprueft = true;
    // A year that was already saved whole raises no question and needs no copy. umgezogen keeps
    // its default here, which is why teilweise_am_ende looks at in_teilen before it uses it.
    if (!t.in_teilen) {
        std::printf("ZUFALL-HINWEIS: der Umzug nach %s über einem Jahr, das da schon ganz gespeichert war\n",
                    qPrintable(QFileInfo(t.neu).path()));
        std::fflush(stdout);
        return 0;
    }
    t.umgezogen = QFileInfo(ordner) == QFileInfo(QFileInfo(t.neu).path());
    // The question over the year in the new folder and its answer ("ok", "nein", "+signal": nobody).
    QStringList antworten;
    // The save's question over an outside change there (a file changed since the move copied it),
    // closed for nobody: nobody answers the question after it as well, and it never shows.
    bool aussen_niemand = false;
    // Each line of the record is split at tabs, the answer first and the message text second.
    // Shorter lines, such as the empty piece after the last line break, are skipped.
    for (const QByteArray& zeile : lesen(t.meldungen).split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() < 2) continue;
        const QString text = QString::fromUtf8(teile[1]);
        const QStringList t2 = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_teilweise_speichern_frage(), text, 2);
        // The path in the message must be the year in the new folder, so the same question over
        // another file does not count.
        if (t2.size() == 2 && QFileInfo(t2[1]) == QFileInfo(t.neu)) antworten << QString::fromUtf8(teile[0]);
        const QStringList t1 = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_aussen_geaendert_frage(), text, 1);
        if (t1.size() == 1 && QFileInfo(t1[0]) == QFileInfo(t.neu) && teile[0].endsWith("+signal")) aussen_niemand = true;
    }
    // The last answer decides: "nein" followed by "ok" counts as saved. Without any answer, an
    // outside-change question closed by a signal stands in as "ok+signal", so the move is then
    // expected to be done.
    const QString antwort = !antworten.isEmpty() ? antworten.last()
                            : aussen_niemand     ? QStringLiteral("ok+signal")
                                                 : QString();
    // (Nobody to answer: the answer that saves.)
    const bool niemand = antwort.endsWith(QLatin1String("+signal"));
    // An end by signal counts as saved whatever stands before it, so "nein+signal" is saved while
    // a plain "nein" is not.
    const bool gespeichert = antwort.startsWith(QLatin1String("ok")) || niemand;
    // The copy the save kept beside the year in the new folder: one not taken along.
    QStringList neue_kopien = kopien_neben(t.neu);
    // Copies taken along have the same names as before the move. If one was there before and two
    // lie in the new folder now, the one left over must hold the bytes in t.vorher.
    for (const QString& k : t.kopien)
        neue_kopien.removeAll(k);
    const QString ordner_neu = QFileInfo(t.neu).path();
    const bool kopie_da = std::any_of(neue_kopien.begin(), neue_kopien.end(),
                                      [&](const QString& k) { return lesen(QDir(ordner_neu).filePath(k)) == t.vorher; });
    QStringList falsch;
    if (lesen(t.alt) != t.vorher)
        falsch << QStringLiteral("die Datei %1 im alten Ordner ist nach dem Umzug nicht mehr, wie sie war").arg(t.alt);
    if (t.umgezogen && antwort.isEmpty())
        falsch << QStringLiteral("der Umzug speicherte das nur teilweise gelesene Jahr ohne die Frage vor dem Speichern");
    if (gespeichert && !t.umgezogen)
        falsch << QStringLiteral("nach \"Speichern\"%1 gilt der alte Ordner weiter")
                      .arg(niemand ? QStringLiteral(" (für niemanden)") : QString());
    if (!antwort.isEmpty() && !gespeichert && t.umgezogen) falsch << QStringLiteral("nach \"Abbrechen\" gilt der neue Ordner");
    if (t.umgezogen && !QFileInfo(t.neu).isFile())
        falsch << QStringLiteral("im neuen Ordner fehlt das Jahr %1").arg(QFileInfo(t.neu).fileName());
    if (t.umgezogen && !kopie_da)
        falsch << QStringLiteral("neben dem Jahr im neuen Ordner liegt keine Kopie %1%2, wie die Datei vor dem Umzug stand "
                                 "(neu dort: %3)")
                      .arg(QFileInfo(t.neu).fileName(), QLatin1String(startvermerk::k_endung_teilweise_geladen),
                           neue_kopien.isEmpty() ? QStringLiteral("keine") : neue_kopien.join(QStringLiteral(", ")));
    // After a move that did not take hold, neither the year nor a new copy may remain in the new
    // folder.
    if (!t.umgezogen && (QFileInfo::exists(t.neu) || !neue_kopien.isEmpty()))
        falsch << QStringLiteral("der abgebrochene Umzug liess %1 im neuen Ordner").arg(QFileInfo(t.neu).fileName());
    std::printf("ZUFALL-HINWEIS: der Umzug nach %s über dem nur teilweise gelesenen Jahr: Frage %s, %s\n",
                qPrintable(QFileInfo(t.neu).path()), antwort.isEmpty() ? "nicht gestellt" : qPrintable(antwort),
                t.umgezogen ? "umgezogen" : "im alten Ordner geblieben");
    for (const QString& f : falsch)
        std::printf("ZUFALL-MITNAHME: %s\n", qPrintable(f));
    std::fflush(stdout);
    return static_cast<int>(falsch.size());
}

int teilweise_am_ende(Teilweise& t, const QString& einstellungsordner) {
    if (!t.begonnen) return 0;
    // The program ended before the check after the move could run, so the whole check is made now
    // with the settings' folder as the one in force.
    if (!t.geprueft) return teilweise_pruefen(t, einstellungsordner);
    // Both sides say whether the new folder is in force, once as seen after the move and once from
    // the settings. They must agree, moved or not.
    if (!t.in_teilen || t.umgezogen == (QFileInfo(einstellungsordner) == QFileInfo(QFileInfo(t.neu).path()))) return 0;
    std::printf("ZUFALL-MITNAHME: nach dem Umzug über dem nur teilweise gelesenen Jahr nennen die Einstellungen den "
                "Ordner %s, das Programm arbeitete im %s\n",
                qPrintable(einstellungsordner), t.umgezogen ? "neuen" : "alten");
    std::fflush(stdout);
    return 1;
}

} // namespace zufall::mitnahme
