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

// The edit of one grid cell: the text the cell held before the first try, kept while a refused
// text is corrected in the reopened editor.
class Zell_bearbeitung {
public:
    // The cell's editor opens: a new edit takes the cell's text; the reopening after a refusal
    // keeps the text from before the first try.
    void beginnen(const Summen_raster& raster, int zeile, int spalte);
    // The typed text was refused; the cell is opened again.
    void abgelehnt(int zeile, int spalte);
    // The typed text was taken.
    void beendet();
    // The editor was closed without taking its text (Escape): a refused text that stands in
    // the cell gives way to the cell's last valid text. True when the cell changed.
    bool abbrechen(Summen_raster& raster, int zeile, int spalte);
    const QString& vorher() const { return vorher_; }

private:
    QString vorher_;
    int zeile_ = -1;
    int spalte_ = -1;
    bool abgelehnt_ = false;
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
