/*
 * Exercises the functions behind the shared currency table: finding codes, classifying them,
 * converting amounts, looking up and storing rates, and merging records. Entries are addressed by
 * their position, which is the order in which a test adds them. Each holds a current rate and a
 * list of rate years, whose values are indexed by day number up to 360, counting 30 days to a
 * month; 0 means no rate for that day. Today is 15 March 2024, day 2 * 30 + 15 = 75. Lookups fall
 * back from the day to earlier days, to the current rate and at last to 1, while storing a rate
 * can also change the current rate and the save flag.
 */
#include "core/model/waehrungsverwaltung.h"

#include "support/waehrungs_fixture.h"

#include <cmath>

namespace {

namespace WV = waehrungsverwaltung;
using waehrungs_fixture::neue_waehrung;

using Waehrungstabelle = waehrungs_fixture::Test;

TEST_F(Waehrungstabelle, DisplayFormsAndLookups)
{
    neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0);
    neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.1);
    // Differs from the entry before only in letter case. Lookups ignore case and outer blanks, so
    // the search for usd further down returns the first one, index 1.
    neue_waehrung(QStringLiteral("usd"), QStringLiteral("U$"), 0, 1.2);
    neue_waehrung(QStringLiteral("GBP"), QStringLiteral("£Pfd"), 0, 0.8);

    // The result is a blank and three characters: shorter display texts are padded and longer ones
    // cut, as £Pfd becomes £Pf. An empty code stands for the home currency.
    EXPECT_EQ(WV::e_waehrung(QString()), QStringLiteral(" €  "));
    EXPECT_EQ(WV::e_waehrung(QStringLiteral(" eur ")), QStringLiteral(" €  "));
    EXPECT_EQ(WV::e_waehrung(QStringLiteral("XYZ")), QStringLiteral(" EUR"));
    EXPECT_EQ(WV::e_waehrung(QStringLiteral("GBP")), QStringLiteral(" £Pf"));

    EXPECT_EQ(WV::suche_waehrungs_index(QStringLiteral("usd ")), 1);
    EXPECT_EQ(WV::suche_waehrungs_index(QStringLiteral("JPY")), -1);
    EXPECT_EQ(WV::suche_waehrung_aus_anzeige(QStringLiteral("   ")), QString());
    EXPECT_EQ(WV::suche_waehrung_aus_anzeige(QStringLiteral(" $ ")), QStringLiteral("USD"));
    EXPECT_EQ(WV::suche_waehrung_aus_anzeige(QStringLiteral("Yen")), QString());
}

TEST_F(Waehrungstabelle, KindOfACode)
{
    neue_waehrung(QStringLiteral("CHF"), QStringLiteral("Fr"), 0, 1.0);
    neue_waehrung(QStringLiteral("CHF"), QStringLiteral("CHF"), 1, 1.0);
    // The former euro code is recognised although no such entry is in the table, but only with its
    // surrounding blanks.
    EXPECT_EQ(WV::checke_alte_euro_waehrung(QStringLiteral(" dm ")), 2);
    EXPECT_EQ(WV::checke_alte_euro_waehrung(QStringLiteral("DM")), 0);
    // Two entries share this code, and the one of kind 1 decides although an entry of kind 0 comes
    // first.
    EXPECT_EQ(WV::checke_alte_euro_waehrung(QStringLiteral("chf")), 1);
    EXPECT_EQ(WV::checke_alte_euro_waehrung(QStringLiteral("USD")), 0);
}

TEST_F(Waehrungstabelle, StartUpClassificationTakesTheLastOfEachKind)
{
    Felder_dim::e_ex_eurowaehrung = QStringLiteral(" DM ");
    neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0);
    neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.1);
    // The mark for deletion does not keep an entry out of the classification, so this later kind 1
    // entry replaces the euro as home currency.
    neue_waehrung(QStringLiteral("CHF"), QStringLiteral("CHF"), 1, 1.0).geloescht = 1;
    WV::waehrungen_checken();
    EXPECT_EQ(Felder_dim::e_landes_waehrung, QStringLiteral("CHF"));
    EXPECT_EQ(Konstanten_definitionen::anzeige_waehrung, QStringLiteral("CHF"));
    EXPECT_EQ(Felder_dim::e_ex_eurowaehrung, QStringLiteral(" DM "));  // no kind-2 entry: kept

    neue_waehrung(QStringLiteral(" FF "), QStringLiteral(" FF "), 2, 6.55957);
    WV::waehrungen_checken();
    EXPECT_EQ(Felder_dim::e_ex_eurowaehrung, QStringLiteral(" FF "));
}

