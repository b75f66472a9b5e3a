#pragma once
// The printer settings as one text (the value of settings line 2). Which form is written
// and expected depends on Konstanten_definitionen::macos_x_printflag:
//   XML form:     font "," size chr(0) setup text (CR -> TAB, then LF -> chr(8))
//   numeric form: margins left, right, top, bottom, size, font, L, then the setup text's
//                 bytes as signed 16-bit values (little-endian pairs from offset 1),
//                 each item followed by ","
#include <QByteArray>
#include <QString>

namespace Felder_dim {

// The printer settings text of the current printer settings; changes nothing.
QString uebernehme_druckereinstellungen();

// Sets the printer settings from such a text.
void werte_druckereinstellungen_aus(const QString& text);

// The work block of the numeric form read from its fields 7 and further (the items after
// the font): 256 bytes, byte 0 the length byte, then the 16-bit values at offsets 1, 3, ...
// up to the first empty field; values that would not fit the block are dropped.
QByteArray druck_einrichtungs_block(const QString& text);

} // namespace Felder_dim
