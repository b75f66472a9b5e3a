#pragma once
// Whether a booking may be stored in the year it is dated in, and whether its household item
// and accounts exist in that year.
#include <QString>

class KAVELO_daten;
class index_datum;

namespace Dienstprogramme {

// Empty when the booking may be stored, else one error number: "M010" when the data of its
// year are not at hand, "M016" for a booking more than one year back, "M009" when its item or
// an account is missing in its year. vorjahres_flag says that the caller offers the previous
// year's choices; it is set when a previous-year booking names something the previous year
// lacks, and cleared by a booking of the current or a later year, which is then tested
// against the caller's data set.
QString ueberpruefe_posten_im_neuen_jahr(const index_datum& buchung, KAVELO_daten& daten, bool& vorjahres_flag);

} // namespace Dienstprogramme
