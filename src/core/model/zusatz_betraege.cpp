/*
 * Settles which of the three amount rows may be edited, copies amounts between rows of one
 * currency and flattens the rows into record fields. The rows are changed in place, and the aktiv
 * flags that checke_gleichheit sets are what felder_21_bis_26 goes by when it picks rows. The
 * display mode is worked out apart from them.
 */
#include "core/model/zusatz_betraege.h"

#include "core/model/waehrungsverwaltung.h"

namespace zusatz_betraege {

namespace {
bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

void checke_gleichheit(Zeilen& zeilen)
{
    std::array<bool, 3> markiert{};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!zeilen[i].anzeige.trimmed().isEmpty() && !markiert[i]) {
            for (std::size_t j = 0; j < zeilen.size(); ++j) {
                if (j != i && gleich(zeilen[j].anzeige, zeilen[i].anzeige)) {
                    zeilen[j].aktiv = false;
                    // A marked row is passed over when its own turn comes, so it stays disabled:
                    // with EUR, USD, EUR rows 0 and 1 end enabled and row 2 disabled.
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
        for (std::size_t j = 0; j < zeilen.size(); ++j) {
            // Rows of one currency: by code where both have one, two currencies may share a symbol.
            const bool codes = !zeilen[i].code.isEmpty() && !zeilen[j].code.isEmpty();
            if (j != i && (codes ? gleich(zeilen[j].code, zeilen[i].code) : gleich(zeilen[j].anzeige, zeilen[i].anzeige))) {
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
    // Disabled rows leave no gap: with rows 0 and 2 enabled, row 2 lands in fields 23 and 24, and
    // 25 and 26 are filled up empty here.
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

} // namespace zusatz_betraege
