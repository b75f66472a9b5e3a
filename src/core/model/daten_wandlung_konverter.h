#pragma once
// Small converters of the file and import roads: the German letters between MacRoman and
// the Atari ST set, quoted fields of comma- or semicolon-separated lines, cm and inches.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace daten_wandlung {

// The text as MacRoman bytes with Ä ä Ö ö Ü ü ß in their Atari codes.
QByteArray asci_mac_zu_atari(const QString& text);
// Atari bytes with the seven letters turned into their MacRoman codes; the text form takes
// a text that was read as MacRoman (its MacRoman bytes are the file's bytes).
QByteArray asci_atari_zu_mac(const QByteArray& bytes);
QByteArray asci_atari_zu_mac(const QString& text);

// The fields of a line cut at the separator. A field that begins with the quote character
// (at the start of the line too) is quoted: it ends at the next quote directly followed by
// the separator, or, when none follows, at the next quote; separators inside it stay part
// of its text. Every quote character is removed; a quote that is never closed protects nothing.
QStringList trenne_csv_felder(const QString& zeile, const QString& trenner);
// The line prepared for cutting at the separator: the fields as above joined by the
// separator, a separator inside a field written as chr(8); csv_feld restores it.
QString bearbeite_csv_dateien(const QString& zeile, const QString& trenner);
QString csv_feld(const QString& feld, const QString& trenner);

// Centimetres to inches (richtung not 0) or inches to centimetres (richtung 0), to 2 decimals.
double rechne_cm_in_inch_um(double laenge, int richtung);

} // namespace daten_wandlung
