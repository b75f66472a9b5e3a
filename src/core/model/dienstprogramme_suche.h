#pragma once
// Accounts, household items, sub-items and tax categories found by name, number or bank data.
// The year argument is a year, a date YYYYMMDD or 1900 and less for today's year; the year
// is loaded when it is not yet. Only live items are searched: accounts from list position 1,
// household items from position 2, each up to the last live position. Texts compare without
// regard to letter case.
#include <QString>

namespace Dienstprogramme {

// Internal number of the account (typ k_konto) or household item (k_haus) of that name,
// 0 when none. The name is compared as given; a name that is blank after trimming gives 0.
int suche_konto_haushalts_namen(int typ, int jahr, const QString& name);

// Sub-item code 2-9 of the household item's sub-item of that name (both sides trimmed);
// 2 when no sub-item has it; 0 for a blank name or a year that cannot be loaded.
int suche_haushalts_untertyp_index(int jahr, int haus_nr, const QString& name);

// The account with that account number: its name, a TAB and its internal number; the empty
// text when none. When both the given and the stored account have a bank code, they must
// agree as well.
QString bestimme_konto_aus_blz_ktonr(int jahr, const QString& blz, const QString& ktonr);

// Name of the account (k_konto), household item (k_haus) or sub-item (code 2-9 of the
// household item nr) by internal number; the empty text when the number names no item.
QString suche_konto_haushaltsnamen_aus_nr(int typ, int nr, int jahr);

// Name of the tax category with that number text, from Felder_dim::steuer_texte.
QString steuer_typ_suchen(const QString& nummer);

} // namespace Dienstprogramme
