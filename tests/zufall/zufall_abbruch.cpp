/*
 * Wraps the program's rename and link hooks, counts the file changes that succeed and ends the
 * process with SIGKILL at the chosen one. Whatever a later process needs for its judgement goes
 * beforehand into a folder of notes: copies of year files, keys of the bookings in memory, and
 * small marker files. In the doomed process einrichten() comes first, then scharf() or
 * ordner_vorher() starts the count, and ordner_nachher() closes a change of folder. Afterwards
 * nach_dem_kill() judges the settings and pruefen() the year files. These two work from the notes
 * and their arguments, since the variables below died with the killed process.
 */
#include "zufall/zufall_abbruch.h"

#include "core/base/dateizugriff.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace zufall::abbruch {
namespace {

// Zero means not set up: scharf(), ordner_vorher() and ordner_nachher() then return at once.
int nach_ = 0;
bool nur_jahresdateien_ = false; // only the renames onto year files counted
bool nur_arbeitsjahr_ = false;    // only the renames onto the working year's own file
bool mit_einstellungen_ = false;  // (and onto the settings file)
// Counts just the changes that pass the filters above, from zero and across the whole process.
int gezaehlt_ = 0;
// Set once by scharf() or ordner_vorher() and not taken back, which keeps a second start of
// counting from disturbing the first.
bool zaehlen_ = false;
// File names are appended to it directly, hence it must end with a slash.
QString ordner_;
QString arbeitsjahr_;
std::function<void()> vorher_;

// The change of folder: the new folder, and the files renamed onto while counting.
QString ziel_;
// Absolute paths, because ordner_pruefen() compares them as plain strings with the paths of the
// old folder's years.
QStringList umbenannt_;

// The marker that a kill took place; without it both checks return 0 and look at nothing.
constexpr const char* k_getoetet = "getoetet";
// One key per line behind a tag and a tab: B for a booking, D for a standing order, T for one of
// the household's own texts.
constexpr const char* k_im_speicher = "im-speicher.txt";
// Of a change of folder: the old folder's year files at its Ok, the years in memory then, the
// folders, the renamed files, the program in the new folder, the count of its file changes and
// the settings after the kill.
constexpr const char* k_alt = "ordner-alt/";
constexpr const char* k_ordner_speicher = "ordner-speicher.txt";
constexpr const char* k_ordner = "ordner.txt";
constexpr const char* k_umbenannt = "umbenannt.txt";
constexpr const char* k_umgeschaltet = "umgeschaltet";
constexpr const char* k_zaehlung = "zaehlung";
constexpr const char* k_einstellungen = "einstellungen.txt";
constexpr const char* k_von_aussen = "neues-jahr-von-aussen";

// Gives folders one comparable form: "/tmp/a" and "/tmp/a/" both become "/tmp/a/". The comparisons
// of old, new and current folder are string comparisons and rely on it.
QString mit_trenner(QString o) {
    o = QFileInfo(o).absoluteFilePath();
    return o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/');
}

// An older note of the same name is overwritten. A note that can't be opened is skipped silently
// and reads later as not set.
void notiz_in(const QString& ordner, const char* name, const QByteArray& text) {
    QFile f(ordner + QLatin1String(name));
    if (f.open(QIODevice::WriteOnly)) f.write(text);
}

void notiz(const char* name, const QByteArray& text) { notiz_in(ordner_, name, text); }

// What the kill leaves to the check: the files renamed onto, and whether the working year was
// already the new folder's.
void notizen() {
    notiz(k_umbenannt, umbenannt_.join(QLatin1Char('\n')).toUtf8());
    // The first year in the list is the working year. Its datei_name carries no suffix, so ".kvd"
    // is added before the folder is taken from it.
    const auto& jahre = Felder_dim::haushalts_daten;
    if (!ziel_.isEmpty() && !jahre.empty() && jahre.front() && !jahre.front()->datei_name.isEmpty() &&
        mit_trenner(QFileInfo(jahre.front()->datei_name + QStringLiteral(".kvd")).path()) == ziel_)
        notiz(k_umgeschaltet, "1");
}

// SIGKILL can't be caught and runs no destructors or exit handlers, so all output must be finished
// before it. Each note is closed as soon as it is written, vorher_ saves the caller's state, and
// stdout is flushed by hand because its buffer would be lost with the process.
void toeten(const QString& zeile) {
    protokoll(zeile);
    notizen();
    notiz(k_getoetet, zeile.toUtf8());
    if (vorher_) vorher_();
    std::printf("%s\n", qPrintable(zeile));
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
}

void nach_der_aenderung(const char* ziel, bool umbenannt) {
    if (!zaehlen_) return;
    // Noted ahead of the filters: ordner_pruefen() must know about each file renamed while
    // counting, including those that don't advance the count.
    if (umbenannt) umbenannt_ << QFileInfo(QFile::decodeName(ziel)).absoluteFilePath();
    // With this filter a link is not counted, nor a rename onto a name without ".kvd". If both
    // filters are set, a change has to pass both.
    if (nur_jahresdateien_ && !(umbenannt && QFile::decodeName(ziel).endsWith(QLatin1String(".kvd")))) return;
    const QString name = QFileInfo(QFile::decodeName(ziel)).fileName();
    // Compares the file name without its folder: for a working year "/x/KAVELO2024.kvd" a rename
    // onto "/y/KAVELO2024.kvd" counts too, as happens when the data folder changes.
    if (nur_arbeitsjahr_ && !(umbenannt && (name == QFileInfo(arbeitsjahr_).fileName() ||
                                            (mit_einstellungen_ && name == Konstanten_definitionen::k_dateiname_prefs))))
        return;
    // With nach_ = 3 the first two counted changes return here and the third goes on to the kill.
    if (++gezaehlt_ != nach_) return;
    toeten(QStringLiteral("ZUFALL-ABBRUCH: SIGKILL nach der Dateiänderung %1 (%2)").arg(gezaehlt_).arg(QFile::decodeName(ziel)));
}

// The bookings and repeated standing orders of a year, as the check keys them.
void schluessel_schreiben(QFile& f, const KAVELO_daten& jahr) {
    // Equal bookings give equal lines, one for each, and the checks compare their number as well.
    for (const QString& b : buchungs_schluessel(jahr))
        f.write(("B\t" + b + QLatin1Char('\n')).toUtf8());
    for (const auto& d : jahr.dauerauftraegen)
        if (d && d->dauerauftrags_wiederholung != 0)
            f.write(("D\t" + buchungs_schluessel_von(*d).section(QLatin1Char(' '), 1) + QLatin1Char('\n')).toUtf8());
}

// An unreadable file gives the same empty result as an empty one; pruefen() then reports each
// expected text as missing.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits at '\r' and strips the '\n' that follows it: "A\r\nB\r\n" yields "A", "B" and an empty
// last record.
QByteArrayList saetze(const QString& pfad) {
    QFile f(pfad);
    QByteArrayList liste;
    if (!f.open(QIODevice::ReadOnly)) return liste;
    for (QByteArray z : f.readAll().split('\r')) {
        if (z.startsWith('\n')) z.remove(0, 1);
        liste << z;
    }
    return liste;
}

// A year file as the program loads it, its messages caught.
struct Jahr {
    // Stays false for a file that does not exist as well as for one that loads incompletely.
    bool geladen = false;
    QStringList buchungen;
    QStringList auftraege; // repeated standing orders, without their next date
    // Whether the file has a record starting with "I" and a tab, read from the raw bytes and
    // independent of the load's success.
    bool einstellungen = false;
};

Jahr laden(const QString& pfad) {
    Jahr j;
    if (!QFileInfo(pfad).isFile()) return j;
    for (const QByteArray& z : saetze(pfad))
        if (z.startsWith("I\t")) j.einstellungen = true;
    // Remembered here because a fake takes the message service's place during the load; the
    // program's own is installed again at the end.
    meldungen::Dienst& programm_dienst = meldungen::dienst();
    {
        KAVELO_daten jahr;
        // The loader takes the path without its suffix: "/a/KAVELO2024.kvd" becomes
        // "/a/KAVELO2024".
        jahr.datei_name = pfad.chopped(4);
        {
            Meldungen_fake meldungen;
            j.geladen = jahr.laden() && !jahr.laden_fehlgeschlagen;
        }
        // The keys are collected after a failed load too and may then be incomplete; callers look
        // at geladen to tell the cases apart.
        j.buchungen = buchungs_schluessel(jahr);
        for (const auto& d : jahr.dauerauftraegen)
            if (d && d->dauerauftrags_wiederholung != 0)
                j.auftraege << buchungs_schluessel_von(*d).section(QLatin1Char(' '), 1);
    }
    meldungen::installieren(&programm_dienst);
    return j;
}

} // namespace

