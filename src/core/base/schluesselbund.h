#pragma once
// The system keychain as the program uses it: one password item found by its service name
// alone. The ui installs the system's keychain at start; without one the program has none.
#include <QString>

namespace schluesselbund {

enum class Status {
    Ok,
    Kein_eintrag, // the keychain holds no such item
    Fehler,       // the keychain refused: access denied or another of its errors
    Kein_dienst,  // there is no keychain to ask
};

struct Antwort {
    Status status = Status::Kein_dienst;
    QString passwort;   // the item's password (finden with Ok)
    QString fehlertext; // why the keychain refused, in the program's words (Fehler)
    QString details;    // the keychain's own message (Fehler)
};

class Dienst {
public:
    virtual ~Dienst() = default;
    virtual Antwort finden(const QString& dienstname) = 0;
    // Adds the item or replaces the password of the one there is.
    virtual Antwort speichern(const QString& dienstname, const QString& passwort) = 0;
    virtual Antwort loeschen(const QString& dienstname) = 0;
};

// The installed keychain; without one every call answers Kein_dienst.
Dienst& dienst();
void installieren(Dienst* d);

} // namespace schluesselbund
