// Reading an import file of unknown layout: separators, character set and the splitter.
#include "support/testumgebung.h"
#include "core/import/dateizerlegung.h"

#include "core/app/programmzustand.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Dateizerlegung;

// A file that cannot be opened gives an empty array, so a missing file shows up in the callers'
// record counts and not here.
QByteArray datei(const char* name)
{
    QFile f(testumgebung::daten(u"/importdateien/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Dateianalyse, SeparatorsByContentAndExtension)
{
    // The fields satz, feld and computer are the expected record separator, field separator and
    // character set number.
    struct Fall {
        const char* text;
        const char* pfad;
        const char* satz;
        const char* feld;
        int computer;
    };
    // Counting decides for CSV: "a;b;c\nd,e" has two ";" against one "," and gives ";". In the
    // first row a lone CR comes before the CR LF, and CR LF still wins.
    const Fall faelle[] = {
        {"a;b\rc;d\r\ne", "/x/umsatz.CSV", "\r\n", ";", 1},   // CR LF anywhere: a PC file
        {"a;b\nc,d\n", "/x/umsatz.csv", "\n", ",", 0},        // a tie between ";" and "," gives ","
        {"a;b;c\nd,e", "/x/umsatz.csv", "\n", ";", 0},
        {"a,b,c", "/x/auszug.txt", "\r", "\t", 0},            // TXT: TAB without counting, no break: CR
        {"a,b\ta:b", "/x/auszug.dat", "\r", "\t", 0},         // a tie goes to TAB
        {"a;b;c,d", "/x/daten.csv.bak", "\r", ";", 0},        // extension BAK: counted
        {"a:b:c\rd", "/x/datei", "\r", ":", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const Analyse a = analysiere(QString::fromLatin1(f.text), QString::fromLatin1(f.pfad));
        EXPECT_EQ(a.satz_trenner, QString::fromLatin1(f.satz));
        EXPECT_EQ(a.feld_trenner, QString::fromLatin1(f.feld));
        EXPECT_EQ(a.computer, f.computer);
    }
    // Only the part after the last dot counts, in capitals. The eight-letter "langname" yields
    // nothing, and the dot in the folder name "a.b" is not mistaken for the start of an extension.
    EXPECT_EQ(erweiterung(QStringLiteral("/a/daten.csv.bak")), QStringLiteral("BAK"));
    EXPECT_EQ(erweiterung(QStringLiteral("/a.b/datei.langname")), QString());
}

TEST(Dateianalyse, QuotedFieldsKeepTheirSeparatorsAndLineEnds)
{
    // The third record holds a CR inside quotes, which must not end it, and doubled quotes, which
    // stand for one. A splitter that cut at each separator without regard to quotes would find
    // more records and more fields.
    const Zerlegung z = zerlege(QStringLiteral("1;\"a;b\";2\r\"a;b\";1\r1;\"x\ry\";\"sagt \"\"hi\"\"\"\r"),
                                QStringLiteral("\r"), QStringLiteral(";"));
    ASSERT_EQ(z.felder.size(), 4u);  // the final record separator leaves an empty last record
    EXPECT_EQ(z.felder[0], (QStringList{"1", "a;b", "2"}));
    EXPECT_EQ(z.felder[1], (QStringList{"a;b", "1"}));
    EXPECT_EQ(z.felder[2], (QStringList{"1", "x\ry", "sagt \"hi\""}));
    EXPECT_TRUE(z.felder[3].isEmpty());
    // The raw record keeps its quotes and the doubled ones; only the fields are unwrapped.
    EXPECT_EQ(z.saetze[2], QStringLiteral("1;\"x\ry\";\"sagt \"\"hi\"\"\""));
    // The widest record sets the column count; the four records have 3, 2, 3 and 0 fields.
    EXPECT_EQ(z.spalten_zahl, 3);

    // With a comma as separator, the quotes are all that keeps the amount "12,50" in one field.
    const Zerlegung komma = zerlege(QStringLiteral("01.02.2024,\"12,50\",EUR"), QStringLiteral("\r"),
                                    QStringLiteral(","));
    EXPECT_EQ(komma.felder[0], (QStringList{"01.02.2024", "12,50", "EUR"}));
    // With TAB the quotes stay; an empty field between two separators; an unclosed quote.
    EXPECT_EQ(zerlege(QStringLiteral("\"a\"\t\tb"), QStringLiteral("\r"), QStringLiteral("\t")).felder[0],
              (QStringList{"\"a\"", "", "b"}));
    // A quote that is never closed counts as an ordinary character: it stays in the field, and the
    // ";" after it separates as usual.
    EXPECT_EQ(zerlege(QStringLiteral("\"a;b"), QStringLiteral("\r"), QStringLiteral(";")).felder[0],
              (QStringList{"\"a", "b"}));
    // Empty text gives no record at all, unlike the empty record that follows a final separator.
    EXPECT_TRUE(zerlege(QString(), QStringLiteral("\r"), QStringLiteral(";")).saetze.isEmpty());
}

TEST(Dateianalyse, AtMostSixtyFourColumns)
{
    QStringList felder;
    for (int i = 1; i <= 70; ++i)
        felder << QString::number(i);
    // The cap applies to the column count and not to the record, so a loop bounded by
    // felder[0].size() runs past spalten_zahl: 70 against 64.
    const Zerlegung z = zerlege(felder.join(QLatin1Char(';')), QStringLiteral("\r"), QStringLiteral(";"));
    EXPECT_EQ(z.spalten_zahl, 64);
    EXPECT_EQ(z.felder[0].size(), 70);  // the record keeps them all
}

TEST(Dateianalyse, BankStatementsInTheirCharacterSets)
{
    struct Fall {
        const char* name;
        int computer;
    };
    for (const Fall f : {Fall{"auszug_1252.csv", 1}, Fall{"auszug_bom.csv", 0}}) {
        SCOPED_TRACE(f.name);
        const QByteArray bytes = datei(f.name);
        const QString pfad = QString::fromLatin1(f.name);
        // Decoding with 0 is enough to find the separators; umlauts only come out right in the
        // second decoding, with the detected value.
        const Analyse a = analysiere(dekodiere(bytes, 0), pfad);
        EXPECT_EQ(a.computer, f.computer);
        EXPECT_EQ(a.feld_trenner, QStringLiteral(";"));
        const Zerlegung z = zerlege(dekodiere(bytes, a.computer), a.satz_trenner, a.feld_trenner);
        ASSERT_EQ(z.felder.size(), 5u);
        EXPECT_EQ(z.felder[0].value(0), QStringLiteral("Buchungstag"));  // no byte order mark
        EXPECT_EQ(z.felder[0].value(3), QStringLiteral("Währung"));
        // The text contains the field separator, so this row also covers a quoted field in a real
        // file.
        EXPECT_EQ(z.felder[1], (QStringList{"01.02.2024", "Miete; Februar", "-750,00", "EUR"}));
        // Only the beginning and end of this text are checked; the umlauts in both show that the
        // character set was right.
        EXPECT_TRUE(z.felder[2].value(1).startsWith(QStringLiteral("Bäckerei Müller")));
        EXPECT_TRUE(z.felder[2].value(1).endsWith(QStringLiteral("Filiale Süd")));
        EXPECT_EQ(z.felder[3].value(2), QStringLiteral("2.345,67"));
    }
    const QByteArray mac = datei("kasse_mac.txt");
    // The extension TXT fixes TAB as separator without counting, so the comma in "-3,20" cannot
    // split the amount.
    const Analyse a = analysiere(dekodiere(mac, 0), QStringLiteral("kasse_mac.txt"));
    const Zerlegung z = zerlege(dekodiere(mac, a.computer), a.satz_trenner, a.feld_trenner);
    ASSERT_EQ(z.felder.size(), 2u);
    EXPECT_EQ(z.felder[0], (QStringList{"31.12.2023", "Bäcker", "-3,20"}));
    EXPECT_EQ(z.felder[1].value(1), QStringLiteral("Öl & Gas"));
}

} // namespace
