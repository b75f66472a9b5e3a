// The plan line and the plan file.
#include "core/model/plan_zeile.h"

#include "core/model/daten_wandlung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The text is a sign, the number of decimals, the whole part in hex and the decimals as two hex
// digits. 1234.56 gives +, 2, 4D2 and 38, since 0x4D2 is 1234 and 0x38 is 56. Zero is a bare 0
// without sign or decimals.
TEST(PlanZeile, HexkommazahlMitZweiStellen)
{
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{1234.56, "+24D238"}, {-0.05, "-2005"}, {-500.0, "-21F400"}, {0.0, "0"}, {0.999, "+2100"}};
    for (const auto& f : faelle) {
        const QString t = daten_wandlung::double_zahl_zu_hexkommazahl(f.wert, 2);
        EXPECT_EQ(t, QString::fromLatin1(f.text)) << f.wert;
        // The writer rounds first, so 0.999 is stored as 1.00 (+2100) and must be compared with
        // the rounded value.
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
    // Slot 0 holds the total of the year, 12 * 500, and slots 1 to 12 hold the months.
    d.fest[0] = 6000.0;
    const QString z = plan_zeile::schreibe(d);
    const QString t = QStringLiteral("\t");
    const QString s = QString(QChar(7));
    // Tabs end the fields and character 7 frames the two groups of 13 amounts, fixed and variable.
    // The name loses its outer blanks. An expense is kept as a magnitude but written negative:
    // 6000 becomes -2177000, with 0x1770 for 6000.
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
    // 12.5 of an income keeps its plus sign: 2 decimals, C for 12 and 32 for 50 hundredths.
    EXPECT_TRUE(z.contains(QStringLiteral("\t+2C32\t")));
    // A line cut short reads the missing amounts as 0, never beyond its end.
    const plan_zeile::Daten kurz = plan_zeile::lies(z.left(z.indexOf(QChar(7)) + 3), QString(), QString());
    EXPECT_EQ(kurz.summen_posten, 1);
    // The cut leaves only one unsigned 0 after the header, so the income mark cannot come from the
    // sign of an amount.
    EXPECT_TRUE(kurz.einnahme);
    for (double w : kurz.variabel)
        EXPECT_EQ(w, 0.0);
    const plan_zeile::Daten leer = plan_zeile::lies(QString(), QString(), QString());
    EXPECT_EQ(leer.nummer, 0);
}

TEST(PlanZeile, PostenEinerZeile)
{
    // Stands in for the search by item number. It returns 0 for an unknown number, which posten
    // must turn into -1 because 0 is no usable item.
    const auto finde = [](int nummer) { return nummer == 17 ? 4 : 0; };
    plan_zeile::Daten d;
    d.nummer = 17;
    EXPECT_EQ(plan_zeile::posten(d, finde), 4);
    d.nummer = 18;  // unknown item
    EXPECT_EQ(plan_zeile::posten(d, finde), -1);
    d.nummer = 0;
    d.summen_posten = 1;
    d.name = QStringLiteral("G");
    // One letter is too short and two are enough, as the next case shows.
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
    // The number is in hex: 0011 is item 17.
    satz.replace(5, 4, QStringLiteral("0011"));
    satz.replace(9, 5, QStringLiteral("Miete"));
    // The currency number chooses between the two codes passed to lies: 00 takes the first and 01
    // the second.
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
    // The empty line in the middle still gets its CR, which makes three in the file, although
    // reading gives back two lines.
    const std::vector<QString> zeilen{plan_zeile::schreibe(d), QString(), plan_zeile::schreibe(d)};
    const QByteArray b = plan_datei::text(zeilen);
    EXPECT_EQ(b.count('\r'), 3);
    // Starts as true so that the check below proves the call itself has set it to false.
    bool alt = true;
    const std::vector<QString> gelesen = plan_datei::zeilen(b, &alt);
    EXPECT_FALSE(alt);
    ASSERT_EQ(gelesen.size(), 2u);  // the empty line of an item without number is dropped
    EXPECT_EQ(gelesen[0], zeilen[0]);
    // Putting the empty line back in its place gives the same bytes, so the umlaut in the name
    // survives the way out and back.
    EXPECT_EQ(plan_datei::text({gelesen[0], QString(), gelesen[1]}), b);
    // Lines too short for a plan record are dropped without an error, and so is a lone zero byte.
    EXPECT_TRUE(plan_datei::zeilen(QByteArray("kurz\rzeilen\r")).empty());
    EXPECT_TRUE(plan_datei::zeilen(QByteArray(1, '\0')).empty());
}

} // namespace
