#pragma once
// The check lines of the year file and the line split on raw bytes. A file written by the
// saver begins with the line "T<TAB>PRUEFUNG<TAB>1" and ends with "T<TAB>SUMME<TAB>" followed
// by the count of lines per record letter and the CRC-32 of every byte before it; the
// reader ignores "T" lines, so older readers take the file as before.
#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>

namespace jahresdatei_pruefung {

// One line of the raw file, without its line end; nummer counts from 1.
struct Zeile {
    QByteArrayView bytes;
    qsizetype nummer = 0;
};

// Takes the lines of a file one after the other, without a table of them: CR, LF or CR LF
// end a line; a last line without end is taken too (ohne_ende is then set).
class Zeilenleser {
public:
    explicit Zeilenleser(QByteArrayView datei);
    // For a file whose line ends are known already (Ergebnis::nur_cr of its check).
    Zeilenleser(QByteArrayView datei, bool nur_cr) : p_(datei.data()), n_(datei.size()), nur_cr_(nur_cr) {}
    // The next line; false after the last one.
    bool naechste(Zeile& zeile);
    bool ohne_ende() const { return ohne_ende_; }
    // Every line ends with a CR alone, as the writer ends them.
    bool nur_cr() const { return nur_cr_; }

private:
    const char* p_;
    qsizetype n_;
    qsizetype pos_ = 0;
    qsizetype nummer_ = 0;
    bool ohne_ende_ = false;
    bool nur_cr_ = true;
};

// The first line of a checked file, with its CR.
QByteArray kopfzeile();
// The last line for the bytes before it (which end with CR), with its CR.
QByteArray summenzeile(QByteArrayView davor);

// The closing line built while a file is written: bytes of whole lines, each ended by CR.
class Summe {
public:
    void zeilen(QByteArrayView bytes);
    QByteArray zeile() const; // with its CR
    // The CRC-32 of the whole file: the lines so far, then the closing line.
    std::uint32_t pruefsumme_mit(QByteArrayView schluss) const;
private:
    std::array<qsizetype, 256> anzahl_{};
    std::uint32_t crc_ = 0;
};

enum class Befund {
    Ohne,      // an older file without check lines
    Gueltig,   // the check lines match
    Ungueltig  // check lines present, but the file is cut, changed or damaged
};
struct Ergebnis {
    Befund befund = Befund::Ohne;
    QString grund;          // German, for Ungueltig
    qsizetype inhalt = 0;   // lines that carry data (all but the closing line)
    // For Gueltig with nur_cr: the CRC-32 of the bytes before the closing line.
    std::uint32_t crc_davor = 0;
    // Of the whole file: its lines, those per first byte (empty lines under 0), its last line.
    qsizetype zeilen = 0;
    std::array<qsizetype, 256> arten{};
    QByteArrayView letzte_zeile;
    bool ohne_ende = false;
    bool nur_cr = true;
};
// One pass over the file's lines.
Ergebnis pruefe(QByteArrayView datei);

// Where a year file of the older form (without check lines) is kept, unchanged, at the save
// that first writes it with check lines: beside it, ".vor-umstellung" added, "-2", "-3" …
// behind that when the name is taken.
inline constexpr QLatin1StringView k_endung_vor_umstellung{".vor-umstellung"};
QString kopie_vor_umstellung(const QString& kvd);
// Where a refused year file is kept, unchanged, at the save after its backup was loaded in
// its place: beside it, ".abgelehnt" added, numbered as above.
inline constexpr QLatin1StringView k_endung_abgelehnt{".abgelehnt"};
QString kopie_abgelehnt(const QString& kvd);

} // namespace jahresdatei_pruefung

namespace jahresdatei_pruefung {

// The fields of a booking or standing-order record as raw bytes: 1 to anzahl (0 is unused).
struct Buchungsfelder {
    static constexpr int k_anzahl = 28;
    std::array<QByteArrayView, k_anzahl + 1> feld{};
    int anzahl = 0;
};

// Why the readers cannot take a line, checked on its raw bytes; empty when the line can be
// taken. jahr: the file's year (0: unknown, dates are then not tied to a year); streng: the
// file is of the current data version, so booking lines carry all their fields. felder: for
// a "B" or "D" line that can be taken, its fields behind the letter and TAB; anzahl 0 otherwise.
QString zeilenfehler(QByteArrayView zeile, int jahr, bool streng, Buchungsfelder* felder = nullptr);

} // namespace jahresdatei_pruefung
