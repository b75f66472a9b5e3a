// Separator, odometer-unit, date-order and year pop-ups, and the main window's layout rules.
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/hauptfenster_layout.h"
#include "core/app/programmzustand.h"

#include <gtest/gtest.h>

namespace {

namespace FB = Fensterbearbeitung;
namespace HL = Hauptfenster_layout;

// The pop-ups are plain data without a window, so their rows and selection can be checked
// directly; the reset clears settings such as the odometer unit.
struct Auswahl : ::testing::Test {
    void SetUp() override { programmzustand::zuruecksetzen(); }
};

QStringList texte(const FB::Popup& p)
{
    QStringList t;
    for (const auto& z : p.zeilen)
        t << z.text;
    return t;
}

TEST_F(Auswahl, SeparatorCodes)
{
    FB::Popup p;
    for (int i = 0; i < 7; ++i)
        p.zeile("x");
    // The results are decimal character codes as text: tab, carriage return, line feed, both
    // together, colon, semicolon and comma. All rows carry the same "x", so only the selected row
    // can decide; reordering the pop-up would change the separator.
    const QString erwartet[] = {"9", "13", "10", "13,10", "58", "59", "44"};
    for (int i = 0; i < 7; ++i) {
        p.gewaehlt = i;
        EXPECT_EQ(FB::bestimme_trenner(p), erwartet[i]);
    }
    p.gewaehlt = -1;
    EXPECT_EQ(FB::bestimme_trenner(p), "");
}

TEST_F(Auswahl, OdometerUnit)
{
    FB::Popup p;
    // Just the value 1 selects the second row. Others, such as 5, fall back to the first.
    for (const auto& [wert, zeile] : {std::pair{1, 1}, {0, 0}, {5, 0}}) {
        Felder_dim::Liter_meilen_anzeige = wert;
        FB::strecken_wahl_belegen(p);
        EXPECT_EQ(p.anzahl(), 2);
        EXPECT_EQ(p.gewaehlt, zeile);
    }
    EXPECT_EQ(p.zeilen[1].text, "Tachostand in Meilen (US)");
}

TEST_F(Auswahl, DateOrders)
{
    FB::Popup p;
    FB::belege_datum_auswahl(".", "0.1.2", p);
    EXPECT_EQ(texte(p), QStringList({"TT.MM.JJJJ", "MM.TT.JJJJ", "JJJJ.MM.TT", "JJJJ.TT.MM", "TT.JJJJ.MM",
                                     "MM.JJJJ.TT"}));
    // The tag holds the code of the separator, 46 for the dot, then a colon and the order of the
    // parts.
    EXPECT_EQ(p.zeilen[0].tag, "46:0.1.2");
    EXPECT_EQ(p.gewaehlt, 0);
    // With a slash the month-first order moves to the top, so the same stored order "0.1.2" is now
    // found in row 1. The selection follows the order in the tag, not a fixed row.
    FB::belege_datum_auswahl("/", "0.1.2", p);
    EXPECT_EQ(p.zeilen[0].text, "MM/TT/JJJJ");
    EXPECT_EQ(p.zeilen[0].tag, "47:1.0.2");
    EXPECT_EQ(p.gewaehlt, 1);
    // An unknown order selects nothing instead of some first row.
    FB::belege_datum_auswahl("-", "9.9.9", p);
    EXPECT_TRUE(p.zeilen[0].tag.startsWith("45:"));
    EXPECT_EQ(p.gewaehlt, -1);
    // An empty separator is treated as a dot.
    FB::belege_datum_auswahl("", "0.1.2", p);
    EXPECT_EQ(p.zeilen[0].tag, "46:0.1.2");
    EXPECT_EQ(p.gewaehlt, 0);
}

TEST_F(Auswahl, Years)
{
    FB::Popup p;
    FB::pop_ups_mit_jahr_belegen(p, 2010, 2007, false);
    EXPECT_EQ(texte(p), QStringList({"2010", "2009", "2008", "2007"}));
    EXPECT_EQ(p.gewaehlt, 0);
    // An end year of 1975 makes the list stop at 1990, yet the next call reaches 1985. The limit
    // is therefore not a plain lower bound of 1990.
    FB::pop_ups_mit_jahr_belegen(p, 1995, 1975, false);
    EXPECT_EQ(p.zeilen.back().text, "1990");
    FB::pop_ups_mit_jahr_belegen(p, 1995, 1985, false);
    EXPECT_EQ(p.zeilen.back().text, "1985");
    // Row 3 no longer exists in a list of two years, so the selection returns to row 0 even though
    // it was to be kept.
    p.gewaehlt = 3;
    FB::pop_ups_mit_jahr_belegen(p, 2010, 2009, true);
    EXPECT_EQ(p.gewaehlt, 0);
    FB::pop_ups_mit_jahr_belegen(p, 2010, 2005, false);
    p.gewaehlt = 1;
    // What is kept is the row, not the year: row 1 was 2009 before and is 2011 now.
    FB::pop_ups_mit_jahr_belegen(p, 2012, 2009, true);
    EXPECT_EQ(p.gewaehlt, 1);
    // A start year before the end year gives an empty list with no selection.
    FB::pop_ups_mit_jahr_belegen(p, 2000, 2005, false);
    EXPECT_EQ(p.anzahl(), 0);
    EXPECT_EQ(p.gewaehlt, -1);
}

TEST_F(Auswahl, GeometryTextAndRestore)
{
    std::array<int, 4> x_y{};
    EXPECT_FALSE(HL::geometrie_lesen("1;2;3", x_y));
    ASSERT_TRUE(HL::geometrie_lesen("0;0;0;0", x_y));
    ASSERT_TRUE(HL::geometrie_lesen("100;10;700;600", x_y));
    // The four numbers are left, top, width and height. A top of 10 is raised to 44 in an area
    // that begins at 22, and the text written back holds the corrected value.
    const QRect r = HL::wiederherstellen(x_y, QRect(0, 22, 1280, 1000));
    EXPECT_EQ(r, QRect(100, 44, 700, 600));
    EXPECT_EQ(HL::geometrie_text(r), "100;44;700;600");
    // off screen or too large: moved and cut into the available area as a whole
    ASSERT_TRUE(HL::geometrie_lesen("-500;5000;3000;600", x_y));
    const QRect d = HL::wiederherstellen(x_y, QRect(0, 0, 1280, 1000));
    EXPECT_TRUE(QRect(0, 0, 1280, 1000).contains(d));
    // The width of 3000 is cut to the 1280 available, and the window must then begin at the left
    // edge to fit.
    EXPECT_EQ(d.width(), 1280);
}

TEST_F(Auswahl, FreierFensterrahmenMitGrenzen)
{
    std::array<int, 4> x_y{};
    ASSERT_TRUE(HL::geometrie_lesen("10;5;700;600", x_y));
    EXPECT_EQ(HL::fenster_geometrie(x_y, QRect(0, 22, 1400, 1000), 2000, 2000), QRect(10, 44, 700, 600));
    // left cut to max_x, height to max_y; the width stays as stored while it fits
    ASSERT_TRUE(HL::geometrie_lesen("900;100;1200;900", x_y));
    // The left edge goes from 900 to 150 and the height from 900 to 500. The right edge is then at
    // 1350, well inside 3000, so the width needs no cut.
    EXPECT_EQ(HL::fenster_geometrie(x_y, QRect(0, 22, 3000, 2000), 150, 500), QRect(150, 100, 1200, 500));
    // A trailing semicolon is not a fourth number, so the text is refused.
    EXPECT_FALSE(HL::geometrie_lesen("0;0;0;", x_y));
}

TEST_F(Auswahl, ResizeSharesTheWidthChange)
{
    // The values agree with half of (breite - konten_rechts - 12), limited so that haus plus the
    // shift stays between 366 and 466. For 800 and 688 this is 100 / 2 = 50; for 900 and 788 it
    // would be 50 again, but 448 leaves room for 18 only.
    const struct {
        int breite, konten_rechts, haus, a;
    } faelle[] = {
        {634, 624, 366, 0},   // the layout as built
        {700, 624, 366, 32},  // widened
        {800, 688, 398, 50},
        {900, 788, 448, 18},  // cut at 466
        {634, 806, 466, -92}, // narrowed back: half of the change
        {700, 806, 400, -34}, // not below 366
        {500, 624, 366, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(HL::verschiebung(f.breite, f.konten_rechts, f.haus), f.a) << f.breite;
    // The first column takes up the difference while the others stay: 398 less 16 is 382, and 382
    // - 125 - 125 gives 132. The next line works alike, 270 - 16 - 125 = 129.
    EXPECT_EQ(HL::haus_spalten(398, "100,125,125"), "132,125,125");
    EXPECT_EQ(HL::konten_spalten(270, "100,125"), "129,125");
}

} // namespace
