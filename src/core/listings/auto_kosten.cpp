/*
 * Computes fuel consumption and costs of one car item and lays them out as a table.
 * autodaten_berechnen collects fill-ups year by year, adds empty month and year records and hands
 * the list to verbrauchs_daten_bestimmen, which fills them in one pass of running totals.
 * autoposten_listung then selects the records of the period and formats them. Everything rests on
 * one shared list: entry 0 carries just the base odometer reading, and the order built by
 * jahres_block decides which fill-ups count into which sum.
 */
#include "core/listings/auto_kosten.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Auflistungen {

namespace AT = Auflistungs_texte;
namespace AD = allgemeine_text_definitionen;
namespace KD = Konstanten_definitionen;
namespace DW = daten_wandlung;

namespace {

// Sum records are told apart by impossible dates: 20240333 is the sum of March 2024, 20241333 that
// of the year and 20241433 that of the whole period. They also compare greater than the real dates
// they cover.
constexpr int k_monats_tag = 33;
constexpr int k_jahres_datum = 1333;
constexpr int k_gesamt_datum = 1433;

bool ist_tankung(const auto_daten& r) { return r.datum % 100 <= 31; }
// 20240333 gives 333 and then 3; year and period records give 13 and 14.
int monat_von(int datum) { return datum % 10000 / 100; }

// The car item's record in a year, or nullptr when the year does not hold it.
Konto_haushaltsdaten* auto_posten(KAVELO_daten& d, int nummer, int& position)
{
    // The position is looked up anew for each year, since only the number identifies the item
    // across years.
    position = d.nr_zu_index(KD::k_haus, nummer);
    if (position < 2 || position >= static_cast<int>(d.haushaltn.size()))
        return nullptr;
    return d.haushaltn[static_cast<std::size_t>(position)].get();
}

// One year's records: the fuel records in odometer order (equal readings in date order), each
// month record after the last fuel record of its month or before, the year record last.
void jahres_block(std::vector<auto_daten>& ziel, std::vector<auto_daten> tank, const std::vector<auto_daten>& monate,
                  const auto_daten& jahr)
{
    // The order follows the odometer and not the date, so a later month may stand before an
    // earlier one; that is why the last index of each month is sought below.
    std::stable_sort(tank.begin(), tank.end(),
                     [](const auto_daten& a, const auto_daten& b) { return a.tacho_stand < b.tacho_stand; });
    // letzter[m]: the last fuel record of month m; bis_monat[m]: of month m or before (-1 none).
    std::array<int, 14> letzter{};
    letzter.fill(-1);
    for (int i = 0; i < static_cast<int>(tank.size()); ++i) {
        const int m = std::clamp(monat_von(tank[static_cast<std::size_t>(i)].datum), 0, 13);
        letzter[static_cast<std::size_t>(m)] = std::max(letzter[static_cast<std::size_t>(m)], i);
    }
    std::array<int, 14> bis_monat{};
    int bisher = -1;
    // The running maximum covers months without fill-ups. If January's last fill-up has index 1,
    // February has none and March's is 4, the values are 1, 1 and 4, so the sums of January and
    // February both follow fill-up 1.
    for (std::size_t m = 0; m < bis_monat.size(); ++m)
        bis_monat[m] = bisher = std::max(bisher, letzter[m]);

    std::size_t naechster = 0;
    const auto monate_nach = [&](int i) {
        // Since bis_monat never falls and the month records come in ascending order, one advancing
        // index places each month record exactly once.
        while (naechster < monate.size()
               && bis_monat[static_cast<std::size_t>(monat_von(monate[naechster].datum))] == i)
            ziel.push_back(monate[naechster++]);
    };
    // Writes the months that lie before the first fill-up; without fill-ups all month records are
    // written here.
    monate_nach(-1);
    for (int i = 0; i < static_cast<int>(tank.size()); ++i) {
        ziel.push_back(tank[static_cast<std::size_t>(i)]);
        monate_nach(i);
    }
    ziel.push_back(jahr);
}

} // namespace

