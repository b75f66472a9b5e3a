#pragma once
// Every household sum and account balance of a year rebuilt from its bookings, in a private
// copy: the accounts start from their stored opening balances, the copy never enters the year
// list, has an empty previous year of its own and is never saved.
#include <memory>

class KAVELO_daten;

namespace summen_nachrechnung {

// The rebuilt copy of the year; a failed replay throws and leaves no copy.
std::unique_ptr<KAVELO_daten> kopie(const KAVELO_daten& jahr);

enum class Teil { haushalt = 1, konten = 2, alles = 3 };

// Whether a household sum (item year, month and sub-item sums) or an account balance (month
// and daily balances, the year's credits and debits) of the copy differs from the year's by 0.01
// or more; with schreiben, each such figure is written into the year (marked changed then), and
// the sums of credits and debits over all years move by as much as the year's.
bool angleichen(const KAVELO_daten& kopie, KAVELO_daten& jahr, Teil teil, bool schreiben);

} // namespace summen_nachrechnung
