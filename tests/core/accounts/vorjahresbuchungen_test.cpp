// Bookings dated before the working year: found, and those of the previous year moved there.
#include "core/accounts/vorjahresbuchungen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

struct Vorjahresbuchungen : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
    }
    static std::vector<int> daten(const KAVELO_daten& j)
    {
        std::vector<int> t;
        for (const auto& b : j.index_feld)
            t.push_back(b->datum);
        return t;
    }
};

TEST_F(Vorjahresbuchungen, DerLetzteDezemberZiehtUmZweiJahreZurueckBleibt)
{
    Felder_dim::haushalts_daten.resize(2);
    // Place 1 holds the year before the working year; the moved bookings are expected there.
    Felder_dim::haushalts_daten[1] = jahr(2023);
    KAVELO_daten& v = *Felder_dim::haushalts_daten[1];
    EXPECT_FALSE(Summendaten::hat_buchungen_anderer_jahre(d()));
    // Given out of date order on purpose: the lists compared below must come out sorted, with
    // 20240000 before 20240110.
    for (int datum : {20240110, 20231231, 20221215, 20231105, 20240000})
        d().sortiere_daten_satz_ein(buchung(datum, giro, 0, miete, 10.0), Einsortierung::geladen);
    EXPECT_TRUE(Summendaten::hat_buchungen_anderer_jahre(d()));
    d().speicher_flag = false;

    // Only 20231231 and 20231105 move. 20221215 lies two years back and stays, which is why the
    // year still reports foreign bookings afterwards.
    EXPECT_EQ(Summendaten::vorjahresbuchungen_uebertragen(d()), 2);
    EXPECT_EQ(daten(d()), (std::vector<int>{20221215, 20240000, 20240110}));
    EXPECT_EQ(daten(v), (std::vector<int>{20231105, 20231231}));
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_TRUE(v.speicher_flag);
    EXPECT_TRUE(Summendaten::hat_buchungen_anderer_jahre(d()));
    // The month table: the old booking and the one of "month 0" stand before January's.
    EXPECT_EQ(d().monats_index, (std::vector<int>{3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(v.monats_index[0], 2);

    // A second run finds nothing left to move and must not enter the two bookings again.
    EXPECT_EQ(Summendaten::vorjahresbuchungen_uebertragen(d()), 0);
    EXPECT_EQ(daten(v).size(), 2u);
}

} // namespace
