#pragma once
// Pop-ups that several windows share and that need no year data: the separator of the
// record-format windows, the odometer unit, the date order and the years.
#include "core/base/popup_zeilen.h"

namespace Fensterbearbeitung {

// Separator code text of the selected row of the separator pop-up ("9", "13", "10",
// "13,10", "58", "59", "44"), empty without a selection.
QString bestimme_trenner(const Popup& popup);

// Kilometres (row 0) or US miles (row 1), selected by Felder_dim::Liter_meilen_anzeige.
void strecken_wahl_belegen(Popup& popup);

// The six date orders written with the separator (empty: "."); tags "code of the separator:order".
// The row whose order equals code is selected; none when no row does.
void belege_datum_auswahl(const QString& trenner, const QString& code, Popup& popup);

// Years from hoechstes down to niedrigstes (below 1980: 1990). With behalten the selected row
// number stays when the new list is long enough, else row 0 is selected.
void pop_ups_mit_jahr_belegen(Popup& popup, int hoechstes, int niedrigstes, bool behalten);

} // namespace Fensterbearbeitung
