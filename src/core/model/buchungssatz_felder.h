#pragma once
// The fields of the year file's booking and standing-order line, in their order from 1: each
// written TAB-ended, then chr(1). The writer, the readers and the file check take the fields
// and their count from here.
namespace buchungssatz {

enum Feld : int {
    datum = 1,
    nummer,            // booking number; a standing order's number
    haushaltstyp,
    unter_typ,
    q_konto,
    z_konto,
    text,
    betrag,
    waehrung,
    vorzeichen,
    zinsbuchung,
    dauerauftrag,      // "1" standing order
    wiederholung,
    kontroll_flag,
    computer,
    export_steuerung,
    externes_konto,
    aktien_daten,
    steuer_index,
    beleg_nr,
    betrag2,
    waehrung2,
    betrag3,
    waehrung3,
    betrag4,
    waehrung4,
    nutzer,            // always written 1
    auto_daten,
    ende_der_felder    // no field: the count follows from it
};

inline constexpr int k_anzahl = ende_der_felder - 1;

} // namespace buchungssatz
