/*
 * Keeps an editable copy of one household item's month and year sums and writes it back only on
 * request. neuer_haushaltsposten loads the grid and sets untertypen and anzahl_unterposten, which
 * the other methods use to map grid columns to stored types. An edit runs from bearbeitung_beginnt
 * to bearbeitung_endet, which passes the typed text to summen_aufdatieren and spreads the
 * difference over the dependent sums. checke_haushalts_summen recalculates those sums from the
 * sub-items, and uebernehme_geaenderte_haushaltssummen_neu stores the result. The car totals take
 * a separate path and are written directly.
 */
#include "core/accounts/haushaltssummen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <cmath>

namespace KD = Konstanten_definitionen;
namespace ATD = allgemeine_text_definitionen;
namespace SR = summen_raster;

namespace {
const QString k_leer_ueberschrift = QStringLiteral(" ");
} // namespace

Haushaltssummen::Haushaltssummen(KAVELO_daten& speicher) : speicher_(speicher)
{
    ueberschriften = QStringList{ATD::k_txt_monat(), Haushalts_eingabe_texte::k_txt_gesamtausgaben(),
                                 Auflistungs_texte::k_txt_Postensummen(), ATD::k_txt_allgemein(),
                                 ATD::k_txt_Rueckbuchung()};
    // Padded to one heading per column, so that neuer_haushaltsposten can assign by index.
    while (ueberschriften.size() < k_spalten)
        ueberschriften << QString();
    for (int m = 1; m <= 12; ++m)
        raster.text(m - 1, 0) = KD::monate.value(m);
    raster.text(k_jahreszeile, 0) = ATD::k_txt_gesamtsumme();
}

// Last month that may be edited, checked or stored. The clamp keeps month loops inside rows 0 to
// 11; at 0 no month row is touched.
int Haushaltssummen::monatsgrenze() const
{
    return std::clamp(speicher_.aktueller_monat, 0, 12);
}

void Haushaltssummen::setze_zellen_zurueck()
{
    for (int s = 1; s < k_spalten; ++s)
        for (int z = 0; z < k_zeilen; ++z) {
            raster.zelle(z, s).editierbar = false;
            raster.zelle(z, s).fett = false;
        }
}

void Haushaltssummen::neuer_haushaltsposten(int r)
{
    if (r < 0 || r >= static_cast<int>(speicher_.haushaltn.size()) || !speicher_.haushaltn[static_cast<std::size_t>(r)])
        return;
    // Off while the grid is refilled, so that an edit ending meanwhile is dropped by
    // bearbeitung_endet instead of being counted into the new item's sums.
    check_flag = false;
    e_zwi_summe.clear();
    zelle_.beendet();
    setze_zellen_zurueck();
    // Elements 0 and 1 are placeholders that let the grid column serve as index. Column 1 is
    // stored under ausgabe_posten instead.
    untertypen.assign(3, 0);
    untertypen[2] = KD::k_haus;
    gewaehlter_haushaltsposten = r;
    int c = 2;
    // A total has no item column of its own: c stays 2, anzahl_unterposten becomes 1, and every
    // column from 2 on is blanked below. That also blanks heading 2, which is why the other branch
    // sets it again.
    if (r <= 1) {
        ausgabe_posten = r;
    } else {
        ausgabe_posten = static_cast<int>(speicher_.monat_out_bin(KD::k_haus, r, KD::k_pos_einnahmen, QString())) > 0 ? 1 : 0;
        ueberschriften[2] = Auflistungs_texte::k_txt_Postensummen();
        c = 3;
        // Unnamed types get no column, so column and type code differ. With names only for types 2
        // and 5, untertypen is {0, 0, 1, 2, 5}, columns 3 and 4 are used and anzahl_unterposten is
        // 4. All eight types together end at column 10, the last one.
        for (int t = 2; t <= 9; ++t) {
            const QString name = speicher_.b_typ_out(t, r, 0).trimmed();
            if (name.isEmpty())
                continue;
            untertypen.push_back(t);
            ueberschriften[c] = name;
            ++c;
        }
    }
    for (int k = c; k < k_spalten; ++k)
        ueberschriften[k] = k_leer_ueberschrift;
    anzahl_unterposten = c - 1;
    const int grenze = monatsgrenze();
    for (int m = 1; m <= 12; ++m) {
        const int zeile = m - 1;
        for (int k = 2; k < k_spalten; ++k) {
            Summen_zelle& z = raster.zelle(zeile, k);
            if (k <= anzahl_unterposten) {
                z.text = speicher_.monat_out(untertypen[static_cast<std::size_t>(k)], r, m, QString());
                // Months after the current one are never written back, so they are not offered.
                z.editierbar = k >= 3 && m <= grenze;
            } else {
                z.text.clear();
            }
        }
        raster.text(zeile, 1) = speicher_.monat_out(KD::k_haus, ausgabe_posten, m, QString());
    }
    raster.text(k_jahreszeile, 1) = speicher_.monat_out(KD::k_haus, ausgabe_posten, 0, QString());
    for (int k = 2; k < k_spalten; ++k)
        raster.text(k_jahreszeile, k) = k <= anzahl_unterposten
            ? speicher_.monat_out(untertypen[static_cast<std::size_t>(k)], r, 0, QString())
            : QString();
    ueberschriften[1] = ausgabe_posten > 0 ? Haushalts_eingabe_texte::k_txt_gesamteinnahmen()
                                           : Haushalts_eingabe_texte::k_txt_gesamtausgaben();
    autofelder_fuellen(r);
    // Set last, once the grid is complete; it stays off for the two totals, whose cells are
    // read-only.
    check_flag = r > 1;
}