// Call it once per process. The hooks are wrapped around whatever is installed, so a second call
// would count each change twice.
void einrichten(int nach, bool nur_jahresdateien, bool nur_arbeitsjahr, bool mit_einstellungen, const QString& ordner,
                const QString& arbeitsjahr, std::function<void()> vorher) {
    nach_ = nach;
    nur_jahresdateien_ = nur_jahresdateien;
    nur_arbeitsjahr_ = nur_arbeitsjahr;
    mit_einstellungen_ = mit_einstellungen;
    ordner_ = ordner;
    arbeitsjahr_ = arbeitsjahr;
    vorher_ = std::move(vorher);
    QDir().mkpath(ordner_);
    auto& e = dateizugriff::eingriffe();
    // The capture keeps the previous hook, which does the real rename. A failed one is passed
    // through uncounted. At the kill the new name is already in place, but the program has not yet
    // seen the call return.
    e.umbenennen = [umbenennen = e.umbenennen](const char* von, const char* nach) {
        const int r = umbenennen(von, nach);
        if (r == 0) nach_der_aenderung(nach, true);
        return r;
    };
    // Reports the change as no rename: it counts towards nach_ when no filter is set and does not
    // enter the list of renamed files.
    e.verknuepfen = [verknuepfen = e.verknuepfen](const char* von, const char* nach) {
        const int r = verknuepfen(von, nach);
        if (r == 0) nach_der_aenderung(nach, false);
        return r;
    };
}

