#pragma once
// Character sets of the data files: MacRoman on disk, Windows ANSI and UTF-8 on request,
// and the seven German letters of the Atari ST set.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zeichensaetze {

// MacRoman bytes of a text; a character MacRoman lacks becomes "?" (a surrogate pair one "?").
QByteArray nach_macroman(QStringView text);
// Appends the MacRoman bytes of a text, as nach_macroman gives them.
void haenge_macroman_an(QByteArray& ziel, QStringView text);
// Writes the MacRoman byte of each character to ziel (room for text.size() bytes) and returns
// the end; nullptr when a character has no MacRoman byte (what was written then is void).
char* schreibe_macroman(char* ziel, QStringView text);
// Whether MacRoman has a byte for every character of the text.
bool in_macroman(QStringView text);
QString von_macroman(QByteArrayView bytes);
// The character of one MacRoman byte.
char16_t macroman_zeichen(unsigned char byte);
QString von_windows_ansi(QByteArrayView bytes);
// The same for Windows ANSI (code page 1252): a character it lacks becomes "?", never the
// control character 0x1A, which ends a file for many Windows programs.
void haenge_windows_ansi_an(QByteArray& ziel, QStringView text);
bool in_windows_ansi(QStringView text);

// The first line of a year file written with check lines.
inline constexpr QByteArrayView k_jahresdatei_pruefkopf{"T\tPRUEFUNG\t1"};

// The encoding of a year file, from its optional line "C<TAB>name", which leads the file or
// follows its check line; without one, or with an unknown name and no UTF-8 lead byte,
// MacRoman. bytes: the file or its first lines. Every reader of a year file takes it from here.
enum class Dateikodierung { MacRoman, WindowsAnsi, Utf8 };
Dateikodierung jahresdatei_kodierung(QByteArrayView bytes);
QString dekodiere(Dateikodierung kodierung, QByteArrayView bytes);

// The bytes are well-formed UTF-8 and hold at least one character above 127.
bool ist_utf8_mit_sonderzeichen(QByteArrayView bytes);

// The bytes hold a byte above 127.
bool nicht_ascii(QByteArrayView bytes);

// Computer code of an import format whose file is UTF-8 (0 Mac, 1 PC, 2 Atari).
inline constexpr int k_computer_utf8 = 3;
// The text of an import file's bytes: UTF-8 after a byte order mark (which goes), whenever
// the bytes are well-formed UTF-8 with a character above 127, and for computer 3 when they are
// ASCII; else Windows ANSI for computer 1 and 3, the Atari set for 2, MacRoman for every other.
QString importtext(QByteArrayView bytes, int computer);

// The seven letters Ä ä Ö ö Ü ü ß exchanged byte for byte between MacRoman and the Atari
// ST set; every byte is mapped at most once, all other bytes stay.
QByteArray macroman_zu_atari(QByteArray bytes);
QByteArray atari_zu_macroman(QByteArray bytes);

} // namespace zeichensaetze
