/*
 * Keeps the one list of receivers behind the price notice and passes sign-on, sign-off and notice
 * on to it.
 */
#include "core/finance/kurs_meldung.h"

#include "core/base/rueckrufe.h"

namespace kurs_meldung {
namespace {

Rueckrufe& empfaenger()
{
    // Created on first use, so a sign-on during static initialisation already finds it.
    static Rueckrufe liste;
    return liste;
}

} // namespace

int anmelden(std::function<void()> rueckruf) { return empfaenger().anmelden(std::move(rueckruf)); }

void abmelden(int nummer) { empfaenger().abmelden(nummer); }

void melden() { empfaenger().ausloesen(); }

} // namespace kurs_meldung
