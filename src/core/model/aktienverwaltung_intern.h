#pragma once
// Helpers shared by the implementation files of aktienverwaltung; not for other modules.
#include "core/model/aktien.h"

#include <QString>

namespace aktienverwaltung::intern {

// The share at a table position, nullptr outside the table.
Aktien* aktie_an(int position);
// A table position from a position or minus a share number; -1 when there is no such share.
int position_von(int aktie);

// Currency codes compare trimmed and without regard to letter case.
bool gleiche_waehrung(const QString& a, const QString& b);
// An amount converted for a date text; unchanged when the codes agree or one is empty.
double umrechnen(double betrag, const QString& von, const QString& nach, const QString& datum);

// Year and 30/360 day number of today (heutiges_datum).
int heutiges_jahr();
int heutiger_tag();
int heute();

// Date text "year#day number" that makes the rate lookup read that day of that year.
QString jahr_tag_text(int jahr, int tag);

} // namespace aktienverwaltung::intern