// An item whose kontohaus_art is not positive gets empty fields with aktiv false, which also
// clears the values of the item shown before.
void Haushaltssummen::autofelder_fuellen(int r)
{
    auto_felder = {};
    if (speicher_.haushaltn[static_cast<std::size_t>(r)]->kontohaus_art <= 0)
        return;
    const bool meilen = Felder_dim::Liter_meilen_anzeige != 0;
    const auto km = [&](int position) {
        double wert = speicher_.monat_out_bin(KD::k_haus, r, position, QString());
        if (meilen)
            wert = daten_wandlung::rechne_km_meilen_um(wert, 0);
        // Rounded after the conversion, so the shown unit decides the decimals: gallons get three,
        // litres and distances one.
        return daten_wandlung::normiere_double_betrag(wert, 1);
    };
    const auto liter = [&](int position) {
        double wert = speicher_.monat_out_bin(KD::k_haus, r, position, QString());
        if (meilen)
            wert = daten_wandlung::rechne_liter_gallonen_um(wert, 0);
        return daten_wandlung::normiere_double_betrag(wert, meilen ? 3 : 1);
    };
    auto_felder.km_vorjahr = km(KD::k_pos_haus_km_stand_vorjahr);
    auto_felder.km_max = km(KD::k_pos_haus_km_stand_gesamt);
    auto_felder.liter_ges = liter(KD::k_pos_haus_liter_stand_vorjahr);
    auto_felder.liter_jahr = liter(KD::k_pos_haus_liter_stand_gesamt);
    auto_felder.aktiv = true;
}

QString Haushaltssummen::summen_aufdatieren(const QString& text, int a, int b)
{
    // Only month rows and sub-item columns are evaluated. Other cells return empty, just like a
    // success, and leave the grid alone.
    if (a < 0 || a >= k_jahreszeile || b < 3 || b > anzahl_unterposten)
        return QString();
    // The refund sub-item (type code 3) counts against the item's direction.
    const bool rueckbuchung = untertypen[static_cast<std::size_t>(b)] == 3;
    // Gives +1 for income and for a refund on an expense item, -1 for an expense and for a refund
    // on an income item.
    const double v = (ausgabe_posten == 1) != rueckbuchung ? 1.0 : -1.0;
    QString s = text.trimmed();
    // The sign comes from the column, not from the user, so a typed minus is dropped, as is
    // everything from a second minus on: "-12-5" is read as 12.
    if (s.startsWith(QLatin1Char('-'))) {
        const qsizetype ende = s.indexOf(QLatin1Char('-'), 1);
        s = s.mid(1, ende < 0 ? -1 : ende - 1);
    }
    QString n = SR::normiert(s);
    if (n.startsWith(QLatin1Char('M')))
        return n;
    const double x = n.toDouble();
    const QString vorher = SR::normiert(e_zwi_summe);
    // Only the change is spread, so the other amounts in the sums stay as they are. In an expense
    // column that held -40, typing 50 gives d = -50 + 40 = -10, added to the month and year cells
    // of the total and the item and to the column's year cell. An earlier text that is no amount
    // counts as 0.
    const double d = x * v - (vorher.startsWith(QLatin1Char('M')) ? 0.0 : vorher.toDouble());
    const int zellen[][2] = {{a, 1}, {a, 2}, {k_jahreszeile, 1}, {k_jahreszeile, 2}, {k_jahreszeile, b}};
    for (const auto& z : zellen)
        raster.text(z[0], z[1]) = SR::zelltext(raster.wert(z[0], z[1]) + d);
    // The test on x keeps a zero from being written with a minus.
    if (v < 0 && x > 0)
        n.prepend(QLatin1Char('-'));
    raster.text(a, b) = n;
    return QString();
}

