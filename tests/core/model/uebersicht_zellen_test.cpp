// The two sums of an overview row by display kind and their bold marking.
#include "buchungs_fixture.h"
#include "core/model/uebersicht_zellen.h"

namespace {

using namespace buchungs_fixture;
namespace U = Uebersicht;

struct Uebersichtszellen : buchungs_fixture::Test {
    // Actual month 3 and year, month-3 target and target to date of a household item.
    static void werte(int posten, double monat, double jahr, double monats_soll, double jahres_soll)
    {
        d().monat_in_bin(KD::k_haus, posten, 3, QString(), monat);
        d().monat_in_bin(KD::k_haus, posten, 0, QString(), jahr);
        d().monat_in_bin(KD::k_haus, posten, 16, QString(), monats_soll);
        d().monat_in_bin(KD::k_haus, posten, 13, QString(), jahres_soll);
    }
};

TEST_F(Uebersichtszellen, SumsOfTheDisplayKinds)
{
    werte(miete, -120, -300, -100, -400);
    const struct {
        int art;
        const char *wert1, *wert2;
    } faelle[] = {{0, "-120.00", "-300.00"}, {1, "-120.00", "-100.00"}, {2, "-300.00", "-400.00"}};
    for (const auto& f : faelle) {
        const U::Haushalts_zellen z = U::haushalts_zellen(d(), miete, f.art, 3, QStringLiteral("EUR"), false);
        EXPECT_EQ(z.wert1, f.wert1) << f.art;
        EXPECT_EQ(z.wert2, f.wert2) << f.art;
        EXPECT_FALSE(z.fett1 || z.fett2) << f.art;
    }
    EXPECT_EQ(U::positionen(0, 3), (std::array<int, 2>{3, 0}));
    EXPECT_EQ(U::positionen(1, 12), (std::array<int, 2>{12, 25}));
    EXPECT_EQ(U::positionen(2, 5), (std::array<int, 2>{0, 13}));
}

TEST_F(Uebersichtszellen, AnActualBelowItsTargetIsBold)
{
    // expense -120 against -100 planned, income 900 against 1000: both more spent or less earned
    werte(miete, -120, -300, -100, -250);
    werte(gehalt, 900, 2700, 1000, 3000);
    for (int posten : {miete, gehalt}) {
        const U::Haushalts_zellen z = U::haushalts_zellen(d(), posten, 0, 3, QStringLiteral("EUR"), true);
        EXPECT_TRUE(z.fett1) << posten;
        EXPECT_TRUE(z.fett2) << posten;
    }
    // within the plan nothing is bold
    werte(miete, -80, -200, -100, -250);
    const U::Haushalts_zellen z = U::haushalts_zellen(d(), miete, 0, 3, QStringLiteral("EUR"), true);
    EXPECT_FALSE(z.fett1 || z.fett2);
}

TEST_F(Uebersichtszellen, TargetCellsAreNeverBold)
{
    const struct {
        int art;
        double w1, w2, monats_soll, jahres_soll;
        bool fett1, fett2;
    } faelle[] = {
        {2, -300, -250, 0, -250, true, false},   // year actual below the target to date
        {2, -200, -250, 0, -250, false, false},
        {1, -120, -100, -100, -1e9, true, false},  // month target cell 2 never bold
        {1, -80, -500, -100, 0, false, false},
        {0, -80, -300, -100, -250, false, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(U::fett(f.art, f.w1, f.w2, f.monats_soll, f.jahres_soll), (std::array<bool, 2>{f.fett1, f.fett2}))
            << f.art << " " << f.w1;
}

TEST_F(Uebersichtszellen, LeadingNumberOfACellText)
{
    EXPECT_EQ(U::fuehrende_zahl(QStringLiteral("-120.00 €")), -120.0);
    EXPECT_EQ(U::fuehrende_zahl(QStringLiteral(" 900.50$ ")), 900.5);
    EXPECT_EQ(U::fuehrende_zahl(QStringLiteral("€")), 0.0);
    EXPECT_EQ(U::fuehrende_zahl(QString()), 0.0);
}

} // namespace
