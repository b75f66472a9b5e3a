/*
 * Turns a tab-separated format description into the separators, column fields and date order of an
 * import run. The parsed columns go into w_steuerung, from which the parallel list of edit fields
 * is then derived through a fixed table. Both lists are read by column number, so a change to
 * w_steuerung calls for a rebuild of the other.
 */
#include "core/import/import_daten.h"

#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/importformate.h"

namespace Importverarbeitung {
namespace {

// Edit field by import field number 0-32.
constexpr std::array<int, 33> k_zerlegter_datensatz_index{
    1,  3,  4,  5,  6,  7,  8,  9,  -1, 36, 38, 37, 39, 10, 45, -1, 19,
    40, 41, 23, 24, 21, 22, 33, 35, 34, 29, 30, 31, 32, 32, 42, 13};

} // namespace

int zerlegter_datensatz_index(int feld_nummer)
{
    // Tested before the cast, since the -1 of a skipped column would turn into a huge index;
    // fields 8 and 15 get -1 from the table itself.
    if (feld_nummer < 0 || feld_nummer >= static_cast<int>(k_zerlegter_datensatz_index.size()))
        return -1;
    return k_zerlegter_datensatz_index[static_cast<std::size_t>(feld_nummer)];
}

Import_daten& steuerung_index_in_zerlegter_datensatz_index(Import_daten& lauf)
{
    lauf.index_zerlegter_datensatz.clear();
    lauf.index_zerlegter_datensatz.reserve(lauf.w_steuerung.size());
    for (int feld : lauf.w_steuerung)
        lauf.index_zerlegter_datensatz.push_back(zerlegter_datensatz_index(feld));
    return lauf;
}

Import_daten& import_steuerung_auswerten(const QString& text, Import_daten& lauf)
{
    const QString beschreibung = lauf.e_steuerung.isEmpty() ? text : lauf.e_steuerung;
    // Part 0, the name, is not read; value() gives an empty string for a missing part, so a short
    // description cannot index out of range.
    const QStringList teile = beschreibung.split(Konstanten_definitionen::k_txt_tab);

    const QStringList art = teile.value(1).split(QLatin1Char(':'));
    lauf.import_typ = Dienstprogramme::lies_formatzahl(art.value(0));
    lauf.computer = Dienstprogramme::lies_formatzahl(art.value(1));

    const QStringList spalten = teile.value(2).split(QLatin1Char(':'));
    lauf.e_daten_trenner = Importformate::trenner_zeichen(spalten.value(1));
    const QString satz_code = spalten.value(3);
    // A code of 0 leaves the separator as it was; if that is empty, records are cut at line feeds.
    if (satz_code.contains(QLatin1Char(',')) || Dienstprogramme::lies_formatzahl(satz_code) > 0)
        lauf.e_zeilen_trenner = Importformate::trenner_zeichen(satz_code);

    // Every column gets a field number (a missing one is a skipped column); at most 64 columns.
    lauf.w_steuerung = Importformate::spalten_felder(spalten.value(0), spalten.value(2));
    // Four columns give 3, none give -1; the record split adds the one back.
    lauf.anzahl_daten_felder = static_cast<int>(lauf.w_steuerung.size()) - 1;
    steuerung_index_in_zerlegter_datensatz_index(lauf);

    const QString datumsteil = teile.value(3);
    // Without a date part, a separator the caller set beforehand stays in force.
    if (!datumsteil.isEmpty()) {
        Dienstprogramme::Dateidatum_reihenfolge r{lauf.datum_wandel_flag, lauf.e_datums_trenner, lauf.w_datums_felder};
        Dienstprogramme::lies_dateidatum_reihenfolge(datumsteil, r);
        lauf.datum_wandel_flag = r.wandeln;
        lauf.e_datums_trenner = r.trenner;
        lauf.w_datums_felder = r.felder;
    }
    return lauf;
}

} // namespace Importverarbeitung
