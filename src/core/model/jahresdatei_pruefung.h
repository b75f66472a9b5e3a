#pragma once
// The check lines of the year file and the line split on raw bytes. A file written by the
// saver begins with the line "T<TAB>PRUEFUNG<TAB>1" and ends with "T<TAB>SUMME<TAB>" followed
// by the count of lines per record letter and the CRC-32 of every byte before it; the
// reader ignores "T" lines, so older readers take the file as before.
#include "core/model/buchungssatz_felder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace jahresdatei_pruefung {

// The fields of a booking or standing-order record as raw bytes: 1 to anzahl (0 is unused).
struct Buchungsfelder {
    static constexpr int k_anzahl = buchungssatz::k_anzahl;
    std::array<QByteArrayView, k_anzahl + 1> feld{};
    int anzahl = 0;
};

// What the scan that splits a booking line behind its letter and TAB at its TABs finds besides
// the fields: a TAB more than they hold, the first SOH or NUL, where the bytes behind the last
// TAB begin.
struct Schnitt {
    bool zu_viele = false;
    const char* steuer = nullptr;
    const char* rest = nullptr;
};

// One line of the raw file, without its line end; nummer counts from 1. schnitt: for a line
// the reader split while it sought its end (Zeilenleser::teile_buchungen_in).
struct Zeile {
    QByteArrayView bytes;
    qsizetype nummer = 0;
    const Schnitt* schnitt = nullptr;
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
    // In a file of CR line ends, a line that begins with "B" or "D" and TAB is split into
    // felder by the scan that seeks its end: its bytes are read once.
    void teile_buchungen_in(Buchungsfelder* felder) { felder_ = felder; }

private:
    const char* p_;
    qsizetype n_;
    qsizetype pos_ = 0;
    qsizetype nummer_ = 0;
    bool ohne_ende_ = false;
    bool nur_cr_ = true;
    Buchungsfelder* felder_ = nullptr;
    Schnitt schnitt_;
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
// Counts of lines per first byte; empty lines under 0.
using Zaehler = std::array<qsizetype, 256>;

struct Ergebnis {
    Befund befund = Befund::Ohne;
    QString grund;          // German, for Ungueltig
    qsizetype inhalt = 0;   // lines that carry data (all but the closing line)
    // For Gueltig with nur_cr: the CRC-32 of the bytes before the closing line.
    std::uint32_t crc_davor = 0;
    // Of the whole file: its lines, those per first byte (empty lines under 0), its last line.
    qsizetype zeilen = 0;
    Zaehler arten{};
    QByteArrayView letzte_zeile;
    bool ohne_ende = false;
    bool nur_cr = true;
    // Gueltig by the file's ends alone (pruefe_enden): zeilen and inhalt are not counted,
    // arten are those the closing line gives for the lines before it, and the lines' counts
    // are compared by zaehlung_stimmt once they are read.
    bool zaehlung_offen = false;
};
// One pass over the file's lines.
Ergebnis pruefe(QByteArrayView datei);
// The check without a pass over the lines where the file's ends allow it: a file of CR line
// ends that begins with the first check line and ends with a closing line whose CRC-32 is
// that of the bytes before it (one pass over the bytes, no split into lines) is Gueltig with
// zaehlung_offen; any other file is checked by pruefe.
Ergebnis pruefe_enden(QByteArrayView datei);
// For Gueltig with zaehlung_offen: the counts of the lines before the closing line, as read,
// are those it gives.
bool zaehlung_stimmt(const Ergebnis& ergebnis, const Zaehler& gezaehlt);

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

// Why the readers cannot take a line, checked on its raw bytes; empty when the line can be
// taken. jahr: the file's year (0: unknown, dates are then not tied to a year); streng: the
// file is of the current data version, so booking lines carry all their fields. A booking or
// standing-order line is taken with its date, amounts, item, sub-item and accounts in the
// writer's form (numbers: "0", or digits without a leading 0, a minus allowed, within an
// int). felder: for a "B" or "D" line that can be taken, its fields behind the letter and TAB; anzahl 0 otherwise.
QString zeilenfehler(QByteArrayView zeile, int jahr, bool streng, Buchungsfelder* felder = nullptr);
// The same for a line from a Zeilenleser: one it split already (zeile.schnitt) is checked on
// the fields it gave, which felder must be.
QString zeilenfehler(const Zeile& zeile, int jahr, bool streng, Buchungsfelder* felder);
// A record letter the readers know (every other kind of line is not read).
bool bekannte_art(char art);
// Of a "B" or "D" line that zeilenfehler refused: its fields that stand whole, each ended by
// its TAB before any end mark or NUL byte, into felder. False (anzahl 0) when they lack what a
// booking needs: every field in a file of the current data version (streng), the fields up to
// the direction in an older one; item, sub-item and accounts, a currency, each amount in the
// writer's form. A field cut off at the line's end is never among them, nor is a line taken
// that holds more fields than a record or another record's start (see verbundene_zeilen).
bool ganze_buchungsfelder(QByteArrayView zeile, bool streng, Buchungsfelder& felder);
// Of a "B" or "D" line that zeilenfehler refused: the records it holds where two or more ran
// together, their CRs lost, each with its end mark. A record that lost its end as well, cut
// off behind a field's TAB, is one when its fields stand whole up to there, as
// ganze_buchungsfelder takes them. Where the line splits wholly into such bookings and
// standing orders, the last ended by its end mark, all of them. Otherwise the line is split
// at each record start as a line of the file begins, and only the pieces that are such whole
// records are given (abgeschnitten then true); none where no piece is: a record never takes
// another's fields.
std::vector<QByteArray> verbundene_zeilen(QByteArrayView zeile, int jahr, bool streng, bool* abgeschnitten = nullptr);

} // namespace jahresdatei_pruefung
