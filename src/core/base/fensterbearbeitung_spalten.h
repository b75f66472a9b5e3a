#pragma once
// Column widths of list boxes from texts measured in the list's own font and size, and the
// horizontal scrolling of sum-row lists. Measuring needs the window layer: it is passed in.
#include <QString>

#include <functional>
#include <vector>

namespace Fensterbearbeitung {

// Width in whole pixels of a text drawn in a font name and text size.
using Text_messer = std::function<int(const QString& text, const QString& font, int groesse)>;

// How a column of a booking-style list takes its width, measured in the list's font.
enum class Spaltenbreite {
    text,        // seven "w", stretched by an equal share of the spare width, at most twenty "w"
    text_fest,   // seven "w", not stretched (counted among the text columns)
    datum,       // today's date and three blanks
    datum_breit, // that and 32 pixels
    kurz,        // "99M"
    rest,        // nine "w" and whatever width the stretched columns leave
    betrag,      // "-123456789.99 DEM" and two blanks
    verborgen,   // 0, never shown (written "0")
};
using Spaltenbreiten = std::vector<Spaltenbreite>;

// The layout kinds the windows pass.
enum class Listenlayout {
    buchungsliste = 7,        // the main window's, the listing's and the booking change window's lists
    ueberpruefung = 8,        // the booking review
    dauerauftraege = 9,       // the standing-order listing
    plan_dauerauftraege = -7, // the second list of the planning windows
    plan_buchungen = 5,       // their first list
};

// The columns of a layout kind; every whole number gives one, closed by a hidden column.
Spaltenbreiten layout_spalten(int art);
inline Spaltenbreiten layout_spalten(Listenlayout art) { return layout_spalten(static_cast<int>(art)); }

// Column-width text of a booking-style list box of the given width whose columns take their
// widths as spalten say.
QString berechne_spaltenbreiten(int breite, const Spaltenbreiten& spalten, const QString& font, int groesse,
                                const Text_messer& messer);

// Column-width text of a booking-style list box of the given width and layout kind.
QString berechne_spaltenbreite_listbox_fenster(int breite, int art, const QString& font, int groesse,
                                               const Text_messer& messer);
inline QString berechne_spaltenbreite_listbox_fenster(int breite, Listenlayout art, const QString& font, int groesse,
                                                      const Text_messer& messer)
{
    return berechne_spaltenbreite_listbox_fenster(breite, static_cast<int>(art), font, groesse, messer);
}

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
