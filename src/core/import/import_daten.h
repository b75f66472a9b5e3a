#pragma once
// The state of one import or export run, and the reading of a record-format description
// into it.
#include "core/model/zerlegter_datensatz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Import_daten {
public:
    std::vector<int> w_steuerung;        // import field number of each column (-1: not imported)
    QString e_zeilen_trenner;            // record separator, one or two characters
    QStringList e_daten;                 // raw records of the text, in file order
    QString e_daten_trenner;             // field separator, one or two characters
    std::vector<zerlegter_datensatz> daten; // split booking records, one per kept raw record
    QString e_steuerung;                 // the format description of the run
    int import_typ = 0;                  // kind of the format (-4 OFX, -5 QIF)
    int computer = 0;                    // character set: 0 Mac, 1 Windows, 2 Atari
    int anzahl_daten_felder = 0;         // number of columns minus one
    bool zerlegte_daten_vorhanden = false; // raw records are already in e_daten
    std::vector<int> index_zerlegter_datensatz; // edit field of each column (-1: none)
    QStringList e_fehler;                // error numbers of the run, each once
    int anzahl_stellen = 0;              // decimals of prices in a share-price run
    bool neue_aktien_flag = false;
    std::array<int, 3> w_datums_felder{0, 0, 0}; // date component at each part of a file date
    QString e_datums_trenner;            // separator of file dates; empty: the system's order
    bool datum_wandel_flag = false;      // the file's date order differs from the system's
    std::vector<int> e_daten_zeilen;     // line in the file of each raw record, from 1
    QString meldung;                     // why no text was read (already shown); empty otherwise
};

namespace Importverarbeitung {

// Edit field of the split booking record that an import field number feeds; -1 for none.
int zerlegter_datensatz_index(int feld_nummer);

// Rebuilds index_zerlegter_datensatz from w_steuerung.
Import_daten& steuerung_index_in_zerlegter_datensatz_index(Import_daten& lauf);

// Reads the run's e_steuerung, or the given text when e_steuerung is empty, into the run:
// kind and computer, separators, columns with their edit fields, and the file's date order.
// Missing or unreadable items give 0 or an empty value; nothing is reported.
Import_daten& import_steuerung_auswerten(const QString& text, Import_daten& lauf);

} // namespace Importverarbeitung
