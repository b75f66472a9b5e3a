#pragma once
// The share line "A" (master data, chr(8), the prices of one year, chr(2) chr(8) chr(1)) and
// the depot holding line "X" (13 header fields, chr(2) chr(8), the daily counts, chr(1) chr(8)).
#include "core/model/aktien.h"
#include "core/model/depot_aktie.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace daten_wandlung {

QString wandele_daten_out_aktien(const Aktien& aktie, int jahr);
void haenge_aktie_an(QString& ziel, const Aktien& aktie, int jahr);
// A new share holding one price year (none only for a line with an empty first part).
std::unique_ptr<Aktien> wandele_daten_in_aktien(QStringView zeile);

QString wandele_daten_out_depot_aktien(const depot_aktie& bestand);
void haenge_depot_aktie_an(QString& ziel, const depot_aktie& bestand);
// A new holding with at least 361 daily counts; nullptr when the first part is empty.
std::shared_ptr<depot_aktie> wandele_daten_in_depot_aktien(QStringView zeile);

} // namespace daten_wandlung
