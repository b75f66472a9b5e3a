/*
 * Lays out the columns of the import's review list in two steps. review_spalten matches the run's
 * import field numbers against one position table and yields headings, record fields and a format
 * mask. berechne_spaltenbreite accepts such a field list and mask and turns them into pixel widths
 * through a measuring function handed in. Neither keeps anything between calls, so the result
 * reflects the run and the list width as they stand at that moment.
 */
#include "core/finance/import_spalten.h"

#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/import_daten.h"
#include "core/model/zerlegter_datensatz.h"

#include <algorithm>
#include <array>

namespace import_spalten {
namespace {

using Z = zerlegter_datensatz;

// The name of an import field; the share texts stand in while the catalogue has not named it.
QString feldname(int nummer, const QString& ersatz)
{
    const QString name = Konstanten_definitionen::import_texte.value(nummer);
    return name.isEmpty() ? ersatz : name;
}

struct Position {
    int import_feld;
    int feld;
    bool kennung;  // identifies the share
};
// The order here is the column order of the list. ueberschrift switches on the same index and
// review_spalten writes slot 1 for the share name, so moving or adding an entry means changing
// those places and the array sizes as well.
constexpr std::array<Position, 7> k_positionen{{
    {0, Z::f_datum, false},
    {23, Z::f_aktien_name, false},
    {27, Z::f_kurs, false},
    {28, Z::f_kurs_waehrung, false},
    {25, Z::f_isin, true},
    {31, Z::f_symbol, true},
    {24, Z::f_wkn, true},
}};

QString ueberschrift(int position)
{
    namespace DT = Depot_konto_texte;
    switch (position) {
    case 0:
        return Konstanten_definitionen::k_txt_datum();
    case 1:
        return feldname(23, DT::k_txt_wertpapier());
    case 2:
        return feldname(27, DT::k_txt_kurs());
    case 3:
        return feldname(28, DT::k_txt_kurswaehrung());
    case 4:
        return feldname(25, DT::k_txt_isin());
    case 5:
        return feldname(31, DT::k_txt_symbol());
    default:
        return feldname(24, DT::k_txt_wkn());
    }
}

bool fest(int feld) { return feld == Z::f_datum || feld == Z::f_kurs || feld == Z::f_kurs_waehrung; }

// The sample text whose measured width becomes the column's starting width. A field without a
// sample gives an empty text, and the date sample shrinks to three blanks while datumf is not set.
QString muster(int feld)
{
    switch (feld) {
    case Z::f_datum:
        return (Felder_dim::datumf ? Felder_dim::datumf->ak_datum(false) : QString()) + QStringLiteral("   ");
    case Z::f_aktien_name:
        return QStringLiteral("wwwwwwww");
    case Z::f_kurs:
        return QStringLiteral("1234567.99  ");
    case Z::f_kurs_waehrung:
        return QStringLiteral(" WWW");
    case Z::f_isin:
        return QStringLiteral("WW12345678901");
    case Z::f_symbol:
        return QStringLiteral("WWWW");
    case Z::f_wkn:
        return QStringLiteral("1234560");
    default:
        return QString();
    }
}

} // namespace

Spalten review_spalten(const Import_daten& lauf)
{
    // A slot still 0 after the matching stands for an absent column. An import field that occurs
    // twice in the run's format therefore still gives one column.
    std::array<int, 7> felder{};
    bool nur_kurs = true;
    for (int import_feld : lauf.w_steuerung)
        for (std::size_t p = 0; p < k_positionen.size(); ++p)
            if (k_positionen[p].import_feld == import_feld) {
                felder[p] = k_positionen[p].feld;
                if (k_positionen[p].kennung)
                    nur_kurs = false;
            }
    felder[1] = Z::f_aktien_name;

    Spalten s;
    s.nur_kurs_daten = nur_kurs;
    for (std::size_t p = 0; p < felder.size(); ++p)
        if (felder[p] != 0) {
            s.i_heading.push_back(felder[p]);
            s.e_heading << ueberschrift(static_cast<int>(p));
        }
    // Records of unregistered shares are shown in bold: their widths are measured so.
    bool unbekannt = false;
    for (const zerlegter_datensatz& satz : lauf.daten)
        unbekannt = unbekannt || satz.feld(Z::f_aktien) == QLatin1String("-1");
    // Taken from the run as it is now: errors together with an unregistered share give 1 + 2 + 4 =
    // 7, neither of them gives 1.
    s.w_format = k_erste_breiter | (lauf.e_fehler.isEmpty() ? 0 : k_kursiv) | (unbekannt ? k_fett : 0);
    return s;
}

Breiten berechne_spaltenbreite(int breite, int format, const std::vector<int>& i_heading, const Messer& messen)
{
    std::array<int, 51> w{};
    Breiten b;
    const int anzahl = static_cast<int>(i_heading.size());
    int rest = breite - 20;
    int feste = 0;
    // Widths are filed by field number, not by column, so each field may occur only once in
    // i_heading. Numbers outside 0 to 50 are clamped to the edge slots instead of leaving the
    // array.
    auto an = [&w](int feld) -> int& { return w[static_cast<std::size_t>(std::clamp(feld, 0, 50))]; };
    for (int i = 0; i < anzahl; ++i) {
        const int f = i_heading[static_cast<std::size_t>(i)];
        QString probe = muster(f);
        b.rechts.push_back(f == Z::f_kurs);
        if (fest(f))
            ++feste;
        if (i == 0 && (format & k_erste_breiter))
            probe += QStringLiteral("www");
        an(f) = messen(probe, format & k_kursiv, format & k_fett);
        rest -= an(f);
    }
    // With breite 500 the budget is 480. Samples of 80, 60, 90 and 40 for date, name, price and
    // currency leave 210, all of it for the one flexible column, so the text reads
    // "80,270,90,40,0". The max avoids a division by zero when every column is fixed.
    if (rest > 0) {
        const int anteil = rest / std::max(1, anzahl - feste);
        for (int f : i_heading)
            if (!fest(f))
                an(f) += anteil;
    } else if (rest < 0) {
        // rest is negative here, so adding the part narrows each column. Integer division drops
        // the remainder: -10 over four columns takes 2 from each.
        const int anteil = rest / std::max(1, anzahl);
        for (int f : i_heading)
            an(f) += anteil;
    }
    for (int f : i_heading) {
        const int wert = an(f);
        // A width of exactly 0 becomes an empty entry, and its comma keeps the later entries in
        // step with their columns.
        b.text += (wert == 0 ? QString() : QString::number(wert)) + QLatin1Char(',');
    }
    b.text += QLatin1Char('0');
    return b;
}

} // namespace import_spalten
