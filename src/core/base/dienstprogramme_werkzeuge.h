#pragma once
// Small shared routines: string and integer helpers, renaming, deleting and safely
// saving files, fitting a text into a printed column, removing separators.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSaveFile;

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

} // namespace BasicFunktionen

namespace Dienstprogramme {

// Renames a file. A missing old file is no failure (nothing happens). An existing new
// path is not replaced. On failure the old file stays, the line Transl::C093899 is
// appended to the error protocol and false is returned.
bool nenne_datei_um(const QString& alter_pfad, const QString& neuer_pfad);

// Deletes a file. A missing file is no failure. On failure the line
// "loeschen fehlgeschlagen" is appended to the error protocol and false is returned.
bool loesche_datei(const QString& pfad);

// Writes bytes to path so that the old file stays whole until the new one is complete:
// the new bytes go to a temporary file, which is synced (a failed sync fails the save);
// when a backup path is given and the old file exists, the old file gets a second name
// (a hard link, so it keeps its mode); the temporary file replaces the old one, the second
// name becomes the backup, and the folder is synced. On a failure before the replacement
// the old file and the old backup are left as they were. false on any failure, with fehler
// (when given) receiving the German reason; ersetzt tells whether the new file stands in
// place (a failure after that point: the backup rename or the folder sync; after a failed
// backup rename the old file stays under its second name beside the backup). After a save
// without backup the leftovers of interrupted earlier saves of pfad are removed.
bool sicher_speichern(const QString& pfad, const QByteArray& daten, const QString& sicherungs_pfad = QString(),
                      QString* fehler = nullptr, bool* ersetzt = nullptr);

// The temporary files an interrupted save of pfad leaves beside it: pfad + "." + six letters
// or digits (the new bytes, or the old file's second name on its way to the backup).
QStringList reste_von(const QString& pfad);
// Removes them (they may hold the whole data or a password's hash).
void entferne_reste_von(const QString& pfad);

// Writes a file at a place the user chose (an export, a saved text), as sicher_speichern does
// without a backup. While it is written the place is noted in the settings folder, so that
// the start after a killed run removes the temporary copy left there (it may hold the whole
// data).
bool sicher_ausgeben(const QString& pfad, const QByteArray& daten, QString* fehler = nullptr);
// At the start: removes the leftovers at the places noted by writes that never ended.
void entferne_reste_offener_ausgaben();
// The note's file in the settings folder; empty while that folder is unknown.
QString offene_ausgaben_datei();

// The same in pieces, for files assembled while they are written: the bytes go to the
// temporary file as they come; abschliessen() does the rest as sicher_speichern does. A
// writer that is destroyed before abschliessen() leaves the old file and backup alone.
class Sichere_datei {
public:
    explicit Sichere_datei(const QString& pfad);
    ~Sichere_datei();
    Sichere_datei(const Sichere_datei&) = delete;
    Sichere_datei& operator=(const Sichere_datei&) = delete;
    // false once a write failed (the reason comes with abschliessen()).
    bool schreibe(QByteArrayView daten);
    bool abschliessen(const QString& sicherungs_pfad, QString* fehler = nullptr, bool* ersetzt = nullptr);
    // After a failed abschliessen(): only the folder's final sync failed, the file is complete
    // in its place (its folder entry may not survive a power cut).
    bool nur_ordner_unsicher() const { return nur_ordner_unsicher_; }

private:
    bool nur_ordner_unsicher_ = false;
    QString pfad_;
    std::unique_ptr<QSaveFile> datei_;
    QString fehler_;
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
