#pragma once
// The record-format catalogue Konstanten_definitionen::import_beschreibung and the grammar of
// its descriptions: name TAB kind:computer TAB columns:field separator:field numbers:record
// separator [TAB date separator code:date order]. One reader, the two writers of the format
// editor and the field assignment window, the import field names, the rows of the pop-ups
// that list the catalogue, and the notice of a changed catalogue.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Importformate {

inline constexpr int k_max_spalten = 64;         // columns of a format and of a shown file
inline constexpr int k_letztes_importfeld = 32;  // import field numbers 0-32

struct Format_beschreibung {
    QString name;
    int art = 0;                  // kind: 0-3 editor formats, -1 to -5 built-in ones
    int computer = 0;             // 0 Mac, 1 PC, 2 Atari
    QString feld_trenner;         // separator code, "9" or "13,10"
    std::vector<int> felder;      // import field number of each column, -1 skipped
    QString satz_trenner;         // separator code
    bool mit_datum = false;       // a date part is present
    int datum_trenner_code = 0;   // character code of the file's date separator
    QString datums_folge;         // order code, e.g. "0.1.2"

    bool operator==(const Format_beschreibung&) const = default;
};

// Reads a description. Missing parts read as empty, a number that does not parse as 0; the
// column count is 0 to 64, and every column gets a field number: a missing or empty item
// is a skipped column (-1). Items after the last column are not read.
Format_beschreibung lies(const QString& beschreibung);

// The column count (0-64) and the field numbers of a layout part's first and third fields.
std::vector<int> spalten_felder(const QString& spalten, const QString& feldnummern);

// The format editor's form: name, kind:computer, layout, date code in three digits.
QString schreibe_editor(const Format_beschreibung& format);
// The field assignment window's form: name, "-1:" computer, layout, date code as a number.
QString schreibe_zuordnung(const Format_beschreibung& format);

// The characters of a separator code ("13,10" gives CR LF); codes outside 0-65535 give nothing.
QString trenner_zeichen(const QString& code);
// The code of a separator text: one character its code, two characters "a,b".
QString trenner_code(const QString& trenner);

// The seven rows of the separator pop-ups ("TAB", "C/R (MAC)", "NL (PC)", "C/R NL", " : ",
// " ; ", ","), the separator of a row (empty for none), and the row of a separator code by
// its numeric value ("013" gives row 1, only "13,10" row 3); -1 when no row has it.
QStringList trenner_zeilen();
QString trenner_von_zeile(int zeile);
int zeile_von_code(const QString& code);

// A name fit for a description: TAB, CR, LF, chr(7) and chr(8) taken out, trimmed.
QString name_bereinigt(const QString& name);

// The name part of a description.
QString name_von(const QString& beschreibung);

// The text of a format kind in the format editor's lists: 1 "Daueraufträge", 2 "Aktiendaten",
// 3 "Währungen", every other kind "Buchungen".
QString art_text(int art);

// The catalogue index is a user format / any entry of the catalogue.
bool ist_eigenes_format(int index);
bool ist_katalog_index(int index);

// The rows of the import choice pop-up: the free format's fixed text, the names of entries 1
// to N, the OFX and the QIF name; N is the catalogue's upper index now.
QStringList import_auswahl_zeilen();
// The format number of a row of that pop-up filled with upper index grenze: r for rows 1 to
// grenze, grenze - r above (-1 OFX, -2 QIF); 0 for row 0 and for rows beyond the list.
int format_nummer(int zeile, int grenze);
// The whole catalogue text of the format on that row (empty for row 0 and rows beyond), and
// the row of the present pop-up that holds that text (0 when none does): a choice survives a
// change of the catalogue by what it is, never by its position.
QString auswahl_format(int zeile, int grenze);
int auswahl_zeile(const QString& format);

// The number of the first import field whose name equals the text; -1 when none does.
int feldnummer(const QString& name);

// The catalogue was changed by a window: the working year is marked changed, the export
// submenu is rebuilt and every listener hears of it.
void katalog_geaendert();
// Listeners of katalog_geaendert, removed again with the token.
int bei_aenderung(std::function<void()> hoerer);
void aenderung_abmelden(int token);

} // namespace Importformate
