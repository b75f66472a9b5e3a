#pragma once
#include <QString>

class QCoreApplication;

namespace anwendung {
// Loads Qt's German texts for its own dialogs and buttons; false when the file is missing.
bool lade_qt_uebersetzung(QCoreApplication& app);
// The folder in which the program looks for qtbase_de.qm.
QString qt_uebersetzungs_ordner();
} // namespace anwendung
