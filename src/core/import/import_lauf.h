#pragma once
// One import run from a format index to checked split records: the format description, the
// reading of the text, the split records with their checks and the gathered errors. The
// file dialog and the field assignment window of the share-price road are installed by the
// ui; without them no file is asked for and that road brings no records.
#include "core/import/formatzuordnung.h"
#include "core/import/import_daten.h"

#include <QString>

#include <functional>
#include <optional>

namespace Importverarbeitung {

// Format index of the share-price road (any negative index below -2 takes it).
inline constexpr int k_kurs_import = -2000;
// Files above this size are not read.
inline constexpr qint64 k_max_dateigroesse = 50LL * 1024 * 1024;

// An import file is decoded and cut into records this many bytes at a time (a text already
// decoded this many characters at a time).
extern qsizetype stueckgroesse;

// The open-file dialog: the chosen path, or empty when the user cancelled.
extern std::function<QString()> importdatei_waehlen;
// The field assignment window in share-price mode, shown modally: its take-over (the
// description without name, the file's decoded text, the date separator), or none when the
// user closed it otherwise.
extern std::function<std::optional<Formatzuordnung::Ergebnis>()> kursformat_festlegen;

// The bytes of an import file. Only a regular file of at most 50 MB is read; otherwise (also
// for a pipe or a device, which are never opened for waiting) the user is told, the text
// also goes into *meldung when given, and there are no bytes.
std::optional<QByteArray> datei_bytes_lesen(const QString& pfad, QString* meldung = nullptr);

// The character set of the run (computer 0 Mac, 1 Windows, 2 Atari, 3 UTF-8; a UTF-8 byte
// order mark, dropped, or well-formed UTF-8 with a character above 127 is read as UTF-8
// whatever the computer) applied to a text of a file's bytes as MacRoman characters, then
// the records cut as saetze_aufnehmen does. A record with a quote that does not close gets
// its message.
Import_daten& werte_importdaten_aus(const QString& text, Import_daten& lauf);
// Cuts an already decoded text into raw records at the record separator (a line end
// separates when the description names none), quote-aware like the file analysis: a line end
// inside a quoted field ends no record. Line ends left in a record become one blank; blank
// records are dropped. e_daten_zeilen gets each record's line in the file; daten is emptied.
Import_daten& saetze_aufnehmen(const QString& text, Import_daten& lauf);

// Turns the raw records into checked split records (one per record that is a booking), in
// file order, each with its line; e_daten is emptied. Fields are cut quote-aware for "," and
// ";", trimmed, cleaned of control characters (each becomes a blank) and of the quotes of a
// quoted TAB field; a column beyond the field list is not imported. A line whose format has
// an amount column but which gives no amount carries "M002".
Import_daten& ascii_import(Import_daten& lauf);

// The run of one import. Index -1 OFX and -2 QIF (not read: a message says so), any other
// negative index the share-price road through kursformat_festlegen (prices with 2
// decimals), 0 or more the catalogue entry; an index the catalogue does not hold gives a
// message and an empty run. The text is the file's bytes as MacRoman characters; when it is
// empty the user is asked for the file. zerlegte_daten_vorhanden is false when nothing was
// read.
Import_daten importieren(int format_index, const QString& text = QString());
// As importieren with a catalogue index, for a text already in its characters (the field
// assignment window's take-over): no character-set step, no file dialog.
Import_daten importieren_dekodiert(int format_index, const QString& text);

} // namespace Importverarbeitung
