// Printed lists on a recording surface: column widths that fill the printable width, the
// page frame, alignment, sums lists in one line or in blocks, and the planning sums.
#include "core/app/programmzustand.h"
#include "core/base/konstanten_definitionen.h"
#include "core/listings/druckflaeche.h"
#include "core/listings/listbox_ausgabe.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Every character 6 units wide, "w" and "W" 10; lines 10 high, 12 in bold.
struct Flaeche final : Druckflaeche {
    // Page and bold state are stored with the text at the moment of drawing, so a test can check
    // them after the surface has moved on.
    struct Text {
        int seite, x, y;
        QString text;
        bool fett;
    };
    // With the margins of 20 left and right set in the fixture, the default width of 600 leaves
    // 560 for columns. A test may change both sizes, but must do so before it prints.
    int breite = 600, hoehe = 400;
    bool fett = false;
    int seite = 0;
    std::vector<Text> texte;

    int druckbare_breite() const override { return breite; }
    int druckbare_hoehe() const override { return hoehe; }
    void schrift_setzen(const QString&, int) override {}
    void fett_setzen(bool f) override { fett = f; }
    // The height depends on the bold state last set, so a caller that measures before switching
    // the font gets the height of the other one.
    int text_hoehe() const override { return fett ? 12 : 10; }
    int text_breite(const QString& t) const override
    {
        int b = 0;
        // Summed per character, so widths can be worked out by hand: "Wiedhlg." is 10 + 7 * 6 =
        // 52, "Datum" is 5 * 6 = 30.
        for (QChar c : t)
            b += c.toLower() == QLatin1Char('w') ? 10 : 6;
        return b;
    }
    // The width argument is dropped, so nothing is clipped here: a text too long for its column is
    // recorded whole, and a test has to compare its right edge itself.
    void zeichne(int x, int y, int, const QString& t) override { texte.push_back({seite, x, y, t, fett}); }
    void neue_seite() override { ++seite; }

    // Compares the whole text, not a part of it, and returns the hits in drawing order. An index
    // [0] on the result is therefore the first one drawn, and needs at least one hit.
    std::vector<Text> mit(const QString& t) const
    {
        std::vector<Text> v;
        for (const Text& e : texte)
            if (e.text == t)
                v.push_back(e);
        return v;
    }
};

// Margins and the printer service are static and outlive a test, so they are set before and
// cleared after each one.
struct Druck : ::testing::Test {
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        // The third value is the upper margin and the fourth the lower: on a surface 400 high,
        // printing starts at 30 and rows may begin down to 400 - 20 = 380.
        Konstanten_definitionen::raender_definitionen = {20, 20, 30, 20};
    }
    void TearDown() override
    {
        listbox_ausgabe::drucker_dienst_setzen({});
        programmzustand::zuruecksetzen();
    }
};

TEST_F(Druck, WidthsAndGapsFillThePrintableWidth)
{
    // The number of columns does not follow from the last index alone: 4 gives 4 widths, 8 gives
    // 9, and 9 gives 9 or 10 depending on the repetition flag.
    const struct {
        int letzte;
        bool wiederholung;
        std::size_t anzahl;
    } faelle[] = {{4, false, 4}, {5, false, 5}, {7, true, 7}, {7, false, 7}, {8, false, 9}, {9, true, 9}, {9, false, 10}};
    Flaeche g;
    // 700 and 2000 leave room to spread out. 150 is too narrow for the larger lists, so there the
    // test just asks that no width turns negative.
    for (int w : {700, 2000, 150}) {
        for (const auto& f : faelle) {
            listbox_ausgabe a;
            a.stelle_startpunkte_fest(g, w, f.letzte, f.wiederholung);
            ASSERT_EQ(a.druck_positionen.size(), f.anzahl) << f.letzte;
            EXPECT_EQ(a.w_len_1_zeichen, 6);
            for (int b : a.druck_positionen)
                EXPECT_GE(b, 0) << w << " " << f.letzte;
            // The entries of druck_positionen are widths, not x positions. Their sum and the gaps
            // between them make up the printable width.
            const int summe = std::accumulate(a.druck_positionen.begin(), a.druck_positionen.end(), 0);
            if (w >= 700) {
                // A gap is one character, 6 units, and n columns have n - 1 of them: for 4 columns
                // in 700 the widths must add up to 700 - 18 = 682, with no unit lost to rounding.
                EXPECT_EQ(summe + (static_cast<int>(f.anzahl) - 1) * 6, w) << w << " " << f.letzte;
            }
        }
    }
    // the flexible columns never grow past the twenty-w sample
    listbox_ausgabe a;
    // Twenty "w" measure 20 * 10 = 200 units here. At 5000 there is far more room than the columns
    // may take, so column 1 stops at 206 and the line stays partly empty.
    a.stelle_startpunkte_fest(g, 5000, 7, false);
    EXPECT_EQ(a.druck_positionen[1], 206 + 6 - 6);
}

