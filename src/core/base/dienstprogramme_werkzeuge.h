#pragma once
// Small shared routines: string and integer helpers, renaming, deleting and safely
// saving files, fitting a text into a printed column, removing separators.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace Stringfunktionen {

// The text with the insert written over it from position (from 1) on; count > 0 limits
// the insert to count characters. The result always has the length of the text.
QString Mid_str(const QString& text, const QString& einfuegung, int position, int anzahl);
// The text repeated count times; count <= 0 gives the empty text.
QString Strin(int anzahl, const QString& text);
// count blanks; count <= 0 gives the empty text.
QString Space(int anzahl);

} // namespace Stringfunktionen

namespace BasicFunktionen {

int MinInt(int a, int b);
int MaxInt(int a, int b);
// The size of a whole number, also of the lowest int (a damaged field can give it), whose
// size no int holds.
inline std::int64_t AbsInt64(int wert) { return wert < 0 ? -static_cast<std::int64_t>(wert) : wert; }

} // namespace BasicFunktionen

namespace Dienstprogramme {

// Renames a file. A missing old file is no failure (nothing happens). An existing new
// path is not replaced. On failure the old file stays, the line Transl::C093899 is
// appended to the error protocol and false is returned.
bool nenne_datei_um(const QString& alter_pfad, const QString& neuer_pfad);

// Deletes a file. A missing file is no failure. On failure the line
// "loeschen fehlgeschlagen" is appended to the error protocol and false is returned.
bool loesche_datei(const QString& pfad);

// The names of this program's own copies beside a file while it is written; an interrupted
// save leaves nothing else, and the clean-ups act on these names only, never on a user's copy
// ("x.backup", "x.201912"). The new bytes until they replace the file:
inline constexpr char k_endung_neue_fassung[] = ".kavelo-neu";
// The old file's second name on its way to the backup, named after the backup:
inline constexpr char k_endung_zweiter_name[] = ".kavelo-alt";
// The file a save of pfad replaces: a link's target (a year in a sync folder, the settings in a
// dotfiles folder), otherwise pfad itself.
QString schreibziel(const QString& pfad);
// The copy of the new bytes lies beside schreibziel(pfad), where the writer and every clean-up
// look for it. A backup is never followed into a link: its second name lies beside the
// backup's own path, where the clean-up of the year looks.
QString neue_fassung_von(const QString& pfad);
QString zweiter_name_von(const QString& sicherungs_pfad);

// Writes bytes to path so that the old file stays whole until the new one is complete:
// the new bytes go to neue_fassung_von(path), which is synced (a failed sync fails the save);
// when a backup path is given and the old file exists, the old file gets its second name
// zweiter_name_von(backup) (a hard link, so it keeps its mode); the new file replaces the old
// one, the second name becomes the backup, and the folder is synced. On a failure before the
// replacement the old file and the old backup are left as they were. false on any failure,
// with fehler (when given) receiving the German reason; ersetzt tells whether the new file
// stands in place (a failure after that point: the backup rename; the old file then stays
// under its second name beside the backup). A failed sync of the folder after that is no
// failed save: the file is written, and a message says its folder entry may not be durable.
bool sicher_speichern(const QString& pfad, const QByteArray& daten, const QString& sicherungs_pfad = QString(),
                      QString* fehler = nullptr, bool* ersetzt = nullptr);

// Removes the copy of new bytes an interrupted save of pfad left (it may hold the whole data
// or a password's hash): beside the link's target, and beside a link the one left from before
// the file became a link.
void entferne_reste_von(const QString& pfad);

// Writes a file at a place the user chose (an export, a saved text, a plan), as
// sicher_speichern does without a backup. While it is written the exact name of its copy of
// the new bytes is noted in the settings folder, so that the start after a killed run removes
// that copy (it may hold the whole data) and nothing else.
bool sicher_ausgeben(const QString& pfad, const QByteArray& daten, QString* fehler = nullptr);
// At the start: removes the copies noted by writes that never ended.
void entferne_reste_offener_ausgaben();
// The note's file in the settings folder; empty while that folder is unknown.
QString offene_ausgaben_datei();

// The same in pieces, for files assembled while they are written: the bytes go to the
// copy as they come; abschliessen() does the rest as sicher_speichern does. A writer that is
// destroyed before abschliessen() removes its copy and leaves the old file and backup alone.
class Sichere_datei {
public:
    explicit Sichere_datei(const QString& pfad);
    ~Sichere_datei();
    Sichere_datei(const Sichere_datei&) = delete;
    Sichere_datei& operator=(const Sichere_datei&) = delete;
    // false once a write failed (the reason comes with abschliessen()).
    bool schreibe(QByteArrayView daten);
    bool abschliessen(const QString& sicherungs_pfad, QString* fehler = nullptr, bool* ersetzt = nullptr);
    // What the message after a failed folder sync says was saved; by default the file's name.
    void gespeichert_als(const QString& text) { gespeichert_text_ = text; }

private:
    void verwerfen();
    QString pfad_;
    QString neu_;
    int fd_ = -1;
    bool kopie_liegt_ = false; // the copy of the new bytes is there and not yet in place
    QString fehler_;
    QString gespeichert_text_;
};

// The text without every occurrence of the separator; an empty text or separator
// gives the text unchanged.
QString entferne_trenner(const QString& text, const QString& trenner);

// A text fitted into one column of a printed line.
struct Spaltentext {
    QString text; // what is drawn
    int x = 0;    // where it starts
};

// Fits a text into a column of the given width at x. Mode 20 or more keeps the end of
// a text that is too wide, a smaller mode its start; a shortened text loses one more
// character. The last digit of the mode places it: 0 left, 1 right, 2 centred (the
// width used is that before the last one-character cut). breite measures a text.
Spaltentext spalte_einpassen(const QString& text, int x, int spalten_breite, int modus,
                             const std::function<int(const QString&)>& breite);

} // namespace Dienstprogramme