void Haushaltssummen::bearbeitung_beginnt(int zeile, int spalte)
{
    zelle_.beginnen(raster, zeile, spalte);
    e_zwi_summe = zelle_.vorher();
}

QString Haushaltssummen::bearbeitung_endet(int zeile, int spalte)
{
    // With evaluation off, the pending edit is forgotten and no sum is changed.
    if (!check_flag) {
        e_zwi_summe.clear();
        zelle_.beendet();
        return QString();
    }
    const QString fehler = summen_aufdatieren(raster.text(zeile, spalte), zeile, spalte);
    // A refused text leaves e_zwi_summe as it was: the next try measures from the same value.
    if (fehler.isEmpty()) {
        e_zwi_summe.clear();
        zelle_.beendet();
    } else {
        zelle_.abgelehnt(zeile, spalte);
    }
    // Set after a refusal as well; taking over checks the month cells again and stops at a text
    // that is no amount.
    uebernehmen_aktiv = true;
    return fehler;
}

bool Haushaltssummen::bearbeitung_abgebrochen(int zeile, int spalte)
{
    e_zwi_summe.clear();
    return zelle_.abbrechen(raster, zeile, spalte);
}

void Haushaltssummen::checke_haushalts_summen()
{
    const int m = monatsgrenze();
    std::vector<double> untersumme(k_zeilen, 0.0);
    std::vector<double> spaltensumme(k_spalten, 0.0);
    // Expected values of column 1. They start from the shown totals and lose the same difference
    // as the item, because a total also contains other items. If the item shows 100, its sub-items
    // give 90 and the total is 500, the item becomes 90 and the total 490.
    std::vector<double> gesamt(k_zeilen, 0.0);
    for (int j = 0; j < m; ++j) {
        for (int k = 3; k <= anzahl_unterposten; ++k) {
            const double w = raster.wert(j, k);
            untersumme[static_cast<std::size_t>(j)] += w;
            spaltensumme[static_cast<std::size_t>(k)] += w;
        }
        gesamt[static_cast<std::size_t>(j)] = raster.wert(j, 1);
    }
    gesamt[k_jahreszeile] = raster.wert(k_jahreszeile, 1);
    const auto setzen = [&](int zeile, int spalte, double wert) {
        raster.text(zeile, spalte) = SR::zelltext(wert);
        raster.zelle(zeile, spalte).fett = true;
    };
    double a = 0.0;
    for (int j = 0; j < m; ++j) {
        const double soll = untersumme[static_cast<std::size_t>(j)];
        const double d = raster.wert(j, 2) - soll;
        if (SR::verschieden(d, 0.0)) {
            setzen(j, 2, soll);
            gesamt[static_cast<std::size_t>(j)] -= d;
        }
        a += soll;
    }
    bool differenz = false;
    // The year is measured against the months up to the current one, since a holds only those.
    const double d = raster.wert(k_jahreszeile, 2) - a;
    if (SR::verschieden(d, 0.0)) {
        setzen(k_jahreszeile, 2, a);
        gesamt[k_jahreszeile] -= d;
        differenz = true;
    }
    for (int k = 3; k <= anzahl_unterposten; ++k) {
        const double soll = spaltensumme[static_cast<std::size_t>(k)];
        if (std::abs(raster.wert(k_jahreszeile, k) - soll) > 0.1) {
            setzen(k_jahreszeile, k, soll);
            differenz = true;
        }
    }
    // Corrected month cells of the item do not count as a difference here. If the year row already
    // agreed, column 1 and the take-over button stay unchanged.
    if (!differenz)
        return;
    for (int j = 0; j < m; ++j)
        if (std::abs(raster.wert(j, 1) - gesamt[static_cast<std::size_t>(j)]) > SR::k_toleranz)
            setzen(j, 1, gesamt[static_cast<std::size_t>(j)]);
    if (SR::verschieden(raster.wert(k_jahreszeile, 1), gesamt[k_jahreszeile]))
        setzen(k_jahreszeile, 1, gesamt[k_jahreszeile]);
    uebernehmen_aktiv = true;
}