bool eingerichtet() { return nach_ > 0; }

namespace {
// The marks of the household's own texts, each unique in a year file.
const QString k_eigene_texte[] = {QString::fromUtf8("Łódź ☕ Steuer"), QString::fromUtf8("Łódź ☕ Miete"),
                                  QString::fromUtf8("Łódź ☕ Bank")};

QStringList eigene_texte_im_speicher() {
    // The line breaks between entries and lists keep a mark from being found across the seam of
    // two neighbouring texts.
    const QString alle = Felder_dim::steuer_texte.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                         Felder_dim::vorgefertigte_eingabe_texte.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                         Konstanten_definitionen::import_beschreibung.join(QLatin1Char('\n'));
    QStringList da;
    for (const QString& m : k_eigene_texte)
        if (alle.contains(m)) da << m;
    return da;
}

} // namespace

void eigene_texte_setzen() {
    // With fewer than two tax texts this mark is not set. That does no harm to the check, which
    // asks just for marks found both in memory and in the copied file.
    if (Felder_dim::steuer_texte.size() > 1) Felder_dim::steuer_texte[1] = QStringLiteral("1;") + k_eigene_texte[0];
    Felder_dim::vorgefertigte_eingabe_texte.prepend(k_eigene_texte[1]);
    Konstanten_definitionen::import_beschreibung << k_eigene_texte[2] + QStringLiteral("\t0:0\t2:9:0;6:13\t046:0.1.2");
}

void neues_jahr_von_aussen(const QString& ordner) {
    // The folder is created and named here explicitly, since the calling process need not have
    // gone through einrichten().
    QDir().mkpath(ordner);
    notiz_in(ordner, k_von_aussen, "1");
}

