#pragma once
// The rows of a sub-item pop-up for one household item, each with the code that is stored.
#include <QString>

#include <optional>
#include <vector>

class KAVELO_daten;

namespace Untertyp_auswahl {

// One row of the sub-item pop-up. code is the stored sub-item: 2 "Allgemein",
// 3 "Rückbuchung", entry e of the item's name list e + 3; tag is the sub-item number the
// entry begins with (0 for the two fixed rows).
struct Untertyp_zeile {
    QString name;
    int code = 2;
    int tag = 0;
};
// A name-list entry: two characters whose leading number is 1 to 9, then the name.
std::optional<Untertyp_zeile> untertyp_eintrag(const QString& eintrag, int eintrag_nr);
// The rows for the household item at that list position (0: the two fixed rows only).
std::vector<Untertyp_zeile> untertyp_zeilen(KAVELO_daten& jahr, int position);
// The row of a code; 0 ("Allgemein") when no row has it.
int untertyp_zeile_zu_code(const std::vector<Untertyp_zeile>& zeilen, int code);

} // namespace Untertyp_auswahl