TEST_F(Waehrungstabelle, YearChangeDropsDeletedForeignCurrenciesAndSeedsTheNewYear)
{
    neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2024}).geloescht = 1;
    neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.1, {2024});
    neue_waehrung(QStringLiteral("CHF"), QStringLiteral("CHF"), 0, 1.5, {2024}).geloescht = 1;
    neue_waehrung(QStringLiteral(" DM "), QStringLiteral(" DM "), 2, 1.95583).geloescht = 1;
    // Only marked entries of kind 0 are dropped, here CHF. The marked home currency and the marked
    // former euro currency stay, and the latter moves up to index 2.
    WV::waehrungen_jahreswechsel(2025);

    ASSERT_EQ(Felder_dim::waehrungen.size(), 3u);
    EXPECT_EQ(waehrung(0).kurs.size(), 1u);  // home currency untouched
    EXPECT_EQ(waehrung(1).wkn, QStringLiteral("USD"));
    ASSERT_EQ(waehrung(1).kurs.size(), 2u);
    // The new year goes in front of the older ones and is filled with the current rate, so the
    // first day of 2025 already has a value.
    EXPECT_EQ(waehrung(1).kurs[0].jahr, 2025);
    EXPECT_EQ(waehrung(1).kurs[0].kurse[0], 1.1);
    EXPECT_EQ(waehrung(1).kurs[0].kurse[360], 1.1);
    EXPECT_EQ(waehrung(2).wkn, QStringLiteral(" DM "));
}

TEST_F(Waehrungstabelle, DefaultAndFormerEuroLists)
{
    const auto& d = Konstanten_definitionen::def_waehrungen;
    ASSERT_EQ(d.size(), 15);
    EXPECT_EQ(d.first(), QStringLiteral("EUR;€;Europa"));
    EXPECT_EQ(d.last(), QStringLiteral("CNY;Yua;China"));
    ASSERT_EQ(Felder_dim::euro_waehrung.size(), 15);
    EXPECT_EQ(Felder_dim::euro_waehrung.first(), QStringLiteral(" BFR"));
    // Codes and fixed rates are two separate lists joined by position: the first code belongs to
    // the first rate and the last to the last. Changing the order or length of one alone would
    // give codes a wrong rate.
    EXPECT_EQ(Konstanten_definitionen::z_umrechnungskurs.front(), 40.3399);
    EXPECT_EQ(Felder_dim::euro_waehrung.last(), QStringLiteral(" Skk"));
    EXPECT_EQ(Konstanten_definitionen::z_umrechnungskurs.back(), 30.126);
}

// --- Conversion ---

struct Umrechnung {
    double betrag;
    const char* von;
    const char* nach;
    double erwartet;
};

class Umrechnen : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // Rates count units of the currency for one unit of the home currency, so 1 EUR gives 1.25
        // USD. Every day gets the same rate, which keeps the results independent of the date.
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 1.25);
        std::fill(waehrung(2).kurs[0].kurse.begin(), waehrung(2).kurs[0].kurse.end(), 1.5);
        // Two currencies with the same rate of 3 make the rounding between the two steps visible.
        neue_waehrung(QStringLiteral("AAA"), QStringLiteral("A"), 0, 3.0, {2024});
        neue_waehrung(QStringLiteral("BBB"), QStringLiteral("B"), 0, 3.0, {2024});
        std::fill(waehrung(3).kurs[0].kurse.begin(), waehrung(3).kurs[0].kurse.end(), 3.0);
        std::fill(waehrung(4).kurs[0].kurse.begin(), waehrung(4).kurs[0].kurse.end(), 3.0);
    }
};

