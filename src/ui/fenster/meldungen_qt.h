#pragma once
// The message service of the running program: message boxes, file and folder dialogs
// and the beep, with the program's German button texts.
#include "core/base/meldungen.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace anwendung {

// A message box for a dialog description: icon by kind, the text, the explanation as
// informative text, and the buttons that the description names ("Ok" when it names none).
// With a parent window the box is window-modal within it.
std::unique_ptr<QMessageBox> erstelle_meldungsfenster(const meldungen::Dialog& dialog, QWidget* eltern = nullptr);
// The button with which a box made by erstelle_meldungsfenster was closed.
meldungen::Antwort antwort_von(const QMessageBox& box);

// The folder a file or folder dialog starts in: the given one, or the nearest folder above it
// that exists; without a folder given, the Documents folder.
QString start_ordner(const QString& ordner = QString());
// The open-file dialog for the filter, starting in the Documents folder; empty when cancelled.
QString datei_oeffnen(QWidget* eltern, const QString& filter);

// A standing modal window closed as on its own "Abbrechen": a box or dialog rejected, another
// window closed.
void als_abbruch_schliessen(QWidget* fenster);

// After every modal window of the program (a message, a question, a file dialog) the keys go
// back to the window that had them when it came up, where the desktop would hand them to
// another (a tool window's to the main window). Once per application object.
void tasten_zurueck_einrichten();

class Meldungen_qt final : public meldungen::Dienst {
public:
    meldungen::Antwort zeige(const meldungen::Dialog& dialog) override;
    // A relative proposed name is placed in the Documents folder.
    QString datei_sichern(const QString& titel, const QString& vorschlag) override;
    QString datei_sichern(const QString& titel, const QString& vorschlag, const FileTypes::Dateityp& art) override;
    // Starts in the given folder or the nearest one above it that exists.
    QString ordner_waehlen(const QString& titel, const QString& start) override;
    void beep() override;
    // Every standing box (shown by any service of this kind), file dialog and other modal window.
    bool fuer_niemand_schliessen() override;
};

} // namespace anwendung
