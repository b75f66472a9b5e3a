#pragma once
// The entry windows report a wrong date or amount once, when the amount field is left, and put
// the focus back on the field at fault.
#include "core/base/dienstprogramme_fehler.h"
#include "core/program/buchungs_formular_waehrung.h"

#include <QWidget>

namespace eingabe_meldung {

// laeuft guards against the message's own focus change asking again.
inline void datum_betrag_melden(const Buchungs_formular::Betrag_und_datum& p, QWidget* datum, QWidget* betrag,
                                bool& laeuft)
{
    if (p.fehler.isEmpty() || laeuft)
        return;
    laeuft = true;
    Dienstprogramme::fehler(p.fehler);
    (p.datum_fehler ? datum : betrag)->setFocus();
    laeuft = false;
}

} // namespace eingabe_meldung