void scharf(const QString& wo, const KAVELO_daten* im_speicher) {
    // Once counting runs, the state kept at its beginning has to stand; a later call must not
    // replace it with a newer one.
    if (nach_ <= 0 || zaehlen_) return;
    // What the working year holds in memory: a booking or order in its file and here too must stay.
    if (im_speicher) {
        // If no year is passed, this file is not written here, and without it pruefen() demands
        // everything the copied year file held.
        QFile f(ordner_ + QLatin1String(k_im_speicher));
        if (f.open(QIODevice::WriteOnly)) {
            schluessel_schreiben(f, *im_speicher);
            for (const QString& m : eigene_texte_im_speicher())
                f.write(("T\t" + m + QLatin1Char('\n')).toUtf8());
        }
        // (After a change of folder the working year is the new folder's.)
        if (!im_speicher->datei_name.isEmpty())
            arbeitsjahr_ = QFileInfo(im_speicher->datei_name + QStringLiteral(".kvd")).absoluteFilePath();
    }
    // The working year's file and the next year's, where one stands.
    const QFileInfo alt(arbeitsjahr_);
    // "KAVELO" is six characters long: "KAVELO2024.kvd" gives 2024, and the loop below looks for
    // that file and for "KAVELO2025.kvd".
    const int jahr = alt.fileName().mid(6, 4).toInt();
    for (const QString& name : {alt.fileName(), QStringLiteral("KAVELO%1.kvd").arg(jahr + 1)}) {
        // QFile::copy() does not overwrite. The removal also clears a copy left from before when
        // the file no longer stands in the data folder, where it would pass for a year file that
        // had stood.
        QFile::remove(ordner_ + name);
        if (QFileInfo(alt.dir().filePath(name)).isFile()) QFile::copy(alt.dir().filePath(name), ordner_ + name);
    }
    // Switched on after the copies are complete, which makes them the state before the first
    // counted change.
    zaehlen_ = true;
    protokoll(QStringLiteral("-- Abbruch %1 nach der Dateiänderung %2 scharf").arg(wo).arg(nach_));
}

bool getoetet(const QString& ordner) { return QFileInfo(ordner + QLatin1String(k_getoetet)).isFile(); }

void ordner_vorher(const QString& ziel, bool zaehlen) {
    if (nach_ <= 0) return;
    // Set even when nothing is to be counted here: notizen() and ordner_nachher() recognise a
    // change of folder by it.
    ziel_ = mit_trenner(ziel);
    const QString alt = mit_trenner(Felder_dim::grunddatei_pfad);
    QDir().mkpath(ordner_ + QLatin1String(k_alt));
    for (const QString& name : QDir(alt).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files))
        QFile::copy(alt + name, ordner_ + QLatin1String(k_alt) + name);
    // Two lines without a closing line break; ordner_der_aenderung() accepts exactly two parts.
    notiz(k_ordner, (alt + QLatin1Char('\n') + ziel_).toUtf8());
    // The years in memory, by their files.
    QFile f(ordner_ + QLatin1String(k_ordner_speicher));
    // Each P line opens a year, and the B and D lines after it belong to that year. The order
    // matters: the first P line is later taken for the working year. Years that failed to load or
    // have no file name are left out, as are those carrying one of the two flags, and nothing is
    // demanded for them.
    if (f.open(QIODevice::WriteOnly))
        for (const auto& jahr : Felder_dim::haushalts_daten)
            if (jahr && jahr->gueltiges_jahr > 1900 && !jahr->laden_fehlgeschlagen && !jahr->datei_name.isEmpty() &&
                !jahr->fixe_kosten_flag && !jahr->kontovorschau_flag) {
                f.write(("P\t" + QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absoluteFilePath() + QLatin1Char('\n')).toUtf8());
                schluessel_schreiben(f, *jahr);
            }
    f.close();
    // A count already begun by scharf() goes on without a break; otherwise it starts here.
    if (!zaehlen || zaehlen_) return;
    zaehlen_ = true;
    protokoll(QStringLiteral("-- Abbruch am Ordnerwechsel nach %1 nach der Dateiänderung %2 scharf").arg(ziel_).arg(nach_));
}

