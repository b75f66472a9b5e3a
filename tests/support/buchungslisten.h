#pragma once
// The booking lists of the change window, the booking review and the standing-order listing,
// each opened as its menu opens it, over the year a test has set up.
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/listings/dauerauftrags_auflistung1.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace buchungslisten {

// The change window's selection, the bookings of March searched.
inline QTreeWidget* aenderungsfenster()
{
    edit_auswahl::menue_oeffnen();
    edit_auswahl* f = edit_auswahl::offene_instanz();
    if (!f)
        return nullptr;
    f->show();
    f->monat->setCurrentIndex(2);
    f->Posten_suchen->click();
    return f->anzeige;
}

// The review of the account with that number.
inline QTreeWidget* buchungspruefung(int konto_nr)
{
    buchungs_ueberpruefung* f = buchungs_ueberpruefung::instanz();
    if (!f)
        return nullptr;
    f->show();
    f->Konto->setCurrentIndex(f->Konto->findData(konto_nr));
    return f->anzeige;
}

inline QTreeWidget* dauerauftragsliste()
{
    dauerauftrags_auflistung1* f = dauerauftrags_auflistung1::Men_aufli_dauer();
    return f ? f->anzeige : nullptr;
}

} // namespace buchungslisten