TEST_F(Druck, PagesRepeatTitleAndHeadingsAndAlignAmountsRight)
{
    Listbox_inhalt liste{{"Datum", "Wiedhlg.", "Ende", "Posten", "Unter", "Quelle", "Ziel", "Text", "Betrag", " "}, {}};
    // Forty rows are more than the 32 that fit on page one: row 31 starts at 66 + 31 * 10 = 376,
    // row 32 would start at 386, past 380. The numbered texts show on which side of the break a
    // row fell.
    for (int i = 0; i < 40; ++i)
        liste.zeilen.push_back({"01.01.2024", "1M", "", "Miete", "", "Giro", "", QString("Text %1").arg(i), "-5.00 EUR", "x"});
    listbox_ausgabe a;
    Flaeche g;
    a.anzeige = liste;
    a.ueberschrift = "Daueraufträge";
    // The list and the title must be in the object before this call, which takes nothing but the
    // surface.
    a.drucke_daten(g);
    // rows from y = 30 + 36 in steps of 10 while y <= 380: 32 rows on the first page
    EXPECT_EQ(g.seite, 1);
    EXPECT_EQ(g.mit("Daueraufträge").size(), 2u);
    EXPECT_EQ(g.mit("Betrag").size(), 2u);
    EXPECT_EQ(g.mit("Text 31")[0].seite, 0);
    EXPECT_EQ(g.mit("Text 32")[0].seite, 1);
    EXPECT_TRUE(g.mit("x").empty()) << "the blank-headed column is not printed";
    // amount and repetition columns right-aligned: they end at their column's right edge
    const int ende_betrag = 20 + 560;
    const auto betrag = g.mit("-5.00 EUR")[0];
    // Nine characters are 54 units wide, so the amount has to start at 580 - 54 = 526. Checking
    // the right edge holds for amounts of other lengths too.
    EXPECT_EQ(betrag.x + 9 * 6, ende_betrag);
    const auto wied = g.mit("1M")[0];
    // The right edge of column 1 is the left margin, the width of column 0, one gap and its own
    // width. "1M" takes 12 units of it.
    EXPECT_EQ(wied.x + 12, 20 + a.druck_positionen[0] + 6 + a.druck_positionen[1]);
    EXPECT_TRUE(g.mit("Datum")[0].fett);

    // an empty list: one page with title and headings
    Flaeche leer;
    listbox_ausgabe b;
    b.anzeige = {liste.koepfe, {}};
    b.drucke_daten(leer);
    // The page counter starts at 0 and goes up with neue_seite, so 0 stands for a single page and
    // the 1 above for two.
    EXPECT_EQ(leer.seite, 0);
    EXPECT_EQ(leer.mit("Betrag").size(), 1u);

    // a cancelled dialog prints nothing
    listbox_ausgabe::drucker_dienst_setzen([] { return std::unique_ptr<Druckflaeche>(); });
    // The service set here returns a null surface, which drucken_von_daten has to notice before it
    // draws. It stays in place until TearDown clears it.
    EXPECT_FALSE(listbox_ausgabe().drucken_von_daten(liste, "T"));
}

TEST_F(Druck, HeadingsAndShortCellsFitTheirPrintedColumns)
{
    // A standing-order list: "Wiedhlg." over the short repetition column, "unbefristet" in a
    // date column; the text columns give the room.
    Listbox_inhalt liste{{"Datum", "Wiedhlg.", "Ende", "Haushaltsposten", "Unterposten", "Quelle", "Ziel", "Text", "Betrag", " "}, {}};
    liste.zeilen.push_back({"01.01.2024", "1M", "unbefristet", "Miete", "", "Giro", "", "Dauerauftrag", "-5.00 EUR", "x"});
    for (int breite : {600}) {
        listbox_ausgabe a;
        Flaeche g;
        g.breite = breite;
        a.anzeige = liste;
        a.drucke_daten(g);
        // The same gap of one character that the width calculation puts between columns.
        const int gap = 6;
        int x = 20;
        // Stops one short of the headings, since the last, blank one has no printed column.
        for (int j = 0; j + 1 < static_cast<int>(liste.koepfe.size()); ++j) {
            const QString kopf = liste.koepfe[j];
            const int b = a.druck_positionen[static_cast<std::size_t>(j)];
            if (breite == 600) {
                ASSERT_EQ(g.mit(kopf).size(), 1u) << kopf.toStdString();
                // A heading drawn once and no wider than its column cannot run into its neighbour:
                // "Haushaltsposten" needs 15 * 6 = 90, "Wiedhlg." needs 52 although the cell below
                // it takes just 12.
                EXPECT_GE(b, g.text_breite(kopf)) << kopf.toStdString();
                EXPECT_GE(g.mit(kopf)[0].x, x) << kopf.toStdString();
            }
            x += b + gap;
        }
        if (breite == 600) {
            // Cells may be wider than their heading: "unbefristet" takes 66 units under "Ende"
            // with 24, so the heading alone must not set the width.
            EXPECT_GE(a.druck_positionen[2], g.text_breite("unbefristet"));
            EXPECT_GE(a.druck_positionen[8], g.text_breite("-5.00 EUR"));
        }
        // The loop adds a gap after the last column as well. It is taken off again, and the right
        // edge may reach 20 + 560 = 580 at most.
        EXPECT_LE(x - gap, 20 + breite - 40) << "the columns stay within the printable width";
    }
}

