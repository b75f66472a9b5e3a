// The currency calculator's rows and conversion.
#include "core/tools/waehrungs_rechnung.h"

#include "support/waehrungs_fixture.h"

namespace {

using waehrungs_fixture::neue_waehrung;

// Checks the rows offered by the currency calculator and the conversion between two currency
// codes. SetUp extends the fixture's three currencies by two with awkward symbols and one with a
// fixed rate. The awkward symbols show that a row has to be identified by its code, because the
// shown text is neither unique nor easy to split at "-".
struct Waehrungsrechnung : waehrungs_fixture::Test {
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // The whole rate table gets one value, so the result does not depend on which entry the
        // conversion picks.
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 1.25);
        waehrung(1).land = QStringLiteral("USA");
        // A second currency with the symbol "$", and one whose symbol holds "-".
        neue_waehrung(QStringLiteral("CAD"), QStringLiteral("$"), 0, 1.5, {2024});
        // Index 3 follows from the order of creation: drei_waehrungen fills 0 to 2, then come CAD
        // and XBT. Another currency added in between would shift the indices.
        std::fill(waehrung(3).kurs[0].kurse.begin(), waehrung(3).kurs[0].kurse.end(), 1.5);
        neue_waehrung(QStringLiteral("XBT"), QStringLiteral("B-t"), 0, 2.0, {2024});
        std::fill(waehrung(4).kurs[0].kurse.begin(), waehrung(4).kurs[0].kurse.end(), 2.0);
        neue_waehrung(QStringLiteral("ALT"), QStringLiteral("a"), 2, 7.0);
    }
};

TEST_F(Waehrungsrechnung, RowsCarryTheirCodes)
{
    const auto z = waehrungs_rechnung::waehrungs_zeilen();
    ASSERT_EQ(z.start_eurowaehrungen, 5); // the fixed-rate currency has no row
    // Five currencies, one separator at index 5 and 15 euro currencies from index 6 on.
    ASSERT_EQ(z.zeilen.size(), 5 + 1 + 15);
    EXPECT_EQ(z.zeilen.at(1).text, QStringLiteral("$ - USA"));
    EXPECT_EQ(z.zeilen.at(3).code, QStringLiteral("CAD"));
    EXPECT_TRUE(z.zeilen.at(5).trenner);
    EXPECT_EQ(z.zeilen.at(7).text, QStringLiteral(" DM  -  D "));
    EXPECT_EQ(z.zeilen.at(7).code, QStringLiteral("DM"));

    // With a home currency other than the euro, the separator and the euro currencies drop out.
    Felder_dim::e_landes_waehrung = QStringLiteral("USD");
    const auto ohne_euro = waehrungs_rechnung::waehrungs_zeilen();
    EXPECT_EQ(ohne_euro.zeilen.size(), 5);
}

TEST_F(Waehrungsrechnung, Conversion)
{
    struct Fall {
        const char* betrag;
        const char* von;
        const char* nach;
        const char* text;
        const char* fehler;
    };
    // A dot groups thousands and a comma starts the decimals: "1.234,56" is 1234.56, times 1.25
    // gives 1543.20. DM goes by its fixed euro rate, 100 / 1.95583 = 51.13. An amount that cannot
    // be read gives "0.00" along with the message number, so the text alone does not show the
    // failure.
    const Fall faelle[] = {
        {"100", "DM", "EUR", "51.13", ""},
        {"12,5", "EUR", "EUR", "12.50", ""},
        {"-5", "EUR", "EUR", "-5.00", ""},
        {"100", "EUR", "USD", "125.00", ""},
        {"100", "EUR", "CAD", "150.00", ""}, // same symbol as USD, own rate
        {"100", "EUR", "XBT", "200.00", ""}, // a symbol holding "-"
        {"1.234,56", "EUR", "USD", "1543.20", ""},
        {"1.234.56", "EUR", "USD", "0.00", "M002"},
        {"1,234", "EUR", "USD", "0.00", "M002"},
        {"", "EUR", "USD", "0.00", "M002"},
        {"5-", "EUR", "USD", "0.00", "M002"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.betrag);
        const auto e = waehrungs_rechnung::berechne_waehrung(QString::fromLatin1(f.betrag), QString::fromLatin1(f.von),
                                                             QString::fromLatin1(f.nach));
        EXPECT_EQ(e.text, QString::fromLatin1(f.text));
        EXPECT_EQ(e.fehler_nr, QString::fromLatin1(f.fehler));
    }
}

} // namespace
