#pragma once
// Reading an import file of unknown layout: its character set, its record and field
// separators, and the one splitter that cuts a file's text into records and fields. With ","
// or ";" as field separator a field that opens with a double quote is quoted: it keeps its
// separators and line ends, "" in it stands for one quote, and its quotes are taken off.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Dateizerlegung {

// The extension by which the field separator is chosen: what follows the first point among
// the last seven characters of the path, in upper case; empty without one.
QString erweiterung(const QString& pfad);

// The bytes begin with the UTF-8 byte order mark.
bool hat_utf8_bom(const QByteArray& bytes);

// Bytes that UTF-8 cannot read (no byte order mark, not plain ASCII, no valid UTF-8): read as
// UTF-8 they are taken as Windows ANSI.
bool kein_utf8(const QByteArray& bytes);

// The text of the file's bytes in the chosen character set: UTF-8 for computer 3 or after a
// byte order mark (which goes), Windows ANSI for 1, MacRoman for every other.
QString dekodiere(const QByteArray& bytes, int computer);
// The computer whose character set the bytes are read in: 3 (UTF-8) for a byte order mark
// or well-formed UTF-8 with a character above 127, else the given one.
int erkannter_computer(const QByteArray& bytes, int computer);

struct Analyse {
    QString satz_trenner;  // CR LF, LF or CR
    QString feld_trenner;  // TAB, ",", ";" or ":"
    int computer = 0;      // 1 when the text holds CR LF anywhere, else 0
};

// Record separator: CR LF anywhere makes a PC file; else LF when it gives more records than
// CR. Field separator by extension: CSV ";" when it gives more fields than ",", else ",";
// ASC and TXT TAB; otherwise the most frequent of TAB "," ";" ":" (a tie to the earlier).
Analyse analysiere(const QString& text, const QString& pfad);

struct Zerlegung {
    QStringList saetze;                 // each record's text, in file order
    std::vector<QStringList> felder;    // the fields of each record (none for an empty one)
    int spalten_zahl = 0;               // the most fields of a record, at most 64
    std::vector<qsizetype> offen;       // the records with a quote that does not close
};

// A quoted field spans at most this many record separators; its quote must close the field
// (a separator or the end follows). Otherwise the quote protects nothing: the record ends at
// its own separator and counts as faulty.
inline constexpr int k_max_zeilen_im_feld = 10;

// Cuts the text into records at satz_trenner and each record into fields at feld_trenner.
// A text that ends in a record separator has an empty last record; an empty text none.
Zerlegung zerlege(const QString& text, const QString& satz_trenner, const QString& feld_trenner);

// The records alone, as zerlege cuts them.
QStringList saetze(const QString& text, const QString& satz_trenner, const QString& feld_trenner);
// Where saetze cuts a piece of a text that goes on (ende false) or ends with it: each
// record's start and length in the piece. The first `fertig` records are cut as they would be
// in the whole text; the rest (at least the last, unless the text ends) may still grow.
struct Satzgrenzen {
    std::vector<std::pair<qsizetype, qsizetype>> saetze;
    std::size_t fertig = 0;
};
Satzgrenzen satzgrenzen(const QString& text, const QString& satz_trenner, const QString& feld_trenner,
                        bool ende);
// The fields of one record, cut as zerlege cuts them; none for an empty record. offen: set
// when a quote of the record does not close.
QStringList felder(const QString& satz, const QString& feld_trenner, bool* offen = nullptr);

} // namespace Dateizerlegung
