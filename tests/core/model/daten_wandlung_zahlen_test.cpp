// Number and amount texts of the data files.
#include "core/model/daten_wandlung.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

namespace DW = daten_wandlung;

// The value read back is kept separately because writing rounds: 0.125 with two decimals returns
// as 0.13.
struct Hexfall {
    double wert;
    int dezimalen;
    const char* text;
    double zurueck;
};

TEST(Hexkommazahl, SchreibenUndLesen) {
    // The text is a sign, the number of decimals, the whole part in hex, then the decimals in hex
    // with as many digits as there are decimals. So 12.34 is +2, C, 22. Rounding can carry into
    // the whole part (0.999 gives +2100), and a value that rounds to zero is a bare 0 without a
    // sign.
    const Hexfall faelle[] = {
        {12.34, 2, "+2C22", 12.34},
        {-12.34, 2, "-2C22", -12.34},
        {0.5, 2, "+2032", 0.5},
        {255.5, 2, "+2FF32", 255.5},
        {0.999, 2, "+2100", 1.0},
        {0.125, 2, "+200D", 0.13},
        {0.0, 2, "0", 0.0},
        {-0.004, 2, "0", 0.0},
        {1.95583, 5, "+511755F", 1.95583},
        {3.0, 0, "+03", 3.0},
        {255.999, 2, "+210000", 256.0},
        {1.05, 2, "+2105", 1.05},
        {1234.5, 2, "+24D232", 1234.5},
        {2.375, 3, "+32177", 2.375},
        {500.0, 2, "+21F400", 500.0},
        // Integer parts beyond 32 bits stay whole.
        {5000000000.25, 2, "+212A05F20019", 5000000000.25},
    };
    // German writes a decimal comma. With it as the default, a conversion that followed the system
    // locale would fail here; the default is put back after the loop.
    QLocale::setDefault(QLocale::German);
    for (const auto& f : faelle) {
        const QString text = DW::double_zahl_zu_hexkommazahl(f.wert, f.dezimalen);
        EXPECT_EQ(text, QString::fromLatin1(f.text)) << f.wert;
        EXPECT_DOUBLE_EQ(DW::hexkommazahl_zu_doublezahl(text), f.zurueck) << f.text;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(Hexkommazahl, LesenFremderTexte) {
    EXPECT_EQ(DW::hexkommazahl_zu_doublezahl(u""), 0.0);
    EXPECT_EQ(DW::hexkommazahl_zu_doublezahl(u"0"), 0.0);
    // A sign and a decimal count without digits behind them give 0.
    EXPECT_EQ(DW::hexkommazahl_zu_doublezahl(u"+2"), 0.0);
    EXPECT_EQ(DW::hexkommazahl_zu_doublezahl(u"-5"), 0.0);
    // A first character other than the minus sign is read as plus.
    EXPECT_DOUBLE_EQ(DW::hexkommazahl_zu_doublezahl(u"x2C22"), 12.34);
    EXPECT_DOUBLE_EQ(DW::hexkommazahl_zu_doublezahl(u"+2c22"), 12.34);
    // A decimal count longer than the text reads what is there, never beyond it.
    EXPECT_DOUBLE_EQ(DW::hexkommazahl_zu_doublezahl(u"+9FF"), 255e-9);
    EXPECT_EQ(DW::hexkommazahl_zu_doublezahl(u"\x01\x02\x03"), 0.0);
}

TEST(Hexkommazahl, AlteFesteBreite) {
    // In the old form both parts are two's complement in their own width: F4 is -12 and DE is -34,
    // but 000000FF is 255. A whole part of zero is left out, so CE alone gives -.50.
    const std::pair<const char*, const char*> faelle[] = {
        {"0000000C22", "12.34"}, {"FFFFFFF4DE", "-12.34"}, {"00000000CE", "-.50"},
        {"0000000032", ".50"},   {"000000FF00", "255.00"}, {"", ".00"},
        {"   ", ".00"},          {"F4DE", "-12.34"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(DW::hexkommazahl_zu_zahl(QString::fromLatin1(ein), 2, false), QString::fromLatin1(aus))
            << ein;
    // With true the decimal point is left out and the digits stay.
    EXPECT_EQ(DW::hexkommazahl_zu_zahl(QStringLiteral("0000000C22"), 2, true), QStringLiteral("1234"));
    EXPECT_EQ(DW::hexkommazahl_zu_zahl(QStringLiteral("FFFFFFFF"), 0, false), QStringLiteral("-1"));
    // Zero without decimals gives an empty text, since the whole part is dropped and nothing
    // follows it.
    EXPECT_EQ(DW::hexkommazahl_zu_zahl(QStringLiteral("0"), 0, false), QString());
    // Three decimals take three hex digits: 234 is 564, and the 1 before it is the whole part.
    EXPECT_EQ(DW::hexkommazahl_zu_zahl(QStringLiteral("00000001234"), 3, false), QStringLiteral("1.564"));
}

TEST(Hexkommazahl, FesteBreiteHex) {
    EXPECT_EQ(DW::normierte_hexzahl(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(DW::normierte_hexzahl(5, 2), QStringLiteral("05"));
    // Negative numbers appear in two's complement, cut to the width asked for.
    EXPECT_EQ(DW::normierte_hexzahl(-1, 4), QStringLiteral("FFFF"));
    EXPECT_EQ(DW::normierte_hexzahl(-16, 8), QStringLiteral("FFFFFFF0"));
    // 74565 is hex 12345; with four digits the leading 1 is lost without an error.
    EXPECT_EQ(DW::normierte_hexzahl(74565, 4), QStringLiteral("2345"));
    EXPECT_EQ(DW::normierte_hexzahl(19000001, 8), QStringLiteral("0121EAC1"));
}

TEST(Betragstexte, PunktUnabhaengigVomSystem) {
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(DW::normiere_double_betrag(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(DW::normiere_double_betrag(-0.5, 2), QStringLiteral("-0.50"));
    EXPECT_EQ(DW::normiere_double_betrag(7, 0), QStringLiteral("7"));
    EXPECT_EQ(DW::normiere_double_betrag(1234567.891, 3), QStringLiteral("1234567.891"));
    EXPECT_EQ(DW::normiere_double_betrag(1234567.5, 2), QStringLiteral("1234567.50"));
    // The minus sign goes when rounding leaves nothing but zeros.
    EXPECT_EQ(DW::normiere_double_betrag(-0.001, 2), QStringLiteral("0.00"));

    EXPECT_EQ(DW::normierter_betrag(12, 0), QStringLiteral("12"));
    EXPECT_EQ(DW::normierter_betrag(0.26, 1), QStringLiteral("0.3"));
    EXPECT_EQ(DW::normierter_betrag(-3.7, 2), QStringLiteral("-3.70"));
    // Five places are an upper limit here: 1.5 is written with two, while 1.95583 needs and keeps
    // all five.
    EXPECT_EQ(DW::normierter_betrag(1.5, 5), QStringLiteral("1.50"));
    EXPECT_EQ(DW::normierter_betrag(1.95583, 5), QStringLiteral("1.95583"));
    EXPECT_EQ(DW::normierter_betrag(0.123456, 5), QStringLiteral("0.12346"));
    QLocale::setDefault(QLocale::c());
}

// Amount texts are written without the number formatter; they must be what it writes.
TEST(Betragstexte, WieDerFormatierer) {
    // The expected text comes from Qt's C locale. A negative count of decimals is treated as none,
    // and the minus is removed when the text has no digit from 1 to 9, so -0.00 becomes 0.00.
    const auto formatiert = [](double w, int d) {
        QString t = QLocale::c().toString(w, 'f', std::max(d, 0));
        if (t.startsWith(QLatin1Char('-')) && !t.contains(QRegularExpression(QStringLiteral("[1-9]")))) t.remove(0, 1);
        return t;
    };
    // Values where rounding by hand goes wrong easily: exact halves such as 0.125, numbers like
    // 1.005 that a double cannot hold exactly, and huge, tiny and non-finite ones.
    std::vector<double> werte = {0.0, -0.0, 0.125, -0.125, 2.5, -2.5, 0.005, 1.005, -1.005, 0.0005, 99999999.995,
                                 123456789012.5, 1e300, -1e-300, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 0.1 + 0.2, 1.0 / 3.0, -2.0 / 3.0};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 zufall(11);
    std::uniform_real_distribution<double> verteilung(-1e7, 1e7);
    // Odd steps keep the full random value; even steps round it to three decimals, as typical
    // amounts are.
    for (int i = 0; i < 5000; ++i)
        werte.push_back(i % 2 ? verteilung(zufall) : std::round(verteilung(zufall) * 1000.0) / 1000.0);
    for (const double w : werte)
        for (const int d : {-1, 0, 1, 2, 3, 5, 9, 10}) {
            // Stops at the first difference instead of reporting up to some 40,000 of them.
            ASSERT_EQ(daten_wandlung::normiere_double_betrag(w, d), formatiert(w, d)) << w << " " << d;
        }
}

TEST(AutodatenWandlung, KilometerUndLiter) {
    const QChar bel(7);
    // The text holds distance, its unit, quantity and its unit, each closed by the character 7.
    // Unit 0 means the value is already in kilometres or litres.
    const QString km = QStringLiteral("100.5") + bel + QStringLiteral("0") + bel + QStringLiteral("40") +
                       bel + QStringLiteral("0") + bel;
    EXPECT_DOUBLE_EQ(DW::km_aus_autodaten(km), 100.5);
    EXPECT_DOUBLE_EQ(DW::liter_aus_autodaten(km), 40.0);
    // Unit 1 converts: 100 miles are 160.934 km, and 10 US gallons are 37.854118 litres.
    const QString meilen = QStringLiteral("100") + bel + QStringLiteral("1") + bel + QStringLiteral("10") +
                           bel + QStringLiteral("1") + bel;
    EXPECT_DOUBLE_EQ(DW::km_aus_autodaten(meilen), 160.934);
    EXPECT_DOUBLE_EQ(DW::liter_aus_autodaten(meilen), 37.854118);
    EXPECT_EQ(DW::km_aus_autodaten(QString()), 0.0);
    // A text that ends before the quantity gives 0 litres.
    EXPECT_EQ(DW::liter_aus_autodaten(QStringLiteral("12")), 0.0);
}

} // namespace
