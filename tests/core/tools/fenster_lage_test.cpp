// The desk calculator's remembered place.
#include "core/tools/fenster_lage.h"

#include <gtest/gtest.h>

namespace {

// Follows a remembered window place from its text "x;y;width;height" through lesen, which limits
// x, and ort, which fits the window to a screen, to neuer_eintrag, which gives a text only when
// there is something to write. The wide screen leaves x = 1845 untouched by ort.
const QRect k_breit(0, 0, 4000, 1000);
const QSize k_groesse(200, 307);

TEST(Fenster_lage, ReadClampedAndWrittenBack)
{
    const auto x_y = fenster_lage::lesen(QStringLiteral("5000;100;200;307"), 1845);
    EXPECT_EQ(x_y, (std::array<int, 4>{1845, 100, 200, 307}));
    EXPECT_EQ(fenster_lage::ort(x_y, k_groesse, k_breit), QPoint(1845, 100));
    // Unmoved: the entry stays; moved or another size: it is written.
    EXPECT_FALSE(fenster_lage::neuer_eintrag(x_y, QRect(1845, 100, 200, 307)).has_value());
    EXPECT_EQ(fenster_lage::neuer_eintrag(x_y, QRect(-3, 100, 200, 307)), QStringLiteral("-3;100;200;307"));
}

TEST(Fenster_lage, NoEntryKeepsThePlacementAndIsWritten)
{
    // "0;0;200;307" is well formed, yet it counts as no entry, just like the unreadable texts.
    for (const char* eintrag : {"", "1;2;3", "0;0;200;307", "a;b;c;d"}) {
        SCOPED_TRACE(eintrag);
        const auto x_y = fenster_lage::lesen(QString::fromLatin1(eintrag), 1845);
        EXPECT_FALSE(fenster_lage::ort(x_y, k_groesse, k_breit).has_value());
        EXPECT_EQ(fenster_lage::neuer_eintrag(x_y, QRect(300, 200, 200, 307)), QStringLiteral("300;200;200;307"));
    }
}

TEST(Fenster_lage, TheWholeWindowStaysOnTheScreen)
{
    const QRect schirm(0, 22, 1280, 1000);
    // The far corner is the screen's edge less the window's size: 1280 - 200 = 1080 and 22 + 1000
    // - 307 = 715. The upper limit is the screen's own top, 22, not 0.
    const std::pair<std::array<int, 4>, QPoint> faelle[] = {
        {{-500, 100, 200, 307}, QPoint(0, 100)},
        {{100, -40, 200, 307}, QPoint(100, 22)},
        {{1200, 900, 200, 307}, QPoint(1080, 715)},
        {{400, 300, 50, 50}, QPoint(400, 300)},
    };
    for (const auto& [x_y, ort] : faelle)
        EXPECT_EQ(fenster_lage::ort(x_y, k_groesse, schirm), ort);
}

} // namespace
