#pragma once
// The review of a share-price import run and the take-over of the ticked records.
#include "core/finance/import_spalten.h"

#include <QString>
#include <QStringList>

#include <vector>

class Import_daten;

namespace kurs_import_pruefung {

struct Zelle {
    QString text;
    bool kursiv = false;  // faulty data
    bool fett = false;    // the record's share is not registered
};
struct Zeile {
    std::vector<Zelle> zellen;  // one per column of the review layout
    QString verborgen;          // share number ";" position of the record in the run
};

// The review rows of the run, one per record: dates given with another separator are
// rewritten with the system's, prices normalised to two decimals; the run's e_fehler is
// replaced by the kinds found (date, price, currency "M023", "M029"), each once.
std::vector<Zeile> belege_anzeige_mit_importdaten(Import_daten& lauf, const import_spalten::Spalten& spalten,
                                                  int aktien_index);

// One ticked review row as the list holds it now.
struct Auswahl {
    int zeile = 0;         // row of the list
    QStringList zellen;    // texts of the visible columns
    QString verborgen;
};

struct Ergebnis {
    std::vector<int> gespeichert;  // list rows whose price was stored (to remove)
    int fehler = 0;                // ticked rows not taken over
    bool neue_aktie = false;       // a share was set up: the share pop-up is filled anew
    int m_min_datum = 0;           // the earliest date stored, or the value given
};

// Writes the ticked rows back into their records, checks price, date, currency and share
// of each, and stores the prices in ascending date order. A row counts as failed (and stays)
// when a check fails, no share results, a new share has no name or no identifier, a
// price-only run has no share chosen, or the price store refuses the price.
Ergebnis import_daten_uebernehmen(Import_daten& lauf, const import_spalten::Spalten& spalten, int aktien_index,
                                  const std::vector<Auswahl>& angehakt, int m_min_datum);

} // namespace kurs_import_pruefung