TEST_F(Umrechnen, ThroughTheHomeCurrency)
{
    // USD to CHF runs 100 / 1.25 = 80 EUR, then 80 * 1.5 = 120. AAA to BBB gives 9.99, as 10 / 3
    // is rounded to 3.33 before it is multiplied by 3. An equal code skips that detour and is just
    // rounded, and an unknown code counts with rate 1.
    const Umrechnung faelle[] = {
        {100, "EUR", "USD", 125},     {125, "USD", "EUR", 100},     {100, "USD", "CHF", 120},
        {10, "AAA", "BBB", 9.99},     {10, "AAA", "AAA", 10},       {10.005, "usd", " USD", 10.01},
        {100, "EUR", " DM ", 195.58}, {195.58, " DM ", "EUR", 100}, {12.3456, "EUR", "XYZ", 12.35},
        {100, "USD", " eur", 80},     {-3, "EUR", "USD", -3.75},
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_double_neu(f.betrag, QString::fromUtf8(f.von),
                                                             QString::fromUtf8(f.nach), QString()),
                         f.erwartet)
            << f.betrag << " " << f.von << " -> " << f.nach;
    }
}

TEST_F(Umrechnen, TextAndDayForms)
{
    // The text form returns two decimals whatever the input had.
    std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 2.0);
    EXPECT_EQ(WV::waehrungs_umrechnung_neu(QStringLiteral("12.5"), QStringLiteral("EUR"), QStringLiteral("USD"), {}),
              QStringLiteral("25.00"));
    EXPECT_EQ(WV::waehrungs_umrechnung_neu(QStringLiteral("-3"), QStringLiteral("EUR"), QStringLiteral("USD"), {}),
              QStringLiteral("-6.00"));
    waehrung(1).kurs[0].kurse[45] = 4.0;
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_jul_dat(1, QStringLiteral("EUR"), QStringLiteral("USD"), 45), 4.0);
    // The last four digits are a day number behind the year, so 20240045 is day 45 and not a
    // calendar date.
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_jul_dat(1, QStringLiteral("EUR"), QStringLiteral("USD"), 20240045), 4.0);
    // Day 0, alone or behind the year, names no particular day and gets the ordinary rate of 2.0.
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_jul_dat(1, QStringLiteral("EUR"), QStringLiteral("USD"), 0), 2.0);
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_jul_dat(1, QStringLiteral("EUR"), QStringLiteral("USD"), 20240000), 2.0);
}

TEST_F(Umrechnen, NoRateEverDividesByZero)
{
    std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 0.0);
    // Both the day rates and the current rate have to be 0 here, or the lookup would still find a
    // usable divisor. The last fallback is 1, which leaves 10 USD at 10.
    waehrung(1).aktueller_umrechnungskurs = 0.0;
    neue_waehrung(QStringLiteral(" FF "), QStringLiteral("FF"), 2, 0.0);
    for (const char* code : {"USD", " FF "}) {
        const double wert = WV::waehrungs_umrechnung_double_neu(10, QString::fromUtf8(code), QStringLiteral("EUR"), {});
        EXPECT_TRUE(std::isfinite(wert)) << code;
    }
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_double_neu(10, QStringLiteral("USD"), QStringLiteral("EUR"), {}), 10);
    // a former euro entry without its rate falls back to the fixed rate of its code
    EXPECT_DOUBLE_EQ(WV::suche_umrechnungskurs(QStringLiteral(" FF "), {}), 6.55957);
}

// --- Rate lookup for a date ---

class Kurssuche : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // Just two days get a rate: day 45 (15 February) and day 75, today. The rest stay 0 and
        // count as having none.
        auto& k = waehrung(1).kurs[0].kurse;
        k[45] = 2.0;
        k[75] = 1.25;
    }
    static double kurs(const char* datum) { return WV::suche_kurs_daten(QString::fromUtf8(datum), 1); }
};

