#pragma once
// The rows of a pop-up menu as core builds them; the window layer puts them into its
// combo box, each row's tag as the item data.
#include <QString>

#include <vector>

namespace Fensterbearbeitung {

struct Popup_zeile {
    QString text;
    QString tag;           // item data; empty when the row carries none
    bool trenner = false;  // a separator row
};

struct Popup {
    std::vector<Popup_zeile> zeilen;
    int gewaehlt = -1;  // selected row, -1 none

    int anzahl() const { return static_cast<int>(zeilen.size()); }
    void zeile(const QString& text, const QString& tag = QString()) { zeilen.push_back({text, tag, false}); }
    void trennzeile(const QString& tag = QString()) { zeilen.push_back({QString(), tag, true}); }
    // Removes all rows; no row is selected.
    void leeren()
    {
        zeilen.clear();
        gewaehlt = -1;
    }
    QString gewaehlter_text() const
    {
        return gewaehlt >= 0 && gewaehlt < anzahl() ? zeilen[static_cast<size_t>(gewaehlt)].text : QString();
    }
    QString gewaehlter_tag() const
    {
        return gewaehlt >= 0 && gewaehlt < anzahl() ? zeilen[static_cast<size_t>(gewaehlt)].tag : QString();
    }
};

} // namespace Fensterbearbeitung
