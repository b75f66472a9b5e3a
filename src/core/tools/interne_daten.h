#pragma once
// The field listings of the internal data window: the choice list of household items or
// accounts of one year, and every stored field of one of them, row by row.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class KAVELO_daten;

namespace interne_daten {

using Zeilen = QList<QPair<QString, QString>>; // label, value

struct Listung {
    Zeilen anzeige;
    Zeilen anzeige2;
    QString meldung; // why something could not be listed; empty when all was listed
};

// The year to show: the working year, or with vorjahr the loaded year before it; nothing
// when that year is not loaded.
KAVELO_daten* gewaehltes_jahr(bool vorjahr);

// Household items from item 0 ("+" income, "-" other, then the name); accounts from account 1.
QStringList haushalts_auswahl(KAVELO_daten& jahr);
QStringList konto_auswahl(KAVELO_daten& jahr);

// The row name of an account field position; empty for a position without a row.
QString konto_zeilen_name(int position);

// Every field of account nummer (from 1), and its daily interest values.
Listung konto_listung(KAVELO_daten& jahr, int nummer);
// The first 26 fields of household item nummer (from 0), and its sub-item names and month values.
Listung haus_listung(KAVELO_daten& jahr, int nummer);

} // namespace interne_daten
