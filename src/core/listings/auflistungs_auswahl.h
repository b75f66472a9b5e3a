#pragma once
// The rows of the selection lists of a listing window: the kinds of each mode, the household
// items or accounts of a year with their tags, and the named sub-items of an item.
#include <QString>

#include <vector>

class KAVELO_daten;

namespace Auflistungen {

struct Auswahl_zeile {
    QString text;
    QString tag;          // kind code, or the item's number in four hex digits (",code" for a sub-item)
    bool kursiv = false;  // a deleted item
};

// The kinds of household mode (code as tag) or of account mode (row as tag).
std::vector<Auswahl_zeile> art_zeilen(bool haus_modus);
// The household items (from position 2, "-" expense, "+" income before the name) or the
// accounts (from position 1) of a year.
std::vector<Auswahl_zeile> posten_zeilen(KAVELO_daten& d, int typ);
// The named sub-items 2 to 9 of the item with that tag.
std::vector<Auswahl_zeile> unterposten_zeilen(KAVELO_daten& d, const QString& tag);

} // namespace Auflistungen
