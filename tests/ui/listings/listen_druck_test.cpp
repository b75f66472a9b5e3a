// Lists and sums lists printed through Qt into a PDF file, and the fixed-font fallback.
#include "core/app/programmzustand.h"
#include "core/base/konstanten_definitionen.h"
#include "core/listings/listbox_ausgabe.h"
#include "support/meldungen_fake.h"
#include "ui/listings/listen_druck.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Margins, font and print target are global settings, so they are reset before and after each test
// and the print tests do not depend on their order.
struct Listendruck : ::testing::Test {
    QTemporaryDir ordner;
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Konstanten_definitionen::raender_definitionen = {20, 20, 30, 30};
        Konstanten_definitionen::text_font = QStringLiteral("Monaco");
        Konstanten_definitionen::textgroesse = 8;
        listen_druck::einrichten();
    }
    void TearDown() override
    {
        listen_druck::pdf_ziel_setzen(QString());
        // Takes the printer service away again, so that it does not stay set for tests that run
        // later in the same process.
        listbox_ausgabe::drucker_dienst_setzen({});
        programmzustand::zuruecksetzen();
    }
    // Pages of the PDF file, by its page objects.
    static int seiten(const QString& pfad)
    {
        QFile f(pfad);
        // An unreadable file gives -1, which fails both page checks below, where 0 could be taken
        // for a file without pages.
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray b = f.readAll();
        // The character after "/Page" is part of the search because the page tree's own object
        // reads "/Type /Pages" and would be counted as one page too many.
        return static_cast<int>(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page "));
    }
};

TEST_F(Listendruck, AListAndASumsListGoToPdf)
{
    Listbox_inhalt liste{{"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""}, {}};
    // 150 rows are more than a single page takes. The test asks for at least two pages, since the
    // exact number depends on the font in use.
    for (int i = 0; i < 150; ++i)
        liste.zeilen.push_back({"01.03.2024", "Miete", "k.A.", "Giro", "k.A.", QString("Zeile %1").arg(i), "-5.00 EUR", "1"});
    const QString pdf = ordner.filePath("liste.pdf");
    listen_druck::pdf_ziel_setzen(pdf);
    EXPECT_TRUE(listbox_ausgabe().drucken_von_daten(liste, "Buchungen"));
    EXPECT_GE(seiten(pdf), 2);

    // The second row has an empty month, which must not keep the list from printing.
    Listbox_inhalt summen{{"Konto", "Wä.", "Januar", "Februar", "März", " "},
                          {{"Giro", "EUR", "1.50", "2.50", "3.50", ""}, {"Kasse", "EUR", "4.00", "", "6.00", ""}}};
    const QString pdf2 = ordner.filePath("summen.pdf");
    listen_druck::pdf_ziel_setzen(pdf2);
    EXPECT_TRUE(listbox_ausgabe().drucken_von_summendaten(summen, "Summen", Konstanten_definitionen::k_konto));
    EXPECT_EQ(seiten(pdf2), 1);
}

// Margins stored before they were checked, that leave the paper no room: every list print
// says so and prints nothing, where it gave one blank page per row.
TEST_F(Listendruck, StoredMarginsBeyondThePaperPrintNothingAndSaySo)
{
    Meldungen_fake meldungen;
    Listbox_inhalt liste{{"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""}, {}};
    for (int i = 0; i < 7; ++i)
        liste.zeilen.push_back({"01.03.2024", "Miete", "k.A.", "Giro", "k.A.", "Text", "-5.00 EUR", "1"});
    Listbox_inhalt summen{{"Konto", "Wä.", "Januar", " "}, {{"Giro", "EUR", "1.50", ""}}};
    // In each case a single margin is larger than the sheet, once the third and once the first
    // value.
    const std::array<int, 4> zu_gross[] = {{71, 14, 2807, 28}, {850, 14, 28, 28}};
    for (const auto& raender : zu_gross) {
        Konstanten_definitionen::raender_definitionen = raender;
        const QString pdf = ordner.filePath(QStringLiteral("leer%1.pdf").arg(raender[0]));
        listen_druck::pdf_ziel_setzen(pdf);
        // Cleared for each round, so the count of three means one message from each of the three
        // print calls.
        meldungen.dialoge.clear();
        EXPECT_FALSE(listbox_ausgabe().drucken_von_daten(liste, "Buchungen"));
        EXPECT_FALSE(listbox_ausgabe().drucken_von_summendaten(summen, "Summen", Konstanten_definitionen::k_konto));
        EXPECT_FALSE(listbox_ausgabe().summen_listbox_drucken(summen, "Summen"));
        ASSERT_EQ(meldungen.dialoge.size(), 3);
        EXPECT_EQ(meldungen.dialoge.front().text, QString::fromUtf8("Die Ränder lassen auf dem Papier keinen Platz zum Drucken."));
        // Not even an empty file may be left: the margins have to be checked before the printer
        // starts writing.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(Listendruck, AMissingFontFallsBackToTheFixedFont)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath("schrift.pdf"));
    Qt_druckflaeche g(drucker);
    ASSERT_TRUE(g.bereit());
    g.schrift_setzen(QStringLiteral("Keine Schrift dieses Namens"), 8);
    // Shows that widths are measured at all; otherwise the next check could pass with 0 on both
    // sides.
    EXPECT_GT(g.text_breite(QStringLiteral("wwwww")), 0);
    // Only a fixed font gives five narrow letters the same width as five wide ones, so a
    // proportional substitute would fail here.
    EXPECT_EQ(g.text_breite(QStringLiteral("iiiii")), g.text_breite(QStringLiteral("WWWWW")));
    // the printable width is in points: an A4 page less its paper margins
    EXPECT_GT(g.druckbare_breite(), 400);
    // A4 is 595 points wide. The same width in the dots of a high-resolution printer runs into
    // thousands, so the upper bound catches a wrong unit.
    EXPECT_LT(g.druckbare_breite(), 600);
}

} // namespace
