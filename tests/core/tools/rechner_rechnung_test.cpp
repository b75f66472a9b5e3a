// The desk calculator's arithmetic through a small recording view.
#include "core/tools/rechner_rechnung.h"

#include <gtest/gtest.h>

namespace {

// Drives Rechner_rechnung through a view that keeps the display and the memory line as plain
// strings for the tests to read. Offen opens a calculator and its tippe turns a script of keys
// into calls, which change the calculator's state and write back to the view. The fixture holds
// one such calculator for tests of several steps, while the table of key sequences opens a new one
// for each row.
struct Ansicht : Rechner_ansicht {
    QString anzeige_;
    QString memory_;
    QString stellen = QStringLiteral("2");
    bool befehl = false;
    int geschlossen = 0;
    QString ziffer_text(int i) const override { return i == 10 ? QStringLiteral(".") : QString::number(i); }
    QString anzeige() const override { return anzeige_; }
    void anzeige_setzen(const QString& t) override { anzeige_ = t; }
    void memory_setzen(const QString& t) override { memory_ = t; }
    QString nachkommastellen_text() const override { return stellen; }
    void fokus_abgeben() override {}
    void schliessen() override { ++geschlossen; }
    bool befehlstaste() const override { return befehl; }
};

// A freshly opened calculator: memory line, decimals step, empty display.
struct Offen {
    // Declared before r, since members are built in this order and r is handed the view.
    Ansicht a;
    Rechner_rechnung r{a};
    Offen()
    {
        r.memory_Open();
        r.nachkommastellen_Change();
        // Cleared last, because the decimals step can render a value into the display.
        a.anzeige_.clear();
    }
    // Keys separated by blanks; "=" computes, digits, "." and operator texts as keyed.
    void tippe(const QString& folge)
    {
        // A number of several digits goes through taste as keyboard input, a single digit through
        // ziffer_gedrueckt as a button, so both ways of entry are used. "+-" is longer than one
        // character too, but does not start with a digit and reaches operator_taste.
        for (const QString& t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (t == QLatin1String("="))
                r.berechnung(true);
            else if (t.size() > 1 && t.at(0).isDigit())
                for (QChar c : t)
                    r.taste(QString(c), false);
            else if (t == QLatin1String("."))
                r.ziffer_gedrueckt(10);
            else if (t.size() == 1 && t.at(0).isDigit())
                r.ziffer_gedrueckt(t.toInt());
            else
                r.operator_taste(t);
        }
    }
};

struct Rechner : ::testing::Test, Offen {};

TEST_F(Rechner, KeySequencesGiveTheirDisplay)
{
    // Multiplication binds tighter, so a sum can wait while a product grows: "2 + 3 x 4 x" shows
    // the product 12, and "5 =" then gives 2 + 60 = 62. An operator sets the entry to 0, hence "2
    // x =" gives 0 and "2 + =" gives 2. Typed digits stand as keyed until something is computed,
    // and those beyond the limit are dropped.
    const std::pair<const char*, const char*> faelle[] = {
        {"2 + 3 x 4 =", "14.00"},
        {"2 x 3 + 4 =", "10.00"},
        {"10 - 2 x 3 =", "4.00"},
        {"2 + 3 x 4 x", "12.00"},
        {"2 + 3 x 4 x 5 =", "62.00"},
        {"2 + 3 x 4 : 2 -", "8.00"},
        {"2 + 3 x 4 : 2 - 1 =", "7.00"},
        {"2 +", ""},
        {"2 + 3 +", "5.00"},
        {"2 + + 3 =", "5.00"},
        {"2 x =", "0.00"},
        {"2 + =", "2.00"},
        {"200 x 15 %", "30.00"},
        {"10 + 200 x 15 %", "30.00"},
        {"10 + 200 x 15 % =", "40.00"},
        {"200 + 15 %", "15"},
        // "=" with no pending operator keeps the entry.
        {"5 =", "5.00"},
        {"2 + 3 = 7 =", "7.00"},
        {"2 + 3 = =", "5.00"},
        {"12345678901", "1234567890"},
        {"1 . 23456789012345", "1.23456789012"},
        {"0 0 5", "005"},
        {"1 . 5 .", "1.5"},
        {"2 + 3 = . 5 .", ".5"},
        {"+- 5", "-5"},
        {"+- +-", ""},
        {"2 + 3 = +-", "-5.00"},
        {"+- 1 x 5 =", "-5.00"},
    };
    for (const auto& [folge, anzeige] : faelle) {
        SCOPED_TRACE(folge);
        // A new calculator for each row, so that no pending operator or entry is carried over.
        Offen neu;
        neu.tippe(QString::fromLatin1(folge));
        EXPECT_EQ(neu.a.anzeige_, QString::fromLatin1(anzeige));
    }
}

TEST_F(Rechner, TheEntryHoldsItsValue)
{
    // The display shows "005" while typing, but the value behind it is 5, so the sum is 6.
    tippe(QStringLiteral("0 0 5 + 1 ="));
    EXPECT_EQ(a.anzeige_, QStringLiteral("6.00"));
    tippe(QStringLiteral("+- MIN MR"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("-6.00"));
}

TEST_F(Rechner, MemoryKeysAndTheMemoryLine)
{
    // The value is padded on the left to 14 characters: 10 blanks and "0.00" here, 8 blanks and
    // "1.5000" further down. A longer value is not cut.
    EXPECT_EQ(a.memory_, QStringLiteral("MEM=") + QString(10, QLatin1Char(' ')) + QStringLiteral("0.00"));
    // The second "+" shows the intermediate sum, and MIN stores that 5.
    tippe(QStringLiteral("2 + 3 + MIN"));
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("5.00"));
    tippe(QStringLiteral("M+")); // the entry was set to 0 by the operator
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("5.00"));
    // 5 - 4 = 1. CL then resets the display but leaves the memory as it is.
    tippe(QStringLiteral("4 M- CL"));
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("1.00"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("0.00"));
    // The digit replaces the recalled value; it is not appended to it.
    tippe(QStringLiteral("MR 7"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("7"));
    tippe(QStringLiteral("MCL"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("7"));
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("0.00"));

    tippe(QStringLiteral("CL 1 . 5 MIN"));
    a.stellen = QStringLiteral("4");
    // The view only holds the new text; this call makes the calculator read it and render the
    // memory line again.
    r.nachkommastellen_Change();
    EXPECT_EQ(a.memory_, QStringLiteral("MEM=") + QString(8, QLatin1Char(' ')) + QStringLiteral("1.5000"));
    // A long value keeps its sign and its leading digits.
    tippe(QStringLiteral("CL 12345678 x 1000000 = +- MIN"));
    EXPECT_EQ(a.memory_, QStringLiteral("MEM=-12345678000000.0000"));
}

TEST_F(Rechner, DecimalsStepRendersAgain)
{
    tippe(QStringLiteral("2 . 5 ="));
    a.stellen = QStringLiteral("3");
    r.nachkommastellen_Change();
    EXPECT_EQ(a.anzeige_, QStringLiteral("2.500"));
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("0.000"));
    a.stellen = QStringLiteral("4");
    r.nachkommastellen_Change();
    // With four decimals the entry takes 8 digits, with two it took 10 in the table above.
    tippe(QStringLiteral("CL 123456789"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("12345678"));
}

TEST_F(Rechner, DivisionByZeroShowsFehlerAndBlocksTheMemory)
{
    // The memory gets a 5 first, so that the blocked memory keys below would show up as a changed
    // value.
    tippe(QStringLiteral("5 MIN 5 : 0 ="));
    EXPECT_EQ(a.anzeige_, QStringLiteral("Fehler"));
    EXPECT_TRUE(r.fehler());
    EXPECT_FALSE(r.angezeigter_wert().has_value());
    tippe(QStringLiteral("MIN M+ M- +-"));
    EXPECT_EQ(a.memory_.mid(4).trimmed(), QStringLiteral("5.00"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("Fehler"));
    tippe(QStringLiteral("0 : 0 +"));
    EXPECT_EQ(a.anzeige_, QStringLiteral("Fehler"));
    // A digit starts a new entry and ends the error state; further down CL ends it too.
    tippe(QStringLiteral("3"));
    EXPECT_FALSE(r.fehler());
    EXPECT_EQ(r.angezeigter_wert(), 3.0);
    tippe(QStringLiteral("CL 1 : 0 = CL"));
    EXPECT_FALSE(r.fehler());
}

TEST_F(Rechner, KeyTable)
{
    struct Fall {
        const char* taste;
        bool anzeigefeld;
        bool verbraucht;
    };
    // The rows run in order on one calculator, so the 7 of the first row is still there when "="
    // renders it as "7.00". "=" is consumed only when the key does not come from the display
    // field.
    const Fall faelle[] = {{"7", false, false}, {",", true, false},  {"=", true, false},
                           {"=", false, true},  {"\r", false, true}, {"W", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste);
        EXPECT_EQ(r.taste(QString::fromLatin1(f.taste), f.anzeigefeld), f.verbraucht);
    }
    EXPECT_EQ(a.anzeige_, QStringLiteral("7.00"));
    tippe(QStringLiteral("CL 6"));
    // "*" and "/" stand for "x" and ":", and they take effect although the call returns false: 6 x
    // 2 : 4 = 3.
    EXPECT_FALSE(r.taste(QStringLiteral("*"), false));
    r.taste(QStringLiteral("2"), false);
    EXPECT_FALSE(r.taste(QStringLiteral("/"), true));
    r.taste(QStringLiteral("4"), false);
    r.taste(QStringLiteral("="), false);
    EXPECT_EQ(a.anzeige_, QStringLiteral("3.00"));
    EXPECT_EQ(a.geschlossen, 0);
    // Without the command key "W" closed nothing; with it, both cases of the letter close,
    // wherever the focus is.
    a.befehl = true;
    r.taste(QStringLiteral("w"), true);
    r.taste(QStringLiteral("W"), false);
    EXPECT_EQ(a.geschlossen, 2);
}

TEST(Rechner_uebergabe, TextKeepsTheSignAndUsesTheSeparator)
{
    // Two decimals are written and no thousands separator.
    EXPECT_EQ(rechner_uebergabe_text(1234.5, QLatin1Char(',')), QStringLiteral("1234,50"));
    EXPECT_EQ(rechner_uebergabe_text(-5, QLatin1Char(',')), QStringLiteral("-5,00"));
    EXPECT_EQ(rechner_uebergabe_text(0, QLatin1Char('.')), QStringLiteral("0.00"));
}

} // namespace