TEST_F(Kurssuche, DateForms)
{
    // An empty date, 0 and a year without a day all mean today; a bare number is a day number.
    for (const char* heute : {"", "0", "2024#", "2024#0", "20240315", "15.03.2024", "75"})
        EXPECT_DOUBLE_EQ(kurs(heute), 1.25) << heute;
    for (const char* tag45 : {"2024#45", "20240215", "15.02.2024", "45"})
        EXPECT_DOUBLE_EQ(kurs(tag45), 2.0) << tag45;
    EXPECT_DOUBLE_EQ(WV::suche_umrechnungskurs(QStringLiteral("usd"), QStringLiteral("45")), 2.0);
    // The home currency has rate 1 on any day.
    EXPECT_DOUBLE_EQ(WV::suche_umrechnungskurs(QStringLiteral("EUR"), QStringLiteral("45")), 1.0);
}

TEST_F(Kurssuche, DaysWithoutARateTakeTheNearestEarlierOne)
{
    // Day 60 has no rate, so the search goes back to day 45; day 360 ends at day 75 in the same
    // way.
    EXPECT_DOUBLE_EQ(kurs("60"), 2.0);
    EXPECT_DOUBLE_EQ(kurs("360"), 1.25);
    // nothing earlier in the year: the current rate
    EXPECT_DOUBLE_EQ(kurs("10"), 1.25);
    // Without a current rate either, the result is 1, so a caller can still divide by it.
    waehrung(1).aktueller_umrechnungskurs = 0.0;
    EXPECT_DOUBLE_EQ(kurs("10"), 1.0);
}

TEST_F(Kurssuche, YearsWithoutRatesTakeTodaysRateThenOne)
{
    Felder_dim::lade_flag = true;  // nothing is loaded while a file is being read
    // Day 45 of 2022 does not become day 45 of 2024, which would give 2.0. It takes the rate of
    // today.
    EXPECT_DOUBLE_EQ(kurs("2022#45"), 1.25);
    EXPECT_DOUBLE_EQ(kurs("19900215"), 1.25);

    // the current year missing as well: ends with the current rate, then 1
    waehrung(1).kurs.erase(waehrung(1).kurs.begin());
    EXPECT_DOUBLE_EQ(kurs("2022#45"), 1.25);
    waehrung(1).aktueller_umrechnungskurs = 0.0;
    EXPECT_DOUBLE_EQ(kurs("2022#45"), 1.0);
    // Day numbers outside the year end in the same fallback and are not used as an index.
    EXPECT_DOUBLE_EQ(kurs("400"), 1.0);
    EXPECT_DOUBLE_EQ(kurs("-5"), 1.0);
}

TEST_F(Kurssuche, AYearBeforeTheFirstLoadableOneLoadsNothing)
{
    // Loading is allowed here, so the unchanged number of years shows that the limit on the year
    // stopped it for 1990 and not the flag.
    Felder_dim::lade_flag = false;
    const auto jahre = Felder_dim::haushalts_daten.size();
    EXPECT_EQ(WV::suche_jahr_waehrungskurse(1, 1990), -1);
    EXPECT_EQ(WV::suche_jahr_waehrungskurse(1, 2024), 0);
    // A currency position outside the table gives -1, like a year without rates.
    EXPECT_EQ(WV::suche_jahr_waehrungskurse(7, 2024), -1);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), jahre);
}

// --- Storing rates ---

class Kursspeicher : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // Adds a second year, so that rates for 2023 have a place at position 1.
        waehrungs_fixture::neues_jahr(2023);
    }
    // Rate values of USD: position 0 is 2024, position 1 is 2023.
    static const std::vector<double>& kurse(int jahres_pos = 0) { return waehrung(1).kurs.at(jahres_pos).kurse; }
};

