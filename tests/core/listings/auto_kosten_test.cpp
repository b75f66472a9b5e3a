// The car-cost listing: fuel records with month, year and period records, the base reading,
// the order of the records, and the table in kilometres and in miles.
#include "core/listings/auto_kosten.h"
#include "core/listings/auflistungs_zeitraum.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"

#include <random>

namespace {

using namespace buchungs_fixture;
using namespace Auflistungen;

// Fixture for the car-cost tests. The data path leads to a folder that does not exist, so a year
// not put into haushalts_daten counts as missing and cannot be read from a file.
struct Autokosten : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Felder_dim::grunddatei_pfad = QStringLiteral("/nicht/vorhanden/");
    }
    // Adds a year and returns a reference to it. The list holds pointers, so the reference stays
    // valid when further years are added and the list has to grow.
    static KAVELO_daten& neues_jahr(int j)
    {
        Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(j));
        return *Felder_dim::haushalts_daten.back();
    }
    // A fuel booking of the car item: reading in km, litres, amount.
    static buchungs_zeiger tanken(KAVELO_daten& j, int datum, double km, double liter, double betrag,
                                               const QString& waehrung = QStringLiteral("EUR"))
    {
        // The booking is sorted in as a loaded one, which leaves the month sums alone. Tests that
        // check gesamtsumme therefore enter the sums themselves with monat_in_bin.
        auto b = neue_buchung();
        b->datum = datum;
        b->haushaltstyp = j.haushaltn[auto_item]->nr;
        // Sub-item 5 is the fuel of the car item. The last test renames it and finds that the item
        // then lists nothing.
        b->unter_typ = 5;
        b->betraege[0] = betrag;
        b->waehrung[0] = waehrung;
        // The fields are divided by the character \a. The reading comes first and the litres
        // third; the second and fourth fields are filled with 0.
        b->e_auto_daten = QStringLiteral("%1\a0\a%2\a0\a").arg(km).arg(liter);
        j.sortiere_daten_satz_ein(b, Einsortierung::geladen);
        return b;
    }
    // Takes both ends as YYYYMMDD numbers and splits them by division: 20240301 / 10000 gives the
    // year 2024, and 20240301 / 100 % 100 the month 3. A whole year is expressed by leaving both
    // fuer_monat and von_bis false.
    static Auto_auftrag auftrag(int von, int bis, Zeitraum_art art = Zeitraum_art::gesamtes_jahr)
    {
        Auto_auftrag a;
        a.haushalts_typ = QStringLiteral("%1").arg(haus_nr(auto_item), 4, 16, QLatin1Char('0')).toUpper();
        a.start_datum = QString::number(von);
        a.end_datum = QString::number(bis);
        a.start_jahr = von / 10000;
        a.end_jahr = bis / 10000;
        a.start_monat = von / 100 % 100;
        a.waehrung = QStringLiteral("EUR");
        a.fuer_monat = art == Zeitraum_art::fuer_monat;
        a.von_bis = art == Zeitraum_art::von_bis;
        return a;
    }
    // Joins the cells of a row with a bar, so that empty cells stay visible as neighbouring bars
    // and a shifted column is noticed.
    static QStringList zeilen(const Auflistungs_tabelle& t)
    {
        QStringList z;
        for (int r = 0; r < t.zeilen(); ++r)
            z << t.zeile(r).join(QLatin1Char('|'));
        return z;
    }
};

