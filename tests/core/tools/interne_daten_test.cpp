// The field listings of the internal data window.
#include "core/tools/interne_daten.h"

#include "core/base/felder_dim.h"
#include "core/model/jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

// Checks the rows the internal data window shows for an account or a household item, its two
// choice lists and its choice of year. SetUp prepares a year with two named accounts and fills the
// shared month names that the row labels use. The listing functions return rows and a message text
// instead of opening a dialog, which the tests confirm through the recorded dialogs.
struct Interne_daten : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> jahr = jahr_fixture::neues_jahr(2, 2);
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        // Index 0 is the current month and 1 to 12 are the calendar months, so the list needs 13
        // entries.
        KD::monate = QStringList{QStringLiteral("aktueller Monat"), QStringLiteral("Januar"), QStringLiteral("Februar")};
        for (int m = 3; m <= 12; ++m)
            KD::monate << QStringLiteral("M%1").arg(m);
        jahr->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
        jahr->b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Spar"));
        // Index 360 is the last interest sum, so the listing test can tell that the final row is
        // reached.
        jahr->konton[1]->zinsen[0].zinssummen[360] = -1234.5;
    }
};

TEST_F(Interne_daten, AccountListing)
{
    const auto l = interne_daten::konto_listung(*jahr, 1);
    ASSERT_EQ(l.anzeige.size(), 77);
    // The number before the colon is part of the label and not the row's index: index 0 carries
    // -6, index 2 carries 1 and index 51 carries 711.
    EXPECT_EQ(l.anzeige.front().first, QStringLiteral("-6:ktohaus_interne_nummer"));
    EXPECT_EQ(l.anzeige.at(2).first, QStringLiteral("1:Januar"));
    EXPECT_EQ(l.anzeige.at(15).first, QStringLiteral("14:sollzinsen_Januar"));
    EXPECT_EQ(l.anzeige.at(51).first, QStringLiteral("711:kto_zinsflag1"));
    EXPECT_EQ(l.anzeige.back().first, QStringLiteral("826:Kto_summen_aller_lastschriften"));
    const auto feiertage = std::find_if(l.anzeige.begin(), l.anzeige.end(),
                                        [](const auto& z) { return z.first.startsWith(QLatin1String("725:")); });
    // Stops the test when the row is not found, because the next line dereferences the iterator.
    ASSERT_NE(feiertage, l.anzeige.end());
    EXPECT_EQ(feiertage->first, QStringLiteral("725: "));
    // Rows 0 to 360, both included. The last one shows the -1234.5 from SetUp with two decimals.
    ASSERT_EQ(l.anzeige2.size(), 361);
    EXPECT_EQ(l.anzeige2.front(), (QPair<QString, QString>(QStringLiteral("0"), QStringLiteral("0.00"))));
    EXPECT_EQ(l.anzeige2.back(), (QPair<QString, QString>(QStringLiteral("360"), QStringLiteral("-1234.50"))));
    EXPECT_TRUE(l.meldung.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Interne_daten, HouseholdListing)
{
    const auto l = interne_daten::haus_listung(*jahr, 0);
    EXPECT_EQ(l.anzeige.size(), 26);
    // 112 rows are 8 blocks of 14. The first block starts with "2" at index 0 and ends with "12"
    // at index 13; the second starts with "3" at index 14.
    ASSERT_EQ(l.anzeige2.size(), 112);
    EXPECT_EQ(l.anzeige2.at(0).first, QStringLiteral("2"));
    EXPECT_EQ(l.anzeige2.at(14).first, QStringLiteral("3"));
    EXPECT_EQ(l.anzeige2.at(13).first, QStringLiteral("12"));
    EXPECT_EQ(l.anzeige2.at(1).second, QStringLiteral("0.00"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Interne_daten, MissingRecordsListNothingAndSaySoOnce)
{
    for (int nummer : {0, -1})
        EXPECT_TRUE(interne_daten::konto_listung(*jahr, nummer).anzeige.isEmpty());
    EXPECT_TRUE(interne_daten::haus_listung(*jahr, -1).anzeige.isEmpty());
    // Account 77 lies beyond the two accounts of the year; such a number yields a message as well
    // as an empty listing.
    const auto konto = interne_daten::konto_listung(*jahr, 77);
    EXPECT_TRUE(konto.anzeige.isEmpty());
    EXPECT_FALSE(konto.meldung.isEmpty());
    EXPECT_FALSE(interne_daten::haus_listung(*jahr, 50).meldung.isEmpty());
    // The account itself still exists, but there is no zinsen[0] left to read. Both lists must
    // stay empty, with no half-filled first one.
    jahr->konton[2]->zinsen.clear();
    const auto ohne_zinsen = interne_daten::konto_listung(*jahr, 2);
    EXPECT_TRUE(ohne_zinsen.anzeige.isEmpty());
    EXPECT_TRUE(ohne_zinsen.anzeige2.isEmpty());
    EXPECT_FALSE(ohne_zinsen.meldung.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.isEmpty()); // the window says it, once
}

TEST_F(Interne_daten, ChoiceLists)
{
    // An entry's sign follows this field: the value 1 makes entry 3 begin with "+".
    jahr->haushaltn[3]->einnahme_posten = 1;
    const QStringList haus = interne_daten::haushalts_auswahl(*jahr);
    ASSERT_EQ(haus.size(), 4);
    EXPECT_TRUE(haus.at(0).startsWith(QLatin1Char('-')));
    EXPECT_TRUE(haus.at(1).startsWith(QLatin1Char('+')));
    EXPECT_TRUE(haus.at(3).startsWith(QLatin1Char('+')));
    // Accounts are numbered from 1 but the list starts at 0, so account 1, "Giro", stands at index
    // 0.
    EXPECT_EQ(interne_daten::konto_auswahl(*jahr), (QStringList{QStringLiteral("Giro"), QStringLiteral("Spar")}));
}

TEST_F(Interne_daten, ThePreviousYearIsTheYearBeforeTheWorkingYear)
{
    // The working year goes to index 0 and the candidate for the previous year to index 1, so the
    // order of the two calls matters.
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(0, 1, 2024));
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(0, 1, -2023));
    EXPECT_EQ(interne_daten::gewaehltes_jahr(false), Felder_dim::haushalts_daten[0].get());
    EXPECT_EQ(interne_daten::gewaehltes_jahr(true), nullptr);
    // 2022 is two years before 2024. Being older is not enough, only 2024 - 1 = 2023 is accepted.
    Felder_dim::haushalts_daten[1]->gueltiges_jahr = 2022;
    EXPECT_EQ(interne_daten::gewaehltes_jahr(true), nullptr);
    Felder_dim::haushalts_daten[1]->gueltiges_jahr = 2023;
    EXPECT_EQ(interne_daten::gewaehltes_jahr(true), Felder_dim::haushalts_daten[1].get());
}

} // namespace