TEST_F(Kursspeicher, TodaysRateIsWrittenForward)
{
    // An empty date means today. The rate fills day 75 to the end of the year, also becomes the
    // current rate and marks the year for saving; earlier days keep their values.
    WV::uebernehme_waehrungskurs(QString(), QStringLiteral("USD"), 1.1, -1);
    EXPECT_EQ(kurse()[74], 0.0);
    EXPECT_EQ(kurse()[0], 0.0);
    EXPECT_EQ(kurse()[75], 1.1);
    EXPECT_EQ(kurse()[360], 1.1);
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.1);
    EXPECT_TRUE(arbeitsjahr().speicher_flag);

    // a single earlier day; the current rate is read again from today's value
    WV::uebernehme_waehrungskurs(QStringLiteral("2024\t74"), QString(), 0.9, 1);
    // The empty code lets the position 1 choose the currency. An earlier day is set alone, without
    // filling the days after it.
    EXPECT_EQ(kurse()[74], 0.9);
    EXPECT_EQ(kurse()[73], 0.0);
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.1);

    // a later day alone, then today's rate overwrites it again
    WV::uebernehme_waehrungskurs(QStringLiteral("100"), QStringLiteral("USD"), 1.3, -1);
    EXPECT_EQ(kurse()[100], 1.3);
    EXPECT_EQ(kurse()[101], 1.1);
    WV::uebernehme_waehrungskurs(QString(), QStringLiteral("USD"), 1.2, -1);
    // A rate stored for a later day lasts only until today's rate is set again, because that fills
    // all the following days.
    EXPECT_EQ(kurse()[100], 1.2);
}

TEST_F(Kursspeicher, DateFormsLandOnTheirDayNumber)
{
    WV::uebernehme_waehrungskurs(QStringLiteral("20240131"), QStringLiteral("USD"), 1.4, -1);
    // Months have 30 days, so 31 January shares day 30 with 30 January, and the second rate
    // replaces the first.
    EXPECT_EQ(kurse()[30], 1.4);
    WV::uebernehme_waehrungskurs(QStringLiteral("30.01.2024"), QStringLiteral("USD"), 1.5, -1);
    EXPECT_EQ(kurse()[30], 1.5);
    // previous year: stored, never written forward
    WV::uebernehme_waehrungskurs(QStringLiteral("20230315"), QStringLiteral("USD"), 1.6, -1);
    EXPECT_EQ(kurse(1)[75], 1.6);
    EXPECT_EQ(kurse(1)[76], 0.0);
    // The save flag is set on the year that received the rate.
    EXPECT_TRUE(Felder_dim::haushalts_daten[1]->speicher_flag);
}

TEST_F(Kursspeicher, FebruaryTheTwentyEighthFillsThroughSixty)
{
    // 28 February is day 30 + 28 = 58 and is made today here. Days 59 and 60 still belong to
    // February in the 30-day count and must carry the rate, whatever the calendar says.
    arbeitsjahr().aktuelles_jul_datum = 58;
    WV::uebernehme_waehrungskurs(QStringLiteral("20240228"), QStringLiteral("USD"), 1.7, -1);
    EXPECT_EQ(kurse()[59], 1.7);
    EXPECT_EQ(kurse()[60], 1.7);
    EXPECT_EQ(kurse()[57], 0.0);
}

TEST_F(Kursspeicher, WhatIsNeverStored)
{
    // Refused are years that are not held (2022, 2025), texts that are no valid date, day 400, and
    // rates of 0 or below. Day 0 is refused too, although a lookup takes it as today. An unknown
    // code fails even with a valid position beside it, and no code with position -1 names no
    // currency.
    const struct {
        const char* datum;
        const char* code;
        double kurs;
        int index;
    } faelle[] = {
        {"20220315", "USD", 1.1, -1}, {"M001", "USD", 1.1, -1}, {"0", "USD", 1.1, -1},
        {"400", "USD", 1.1, -1},      {"", "USD", 0.0, -1},     {"", "USD", -2.0, -1},
        {"", "JPY", 1.1, 1},          {"", "", 1.1, -1},        {"99.99.2024", "USD", 1.1, -1},
        {"2024\t400", "USD", 1.1, -1}, {"20250315", "USD", 1.1, -1},
    };
    for (const auto& f : faelle) {
        WV::uebernehme_waehrungskurs(QString::fromUtf8(f.datum), QString::fromUtf8(f.code), f.kurs, f.index);
        // All rate years are searched, so a value written to the wrong year would be noticed as
        // well.
        for (const auto& jahr : waehrung(1).kurs)
            EXPECT_TRUE(std::all_of(jahr.kurse.begin(), jahr.kurse.end(), [](double k) { return k == 0.0; }))
                << f.datum << " " << f.code << " " << f.kurs;
    }
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.25);
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
}