// Returns an error number if a year is missing, yet still delivers the records of the other years,
// so v is filled in either case.
QString autodaten_berechnen(const Auto_auftrag& a, Verbrauchs_daten& v)
{
    // Entry 0 is no record of the period: later loops start at index 1, and its tacho_stand is the
    // reading from which distances are counted.
    v.daten.assign(1, auto_daten{});
    v.anzahl = 0;
    const int start = a.start_datum.toInt();
    const int nummer = a.haushalts_typ.trimmed().toInt(nullptr, 16);
    double kandidat = 0.0;
    QString fehler;

    for (int jahr = a.start_jahr; jahr <= a.end_jahr; ++jahr) {
        KAVELO_daten* d = jahres_daten(jahr);
        if (!d) {
            fehler = KD::fehler_nr_keine_datei();
            continue;
        }
        int position = 0;
        Konto_haushaltsdaten* posten = auto_posten(*d, nummer, position);
        const bool erstes = jahr == a.start_jahr;
        // Month in which records begin; while above 0 the base reading is still open.
        int marke = 0;
        bool basis_offen = false;
        if (erstes) {
            // The reading carried over from the previous year is the first candidate for the base,
            // or 0 if the start year does not hold the item.
            kandidat = posten ? posten->km_vorjahr : 0.0;
            marke = std::clamp(a.start_monat, 1, 12);
            // A start in January uses that reading directly. For a later month, fill-ups before
            // the start date may raise a better one: with 10000 carried over, a start on 20240401
            // and a fill-up on 20240310 at 12500, the base becomes 12500.
            basis_offen = marke > 1;
            if (!basis_offen)
                v.daten[0].tacho_stand = kandidat;
        }
        // A year without bookings adds no month or year records, but an open base must still be
        // settled before moving on.
        if (d->index_feld.empty()) {
            if (basis_offen)
                v.daten[0].tacho_stand = kandidat;
            continue;
        }

        std::vector<auto_daten> tank;
        for (const auto& b : d->index_feld) {
            // Only bookings of this item that carry car data count as fill-ups; other costs of the
            // item come in through the month totals below.
            if (!b || b->haushaltstyp != nummer || b->e_auto_daten.isEmpty())
                continue;
            auto_daten r = DW::erstelle_autodaten(*b);
            // The fill-up's amount in the listing currency, at its date.
            r.betrag = betrag_in_waehrung(*b, a.waehrung);
            r.waehrung = a.waehrung;
            if (basis_offen) {
                if (r.datum < start) {
                    // A fill-up without a reading must not overwrite the candidate with 0.
                    if (r.tacho_stand > 0.0)
                        kandidat = r.tacho_stand;
                } else {
                    // The first fill-up on or after the start date fixes the base; later ones
                    // leave it alone.
                    v.daten[0].tacho_stand = kandidat;
                    basis_offen = false;
                }
            }
            if (r.datum >= start)
                tank.push_back(r);
        }
        // Reached with the base still open when no fill-up lies on or after the start date; the
        // last candidate is then used.
        if (basis_offen)
            v.daten[0].tacho_stand = kandidat;

        std::vector<auto_daten> monate;
        // The start year begins with the start month, later years with January. Months run to
        // December even if the period ends earlier; autoposten_listung leaves out the surplus.
        for (int m = erstes ? marke : 1; m <= 12; ++m) {
            auto_daten r;
            r.datum = jahr * 10000 + m * 100 + k_monats_tag;
            // Takes the item's whole total for the month, which is why gesamtsumme can exceed the
            // fuel amount in betrag.
            r.gesamtsumme = posten ? d->monat_out_bin(KD::k_haus, position, m, a.waehrung) : 0.0;
            monate.push_back(r);
        }
        auto_daten jahres_satz;
        jahres_satz.datum = jahr * 10000 + k_jahres_datum;
        // Counts the fill-ups, the months and the one year record, but neither entry 0 nor the
        // period record added later.
        v.anzahl += static_cast<int>(tank.size() + monate.size()) + 1;
        jahres_block(v.daten, std::move(tank), monate, jahres_satz);
    }
    verbrauchs_daten_bestimmen(v, a.von_bis);
    return fehler;
}

