#pragma once
// Unit conversions of car data, its display text and the car listing's row of a fuel
// booking. The car-data text itself: odometer, distance unit (1 miles), fuel, volume unit
// (1 US gallons), each part followed by chr(7); its readers are in daten_wandlung.h.
#include "core/model/auto_daten.h"
#include "core/model/index_datum.h"

#include <QString>

namespace daten_wandlung {

inline constexpr double k_km_pro_meile = 1.60934;
inline constexpr double k_liter_pro_gallone = 3.7854118;
inline constexpr double k_verbrauchsfaktor = 235.2579;

// Unit code 1: miles to kilometres; any other code: kilometres to miles.
double rechne_km_meilen_um(double wert, int einheit);
// Unit code 1: US gallons to litres; any other code: litres to US gallons.
double rechne_liter_gallonen_um(double wert, int einheit);
// Miles per US gallon to litres per 100 km and back; infinity for 0.
double rechne_mpg_ltrper100_um(double verbrauch);

// Mode 0: ", 12345.6 Km, 45.67 Ltr."; mode 1: the same in miles and US gallons
// (", 7671.2 Mls., 12.065  Gls."); mode 100: km TAB unit TAB litres (3 decimals) TAB unit,
// converted to kilometres and litres and with the typed units.
QString km_liter_aus_autodaten(const QString& auto_daten, int modus);

// The car listing's row of a fuel booking (its e_auto_daten not empty).
auto_daten erstelle_autodaten(const index_datum& buchung);

} // namespace daten_wandlung
