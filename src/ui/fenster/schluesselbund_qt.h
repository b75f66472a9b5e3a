#pragma once
// The system keychain through QtKeychain (the Secret Service on Linux). Each call waits for
// its job; the password is never stored in the clear when no keychain answers.
#include "core/base/schluesselbund.h"

namespace anwendung {

// Why a job of the keychain library failed with this error code, in the program's words.
QString schluesselbund_fehlertext(int fehler);

class Schluesselbund_qt final : public schluesselbund::Dienst {
public:
    schluesselbund::Antwort finden(const QString& dienstname) override;
    schluesselbund::Antwort speichern(const QString& dienstname, const QString& passwort) override;
    schluesselbund::Antwort loeschen(const QString& dienstname) override;
};

} // namespace anwendung
