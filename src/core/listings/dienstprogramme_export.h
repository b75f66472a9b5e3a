#pragma once
// Writing bookings into a text file in the layout of a record format of the catalogue.
#include "core/base/texte.h"
#include "core/model/buchungs_zeiger.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Import_daten;
class KAVELO_daten;
class index_datum;
class such_ergebnisse;

namespace Dienstprogramme {

KAVELO_TEXT(Dienstprogramme, k_txt_export_ohne_jahresdaten,
            "Nicht exportiert wurden die Buchungen dieser Jahre, weil ihre Datendatei fehlt: ")
KAVELO_TEXT(Dienstprogramme, k_txt_export_nicht_geschrieben, "Die Exportdatei konnte nicht geschrieben werden: ")
KAVELO_TEXT(Dienstprogramme, k_txt_export_zeichen_ersetzt,
            "Die Exportdatei ist geschrieben, doch ihr Zeichensatz kennt nicht jedes Zeichen: in %1 von %2 Einträgen "
            "steht „?“ an Stelle eines Zeichens, das es dort nicht gibt.")

// The run of a format of the catalogue Konstanten_definitionen::import_beschreibung.
Import_daten export_lauf(int format_index);

// The bookings of a search result in export order: the order of zeiger_feld when it holds
// entries (indexes outside the list are left out), else found order; empty entries left out.
std::vector<buchungs_zeiger> export_reihenfolge(const such_ergebnisse& ergebnis);

// One record: the fields of a split booking in the run's columns, a column without a field
// left out entirely, the field separator between written fields, the record separator at
// the end. A separator character inside a field becomes a blank.
QString export_satz(const QStringList& felder, const Import_daten& lauf);

struct Export_zeilen {
    QStringList zeilen;               // one record per exported booking
    std::vector<int> fehlende_jahre;  // years whose data could not be had, ascending
    int ausgelassen = 0;              // bookings left out for them
};

// The data of a year, nullptr when they cannot be had.
using Export_jahr_holen = std::function<KAVELO_daten*(int jahr)>;
// The text fields of a booking split by its year's data.
using Export_zerlegen = std::function<QStringList(KAVELO_daten& jahr, const index_datum& buchung)>;

// The records of the bookings in order. A year's data are asked for once each time the
// year changes from one booking to the next; a booking whose year's data cannot be had is
// left out and its year noted.
Export_zeilen export_zeilen(const std::vector<buchungs_zeiger>& buchungen, const Import_daten& lauf,
                            const Export_jahr_holen& jahr_holen, const Export_zerlegen& zerlegen);

// The lines as the bytes of the file: Windows ANSI for computer 1, the Atari letters for 2,
// UTF-8 for 3, MacRoman otherwise. A character the set lacks becomes "?"; verloren, when
// given, is set to the number of lines that lost one.
QByteArray export_bytes(const QStringList& zeilen, int computer, int* verloren = nullptr);

// After an export written with "?" for characters its set lacks: says in how many of its
// entries (records, rows, lines; once per export; nothing when verloren is 0).
void melde_ersetzte_zeichen(int verloren, qsizetype zeilen);

// Tells which years were left out, asks for the file (proposed "export.asc") and writes
// the lines; a file the user chose to replace is replaced. Cancel writes nothing. A failed
// write is reported. True when the file was written.
bool export_datei_schreiben(const Export_zeilen& export_daten, const Import_daten& lauf);

// Exports the bookings of the result slot (Buchungs_bearbeitung::ergebnis) in the layout of
// the catalogue entry format_index: each booking split in export form by its own year's
// data, loaded when needed; a year whose data cannot be had is skipped and reported.
// A slot that does not exist exports nothing; a format without columns (an empty free
// format, an index beyond the catalogue) is reported and writes no file.
void daten_export(int format_index, int slot);

} // namespace Dienstprogramme
