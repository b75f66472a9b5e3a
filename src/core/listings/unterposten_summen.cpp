/*
 * Builds a table of stored monthly sums, one block of rows for each listed household item and
 * year. The list function first settles the month range, derives headings and alignment from it,
 * then walks the years and hands each item to a block function that appends its rows. Column
 * positions count from the range's first month, so headings and rows must use the same range.
 */
#include "core/listings/unterposten_summen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>

namespace Auflistungen {

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_erster_untertyp = 2;
constexpr int k_letzter_untertyp = 9;

struct Spalten {
    int erster_monat = 1;   // month of column 3
    int letzter_monat = 12;
    bool periodensumme = false;
};

// Rows of one item (position p) of one year, months von to bis.
void posten_block(KAVELO_daten& d, int p, int von, int bis, const Spalten& s, const QString& wahl,
                  Auflistungs_tabelle& t)
{
    const QString waehrung = wahl.isEmpty() ? d.haushalts_waehrung : waehrungsverwaltung::e_waehrung(wahl);
    std::vector<int> codes;
    for (int c = k_erster_untertyp; c <= k_letzter_untertyp; ++c)
        codes.push_back(c);
    // k_haus goes last so that the total row closes the block.
    codes.push_back(KD::k_haus);
    for (const int code : codes) {
        const QString titel = code == KD::k_haus ? allgemeine_text_definitionen::k_txt_gesamtsumme()
                                                 : d.b_typ_out(code, p, 0);
        // A sub-item without a title gets no row, even when sums are stored for it.
        if (titel.trimmed().isEmpty())
            continue;
        QStringList zeile(t.spalten(), QString());
        zeile[0] = titel;
        zeile[1] = waehrung;
        double summe = 0.0;
        for (int m = von; m <= bis; ++m) {
            // Months start at column 3: with April as the first month, June lands in 3 + 6 - 4 =
            // 5. The check below keeps amounts out of the blank last column.
            const int spalte = 3 + m - s.erster_monat;
            const double v = d.monat_out_bin(code, p, m, wahl);
            if (spalte >= 3 && spalte < t.spalten() - 1)
                zeile[spalte] = betrag_muster(v);
            summe += v;
        }
        // Month 0 asks for the year sum, which does not shrink with von and bis; only a period sum
        // is added up from the months above.
        zeile[2] = betrag_muster(s.periodensumme ? summe : d.monat_out_bin(code, p, 0, wahl));
        t.anhaengen(std::move(zeile));
    }
}

} // namespace

QString unterposten_summen_list(const Unterposten_auftrag& a, Auflistungs_tabelle& t)
{
    t.leeren();
    Spalten s;
    if (a.ein_jahr_flag) {
        s.erster_monat = std::clamp(a.start_monat, 1, 12);
        // The first month is the lower bound, so a start of 9 with an end of 3 lists September
        // alone.
        s.letzter_monat = std::clamp(a.end_monat, s.erster_monat, 12);
    }
    const int spanne = s.letzter_monat - s.erster_monat;
    // Two to eleven months get a period sum; a single month or all twelve show the year sum.
    s.periodensumme = spanne >= 1 && spanne <= 10;

    t.koepfe() = QStringList{KD::k_txt_untertyp(), allgemeine_text_definitionen::k_txt_waehrung(),
                                  s.periodensumme ? Auflistungs_texte::k_txt_periodensumme()
                                                  : Auflistungs_texte::k_txt_jahressumme()};
    for (int m = s.erster_monat; m <= s.letzter_monat; ++m)
        t.koepfe().append(KD::monate.value(m));
    t.koepfe().append(QStringLiteral(" "));
    // Must follow the last heading, as the alignment list takes its length from the column count.
    t.ausrichtung.assign(static_cast<std::size_t>(t.spalten()), k_rechts);
    t.ausrichtung[0] = k_links;
    t.ausrichtung[1] = k_standard;
    t.ausrichtung.back() = k_standard;
    t.feste_spalten = 2;

    const int heute_jahr = Dienstprogramme::laufender_tag().year();
    QString fehler;
    for (int jahr = a.start_jahr; jahr <= a.end_jahr; ++jahr) {
        if (!a.ein_jahr_flag)
            t.anhaengen(QStringList{QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0'))}, true);
        KAVELO_daten* d = jahres_daten(jahr);
        if (!d) {
            fehler = KD::fehler_nr_keine_datei();
            continue;
        }
        int von = s.erster_monat;
        int bis = s.letzter_monat;
        // The current year of a longer period ends with the period's last month.
        if (!a.ein_jahr_flag && jahr == heute_jahr && jahr == a.end_jahr)
            bis = std::clamp(a.end_monat, 1, 12);
        if (a.alle_posten) {
            for (int p = 2; p < static_cast<int>(d->haushaltn.size()); ++p) {
                t.anhaengen(QStringList{d->b_typ_out(KD::k_haus, p, 0)});
                posten_block(*d, p, von, bis, s, a.waehrungs_wahl, t);
            }
        } else {
            // The number is read as hexadecimal, so "1F" means 31; text that is no hex number
            // becomes 0.
            const int p = d->nr_zu_index(KD::k_haus, a.haushalts_typ.trimmed().toInt(nullptr, 16));
            if (p >= 2)  // an item the year does not hold lists nothing there
                posten_block(*d, p, von, bis, s, a.waehrungs_wahl, t);
        }
    }
    // The error of a failed year is kept even when later years load.
    return fehler;
}

} // namespace Auflistungen
