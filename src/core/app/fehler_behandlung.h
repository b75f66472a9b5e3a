#pragma once
// The program's error object, and the road of an exception that no handler caught.
#include <QString>

#include <exception>
#include <memory>
#include <stdexcept>

class Fehler_behandlung : public std::runtime_error {
public:
    Fehler_behandlung();

    QString fehler_text;     // the recorded error text
    bool raise_flag = false; // a text is recorded and not yet shown

    // Records the text unless one is recorded and not yet shown.
    void fehler_aufgetreten(const QString& text);
    // Shows the pending error while Konstanten_definitionen::exception_flag is set: with ende
    // the text, two blanks and "Programmende", then the program ends; otherwise the recorded
    // text, the flags are cleared and the error object itself is thrown.
    void fehler_anzeige(bool ende);
};

namespace Felder_dim {
extern std::unique_ptr<Fehler_behandlung> ausnahmefehler;  // the program's one error object
} // namespace Felder_dim

namespace App_fehler {

// An exception escaped an event handler: with the error protocol on, its kind and the call
// stack go to the protocol file the user saves; otherwise one general message. Both roads
// clear Felder_dim::lade_flag. Throws nothing.
void unbehandelte_ausnahme(std::exception_ptr ausnahme);

} // namespace App_fehler
