#pragma once
// The kind "spaeter": a later year's file comes into the data folder while the program runs, as a
// sync tool brings it (whole, empty, shorter than a year file, cut, damaged), and the next start
// is checked.
#include <QString>

namespace zufall::von_aussen {

enum class Datei { Ganz, Leer, Kurz, Abgeschnitten, Beschaedigt };
inline constexpr int k_dateiarten = 5;
QString name(Datei d);

// In a start: every message and its answer written to the file (none: not written).
void meldungen_mitschreiben(const QString& datei);
void meldung(const QString& text, const QString& erklaerung, bool ok, bool nach_signal);

// In the run, after the start that followed the file's arrival (its messages in meldungen): a
// file that holds no year was passed over and said, a refused one said with the choice to go on,
// and a start that took that choice came to its main window; where the start worked in the later
// year, its opening balances agree with the old year's closing balances, or a message named each
// account that differs (ueberschrieben: the file holds other bytes than it came with). The count of faults.
int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& datenordner, int arbeitsjahr,
            bool hauptfenster, bool ueberschrieben);

// The copies a save for nobody keeps beside the year files of the folder (a partly read year, one
// changed from outside, the run's work beside a year that stays), sorted.
QStringList behaltene(const QString& datenordner);
// After the start that followed a signal's save under a full settings folder: each of the copies
// it kept is named by a message of that start (its messages in meldungen), unless a message of the
// signal's start named it before the signal (its messages in vorher). The count of faults.
int behaltene_pruefen(const QString& vorher, const QString& meldungen, const QStringList& dateien);

} // namespace zufall::von_aussen
