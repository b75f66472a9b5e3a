/*
 * Fetches the text window anew from the installed factory at each call and appends a line by
 * rewriting the window's whole text.
 */
#include "core/app/textanzeige.h"

#include "core/base/konstanten_definitionen.h"

namespace textanzeige {
namespace {
Fabrik aktiv = nullptr;
} // namespace

Fenster* fenster() { return aktiv ? aktiv() : nullptr; }
void fabrik_setzen(Fabrik fabrik) { aktiv = fabrik; }

void zeile_anhaengen(const QString& zeile)
{
    if (Fenster* f = fenster())
        f->text_setzen(f->text() + zeile + Konstanten_definitionen::k_txt_zeilenumbruch);
}

} // namespace textanzeige