// Passes totals upward in a single run: fill-ups feed the month, months the year, years the
// period. Each sum record takes what has gathered since the last of its kind and resets it, so the
// list must have the order of jahres_block.
void verbrauchs_daten_bestimmen(Verbrauchs_daten& v, bool von_bis)
{
    if (v.daten.empty())
        v.daten.assign(1, auto_daten{});
    const auto mittel = [](auto_daten& r) {
        // 50 litres over 800 km give 6.25 per 100 km. Without distance no average is set, which
        // avoids dividing by zero.
        if (r.gefahrene_strecke != 0.0)
            r.durchschnitts_verbrauch = r.gesamt_verbrauch * 100.0 / r.gefahrene_strecke;
    };
    const double basis = v.daten[0].tacho_stand;
    double hoechster = basis, monats_start = basis, jahres_start = basis;
    double monat_liter = 0.0, monat_betrag = 0.0;
    double jahr_liter = 0.0, jahr_betrag = 0.0, jahr_kosten = 0.0;
    double zeit_liter = 0.0, zeit_betrag = 0.0, zeit_kosten = 0.0;

    for (std::size_t i = 1; i < v.daten.size(); ++i) {
        auto_daten& r = v.daten[i];
        if (ist_tankung(r)) {
            // Distance is measured from the highest reading so far. A lower reading gives a
            // negative distance but does not pull that mark down, so the sums that follow are not
            // affected by it.
            r.gefahrene_strecke = r.tacho_stand - hoechster;
            hoechster = std::max(hoechster, r.tacho_stand);
            monat_liter += r.gesamt_verbrauch;
            monat_betrag += r.betrag;
        } else if (r.datum % 10000 < 1300) {
            // A month record has no reading of its own and takes the highest reached; its distance
            // is that mark less the one at the previous month's end, so a month without fill-ups
            // gets 0.
            r.tacho_stand = hoechster;
            r.gefahrene_strecke = hoechster - monats_start;
            r.gesamt_verbrauch = monat_liter;
            r.betrag = monat_betrag;
            // The month's gesamtsumme was already set when the record was made; here it is only
            // added up for the year.
            jahr_kosten += r.gesamtsumme;
            jahr_betrag += monat_betrag;
            jahr_liter += monat_liter;
            monat_betrag = monat_liter = 0.0;
            monats_start = hoechster;
        } else {
            r.tacho_stand = hoechster;
            r.gefahrene_strecke = hoechster - jahres_start;
            r.gesamt_verbrauch = jahr_liter;
            r.betrag = jahr_betrag;
            // The year's cost comes from the months in the list, so a start year beginning in
            // April holds April to December.
            r.gesamtsumme = jahr_kosten;
            zeit_kosten += jahr_kosten;
            zeit_betrag += jahr_betrag;
            zeit_liter += jahr_liter;
            jahr_kosten = jahr_betrag = jahr_liter = 0.0;
            jahres_start = hoechster;
        }
        mittel(r);
    }
    if (!von_bis)
        return;
    auto_daten gesamt;
    // Takes the year of the last record, so the period record of 2023 to 2024 is dated 20241433.
    gesamt.datum = v.daten.back().datum / 10000 * 10000 + k_gesamt_datum;
    gesamt.tacho_stand = hoechster;
    gesamt.gefahrene_strecke = hoechster - basis;
    gesamt.gesamt_verbrauch = zeit_liter;
    gesamt.betrag = zeit_betrag;
    gesamt.gesamtsumme = zeit_kosten;
    mittel(gesamt);
    v.daten.push_back(gesamt);
}

std::vector<Auswahl_zeile> autoposten_zeilen(KAVELO_daten& d)
{
    std::vector<Auswahl_zeile> zeilen;
    for (int p = 0; p < static_cast<int>(d.haushaltn.size()); ++p) {
        const auto& posten = d.haushaltn[static_cast<std::size_t>(p)];
        if (posten && posten->kontohaus_art == 1)
            zeilen.push_back({d.b_typ_out(KD::k_haus, p, 0).trimmed(),
                              DW::normierte_hexzahl(d.index_zu_nr(KD::k_haus, p), 4), posten->anzeige_position < 0});
    }
    return zeilen;
}

