#pragma once
// Words of booking texts with wrongly decoded special characters (a "√" or "‚" where a
// German letter was meant): found in one year's bookings and replaced by corrected words.
// The texts are worked on as they are stored, so every other character stays as it was.
#include <QString>
#include <QStringList>

#include <vector>

class KAVELO_daten;

class Sonderzeichen {
public:
    // The distinct wrong words of the last search, in the order they first occur, and for each
    // the positions in index_feld of the bookings holding it (once per occurrence).
    QStringList e_umlaute;
    std::vector<std::vector<int>> umlaut_index;

    // Whether a word holds one of the two marker characters.
    static bool falsch(QStringView wort);
    // The positions of a word as the list shows them: decimal numbers joined by ";".
    QString positionen_text(int i) const;
    void leeren();
    // Searches the booking texts of the year.
    void falsche_umlaute_suchen(const KAVELO_daten& jahr);
    // Replaces word i by ersatz[i] (control characters taken out) in every booking the last
    // search found it in, trims the texts, marks the year changed when a text changed, and
    // searches again.
    void umlaute_ersetzen(KAVELO_daten& jahr, const QStringList& ersatz);
};
