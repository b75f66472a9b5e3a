#pragma once
// The currency line "W": the currency's header fields, chr(8), the rates of one year, chr(8).
#include "core/model/waehrungs_daten.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace daten_wandlung {

// The line with the rate table of the year (rates only for kind 0; none without a table of that year).
QString wandele_waehrungsdaten_out(const waehrungs_daten& waehrung, int jahr);
void haenge_waehrung_an(QString& ziel, const waehrungs_daten& waehrung, int jahr);

// The currency of a line with exactly one rate table (all 361 rates filled for kind 0).
std::unique_ptr<waehrungs_daten> lies_waehrungsdaten(QStringView zeile);

// Reads a line and merges it into the currency table (waehrungsverwaltung::uebernehme_waehrung).
// With setzt_landeswaehrung a kind-1 line makes its code the home currency and kind-1 and
// kind-2 lines set the euro flags; a year loaded on demand passes false and changes neither.
// Gives the code and kind the line holds.
struct Waehrungskopf {
    QString wkn;
    int landeswaehrung = 0;
};
Waehrungskopf wandele_waehrungsdaten_in(QStringView zeile, bool setzt_landeswaehrung = true);

// Makes code the home currency and sets the euro flags by it.
void setze_landeswaehrung(const QString& code);

} // namespace daten_wandlung
