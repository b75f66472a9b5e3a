#pragma once
// Column widths of list boxes from texts measured in the list's own font and size, and the
// horizontal scrolling of sum-row lists. Measuring needs the window layer: it is passed in.
#include <QString>

#include <functional>

namespace Fensterbearbeitung {

// Width in whole pixels of a text drawn in a font name and text size.
using Text_messer = std::function<int(const QString& text, const QString& font, int groesse)>;

// Column-width text of a booking-style list box of the given width and layout kind
// (7 booking list, 8 booking review, 9 standing orders, -7 and 5 the plan windows).
QString berechne_spaltenbreite_listbox_fenster(int breite, int art, const QString& font, int groesse,
                                               const Text_messer& messer);

// Column-width text of a sum-row list: name, short column, n amount columns, hidden column.
QString berechne_listBox_summenzeilen_laenge(int anzahl_spalten, const QString& font, int groesse,
                                             const Text_messer& messer);

// Width of one amount column of a sum-row list.
int summenspalten_breite(const QString& font, int groesse, const Text_messer& messer);

// What berechne_neue_summen_position sets on the list box and its scroll bar.
struct Summen_position {
    QString spalten;          // new column-width text
    bool rollbalken = false;  // scroll bar enabled and visible
    int maximum = 0;
    int seitenschritt = 0;
    int wert = 0;             // scroll value, kept inside 0..maximum
};

// Scrolls a sum-row list: listen_breite is the list box's width, spalten its current
// column-width text, wert the scroll bar's value. spalten_breite is the measured width of
// one scroll column; it stands in when the text holds no scroll column wider than 0.
Summen_position berechne_neue_summen_position(int listen_breite, const QString& spalten, int wert, int fest,
                                              int scroll, int spalten_breite);

// A width written with the pattern "####": no digits for 0.
QString breite_text(int breite);
// The entries of a column-width text as whole numbers (an empty entry is 0, "13%" is 13).
QList<int> spalten_werte(const QString& spalten);

} // namespace Fensterbearbeitung
