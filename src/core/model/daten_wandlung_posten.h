#pragma once
// The household item line "H" and the account line "K" of the year file.
//
// H: six parts (header, names, values by field position, sub-item values, plan text, car
// totals), each closed by chr(2) chr(8), then chr(1).
// K: five parts (key data, names, interest terms and sums, account sums, "Z" with the
// key data, chr(7) and the 361 daily balances), each closed by chr(2) chr(8), then chr(1).
#include "core/model/konto_haushaltsdaten.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace daten_wandlung {

QString wandele_daten_out_haushalt_neu(const Konto_haushaltsdaten& posten);
void haenge_haushalt_an(QString& ziel, const Konto_haushaltsdaten& posten);
// Always a record: 9 names, sub-item values of 8 rows and 14 columns.
std::unique_ptr<Konto_haushaltsdaten> wandele_daten_in_haushalt_neu(QStringView zeile);

// Needs the first interest record with its full lists; throws Feldzugriffsfehler otherwise.
QString wandele_daten_out_konto_neu(const Konto_haushaltsdaten& konto);
void haenge_konto_an(QString& ziel, const Konto_haushaltsdaten& konto);
// Always a record with 8 names, 13 month sums and one interest record.
std::unique_ptr<Konto_haushaltsdaten> wandele_daten_in_konto_neu(QStringView zeile);

} // namespace daten_wandlung
