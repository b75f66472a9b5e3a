#include "core/import/import_daten.h"

#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

#include <QStringDecoder>

namespace Importverarbeitung {
namespace {

// Edit field by import field number 0-32.
constexpr std::array<int, 33> k_zerlegter_datensatz_index{
    1,  3,  4,  5,  6,  7,  8,  9,  -1, 36, 38, 37, 39, 10, 45, -1, 19,
    40, 41, 23, 24, 21, 22, 33, 35, 34, 29, 30, 31, 32, 32, 42, 13};

// The characters with these codes in the program's text encoding.
QString zeichen(const std::vector<int>& codes)
{
    QString ergebnis;
    QStringDecoder decoder(Konstanten_definitionen::k_encoding);
    for (int code : codes) {
        if (code >= 0 && code < 256) {
            ergebnis += decoder.decode(QByteArray(1, static_cast<char>(code)));
        } else if (code >= 256 && code <= 0xffff) {
            ergebnis += QChar(static_cast<char16_t>(code));
        }
    }
    return ergebnis;
}

// Codes of a separator item: one code, or the first two of a comma list.
std::vector<int> trenner_codes(const QString& item)
{
    if (!item.contains(QLatin1Char(',')))
        return {Dienstprogramme::lies_formatzahl(item)};
    const QStringList teile = item.split(QLatin1Char(','));
    return {Dienstprogramme::lies_formatzahl(teile.value(0)), Dienstprogramme::lies_formatzahl(teile.value(1))};
}

} // namespace

int zerlegter_datensatz_index(int feld_nummer)
{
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
    const QStringList teile = beschreibung.split(Konstanten_definitionen::k_txt_tab);

    const QStringList art = teile.value(1).split(QLatin1Char(':'));
    lauf.import_typ = Dienstprogramme::lies_formatzahl(art.value(0));
    lauf.computer = Dienstprogramme::lies_formatzahl(art.value(1));

    const QStringList spalten = teile.value(2).split(QLatin1Char(':'));
    lauf.e_daten_trenner = zeichen(trenner_codes(spalten.value(1)));
    const std::vector<int> satz_codes = trenner_codes(spalten.value(3));
    if (satz_codes.size() > 1 || satz_codes.front() > 0)
        lauf.e_zeilen_trenner = zeichen(satz_codes);

    const int anzahl = Dienstprogramme::lies_formatzahl(spalten.value(0));
    lauf.anzahl_daten_felder = anzahl - 1;
    lauf.w_steuerung.clear();
    const QStringList felder = spalten.value(2).split(QLatin1Char(';'));
    for (int position = 0; position < anzahl && position < felder.size(); ++position) {
        if (felder[position].trimmed().isEmpty())
            continue;
        lauf.w_steuerung.push_back(Dienstprogramme::lies_formatzahl(felder[position]));
    }
    steuerung_index_in_zerlegter_datensatz_index(lauf);

    const QString datumsteil = teile.value(3);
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
