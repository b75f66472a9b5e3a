/*
 * Keeps the distance and fuel totals of a household item in step with the fuel data of its
 * bookings, and looks up which sub-item code is named after a fuel. wende_an passes richtung 1 to
 * add a booking and -1 to take it back. Litres are a sum, so taking back subtracts them. The
 * distance is a highest reading, which cannot be subtracted, so it is searched anew in index_feld.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/kraftstoff_texte.h"

#include <algorithm>

namespace KD = Konstanten_definitionen;
namespace felder = daten_wandlung::felder;

namespace {

constexpr double k_km_pro_meile = 1.60934;
constexpr double k_liter_pro_gallone = 3.7854118;

// Piece 1 is the reading and piece 2 its unit: with unit 1 a reading of 100 becomes 160.934, any
// other unit leaves it unchanged.
double km_stand(const QString& auto_daten)
{
    const double km = felder::dezimal(felder::stueck(auto_daten, felder::k_bel, 1));
    return felder::ganzzahl(felder::stueck(auto_daten, felder::k_bel, 2)) == 1 ? km * k_km_pro_meile : km;
}

double liter(const QString& auto_daten)
{
    const double menge = felder::dezimal(felder::stueck(auto_daten, felder::k_bel, 3));
    return felder::ganzzahl(felder::stueck(auto_daten, felder::k_bel, 4)) == 1 ? menge * k_liter_pro_gallone
                                                                                  : menge;
}

} // namespace

void KAVELO_daten::autodaten_aufdatieren(const index_datum& buchung, int richtung, bool vorjahr_flag)
{
    const int position = nr_zu_index(KD::k_haus, buchung.haushaltstyp);
    if (position <= 0 || !haushaltn[static_cast<std::size_t>(position)])
        return;
    Konto_haushaltsdaten& auto_item = *haushaltn[static_cast<std::size_t>(position)];

    if (richtung > 0) {
        // A lower reading booked later changes nothing: 11500 against 12000 leaves 12000.
        auto_item.km_gesamt = std::max(auto_item.km_gesamt, km_stand(buchung.e_auto_daten));
    } else {
        // A reading taken away (perhaps mistyped) no longer counts: the highest reading of the
        // item's other fuel bookings, at least the previous year's.
        double hoechster = auto_item.km_vorjahr;
        for (const auto& b : index_feld) {
            if (!b || b.get() == &buchung || b->e_auto_daten.isEmpty())
                continue;
            // The address alone misses a copy of the same booking, so equal numbers count as the
            // same one. Number 0 is exempt, or unnumbered bookings would all be skipped.
            if (buchung.datensatz_nummer != 0 && b->datensatz_nummer == buchung.datensatz_nummer)
                continue;
            if (std::abs(b->haushaltstyp) != std::abs(buchung.haushaltstyp))
                continue;
            hoechster = std::max(hoechster, km_stand(b->e_auto_daten));
        }
        auto_item.km_gesamt = hoechster;
    }
    auto_item.liter_gesamt += richtung * liter(buchung.e_auto_daten);

    if (vorjahr_flag && voriges_jahr) {
        const int vorjahr_position = voriges_jahr->nr_zu_index(KD::k_haus, buchung.haushaltstyp);
        if (vorjahr_position > 0 && voriges_jahr->haushaltn[static_cast<std::size_t>(vorjahr_position)]) {
            const Konto_haushaltsdaten& alt = *voriges_jahr->haushaltn[static_cast<std::size_t>(vorjahr_position)];
            // wende_an applies such a booking to the previous year first, so alt already includes
            // it when its totals are carried over.
            auto_item.km_vorjahr = std::max(auto_item.km_vorjahr, alt.km_gesamt);
            auto_item.liter_vorjahr = alt.liter_gesamt;
        }
    }
}

int KAVELO_daten::auto_benzin_suchen(int position)
{
    const QString benzin = Haushalts_eingabe_texte::k_txt_benzin().toUpper();
    const QString kraftstoff = Haushalts_eingabe_texte::k_txt_kraftstoff().toUpper();
    const QString diesel = Haushalts_eingabe_texte::k_txt_diesel().toUpper();
    for (int code = 4; code <= 9; ++code) {
        QString name;
        try {
            name = b_typ_out(code, position, 0).trimmed().toUpper();
        } catch (const Feldzugriffsfehler&) {
            // The first code that raises this error ends the search, and 0 means that no code was
            // found.
            return 0;
        }
        if (name == benzin || name == kraftstoff || name == diesel)
            return code;
    }
    return 0;
}
