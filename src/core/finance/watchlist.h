#pragma once
// The watch list of a depot: entries of its own holding list marked as watched (liste 1), with
// the watch date and the watch price; the rows of the list, the take-over of the form and the
// deletion of an entry. Every change marks the working year changed.
#include <QString>

#include <array>
#include <memory>
#include <vector>

class KAVELO_daten;
class Konto_haushaltsdaten;
class depot_aktie;

namespace watchlist {

// One row: watch date, share, ISIN (else WKN, else symbol), watch price with its currency,
// and the row key "P;S".
struct Zeile {
    std::array<QString, 5> zellen;
    int position = 0;
    int aktien_index = -1;
};
std::vector<Zeile> zeilen(const Konto_haushaltsdaten& depot);

// The share-data text that puts an entry's share, watch price and currency on the share page.
QString aktiendaten_text(const depot_aktie& eintrag);

// The take-over: date as typed (empty: today) and the share page as aktien_daten_holen gives
// it. With a selected entry (its position in the depot's list, else -1) only that entry's date,
// price and currency change. Otherwise the depot's watch-list entry of the share changes, or a
// new one is made (a new share set up first); a share the depot holds changes nothing.
struct Ergebnis {
    QString fehler;               // error number of the share page, else of the date
    bool gehalten = false;        // the share is a holding of the depot: nothing changed
    std::shared_ptr<depot_aktie> eintrag;
};
Ergebnis uebernehmen(KAVELO_daten& speicher, Konto_haushaltsdaten& depot, const QString& datum,
                     const QString& aktien_daten, int gewaehlt);

// Removes the entry at that position of the depot's list from both lists. False for a position
// outside the list or an entry that is no watch-list entry.
bool entfernen(KAVELO_daten& speicher, Konto_haushaltsdaten& depot, int position);

} // namespace watchlist