namespace {

// Units and cell texts of the table.
struct Einheiten {
    // The setting has three cases: 0 shows kilometres and litres, 1 shows miles and gallons with
    // converted values, and any other value changes the headings but leaves the values as stored.
    bool meilen_kopf = false;   // headings in miles and gallons
    bool umrechnen = false;     // values converted into them
    double strecke(double km) const { return umrechnen ? DW::rechne_km_meilen_um(km, 0) : km; }
    double menge(double liter) const { return umrechnen ? DW::rechne_liter_gallonen_um(liter, 0) : liter; }
    // A consumption cell; with miles per gallon none for 0.
    QString verbrauch(double l_pro_100) const
    {
        if (!umrechnen)
            return zahl_muster(std::abs(l_pro_100), 2);
        // Zero consumption has no meaningful distance per gallon, so the cell stays empty.
        if (l_pro_100 == 0.0)
            return QString();
        return zahl_muster(std::abs(DW::rechne_mpg_ltrper100_um(l_pro_100)), 2);
    }
};

QString strecke_text(double wert) { return zahl_muster(wert, 1); }
QString wert_text(double wert) { return zahl_muster(wert, 2); }
QString vier(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')); }

QString zeitraum_text(const Auto_auftrag& a, int jahr, int monat)
{
    // The order of the tests matters: a month listing has one text for its sums, and a start year
    // that begins after January must be caught before the full-year test. From April 2023 to 2024,
    // the year record of 2023 reads as part of a year, that of 2024 as a full year, and the record
    // with month 14 as the whole period.
    if (a.fuer_monat)
        return AT::k_txt_summen_im_monat();
    if (a.von_bis && jahr == a.start_jahr && a.start_monat > 1)
        return AT::k_txt_teil_jahr() + QLatin1Char(' ') + vier(jahr);
    if (monat == 13)
        return AT::k_txt_gesamtes_Jahr() + QLatin1Char(' ') + vier(jahr);
    return AT::k_txt_gesamter_zeitraum();
}

} // namespace

bool autoposten_listung(KAVELO_daten& speicher, const Auto_auftrag& a, const Verbrauchs_daten& v,
                        Auflistungs_tabelle& t)
{
    const int position = speicher.nr_zu_index(KD::k_haus, a.haushalts_typ.trimmed().toInt(nullptr, 16));
    // Both checks come before the table is emptied, so a return of false leaves the former listing
    // in place.
    if (position < 2 || speicher.auto_benzin_suchen(position) <= 0)
        return false;
    t.leeren();
    const QString code = a.waehrung;
    Einheiten e;
    e.meilen_kopf = Felder_dim::Liter_meilen_anzeige != 0;
    e.umrechnen = Felder_dim::Liter_meilen_anzeige == 1;
    const QString weg = e.meilen_kopf ? AT::k_txt_meilen() : AT::k_txt_km();
    const QString pro_weg = code + QLatin1Char('/') + weg;

    t.koepfe() = QStringList{AD::k_txt_monat() + QLatin1Char('/') + KD::k_txt_datum(),
                             AT::k_txt_fahrtstrecke(),
                             AT::k_txt_verbrauch(),
                             KD::k_txt_betrag(),
                             AT::k_txt_durchschnitts_verbrauch(),
                             AT::K_txt_durchschnitt_kosten_kraftstoff(),
                             AD::k_txt_gesamtsumme(),
                             AT::K_txt_durchschnitt_gesamtkosten(),
                             QString()};
    t.ausrichtung.assign(9, k_rechts);
    t.ausrichtung[0] = k_standard;
    // The shares add up to 100 without the ninth column, which has neither heading nor width.
    t.prozent_breiten = {15, 12, 12, 12, 12, 12, 12, 13, 0};
    // The units form an ordinary first row below the headings, so data rows start at index 1.
    t.anhaengen(QStringList{QString(), weg, e.meilen_kopf ? AT::k_txt_gallonen() : AD::k_txt_Liter(), code,
                            e.meilen_kopf ? QStringLiteral("MpG") : AD::k_txt_Liter() + QStringLiteral("/100 Km"),
                            pro_weg, code, pro_weg, QString()});

    // The window is widened to whole months so that the month records fit in: a period from
    // 20240315 to 20240520 becomes 20240300 to 20240534, which includes May's sum 20240533.
    const int unten = a.start_datum.toInt() / 100 * 100;
    const int oben = a.end_datum.toInt() / 100 * 100 + 34;
    // Year and period records of the end year lie above that window and need a range of their own:
    // for 2024 it is 20241300 to 20241500, which takes in 20241333 and 20241433. Year records of
    // earlier years already fall inside the window.
    const int summen_von = a.end_jahr * 10000 + 1300;
    const int summen_bis = a.end_jahr * 10000 + 1500;
    int kopf_monat = 0;

    const auto monats_kopf = [&](int monat) {
        if (monat < 13 && monat != kopf_monat) {
            // The month's name is written once, before the first listed record of that month,
            // whether that is a fill-up or the sum.
            t.anhaengen(QStringList{KD::monate.value(monat)});
            kopf_monat = monat;
        }
    };
    for (std::size_t i = 1; i < v.daten.size(); ++i) {
        const auto_daten& r = v.daten[i];
        if (!((r.datum >= unten && r.datum <= oben) || (r.datum >= summen_von && r.datum <= summen_bis)))
            continue;
        const int jahr = r.datum / 10000;
        const int monat = monat_von(r.datum);
        QStringList z(9, QString());
        if (!ist_tankung(r) && monat > 12) {
            z[0] = zeitraum_text(a, jahr, monat);
            const double km = r.gefahrene_strecke;
            // Distances of up to 0.01 count as none, so consumption and the costs per distance
            // stay empty instead of being divided by almost nothing.
            const bool mit_verbrauch = std::abs(km) > 0.01;
            const double strecke = e.strecke(km);
            z[1] = strecke_text(strecke);
            z[2] = wert_text(std::abs(e.menge(r.gesamt_verbrauch)));
            z[3] = wert_text(std::abs(r.betrag));
            if (mit_verbrauch)
                z[4] = e.verbrauch(std::abs(r.gesamt_verbrauch) * 100.0 / km);
            z[6] = wert_text(std::abs(r.gesamtsumme));
            if (strecke > 0.01) {
                z[5] = wert_text(std::abs(r.betrag / strecke));
                z[7] = wert_text(std::abs(r.gesamtsumme / strecke));
            }
            t.anhaengen(std::move(z));
            // A spacer row sets the sum apart from what follows.
            t.anhaengen(QStringList{QStringLiteral(" ")});
            continue;
        }
        const bool monats_satz = !ist_tankung(r);
        monats_kopf(monat);
        // Fill-ups show their date, while a month record, whose day 33 is no date, shows the word
        // for a total.
        z[0] = monats_satz ? AD::k_txt_gesamtsumme() : Felder_dim::datumf->datum_zu_textdatum(r.datum);
        const double strecke = e.strecke(std::abs(r.gefahrene_strecke));
        // The costs per distance are divided by strecke, so these cells are filled only from a
        // usable distance; the total cost columns belong to month records alone.
        if (strecke > 0.01) {
            z[1] = strecke_text(strecke);
            z[2] = wert_text(e.menge(r.gesamt_verbrauch));
            z[3] = wert_text(std::abs(r.betrag));
            z[4] = e.verbrauch(r.durchschnitts_verbrauch);
            z[5] = wert_text(std::abs(r.betrag / strecke));
            if (monats_satz) {
                z[6] = wert_text(std::abs(r.gesamtsumme));
                z[7] = wert_text(std::abs(r.gesamtsumme / strecke));
            }
        } else if (monats_satz) {
            z[5] = wert_text(std::abs(r.betrag));
            z[6] = wert_text(std::abs(r.gesamtsumme));
        }
        t.anhaengen(std::move(z));
        if (monats_satz)
            t.anhaengen(QStringList{QString()});
    }
    return true;
}

} // namespace Auflistungen
