#pragma once
// The shared pop-ups on combo boxes: rows built in core, each row's tag as its item data,
// and the share page of the companion window filled from a booking's share data.
#include "core/base/popup_zeilen.h"

#include <QComboBox>

#include <functional>

class waehrungs_betraege;

namespace Fensterbearbeitung {

void popup_fuellen(QComboBox* box, const Popup& popup);
// The rows and selection of a combo box as core reads them.
Popup popup_lesen(const QComboBox* box);
// A currency pop-up: the row of a code chosen, and the code of the chosen row.
void waehrung_waehlen(QComboBox* box, const QString& code);
// A currency the form itself chooses: the row of code shown without a change signal, then
// gewaehlt (the form's handling of that choice) runs once, whatever row the pop-up showed before.
void waehrung_vorgeben(QComboBox* box, const QString& code, const std::function<void()>& gewaehlt);
QString gewaehlte_waehrung(const QComboBox* box);
// A currency pop-up filled anew with the currencies defined now, the code chosen before kept
// where it still exists; no signal is raised.
void waehrungen_neu_belegen(QComboBox* box);

// The currency, odometer-unit and fuel-unit pop-ups of a booking form as their open handlers
// fill them: the defined currencies, the two odometer units, litres and US gallons.
void einheiten_pop_ups_belegen(QComboBox* waehrung, QComboBox* strecke, QComboBox* menge);

// Count, price, price currency and share of the companion window's share page.
void aktiendaten_fenster_belegen(const QString& aktiendaten, waehrungs_betraege& fenster);

// The companion window's share pop-up is filled from the share registry and the depot.
void aktien_quelle_einrichten();

} // namespace Fensterbearbeitung
