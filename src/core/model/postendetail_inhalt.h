#pragma once
// What the booking detail shows of one booking: the display texts of its split in the
// booking's own year, its amount rows with currency symbols, the interest mark, the two
// check marks of the booking review and the car-data line. Windows that show a booking
// read-only take their texts from here.
#include "core/model/zerlegter_datensatz.h"

#include <QString>
#include <QStringList>

#include <memory>

class KAVELO_daten;
class index_datum;

struct Postendetail_inhalt {
    QString datum;
    QString text;
    QString haushaltstyp;
    QString untertyp;
    QString quellkonto;
    QString zielkonto;
    QStringList betraege;  // first amount always, then the further amounts that are not 0
    bool zinsbuchung = false;
    bool kontrolliert_quelle = false;
    bool kontrolliert_ziel = false;
    QString autodaten;
};

namespace Postendetail_format {

// The first loaded year data set that holds the booking's year, or nullptr.
KAVELO_daten* jahr_der_buchung(const index_datum& buchung);

// The booking split for display (mode 5) by its own year; no booking or no loaded year
// gives the empty split.
zerlegter_datensatz zerlegen(const index_datum* buchung);

// The contents from a display split.
Postendetail_inhalt inhalt(const zerlegter_datensatz& satz);
// The contents of a booking (none: every field empty).
Postendetail_inhalt inhalt_der_buchung(const index_datum* buchung);

// "amount symbol" rows: field 8 with the symbol of field 9 always, then fields 21, 23, 25
// whose amount is not 0, each with the symbol of the field after it.
QStringList betrags_zeilen(const zerlegter_datensatz& satz);

// Check marks from the booking's check value: source for a positive odd value, target
// for 2 and above.
bool quelle_kontrolliert(const QString& wert);
bool ziel_kontrolliert(const QString& wert);

// "45231 Km; 42.5 Ltr." from the car-data text "45231⁷0⁷42.5⁷0⁷" as stored; empty for a
// text shorter than 5 characters.
QString autodaten_zeile(const QString& autodaten);

} // namespace Postendetail_format
