#pragma once
// The review of an import run before its records are booked: the list row of a record, the
// messages of records the checks refused, what the entry form proposes for a record, and the
// booking of the completed form through the entry-form model.
#include "core/import/import_daten.h"
#include "core/program/buchungs_formular.h"

#include <QString>
#include <QStringList>

#include <vector>

class KAVELO_daten;

namespace Import_pruefung {

inline constexpr int k_max_fehlerzeilen = 20;  // lines of the error summary before "… und n weitere"
inline constexpr int k_max_betrag_zeichen = 15; // the form's amount field

// A record's field as the review's list shows it: the date as it stands, the amount followed by
// a blank and the currency, any other field as it stands ("k.A." when empty, blanks kept).
QString listen_feld(const zerlegter_datensatz& satz, zerlegter_datensatz::Feld feld);

// "Zeile n: " and the messages of the record's error numbers, each once, in the order found;
// empty for a record without errors.
QString fehler_zeile(const zerlegter_datensatz& satz);
// The error lines of the run's records in file order, at most k_max_fehlerzeilen and then
// one line naming how many more there are.
QStringList fehler_zeilen(const Import_daten& lauf);

// An amount field as the form shows it: a leading "-" and everything from a second "-" on
// dropped; the credit box carries the sign.
QString betrag_ohne_vorzeichen(const QString& feld);

// What the form takes over from a record.
struct Vorschlag {
    QString datum;
    QString text;
    QString betrag;            // without sign
    QString waehrung;          // trimmed currency code; empty when the file gave none
    int zielkonto_nr = 0;      // internal numbers, 0 for none
    int haushaltstyp_nr = 0;
    int untertyp_code = 2;
    bool gutschrift = false;   // the sign field is even: the source account is credited
};
// The amount comes without its sign and without leading zeros ("00012.34" gives "12.34").
Vorschlag vorschlag(const zerlegter_datensatz& satz);
// Empty when the proposed amount fits the form's amount field; else the message naming the
// record's line. An amount is never cut to fit.
QString betrag_passt_nicht(const zerlegter_datensatz& satz, const Vorschlag& v);
// The message when the form would book the record's amount the other way than its file.
QString richtung_gedreht(const zerlegter_datensatz& satz, const QString& betrag, bool datei_gutschrift);

// The sub-item and credit box for a record under an item with this income flag; codes are the
// codes of the sub-item rows. A code no row has becomes the first row's. The file's credit
// state always stays: when the sub-item breaks the credit rule with it, the other of the two
// shared sub-items ("Rückbuchung" for any other sub-item, "Allgemein" for "Rückbuchung") is
// proposed instead.
struct Untertyp_wahl {
    int code = 2;
    bool gutschrift = false;
};
Untertyp_wahl untertyp_vorschlagen(int einnahmen_flag, const std::vector<int>& codes, int code, bool gutschrift);

// Books the completed form into speicher: a new booking, or a standing order when it is dated
// after the working year's current date. A form without source account is refused with "M012"
// before anything is built; every refusal leaves its error numbers in satz.e_fehler (empty
// when the booking engine refused and said why itself) and stores nothing.
Buchungs_formular::Ergebnis buchen(KAVELO_daten& speicher, const Buchungs_formular::Felder& f, bool ohne_zielpruefung);

// The rows of the import-file pop-up: "Importdatei wählen", the names of the catalogue's
// entries 1 to N, the OFX and the QIF name.
QStringList importdatei_zeilen();

} // namespace Import_pruefung
