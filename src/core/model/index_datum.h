#pragma once

#include "core/model/buchungs_text.h"
#include "core/model/buchungs_zeiger.h"
#include "core/model/seltene_felder.h"
#include "core/model/waehrungs_codes.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// One booking or standing order. The fields are ordered by size, so the record packs tight.
class index_datum {
public:
    buchungs_text e_text;
    // The rare fields behind one pointer, read and written through the names that follow it
    // (they take no room). A record's copy or move takes the block here first; the names then
    // find their values equal.
    seltene_felder selten;
    [[no_unique_address]] seltener_text<index_datum, seltene_felder::k_steuer_index> steuer_index;
    [[no_unique_address]] seltener_text<index_datum, seltene_felder::k_belgeg_nr> belgeg_nr;
    [[no_unique_address]] seltener_text<index_datum, seltene_felder::k_aktien_daten> e_aktien_daten;
    [[no_unique_address]] seltener_text<index_datum, seltene_felder::k_zusatz_daten> zusatz_daten;
    [[no_unique_address]] seltener_text<index_datum, seltene_felder::k_auto_daten> e_auto_daten;
    [[no_unique_address]] seltene_zahl<index_datum, seltene_felder::k_km> z_km;
    [[no_unique_address]] seltene_zahl<index_datum, seltene_felder::k_liter> z_liter;
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_record_nr> record_nr;  // standing orders: running number within the year
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_zinsbuchung> zinsbuchungsflag;
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_externes_konto> externes_konto;
    // >0 every n months, <0 every -n days, 0 once
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_wiederholung> dauerauftrags_wiederholung;
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_computer> computer;
    [[no_unique_address]] seltene_ganzzahl<index_datum, seltene_felder::k_export_steuerung> export_steuerung;
    betrags_reihe<index_datum> betraege;  // the first in the record, the others in the rare block
    std::int64_t datensatz_nummer = 0;  // booking number; standing order: end date
    waehrungs_codes waehrung;
    int haushaltstyp = 0;            // internal number of the household item, 0 none
    int datum = 0;                   // YYYYMMDD; standing order: next execution
    int q_konto = 0;
    int z_konto = 0;
    int unter_typ = 0;
    int kontroll_flag = 0;           // bit 1 source side ticked, bit 2 target side ticked
    int vorzeichen = 0;              // 1 ordinary, 0 credit
    int nutzer = 0;
    bool daten_gueltig = false;
    bool dauer_auftrags_flag = false;
    bool edit_flag = false;          // open in an entry form for change
    buchungs_zaehler zaehler;        // the handles of the record; not copied with it

    // The block of the record that holds the rare field name glied.
    template <class Glied>
    static const seltene_felder& seltene_von(const Glied* glied)
    {
        const auto* satz = reinterpret_cast<const char*>(glied) - versatz(glied);
        return reinterpret_cast<const index_datum*>(satz)->selten;
    }

private:
    // Where each rare field name lies in the record.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static constexpr std::size_t versatz(const decltype(steuer_index)*) { return offsetof(index_datum, steuer_index); }
    static constexpr std::size_t versatz(const decltype(belgeg_nr)*) { return offsetof(index_datum, belgeg_nr); }
    static constexpr std::size_t versatz(const decltype(e_aktien_daten)*) { return offsetof(index_datum, e_aktien_daten); }
    static constexpr std::size_t versatz(const decltype(zusatz_daten)*) { return offsetof(index_datum, zusatz_daten); }
    static constexpr std::size_t versatz(const decltype(e_auto_daten)*) { return offsetof(index_datum, e_auto_daten); }
    static constexpr std::size_t versatz(const decltype(z_km)*) { return offsetof(index_datum, z_km); }
    static constexpr std::size_t versatz(const decltype(z_liter)*) { return offsetof(index_datum, z_liter); }
    static constexpr std::size_t versatz(const decltype(record_nr)*) { return offsetof(index_datum, record_nr); }
    static constexpr std::size_t versatz(const decltype(zinsbuchungsflag)*) { return offsetof(index_datum, zinsbuchungsflag); }
    static constexpr std::size_t versatz(const decltype(externes_konto)*) { return offsetof(index_datum, externes_konto); }
    static constexpr std::size_t versatz(const decltype(dauerauftrags_wiederholung)*) { return offsetof(index_datum, dauerauftrags_wiederholung); }
    static constexpr std::size_t versatz(const decltype(computer)*) { return offsetof(index_datum, computer); }
    static constexpr std::size_t versatz(const decltype(export_steuerung)*) { return offsetof(index_datum, export_steuerung); }
    static constexpr std::size_t versatz(const decltype(betraege)*) { return offsetof(index_datum, betraege); }
#pragma GCC diagnostic pop
};

static_assert(sizeof(index_datum) <= 80, "the rarely set fields stay behind one pointer");
