#pragma once
// One column of a printed line.
#include <QString>

class QPainter;

namespace Dienstprogramme {

// Draws the text into a column of the given width at x, baseline y, shortened when it is
// too wide (mode 20 or more keeps its end, a smaller mode its start) and placed by the
// last digit of the mode (0 left, 1 right, 2 centred); a wrap width above 0 wraps the text
// at that width. Returns the x of the next column: x + column width + gap.
int text_auf_drucker(QPainter& g, int x, int y, int spalten_breite, int umbruch_breite, const QString& text,
                     int modus, int abstand);

} // namespace Dienstprogramme
