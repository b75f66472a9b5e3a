// The fuel log of a car item and the search for its fuel sub-item.
#include "buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

struct Fahrtenbuch : buchungs_fixture::Test {
    void SetUp() override
    {
        // The base set-up comes first; the two totals set after it, 800 km and 120 litres, are the
        // starting values the tests calculate from.
        buchungs_fixture::Test::SetUp();
        auto_wagen().km_gesamt = 800.0;
        auto_wagen().liter_gesamt = 120.0;
    }
    static Konto_haushaltsdaten& auto_wagen() { return *d().haushaltn[auto_item]; }
    static buchungs_zeiger tanken(const QString& km, const QString& km_einheit, const QString& liter,
                                               const QString& liter_einheit)
    {
        auto b = buchung(20240410, giro, 0, auto_item, 60.0);
        const QChar bel(7);
        // Each of the four fields ends with the separator, the last one too, so an empty field
        // keeps its place: an empty km with 5 litres gives a leading separator and the litres stay
        // third.
        b->e_auto_daten = km + bel + km_einheit + bel + liter + bel + liter_einheit + bel;
        return b;
    }
};

TEST_F(Fahrtenbuch, TankenUndRuecknahme)
{
    auto b = tanken("850.50", "0", "41.200", "0");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_DOUBLE_EQ(auto_wagen().km_gesamt, 850.5);
    EXPECT_DOUBLE_EQ(auto_wagen().liter_gesamt, 161.2);
    EXPECT_EQ(posten_jahr(auto_item), -60.0);

    // This reading is below the 850.5 already reached, so it cannot raise the total, but its 10
    // litres still count: 161.2 + 10 = 171.2.
    auto frueher = tanken("830", "0", "10", "0");
    EXPECT_TRUE(d().uebernehme_datensatz(frueher, Buchungsmodus::neu));
    // The mistyped reading is taken away: the highest remaining reading counts.
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    // Litres are simply subtracted, 171.2 - 41.2 = 130. A highest reading cannot be subtracted, so
    // it is searched anew among the other bookings.
    EXPECT_DOUBLE_EQ(auto_wagen().liter_gesamt, 130.0);
    EXPECT_DOUBLE_EQ(auto_wagen().km_gesamt, 830.0);
    std::erase(d().index_feld, b);  // the caller drops a removed booking from the list
    // Once no booking with a reading is left, the total falls back to this value, not to the 800
    // from the set-up.
    auto_wagen().km_vorjahr = 700.0;
    EXPECT_TRUE(d().uebernehme_datensatz(frueher, Buchungsmodus::zuruecknehmen));
    EXPECT_DOUBLE_EQ(auto_wagen().km_gesamt, 700.0);
}

TEST_F(Fahrtenbuch, EinheitenUndLeereFelder)
{
    struct Fall {
        const char* km;
        const char* km_einheit;
        const char* liter;
        const char* liter_einheit;
        double km_gesamt;
        double liter_dazu;
    };
    // Unit code 1 converts by 1.60934 for distance and 3.7854118 for volume; codes 0 and 2 leave
    // the number as it is. An empty or lower reading keeps the 800 km, and litres that are not a
    // number count as 0.
    const Fall faelle[] = {
        {"1000", "1", "10", "1", 1609.34, 37.854118},
        {"900", "2", "5", "2", 900.0, 5.0},
        {"", "0", "5", "0", 800.0, 5.0},
        {"700", "0", "x", "0", 800.0, 0.0},
    };
    for (const Fall& f : faelle) {
        // Needed in each round because the highest reading stays: the 1609.34 of the first case
        // would hide the 900 of the second.
        auto_wagen().km_gesamt = 800.0;
        auto_wagen().liter_gesamt = 0.0;
        d().autodaten_aufdatieren(*tanken(f.km, f.km_einheit, f.liter, f.liter_einheit), 1, false);
        EXPECT_DOUBLE_EQ(auto_wagen().km_gesamt, f.km_gesamt) << f.km;
        EXPECT_DOUBLE_EQ(auto_wagen().liter_gesamt, f.liter_dazu) << f.km;
    }
    auto fremd = tanken("5000", "0", "5", "0");
    // No item has this number, so the reading of 5000 must not reach the car, which still stands
    // at 800 from the last round.
    fremd->haushaltstyp = 999;
    d().autodaten_aufdatieren(*fremd, 1, false);
    EXPECT_DOUBLE_EQ(auto_wagen().km_gesamt, 800.0);
}

TEST_F(Fahrtenbuch, WerteDesVorjahres)
{
    auto alt = jahr(2023);
    alt->haushaltn[auto_item]->km_gesamt = 600.0;
    alt->haushaltn[auto_item]->liter_gesamt = 50.0;
    d().voriges_jahr = alt.get();
    auto_wagen().km_vorjahr = 650.0;
    auto_wagen().liter_vorjahr = 80.0;
    // With the last argument true, the previous year's totals are carried over by two rules: the
    // km value can only rise, so 650 stays against 600, while the litres are replaced, 80 by 50.
    d().autodaten_aufdatieren(*tanken("1", "0", "1", "0"), 1, true);
    EXPECT_EQ(auto_wagen().km_vorjahr, 650.0);
    EXPECT_EQ(auto_wagen().liter_vorjahr, 50.0);
    // Number and index entry are both changed so that the car cannot be found in the previous
    // year; the stored litres then stay as they are.
    alt->haushaltn[auto_item]->nr = 999;
    alt->haus_index[auto_item] = 999;
    auto_wagen().liter_vorjahr = 80.0;
    d().autodaten_aufdatieren(*tanken("1", "0", "1", "0"), 1, true);
    EXPECT_EQ(auto_wagen().liter_vorjahr, 80.0);
}

TEST_F(Fahrtenbuch, KraftstoffUnterposten)
{
    EXPECT_EQ(d().auto_benzin_suchen(auto_item), 5);
    d().b_typ_in(5, auto_item, 0, QStringLiteral("Dieselkosten"));
    // The blanks and the small first letter do not prevent a match, but the longer word in
    // sub-item 5 does: the whole trimmed name is compared, not a part of it.
    d().b_typ_in(8, auto_item, 0, QStringLiteral(" diesel "));
    EXPECT_EQ(d().auto_benzin_suchen(auto_item), 8);
    d().b_typ_in(4, auto_item, 0, QStringLiteral("Benzin"));
    EXPECT_EQ(d().auto_benzin_suchen(auto_item), 4);
    // 0 means that the item has no fuel sub-item.
    EXPECT_EQ(d().auto_benzin_suchen(miete), 0);
}

} // namespace
