#pragma once
// The columns of the share-price import's review list and their measured widths.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Import_daten;

namespace import_spalten {

// Format flags of the measured widths.
inline constexpr int k_erste_breiter = 1;  // the first column gets the width of "www" on top
inline constexpr int k_kursiv = 2;
inline constexpr int k_fett = 4;

struct Spalten {
    QStringList e_heading;      // heading of each column
    std::vector<int> i_heading; // field of the split records that each column shows
    bool nur_kurs_daten = true; // no ISIN, WKN or symbol column: the prices belong to the chosen share
    int w_format = k_erste_breiter;
};
// Date, share name (always), price, price currency, ISIN, symbol, WKN: those the run's
// format holds, in this order whatever the format's order. Measured in italics when the run
// found errors, in bold when a record names an unregistered share.
Spalten review_spalten(const Import_daten& lauf);

// Pixel width of a text in the list's font, in italics and in bold as asked.
using Messer = std::function<int(const QString& text, bool kursiv, bool fett)>;

struct Breiten {
    QString text;              // "w0,w1,...,0": one entry per column and a last 0
    std::vector<bool> rechts;  // column is right-aligned (the price)
};
// The date, price and currency columns keep their sample's width; the others share what is
// left of the list's width less 20, or all give up an equal part when the samples do not fit.
Breiten berechne_spaltenbreite(int breite, int format, const std::vector<int>& i_heading, const Messer& messen);

} // namespace import_spalten
