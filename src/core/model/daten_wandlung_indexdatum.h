#pragma once
// The booking builder (numbered text fields to a checked booking record) and the two
// copies of booking records.
#include "core/model/index_datum.h"
#include "core/model/zerlegter_datensatz.h"

#include <QString>

#include <functional>
#include <memory>

namespace daten_wandlung {

// Fills buchung from the fields of satz and collects every error number in satz.e_fehler,
// in field order, the share step's last. Returns the first error number, or the empty text
// when there is none. ohne_zielpruefung suppresses only "M006" (neither item nor target
// account). Fields 1, 8, 21, 23, 25, 28 to 31, 33 to 35 and 42 are rewritten normalised.
// A share entered as new is created in the share registry only when the booking has no
// error at all.
QString erstelle_neues_indexdatum(zerlegter_datensatz& satz, index_datum& buchung, bool ohne_zielpruefung);
// The same; vor_neuer_aktie runs, with the booking built, right before a share entered as new
// would be created, so that a later check can still keep the share out of the registry.
QString erstelle_neues_indexdatum(zerlegter_datensatz& satz, index_datum& buchung, bool ohne_zielpruefung,
                                  std::function<void(zerlegter_datensatz&, const index_datum&)> vor_neuer_aktie);

// A booking is never stored without its currency: "M023" for a record whose currency (field 9)
// is empty, else nothing. The roads that store a booking ask it before the year check.
void waehrung_pruefen(zerlegter_datensatz& satz);

// A new, independent record with every value of quelle except edit_flag (false); nullptr
// for nullptr.
buchungs_zeiger index_datum_uebergeben(const index_datum* quelle);
inline buchungs_zeiger index_datum_uebergeben(const buchungs_zeiger& quelle)
{
    return index_datum_uebergeben(quelle.get());
}

// Overwrites ziel in place with every value of quelle; ziel keeps its own edit_flag.
// Nothing happens when either is missing.
void uebergebe_daten_werte_index_datum(index_datum* ziel, const index_datum* quelle);

} // namespace daten_wandlung
