#pragma once
// The narrow road from core to the user: messages, questions, file dialogs and the beep.
// The ui installs its implementation at start; tests install a recording fake.
#include <QString>
#include <QStringList>

namespace FileTypes {
struct Dateityp;
}

namespace meldungen {

// A message dialog with icon, text, explanation and up to three buttons.
struct Dialog {
    enum class Art { Hinweis, Warnung, Stop };
    Art art = Art::Hinweis;
    QString text;
    QString erklaerung;
    QString knopf_ok;        // default button (empty: "OK")
    QString knopf_abbruch;   // cancel button (empty: none)
    QString knopf_alternativ; // third button (empty: none)
};

// The button that closed a dialog.
enum class Antwort { Ok, Abbruch, Alternativ };

class Dienst {
public:
    virtual ~Dienst() = default;
    virtual Antwort zeige(const Dialog& dialog) = 0;
    // Save dialog without a filter; empty result when the user cancelled. The ui asks before
    // replacing a file.
    virtual QString datei_sichern(const QString& titel, const QString& vorschlag) = 0;
    // The same, offering the files of the kind.
    virtual QString datei_sichern(const QString& titel, const QString& vorschlag, const FileTypes::Dateityp&)
    {
        return datei_sichern(titel, vorschlag);
    }
    // Folder choice starting in the given folder; empty result when the user cancelled.
    virtual QString ordner_waehlen(const QString& titel, const QString& start) = 0;
    virtual void beep() = 0;
    // Closes the message with this text while it stands, as its escape button does; a service
    // that cannot leaves it standing.
    virtual void schliessen(const QString& text) { static_cast<void>(text); }
};

// The installed service; without one, messages go to the log and questions are cancelled.
Dienst& dienst();
void installieren(Dienst* d);

// Shorthands.
void meldung(const QString& text, const QString& erklaerung = QString());
Antwort frage(const Dialog& dialog);
void schliessen(const QString& text);

} // namespace meldungen
