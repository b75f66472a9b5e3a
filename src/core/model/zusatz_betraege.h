#pragma once
// Rules of the companion window of the booking windows: the further-currency rows
// (which row may be edited, copying amounts within one currency, reading the rows back
// into split-record fields 21 to 26) and the display modes. The share page is read back by
// aktienverwaltung::aktien_daten_holen.
#include <QString>
#include <QStringList>

#include <array>

namespace zusatz_betraege {

// One amount row: 0 household item, 1 source account, 2 target account.
struct Zeile {
    QString betrag;
    QString anzeige;   // display symbol; empty or blank: no currency
    QString code;      // the row's currency code as the booking window gave it
    bool aktiv = false;
    bool berechnen = false;
};
using Zeilen = std::array<Zeile, 3>;

// Only the first row of each currency is editable; a row without currency is emptied.
void checke_gleichheit(Zeilen& zeilen);
// Every later row of a currency takes the amount of its first row.
void gleiche_betraege_uebergeben(Zeilen& zeilen);
// Split-record fields 21 to 26: amount and code of each enabled row, in row order, no gaps.
QStringList felder_21_bis_26(const Zeilen& zeilen);

// The display mode of the page states: 1 amounts only; 0/4 shares only; 2/6 both
// (4 and 6 with the share pop-up disabled).
int anzeige_modus(int betrags_seite, int aktien_seite, bool pop_up_aktiv);

} // namespace zusatz_betraege
