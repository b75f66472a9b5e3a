/*
 * Builds the sub-item rows of one household item and finds rows by stored code. untertyp_zeilen
 * puts the two fixed rows first, then asks untertyp_eintrag about each name-list entry and drops
 * those it rejects, so a row's index does not give its code.
 */
#include "core/model/untertyp_zeilen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

namespace Untertyp_auswahl {
namespace KD = Konstanten_definitionen;

std::optional<Untertyp_zeile> untertyp_eintrag(const QString& eintrag, int eintrag_nr)
{
    const QString t = eintrag.trimmed();
    if (t.size() <= 2 || !t.at(0).isDigit())
        return std::nullopt;
    // The leading number of the first two characters.
    int n = t.at(0).digitValue();
    if (t.at(1).isDigit())
        n = n * 10 + t.at(1).digitValue();
    // For entry 2, "3 Strom" gives the name "Strom", code 5 and tag 3; "12Gas" reads as 12 and is
    // rejected.
    if (n < 1 || n > 9)
        return std::nullopt;
    return Untertyp_zeile{t.mid(2), eintrag_nr + 3, n};
}

std::vector<Untertyp_zeile> untertyp_zeilen(KAVELO_daten& jahr, int position)
{
    std::vector<Untertyp_zeile> zeilen{{allgemeine_text_definitionen::k_txt_allgemein(), 2, 0},
                                       {allgemeine_text_definitionen::k_txt_Rueckbuchung(), 3, 0}};
    if (position <= 0)
        return zeilen;
    // The field index e + 3 is also the code untertyp_eintrag stores for the entry; both must
    // shift together.
    for (int e = 1; e <= KD::k_anzahl_untertypen; ++e)
        if (auto z = untertyp_eintrag(jahr.b_typ_out(e + 3, position, 1), e))
            zeilen.push_back(*z);
    return zeilen;
}

int untertyp_zeile_zu_code(const std::vector<Untertyp_zeile>& zeilen, int code)
{
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        if (zeilen[r].code == code)
            return static_cast<int>(r);
    return 0;
}

} // namespace Untertyp_auswahl
