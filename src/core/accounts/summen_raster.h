#pragma once
// A grid of amount texts with per-cell editable and bold flags, as the sum data pages show it.
#include <QString>

#include <vector>

struct Summen_zelle {
    QString text;
    bool editierbar = false;
    bool fett = false;
};

class Summen_raster {
public:
    Summen_raster(int zeilen, int spalten)
        : zeilen_(zeilen), spalten_(spalten), zellen_(static_cast<std::size_t>(zeilen * spalten))
    {
    }
    int zeilen() const { return zeilen_; }
    int spalten() const { return spalten_; }
    Summen_zelle& zelle(int zeile, int spalte) { return zellen_.at(index(zeile, spalte)); }
    const Summen_zelle& zelle(int zeile, int spalte) const { return zellen_.at(index(zeile, spalte)); }
    QString& text(int zeile, int spalte) { return zelle(zeile, spalte).text; }
    const QString& text(int zeile, int spalte) const { return zelle(zeile, spalte).text; }
    // The amount of a cell; a text that is no amount counts as 0.
    double wert(int zeile, int spalte) const;

private:
    std::size_t index(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= zeilen_ || spalte < 0 || spalte >= spalten_)
            return zellen_.size();
        return static_cast<std::size_t>(zeile * spalten_ + spalte);
    }
    int zeilen_;
    int spalten_;
    std::vector<Summen_zelle> zellen_;
};

namespace summen_raster {
// The normalised amount of a typed text (2 decimals, "." or "," as decimal mark) or "M002".
QString normiert(const QString& text);
// A value in the grid's form "-#########0.00".
QString zelltext(double wert);
// Values closer than this count as equal.
inline constexpr double k_toleranz = 0.01;
bool verschieden(double a, double b);
} // namespace summen_raster
