// Exports of list boxes: the tab export with its amount and currency fields, the Atari
// blocks, the sums export, and the export file written whole after the dialog.
#include "core/app/programmzustand.h"
#include "core/base/dateizugriff.h"
#include "core/base/zeichensaetze.h"
#include "core/listings/listbox_ausgabe.h"
#include "support/meldungen_fake.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fake stands in for the dialogs: tests queue file names in it and read back the messages
// shown.
struct Export : ::testing::Test {
    Meldungen_fake meldungen;
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override
    {
        // Takes out the failing write function that the last test puts in. It is global and would
        // otherwise break the file access of later tests.
        dateizugriff::zuruecksetzen();
        programmzustand::zuruecksetzen();
    }
};

// The lines of an export file, its line end removed.
QList<QByteArray> zeilen(const QByteArray& bytes, char ende)
{
    QList<QByteArray> z = bytes.split(ende);
    // A line end after the last line makes split return one empty part more. Just that one is
    // dropped, so an empty line inside the file still counts.
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// Nine headings, with the amount last. The export turns that column into two fields, so a row
// comes out with ten.
const QStringList k_dauer_koepfe{"Datum", "Wiedhlg.", "Ende", "Haushaltsposten", "Unterposten",
                                 "Quellkonto", "Zielkonto", "Text", "Betrag"};

QStringList dauer_zeile(const QString& betrag, const QString& text = "Miete")
{
    // The cells stand in the order of k_dauer_koepfe. Two of them hold "k.A.", the mark for no
    // value.
    return {"01.03.2024", "1M", "k.A.", "Wohnen", "k.A.", "Giro", "Vermieter", text, betrag};
}

TEST_F(Export, TheAmountColumnGivesAmountAndCurrency)
{
    // Of a double sign the first one counts, so "-/+" gives a negative amount and "+/-" a positive
    // one without sign. Amounts get two decimals, -3.456 becoming -3.46. "12,50" has no blank
    // between amount and currency: the amount stays empty and the whole text lands in the currency
    // field.
    const struct {
        QString zelle, betrag, waehrung;
    } faelle[] = {{"-/+12.50 EUR", "-12.50", "EUR"},
                  {"+/-12.50 EUR", "12.50", "EUR"},
                  {"12.5 EUR", "12.50", "EUR"},
                  {"  -3.456 USD ", "-3.46", "USD"},
                  {"12,50", "", "12,50"}};
    for (const auto& f : faelle) {
        const Listbox_inhalt liste{k_dauer_koepfe, {dauer_zeile(f.zelle)}};
        const QList<QByteArray> z = zeilen(listbox_ausgabe::gesamt_export_daten(liste, 0), '\r');
        ASSERT_EQ(z.size(), 2) << f.zelle.toStdString();
        const QList<QByteArray> felder = z[1].split('\t');
        ASSERT_EQ(felder.size(), 11) << f.zelle.toStdString(); // ten fields, each followed by a tab
        EXPECT_EQ(felder[8], f.betrag.toUtf8()) << f.zelle.toStdString();
        EXPECT_EQ(felder[9], f.waehrung.toUtf8()) << f.zelle.toStdString();
        EXPECT_EQ(felder[10], "");
        EXPECT_EQ(felder[2], "") << "k.A. is written empty";
    }
}

TEST_F(Export, HeadingLineEncodingAndLineStructure)
{
    // The cell holds the very characters that separate fields and lines. Written as they are, they
    // would shift the amount into a wrong column or split the row.
    Listbox_inhalt liste{k_dauer_koepfe, {dauer_zeile("5.00 EUR", "Spaß\tmit\r\nTabs"), dauer_zeile("1.00 EUR", "ä")}};
    const QByteArray bytes = listbox_ausgabe::gesamt_export_daten(liste, 0);
    const QList<QByteArray> z = zeilen(bytes, '\r');
    ASSERT_EQ(z.size(), 3);
    // Lines end in a carriage return alone, so a line feed could only come from a cell.
    EXPECT_EQ(bytes.count('\n'), 0);
    // The heading gains a name for the split-off currency and, unlike the rows, does not end with
    // a tab.
    EXPECT_EQ(z[0], zeichensaetze::nach_macroman(k_dauer_koepfe.join(QLatin1Char(0x09)) + QStringLiteral("\tWährung")));
    // control characters in a cell become blanks, so the line keeps its fields
    EXPECT_EQ(z[1].split('\t')[7], zeichensaetze::nach_macroman(u"Spaß mit  Tabs"));
    // 0x8A is "ä" in Mac Roman.
    EXPECT_EQ(z[2].split('\t')[7], QByteArray("\x8a"));

    // five columns or fewer: nothing, not even a dialog
    Listbox_inhalt schmal{{"a", "b", "c", "d", "e"}, {{"1", "2", "3", "4", "5"}}};
    EXPECT_TRUE(listbox_ausgabe::gesamt_export_daten(schmal, 0).isEmpty());
    EXPECT_FALSE(listbox_ausgabe().gesamt_export(schmal, 0));
}

TEST_F(Export, PlanningBalancesAsNumbersWithoutTheBlankColumn)
{
    Listbox_inhalt liste{{"Konten Jahr", "Wä.", "Januar", "Februar", "März", "April", " "},
                         {{" Giro ", "EUR", "1234.5", "", "-/+7", "x", ""}}};
    // Type 5 treats the cells from the third on as numbers: an empty one stays empty, while a text
    // such as "x" becomes 0.00. The name loses its outer blanks.
    const QList<QByteArray> z = zeilen(listbox_ausgabe::gesamt_export_daten(liste, 5), '\r');
    ASSERT_EQ(z.size(), 2);
    // The blank last column is gone, but the tab after "April" stays, in the heading as in the
    // row.
    EXPECT_EQ(z[0], zeichensaetze::nach_macroman(u"Konten Jahr\tWä.\tJanuar\tFebruar\tMärz\tApril\t"));
    EXPECT_EQ(z[1], "Giro\tEUR\t1234.50\t\t-7.00\t0.00\t");

    // type 1 writes the rows in the Atari set, the heading as it is
    liste.zeilen[0][0] = "Bär";
    const QList<QByteArray> atari = zeilen(listbox_ausgabe::gesamt_export_daten(liste, 1), '\r');
    // "ä" is 0x84 in the Atari set and 0x8A in Mac Roman, so this file mixes two encodings. A hex
    // escape swallows every hex digit that follows it; "r" ends it here, but a letter from a to f
    // would not.
    EXPECT_TRUE(atari[1].startsWith("B\x84r\t"));
    EXPECT_TRUE(atari[0].contains("W\x8a."));
}

TEST_F(Export, AtariBlocksOfSixLines)
{
    const QStringList koepfe{"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""};
    // 27 characters just fill the first text line. The second booking has one more, and its "y"
    // moves to the second text line, which stays empty for the first booking.
    const QString t27(27, 'x');
    Listbox_inhalt liste{koepfe,
                         {{"01.03.2024", "Lebensmittelmarkt", "k.A.", "Girokonto Bank", "k.A.", t27, "-12.50 EUR", "1"},
                          {"02.03.2024", "Öl", "k.A.", "Kasse", "k.A.", t27 + "y", "12.50 EUR", "2"}}};
    // Lines end in carriage return and line feed. Splitting at the line feed leaves the carriage
    // return on each line and one empty part at the end: 2 * 6 + 1 = 13.
    const QList<QByteArray> z = listbox_ausgabe::atari_export_daten(liste).split('\n');
    ASSERT_EQ(z.size(), 13);
    // A negative amount is written without its sign and a positive one with a plus. Names in the
    // sixth line are cut to nine characters, so "Lebensmittelmarkt" gives "Lebensmit", and a
    // "k.A." is left out.
    const QList<QByteArray> erwartet{"01.03.2024\r", t27.toLatin1() + '\r', "\r", "12.50\r", "EUR\r",
                                     "Lebensmit Girokonto\r", "02.03.2024\r", t27.toLatin1() + '\r', "y\r",
                                     "+12.50\r", "EUR\r", "\x99l Kasse\r", ""};
    EXPECT_EQ(z, erwartet);
}

TEST_F(Export, SumsExportLeavesOutTheLastColumn)
{
    QStringList koepfe{"Konto", "Wä."};
    QStringList zeile{"Giro", "EUR"};
    // Thirteen value columns with two before and the blank one after make 16. Month m stands at
    // index m + 1, so M13 is field 14, the last one exported.
    for (int m = 1; m <= 13; ++m) {
        koepfe << QString("M%1").arg(m);
        zeile << (m == 1 ? "1234.5" : m == 2 ? "" : m == 3 ? "-7,25" : "3");
    }
    koepfe << " ";
    zeile << "";
    ASSERT_EQ(koepfe.size(), 16);
    // This export ends its lines with a line feed, unlike the tab export.
    const QList<QByteArray> z =
        zeilen(listbox_ausgabe::summen_export_daten({koepfe, {zeile, zeile}}), '\n');
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].split('\t').size(), 15);
    EXPECT_TRUE(z[0].startsWith(zeichensaetze::nach_macroman(u"Konto\tWä.\tM1\t")));
    const QList<QByteArray> felder = z[1].split('\t');
    // Exactly 15 parts mean that no tab follows the last field here.
    ASSERT_EQ(felder.size(), 15);
    EXPECT_EQ(felder[2], "1234.50");
    EXPECT_EQ(felder[3], "");
    // A decimal comma is read as a number in this export and written with a point.
    EXPECT_EQ(felder[4], "-7.25");
    EXPECT_EQ(felder[14], "3.00");
}

