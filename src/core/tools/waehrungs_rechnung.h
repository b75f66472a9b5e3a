#pragma once
// The currency calculator's rows and conversion. Each row carries the code it stands for,
// so that two currencies with one display symbol convert at their own rates.
#include <QList>
#include <QString>

namespace waehrungs_rechnung {

struct Zeile {
    QString text;
    QString code;          // the table's code, or the former euro currency's short text (trimmed)
    bool trenner = false;  // the separator before the former euro currencies
};

struct Zeilen {
    QList<Zeile> zeilen;
    int start_eurowaehrungen = 0; // rows from the currency table
};

// The table's currencies other than fixed-rate ones, in table order ("symbol - country");
// with the euro as home currency a separator and the 15 former euro currencies.
Zeilen waehrungs_zeilen();

struct Ergebnis {
    QString text;      // what the result field shows
    QString fehler_nr; // the error number of an amount that is no valid amount, else empty
};

// The typed amount (2 decimals, point or comma) converted at today's rates; an invalid
// amount gives its error number and 0.00.
Ergebnis berechne_waehrung(const QString& betrag, const QString& von, const QString& nach);

} // namespace waehrungs_rechnung
