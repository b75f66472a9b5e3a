/*
 * Keeps one active keychain pointer for the whole program: until installieren gets a service, and
 * again after it gets null, a built-in fallback answers each call with Kein_dienst.
 */
#include "core/base/schluesselbund.h"

namespace schluesselbund {
namespace {

class Ohne_schluesselbund final : public Dienst {
public:
    // A default Antwort already carries Kein_dienst, so callers need no null check.
    Antwort finden(const QString&) override { return {}; }
    Antwort speichern(const QString&, const QString&) override { return {}; }
    Antwort loeschen(const QString&) override { return {}; }
};

Ohne_schluesselbund standard;
Dienst* aktiv = &standard;

} // namespace

Dienst& dienst() {
    return *aktiv;
}
void installieren(Dienst* d) {
    aktiv = d ? d : &standard;
}

} // namespace schluesselbund