// Builds a list with as many cells in each row as there are headings, the blank last column
// included. Month values are z * 100 + m, so row 1, month 2 is "102.5" and no two cells share a
// text; this holds up to 99 months.
Listbox_inhalt summenliste(int monate, int zeilen, bool haus)
{
    Listbox_inhalt l;
    l.koepfe << (haus ? "Posten" : "Konto") << "Wä.";
    if (haus)
        l.koepfe << "Periodensumme";
    for (int m = 1; m <= monate; ++m)
        l.koepfe << QString("Monat%1").arg(m);
    l.koepfe << " ";
    for (int z = 0; z < zeilen; ++z) {
        QStringList r{QString("Konto%1").arg(z), "EUR"};
        // The same period sum in every row, so counting "99.00" on the surface counts the printed
        // rows.
        if (haus)
            r << "99.00";
        for (int m = 1; m <= monate; ++m)
            r << QString("%1.5").arg(z * 100 + m);
        r << "";
        l.zeilen.push_back(r);
    }
    return l;
}

TEST_F(Druck, SumsListOneLineOrTurnedIntoBlocks)
{
    // 600 - 40 = 560 wide: l 110, m 24, s 6, h 78; R = 408, o = 4
    Flaeche g;
    listbox_ausgabe a;
    EXPECT_TRUE(a.stelle_summen_startpunkte_fest(g, 3, 560, 0));
    // 408 holds four pitches of 78 + 6 = 84, that is 336. The remaining 72 go to the first column:
    // 110 + 72 = 182, below the cap of 220.
    EXPECT_EQ(a.druck_positionen, (std::vector<int>{std::min(220, 110 + 408 - 4 * 84), 24, 78, 78}));
    EXPECT_FALSE(a.stelle_summen_startpunkte_fest(g, 4, 560, 0));
    // When the call returns false the list does not fit on one line, and entry 3 then holds the
    // count o = 4 instead of a width.
    EXPECT_EQ(a.druck_positionen[3], 4);

    // one line: values with a decimal comma, right-aligned
    Flaeche eine;
    listbox_ausgabe b;
    b.anzeige = summenliste(2, 3, false);
    b.drucke_summendaten(eine, 0);
    // Row 1, month 1 went in as "101.5"; the exact match with the comma shows that it was
    // rewritten on the way to the surface.
    EXPECT_EQ(eine.mit("101,5").size(), 1u);
    EXPECT_EQ(eine.seite, 0);

    // blocks: every month of every row is printed, a cut block goes on on the next page
    Flaeche block;
    // Half the usual height, so that the blocks of six rows with twelve months cannot all fit on
    // one page and one of them gets cut.
    block.hoehe = 200;
    listbox_ausgabe c;
    c.anzeige = summenliste(12, 6, false);
    c.drucke_summendaten(block, 0);
    // A count of exactly one catches both a month lost at a page break and one printed again after
    // it. In blocks the values keep their decimal point.
    for (int z = 0; z < 6; ++z)
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(block.mit(QString("%1.5").arg(z * 100 + m)).size(), 1u) << z << " " << m;
    EXPECT_GE(block.seite, 1);
    // Account blocks print the words "Konten" and "Währung", although the list itself is headed
    // "Konto" and "Wä.".
    EXPECT_FALSE(block.mit("Konten").empty());
    EXPECT_FALSE(block.mit("Währung").empty());

    // household blocks end with the total line
    Flaeche haus;
    listbox_ausgabe d;
    d.anzeige = summenliste(12, 2, true);
    // The argument 1 selects the household form, matching the list built with the extra sum
    // column; the account lists above pass 0.
    d.drucke_summendaten(haus, 1);
    EXPECT_EQ(haus.mit("Gesamtsumme").size(), 1u);
    EXPECT_EQ(haus.mit("99.00").size(), 2u);
    EXPECT_TRUE(haus.mit("Konten").empty());

    // no rows: no page at all
    Flaeche nichts;
    listbox_ausgabe e;
    e.anzeige = summenliste(12, 0, false);
    e.drucke_summendaten(nichts, 0);
    EXPECT_TRUE(nichts.texte.empty());
}

