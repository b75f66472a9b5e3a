#pragma once
// Reading a share-price file into an import run: one split record per data line, through a
// record-format description "name TAB kind:computer TAB columns:field separator:field
// numbers:record separator TAB date separator:date order".
#include "core/import/import_daten.h"

#include <QString>

namespace kurs_datei {

// The description of a price file whose columns carry these import field numbers (0 date,
// 23 name, 24 WKN, 25 ISIN, 27 price, 28 currency, 31 symbol; -1 a column not imported).
QString beschreibung(const std::vector<int>& felder, QChar trenner, QChar datums_trenner,
                     const QString& datums_reihenfolge);

// The run of a file's text: the first `kopfzeilen` lines are skipped, empty lines too. Each
// record holds its fields as the file gives them, the date in the system's order and its
// m_datum once it checks; with a share column the share is looked up (field 28 its number,
// "-1" for none, an empty name taken from the registry) and "M029" noted when the line names
// none. The run's e_fehler holds each error number once, in the order found.
Import_daten lesen(const QString& text, const QString& beschreibung, int kopfzeilen);

} // namespace kurs_datei