TEST_F(Autokosten, AWholeYearOfThreeFillUps)
{
    // The reading carried over from the year before. It becomes record 0 and the start of the
    // first distance: 12450 - 12000 = 450.
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    tanken(d(), 20240115, 12450, 30, 54.00);
    tanken(d(), 20240210, 12900, 28, 50.40);
    tanken(d(), 20240225, 13380, 31, 55.80);
    d().monat_in_bin(KD::k_haus, auto_item, 1, QString(), 54.00);
    d().monat_in_bin(KD::k_haus, auto_item, 2, QString(), 306.20);  // with a repair
    Verbrauchs_daten v;
    EXPECT_EQ(autodaten_berechnen(auftrag(20240101, 20241231), v), QString());
    // Three fill-ups, twelve month records and one year record make 16. The base record at
    // position 0 is not counted, hence 17 in the vector.
    EXPECT_EQ(v.anzahl, 16);
    ASSERT_EQ(v.daten.size(), 17u);  // no total record for a whole year

    struct Satz {
        // Index into v.daten. The table checks the records that differ and leaves out the empty
        // months from April to November.
        std::size_t pos;
        int datum;
        double tacho, strecke, liter, betrag, summe, mittel;
    };
    // Closing records have the day 33 and sort behind any real day of their month; the year record
    // uses month 13, giving 20241333. February adds its fill-ups: 450 + 480 = 930 km and 28 + 31 =
    // 59 litres, so 59 / 930 * 100 = 6.344. Its gesamtsumme of 306.20 is the item's month sum and
    // includes the repair, while betrag holds the 106.20 for fuel.
    const Satz erwartet[] = {
        {0, 0, 12000, 0, 0, 0, 0, 0},
        {1, 20240115, 12450, 450, 30, 54.00, 0, 6.667},
        {2, 20240133, 12450, 450, 30, 54.00, 54.00, 6.667},
        {3, 20240210, 12900, 450, 28, 50.40, 0, 6.222},
        {4, 20240225, 13380, 480, 31, 55.80, 0, 6.458},
        {5, 20240233, 13380, 930, 59, 106.20, 306.20, 6.344},
        {6, 20240333, 13380, 0, 0, 0, 0, 0},
        {15, 20241233, 13380, 0, 0, 0, 0, 0},
        {16, 20241333, 13380, 1380, 89, 160.20, 360.20, 6.449},
    };
    for (const Satz& e : erwartet) {
        SCOPED_TRACE(e.pos);
        const auto_daten& r = v.daten[e.pos];
        EXPECT_EQ(r.datum, e.datum);
        EXPECT_NEAR(r.tacho_stand, e.tacho, 1e-9);
        EXPECT_NEAR(r.gefahrene_strecke, e.strecke, 1e-9);
        EXPECT_NEAR(r.gesamt_verbrauch, e.liter, 1e-9);
        EXPECT_NEAR(r.betrag, e.betrag, 1e-9);
        EXPECT_NEAR(r.gesamtsumme, e.summe, 1e-9);
        // The expected averages are rounded to three decimals, so the tolerance is half a unit of
        // the last one.
        EXPECT_NEAR(r.durchschnitts_verbrauch, e.mittel, 5e-4);
    }
}

