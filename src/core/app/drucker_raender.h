#pragma once
// The print margins of the printer settings window: kept in printer dots, shown and typed in
// centimetres or inches with two decimals.
#include <QString>

#include <array>
#include <optional>

namespace drucker_raender {

enum class Einheit { cm = 0, in = 1 };

// The margin in dots at a resolution in dots per inch, shown in the unit with two decimals
// and the decimal mark of the number format in use; a resolution of 0 shows 0,00.
QString anzeige(int punkte, int aufloesung, Einheit einheit);

// A typed margin as a number: the error number "M002" for text that is no amount of at most
// two decimals, and also for a negative margin.
struct Wert {
    double zahl = 0.0;
    QString fehler_nr; // empty when the text was taken
};
Wert lies(const QString& text);

// A margin as shown: two decimals, the decimal mark of the number format in use, no grouping.
QString zahltext(double wert);

// The field's text, taken to be in the other unit, converted into the unit now selected.
Wert umrechnen(const QString& text, Einheit neu);

// The four fields (left, right, top, bottom) in dots: horizontal resolution for left and
// right, vertical for top and bottom. All four are checked before any is taken; the index of
// the first refused field otherwise.
struct Raender {
    std::array<int, 4> punkte{};
    int fehler_feld = -1;
    QString fehler_nr;
};
Raender in_punkte(const std::array<QString, 4>& texte, const std::array<Einheit, 4>& einheiten,
                  int horizontal, int vertikal);

// Whether margins in dots (left, right, top, bottom) leave a printable area of breite × hoehe
// dots room for a list page: an inch between left and right, and between top and bottom the
// title, a blank line, the column heads in two lines and one row, each zeilenhoehe high.
inline constexpr int k_zeilen_je_seite = 5;
bool lassen_platz(const std::array<int, 4>& punkte, int breite, int hoehe, int zeilenhoehe, int aufloesung);

} // namespace drucker_raender
