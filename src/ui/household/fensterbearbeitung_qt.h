#pragma once
// The shared pop-ups on combo boxes: rows built in core, each row's tag as its item data,
// and the share page of the companion window filled from a booking's share data.
#include "core/base/popup_zeilen.h"

#include <QComboBox>

class waehrungs_betraege;

namespace Fensterbearbeitung {

void popup_fuellen(QComboBox* box, const Popup& popup);
// The rows and selection of a combo box as core reads them.
Popup popup_lesen(const QComboBox* box);
// A currency pop-up: the row of a code chosen, and the code of the chosen row.
void waehrung_waehlen(QComboBox* box, const QString& code);
QString gewaehlte_waehrung(const QComboBox* box);

// Count, price, price currency and share of the companion window's share page.
void aktiendaten_fenster_belegen(const QString& aktiendaten, waehrungs_betraege& fenster);

// The companion window's share pop-up is filled from the share registry and the depot.
void aktien_quelle_einrichten();

} // namespace Fensterbearbeitung
