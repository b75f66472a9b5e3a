#pragma once
// Notes for the next start, in the settings folder beside the settings file (without room
// there, beside the year file): what a save that had nobody to ask left beside a year (the year file as it stood, with lines its load could not
// read, or as another program had changed it), and a backup that an end without a message could
// not make. The next start says each once and removes the note.
#include <QString>
#include <QStringList>

#include <vector>

namespace startvermerk {

enum class Art { Teilweise, Sicherung, Aussen };

struct Vermerk {
    Art art = Art::Teilweise;
    int jahr = 0;
    QString datei;        // the year file
    QString kopie;        // Teilweise, Aussen: the copy of the file as it stood; Sicherung: the backup not made
    QString alte_fassung; // Sicherung: where the previous file stays instead
    QString grund;        // Sicherung: why the backup was not made
    bool operator==(const Vermerk&) const = default;
};

// Where a partly read year file is kept, unchanged, by a save that had nobody to ask: beside
// it, ".teilweise-geladen" added, "-2", "-3" … behind that when the name (or its second name,
// Dienstprogramme::zweiter_name_von) is taken.
inline constexpr char k_endung_teilweise_geladen[] = ".teilweise-geladen";
QString kopie_teilweise_geladen(const QString& kvd);
// The same for a year file another program changed since this run read or wrote it.
inline constexpr char k_endung_aussen_geaendert[] = ".aussen-geaendert";
QString kopie_aussen_geaendert(const QString& kvd);
// The kept copy of a note of that kind.
QString kopie_fuer(Art art, const QString& kvd);

// Where a save with nobody to ask puts the run's work when no note can name the copy it would
// keep: beside the year file, which stays as it is; "-2", "-3" … as above. The next start names
// each such file it finds in the data folder, at every start while it lies there.
inline constexpr char k_endung_dieser_lauf[] = ".beim-ende-gespeichert";
QString kopie_dieses_laufs(const QString& kvd);
QStringList kopien_dieser_laeufe();

// Adds a note (one noted already is not added twice), in the settings folder or, without room
// there, beside the year file. False when it could be written nowhere: nothing is noted then.
bool notieren(const Vermerk& vermerk);
// The notes left in both places (the data folder's: Felder_dim::grunddatei_pfad), in the order
// noted; the note files are removed.
std::vector<Vermerk> nehmen();
// The note file; empty while the settings folder is unknown.
QString datei();
// The note file of the data folder; empty while it is unknown.
QString datei_im_datenordner();
// The data folder changed from alter_ordner: the notes still beside its years go into the
// settings folder or, without room there, the new data folder's note file, and the old note
// file is removed once each of them is written there. False when one could be written nowhere
// (the old file then stays).
bool mitnehmen(const QString& alter_ordner);

} // namespace startvermerk
