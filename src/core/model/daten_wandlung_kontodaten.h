#pragma once
// The conversion run over all years: rebuilds every account's yearly and all-years credit
// and debit sums from the bookings of each year, from the first year of the data to the
// current one, and raises each year's data version. Its log goes to the text display window.
#include <QString>

// The text display window as the run sees it; the ui implements it, tests record.
class Umwandlungs_anzeige {
public:
    virtual ~Umwandlungs_anzeige() = default;
    virtual QString text() const = 0;
    // Sets the text and redraws it at once.
    virtual void setze_text(const QString& text) = 0;
    virtual void schliessen_freigeben() = 0; // enables the close button
    virtual void schliessen() = 0;           // closes the display window
};

namespace daten_wandlung {

// Loaded years are used as they are in Felder_dim::haushalts_daten and only marked changed;
// the other years are read from their files and written back. Each year's sums come from
// copies of its bookings applied to a private copy of the year, so no booking is renumbered
// and a second run gives the same sums. Accounts are paired by internal number.
void aenderung_kontodaten(Umwandlungs_anzeige& anzeige);

} // namespace daten_wandlung
