#pragma once
// Reporting faults to the user: the message of an error number, and the error protocol
// file that is offered for saving after an exception nobody caught.
#include "core/base/meldungen.h"

#include <QString>
#include <QStringList>

#include <exception>

namespace Dienstprogramme {

// The index in Konstanten_definitionen::fehler_text of an error number: the leading number
// of its last three characters when it begins with "M", else 0; 0 also for an index outside
// the table.
int fehler_index(const QString& fehler_nr);
// The message of an error number (the entry at fehler_index).
QString fehler_nachricht(const QString& fehler_nr);

// Sounds the beep and shows the message of the error number in a simple message box;
// returns when the user has closed it.
void fehler(const QString& fehler_nr);

// Sounds the beep and returns the error dialog of the number, not yet shown: caution
// icon, the message, one button "Ok". The window that asked shows it within itself.
meldungen::Dialog fehler_within_dialog(const QString& fehler_nr);

// The name under which an exception's kind is written to the error protocol; empty for
// a kind outside the table.
QString ausnahme_art(std::exception_ptr ausnahme);

// The routines running in the calling thread, innermost first (glibc backtrace()).
// The innermost `auslassen` frames (this function included) are left out.
QStringList aufrufliste(int auslassen = 1);

// The call-stack block of the error protocol file: "Aufrufe ;", the entries, "Aufrufe ende",
// separated by CR; with no entries, the exception's name.
QString aufruf_block(const QString& art, const QStringList& aufrufe);

// The text of the error protocol file: every protocol line, then the call-stack block,
// separated by CR, without a line break after the last line.
QString fehler_protokoll_text(const QStringList& protokoll, const QString& block);

// After an exception nobody caught: tells the user, appends "Fehler ist : " and the kind
// to the error protocol, lets the user save the protocol followed by the call stack and
// empties it. When the user cancels or the file cannot be written the protocol keeps its
// lines. Throws nothing.
void fehler_datei_speichern(const QString& art, const QStringList& aufrufe);

} // namespace Dienstprogramme
