// The plan sums table.
#include "core/planning/plan_summen.h"

#include <gtest/gtest.h>

namespace {

// Fills a small plan table and checks that its derived cells follow each change. The second index
// selects fixed costs (0), entries (1) or their total (2). Items 0 and 1 hold the expense and
// income sums, and month 0 holds the year. The fixture computes the sums once, so each test starts
// from 50.0 expenses and 7.0 income. The last test needs no table and checks how amounts are
// written.
constexpr double k_cent = 0.005;

struct Tabelle : ::testing::Test {
    Plan_summen t;
    void SetUp() override
    {
        t.dimensionieren(4);
        t(0, 0, 3, Plan_summen::k_flag) = 1.0;  // item 3 is income
        t(1, 0, 3, Plan_summen::k_flag) = 1.0;
        t(1, 0, 2, 1) = 40.0;
        t(1, 1, 4, 3) = 10.0;
        t(1, 0, 3, 2) = 7.0;
        t.summen_neu_berechnen(1);
    }
};

TEST_F(Tabelle, SummenNeuBerechnen)
{
    EXPECT_EQ(t(1, 2, 2, 1), 40.0);
    EXPECT_EQ(t(1, 2, 0, 0), 50.0);  // expenses: items 2 and 4
    EXPECT_EQ(t(1, 1, 0, 3), 10.0);
    EXPECT_EQ(t(1, 2, 1, 0), 7.0);  // income: item 3
    t(1, 0, 2, 0) = 999.0;          // a wrong year column is replaced
    t.summen_neu_berechnen(1);
    EXPECT_EQ(t(1, 0, 2, 0), 40.0);
}

TEST_F(Tabelle, JahreswertWirdAufMonateVerteilt)
{
    ASSERT_TRUE(t.neue_summen_berechnen(2, 0, 100.0));
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(t(1, 1, 2, m), 8.33, 1e-9);
        // March already holds the 10.0 of item 4, so its expense sum is 8.33 + 10.
        EXPECT_NEAR(t(1, 1, 0, m), m == 3 ? 18.33 : 8.33, 1e-9);
    }
    // 100 / 12 is rounded to 8.33 and the year is summed from the months: 12 * 8.33 = 99.96, not
    // the 100 passed in.
    EXPECT_NEAR(t(1, 1, 2, 0), 99.96, 1e-9);
    EXPECT_NEAR(t(1, 2, 2, 0), 139.96, 1e-9);
    EXPECT_NEAR(t(1, 2, 0, 0), 149.96, 1e-9);
    EXPECT_FALSE(t.neue_summen_berechnen(2, 1, 8.33));  // the same value changes nothing
}

TEST_F(Tabelle, MonatswertBewegtPostenUndSumme)
{
    ASSERT_TRUE(t.neue_summen_berechnen(4, 3, 25.0));
    EXPECT_EQ(t(1, 1, 4, 3), 25.0);
    EXPECT_EQ(t(1, 1, 4, 0), 25.0);
    EXPECT_EQ(t(1, 2, 4, 3), 25.0);
    EXPECT_EQ(t(1, 1, 0, 3), 25.0);
    EXPECT_EQ(t(1, 2, 0, 0), 65.0);
    ASSERT_TRUE(t.neue_summen_berechnen(3, 5, 2.5));  // income moves item 1
    EXPECT_EQ(t(1, 2, 1, 0), 9.5);
    EXPECT_EQ(t(1, 2, 0, 0), 65.0);
    t.neue_eingaben_verwerfen();
    // Discarding brings the entries of plane 1 back to those of plane 0, sum items included.
    for (int p = 0; p <= 4; ++p)
        for (int m = 0; m <= 13; ++m)
            EXPECT_EQ(t(1, 1, p, m), t(0, 1, p, m));
}

TEST_F(Tabelle, LoeschenEinesPostensUndAller)
{
    t.neue_summen_berechnen(2, 1, 5.0);
    t.loesche_posten(1, 2);
    EXPECT_EQ(t(1, 1, 2, 1), 0.0);
    EXPECT_EQ(t(1, 2, 2, 1), 40.0);  // total = fixed
    EXPECT_EQ(t(1, 2, 0, 1), 40.0);
    EXPECT_EQ(t(1, 2, 0, 0), 50.0);
    t.loesche_posten(2, 0);  // all fixed costs, sum items included
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(t(1, 0, p, 0), 0.0) << p;
    EXPECT_EQ(t(1, 2, 4, 3), 10.0);
    // The 10.0 left for item 4 is an entry, not a fixed cost, so mode 3 has to reach the entries.
    t.loesche_posten(3, 4);
    EXPECT_EQ(t(1, 2, 4, 0), 0.0);
    EXPECT_NEAR(t(1, 2, 0, 0), 0.0, k_cent);
}

TEST_F(Tabelle, VergroessernBehaeltWerte)
{
    t.dimensionieren(9);
    EXPECT_EQ(t.hoechster_posten(), 9);
    EXPECT_EQ(t(1, 0, 2, 1), 40.0);
    EXPECT_EQ(t(1, 0, 3, Plan_summen::k_flag), 1.0);
    EXPECT_EQ(t(1, 2, 9, 12), 0.0);
    EXPECT_THROW(t(1, 0, 10, 0), std::out_of_range);
}

} // namespace

namespace {

TEST(PlanAnzeige, Betraege)
{
    EXPECT_EQ(plan_anzeige::betrag(0.0, QLatin1Char('.')), QStringLiteral("0.00"));
    EXPECT_EQ(plan_anzeige::betrag(0.0, QLatin1Char(','), false), QStringLiteral(",00"));
    EXPECT_EQ(plan_anzeige::betrag(1234.5, QLatin1Char('.'), false), QStringLiteral("1234.50"));
    EXPECT_EQ(plan_anzeige::betrag(-7.0, QLatin1Char('.')), QStringLiteral("-7.00"));
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ(plan_anzeige::betrag(-0.001, QLatin1Char('.')), QStringLiteral("0.00"));
}

} // namespace
