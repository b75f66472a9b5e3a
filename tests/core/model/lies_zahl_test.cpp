// The number reader of the item fields: the leading number of a text, point as separator,
// 0 where there is none.
#include "core/model/kavelo_daten_intern.h"

#include <gtest/gtest.h>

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

} // namespace
