// Column widths from measured samples, with a measurer that returns fixed widths.
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/app/programmzustand.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

namespace FB = Fensterbearbeitung;

// A: amount, L: 7 w, W9: 9 w, P: 20 w, D: the date sample, H: "99M"; the font size scales.
FB::Text_messer messer(int A = 150, int L = 49, int W9 = 63, int P = 140, int D = 80, int H = 30)
{
    return [=](const QString& t, const QString&, int groesse) {
        const int s = groesse > 0 ? groesse : 10;
        int w = D;
        if (t.startsWith("-123456789"))
            w = A;
        else if (t == "wwwwwww")
            w = L;
        else if (t == "wwwwwwwww")
            w = W9;
        else if (t == QString(20, 'w'))
            w = P;
        else if (t == "wwww")
            w = 28;
        else if (t == "99M")
            w = H;
        else if (t.startsWith("-12345678"))
            w = 84;
        return w * s / 10;
    };
}

int summe(const QList<int>& w, int n)
{
    int s = 0;
    for (int i = 0; i < n; ++i)
        s += w[i];
    return s;
}

struct Spalten : ::testing::Test {
    void SetUp() override { programmzustand::zuruecksetzen(); }
};

TEST_F(Spalten, Kind7SharesTheSpareWidth)
{
    const QString t = FB::berechne_spaltenbreite_listbox_fenster(700, 7, "Mono", 10, messer());
    EXPECT_EQ(t, "80,78,78,78,78,142,150,0");
    EXPECT_EQ(summe(FB::spalten_werte(t), 7), 684);
    // wide: the text columns stop at 20 w, the rest goes to the booking text
    const QList<int> w = FB::spalten_werte(FB::berechne_spaltenbreite_listbox_fenster(1500, 7, "Mono", 10, messer()));
    EXPECT_EQ(w[1], 140);
    EXPECT_EQ(summe(w, 7), 1484);
    EXPECT_EQ(w[7], 0);
}

TEST_F(Spalten, NarrowListsGetTheLayoutMinimum)
{
    const QString a = FB::berechne_spaltenbreite_listbox_fenster(100, 7, "Mono", 10, messer());
    EXPECT_EQ(a, FB::berechne_spaltenbreite_listbox_fenster(300, 7, "Mono", 10, messer()));
    // kind 8: the same with a date column 32 wider
    QList<int> w7 = FB::spalten_werte(a);
    QList<int> w8 = FB::spalten_werte(FB::berechne_spaltenbreite_listbox_fenster(100, 8, "Mono", 10, messer()));
    w7[0] += 32;
    EXPECT_EQ(w7, w8);
}

TEST_F(Spalten, EntriesPerKindAndFontSize)
{
    const struct {
        int art;
        int eintraege;
    } faelle[] = {{7, 8}, {8, 8}, {9, 10}, {-7, 8}, {5, 6}};
    for (const auto& f : faelle) {
        const QString t = FB::berechne_spaltenbreite_listbox_fenster(900, f.art, "Mono", 10, messer());
        EXPECT_EQ(t.split(',').size(), f.eintraege) << f.art;
        EXPECT_TRUE(t.endsWith(",0")) << f.art;
    }
    const QList<int> klein = FB::spalten_werte(FB::berechne_spaltenbreite_listbox_fenster(617, 7, "Mono", 10, messer()));
    const QList<int> gross = FB::spalten_werte(FB::berechne_spaltenbreite_listbox_fenster(617, 7, "Mono", 12, messer()));
    EXPECT_GT(gross[0], klein[0]);
    EXPECT_GT(gross[6], klein[6]);
}

TEST_F(Spalten, SumRows)
{
    EXPECT_EQ(FB::berechne_listBox_summenzeilen_laenge(0, "Mono", 10, messer()), "140,28,0");
    EXPECT_EQ(FB::berechne_listBox_summenzeilen_laenge(12, "Mono", 10, messer()).split(',').size(), 15);
}

TEST_F(Spalten, HorizontalScrolling)
{
    const QString start = FB::berechne_listBox_summenzeilen_laenge(12, "Mono", 10, messer());
    FB::Summen_position p = FB::berechne_neue_summen_position(600, start, 3, 2, 12, 84);
    EXPECT_EQ(p.spalten, "140,28,,,,84,84,84,84,84,84,84,84,84");
    EXPECT_TRUE(p.rollbalken);
    EXPECT_EQ(p.maximum, 8);
    EXPECT_EQ(p.seitenschritt, 4);
    // value 0 hides nothing
    p = FB::berechne_neue_summen_position(600, start, 0, 2, 12, 84);
    EXPECT_EQ(p.spalten, "140,28,84,84,84,84,84,84,84,84,84,84,84,84");
    // needed width equal to the available one scrolls
    p = FB::berechne_neue_summen_position(168 + 12 * 84 + 20, start, 0, 2, 12, 84);
    EXPECT_TRUE(p.rollbalken);
    // fits: scroll bar off, s + 1 entries of K and "0"
    p = FB::berechne_neue_summen_position(2000, start, 0, 2, 12, 84);
    EXPECT_FALSE(p.rollbalken);
    EXPECT_EQ(p.spalten, "140,28" + QString(",84").repeated(13) + ",0");
}

TEST_F(Spalten, ScrollingWithEveryColumnHiddenEnds)
{
    // a list too narrow for one scroll column, scrolled to the end: no width left to read
    const QString versteckt = "140,28" + QString(",").repeated(12);
    const FB::Summen_position p = FB::berechne_neue_summen_position(150, versteckt, 99, 2, 12, 84);
    EXPECT_TRUE(p.rollbalken);
    EXPECT_LE(p.wert, p.maximum);
    EXPECT_EQ(p.spalten.split(',').size(), 14);
}

} // namespace
