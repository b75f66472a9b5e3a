#pragma once
// Bookings that a working year holds although they are dated before it: found, and those of
// the previous year moved into the previous year's booking list.
class KAVELO_daten;

namespace Summendaten {

// Whether a booking of the year is dated before the year.
bool hat_buchungen_anderer_jahre(const KAVELO_daten& w);
// Moves every booking of the year before today's year out of w into that year (loaded when
// needed) and marks both changed; bookings of earlier years stay. The number moved, or -1 when
// the previous year is not available (nothing changed then).
int vorjahresbuchungen_uebertragen(KAVELO_daten& w);

} // namespace Summendaten
