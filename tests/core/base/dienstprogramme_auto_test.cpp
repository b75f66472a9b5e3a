// The car data text of a fuel booking.
#include "core/base/dienstprogramme_auto.h"
#include "core/app/programmzustand.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The German locale makes the comma the decimal sign and the dot the thousands sign, so 12.345,6
// reads as 12345.6.
struct Autodaten : ::testing::Test {
    void SetUp() override {
        programmzustand::zuruecksetzen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Character 7 closes each field, including the last, so four fields carry four of them.
QString felder(std::initializer_list<const char*> f) {
    QString t;
    for (const char* s : f) t += QString::fromUtf8(s) + QChar(7);
    return t;
}

// The first number is written with two decimals and the third with three, always with a dot.
TEST_F(Autodaten, VierFelderJeMitChr7) {
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(QStringLiteral("12.345,6"), 0, QStringLiteral("45,3"), 0, true),
              felder({"12345.60", "0", "45.300", "0"}));
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(QStringLiteral("100"), 1, QStringLiteral("10"), 1, true),
              felder({"100.00", "1", "10.000", "1"}));
}

// An empty number or one with four decimals becomes M002 in its own field; the other fields are
// still written, and -1 passes through unchanged.
TEST_F(Autodaten, AbgelehnteZahlenStehenAlsFehlernummerImText) {
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(QString(), -1, QStringLiteral("45,3"), 0, true),
              felder({"M002", "-1", "45.300", "0"}));
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(QStringLiteral("12"), 0, QStringLiteral("45,1234"), 0, true),
              felder({"12.00", "0", "M002", "0"}));
}

// With the last argument false the result is empty, although both numbers are valid.
TEST_F(Autodaten, OhneTankbuchungLeer) {
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(QStringLiteral("12"), 0, QStringLiteral("4"), 0, false),
              QString());
}

} // namespace
