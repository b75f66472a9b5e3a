#pragma once
// The file-system calls of the safe save (write, sync of file and folder), replaceable in
// tests to inject failures; CRC-32; the stamp of a file (size, time, checksum); German texts
// for the errors a save can meet.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace dateizugriff {

// Each call returns what the POSIX call returns and leaves errno set on failure.
struct Eingriffe {
    std::function<long(int fd, const char* daten, unsigned long laenge)> schreiben;
    std::function<int(int fd)> datei_sync;   // fdatasync
    std::function<int(int fd)> ordner_sync;  // fsync of an open folder
    std::function<int(const char* alt, const char* neu)> verknuepfen; // link
    std::function<int(const char* alt, const char* neu)> umbenennen;  // rename
};
// The calls in use; tests replace members and call zuruecksetzen() afterwards.
Eingriffe& eingriffe();
void zuruecksetzen();

// CRC-32 (IEEE 802.3, as zlib) of the bytes, continuing from crc.
std::uint32_t crc32(QByteArrayView bytes, std::uint32_t crc = 0);

// What a file looked like: missing, or size, modification time and CRC-32 of its bytes.
struct Dateistand {
    bool vorhanden = false;
    qint64 groesse = 0;
    QDateTime zeit;
    std::uint32_t pruefsumme = 0;
};
// Size and time only (pruefsumme 0); a folder or a missing path is not vorhanden.
Dateistand stand_ohne_pruefsumme(const QString& pfad);
// The file's current state compared with an earlier one: a different size is a change;
// otherwise the bytes are read and their checksum decides, whatever the time says.
bool unveraendert(const QString& pfad, const Dateistand& frueher);

// The German text of a failed file operation: errno and the file it concerned.
QString fehlertext(int fehler_nr, const QString& pfad);

// Writes all bytes to fd through the seam; false with errno set when a write fails.
bool schreibe_alles(int fd, QByteArrayView daten);
// Syncs the folder that holds pfad through the seam; false with errno set on failure.
bool ordner_synchronisieren(const QString& pfad);

} // namespace dateizugriff
