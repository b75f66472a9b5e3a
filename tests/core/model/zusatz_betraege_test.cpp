#include "core/model/zusatz_betraege.h"

#include "support/waehrungs_fixture.h"

namespace {

namespace ZB = zusatz_betraege;

using Zusatzbetraege = waehrungs_fixture::Test;

TEST_F(Zusatzbetraege, OnlyTheFirstRowOfACurrencyIsEditableAndLaterRowsCopyIt)
{
    ZB::Zeilen z;
    z[0] = {"5", "  ", "", true, false};
    z[1] = {"80.00", " $  ", "USD", false, false};
    z[2] = {"79.00", " $  ", "USD", true, false};
    ZB::checke_gleichheit(z);
    EXPECT_FALSE(z[0].aktiv);
    EXPECT_EQ(z[0].betrag, QString());
    EXPECT_TRUE(z[1].aktiv);
    EXPECT_FALSE(z[2].aktiv);
    ZB::gleiche_betraege_uebergeben(z);
    EXPECT_EQ(z[2].betrag, QStringLiteral("80.00"));
    EXPECT_EQ(ZB::felder_21_bis_26(z), (QStringList{"80.00", "USD", "", "", "", ""}));

    z[0] = {"12,5", " CHF", "CHF", false, false};
    ZB::checke_gleichheit(z);
    EXPECT_EQ(ZB::felder_21_bis_26(z), (QStringList{"12,5", "CHF", "80.00", "USD", "", ""}));
}

TEST_F(Zusatzbetraege, DisplayModes)
{
    EXPECT_EQ(ZB::anzeige_modus(0, 0, true), 1);
    EXPECT_EQ(ZB::anzeige_modus(0, 0, false), 1);
    EXPECT_EQ(ZB::anzeige_modus(1, 1, true), 0);
    EXPECT_EQ(ZB::anzeige_modus(1, 1, false), 4);
    EXPECT_EQ(ZB::anzeige_modus(0, 1, true), 2);
    EXPECT_EQ(ZB::anzeige_modus(0, 1, false), 6);
}

} // namespace