TEST_F(Autokosten, FuelRowsInKilometresAndInMiles)
{
    // Makes numbers appear with a decimal point. The default locale holds for the whole program,
    // not just for this test.
    QLocale::setDefault(QLocale::c());
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    tanken(d(), 20240115, 12450, 30, 54.00);
    tanken(d(), 20240120, 12450, 20, 10.00);  // same reading: the date alone
    tanken(d(), 20240125, 12600, 0, 5.00);    // no fuel: consumption 0
    // 54 + 10 + 5 = 69, so the total costs equal the fuel costs in this month.
    d().monat_in_bin(KD::k_haus, auto_item, 1, QString(), 69.00);
    const Auto_auftrag a = auftrag(20240101, 20240131, Zeitraum_art::fuer_monat);
    Verbrauchs_daten v;
    autodaten_berechnen(a, v);

    struct Fall {
        int einstellung;
        QStringList zeilen;
    };
    // The fill-up with an unchanged reading shows its date alone, but its 20 litres and 10 EUR are
    // in the total: 30 + 20 + 0 = 50 litres and 69 EUR over 600 km. In miles the consumption is
    // turned round into distance per gallon. With no fuel that would divide by zero, so the cell
    // stays empty, where the metric listing shows 0.00.
    const Fall faelle[] = {
        {0,
         {"|Km|Liter|EUR|Liter/100 Km|EUR/Km|EUR|EUR/Km|", "Januar||||||||",
          "15.01.2024|450.0|30.00|54.00|6.67|0.12|||", "20.01.2024||||||||",
          "25.01.2024|150.0|0.00|5.00|0.00|0.03|||",
          "Gesamtsumme|600.0|50.00|69.00|8.33|0.12|69.00|0.12|", "||||||||",
          "Summen im Monat|600.0|50.00|69.00|8.33|0.12|69.00|0.12|", " ||||||||"}},
        {1,
         {"|Meilen|Gallonen|EUR|MpG|EUR/Meilen|EUR|EUR/Meilen|", "Januar||||||||",
          "15.01.2024|279.6|7.93|54.00|35.29|0.19|||", "20.01.2024||||||||",
          "25.01.2024|93.2|0.00|5.00||0.05|||",
          "Gesamtsumme|372.8|13.21|69.00|28.23|0.19|69.00|0.19|", "||||||||",
          "Summen im Monat|372.8|13.21|69.00|28.23|0.19|69.00|0.19|", " ||||||||"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.einstellung);
        // The setting is read when the table is built. The records in v are calculated once, in
        // kilometres and litres, and serve both passes.
        Felder_dim::Liter_meilen_anzeige = f.einstellung;
        Auflistungs_tabelle t;
        ASSERT_TRUE(autoposten_listung(d(), a, v, t));
        EXPECT_EQ(t.koepfe().join(QLatin1Char('|')),
                  QStringLiteral("Monat/Datum|Gef. Strecke|Verbrauch|Betrag|Ø-Verbrauch|Krstkosten|Gesamtsumme|"
                                 "Gesamtkosten|"));
        EXPECT_EQ(zeilen(t), f.zeilen);
        // The widths add up to 100. The last column has width 0 and takes no space.
        EXPECT_EQ(t.prozent_breiten, (std::vector<int>{15, 12, 12, 12, 12, 12, 12, 13, 0}));
    }
}

TEST_F(Autokosten, PeriodRowsNameTheirPart)
{
    KAVELO_daten& folgejahr = neues_jahr(2025);
    tanken(d(), 20240210, 12500, 30, 50);
    tanken(d(), 20240410, 13000, 30, 50);
    tanken(folgejahr, 20250510, 14000, 30, 50);
    struct Fall {
        int von, bis;
        Zeitraum_art art;
        QStringList texte;
    };
    // A start after January makes the first year a "Teil des Jahres". A range inside one year
    // gives that text twice, for the year record and for the period total; over several years the
    // total reads "Gesamten Zeitraum". Whole years and single months have no separate total.
    const Fall faelle[] = {
        {20240301, 20250630, Zeitraum_art::von_bis, {"Teil des Jahres 2024", "gesamtes Jahr 2025", "Gesamten Zeitraum"}},
        {20240301, 20240630, Zeitraum_art::von_bis, {"Teil des Jahres 2024", "Teil des Jahres 2024"}},
        {20240101, 20250630, Zeitraum_art::von_bis, {"gesamtes Jahr 2024", "gesamtes Jahr 2025", "Gesamten Zeitraum"}},
        {20240101, 20240315, Zeitraum_art::gesamtes_jahr, {"gesamtes Jahr 2024"}},
        {20240401, 20240430, Zeitraum_art::fuer_monat, {"Summen im Monat"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + "-" + std::to_string(f.bis));
        const Auto_auftrag a = auftrag(f.von, f.bis, f.art);
        Verbrauchs_daten v;
        EXPECT_EQ(autodaten_berechnen(a, v), QString());
        Auflistungs_tabelle t;
        ASSERT_TRUE(autoposten_listung(d(), a, v, t));
        QStringList texte;
        // Finds the period rows by what follows them: a row whose first cell is one blank. Month
        // totals are followed by a row with an empty first cell and are skipped. Row 0 holds the
        // units, and the bound keeps r + 1 inside the table.
        for (int r = 1; r + 1 < t.zeilen(); ++r)
            if (t.zelle(r + 1, 0) == QStringLiteral(" "))
                texte << t.zelle(r, 0);
        EXPECT_EQ(texte, f.texte);
    }
    // The base of a period from March is the last reading before it.
    Verbrauchs_daten v;
    autodaten_berechnen(auftrag(20240301, 20250630, Zeitraum_art::von_bis), v);
    EXPECT_DOUBLE_EQ(v.daten[0].tacho_stand, 12500);
    // 14000 - 12500 = 1500. The distance is measured from the base reading, so the April and May
    // fill-ups are both covered.
    EXPECT_DOUBLE_EQ(v.daten.back().gefahrene_strecke, 1500);
    // The total of a period uses month 14 of the last year, which places it behind the year record
    // with month 13.
    EXPECT_EQ(v.daten.back().datum, 20251433);
    // anzahl leaves out the base record and the period total, hence the difference of 2. For a
    // whole year, which has no total, the difference is 1.
    EXPECT_EQ(v.anzahl + 2, static_cast<int>(v.daten.size()));
}

TEST_F(Autokosten, TheBaseReadingIsAlwaysSet)
{
    struct Fall {
        int jahr;
        int start;                                   // MMDD
        std::vector<std::pair<int, double>> tankungen;  // MMDD, reading
        double basis;
        double erste_strecke;                        // of the first fuel record listed (-1 none)
    };
    // In the first case the 1200 of 5 January is dropped and the distance is 1500 - 1000 = 500. In
    // the second the reading 0 of February is passed over, so the base is the 1100 of January and
    // the distance 1400 - 1100 = 300.
    const Fall faelle[] = {
        // From January the carried-over reading; a fill-up before the start day is dropped.
        {2019, 110, {{105, 1200}, {120, 1500}}, 1000, 500},
        // From March the last reading above 0 before the start.
        {2020, 301, {{110, 1100}, {210, 0}, {310, 1400}}, 1100, 300},
        // None before the start: the carried-over reading.
        {2021, 301, {{410, 1400}}, 1000, 400},
        // Readings before the start only, and no booking at all.
        {2022, 301, {{110, 1100}}, 1100, -1},
        {2023, 301, {}, 1000, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        // Each case has a year of its own, so the fill-ups of one case cannot serve as the base of
        // another.
        KAVELO_daten& j = neues_jahr(f.jahr);
        j.haushaltn[auto_item]->km_vorjahr = 1000;
        for (const auto& [tag, km] : f.tankungen)
            tanken(j, f.jahr * 10000 + tag, km, 10, 20);
        Verbrauchs_daten v;
        Auto_auftrag a = auftrag(f.jahr * 10000 + f.start, f.jahr * 10000 + 1231);
        EXPECT_EQ(autodaten_berechnen(a, v), QString());
        EXPECT_DOUBLE_EQ(v.daten[0].tacho_stand, f.basis);
        // Fuel records are told from closing records by their day, at most 31 against 33. The
        // search starts behind the base record, whose date 0 would pass as a fuel record too.
        const auto erste = std::find_if(v.daten.begin() + 1, v.daten.end(),
                                        [](const auto_daten& r) { return r.datum % 100 <= 31; });
        ASSERT_EQ(erste == v.daten.end(), f.erste_strecke < 0);
        if (erste != v.daten.end()) {
            EXPECT_DOUBLE_EQ(erste->gefahrene_strecke, f.erste_strecke);
        }
    }
}

TEST_F(Autokosten, AMissingYearIsReportedAYearWithoutTheItemGivesItsFuelOnly)
{
    KAVELO_daten& vorjahr = neues_jahr(2023);
    // The carried-over reading and the 99 entered for June must both stay out of the result, as
    // they belong to an item that this year no longer has under the car's number.
    vorjahr.haushaltn[auto_item]->km_vorjahr = 5000;
    vorjahr.monat_in_bin(KD::k_haus, auto_item, 6, QString(), 99.0);
    vorjahr.haushaltn[auto_item]->nr = 77;  // the car item is not in this year
    // The index finds items by number and has to be rebuilt after nr was changed directly.
    vorjahr.index_erstellen(KD::k_haus);
    // tanken takes the item number from the year, which is now 77. The booking is set back to the
    // car's number afterwards, so that it is found as fuel of the car.
    tanken(vorjahr, 20230610, 11000, 40, 60)->haushaltstyp = haus_nr(auto_item);
    d().haushaltn[auto_item]->km_vorjahr = 11000;
    tanken(d(), 20240210, 11500, 30, 50);

    Verbrauchs_daten v;
    // The missing 2022 is reported, and the records of 2023 and 2024 are still built.
    EXPECT_EQ(autodaten_berechnen(auftrag(20220101, 20241231), v), QStringLiteral("M007"));
    EXPECT_EQ(v.daten[0].tacho_stand, 0.0);  // nothing of 2022, no carried-over reading of 2023
    ASSERT_GT(v.daten.size(), 8u);
    // Nothing stands for 2022. January to May 2023 fill positions 1 to 5, the fill-up of 10 June
    // comes sixth and the closing of June seventh.
    EXPECT_EQ(v.daten[1].datum, 20230133);
    EXPECT_EQ(v.daten[6].datum, 20230610);
    EXPECT_EQ(v.daten[7].datum, 20230633);
    EXPECT_DOUBLE_EQ(v.daten[7].gesamtsumme, 0.0);
    EXPECT_DOUBLE_EQ(v.daten[7].gesamt_verbrauch, 40.0);
    // Two fill-ups and 13 closing records for each of the two years present.
    EXPECT_EQ(v.anzahl, 2 + 26);
}

TEST_F(Autokosten, RecordsFollowTheReadingAndMonthsCloseWhatCameBefore)
{
    d().haushaltn[auto_item]->km_vorjahr = 12000;
    tanken(d(), 20240110, 13000, 10, 10);
    tanken(d(), 20240220, 12500, 10, 10);  // typed lower than the January reading
    tanken(d(), 20240305, 13000, 10, 10);  // equal readings keep their date order
    Verbrauchs_daten v;
    autodaten_berechnen(auftrag(20240101, 20241231), v);
    std::vector<int> daten;
    for (std::size_t i = 1; i < 7; ++i)
        daten.push_back(v.daten[i].datum);
    // Fuel records are ordered by reading, so 12500 of February stands before 13000 of January. A
    // month record goes behind the last record dated before it: January closes after 20240110,
    // though a February record already stands further ahead.
    EXPECT_EQ(daten, (std::vector<int>{20240220, 20240110, 20240133, 20240233, 20240305, 20240333}));
    EXPECT_DOUBLE_EQ(v.daten[1].gefahrene_strecke, 500);
    // Both neighbouring fill-ups read 13000, and the closing records between them do not disturb
    // the difference.
    EXPECT_DOUBLE_EQ(v.daten[5].gefahrene_strecke, 0);

    // The order is that of inserting one record after another, scanning from the end.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 20; ++runde) {
        KAVELO_daten& j = neues_jahr(2000 + runde);
        std::vector<auto_daten> erwartet(1);
        erwartet[0].tacho_stand = 100;
        j.haushaltn[auto_item]->km_vorjahr = 100;
        std::vector<std::pair<int, double>> tankungen;
        // Readings are multiples of 100 from 0 to 500, so equal readings and readings below the
        // base of 100 occur often. Days end at 28 and exist in any month.
        for (int k = 0; k < 12; ++k)
            tankungen.emplace_back((2000 + runde) * 10000 + (1 + zufall() % 12) * 100 + 1 + zufall() % 28,
                                   static_cast<double>(zufall() % 6) * 100);
        // Sorted by date and then by reading, because the place of equal records depends on the
        // order in which they are inserted.
        std::sort(tankungen.begin(), tankungen.end());
        // Reference version of the ordering, kept simple on purpose. It walks from the end until
        // it meets a record the new one may follow: for fuel one with a reading no higher, for a
        // closing record one with an earlier date.
        const auto einfuegen = [&](auto_daten r) {
            const bool tank = r.datum % 100 <= 31;
            std::size_t p = erwartet.size();
            while (p > 0) {
                const auto_daten& e = erwartet[p - 1];
                if (tank ? e.tacho_stand <= r.tacho_stand : e.datum < r.datum)
                    break;
                --p;
            }
            // Position 0 is reserved for the base record. A reading of 0 under the base of 100
            // walks past it to p = 0 and is put at 1 instead.
            erwartet.insert(erwartet.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(p, 1)), r);
        };
        for (const auto& [datum, km] : tankungen) {
            tanken(j, datum, km, 5, 5);
            auto_daten r;
            r.datum = datum;
            r.tacho_stand = km;
            einfuegen(r);
        }
        // The closing records go in after the fuel records, months 1 to 12 and then 13 for the
        // year. They carry no reading, so a fuel record inserted later would compare itself with a
        // reading of 0.
        for (int m = 1; m <= 13; ++m) {
            auto_daten r;
            r.datum = (2000 + runde) * 10000 + m * 100 + 33;
            einfuegen(r);
        }
        Verbrauchs_daten v2;
        autodaten_berechnen(auftrag((2000 + runde) * 10000 + 101, (2000 + runde) * 10000 + 1231), v2);
        // Has to stop the test on a mismatch, since the loop below indexes both vectors with the
        // same i.
        ASSERT_EQ(v2.daten.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_EQ(v2.daten[i].datum, erwartet[i].datum) << "round " << runde << " position " << i;
    }
}

TEST_F(Autokosten, AmountsInTheListingCurrencyAndTheItemList)
{
    QLocale::setDefault(QLocale::c());
    tanken(d(), 20240115, 450, 30, 50.00, QStringLiteral("USD"));  // paid abroad: 40 EUR
    Verbrauchs_daten v;
    autodaten_berechnen(auftrag(20240101, 20240131, Zeitraum_art::fuer_monat), v);
    EXPECT_NEAR(v.daten[1].betrag, 40.0, 1e-9);
    Auto_auftrag in_dollar = auftrag(20240101, 20240131, Zeitraum_art::fuer_monat);
    in_dollar.waehrung = QStringLiteral("USD");
    autodaten_berechnen(in_dollar, v);
    // The 50 USD are listed as they were paid, and the month record in the next line adds up in
    // the listing currency as well.
    EXPECT_NEAR(v.daten[1].betrag, 50.0, 1e-9);
    EXPECT_NEAR(v.daten[2].betrag, 50.0, 1e-9);

    // The car items of a year with their tags; an item without a fuel sub-item lists nothing.
    const std::vector<Auswahl_zeile> autos = autoposten_zeilen(d());
    ASSERT_EQ(autos.size(), 1u);
    EXPECT_EQ(autos[0].text, QStringLiteral("Auto"));
    EXPECT_EQ(autos[0].tag.toInt(nullptr, 16), haus_nr(auto_item));
    // Gives sub-item 5 another name, so the car item has no fuel sub-item any more.
    d().b_typ_in(5, auto_item, 0, QStringLiteral("Reparatur"));
    Auflistungs_tabelle t;
    // A row placed beforehand. When autoposten_listung returns false it must leave the table as it
    // was, so this row has to survive the call.
    t.anhaengen(QStringList{QStringLiteral("vorher")});
    EXPECT_FALSE(autoposten_listung(d(), in_dollar, v, t));
    EXPECT_EQ(t.zelle(0, 0), QStringLiteral("vorher"));
}

} // namespace
