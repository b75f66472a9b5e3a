#pragma once
// The program's one printer setup (Konstanten_definitionen::ps): a page layout kept as text.
// Printer dots are points, 1/72 inch, in both directions.
#include <QPageLayout>
#include <QString>

#include <functional>

class QWidget;

namespace seiten_einrichtung {

inline constexpr int k_aufloesung = 72;

// The layout as text, and back; a text of another form gives A4 upright without margins.
QString als_text(const QPageLayout& layout);
QPageLayout aus_text(const QString& text);

// The distance of the paper's left and top edge from the printable area, in printer dots.
int seite_links(const QPageLayout& layout);
int seite_oben(const QPageLayout& layout);

// The system's page setup for the layout, changed in place; true when the user confirmed.
using Dialog = std::function<bool(QPageLayout&)>;
bool seitenformat_dialog(QPageLayout& layout);
// Tests put their own dialog in; an empty one restores the system's.
void dialog_setzen(Dialog dialog);

} // namespace seiten_einrichtung
