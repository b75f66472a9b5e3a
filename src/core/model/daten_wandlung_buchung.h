#pragma once
// The record text of one booking or standing order: the fields of buchungssatz_felder.h, each
// followed by TAB, then chr(1). The year file writes it behind "B" + TAB or "D" + TAB.
#include "core/base/zeichensaetze.h"
#include "core/model/buchungsspeicher.h"
#include "core/model/index_datum.h"
#include "core/model/jahresdatei_pruefung.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace daten_wandlung {

// The record text; the empty text without a record. Text fields lose TAB, CR, LF and
// chr(1)-chr(8) (written as blanks).
QString wandele_daten_postendaten_out(const index_datum* datensatz);
// Appends the record text to ziel.
void haenge_postendaten_an(QString& ziel, const index_datum& datensatz);
// The same in MacRoman, the year file's character set, without a text in between; false
// when a text holds a character MacRoman lacks (written as the codec substitutes it).
bool haenge_postendaten_an(QByteArray& ziel, const index_datum& datensatz);
// The same in UTF-8, for a year file that holds such texts.
void haenge_postendaten_utf8_an(QByteArray& ziel, const index_datum& datensatz);

// A new record from a record text, or from one led by "B" and TAB. Never fails: missing
// fields keep their initial values, further fields are ignored. textreparatur: a booking
// text that is UTF-8 taken for MacRoman is read back as UTF-8 (files of older data versions).
buchungs_zeiger wandele_daten_postendaten_in(QStringView text, bool textreparatur = true);
// The same from the raw bytes of a year-file line in the file's encoding; only the text
// fields are decoded.
// speicher: where the record is made (a heap block of its own without one).
buchungs_zeiger wandele_daten_postendaten_in(QByteArrayView bytes, zeichensaetze::Dateikodierung kodierung,
                                                          bool textreparatur = true,
                                                          const buchungsspeicher::Speicher* speicher = nullptr);
// The same from the fields of a record text, split already (a line that passed the check).
buchungs_zeiger wandele_daten_postendaten_in(const jahresdatei_pruefung::Buchungsfelder& felder,
                                                          zeichensaetze::Dateikodierung kodierung,
                                                          bool textreparatur = true,
                                                          const buchungsspeicher::Speicher* speicher = nullptr);

} // namespace daten_wandlung
