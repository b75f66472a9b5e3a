#pragma once
// Checking and normalising typed numbers (amounts, rates, quantities, counts).
#include <QString>

namespace Dienstprogramme {

// The number of a typed text as an optional minus sign, the integer digits, a point and
// exactly `dezimalen` decimal places (nothing rounded, leading zeros kept), or the error
// number Konstanten_definitionen::fehler_nr_betrag() ("M002"). Blanks around the text
// are ignored. Point and comma both mark decimals; with modus 3 the text may also be
// grouped, and its tausenderzeichen is removed. A result never begins with "M".
QString betrags_test(const QString& text, int dezimalen, int modus);
// The thousands separator of a grouped number as betrags_test takes it: of point and comma,
// when both stand in the text, the one that first stands further left; else a null QChar.
QChar tausenderzeichen(QStringView text);
// A number typed into a field, read as the first start's setup reads it: betrags_test in
// mode 3, so "2.345,67" and "2,345.67" keep their thousands. Every field that takes an
// amount, a rate, a price or a limit reads it this way.
QString eingabe_test(const QString& text, int dezimalen);

// An amount as "-#########0.00" shows it: rounded to two decimals, the given decimal mark, no
// grouping, "-" only before a negative value.
QString betrag_mit_komma(double wert, QChar komma);
// The same with the decimal mark of the system's number settings.
QString betrag_systemform(double wert);

// Whether an amount as betrags_test gives it has at most k_stellen_vor_dem_komma integer
// digits (leading zeros not counted). The year's sums are doubles: amounts of this size, and
// sums of very many of them, stay exact to the cent; larger ones would not.
constexpr int k_stellen_vor_dem_komma = 10;
bool betrag_summierbar(const QString& normalisiert);

} // namespace Dienstprogramme
