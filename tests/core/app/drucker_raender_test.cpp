// Print margins in printer dots, shown and typed in centimetres or inches.
#include "core/app/drucker_raender.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

namespace R = drucker_raender;
using R::Einheit;

// The expected texts depend on the default locale, which is shared by the whole process, so each
// test gets German's decimal comma and TearDown puts the C locale back for the tests that follow.
struct Druckraender : testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(Druckraender, DotsShowInTheUnitWithTwoDecimals) {
    struct Fall {
        int punkte;
        int aufloesung;
        Einheit einheit;
        const char* text;
    };
    // 42 dots at 72 per inch are 0.5833 in, times 2.54 gives 1.4817 cm, shown as 1,48. A
    // resolution of 0 must give 0,00 instead of dividing by it.
    for (const Fall& f : {Fall{42, 72, Einheit::cm, "1,48"}, Fall{14, 72, Einheit::cm, "0,49"},
                          Fall{28, 72, Einheit::cm, "0,99"}, Fall{72, 72, Einheit::in, "1,00"},
                          Fall{36000, 72, Einheit::in, "500,00"}, Fall{42, 0, Einheit::cm, "0,00"}})
        EXPECT_EQ(R::anzeige(f.punkte, f.aufloesung, f.einheit), QString::fromLatin1(f.text)) << f.punkte;
    // The separator follows the default locale at the time of the call.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(R::anzeige(42, 72, Einheit::cm), QStringLiteral("1.48"));
}

TEST_F(Druckraender, TheShownMarginsGoBackToTheSameDots) {
    const std::array<int, 4> punkte = {42, 14, 28, 28};
    std::array<QString, 4> texte;
    for (std::size_t i = 0; i < 4; ++i)
        texte[i] = R::anzeige(punkte[i], 72, Einheit::cm);
    // Dots are rounded to the nearest: 1,48 cm is 0.58 in or 41.76 dots, and cutting that off
    // would lose a dot.
    const auto r = R::in_punkte(texte, {Einheit::cm, Einheit::cm, Einheit::cm, Einheit::cm}, 72, 72);
    EXPECT_EQ(r.fehler_feld, -1);
    EXPECT_EQ(r.punkte, punkte);

    // 1.5 cm is 0.59 in, 42.48 dots: 42; horizontal and vertical resolutions apart.
    const auto s = R::in_punkte(
        {QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral(",5"), QStringLiteral("1")},
        {Einheit::cm, Einheit::cm, Einheit::in, Einheit::in}, 72, 300);
    // Inches are rounded to two decimals before the dots are worked out; unrounded, 1.5 cm would
    // be 42.52 dots and end as 43. The first two fields use the first resolution, the last two the
    // second.
    EXPECT_EQ(s.punkte, (std::array<int, 4>{42, 42, 150, 300}));
    EXPECT_EQ(R::in_punkte(texte, {}, 0, 0).punkte, (std::array<int, 4>{}));
}

TEST_F(Druckraender, ARefusedMarginChangesNone) {
    for (const char* falsch : {"1,234", "1,2,3", "1a", "1-", "", "   ", "-0,5"}) {
        const auto r = R::in_punkte(
            {QStringLiteral("1"), QStringLiteral("1"), QString::fromLatin1(falsch), QStringLiteral("1")},
            {Einheit::in, Einheit::in, Einheit::in, Einheit::in}, 72, 72);
        // The field index counts from 0, so 2 is the third text; -1 stands for no error.
        EXPECT_EQ(r.fehler_feld, 2) << falsch;
        EXPECT_EQ(r.fehler_nr, QStringLiteral("M002")) << falsch;
        EXPECT_EQ(R::lies(QString::fromLatin1(falsch)).fehler_nr, QStringLiteral("M002")) << falsch;
    }
}

TEST_F(Druckraender, UnitSwitchTakesTheTextInTheOtherUnit) {
    // The unit passed is the new one: 1,00 is read as centimetres and becomes 0,39 in. Switching
    // back gives 0.9906 cm, so 0,99 and not the starting text.
    const auto in = R::umrechnen(QStringLiteral("1,00"), Einheit::in);
    EXPECT_TRUE(in.fehler_nr.isEmpty());
    EXPECT_EQ(R::zahltext(in.zahl), QStringLiteral("0,39"));
    EXPECT_EQ(R::zahltext(R::umrechnen(R::zahltext(in.zahl), Einheit::cm).zahl), QStringLiteral("0,99"));
    EXPECT_EQ(R::umrechnen(QStringLiteral("x"), Einheit::cm).fehler_nr, QStringLiteral("M002"));
}

} // namespace
