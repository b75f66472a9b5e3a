/*
 * Joins a fuel booking's two checked numbers and two unit codes into one chr(7)-terminated text.
 */
#include "core/base/dienstprogramme_auto.h"

#include "core/base/dienstprogramme_betrag.h"

namespace Dienstprogramme {

// "12345,6", 0, "40,5", 0 gives 12345.60, 0, 40.500 and 0. The last field is terminated too, so
// splitting at chr(7) yields a fifth, empty piece.
QString auto_benzin_daten_erstellen(const QString& km_stand, int km_einheit, const QString& menge,
                                    int mengen_einheit, bool benzin_flag) {
    if (!benzin_flag) return QString();
    const QChar trenner(7);
    return betrags_test(km_stand, 2, 3) + trenner + QString::number(km_einheit) + trenner +
           betrags_test(menge, 3, 3) + trenner + QString::number(mengen_einheit) + trenner;
}

} // namespace Dienstprogramme
