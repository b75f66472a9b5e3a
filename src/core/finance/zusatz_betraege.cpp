/*
 * Works on a small set of amount rows, each showing a currency, and on the input of the share
 * page. Of rows that show the same currency the first one counts: the others can be switched off
 * or given its amount, and the rows still active are written out as pairs of amount and code. The
 * share page becomes one text, or an error number in its place.
 */
#include "core/finance/zusatz_betraege.h"

#include "core/finance/waehrungsverwaltung.h"
#include "core/foundation/dienstprogramme_betrag.h"
#include "core/foundation/konstanten_definitionen_fehler.h"

namespace zusatz_betraege {

namespace {
bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

// With EUR, eur and USD the first and third row end active, the second inactive with its amount
// kept. A blank row loses its amount too.
void checke_gleichheit(Zeilen& zeilen)
{
    std::array<bool, 3> markiert{};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!zeilen[i].anzeige.trimmed().isEmpty() && !markiert[i]) {
            for (std::size_t j = 0; j < zeilen.size(); ++j) {
                if (j != i && gleich(zeilen[j].anzeige, zeilen[i].anzeige)) {
                    zeilen[j].aktiv = false;
                    markiert[j] = true;
                }
            }
            zeilen[i].aktiv = true;
        } else if (zeilen[i].anzeige.trimmed().isEmpty()) {
            zeilen[i].aktiv = false;
            zeilen[i].betrag.clear();
        }
    }
}

void gleiche_betraege_uebergeben(Zeilen& zeilen)
{
    std::array<bool, 3> markiert{};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].anzeige.trimmed().isEmpty() || markiert[i])
            continue;
        // A match is always a later row, since an earlier equal one would have marked row i;
        // amounts only flow downwards.
        for (std::size_t j = 0; j < zeilen.size(); ++j) {
            if (j != i && gleich(zeilen[j].anzeige, zeilen[i].anzeige)) {
                zeilen[j].betrag = zeilen[i].betrag;
                markiert[j] = true;
            }
        }
    }
}

QStringList felder_21_bis_26(const Zeilen& zeilen)
{
    QStringList felder;
    for (const Zeile& z : zeilen) {
        if (!z.aktiv)
            continue;
        const QString code = z.code.isEmpty() ? waehrungsverwaltung::suche_waehrung_aus_anzeige(z.anzeige) : z.code;
        felder << z.betrag << code;
    }
    // Skipped rows leave no gap: with only the third active, its pair comes first and four empty
    // texts follow.
    while (felder.size() < 6)
        felder << QString();
    return felder;
}

int anzeige_modus(int betrags_seite, int aktien_seite, bool pop_up_aktiv)
{
    if (betrags_seite == 1 && aktien_seite == 1)
        return pop_up_aktiv ? 0 : 4;
    if (betrags_seite == 0 && aktien_seite == 0)
        return 1;
    return pop_up_aktiv ? 2 : 6;
}

QString aktien_daten_holen(const Aktien_seite& s)
{
    const QString anzahl =
        s.anzahl_aktiv && !s.anzahl.isEmpty() ? Dienstprogramme::betrags_test(s.anzahl, 4, 5) : QStringLiteral("0");
    // A result that begins with M goes back as the error instead of the record; the count is
    // tested first, so its error wins over one of the price.
    if (anzahl.startsWith(QLatin1Char('M')))
        return anzahl;
    const QString kurs = !s.kurs.isEmpty() ? Dienstprogramme::betrags_test(s.kurs, 2, 3) : QStringLiteral("0");
    if (kurs.startsWith(QLatin1Char('M')))
        return kurs;
    const QString isin = s.isin.trimmed();
    if (!isin.isEmpty() && isin.size() != 12)
        return Konstanten_definitionen::fehler_nr_isin_falsch();
    if ((isin.isEmpty() && s.wkn.isEmpty() && s.symbol.isEmpty()) || s.name.isEmpty())
        return Konstanten_definitionen::fehler_nr_keine_isin_wkn();
    const QChar tab(9), bel(7);
    return s.aktien_tag + tab + anzahl + bel + kurs + bel + s.waehrungs_code + bel + tab + s.name + tab + isin + tab +
           s.wkn + tab + s.symbol + tab;
}

} // namespace zusatz_betraege