TEST_F(Kursspeicher, ACodeWinsOverThePosition)
{
    WV::uebernehme_waehrungskurs(QStringLiteral("45"), QStringLiteral("CHF"), 1.9, 1);
    // The code leads to entry 2 although position 1 names USD; the position counts only when the
    // code is empty.
    EXPECT_EQ(waehrung(2).kurs[0].kurse[45], 1.9);
    EXPECT_EQ(kurse()[45], 0.0);
}

TEST_F(Kursspeicher, ADayWithoutRateNeverClearsTheCurrentRate)
{
    WV::uebernehme_waehrungskurs(QStringLiteral("2024\t74"), QStringLiteral("USD"), 0.9, -1);
    // After a single day is stored, the current rate is read again from today's value. Day 75 is
    // still 0 here, so the old 1.25 has to stay.
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.25);
}

// --- Merging currency records ---

std::unique_ptr<waehrungs_daten> satz(const QString& code, int art, int jahr, double wert)
{
    auto w = std::make_unique<waehrungs_daten>();
    w->wkn = code;
    w->anzeige_text = QStringLiteral("x");
    w->landeswaehrung = art;
    // This rate, the mark for deletion and the display text x differ from those of the existing
    // entries, so the merge test can tell whether they were taken over.
    w->aktueller_umrechnungskurs = 9.0;
    w->geloescht = 1;
    kurs_daten k;
    k.jahr = jahr;
    std::fill(k.kurse.begin(), k.kurse.end(), wert);
    w->kurs.push_back(k);
    return w;
}

TEST_F(Kursspeicher, MergeAppendsAndReplacesRateYears)
{
    Felder_dim::lade_flag = true;
    waehrung(1).kurs.pop_back();  // USD holds 2024 only
    WV::uebernehme_waehrung(satz(QStringLiteral("usd"), 0, 2023, 1.5));
    // The code is found without regard to case and 2023 is new to it, so the year is appended
    // behind 2024.
    ASSERT_EQ(waehrung(1).kurs.size(), 2u);
    EXPECT_EQ(waehrung(1).kurs[1].jahr, 2023);
    WV::uebernehme_waehrung(satz(QStringLiteral("USD"), 0, 2023, 1.6));
    // The same year arriving again replaces its values and does not add a second 2023.
    ASSERT_EQ(waehrung(1).kurs.size(), 2u);
    EXPECT_EQ(waehrung(1).kurs[1].kurse[200], 1.6);
    // For a known code only the rate year is merged; current rate, mark and display text remain
    // those of the table.
    EXPECT_EQ(waehrung(1).aktueller_umrechnungskurs, 1.25);
    EXPECT_EQ(waehrung(1).geloescht, 0);
    EXPECT_EQ(waehrung(1).anzeige_text, QStringLiteral("$"));

    // a kind-0 record gives its year even to the home currency; another kind gives nothing
    WV::uebernehme_waehrung(satz(QStringLiteral("EUR"), 0, 2023, 1.0));
    EXPECT_EQ(waehrung(0).kurs.size(), 2u);
    WV::uebernehme_waehrung(satz(QStringLiteral("CHF"), 1, 2022, 1.0));
    // CHF already had 2024 and 2023. The record has kind 1, so its year 2022 is not added.
    EXPECT_EQ(waehrung(2).kurs.size(), 2u);

    WV::uebernehme_waehrung(satz(QStringLiteral(" DM "), 2, 2023, 0.0));
    // A code not yet in the table is appended as a whole, including its mark for deletion.
    ASSERT_EQ(Felder_dim::waehrungen.size(), 4u);
    EXPECT_EQ(waehrung(3).wkn, QStringLiteral(" DM "));
    EXPECT_EQ(waehrung(3).geloescht, 1);
}

} // namespace
