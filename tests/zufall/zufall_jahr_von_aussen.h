#pragma once
// The kind "spaeter": a later year's file comes into the data folder while the program runs, as a
// sync tool brings it (whole, empty, shorter than a year file, cut, damaged, or made from the same
// old year by another computer's year change with bookings of its own), and the next start is
// checked.
#include <QString>
#include <QStringList>

class KAVELO_daten;

namespace zufall::von_aussen {

// (Fremd, another computer's, is drawn apart from the other kinds.)
enum class Datei { Ganz, Leer, Kurz, Abgeschnitten, Beschaedigt, Fremd };
inline constexpr int k_dateiarten = 5;
QString name(Datei d);
// The file holds a year of the household.
inline bool mit_jahr(Datei d) { return d == Datei::Ganz || d == Datei::Fremd; }

// In a start: every message and its answer written to the file (none: not written).
void meldungen_mitschreiben(const QString& datei);
void meldung(const QString& text, const QString& erklaerung, bool ok, bool nach_signal);

// In the run, after the start that followed the file's arrival (its messages in meldungen): a
// file that holds no year was passed over and said, a refused one said with the choice to go on,
// and a start that took that choice came to its main window; where the start worked in the later
// year, its opening balances agree with the old year's closing balances, or a message named each
// account that differs (ueberschrieben: the file holds other bytes than it came with; kopie: the
// bytes it came with). Another computer's year is the working year and holds that computer's
// bookings; each account whose opening balance differs from the old year's closing balance
// afterwards was named with that amount in the question answered "Nicht übertragen", and each
// named there still differs so; the same for the old year's standing orders it lacks and
// "Nicht übernehmen". The count of faults.
//
// Another computer's year (zwei given), the two sides against what the questions said and how they
// were answered: every order either side made that no user chose to drop is in the working year
// once (ZUFALL-ZWEI-AUFTRAG); each opening balance is this side's old year brought to its end or,
// where a user declined the difference, the later year's own, and a difference is named with its
// amount (ZUFALL-ZWEI-BESTAND); no year's day moved back (ZUFALL-ZWEI-TAG); what a question nobody
// answered named is asked again at the next start or is in the year (ZUFALL-ZWEI-NACHFRAGE). niemand, when given, is set where a
// question over these two years was answered by nobody and no later start asked it again yet.
// At a start's end, the year line 0 of the settings names: where an end signal closed a question
// over a later year and the year before it, an earlier year than that later one (the next start
// asks again); else, where every year and the settings reached their files, the working year.
// (The questions are those meldung() saw in this start.) The count of faults.
int einstellungsjahr_pruefen(int einstellungsjahr, int arbeitsjahr, bool alles_gespeichert);

// After a start in which an end signal closed the question over differing opening balances of
// another computer's later year while the program ran (its messages in meldungen, the year's file
// datei, the bytes it came with in kopie): each account whose last word in those messages is
// nobody's holds in the file, as any save of that start left it, the opening balance the other
// computer wrote (ZUFALL-ZWEI-BESTAND). The count of faults.
int niemand_bestand_pruefen(const QString& meldungen, const QString& datei, const QString& kopie);

struct Zwei;
int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& kopie, const QString& datenordner,
            int arbeitsjahr, bool hauptfenster, bool ueberschrieben, const Zwei* zwei = nullptr, bool* niemand = nullptr);

// Two computers over one data folder: the standing orders each side makes apart (their texts
// these and the later year's number),
// so that their record numbers meet different orders. This side: fällig (due between this side's
// last day and the year's end, where there is such a day), geloescht and geaendert before the
// other computer copies the folder, hier after it; the other: geloescht deleted, geaendert's
// amount changed, dort added.
inline const QString k_auftrag_faellig = QStringLiteral("Zufall fällig");
inline const QString k_auftrag_geloescht = QStringLiteral("Zufall gelöscht");
inline const QString k_auftrag_geaendert = QStringLiteral("Zufall geändert");
inline const QString k_auftrag_dort = QStringLiteral("Zufall dort");
inline const QString k_auftrag_hier = QStringLiteral("Zufall hier");
// The household's own order of the run's first year.
inline const QString k_auftrag_miete = QStringLiteral("Monatsmiete");
inline bool auftrag_des_laufs(const QString& text) {
    return text.startsWith(QStringLiteral("Zufall ")) || text == k_auftrag_miete;
}

struct Zwei {
    // This side's old year as it stood before the start that met the later year (a copy; empty:
    // not known, as at midnight, where the run's own actions come before).
    QString hier;
    // And that year brought to its end: its orders due by 31 December booked.
    QString hier_ende;
    // The same for its standing orders (at midnight: before that start).
    QString auftraege;
    // At midnight: the old year's orders as the change of year met them, after the run's own
    // actions of that start (written by auftraege_festhalten; empty or missing: not known).
    QString beim_wechsel;
    // And the later year's orders once the questions of that change were answered, before the run's
    // own actions in it, with a line "# why" where a window that changes orders was open since
    // (auftraege_festhalten, nach_dem_wechsel_bearbeitet; missing: not known).
    QString nach_wechsel;
    // The check follows a start whose question nobody answered: what it named is asked again now
    // or in the year.
    bool nachfrage = false;
};

// Writes what each standing order of jahr is (as the check pairs them) to datei, one a line.
void auftraege_festhalten(const KAVELO_daten& jahr, const QString& datei);
// The same for the year in a file, loaded apart.
void auftraege_festhalten(const QString& jahresdatei, const QString& datei);
// Adds to a file of auftraege_festhalten, written after a change of year, why the run's own
// actions may have changed or deleted orders since (the window open that changes them).
void nach_dem_wechsel_bearbeitet(const QString& datei, const QString& warum);

// The copies a save for nobody keeps beside the year files of the folder (a partly read year, one
// changed from outside, the run's work beside a year that stays), sorted.
QStringList behaltene(const QString& datenordner);
// After the start that followed a signal's save under a full settings folder: each of the copies
// it kept is named by a message of that start (its messages in meldungen), unless a message of the
// signal's start named it before the signal (its messages in vorher). The count of faults.
int behaltene_pruefen(const QString& vorher, const QString& meldungen, const QStringList& dateien);

} // namespace zufall::von_aussen
