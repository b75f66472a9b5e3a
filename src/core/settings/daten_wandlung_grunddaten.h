#pragma once
// The settings block at the head of the current year's data file and the small
// converters of settings lines.
//
// Block lines, separated by CR: the settings record "I" (TAB, BS, six-digit length, BS,
// settings lines 3 to 29 each followed by BS, 512 blanks), the tax categories "S", the
// predefined booking texts "P" (when there is one) and the user formats "F" (when there is one).
#include <QString>
#include <QStringList>

#include <optional>

namespace daten_wandlung {

// While set, the next settings record read replaces the current settings.
extern bool umlade_flag;

// The value part of a settings line: everything after the first colon; empty without one.
QString trenne_inf_daten(const QString& zeile);

// The number as upper-case hexadecimal text of exactly the width, filled with "0" (with
// "F" for a negative number) and cut to its last characters.
QString normierte_hexzahl(int zahl, int breite);

// The first date of the data (YYYYMMDD) in all four forms the program keeps of it, the
// stored hexadecimal one included.
void erstes_datum_setzen(int datum);

// The settings block, without a CR after its last line; rebuilds settings line 9 from the
// window positions first.
QString wandele_inf_daten_out();

// Takes a settings record line: replaces settings lines 3 onward and has them interpreted
// while no settings have been interpreted yet or umlade_flag is set; otherwise takes only
// the window positions of its line 9.
void wandele_inf_daten_in(const QString& zeile);

// The window places a settings record line holds in its line 9; none when no field of it
// holds them.
std::optional<QStringList> fensterpositionen_im_satz(const QString& zeile);

} // namespace daten_wandlung
