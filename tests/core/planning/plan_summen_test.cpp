// The plan sums table, the plan line and the plan file.
#include "core/planning/plan_summen.h"

#include "core/model/daten_wandlung.h"

#include <gtest/gtest.h>

namespace {

constexpr double k_cent = 0.005;

TEST(PlanZeile, HexkommazahlMitZweiStellen)
{
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{1234.56, "+24D238"}, {-0.05, "-2005"}, {-500.0, "-21F400"}, {0.0, "0"}, {0.999, "+2100"}};
    for (const auto& f : faelle) {
        const QString t = daten_wandlung::double_zahl_zu_hexkommazahl(f.wert, 2);
        EXPECT_EQ(t, QString::fromLatin1(f.text)) << f.wert;
        EXPECT_NEAR(daten_wandlung::hexkommazahl_zu_doublezahl(t), std::round(f.wert * 100) / 100, 1e-9);
    }
}

TEST(PlanZeile, MieteAlsAusgabe)
{
    plan_zeile::Daten d;
    d.nummer = 17;
    d.name = QStringLiteral(" Miete ");
    d.waehrung = QStringLiteral("EUR");
    d.fest.fill(500.0);
    d.fest[0] = 6000.0;
    const QString z = plan_zeile::schreibe(d);
    const QString t = QStringLiteral("\t");
    const QString s = QString(QChar(7));
    QString erwartet = QStringLiteral("P\t0\t17\tMiete\tEUR\t0\t") + s + QStringLiteral("-2177000") + t;
    for (int m = 1; m <= 12; ++m)
        erwartet += QStringLiteral("-21F400") + t;
    erwartet += s;
    for (int m = 0; m <= 12; ++m)
        erwartet += QStringLiteral("0") + t;
    erwartet += s;
    EXPECT_EQ(z, erwartet);

    const plan_zeile::Daten r = plan_zeile::lies(z, QStringLiteral("EUR"), QStringLiteral("DEM"));
    EXPECT_EQ(r.nummer, 17);
    EXPECT_EQ(r.name, QStringLiteral("Miete"));
    EXPECT_FALSE(r.einnahme);
    EXPECT_EQ(r.fest, d.fest);  // magnitudes again
    EXPECT_EQ(r.variabel, d.variabel);
}

TEST(PlanZeile, EinnahmenPositivUndKurzeZeilen)
{
    plan_zeile::Daten d;
    d.summen_posten = 1;
    d.name = QStringLiteral("Gesamteinnahmen :");
    d.waehrung = QStringLiteral("USD");
    d.einnahme = true;
    d.variabel[3] = 12.5;
    const QString z = plan_zeile::schreibe(d);
    EXPECT_TRUE(z.contains(QStringLiteral("\t+2C32\t")));
    // A line cut short reads the missing amounts as 0, never beyond its end.
    const plan_zeile::Daten kurz = plan_zeile::lies(z.left(z.indexOf(QChar(7)) + 3), QString(), QString());
    EXPECT_EQ(kurz.summen_posten, 1);
    EXPECT_TRUE(kurz.einnahme);
    for (double w : kurz.variabel)
        EXPECT_EQ(w, 0.0);
    const plan_zeile::Daten leer = plan_zeile::lies(QString(), QString(), QString());
    EXPECT_EQ(leer.nummer, 0);
}

TEST(PlanZeile, PostenEinerZeile)
{
    const auto finde = [](int nummer) { return nummer == 17 ? 4 : 0; };
    plan_zeile::Daten d;
    d.nummer = 17;
    EXPECT_EQ(plan_zeile::posten(d, finde), 4);
    d.nummer = 18;  // unknown item
    EXPECT_EQ(plan_zeile::posten(d, finde), -1);
    d.nummer = 0;
    d.summen_posten = 1;
    d.name = QStringLiteral("G");
    EXPECT_EQ(plan_zeile::posten(d, finde), -1);  // a sum line needs a name
    d.name = QStringLiteral("Ge");
    EXPECT_EQ(plan_zeile::posten(d, finde), 1);
    d.summen_posten = 7;  // a sum line names the two sum items only
    EXPECT_EQ(plan_zeile::posten(d, finde), -1);
}

TEST(PlanZeile, AlteZeileMitWaehrungsnummer)
{
    // An old record: position, number, name, currency number, amounts at fixed places.
    QString satz(1800, QLatin1Char(' '));
    satz.replace(1, 4, QStringLiteral("0003"));
    satz.replace(5, 4, QStringLiteral("0011"));
    satz.replace(9, 5, QStringLiteral("Miete"));
    satz.replace(109, 2, QStringLiteral("01"));
    satz[1782] = QLatin1Char('0');
    const plan_zeile::Daten d = plan_zeile::lies(satz, QStringLiteral("EUR"), QStringLiteral("DEM"));
    EXPECT_EQ(d.nummer, 17);
    EXPECT_EQ(d.waehrung, QStringLiteral("DEM"));
    satz.replace(109, 2, QStringLiteral("00"));
    EXPECT_EQ(plan_zeile::lies(satz, QStringLiteral("EUR"), QStringLiteral("DEM")).waehrung, QStringLiteral("EUR"));
}

TEST(PlanDatei, NameUndZeilen)
{
    EXPECT_EQ(plan_datei::dateiname(2026), QStringLiteral("KAVELO2026.kpl"));
    plan_zeile::Daten d;
    d.nummer = 5;
    d.name = QStringLiteral("Bücher");
    d.waehrung = QStringLiteral("EUR");
    d.fest[1] = 3.0;
    const std::vector<QString> zeilen{plan_zeile::schreibe(d), QString(), plan_zeile::schreibe(d)};
    const QByteArray b = plan_datei::text(zeilen);
    EXPECT_EQ(b.count('\r'), 3);
    bool alt = true;
    const std::vector<QString> gelesen = plan_datei::zeilen(b, &alt);
    EXPECT_FALSE(alt);
    ASSERT_EQ(gelesen.size(), 2u);  // the empty line of an item without number is dropped
    EXPECT_EQ(gelesen[0], zeilen[0]);
    EXPECT_EQ(plan_datei::text({gelesen[0], QString(), gelesen[1]}), b);
    EXPECT_TRUE(plan_datei::zeilen(QByteArray("kurz\rzeilen\r")).empty());
    EXPECT_TRUE(plan_datei::zeilen(QByteArray(1, '\0')).empty());
}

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
        EXPECT_NEAR(t(1, 1, 0, m), m == 3 ? 18.33 : 8.33, 1e-9);
    }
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
    EXPECT_EQ(plan_anzeige::betrag(-0.001, QLatin1Char('.')), QStringLiteral("0.00"));
}

} // namespace
