/*
 * Keeps the first error text until it has been shown, and is the last stop for exceptions that no
 * handler caught. fehler_aufgetreten records the text and fehler_anzeige shows it, but the showing
 * hangs on exception_flag, not on raise_flag.
 */
#include "core/app/fehler_behandlung.h"

#include "core/app/programm_ende.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten.h"
#include "core/base/transl.h"
#include "core/model/jahresstart_zustand.h"

namespace Felder_dim {
std::unique_ptr<Fehler_behandlung> ausnahmefehler;
} // namespace Felder_dim

Fehler_behandlung::Fehler_behandlung() : std::runtime_error("Fehler_behandlung") {}

void Fehler_behandlung::fehler_aufgetreten(const QString& text)
{
    // The first error wins: a follow-up error must not overwrite the text that names the cause.
    if (raise_flag)
        return;
    fehler_text = text;
    raise_flag = true;
}

void Fehler_behandlung::fehler_anzeige(bool ende)
{
    namespace KD = Konstanten_definitionen;
    if (!KD::exception_flag)
        return;
    if (ende) {
        const QString text = fehler_text.isEmpty() ? KD::global_error : fehler_text;
        meldungen::meldung(text + QStringLiteral("  ") + Menuekonstanten::k_men_quit());
        // beenden comes back to its caller, so the return keeps the ending road from showing a
        // second message and throwing.
        Programm_ende::beenden();
        return;
    }
    meldungen::meldung(fehler_text);
    // Both flags are cleared before the throw leaves the method; otherwise raise_flag would block
    // the next error's text. The throw sends a copy, which still carries fehler_text.
    raise_flag = false;
    KD::exception_flag = false;
    throw *this;
}

namespace App_fehler {

void unbehandelte_ausnahme(std::exception_ptr ausnahme)
{
    try {
        if (Felder_dim::fehler_fang_flag)
            Dienstprogramme::fehler_datei_speichern(Dienstprogramme::ausnahme_art(ausnahme),
                                                    Dienstprogramme::aufrufliste());
        else
            meldungen::meldung(Transl::C04903197());
    } catch (...) {
        // The report itself must not end the program.
    }
    // Stands after the try block so that it also runs when the report itself throws.
    Felder_dim::lade_flag = false;
}

} // namespace App_fehler
