#pragma once
// The booking review's search description: the current year, and the year before when the
// data reach back into it.
class such_ergebnisse;
class QString;

namespace Such_beschreibung {

// The booking review's description of current year jahr: account search with the check-mark
// filter on, from "<start>0100" to "<jahr>1231". The data's first date (YYYYMMDD text; empty
// or not numeric counts as 0) decides the start year: jahr when the data begin in it, else the
// year before. True when the search reaches into the year before.
bool pruefung(such_ergebnisse& s, int jahr, const QString& erstes_datum);

// The account of a search: its internal number as four upper-case hexadecimal digits.
void konto_setzen(such_ergebnisse& s, int konto_nr);

} // namespace Such_beschreibung
