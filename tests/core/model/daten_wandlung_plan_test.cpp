// Old fixed-width plan records.
#include "core/model/daten_wandlung_plan.h"

#include <QStringList>
#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

using steuerzeichen::k_tab;

// The last value gets a TAB as well, so 13 values give 13 TABs.
QString werte(const QStringList& liste) {
    QString t;
    for (const QString& w : liste)
        t += w + k_tab;
    return t;
}

// Builds a record of 1783 characters. The numbers are hexadecimal (000C is 12), the two rows hold
// 13 values of ten characters, and the first row ends at 330, exactly where the second begins.
QString alter_satz(const QString& name, const QStringList& reihe1, const QStringList& reihe2,
                   QChar einnahme) {
    QString satz(1783, QLatin1Char(' '));
    satz.replace(1, 4, QStringLiteral("0003"));
    satz.replace(5, 4, QStringLiteral("000C"));
    // The name is filled with zeros to 28 characters and cut there, so the replacement never
    // changes the record length.
    satz.replace(9, 28, (name + QString(28, QLatin1Char('0'))).left(28));
    satz.replace(109, 2, QStringLiteral("01"));
    for (int i = 0; i < 13; ++i) {
        satz.replace(200 + 10 * i, 10, reihe1.value(i, QStringLiteral("0000000000")));
        satz.replace(330 + 10 * i, 10, reihe2.value(i, QStringLiteral("0000000000")));
    }
    satz[1782] = einnahme;
    return satz;
}

TEST(AltePlandaten, BeispielDerMiete) {
    // The last two hex digits are the hundredths: 000004B000 splits into 4B0 and 00, which is
    // 1200.00 and becomes +24B000.
    QStringList r1{QStringLiteral("000004B000")};
    for (int i = 0; i < 12; ++i)
        r1 << QStringLiteral("0000006400");
    const QString satz =
        alter_satz(QStringLiteral("Miete"), r1, {"0000001900", "0000000232"}, QLatin1Char('0'));

    QStringList z1{QStringLiteral("+24B000")};
    for (int i = 0; i < 12; ++i)
        z1 << QStringLiteral("+26400");
    // 0000000232 is 2 and hex 32, so 2.50; the eleven values not given come out as a bare 0.
    QStringList z2{QStringLiteral("+21900"), QStringLiteral("+2232")};
    for (int i = 0; i < 11; ++i)
        z2 << QStringLiteral("0");
    const QString erwartet = QStringLiteral("P\t3\t12\tMiete\t1\t0\t") + QChar(7) + werte(z1) + QChar(7) +
                             werte(z2) + QChar(7) + QChar(1);
    EXPECT_EQ(daten_wandlung::wandele_alte_plan_daten_in_neue(satz), erwartet);
}

TEST(AltePlandaten, LeererTextUndGrenzfaelle) {
    const QString nullen = werte(QStringList(13, QStringLiteral("0")));
    // An empty record still yields the full frame with two rows of 13 zeros; the last header field
    // stays empty instead of 0.
    EXPECT_EQ(daten_wandlung::wandele_alte_plan_daten_in_neue(QString()), QStringLiteral("P\t0\t0\t\t0\t\t") +
                                                                              QChar(7) + nullen + QChar(7) +
                                                                              nullen + QChar(7) + QChar(1));

    // Zeros at the end of a name count as filling, so Auto 2000 comes back as Auto 2. In
    // FFFFFFF4DE both parts are negative on their own: F4 is -12 and DE is -34, which gives
    // -12.34.
    const QString auto2000 = daten_wandlung::wandele_alte_plan_daten_in_neue(
        alter_satz(QStringLiteral("Auto 2000"), {"FFFFFFF4DE"}, {"00000000CE"}, QLatin1Char('1')));
    EXPECT_TRUE(auto2000.startsWith(QStringLiteral("P\t3\t12\tAuto 2\t1\t1\t") + QChar(7) + "-2C22\t0\t"));
    EXPECT_TRUE(auto2000.contains(QChar(7) + QStringLiteral("-2032\t0\t")));

    // A name that begins with 0 keeps its filling: 0815 and 24 zeros make up the 28 characters.
    const QString null_vorn = daten_wandlung::wandele_alte_plan_daten_in_neue(
        alter_satz(QStringLiteral("0815"), {}, {}, QLatin1Char('0')));
    EXPECT_TRUE(null_vorn.contains(QStringLiteral("\t0815") + QString(24, QLatin1Char('0')) + k_tab));
}

} // namespace
