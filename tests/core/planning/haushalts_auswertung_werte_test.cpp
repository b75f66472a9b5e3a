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

namespace {

TEST_F(Auswertung, SammelExport)
{
    const QStringList monate = KD::monate;
    KD::monate = {QStringLiteral("aktueller Monat"), QStringLiteral("Januar"), QStringLiteral("Februar")};
    for (int m = 3; m <= 12; ++m)
        KD::monate << QStringLiteral("M%1").arg(m);
    setze(miete, 1, -120.0);
    setze(miete, 14, -100.0);
    setze(0, 1, -120.0);
    setze(0, 14, -100.0);
    setze(gehalt, 1, 120.0);
    setze(gehalt, 14, 100.0);
    const QStringList eins = haushalts_auswertung::sammel_posten_export(d(), QString(), 1);
    // Empty line, two headers, Miete, Auto, expense total, empty, "Einnahmen", Gehalt, income total.
    ASSERT_EQ(eins.size(), 10);
    EXPECT_TRUE(eins[0].isEmpty());
    EXPECT_EQ(eins[1].split(QLatin1Char('\t')),
              (QStringList{QStringLiteral("Monate"), QString(), QStringLiteral("Gesamtsumme"), QString(), QString(),
                           QStringLiteral("Januar"), QString(), QString()}));
    EXPECT_EQ(eins[2].split(QLatin1Char('\t')).size(), 8);
    EXPECT_EQ(eins[3], QStringLiteral("Miete\t.00\t.00\t.00\t120.00\t100.00\t-20.00"));
    EXPECT_TRUE(eins[5].endsWith(QStringLiteral("\t120.00\t100.00\t-20.00")));  // the expense total too
    EXPECT_TRUE(eins[6].isEmpty());
    EXPECT_EQ(eins[7], QStringLiteral("Einnahmen"));
    EXPECT_TRUE(eins[8].startsWith(QStringLiteral("Gehalt\t")));
    EXPECT_TRUE(eins[8].endsWith(QStringLiteral("\t120.00\t100.00\t20.00")));
    const QStringList zwoelf = haushalts_auswertung::sammel_posten_export(d(), QString(), 12);
    EXPECT_EQ(zwoelf[1].split(QLatin1Char('\t')).size(), 41);
    EXPECT_EQ(zwoelf[2].split(QLatin1Char('\t')).size(), 41);
    EXPECT_EQ(zwoelf[3].split(QLatin1Char('\t')).size(), 40);
    KD::monate = monate;
}

} // namespace
