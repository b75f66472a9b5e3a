#pragma once
// The checks of one imported split record: amounts, currencies, the date, accounts and
// household item, and the share. Each appends the error numbers it finds to the record's
// e_fehler and goes on; none stops the import. And the gathering of a run's errors.
#include "core/import/import_daten.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Importverarbeitung {

using Z = zerlegter_datensatz;

// Amounts into the program's form (betrags_test mode 3): the booking amount (field 8) with
// two decimals and its sign, the further amounts 21, 23 and 25, the number of shares (29)
// with five and the price (30) with `stellen` decimals, 2 when stellen is 0. A "-" makes
// the booking a debit (field 10 "1"); an unsigned amount keeps what a credit or kind column
// put into field 10, "0" when none did. A failing field adds "M002"; the booking amount then
// holds "M002", the others keep their text.
Z& checke_betraege(Z& satz, int stellen);

// Currency fields 9, 22, 24, 26 and 31 as codes of the currency table: a code stays, a
// display text becomes its code, anything else adds "M023". Field 31 of six characters or
// more is a pair of display texts (the second part is stored, both are checked).
Z& checke_waehrungen(Z& satz);

// The checked dates of one run by their text (today and the date settings do not change
// while a run is checked): a statement has few distinct dates over many lines.
class Datumssuche {
public:
    QString geprueft(const QString& text);

private:
    QHash<QString, QString> dati_;
};

// The date (field 1) rebuilt from the file's order and separator into the system's, checked
// and given as m_datum; an empty or faulty date adds "M001". A standing order's second date
// (field 2, with field 12 "1") is checked as well. A run passes its date store.
Z& checke_dati(Z& satz, const Import_daten& lauf, Datumssuche* dati = nullptr);

// The answers of the name and account-number lookups during one run (the year data do not
// change while a run is checked), so that a statement's recurring names are searched once.
class Namenssuche {
public:
    int name(int typ, int jahr, const QString& name);
    int untertyp(int jahr, int haus_nr, const QString& name);
    QString kontonummer(int jahr, const QString& ktonr);

private:
    // By kind (-1 - haus_nr for the sub-items of an item) and year, then by the text.
    QHash<qint64, QHash<QString, int>> namen_;
    QHash<int, QHash<QString, QString>> konten_;
};

// Household item, sub-item and accounts by number, name or account number, in the year of
// m_datum when that is the working year or the one before, else in the working year. The
// internal numbers go into haus_indizes and kto_indizes; what is not found stays 0. An item
// given by number gets its names from that year. A run passes its lookup store.
Z& bestimme_konten(Z& satz, Namenssuche* suche = nullptr);

// The share by ISIN, symbol or WKN (symbol before WKN): field 28 its number or "-1", an
// empty name completed from the registry; "M029" without any identifier.
Z& bestimme_aktie(Z& satz);

// The run's e_fehler: every error number of its records once, in the order first found.
Import_daten& konsolodiere_fehler(Import_daten& lauf);

} // namespace Importverarbeitung
