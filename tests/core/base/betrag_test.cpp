/*
 * Checks how a typed amount becomes a text with a decimal point and a fixed number of places, or
 * the error number if it is refused. A table covers the accepted and refused spellings, and a
 * second test reads results back as numbers, because some of them look unusual. The last two tests
 * cover the replaceable error number and the size limit for amounts that go into sums.
 */
#include "core/base/dienstprogramme_betrag.h"

#include "core/base/texte.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// One call of betrags_test with its expected text; a refused input expects "M002".
struct Betrag {
    const char* eingabe;
    int dezimalen;
    int modus;
    const char* ergebnis;
};

// Missing places are filled with zeros. Modus 3 removes grouping marks if both kinds occur, the
// last kind being the decimal mark: "1.234,56" and "1,234.56" both give "1234.56". Modus 0 and 5
// refuse the first of these.
const Betrag k_betraege[] = {
    {"12", 2, 0, "12.00"},
    {"  12,5 \t", 2, 0, "12.50"},
    {",5", 2, 0, "0.50"},
    {"12,", 2, 0, "12.00"},
    {".", 2, 0, "0.00"},
    {"-12,5", 2, 0, "-12.50"},
    {"-,5", 2, 0, "-.50"},
    {"-", 2, 0, "-.00"},
    {"12", 0, 0, "12."},
    {"12,5", 0, 0, "M002"},
    {"12.345", 2, 0, "M002"},  // too many places: refused, not rounded
    {"12.345", 3, 3, "12.345"},
    {"12.3456", 5, 0, "12.34560"},
    {"1.234,56", 2, 3, "1234.56"},
    {"1,234.56", 2, 3, "1234.56"},
    {"-1.234.567,8", 2, 3, "-1234567.80"},
    {"1.234,56", 2, 0, "M002"}, // two decimal marks
    {"1.234,56", 2, 5, "M002"},
    {"1.234.567", 2, 3, "M002"}, // one kind of mark only: nothing removed
    {"1 234", 2, 3, "M002"},
    {"+12", 2, 0, "M002"},
    {"1-2", 2, 0, "M002"},
    {"--1", 2, 0, "M002"},
    {"12€", 2, 0, "M002"},
    {"1'234", 2, 0, "M002"},
    {"12a", 2, 0, "M002"},
    {"", 2, 0, "M002"},
    {"   ", 2, 0, "M002"},
    {"007", 2, 0, "007.00"},
    {"1,5", 1, 0, "1.5"},
};

TEST(Betragstest, Tabelle) {
    for (const Betrag& b : k_betraege) {
        EXPECT_EQ(Dienstprogramme::betrags_test(QString::fromUtf8(b.eingabe), b.dezimalen, b.modus),
                  QString::fromUtf8(b.ergebnis))
            << '"' << b.eingabe << "\" " << b.dezimalen << " " << b.modus;
    }
}

TEST(Betragstest, ErgebnisLiestSichMitDerCZahlenumwandlung) {
    // Results such as "-.50" and "-.00" lack a digit before the point and must still convert.
    const std::pair<const char*, double> faelle[] = {{"-,5", -0.5}, {"12", 12.0}, {"-", 0.0}, {"1.234,56", 1234.56}};
    for (const auto& [eingabe, wert] : faelle) {
        const QString t = Dienstprogramme::betrags_test(QString::fromUtf8(eingabe), 2, 3);
        bool ok = false;
        EXPECT_DOUBLE_EQ(QLocale::c().toDouble(t, &ok), wert) << qPrintable(t);
        EXPECT_TRUE(ok) << qPrintable(t);
    }
    bool ok = false;
    // With no places the result is "12.", ending in the point.
    EXPECT_DOUBLE_EQ(QLocale::c().toDouble(Dienstprogramme::betrags_test(QStringLiteral("12"), 0, 0), &ok), 12.0);
    EXPECT_TRUE(ok);
}

TEST(Betragstest, FehlernummerUeberDenTextschluessel) {
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.fehler_nr_betrag"), QStringLiteral("MX02"));
    EXPECT_EQ(Dienstprogramme::betrags_test(QStringLiteral("x"), 2, 0), QStringLiteral("MX02"));
    // Translations are global; without this call "MX02" would reach later tests too.
    texte::alle_uebersetzungen_loeschen();
    EXPECT_EQ(Dienstprogramme::betrags_test(QStringLiteral("x"), 2, 0), QStringLiteral("M002"));
}

TEST(Betragstest, NurBetraegeDieDieSummenCentgenauTragen) {
    // The limit lies at ten digits before the point, whatever the sign; leading zeros do not
    // count.
    const std::pair<const char*, bool> faelle[] = {
        {"9999999999.99", true}, {"-9999999999.99", true}, {"0009999999999.99", true}, {"0.50", true},
        {"10000000000.00", false}, {"-99999999999.99", false}, {"12345678901234567890.00", false}};
    for (const auto& [betrag, summierbar] : faelle)
        EXPECT_EQ(Dienstprogramme::betrag_summierbar(QString::fromLatin1(betrag)), summierbar) << betrag;
}

} // namespace
