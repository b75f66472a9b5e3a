#pragma once
// The rows with which pop-up menus and list boxes of accounts, household items and
// sub-items are filled from one year's data set.
#include <QString>

#include <optional>
#include <vector>

class KAVELO_daten;

namespace Dienstprogramme {

// Kind code of the sub-items in the fillers (accounts and household items use
// Konstanten_definitionen::k_konto and k_haus).
inline constexpr int k_unterposten = 2;

struct Listen_zeile {
    QString text;
    std::optional<int> nummer; // internal number of the account or household item; none for
                               // the "kein Typ" row and for sub-items
};

// Rows of a pop-up by kind and mode:
//   -1 every list position from 0, 0 the valid items, 1 valid and deleted items,
//    2 "kein Typ" then the valid items, 3 "kein Typ" then valid and deleted items,
//   any other value no rows.
// Accounts show their name, household items "-" (expense) or "+" (income) and the name,
// sub-items the names of the shared sub-items and those of household position 2.
// Positions whose text is blank get no row.
std::vector<Listen_zeile> pop_up_zeilen(int art, int modus, KAVELO_daten& daten);

// The same rows for a list box, which knows the modes 0 to 3 only.
std::vector<Listen_zeile> list_box_zeilen(int art, int modus, KAVELO_daten& daten);

} // namespace Dienstprogramme
