/*
 * Builds the content of a first year from the TAB-separated rows of the setup. vorbereiten comes
 * first and gives the year object its file names, date range and current date; erstes_einrichten
 * then creates the roots, items and accounts one after another and writes the row fields to the
 * position just created. Pop-up rows are translated into stored periods on the way, and the
 * interest dates come from zinsdaten. Both steps take today from Felder_dim::datumf, which must
 * therefore be set before either runs.
 */
#include "core/model/erstes_jahr.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/einrichtungs_zeilen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_intern.h"

#include <cmath>

namespace KD = Konstanten_definitionen;
namespace A = allgemeine_text_definitionen;
namespace E = einrichtungs_zeilen;
using kavelo_daten_intern::lies_zahl;
using kavelo_daten_intern::zahltext;

namespace erstes_jahr {

namespace {

QString feld(const QString& zeile, int n) {
    return E::feld(zeile, n);
}

// Turns the pop-up row of the calculation period into the stored number: "2" gives "4", "4" gives
// "360". Text that is no number or lies outside 0 to 4 comes back unchanged, so "12" stays "12".
// Apply it only once to a value, since a second pass would turn the result "4" into "360".
QString zinsperiode(const QString& s) {
    static const QStringList werte{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"),
                                   QStringLiteral("12"), QStringLiteral("360")};
    bool ok = false;
    const int i = s.trimmed().toInt(&ok);
    return ok && i >= 0 && i < werte.size() ? werte[i] : s;
}

// The posting period is stored as negative months: row "0" gives "-12", row "1" gives "-3", row
// "2" gives "-1". The caller takes the absolute value to get the month count.
QString uebernahmeperiode(const QString& s) {
    static const QStringList werte{QStringLiteral("-12"), QStringLiteral("-3"), QStringLiteral("-1")};
    bool ok = false;
    const int i = s.trimmed().toInt(&ok);
    return ok && i >= 0 && i < werte.size() ? werte[i] : s;
}

void setze_name(KAVELO_daten& d, int typ, int p, const QString& name) {
    d.b_typ_in(typ, p, 0, name);
}

// The kind decides which rate comes first: kinds 3 and 4 put the credit rate in place 1 and the
// debit rate in place 2, the others the reverse. The flag beside each rate, "1" credit or "0"
// debit, tells them apart whatever the place. A rate of 0 is not written, and the other rate does
// not move up: kind 3 with only a debit rate fills place 2 alone.
void zinssaetze(KAVELO_daten& d, int p, int art, const QString& soll, const QString& haben) {
    const auto schreibe = [&](int satz_pos, int flag_pos, const QString& satz, const char* flag) {
        d.monat_in(KD::k_konto, p, satz_pos, QString(), satz);
        d.monat_in(KD::k_konto, p, flag_pos, QString(), QString::fromLatin1(flag));
    };
    const bool haben_da = lies_zahl(haben) != 0.0;
    const bool soll_da = lies_zahl(soll) != 0.0;
    if (art == 3 || art == 4) {
        if (haben_da) schreibe(KD::k_pos_kto_zinssatz1, KD::k_pos_kto_zinsflag1, haben, "1");
        if (soll_da) schreibe(KD::k_pos_kto_zinssatz2, KD::k_pos_kto_zinsflag2, soll, "0");
    } else {
        if (soll_da) schreibe(KD::k_pos_kto_zinssatz1, KD::k_pos_kto_zinsflag1, soll, "0");
        if (haben_da) schreibe(KD::k_pos_kto_zinssatz2, KD::k_pos_kto_zinsflag2, haben, "1");
    }
    // Both limits are written even when no rate was.
    d.monat_in(KD::k_konto, p, KD::k_pos_kto_zinsgrenz1, QString(), QStringLiteral("0"));
    d.monat_in(KD::k_konto, p, KD::k_pos_kto_zinsgrenz2, QString(), QStringLiteral("0"));
}

// A car-cost row: the kind field "2", optionally ":unit" (0 km, 1 miles) and ":reading".
void auto_daten(KAVELO_daten& d, int p, const QString& art) {
    d.monat_in(KD::k_haus, p, KD::k_pos_kto_typ, QString(), QStringLiteral("1"));
    // "2:1:500" holds the reading 500 in miles. A plain "2" has no third part, so only the type
    // above is written.
    const QString strecke = art.section(QLatin1Char(':'), 2, 2).trimmed();
    if (strecke.isEmpty()) return;
    double km = lies_zahl(strecke);
    if (art.section(QLatin1Char(':'), 1, 1).trimmed() == QLatin1String("1"))
        km = daten_wandlung::rechne_km_meilen_um(km, 1);
    const QString text = zahltext(km, 2);
    // The same reading goes into the total and the previous year's field, so their difference
    // starts at zero.
    d.monat_in(KD::k_haus, p, KD::k_pos_haus_km_stand_gesamt, QString(), text);
    d.monat_in(KD::k_haus, p, KD::k_pos_haus_km_stand_vorjahr, QString(), text);
}

} // namespace

// The counts hold the last position, so a year with nothing but position 0 has a count of 0 and is
// not taken as having items or accounts.
bool hat_daten(const KAVELO_daten& d) {
    return d.typanz_haus > 0 || d.typanz_konto > 0 || !d.index_feld.empty() || !d.dauerauftraegen.empty();
}

void vorbereiten(KAVELO_daten& d, const QString& jahr, const QString& ordner) {
    d.Init(jahr, true);
    d.erstelle_dateinamen(jahr, ordner);
    d.gueltiges_jahr = jahr.toInt();
    // Dates are whole numbers YYYYMMDD: 2024 gives the range 20240000 to 20241231.
    d.min_datum = d.gueltiges_jahr * 10000;
    d.max_datum = d.min_datum + 1231;
    // Today is the year's current date; nothing before it waits to be carried.
    const int heute = Felder_dim::datumf->ak_datum(true).toInt();
    d.aktuelles_datum = d.letztes_datum = heute;
    // 20240315 / 100 is 202403, and its remainder by 100 is month 3.
    d.aktueller_monat = d.letzter_monat = d.anzeige_monat = (heute / 100) % 100;
    d.aktuelles_jul_datum = d.letztes_jul_datum = Dienstprogramme::berechne_jul_zinsdatum(heute);
    d.speicher_flag = true;
}

// Day 30 stands for each month's end, February included, so the results are not always calendar
// dates and must not go through a calendar check. May 2024 with 3 months gives 20240330 and
// 20240630.
Zinsdaten zinsdaten(int jahr, int monat, int monate) {
    const int j = jahr * 10000;
    // The first quarter and January have no earlier end in their own year and fall back to 30
    // December of the year before.
    const int vorjahr_ende = (jahr - 1) * 10000 + 1230;
    if (monate == 3) {
        // Months 1 to 3 give quarter 0, months 10 to 12 quarter 3.
        const int q = (monat - 1) / 3;
        return {q == 0 ? vorjahr_ende : j + q * 300 + 30, j + (q + 1) * 300 + 30};
    }
    if (monate == 1) return {monat == 1 ? vorjahr_ende : j + (monat - 1) * 100 + 30, j + monat * 100 + 30};
    return {vorjahr_ende, j + 1230};
}

// The order of creation fixes the positions: both roots, the item of the first row, the further
// items; then the cash account and the further accounts. The first row of each list belongs to an
// entry created ahead of its loop, so that entry exists even when the list is empty.
void erstes_einrichten(KAVELO_daten& d, const QStringList& posten, const QStringList& konten) {
    // The two roots: expenses with the two general sub-items, and incomes with the same number 0.
    d.typanz_haus = -1;
    int p = d.neues_daten_item(KD::k_haus);
    setze_name(d, KD::k_haus, p, A::k_txt_ausgaben());
    setze_name(d, 2, p, A::k_txt_allgemein());
    setze_name(d, 3, p, A::k_txt_Rueckbuchung());
    d.haus_nummer = 0;
    p = d.neues_daten_item(KD::k_haus);
    setze_name(d, KD::k_haus, p, A::k_txt_einnahmen());
    d.monat_in_bin(KD::k_haus, p, KD::k_pos_ktohaus_anz_pos, QString(), 1);
    // The incomes root is income, as every load of the year makes it.
    d.monat_in_bin(KD::k_haus, p, KD::k_pos_einnahmen, QString(), 1);
    d.haushalts_waehrung = Felder_dim::e_landes_waehrung;

    const QString erste = posten.isEmpty() ? QString() : feld(posten[0], 1);
    p = d.neues_daten_item(KD::k_haus);
    // The first row is a fixed one and its name sits between dashes: "-Lohn-" becomes "Lohn". A
    // name without a dash would give an empty text.
    setze_name(d, KD::k_haus, p, erste.section(QLatin1Char('-'), 1, 1));
    // This holds only when there are no rows; otherwise the first pass of the loop sets the flag
    // again from the row's kind.
    d.monat_in_bin(KD::k_haus, p, KD::k_pos_einnahmen, QString(), 1);
    for (int j = 0; j < posten.size(); ++j) {
        const QString& zeile = posten[j];
        if (j > 0) {
            p = d.neues_daten_item(KD::k_haus);
            setze_name(d, KD::k_haus, p, feld(zeile, 1));
        }
        const QString art_feld = feld(zeile, 2);
        // Only the part before the first colon is the kind, as a car-cost field such as "2:1:500"
        // also carries unit and reading.
        const int art = static_cast<int>(lies_zahl(art_feld.section(QLatin1Char(':'), 0, 0)));
        // Only an income row is income; a car-cost row and a kind never chosen are expenses.
        d.monat_in_bin(KD::k_haus, p, KD::k_pos_einnahmen, QString(), art == 1 ? 1 : 0);
        if (art == 2) auto_daten(d, p, art_feld);
        // Row fields 3 to 8 are the six sub-items and go to types 4 to 9.
        for (int k = 3; k <= 8; ++k)
            d.b_typ_in(k + 1, p, 0, feld(zeile, k));
    }

    const int heute = Felder_dim::datumf->ak_datum(true).toInt();
    const int jahr = Felder_dim::datumf->aktuelles_datum.year();
    const int monat = Felder_dim::datumf->aktuelles_datum.month();

    d.typanz_konto = -1;
    d.konto_nummer = 1;
    d.konton[0] = std::make_unique<Konto_haushaltsdaten>();
    p = d.neues_daten_item(KD::k_konto);
    setze_name(d, KD::k_konto, p, A::k_txt_kasse());
    d.monat_in_bin(KD::k_konto, p, KD::k_pos_ktohaus_anz_pos, QString(), 1);
    d.typanz_konto = 2;
    const QString kasse = konten.isEmpty() ? QString() : feld(konten[0], 2);
    d.eroeffnungsbestand(p, lies_zahl(kasse), heute);

    for (int j = 0; j < konten.size(); ++j) {
        const QString& zeile = konten[j];
        // Row 0 fills the cash account created above, whose name comes from the program text and
        // not from the row.
        if (j > 0) {
            p = d.neues_daten_item(KD::k_konto);
            setze_name(d, KD::k_konto, p, feld(zeile, 1));
        }
        const double stand = lies_zahl(feld(zeile, 2));
        d.monat_in_bin(KD::k_konto, p, KD::k_pos_kontostand, QString(), stand);
        d.eroeffnungsbestand(p, stand, heute);
        d.monat_in_bin(KD::k_konto, p, KD::k_pos_kto_typ, QString(), lies_zahl(feld(zeile, 3)));
        const int art = static_cast<int>(lies_zahl(feld(zeile, 3)));
        QString waehrung = feld(zeile, 4);
        if (waehrung.trimmed().isEmpty()) waehrung = Felder_dim::e_landes_waehrung;
        d.monat_in(KD::k_konto, p, KD::k_pos_kto_waehrung, QString(), waehrung);
        const QString periode = zinsperiode(feld(zeile, 5));
        // Read from the translated period, not from the pop-up row. Row 0 means no calculation,
        // and the account then gets no interest dates below.
        const int perioden = static_cast<int>(lies_zahl(periode));
        d.monat_in(KD::k_konto, p, KD::k_pos_kto_zinsperiode, QString(), periode);
        const QString uebernahme = uebernahmeperiode(feld(zeile, 6));
        // The sign is dropped because zinsdaten expects a plain month count: "-3" becomes 3.
        const int monate = static_cast<int>(std::fabs(lies_zahl(uebernahme)));
        d.monat_in(KD::k_konto, p, KD::k_pos_kto_uebernahmeperiode, QString(), uebernahme);
        zinssaetze(d, p, art, feld(zeile, 7), feld(zeile, 8));
        d.monat_in(KD::k_konto, p, KD::k_pos_kto_bilanzkto, QString(), feld(zeile, 9));
        if (perioden > 0) {
            // The dates are reckoned from today's year and month, not from the year number stored
            // in d.
            const Zinsdaten z = zinsdaten(jahr, monat, monate);
            d.monat_in_bin(KD::k_konto, p, KD::k_pos_kto_vor_zinsdatum, QString(), z.vorher);
            d.monat_in_bin(KD::k_konto, p, KD::k_pos_zins_uebernahme_datum, QString(), z.naechstes);
            d.monat_in_bin(KD::k_konto, p, KD::k_pos_kto_zinsdatum, QString(), z.naechstes);
        }
    }
    // The count names the last account's position, also when the cash account stands alone.
    d.typanz_konto = p;
}

} // namespace erstes_jahr
