#pragma once
// The standing-order form: the entry form's fields as a standing order (field 12 always
// "1", field 13 the signed interval), stored as a new order, replacing the order loaded
// into the form, or deleting it. The loaded order is found by identity, never by place.
#include "core/base/texte.h"
#include "core/program/buchungs_formular.h"

namespace dauer_formular_texte {
KAVELO_TEXT(dauer_formular_texte, k_txt_auftrag_fehlt,
            "Der Dauerauftrag ist nicht mehr vorhanden. Die Änderung wurde nicht gespeichert.")
KAVELO_TEXT(dauer_formular_texte, k_txt_einmaliger_auftrag,
            "Der Dauerauftrag hat keine Wiederholung: er wird nur einmal ausgeführt und danach entfernt.")
KAVELO_TEXT(dauer_formular_texte, k_txt_einmaliger_auftrag_frage,
            "Das Feld „Wiederholung alle :“ ist leer oder 0. Soll der Auftrag als einmaliger Auftrag gespeichert werden?")
} // namespace dauer_formular_texte

namespace Dauer_formular {

// The split record of a standing order: field 2 the last execution date, 12 "1", 13 the
// interval ("+0000" when empty). A wrong interval leaves "M004" in e_fehler.
zerlegter_datensatz datensatz_fuellen(const Buchungs_formular::Felder& f);

// An interval left empty (or 0) makes an order that runs once. The user is told so and asked;
// true when the order is to be stored (an order that repeats is stored without a question).
bool einmalig_bestaetigt(const Buchungs_formular::Felder& f);

// The position of the order in the working year's standing orders: the remembered place
// when it still holds it, else wherever it stands; -1 when it is gone.
int auftrag_finden(const KAVELO_daten& jahr, const index_datum* auftrag, int zeiger);

struct Ergebnis {
    zerlegter_datensatz satz;                 // errors in satz.e_fehler
    buchungs_zeiger auftrag;     // the stored order, nullptr when nothing was stored
    bool vorjahres_flag_geaendert = false;
    QString meldung;                          // a refusal to tell the user beside the error numbers
    bool einmalig_verneint = false;           // the order without repetition was not wanted
};

// Builds the order and takes it into speicher's standing orders; with alter (change mode)
// it replaces that order, which must still be there. Nothing changes when any check fails.
// An order without repetition is asked for (einmalig_bestaetigt) only after every check passed.
Ergebnis speichern(KAVELO_daten& speicher, const Buchungs_formular::Felder& f, bool ohne_zielpruefung,
                   bool& vorjahres_flag, const index_datum* alter, int zeiger);

// Removes the loaded order; false (nothing changed, the reason said once) when it is gone or
// the year takes no change.
bool loeschen(KAVELO_daten& speicher, const index_datum* alter, int zeiger);

} // namespace Dauer_formular