void ordner_nachher() {
    if (nach_ <= 0 || ziel_.isEmpty()) return;
    // Without counting the process lives on and no kill is noted. The notes are still written, and
    // a later kill would overwrite them with its own state.
    if (!zaehlen_) {
        notizen();
        return;
    }
    // Getting here while counting means that fewer than nach_ changes were counted. With nach_ =
    // 1000 and seven changes, "7" is noted, and gelernte_aenderungen() hands it to a later run,
    // which can then choose a kill point within that range.
    notiz(k_zaehlung, QByteArray::number(gezaehlt_));
    toeten(QStringLiteral("ZUFALL-ABBRUCH: SIGKILL nach dem Ende des Ordnerwechsels (%1 Dateiänderungen)").arg(gezaehlt_));
}

int gelernte_aenderungen(const QString& ordner) {
    QFile f(ordner + QLatin1String(k_zaehlung));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
}

namespace {
// The old folder and the new one of a change of folder (empty: none).
std::pair<QString, QString> ordner_der_aenderung(const QString& ordner) {
    QFile f(ordner + QLatin1String(k_ordner));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList z = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Any other number of lines is treated as no change of folder.
    return z.size() == 2 ? std::pair{z[0], z[1]} : std::pair<QString, QString>{};
}

void melden(const char* art, const QStringList& falsch) {
    // Shows at most ten entries; callers base their result on the whole list.
    for (const QString& f : falsch.mid(0, 10))
        std::printf("%s: %s\n", art, qPrintable(f));
    std::fflush(stdout);
}
} // namespace

int nach_dem_kill(const QString& ordner, const QString& datenordner, int arbeitsjahr) {
    if (!getoetet(ordner)) return 0;
    // Kept now, because the next start may rewrite the settings before ordner_pruefen() asks what
    // they named at the kill.
    notiz_in(ordner, k_einstellungen, (mit_trenner(datenordner) + QLatin1Char('\n')).toUtf8());
    QStringList falsch;
    const QString datei = mit_trenner(datenordner) + QStringLiteral("KAVELO%1.kvd").arg(arbeitsjahr);
    if (datenordner.isEmpty() || !QFileInfo(datenordner).isDir())
        falsch << QStringLiteral("die Einstellungen nennen den Datenordner \"%1\", den es nicht gibt").arg(datenordner);
    else if (arbeitsjahr <= 1900 || !QFileInfo(datei).isFile())
        falsch << QStringLiteral("die Einstellungen nennen das Jahr %1, dessen Datei %2 fehlt").arg(arbeitsjahr).arg(datei);
    const auto [alt, neu] = ordner_der_aenderung(ordner);
    if (!alt.isEmpty() && !datenordner.isEmpty()) {
        const QString hier = mit_trenner(datenordner);
        if (hier != alt && hier != neu)
            falsch << QStringLiteral("die Einstellungen nennen %1, weder den alten Ordner %2 noch den neuen %3").arg(hier, alt, neu);
        // The new folder may be named once the marker says the program worked there. If old and
        // new folder are the same, there is nothing to tell apart.
        if (hier == neu && hier != alt && !QFileInfo(ordner + QLatin1String(k_umgeschaltet)).isFile())
            falsch << QStringLiteral("die Einstellungen nennen schon den neuen Ordner %1, das Programm arbeitete beim Abbruch "
                                     "noch im alten %2")
                          .arg(neu, alt);
    }
    melden("ZUFALL-ABBRUCH-ORDNER", falsch);
    // The result is 0 or 1, however many faults were printed.
    return falsch.isEmpty() ? 0 : 1;
}

