#include "core/base/dienstprogramme_datum.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Dienstprogramme {

namespace {

constexpr int k_kein_datum = 19000000; // a date below it stands for today

// Days of the year before the first of each month (1-12) in a common year.
constexpr std::array<int, 13> k_tage_vor_monat = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

Datum& datumsobjekt() {
    if (!Felder_dim::datumf) throw std::logic_error("Felder_dim::datumf is not set up");
    return *Felder_dim::datumf;
}

int heute_als_zahl() { return datumsobjekt().ak_datum(true).toInt(); }

} // namespace

int berechne_jul_zinsdatum(int datum) {
    if (datum < k_kein_datum) datum = heute_als_zahl();
    const int monat = (datum / 100) % 100;
    const int tag = datum % 100;
    return std::clamp((monat - 1) * 30 + std::min(tag, 30), 1, 360);
}

int berechne_jul_datum(int datum) {
    if (datum < k_kein_datum) datum = heute_als_zahl();
    const int jahr = datum / 10000;
    const int monat = (datum / 100) % 100;
    const int tag = datum % 100;
    const bool schalt = Datum::schaltjahr(jahr) == 29;
    if (monat >= 1 && monat <= 12 && tag >= 1) {
        const int tag_des_jahres = k_tage_vor_monat[monat] + (schalt && monat > 2 ? 1 : 0) + tag;
        if (tag_des_jahres <= (schalt ? 366 : 365)) return tag_des_jahres;
    }
    // Days and months beyond their range are carried, as a calendar date value does.
    const QDate d = QDate(jahr, 1, 1).addMonths(monat - 1).addDays(tag - 1);
    return d.isValid() ? d.dayOfYear() : 0;
}

} // namespace Dienstprogramme
