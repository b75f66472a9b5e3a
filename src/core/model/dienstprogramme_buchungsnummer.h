#pragma once
// Booking numbers of whole-number dates YYYYMMDD. A date below 19000000 stands for today,
// taken from the program's date object Felder_dim::datumf.
#include <QtGlobal>

namespace Dienstprogramme {

// A new booking number for a date (19000000 or less: today):
// (year * 1000 + day of the year) * 100000 + (counter mod 100000). The counter is the
// naechste_buchungsnr of the year data used, raised by one: the working year, or the
// loaded data of the date's year when that is not today's year.
qint64 Berechne_neue_buchungs_nr(int datum);

} // namespace Dienstprogramme