std::optional<Haushaltssummen::Zellfehler> Haushaltssummen::uebernehme_geaenderte_haushaltssummen_neu()
{
    // Returns the same empty result as a successful write, so the caller can't tell the two apart.
    if (gewaehlter_haushaltsposten < 0 || speicher_.aenderung_abgelehnt())
        return std::nullopt;
    const int m = monatsgrenze();
    for (int j = 0; j < m; ++j) {
        std::vector<int> spalten;
        for (int c = 2; c <= anzahl_unterposten; ++c)
            spalten.push_back(c);
        // The total is checked last, so a bad cell of the item or a sub-item in the same month is
        // reported first.
        spalten.push_back(1);
        for (int c : spalten) {
            const QString n = SR::normiert(raster.text(j, c));
            if (n.startsWith(QLatin1Char('M')))
                return Zellfehler{j, c, n};
        }
    }
    const int r = gewaehlter_haushaltsposten;
    const auto schreiben = [&](int typ, int posten, int feld, int zeile, int spalte) {
        speicher_.monat_in(typ, posten, feld, QString(), SR::normiert(raster.text(zeile, spalte)));
    };
    // For one of the two totals the inner loop does not run, as anzahl_unterposten is 1, and only
    // column 1 is written.
    for (int monat = 1; monat <= m; ++monat) {
        for (int c = 2; c <= anzahl_unterposten; ++c)
            schreiben(untertypen[static_cast<std::size_t>(c)], r, monat, monat - 1, c);
        schreiben(KD::k_haus, ausgabe_posten, monat, monat - 1, 1);
    }
    // The year row is not checked first: a text that is no amount is stored as 0.
    if (r > 1)
        schreiben(KD::k_haus, r, 0, k_jahreszeile, 2);
    // Column 2 is skipped above for the two totals because it is blank there and would be stored
    // over the total's own year sum.
    schreiben(KD::k_haus, ausgabe_posten, 0, k_jahreszeile, 1);
    for (int c = 3; c <= anzahl_unterposten; ++c)
        schreiben(untertypen[static_cast<std::size_t>(c)], r, 0, k_jahreszeile, c);
    speicher_.speicher_flag = true;
    uebernehmen_aktiv = false;
    return std::nullopt;
}

QString Haushaltssummen::autodaten_uebernehmen(const Autofelder& texte)
{
    const int r = gewaehlter_haushaltsposten;
    // The test on r comes first because it keeps the initial -1 from being used as an index.
    if (r < 2 || speicher_.haushaltn[static_cast<std::size_t>(r)]->kontohaus_art <= 0 || speicher_.aenderung_abgelehnt())
        return QString();
    const bool meilen = Felder_dim::Liter_meilen_anzeige != 0;
    struct Feld {
        const QString& text;
        int position;
        bool liter;
    };
    // Must pair fields and positions as autofelder_fuellen does, otherwise a value would come back
    // in another field.
    const Feld felder[] = {{texte.km_vorjahr, KD::k_pos_haus_km_stand_vorjahr, false},
                           {texte.km_max, KD::k_pos_haus_km_stand_gesamt, false},
                           {texte.liter_ges, KD::k_pos_haus_liter_stand_vorjahr, true},
                           {texte.liter_jahr, KD::k_pos_haus_liter_stand_gesamt, true}};
    double werte[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString n = Dienstprogramme::eingabe_test(felder[i].text, felder[i].liter ? 3 : 1);
        if (n.startsWith(QLatin1Char('M')))
            return n;
        double w = n.toDouble();
        // Direction 1 reverses the conversion that autofelder_fuellen makes with 0.
        if (meilen)
            w = felder[i].liter ? daten_wandlung::rechne_liter_gallonen_um(w, 1) : daten_wandlung::rechne_km_meilen_um(w, 1);
        werte[i] = w;
    }
    for (int i = 0; i < 4; ++i)
        speicher_.monat_in_bin(KD::k_haus, r, felder[i].position, QString(), werte[i]);
    return QString();
}
