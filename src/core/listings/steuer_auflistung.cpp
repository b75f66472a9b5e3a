/*
 * Prepares a tax search over one calendar year and turns its hits into display rows. jahr_setzen
 * writes the criteria into the result object; once a search has filled it, mache_auflistung builds
 * rows whose last cell keeps the hit's position, and export_zeiger_setzen reads that cell back.
 */
#include "core/listings/steuer_auflistung.h"

#include "core/model/dienstprogramme_suche.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"

namespace Steuer_listung {

QList<int> jahre(int aktuelles_jahr, int erstes_jahr)
{
    QList<int> liste;
    // Without a first date of the data there is the current year only.
    if (erstes_jahr < 1900)
        erstes_jahr = aktuelles_jahr;
    // The second condition ensures one pass even if the first year lies ahead: 2024 and 2030 give
    // just 2024, while 2024 and 2022 give 2024, 2023, 2022.
    for (int j = aktuelles_jahr; j >= erstes_jahr || j == aktuelles_jahr; --j)
        liste << j;
    return liste;
}

void jahr_setzen(such_ergebnisse& suche, int jahr)
{
    const QString y = QString::number(jahr);
    suche.such_art = -1000;
    suche.verknuepfungs_art = 111;
    // Days 0000 and 1232 lie just outside 0101 to 1231, so the whole year fits whether or not the
    // bounds themselves count.
    suche.start_datum = y + QStringLiteral("0000");
    suche.end_datum = y + QStringLiteral("1232");
    suche.start_jahr = jahr;
    suche.end_jahr = jahr;
}

std::vector<QStringList> mache_auflistung(KAVELO_daten& speicher, const such_ergebnisse& suche,
                                          const QString& such_typ, const QString& waehrung)
{
    std::vector<QStringList> zeilen;
    const auto& gefunden = suche.gefundene_daten;
    const bool alle = such_typ == QLatin1String("0");
    for (std::size_t j = 0; j < gefunden.size(); ++j) {
        const index_datum* b = gefunden[j].get();
        if (!b)
            continue;
        const QString& c = b->steuer_index.text();
        if (!alle && such_typ != c)
            continue;
        const zerlegter_datensatz d = speicher.zerlege_datensatz(*b, 4, waehrung);
        // j also counts the hits skipped above, so it stays a valid position in gefundene_daten.
        zeilen.push_back({d.feld(1), Dienstprogramme::steuer_typ_suchen(c), d.feld(7), d.feld(8),
                          QString::number(j)});
    }
    return zeilen;
}

void export_zeiger_setzen(such_ergebnisse& suche, const std::vector<QStringList>& zeilen)
{
    suche.zeiger_feld.clear();
    suche.zeiger_feld.reserve(zeilen.size());
    for (const QStringList& z : zeilen)
        suche.zeiger_feld.push_back(z.value(k_spalten - 1).toInt());
}

} // namespace Steuer_listung
