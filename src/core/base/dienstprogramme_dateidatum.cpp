/*
 * Reads the date order of a file from its format description and rearranges the file's dates into
 * the system order. lies_dateidatum_reihenfolge fills a Dateidatum_reihenfolge once, and
 * dateidatum_in_systemreihenfolge then applies it to each date. Both read the program-wide order
 * and separator that Datum::init() sets, so init() has to come first, and a description has to be
 * read again if init() changes them. Dates are only rearranged, not checked.
 */
#include "core/base/dienstprogramme_dateidatum.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

#include <QStringDecoder>
#include <QStringList>

namespace Dienstprogramme {
namespace {

// The character with this code in the program's text encoding.
QString zeichen(int code)
{
    // One byte is decoded in the program's encoding, so codes from 128 up depend on it; larger
    // codes are taken directly as UTF-16 units.
    if (code >= 0 && code < 256)
        return QStringDecoder(Konstanten_definitionen::k_encoding).decode(QByteArray(1, static_cast<char>(code)));
    if (code >= 256 && code <= 0xffff)
        return QString(QChar(static_cast<char16_t>(code)));
    return QString();
}

} // namespace

int lies_formatzahl(const QString& item)
{
    const QString text = item.trimmed();
    int i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    long long wert = 0;
    // isDigit() also accepts digits of other scripts; the limit of 128 keeps to ASCII, for which
    // subtracting '0' gives the value. Reading stops at the first other character.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        wert = wert * 10 + (text[i].unicode() - '0');
        if (wert > 0x7fffffff)
            break;
    }
    return static_cast<int>(negativ ? -wert : wert);
}

void lies_dateidatum_reihenfolge(const QString& teil, Dateidatum_reihenfolge& r)
{
    const QStringList datum = teil.split(QLatin1Char(':'));
    const QString reihenfolge = datum.value(1);
    const QString trenner = zeichen(lies_formatzahl(datum.value(0)));
    // Only a file date in the system's order and with the system's separator stays as it is.
    if (reihenfolge.compare(Felder_dim::e_datums_format, Qt::CaseInsensitive) == 0 &&
        trenner == Konstanten_definitionen::datum_trenner) {
        r.trenner.clear();
        r.wandeln = false;
        return;
    }
    r.wandeln = true;
    // Empty when the code lies outside 0 to 65535; dates then stay unconverted although wandeln is
    // set.
    r.trenner = trenner;
    const QStringList codes = reihenfolge.split(QLatin1Char('.'));
    for (std::size_t position = 0; position < 3; ++position) {
        const int c = lies_formatzahl(codes.value(static_cast<qsizetype>(position)));
        // Keeps felder within 0 to 2, because the conversion uses the entries as array indexes
        // unchecked. A missing code reads as 0 and is stored as day.
        if (c >= 0 && c <= 2)
            r.felder[position] = c;
    }
}

QString dateidatum_in_systemreihenfolge(const QString& datum, const Dateidatum_reihenfolge& r)
{
    // Positions of day, month and year in the system order; they index an array below, so a value
    // outside 0 to 2 leaves the date unchanged.
    const int t = Felder_dim::tag_index, m = Felder_dim::monats_index, j = Felder_dim::jahres_index;
    // A date without the file's separator is not in the file's form: left as it is.
    if (!r.wandeln || r.trenner.isEmpty() || !datum.contains(r.trenner) || t < 0 || t > 2 || m < 0 || m > 2 ||
        j < 0 || j > 2)
        return datum;
    const QStringList teile = datum.split(r.trenner);
    std::array<QString, 3> stelle;  // day, month, year
    // With felder 1, 0, 2 and a day.month.year system, "a/b/c" puts a in the month and b in the
    // day and gives "b.a.c". Missing parts become empty and parts beyond the third are dropped.
    for (std::size_t p = 0; p < 3; ++p)
        stelle[static_cast<std::size_t>(r.felder[p])] = teile.value(static_cast<qsizetype>(p)).trimmed();
    std::array<QString, 3> system;
    system[static_cast<std::size_t>(t)] = stelle[0];
    system[static_cast<std::size_t>(m)] = stelle[1];
    system[static_cast<std::size_t>(j)] = stelle[2];
    const QString& s = Konstanten_definitionen::datum_trenner;
    return system[0] + s + system[1] + s + system[2];
}

} // namespace Dienstprogramme
