#pragma once
// The error dialog that a window shows within itself for an error number.
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace Dienstprogramme {

// Sounds the beep and returns the dialog of the error number's message (caution icon,
// one button "Ok"), not yet shown; with a window it is window-modal within it.
std::unique_ptr<QMessageBox> fehler_within(const QString& fehler_nr, QWidget* fenster = nullptr);

} // namespace Dienstprogramme
