// Rows of the reached-prices window.
#include "core/model/buchungs_fixture.h"
#include "core/finance/kurs_ereignisse.h"

namespace {

using namespace buchungs_fixture;
using Kursereignisse = buchungs_fixture::Test;

TEST_F(Kursereignisse, OneRowPerKnownShare)
{
    // A share marked as deleted still counts as known and gets its row.
    aktien_fixture::neue_aktie(3, "Basis AG").geloescht = 1;
    const QString depot_nr = QString::number(nr(depot));
    const QString giro_nr = QString::number(nr(giro));
    // Tab-separated fields: share, account, kind, currency and two prices. Kinds 0, 1 and 2 are
    // Stop, Verkauf and Kauf; 3 has no name. Missing or empty prices count as zero.
    const QStringList ereignisse{
        "3\t" + depot_nr + "\t0\tEUR\t42.5\t40.129",
        "9\t" + depot_nr + "\t1\tEUR\t1\t2",  // unknown share: no row, no gap
        "3\t" + giro_nr + "\t1\tEUR\t-3.1\t1234567.5",
        "3\t" + depot_nr + "\t2\t\t5\t",
        "3\t" + depot_nr + "\t3\tEUR",
    };
    const auto z = kurs_ereignisse::zeilen(ereignisse);
    ASSERT_EQ(z.size(), 4u);
    // Prices are rounded to two decimals, so 40.129 becomes 40.13.
    EXPECT_EQ(z[0], (std::array<QString, 5>{"Basis AG", "Depot", "Stop", "42.50 EUR", "40.13 EUR"}));
    EXPECT_EQ(z[1], (std::array<QString, 5>{"Basis AG", "Giro", "Verkauf", "-3.10 EUR", "1234567.50 EUR"}));
    EXPECT_EQ(z[2][2], "Kauf");
    // An empty currency still leaves the separating space.
    EXPECT_EQ(z[2][3], "5.00 ");
    EXPECT_EQ(z[2][4], "0.00 ");
    EXPECT_EQ(z[3][2], "");
    EXPECT_EQ(z[3][3], "0.00 EUR");
}

} // namespace
