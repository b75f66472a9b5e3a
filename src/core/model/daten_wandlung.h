#pragma once
// Number and amount texts of the data files, and the small converters of the file and
// import roads. All functions are stateless.
//
// hexkommazahl: "0" for zero, otherwise sign "+" or "-", the decimal count d as one digit,
// the integer part in upper-case hexadecimal and exactly d hexadecimal digits holding the
// decimal fraction times 10^d ("+2C22" is 12.34). The integer part may exceed 32 bits.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace daten_wandlung {

QString double_zahl_zu_hexkommazahl(double wert, int dezimalen);
// Appends the hexkommazahl to ziel (the writers build their lines in one buffer).
void haenge_hexkommazahl_an(QString& ziel, double wert, int dezimalen);
// Writes the hexkommazahl and then danach (none with '\0') to ziel, which has room for 32
// bytes; returns the end of what was written.
char* schreibe_hexkommazahl(char* ziel, double wert, int dezimalen, char danach = '\0');
// 0 for a text of two characters or fewer; a first character other than "-" reads positive.
double hexkommazahl_zu_doublezahl(QStringView text);
// The same from ASCII bytes; a byte above 127 counts as a character that is no digit.
double hexkommazahl_zu_doublezahl_roh(QByteArrayView bytes);

// The old fixed-width form (integer part and last 2 or 3 characters as fraction, both
// two's complement hexadecimal) as a decimal text such as "-12.34" or "-.50".
QString hexkommazahl_zu_zahl(const QString& text, int dezimalen, bool ohne_punkt);

// Plain amount text: optional "-", at least one integer digit, "." and exactly d decimals.
QString normiere_double_betrag(double wert, int dezimalen);
// Display amount text: at least two, at most d decimals (d >= 2); one for d = 1, none for d <= 0.
QString normierter_betrag(double wert, int dezimalen);

// Odometer reading in kilometres and fuel quantity in litres of a car data text
// (fields separated by chr(7): reading, 1 = miles, quantity, 1 = US gallons).
double km_aus_autodaten(const QString& auto_daten);
double liter_aus_autodaten(const QString& auto_daten);

} // namespace daten_wandlung
