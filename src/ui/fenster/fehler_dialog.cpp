/*
 * Builds the message box for an error number from the content fehler_within_dialog() returns; the
 * caller owns the box and shows it.
 */
#include "ui/fenster/fehler_dialog.h"

#include "core/base/dienstprogramme_fehler.h"
#include "ui/fenster/meldungen_qt.h"

#include <QMessageBox>

namespace Dienstprogramme {

std::unique_ptr<QMessageBox> fehler_within(const QString& fehler_nr, QWidget* fenster) {
    return anwendung::erstelle_meldungsfenster(fehler_within_dialog(fehler_nr), fenster);
}

} // namespace Dienstprogramme