namespace {
// Intersection that respects duplicates: [x, x, y] with [x, z] gives a single x, because each
// match is taken out of rest. The order of a is kept.
QStringList schnitt(const QStringList& a, QStringList rest) {
    QStringList beide;
    for (const QString& x : a)
        if (rest.removeOne(x)) beide << x;
    return beide;
}

// After a change of folder: the start came up, and the old folder's year files hold what they
// held and what memory held (all of it once the program had left the folder or written the file).
int ordner_pruefen(const QString& ordner, bool hochgekommen) {
    const auto [alt, neu] = ordner_der_aenderung(ordner);
    if (alt.isEmpty()) return 0;
    QStringList falsch_ordner, verloren;
    if (!hochgekommen) falsch_ordner << QStringLiteral("der Start nach dem Abbruch kam nicht bis zu seinem Hauptfenster");
    // The years in memory at the change's Ok, by their files; the first is the working year.
    std::map<QString, Jahr> speicher;
    QString arbeitsjahr;
    if (QFile f(ordner + QLatin1String(k_ordner_speicher)); f.open(QIODevice::ReadOnly)) {
        // Points into the map, whose elements stay in place when further years are inserted. Lines
        // before the first P line have no year and are passed over.
        Jahr* j = nullptr;
        for (const QByteArray& z : f.readAll().split('\n')) {
            const QString s = QString::fromUtf8(z);
            if (s.startsWith(QLatin1String("P\t"))) {
                j = &speicher[s.mid(2)];
                if (arbeitsjahr.isEmpty()) arbeitsjahr = s.mid(2);
            } else if (j && s.startsWith(QLatin1String("B\t"))) {
                j->buchungen << s.mid(2);
            } else if (j && s.startsWith(QLatin1String("D\t"))) {
                j->auftraege << s.mid(2);
            }
        }
    }
    QString hier;
    if (QFile f(ordner + QLatin1String(k_einstellungen)); f.open(QIODevice::ReadOnly)) hier = QString::fromUtf8(f.readAll()).trimmed();
    // Either sign is enough: the marker from the killed process, or settings that already named
    // the new folder.
    const bool umgeschaltet = QFileInfo(ordner + QLatin1String(k_umgeschaltet)).isFile() || (hier == neu && neu != alt);
    // A change refused before a midnight: the old folder was the working one, whose year change
    // the check of the working year follows.
    if (!umgeschaltet && !QDir(ordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files).isEmpty()) {
        // Year copies directly in the notes folder come from scharf(); those of ordner_vorher()
        // lie in a subfolder. pruefen() compares them after this, which leaves just the start
        // itself to report here.
        melden("ZUFALL-ABBRUCH-ORDNER", falsch_ordner);
        return falsch_ordner.isEmpty() ? 0 : 1;
    }
    QStringList umbenannt;
    if (QFile f(ordner + QLatin1String(k_umbenannt)); f.open(QIODevice::ReadOnly))
        umbenannt = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList pfade;
    for (const QString& name : QDir(ordner + QLatin1String(k_alt)).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files))
        pfade << alt + name;
    // Adds years that were in memory for the old folder but had no file there yet. If such a year
    // was neither written nor left behind, nothing is demanded of it.
    for (const auto& [pfad, _] : speicher)
        if (QFileInfo(pfad).path() + QLatin1Char('/') == alt && !pfade.contains(pfad)) pfade << pfad;
    for (const QString& pfad : pfade) {
        // The copy from before the change; where there was none, geladen is false.
        const Jahr vorher = laden(ordner + QLatin1String(k_alt) + QFileInfo(pfad).fileName());
        const auto im = speicher.find(pfad);
        // Written, or left: every booking memory held; the working year with its orders.
        const bool ganz = im != speicher.end() && (umgeschaltet || umbenannt.contains(pfad));
        QStringList buchungen, auftraege;
        if (ganz) {
            // Suppose the old file held A and B, and memory B and C. If the year was written or
            // the folder left, B and C must be there. Otherwise only B is certain: A may have been
            // deleted in memory and C not yet saved.
            buchungen = im->second.buchungen;
            // For the other years in memory just the bookings are demanded.
            if (pfad == arbeitsjahr) auftraege = im->second.auftraege;
        } else if (vorher.geladen) {
            buchungen = im == speicher.end() ? vorher.buchungen : schnitt(vorher.buchungen, im->second.buchungen);
            auftraege = im == speicher.end() ? vorher.auftraege : schnitt(vorher.auftraege, im->second.auftraege);
        } else {
            continue;
        }
        const Jahr jetzt = laden(pfad);
        if (!jetzt.geladen) {
            verloren << QStringLiteral("%1 des alten Ordners fehlt oder lädt nicht mehr ganz").arg(pfad);
            continue;
        }
        // A working copy that is used up match by match: two equal bookings demand two entries in
        // the file.
        QStringList rest = jetzt.buchungen;
        for (const QString& b : buchungen)
            if (!rest.removeOne(b))
                verloren << QStringLiteral("die Buchung %1 fehlt in %2 des alten Ordners%3")
                                .arg(b, pfad, ganz ? QStringLiteral(" (im Speicher beim Ordnerwechsel)") : QString());
        QStringList rest_auftraege = jetzt.auftraege;
        for (const QString& a : auftraege)
            if (!rest_auftraege.removeOne(a))
                verloren << QStringLiteral("der Dauerauftrag %1 fehlt in %2 des alten Ordners").arg(a, pfad);
    }
    // Printed with or without faults. The number covers all paths considered, including those for
    // which there was nothing to compare.
    std::printf("ZUFALL-HINWEIS: nach dem Abbruch am Ordnerwechsel von %s nach %s geprüft: %lld Jahresdateien des alten "
                "Ordners, %s, Einstellungen: %s\n",
                qPrintable(alt), qPrintable(neu), static_cast<long long>(pfade.size()),
                umgeschaltet ? "das Programm arbeitete schon im neuen Ordner" : "noch im alten Ordner", qPrintable(hier));
    melden("ZUFALL-ABBRUCH-ORDNER", falsch_ordner);
    melden("ZUFALL-ABBRUCH-VERLOREN", verloren);
    return falsch_ordner.isEmpty() && verloren.isEmpty() ? 0 : 1;
}
} // namespace

