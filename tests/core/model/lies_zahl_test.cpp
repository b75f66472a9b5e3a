// The number reader of the item fields: the leading number of a text, point as separator,
// 0 where there is none.
#include "core/model/kavelo_daten_intern.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(LiesZahl, TakesTheLeadingNumberOfAText)
{
    const std::pair<const char*, double> faelle[] = {
        {"12.50", 12.5},    {"-0.05", -0.05},    {"  7 ", 7.0},        {"1234.5678", 1234.5678},
        {".5", 0.5},        {"-.25", -0.25},     {"5.", 5.0},          {"12.5 EUR", 12.5},
        {"3x", 3.0},        {"", 0.0},           {"-", 0.0},           {".", 0.0},
        {"abc", 0.0},       {"1,5", 1.0},        {"0.1", 0.1},         {"-1234567890.12", -1234567890.12},
    };
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(kavelo_daten_intern::lies_zahl(QString::fromUtf8(text)), wert) << text;
    // Longer than the reader's buffer: the same result through the slow road.
    EXPECT_EQ(kavelo_daten_intern::lies_zahl(QString(70, QLatin1Char('0')) + QStringLiteral("1.5")), 1.5);
}

// The month balances take the value of their two-decimal text without writing it.
TEST(LiesZahl, TextValueWithoutTheText)
{
    std::vector<double> werte = {0.0, -0.0, 0.125, -0.125, 0.375, 2.625, -7.875, 1.005, -1.005, 0.004, -0.004,
                                 -0.005, 0.015, 1234567.895, 99999999999999.99, 1e15, 2e300,
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 0.1 + 0.2, 1.0 / 3.0};
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> verteilung(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i)
        werte.push_back(i % 2 ? verteilung(zufall) : std::round(verteilung(zufall) * 1000.0) / 1000.0);
    for (const double w : werte) {
        const double erwartet = kavelo_daten_intern::lies_zahl(kavelo_daten_intern::zahltext(w, 2));
        const double wert = kavelo_daten_intern::zahltext_wert(w, 2);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(wert), std::bit_cast<std::uint64_t>(erwartet)) << w;
    }
}

} // namespace
