#pragma once
// The drawing surface of a print job, in the printer's drawing units (points): the page's
// printable size, the font, measuring and drawing texts, and the next page.
#include <QString>

class Druckflaeche {
public:
    virtual ~Druckflaeche() = default;
    virtual int druckbare_breite() const = 0;
    virtual int druckbare_hoehe() const = 0;
    virtual void schrift_setzen(const QString& name, int groesse) = 0;
    virtual void fett_setzen(bool fett) = 0;
    // Height of a text line in the current font.
    virtual int text_hoehe() const = 0;
    virtual int text_breite(const QString& text) const = 0;
    // Draws text from x on baseline y; a wrap width above 0 wraps it there.
    virtual void zeichne(int x, int y, int umbruch_breite, const QString& text) = 0;
    virtual void neue_seite() = 0;
};

namespace Dienstprogramme {

// Draws the text into a column of the given width at x, baseline y, fitted and placed by
// the mode as spalte_einpassen does; a width below 0 counts as 0. Returns the x of the
// next column: x + column width + gap.
int text_auf_drucker(Druckflaeche& g, int x, int y, int spalten_breite, int umbruch_breite, const QString& text,
                     int modus, int abstand);

} // namespace Dienstprogramme
