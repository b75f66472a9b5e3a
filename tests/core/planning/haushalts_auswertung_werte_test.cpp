// Plan against actual of the household items, and income against expenses.
#include "core/planning/haushalts_auswertung_werte.h"

#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;
namespace HA = haushalts_auswertung;

struct Auswertung : buchungs_fixture::Test {
    static void setze(int posten, int position, double wert) { d().monat_in_bin(KD::k_haus, posten, position, QString(), wert); }
};

TEST_F(Auswertung, SollIstNachSeite)
{
    setze(miete, 3, -120.0);  // expense: booked 120, planned 100
    setze(miete, 16, -100.0);
    setze(gehalt, 3, 120.0);
    setze(gehalt, 16, 100.0);
    setze(gehalt, 5, -30.0);  // the unusual sign counts as its magnitude
    const HA::Liste aus = HA::soll_ist(d(), miete, QString(), 3);
    EXPECT_EQ(aus[2].werte, (std::array<double, 3>{120.0, 100.0, -20.0}));
    const HA::Liste ein = HA::soll_ist(d(), gehalt, QString(), 3);
    EXPECT_EQ(ein[2].werte, (std::array<double, 3>{120.0, 100.0, 20.0}));
    EXPECT_EQ(ein[4].werte[0], 30.0);
    EXPECT_FALSE(ein[2].kursiv);
    EXPECT_TRUE(ein[3].kursiv);  // April is after the last month reached
    EXPECT_FALSE(ein[13].kursiv);
    for (const HA::Zeile& z : HA::soll_ist(d(), gehalt, QString(), 12))
        EXPECT_FALSE(z.kursiv);
    // The sum items: 0 always the expense rule, 1 always the income rule.
    setze(0, 16, -100.0);
    setze(1, 16, 100.0);
    EXPECT_EQ(HA::soll_ist(d(), 0, QString(), 3)[2].werte[2], 100.0);
    EXPECT_EQ(HA::soll_ist(d(), 1, QString(), 3)[2].werte[2], -100.0);
    EXPECT_EQ(HA::soll_ist(d(), 99, QString(), 3)[2].werte[0], 0.0);  // no such item
}

TEST_F(Auswertung, EinnahmenGegenAusgaben)
{
    setze(1, 2, 500.0);
    setze(0, 2, -650.5);
    setze(1, 0, 500.0);
    const HA::Liste l = HA::einnahmen_ausgaben(d(), QString(), 12);
    EXPECT_EQ(l[1].werte, (std::array<double, 3>{500.0, 650.5, -150.5}));
    EXPECT_EQ(l[13].werte[0], 500.0);
    EXPECT_EQ(HA::zelle(l[1].werte[2]), QStringLiteral("-150.50"));
}

TEST(AuswertungZelle, Texte)
{
    EXPECT_EQ(HA::zelle(0.0), QStringLiteral(".00"));
    EXPECT_EQ(HA::zelle(0.5), QStringLiteral(".50"));
    EXPECT_EQ(HA::zelle(-7.0), QStringLiteral("-7.00"));
    EXPECT_EQ(HA::zelle(-0.25, QLatin1Char(',')), QStringLiteral("-,25"));
}

} // namespace
