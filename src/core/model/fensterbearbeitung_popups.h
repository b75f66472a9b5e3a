#pragma once
// Pop-ups filled from the program's tables: tax categories, currencies and shares. Currency
// rows carry their code and share rows their share number as tag, so that they are
// selected and read by tag, never by display text.
#include "core/base/popup_zeilen.h"

namespace Fensterbearbeitung {

// "keine Auswahl" (tag "0", selected), then every named tax category with its number as tag.
void steuer_pop_up_belegen(Popup& popup);
// Selects the first row from row 1 whose tag equals the category; row 0 when none does.
void steuer_pop_up_auswaehlen(const QString& kategorie, Popup& popup);

// Foreign currencies and the home currency in table order, then a separator and the former
// euro currencies; each row's tag is the currency's code. Row 0 selected.
void waehrungs_pop_up_belegen(Popup& popup);
// Code of the selected currency; empty for no selection and for the separator.
QString waehrungs_pop_up_auswerten(const Popup& popup);
// Selects the row of the code (empty: the home currency); no match leaves the selection.
void waehrungs_pop_up_setzen(const QString& code, Popup& popup);

// Share pop-up: the first row of the mode (tag "-1"), then shares of the registry or, for an
// account number above 0, the account's holdings and the other shares (modes 0, 1, 2).
void Aktiendaten_pop_up_belegen(Popup& popup, int konto_nr, int modus);
// Selects the first row whose tag is the share number; nothing for 0 or below or no match.
void aktiendaten_pop_up_setzen(Popup& popup, int aktien_nr);

// The share page of a booking: share-data text fields 1 share, 2 count, 3 price, 4 currency.
struct Aktien_seite {
    QString anzahl;
    QString kurs;
    QString waehrung;
    int aktien_nr = 0;
};
Aktien_seite aktiendaten_lesen(const QString& aktiendaten);
// Selects the first row whose tag equals the number, also for numbers of 0 and below.
void aktien_zeile_waehlen(Popup& popup, int aktien_nr);

} // namespace Fensterbearbeitung