int pruefen(const QString& ordner, const QString& datenordner, int arbeitsjahr, bool hochgekommen) {
    if (!getoetet(ordner)) return 0;
    // Runs first and keeps its result: a fault in the old folder makes the whole check fail, even
    // if the working year is complete.
    const int im_ordner = ordner_pruefen(ordner, hochgekommen);
    const QStringList vorher_dateien = QDir(ordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files);
    // Without copies from scharf() counting began with the change of folder, and the check of the
    // old folder is the whole answer.
    if (vorher_dateien.isEmpty()) return im_ordner;
    // The list comes sorted by name: with copies of 2024 and 2025 the first is 2024, the working
    // year when counting began.
    Jahr vorher = laden(ordner + vorher_dateien.front());
    const QByteArray vorher_bytes = lies(ordner + vorher_dateien.front());
    QStringList texte;
    // The marks are sought as UTF-8 in the raw bytes, without going through the loader.
    for (const QString& m : k_eigene_texte)
        if (vorher_bytes.contains(m.toUtf8())) texte << m;
    // Only what the file held and memory too (a change not saved may go, a booking deleted and not
    // saved may come back).
    if (QFile f(ordner + QLatin1String(k_im_speicher)); f.open(QIODevice::ReadOnly)) {
        QStringList b, d, t;
        for (const QByteArray& z : f.readAll().split('\n')) {
            const QString s = QString::fromUtf8(z);
            if (s.startsWith(QLatin1String("B\t"))) b << s.mid(2);
            if (s.startsWith(QLatin1String("D\t"))) d << s.mid(2);
            if (s.startsWith(QLatin1String("T\t"))) t << s.mid(2);
        }
        vorher.buchungen = schnitt(vorher.buchungen, b);
        vorher.auftraege = schnitt(vorher.auftraege, d);
        texte = schnitt(texte, t);
    }
    const int altes_jahr = vorher_dateien.front().mid(6, 4).toInt();
    const auto datei = [&](int jahr) {
        return QDir(datenordner).absoluteFilePath(QStringLiteral("KAVELO%1.kvd").arg(jahr));
    };
    // The start works in the folder's newest year beside the settings' year (a start that took it
    // may have ended before it wrote the settings).
    if (QFileInfo(datei(arbeitsjahr)).isFile())
        for (const QString& name : QDir(datenordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files))
            arbeitsjahr = std::max(arbeitsjahr, name.mid(6, 4).toInt());
    // A next year's file that stood before is taken with its own standing orders.
    const bool neues_stand = arbeitsjahr > altes_jahr && vorher_dateien.contains(QFileInfo(datei(arbeitsjahr)).fileName());
    const Jahr auftraege_von = neues_stand ? laden(ordner + QFileInfo(datei(arbeitsjahr)).fileName()) : Jahr{};
    const QStringList& soll_auftraege = neues_stand ? auftraege_von.auftraege : vorher.auftraege;
    std::map<int, Jahr> jahre;
    // Loads each year at most once. The references it returns stay valid while further years are
    // added, which arbeit below depends on.
    const auto jahr_von = [&](int jahr) -> const Jahr& {
        auto it = jahre.find(jahr);
        if (it == jahre.end()) it = jahre.emplace(jahr, laden(datei(jahr))).first;
        return it->second;
    };
    // A working year whose file stood before or came from outside has its own texts.
    if (neues_stand || QFileInfo(ordner + QLatin1String(k_von_aussen)).isFile()) texte.clear();
    QStringList falsch;
    const Jahr& arbeit = jahr_von(arbeitsjahr);
    if (!arbeit.geladen) falsch << QStringLiteral("das Arbeitsjahr %1 lädt nicht ganz").arg(arbeitsjahr);
    // Copied because found orders are removed from it; an order that existed twice must be found
    // twice.
    QStringList auftraege = arbeit.auftraege;
    for (const QString& a : soll_auftraege)
        if (!auftraege.removeOne(a)) falsch << QStringLiteral("der Dauerauftrag %1 fehlt im Jahr %2").arg(a).arg(arbeitsjahr);
    if (vorher.einstellungen && !arbeit.einstellungen)
        falsch << QStringLiteral("der Einstellungssatz fehlt im Jahr %1").arg(arbeitsjahr);
    // The household's own texts (tax category, booking text, record format) in its file.
    const QByteArray arbeit_bytes = lies(datei(arbeitsjahr));
    for (const QString& m : texte)
        if (!arbeit_bytes.contains(m.toUtf8()))
            falsch << QStringLiteral("der eigene Text \"%1\" fehlt in %2").arg(m, QFileInfo(datei(arbeitsjahr)).fileName());
    std::map<int, QStringList> rest;
    for (const QString& b : vorher.buchungen) {
        const int jahr = b.left(4).toInt();
        // Filled on the first booking of a year only; refilling it would bring back entries
        // already matched.
        if (!rest.count(jahr)) rest[jahr] = jahr_von(jahr).buchungen;
        // The key starts with the year, so a booking of 2024 is sought in KAVELO2024.kvd even when
        // 2025 is the working year. If that file is missing, its list is empty and each of its
        // bookings is reported.
        if (!rest[jahr].removeOne(b)) falsch << QStringLiteral("die Buchung %1 fehlt in %2").arg(b, QFileInfo(datei(jahr)).fileName());
    }
    std::printf("ZUFALL-HINWEIS: nach dem Abbruch geprüft: %lld Buchungen, %lld Daueraufträge, Einstellungssatz %s, "
                "%lld eigene Texte, Arbeitsjahr %d\n",
                static_cast<long long>(vorher.buchungen.size()), static_cast<long long>(vorher.auftraege.size()),
                vorher.einstellungen ? "ja" : "nein", static_cast<long long>(texte.size()), arbeitsjahr);
    for (const QString& f : falsch.mid(0, 10))
        std::printf("ZUFALL-ABBRUCH-VERLOREN: %s\n", qPrintable(f));
    std::fflush(stdout);
    return falsch.isEmpty() && im_ordner == 0 ? 0 : 1;
}

} // namespace zufall::abbruch