TEST_F(Export, TheFileIsReplacedWholeAfterTheDialogOrNotAtAll)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("export.txt");
    const Listbox_inhalt liste{k_dauer_koepfe, {dauer_zeile("1.00 EUR")}};

    // No file name has been queued in the fake, so the dialog yields none and the export has to
    // stop before it creates a file.
    EXPECT_FALSE(listbox_ausgabe().gesamt_export(liste, 0)); // cancelled
    EXPECT_FALSE(QFile::exists(pfad));

    {
        // Old content that differs from the export, so the comparison below fails if the file is
        // kept or merely added to. The braces close it before the export writes.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // the dialog has asked about replacing: an existing file is no error
    meldungen.dateinamen.push_back(pfad);
    EXPECT_TRUE(listbox_ausgabe().gesamt_export(liste, 0));
    // The object is used again further down, which needs the close after each reading.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_EQ(bytes, listbox_ausgabe::gesamt_export_daten(liste, 0));

    // Acts like a full disk: -1 with errno set, as the system call reports it. From here on every
    // write through dateizugriff fails, whichever export asks.
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long {
        errno = ENOSPC;
        return -1;
    };
    // Runs the tab, Atari and sums export in turn. Each must return false, show exactly one
    // message and leave the file with the bytes of the first, successful export.
    for (int art = 0; art < 3; ++art) {
        meldungen.dateinamen.push_back(pfad);
        // Messages add up over the rounds, so the count is taken anew before each call.
        const int vorher = static_cast<int>(meldungen.dialoge.size());
        listbox_ausgabe a;
        const bool ok = art == 0 ? a.gesamt_export(liste, 0) : art == 1 ? a.atari_export(liste) : a.summen_export(liste);
        EXPECT_FALSE(ok) << art;
        ASSERT_EQ(meldungen.dialoge.size(), vorher + 1) << art;
        EXPECT_TRUE(meldungen.dialoge.last().text.startsWith("Die Exportdatei konnte nicht geschrieben werden"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes) << art;
        f.close();
    }
}

} // namespace
