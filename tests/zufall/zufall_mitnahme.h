#pragma once
// The kind "ordner" into an empty folder with the run's work of an earlier end kept beside the
// working year (as a signal's end leaves it when no note could be written): the move takes it
// along, so that the starts in the new folder still name it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zufall::mitnahme {

// The copy laid beside the year file (its bytes as the run's work); its file name.
QString legen(const QString& jahresdatei);
// After the start: the copy lies in the folder the settings name (the new one once the move was
// done, else the old one) and only there. Prints ZUFALL-MITNAHME per fault; the count. The copy
// is removed afterwards.
int pruefen(const QString& name, const QString& alter_ordner, const QString& neuer_ordner, const QString& einstellungsordner);

// The kind "ordner" into a folder that holds only a later year of the household, one that does
// not load (cut behind its head): the move is refused (the settings keep the old folder) unless
// the user went on beside it (weiter: "Im Jahr … weiterarbeiten", the years move there), and the
// file stays as it was. Prints ZUFALL-UMZUG per fault; the count.
int spaeter_pruefen(const QString& datei, const QByteArray& bytes, const QString& neuer_ordner, const QString& einstellungsordner,
                    bool weiter);

// The kind "ordner" into an empty folder over a working year read in part (damaged as the kind
// "kaputt" does it): the move copies the file, then asks "Trotzdem speichern?" while the old
// folder is still in force. Saved (also for nobody, an end signal): the new folder holds the
// year and beside it the file as it stood (.teilweise-geladen); "Abbrechen": the old folder
// stays in force and the new one holds neither. The old folder's file stays as it was.
struct Teilweise {
    QString alt;          // the year's file in the old folder
    QString neu;          // its place in the new folder
    QString meldungen;    // the record of the messages and their answers
    QByteArray vorher;    // the old file's bytes as the move began
    QStringList kopien;   // the copies kept beside it then, which the move takes along
    bool begonnen = false;
    bool in_teilen = false; // the year still read in part as the move began
    bool geprueft = false;
    bool umgezogen = false;
};
// As the move begins (its "OK" in the preferences).
void teilweise_vorher(Teilweise& t, bool in_teilen);
// After it (ordner: the folder now in force). Prints ZUFALL-MITNAHME per fault; the count.
int teilweise_pruefen(Teilweise& t, const QString& ordner);
// After the program's end: the settings name the folder the move left in force (or, where the
// program ended inside the move, the files are checked against the settings). The count.
int teilweise_am_ende(Teilweise& t, const QString& einstellungsordner);

} // namespace zufall::mitnahme
