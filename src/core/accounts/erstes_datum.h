#pragma once
// The first date of the data: shown in the system's date form and changed from a typed date.
#include <QString>

namespace Summendaten {

// The first date as a text date in the system order.
QString erstes_datum_text();
// Takes a typed date (empty: today) as the new first date: the program-wide fields, the last
// settings line "ERSTES_DATUM" (the settings writer puts the line in place when there is none)
// and the mark that the settings changed. Empty on success, otherwise the error number with
// nothing changed.
QString uebernehme_neues_erstes_datum(const QString& eingabe);

} // namespace Summendaten
