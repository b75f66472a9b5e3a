#pragma once
// What the booking engine needs of a main window besides Hauptfenster_verbindung: the list of
// bookings entered since the last save and the listing-refresh timer. A main window that
// implements both interfaces is reached through KAVELO_daten::haupt_window.
#include <QStringList>

class Buchungsliste_verbindung {
public:
    virtual ~Buchungsliste_verbindung() = default;

    // Row code 0 appends a row filled with the columns (date, household item, sub-item, source
    // account, target account, text, amount) and marks the list as holding data; -n fills row
    // n-1; n removes row n-1 (the columns are then empty). The row concerned is scrolled to the
    // top of the list and the list redrawn.
    virtual void buchungs_zeile(int zeilen_code, const QStringList& spalten) = 0;
    // Starts the listing-refresh timer single-shot unless it runs already.
    virtual void auflistung_aufdatieren_starten() = 0;
    // The year was saved and its list of new bookings emptied: the list's rows go too.
    virtual void buchungsliste_leeren() = 0;
};
