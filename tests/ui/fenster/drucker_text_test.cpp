// Drawing a text into one column of a printed line.
#include "ui/fenster/drucker_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Left-most and right-most column holding ink, or {-1, -1}.
std::pair<int, int> tinte(const QImage& bild) {
    int links = -1, rechts = -1;
    // Columns are scanned from left to right. One inked pixel settles a column, links keeps the
    // first and rechts is overwritten up to the last.
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (bild.pixelColor(x, y) != Qt::white) {
                if (links < 0) links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

struct DruckerText : ::testing::Test {
    QImage bild{600, 60, QImage::Format_RGB32};
    QFont schrift{QStringLiteral("DejaVu Sans"), 12};
    // The column starts at x = 100. The image is wiped first, so ink from an earlier call cannot
    // count, and the painter has ended by the time the caller reads the image.
    int zeichne(int spalte, const QString& text, int modus) {
        bild.fill(Qt::white);
        QPainter g(&bild);
        g.setFont(schrift);
        return Dienstprogramme::text_auf_drucker(g, 100, 40, spalte, 0, text, modus, 7);
    }
    int breite(const QString& t) const { return QFontMetrics(schrift).horizontalAdvance(t); }
};

TEST_F(DruckerText, PassenderTextLinksUndRechts) {
    const QString text = QStringLiteral("Miete");
    // The result is the start of the next column: 100 + 200 + 7 = 307, whatever the width of the
    // text.
    EXPECT_EQ(zeichne(200, text, 10), 307);
    auto [links, rechts] = tinte(bild);
    EXPECT_GE(links, 100);
    EXPECT_LE(links, 104);

    EXPECT_EQ(zeichne(200, text, 21), 307);
    std::tie(links, rechts) = tinte(bild);
    EXPECT_GE(rechts, 290);
    EXPECT_LE(rechts, 300);
    // One pixel of tolerance, as ink and advance width need not agree exactly.
    EXPECT_GE(links, 300 - breite(text) - 1);
}

TEST_F(DruckerText, ZuBreiterTextBleibtInDerSpalte) {
    const QString text = QStringLiteral("Eine sehr lange Bezeichnung eines Postens");
    // Makes sure the text really is too wide for the 120 pixels used below.
    ASSERT_GT(breite(text), 120);
    for (const int modus : {10, 21, 12, 112}) {
        EXPECT_EQ(zeichne(120, text, modus), 227) << modus;
        const auto [links, rechts] = tinte(bild);
        EXPECT_GE(links, 100) << modus;
        EXPECT_LE(rechts, 220) << modus;
    }
}

} // namespace
