#pragma once
// The kind "spaeter": a later year's file comes into the data folder while the program runs, as a
// sync tool brings it (whole, empty, shorter than a year file, cut, damaged, or made from the same
// old year by another computer's year change with bookings of its own), and the next start is
// checked.
#include <QString>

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
int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& kopie, const QString& datenordner,
            int arbeitsjahr, bool hauptfenster, bool ueberschrieben);

// The copies a save for nobody keeps beside the year files of the folder (a partly read year, one
// changed from outside, the run's work beside a year that stays), sorted.
QStringList behaltene(const QString& datenordner);
// After the start that followed a signal's save under a full settings folder: each of the copies
// it kept is named by a message of that start (its messages in meldungen), unless a message of the
// signal's start named it before the signal (its messages in vorher). The count of faults.
int behaltene_pruefen(const QString& vorher, const QString& meldungen, const QStringList& dateien);

} // namespace zufall::von_aussen
