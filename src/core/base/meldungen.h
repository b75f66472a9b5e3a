#pragma once
// The narrow road from core to the user: messages, questions, file dialogs and the beep.
// The ui installs its implementation at start; tests install a recording fake.
//
// The rule for every question and notice: it carries its answer for "nobody can answer" (an end
// signal, a shutdown, nobody at the screen). frage takes that answer as a required argument, so a
// question added later cannot be asked without it; a notice (one button) answers itself. An end
// signal (niemand_antwortet) closes whatever stands with that answer and every one asked after it
// gets it without being shown; the road that asked finishes on that answer, and only then the
// signal's save runs: never inside a question, a save or a road into a working year (those hold
// a Signal_wartet). Where the answer for nobody is "save over it", the file as it stood is kept
// beside it and named at the next start (startvermerk).
#include <QString>
#include <QStringList>

namespace FileTypes {
struct Dateityp;
}

namespace meldungen {

// The button that closed a dialog.
enum class Antwort { Ok, Abbruch, Alternativ };

// A message dialog with icon, text, explanation and up to three buttons.
struct Dialog {
    enum class Art { Hinweis, Warnung, Stop };
    Art art = Art::Hinweis;
    QString text;
    QString erklaerung;
    QString knopf_ok;        // default button (empty: "OK")
    QString knopf_abbruch;   // cancel button (empty: none)
    QString knopf_alternativ; // third button (empty: none)
    // What it answers when nobody can (set by frage and hinweis).
    Antwort fuer_niemand = Antwort::Ok;
};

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
    // Closes every message, question, file dialog and other modal window of this service that
    // stands (all but the messages as cancelled); true when one stood. A service that answers at
    // once has nothing to close.
    virtual bool fuer_niemand_schliessen() { return false; }
};

// The installed service; without one, messages go to the log and questions are cancelled.
Dienst& dienst();
void installieren(Dienst* d);

// A notice: its one button is its answer for nobody.
void meldung(const QString& text, const QString& erklaerung = QString());
void hinweis(const Dialog& dialog);
// A question, with its answer for nobody.
Antwort frage(const Dialog& dialog, Antwort fuer_niemand);

// Nobody can answer from now on (an end signal): what stands is closed with its answer for
// nobody, what is asked gets it at once. jemand_antwortet ends that (someone may be at the
// screen again: the signal's save failed). True when something stood and was closed: the road
// that asked still has to finish on its answer.
bool niemand_antwortet();
void jemand_antwortet();
bool antwortet_niemand();

// Nobody can answer while it lives (an end without leave to ask); the state before comes back.
class Ohne_jemanden {
public:
    Ohne_jemanden();
    ~Ohne_jemanden();
    Ohne_jemanden(const Ohne_jemanden&) = delete;
    Ohne_jemanden& operator=(const Ohne_jemanden&) = delete;

private:
    bool vorher_;
};

// Held while a question or dialog of the service stands, a save runs or a road into a working
// year is under way: an end signal's save waits until none is held.
class Signal_wartet {
public:
    Signal_wartet();
    ~Signal_wartet();
    Signal_wartet(const Signal_wartet&) = delete;
    Signal_wartet& operator=(const Signal_wartet&) = delete;
};
bool signal_muss_warten();

// Program-start state: someone to answer.
void zuruecksetzen();

} // namespace meldungen
