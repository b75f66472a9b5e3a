#pragma once
// The master data of one share as the share and price entry window keeps them: the user
// count, creating and changing a share, marking it deleted, and the price table of a year.
#include "core/model/aktien.h"

#include <QString>

namespace aktien_stamm {

// The share at a table position; nullptr outside the table.
Aktien* aktie_an(int index);

// The share fields as typed.
struct Eingabe {
    QString name;
    QString isin;
    QString wkn;
    QString symbol;
    QString kurs;  // the first price of a new share
};

struct Ergebnis {
    enum Art {
        meldung,      // text is a message; nothing changed
        fehler,       // text is an error number; nothing changed
        angelegt,     // a new share at aktien_index
        geaendert,    // the share at aktien_index took the typed data
        vorhanden,    // the typed identifiers name the share at aktien_index; text tells the user
    };
    Art art = meldung;
    QString text;
    int aktien_index = -1;
};

// Counts the holdings and watch-list entries of the working year that carry the share's
// number into its anzahl_nutzer, from 0; the count.
int ueberpruefe_anzahl_nutzer(int aktien_index);
// The share may be marked deleted: no user and not marked yet.
bool loeschen_moeglich(int aktien_index);
// Marks the share deleted when that is allowed; true when it was marked.
bool loeschen(int aktien_index);

// "Übernehmen" of the share data page for the chosen share (-1: a new share in the currency
// waehrung). A changed currency converts the current year's prices at each day's rate.
Ergebnis aktienuebernahme(int aktien_index, const Eingabe& eingabe, const QString& waehrung);

// The share's price table of a year; a missing one is added first, filled with the
// current price in the share's currency.
kurs_daten_neu& jahres_kurse(Aktien& aktie, int jahr);

// The current price as the data page shows it ("######0.00").
QString kurs_text(double kurs);

} // namespace aktien_stamm
