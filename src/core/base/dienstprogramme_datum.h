#pragma once
// Day numbers of whole-number dates YYYYMMDD. A date below 19000000 stands for today,
// taken from the program's date object Felder_dim::datumf.
#include <QtGlobal>

namespace Dienstprogramme {

// The 30/360 day number 1-360 that indexes the per-day tables of a year: every month has
// 30 numbers, day 31 counts like day 30, a month 0 (period start YYYY0000) gives 1.
int berechne_jul_zinsdatum(int datum);

// The calendar day of the year 1-366. A day beyond the end of its month (a standing-order
// date such as 20040231) is carried into the following month.
int berechne_jul_datum(int datum);

} // namespace Dienstprogramme
