#pragma once
// The search of the booking change window: the bookings of one month of a year, either every
// household booking or those of one account.
class such_ergebnisse;

namespace Aenderungs_suche {

// Writes the month (1 to 12) of jahr into the description: first and last day as YYYYMMDD,
// first and last year jahr; konto_nr 0 searches the household bookings, any other number the
// bookings of that account, as four upper-case hexadecimal digits. The other criteria stay.
void monat_setzen(such_ergebnisse& suche, int jahr, int monat, int konto_nr);

} // namespace Aenderungs_suche