TEST_F(Druck, PlanningSumsInTwoPassesEndingWithThePlan)
{
    // label 166, currency 56, value 133: W = 560 gives q = 2.5, two months in the first pass
    Listbox_inhalt l;
    l.koepfe << "Konten Jahr" << "Wä.";
    for (int m = 1; m <= 12; ++m)
        l.koepfe << QString("M%1").arg(m);
    l.koepfe << " ";
    for (int jahr : {2025, 2026}) {
        // A year row has just two cells, while an account row has one for each heading. The
        // printing must cope with the short row.
        l.zeilen.push_back({QString::number(jahr), ""});
        for (const char* konto : {"Giro", "Spar"}) {
            QStringList r{konto, "EUR"};
            // Empty cells after February end the plan of 2026. The values are year.month, so month
            // 1 becomes "2025.1" and month 10 "2025.10".
            for (int m = 1; m <= 12; ++m)
                r << (jahr == 2026 && m > 2 ? QString() : QString("%1.%2").arg(jahr).arg(m));
            r << "";
            l.zeilen.push_back(r);
        }
    }
    Flaeche g;
    // High enough for everything to fit on one page, so a heading found twice comes from a second
    // pass or a second year and not from a page break.
    g.hoehe = 2000;
    listbox_ausgabe a;
    a.anzeige = l;
    a.drucke_summen_listbox(g);
    // 2025: months 1-2, then 3-12 for the same rows; 2026 ends with month 2: no second pass
    EXPECT_EQ(g.mit("M1").size(), 2u);
    EXPECT_EQ(g.mit("M2").size(), 2u);
    EXPECT_EQ(g.mit("M3").size(), 1u);
    EXPECT_EQ(g.mit("M12").size(), 1u);
    EXPECT_EQ(g.mit("2025,12").size(), 2u);
    // Both print as "2025,10" with two decimals, for two accounts each, which makes four.
    EXPECT_EQ(g.mit("2025,10").size(), 4u); // 2025.1 and 2025.10
    EXPECT_EQ(g.mit("2026,20").size(), 2u);
    // Twice for 2025, once in each pass, and once for 2026.
    EXPECT_EQ(g.mit("Giro").size(), 3u);
    EXPECT_EQ(g.mit("2025").size(), 2u);
    EXPECT_EQ(g.seite, 0);

    Flaeche leer;
    listbox_ausgabe b;
    b.anzeige = {l.koepfe, {}};
    b.drucke_summen_listbox(leer);
    EXPECT_TRUE(leer.texte.empty());
}

TEST_F(Druck, AWholeQuotientPrintsNoMonthPastTheMargin)
{
    Listbox_inhalt l;
    l.koepfe << "Konten Jahr" << "Wä.";
    for (int m = 1; m <= 4; ++m)
        l.koepfe << QString("M%1").arg(m);
    l.koepfe << " ";
    l.zeilen.push_back({"Giro", "EUR", "1.00", "2.00", "3.00", "4.00", ""});
    // W = 166 + 56 + 2 * 133 makes q = 2 exactly: two months a line
    Flaeche g;
    // The 40 are the two side margins, giving 528 in all and 488 to print on. With no remainder,
    // counting one month too many would put it past the right margin.
    g.breite = 166 + 56 + 2 * 133 + 40;
    listbox_ausgabe a;
    a.anzeige = l;
    a.drucke_summen_listbox(g);
    // Hits come in drawing order, so this is the heading line of the first pass; the headings of
    // later passes lie on another y.
    const int kopf_y = g.mit("Konten Jahr")[0].y;
    int erster_gang = 0;
    for (const auto& t : g.texte)
        if (t.y == kopf_y && t.text.startsWith("M"))
            ++erster_gang;
    EXPECT_EQ(erster_gang, 2);
    for (const auto& t : g.texte)
        if (!t.text.trimmed().isEmpty()) {
            // Texts of blanks are passed over because they leave nothing visible. For the others
            // the right edge may reach 528 - 20 = 508.
            EXPECT_LE(t.x + g.text_breite(t.text), g.breite - 20) << t.text.toStdString();
        }
}

} // namespace
