/*
 * Builds the account pop-up from the year's valid accounts, each row tagged with its internal
 * number, and picks a substitute source row.
 */
#include "core/program/buchungs_formular.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

namespace Buchungs_formular {

// Two or more rows give row 1, a single row gives 0, and an empty list gives -1.
int ersatz_quellkonto_zeile(int zeilen) { return zeilen > 1 ? 1 : zeilen - 1; }

Fensterbearbeitung::Popup konten_pop_up(KAVELO_daten& jahr, bool kein_typ)
{
    namespace KD = Konstanten_definitionen;
    Fensterbearbeitung::Popup p;
    if (kein_typ)
        p.zeile(allgemeine_text_definitionen::k_txt_kein_typ(), QStringLiteral("0"));
    const int m = jahr.anzahl_gueltiger_items(KD::k_konto);
    for (int pos = 1; pos <= m; ++pos)
        p.zeile(jahr.b_typ_out(KD::k_konto, pos, 0), QString::number(jahr.index_zu_nr(KD::k_konto, pos)));
    p.gewaehlt = p.anzahl() > 0 ? 0 : -1;
    return p;
}

} // namespace Buchungs_formular
