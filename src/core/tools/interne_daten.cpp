/*
 * Turns one year's data into rows of text for display. gewaehltes_jahr picks the year from the
 * shared list Felder_dim::haushalts_daten, the two choice lists name its items, and konto_listung
 * or haus_listung then lists the fields of one item by number. The years stay owned by that shared
 * list, so the returned pointer is valid just as long as the entry stays in it. Values come
 * through the year's own output functions, apart from the interest sums, which are read directly
 * from the record.
 */
#include "core/tools/interne_daten.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/ueberpruefung_texte.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"

#include <array>
#include <cstdlib>

namespace KD = Konstanten_definitionen;
namespace UT = ueberpruefung_texte;

namespace interne_daten {

namespace {

struct Benannt {
    int position;
    const char* name;
};

// Names for the positions that konto_zeilen_name does not form by its own rules. The name " " is
// not empty, so that position still gets a row, with a blank label.
constexpr std::array<Benannt, 38> k_benannte{{
    {KD::k_pos_ktohaus_interne_nummer, "ktohaus_interne_nummer"},
    {KD::k_pos_kto_ak_negativ_zinsen, "kto_ak_negativ_zinsen"},
    {KD::k_pos_kto_ak_positiv_zinsen, "kto_ak_positiv_zinsen"},
    {KD::k_pos_kto_zins_berechnungs_betrag, "kto_zins_berechnungs_betrag"},
    {KD::k_pos_kto_zinsgrenz1, "kto_zinsgrenz1"},
    {KD::k_pos_kto_zinsgrenz2, "kto_zinsgrenz2"},
    {KD::k_pos_kto_zinsgrenz3, "kto_zinsgrenz3"},
    {KD::k_pos_kto_stand_vorjahr, "kto_stand_vorjahr"},
    {KD::k_pos_kto_berechnete_habens_zinsen, "kto_berechnete_habens_zinsen"},
    {KD::k_pos_kto_berechnete_soll_zinsen, "kto_berechnete_soll_zinsen"},
    {KD::k_pos_kto_gesamt_sollzinsen, "kto_gesamt_sollzinsen"},
    {KD::k_pos_kto_gesamt_gutzinsen, "kto_gesamt_gutzinsen"},
    {KD::k_pos_kto_zinsflag1, "kto_zinsflag1"},
    {KD::k_pos_kto_zinsflag2, "kto_zinsflag2"},
    {KD::k_pos_kto_zinsflag3, "kto_zinsflag3"},
    {KD::k_pos_kto_typ, "kto_typ"},
    {KD::k_pos_kto_haustyp, "kto_haustyp"},
    {KD::k_pos_kto_untertyp, "kto_untertyp"},
    {KD::k_pos_kto_bilanzkto, "kto_bilanzkto"},
    {KD::k_pos_kto_feiertage, " "},
    {KD::k_pos_kto_waehrung, "kto_waehrung"},
    {KD::k_pos_kto_zinsdatum, "kto_zinsdatum"},
    {KD::k_pos_kto_vor_zinsdatum, "kto_vor_zinsdatum"},
    {KD::k_pos_kto_uebernahmeperiode, "kto_uebernahmeperiode"},
    {KD::k_pos_zins_uebernahme_datum, "zins_uebernahme_datum"},
    {KD::k_pos_kto_zinsperiode, "kto_zinsperiode"},
    {KD::k_pos_kto_anzahl_zinsdatensaetze, "kto_anzahl_zinsdatensaetze"},
    {KD::k_pos_kto_max_datum_zinsdatensaetze, "kto_max_datum_zinsdatensaetze"},
    {KD::k_pos_kto_zinssatz1, "kto_zinssatz1"},
    {KD::k_pos_kto_zinssatz2, "kto_zinssatz2"},
    {KD::k_pos_kto_zinssatz3, "kto_zinssatz3"},
    {KD::k_pos_kto_erstes_einrichtungs_datum, "kto_erstes_einrichtungs_datum"},
    {KD::k_pos_kto_pruef_vorjahr, "kto_pruef_vorjahr"},
    {KD::k_pos_kto_depot_ref_kto, "kto_depot_ref_kto"},
    {KD::k_pos_kto_aktien_nr, "kto_aktien_nr"},
    {KD::k_pos_kto_ausgabe_aufschlag, "kto_ausgabe_aufschlag"},
    {KD::k_pos_Kto_summen_aller_gutschriften, "Kto_summen_aller_gutschriften"},
    {KD::k_pos_Kto_summen_aller_lastschriften, "Kto_summen_aller_lastschriften"},
}};

QString monat(int m) { return KD::monate.value(m); }

// A slot counts when the number lies inside the list and its pointer is set. The sign is tested
// before the cast, which would turn -1 into a huge index.
bool vorhanden(const std::vector<std::unique_ptr<Konto_haushaltsdaten>>& liste, int nummer)
{
    return nummer >= 0 && nummer < static_cast<int>(liste.size()) && liste[static_cast<std::size_t>(nummer)];
}

} // namespace

KAVELO_daten* gewaehltes_jahr(bool vorjahr)
{
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front())
        return nullptr;
    KAVELO_daten* arbeitsjahr = Felder_dim::haushalts_daten.front().get();
    if (!vorjahr)
        return arbeitsjahr;
    // The working year is the front entry, so the search starts behind it: with 2024 in front it
    // looks for 2023. Empty slots are passed over, and years below 1900 never match, even when the
    // working year holds no real year.
    const int jahr = arbeitsjahr->gueltiges_jahr - 1;
    for (std::size_t i = 1; i < Felder_dim::haushalts_daten.size(); ++i) {
        KAVELO_daten* d = Felder_dim::haushalts_daten[i].get();
        if (d && d->gueltiges_jahr >= 1900 && d->gueltiges_jahr == jahr)
            return d;
    }
    return nullptr;
}

