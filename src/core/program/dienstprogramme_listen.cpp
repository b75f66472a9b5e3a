/*
 * Builds the rows for pop-ups and list boxes from one data set. Both entry points share one
 * routine, which first fixes the range of list positions from kind and mode, then turns each
 * position into a text and, except for sub-items, an internal number.
 */
#include "core/program/dienstprogramme_listen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

namespace Dienstprogramme {
namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

std::vector<Listen_zeile> zeilen(int art, int modus, KAVELO_daten& daten, bool list_box) {
    std::vector<Listen_zeile> ergebnis;

    // These starting values are those of the sub-items, positions 2 to 9. Their gueltiges_ende
    // stays 0, so a loop from 2 to 0 adds nothing: mode 0 gives no rows and mode 2 only the "kein
    // Typ" row.
    int erste = 2;
    int gueltiges_ende = 0;
    int volles_ende = 9;
    if (art == k_konto) {
        erste = 1;
        gueltiges_ende = daten.item(-1007, 0).toInt();
        volles_ende = daten.item(-7, 0).toInt();
    } else if (art != k_unterposten) {
        gueltiges_ende = daten.item(-1006, 0).toInt();
        volles_ende = daten.item(-6, 0).toInt();
    }

    int von = erste;
    int bis = -1;
    bool kein_typ = false;
    switch (modus) {
    case -1:
        if (list_box) return ergebnis;
        von = 0;
        bis = volles_ende;
        break;
    case 0:
        bis = gueltiges_ende;
        break;
    case 1:
        bis = volles_ende;
        break;
    case 2:
        kein_typ = true;
        bis = gueltiges_ende;
        break;
    case 3:
        kein_typ = true;
        bis = volles_ende;
        break;
    default:
        return ergebnis;
    }

    if (kein_typ) ergebnis.push_back({allgemeine_text_definitionen::k_txt_kein_typ(), std::nullopt});
    for (int p = von; p <= bis; ++p) {
        QString text;
        if (art == k_konto) {
            text = daten.b_typ_out(k_konto, p, 0);
        } else if (art == k_unterposten) {
            // Here the running position is the first argument and the household position 2 is
            // fixed, the reverse of the other two calls.
            text = daten.b_typ_out(p, 2, 0);
        } else {
            // Only the text "0" marks an expense; anything else, an empty text included, gets "+".
            const bool ausgabe = daten.monat_out(k_haus, p, Konstanten_definitionen::k_pos_einnahmen, QString())
                                     .trimmed() == QLatin1String("0");
            text = (ausgabe ? QStringLiteral("-") : QStringLiteral("+")) + daten.b_typ_out(k_haus, p, 0);
        }
        if (text.trimmed().isEmpty()) continue;

        Listen_zeile zeile{text, std::nullopt};
        if (art != k_unterposten) {
            const int typ = art == k_konto ? k_konto : k_haus;
            // Skipped positions make row index and list position drift apart, so a chosen row is
            // identified by this number and not by its place.
            zeile.nummer =
                daten.monat_out(typ, p, Konstanten_definitionen::k_pos_ktohaus_interne_nummer, QString()).toInt();
        }
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

} // namespace

std::vector<Listen_zeile> pop_up_zeilen(int art, int modus, KAVELO_daten& daten) {
    return zeilen(art, modus, daten, false);
}

std::vector<Listen_zeile> list_box_zeilen(int art, int modus, KAVELO_daten& daten) {
    return zeilen(art, modus, daten, true);
}

} // namespace Dienstprogramme