QStringList haushalts_auswahl(KAVELO_daten& jahr)
{
    QStringList zeilen;
    const int n = jahr.anzahl_gueltiger_items(KD::k_haus);
    // Item n itself is included. The loop ends at the first empty slot instead of skipping it, so
    // row i is always item i.
    for (int i = 0; i <= n && vorhanden(jahr.haushaltn, i); ++i) {
        const QString flag = jahr.monat_out(KD::k_haus, i, KD::k_pos_einnahmen, QString());
        zeilen << (flag == QLatin1String("0") ? QStringLiteral("-") : QStringLiteral("+")) +
                      jahr.b_typ_out(KD::k_haus, i, 0);
    }
    return zeilen;
}

QStringList konto_auswahl(KAVELO_daten& jahr)
{
    QStringList zeilen;
    const int n = jahr.anzahl_gueltiger_items(KD::k_konto);
    // Account 0 is left out, so row 0 stands for account 1 and the account number is the row plus
    // 1.
    for (int i = 1; i <= n && vorhanden(jahr.konton, i); ++i)
        zeilen << jahr.b_typ_out(KD::k_konto, i, 0);
    return zeilen;
}

QString konto_zeilen_name(int p)
{
    if (p == 0)
        return QStringLiteral("Kontostand");
    if (p >= 1 && p <= 12)
        return monat(p);
    if (p == KD::k_pos_kto_sollzinsen_jahr)
        return QStringLiteral("sollzinsen_jahr");
    // The offset brings the block back to months 1 to 12: position 14 gives month 1 and position
    // 25 month 12. The block from 27 to 38 does the same with 26.
    if (p >= 14 && p <= 25)
        return QStringLiteral("sollzinsen_") + monat(p - 13);
    if (p == KD::k_pos_kto_gutzinsen_jahr)
        return QStringLiteral("gutzinsen_jahr");
    if (p >= 27 && p <= 38)
        return QStringLiteral("gutzinsen_") + monat(p - 26);
    for (const Benannt& b : k_benannte)
        if (b.position == p)
            return QString::fromLatin1(b.name);
    return QString();
}

Listung konto_listung(KAVELO_daten& jahr, int nummer)
{
    Listung l;
    // A number that selects nothing returns an empty listing without a message; a positive number
    // without an account gets one.
    if (nummer <= 0)
        return l;
    if (!vorhanden(jahr.konton, nummer)) {
        l.meldung = UT::k_txt_kein_item();
        return l;
    }
    // The interest fields are read from the interest record: without it nothing is listed.
    const Konto_haushaltsdaten& konto = *jahr.konton[static_cast<std::size_t>(nummer)];
    if (konto.zinsen.empty()) {
        l.meldung = UT::k_txt_keine_zinsdaten();
        return l;
    }
    // A negative start position is followed directly by 0, and from there the count goes up by one
    // to 1000. Positions without a name are skipped, so the label carries the position rather than
    // relying on the row index.
    for (int p = KD::k_pos_ktohaus_interne_nummer; p <= 1000; p = p < 0 ? 0 : p + 1) {
        const QString name = konto_zeilen_name(p);
        if (name.isEmpty())
            continue;
        l.anzeige.append({QString::number(p) + QLatin1Char(':') + name, jahr.monat_out(KD::k_konto, nummer, p, QString())});
    }
    // front() depends on the check for an empty zinsen above. Just the first interest record is
    // listed, labelled with the index from 0.
    const std::vector<double>& werte = konto.zinsen.front().zinssummen;
    for (std::size_t j = 0; j < werte.size(); ++j)
        l.anzeige2.append({QString::number(j), daten_wandlung::normiere_double_betrag(werte[j], 2)});
    return l;
}

Listung haus_listung(KAVELO_daten& jahr, int nummer)
{
    Listung l;
    if (nummer < 0)
        return l;
    if (!vorhanden(jahr.haushaltn, nummer)) {
        l.meldung = UT::k_txt_kein_item();
        return l;
    }
    for (int p = 0; p <= 25; ++p)
        l.anzeige.append({QString::number(p), jahr.monat_out(KD::k_haus, nummer, p, QString())});
    const Konto_haushaltsdaten& posten = *jahr.haushaltn[static_cast<std::size_t>(nummer)];
    // Each of the eight values of c adds one name row and 13 value rows, 112 rows in all, whatever
    // is missing. The block of c therefore starts at row (c - 2) * 14, for example row 14 for c =
    // 3.
    for (int c = 2; c <= 9; ++c) {
        QString name;
        try {
            name = jahr.b_typ_out(c, nummer, c == 2 ? 0 : 13);
        } catch (const std::exception&) {
            // a sub-item without a name shows an empty row
        }
        l.anzeige2.append({QString::number(c), name});
        // untertypsummen is counted from 0 while c starts at 2, so c = 9 needs at least eight
        // entries. Without them the 13 rows stay empty and monat_out is not called.
        const bool werte = static_cast<int>(posten.untertypsummen.size()) > c - 2;
        for (int m = 0; m <= 12; ++m)
            l.anzeige2.append({QString::number(m), werte ? jahr.monat_out(c, nummer, m, QString()) : QString()});
    }
    return l;
}

} // namespace interne_daten
