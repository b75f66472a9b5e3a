// The compact booking record: four amounts and codes in place, equal codes stored once, and
// the rarely used texts empty until set.
#include "core/model/index_datum.h"

#include <gtest/gtest.h>

namespace {

TEST(Buchungssatz, EqualCurrencyCodesShareOneStoredText)
{
    index_datum a;
    index_datum b;
    a.waehrung[0] = QString::fromLatin1("EUR");
    b.waehrung[2] = QStringLiteral("E") + QStringLiteral("UR");
    a.waehrung[1] = QStringLiteral("eur");
    EXPECT_EQ(&a.waehrung.at(0), &b.waehrung.at(2));
    EXPECT_EQ(a.waehrung.value(0), QStringLiteral("EUR"));
    EXPECT_EQ(a.waehrung.value(1), QStringLiteral("eur"));
    EXPECT_TRUE(a.waehrung[3].isEmpty());
    EXPECT_EQ(a.waehrung.value(4), QString());
    b.waehrung[2] = QString();
    EXPECT_TRUE(b.waehrung[2].isEmpty());
    a.waehrung = QStringList{QStringLiteral("USD"), QStringLiteral("CHF")};
    EXPECT_EQ(QStringList(a.waehrung.begin(), a.waehrung.end()),
              (QStringList{QStringLiteral("USD"), QStringLiteral("CHF"), QString(), QString()}));
}

TEST(Buchungssatz, RarelyUsedTextsAreEmptyUntilSetAndCopiedWhole)
{
    index_datum a;
    EXPECT_TRUE(a.e_aktien_daten.isEmpty());
    EXPECT_EQ(a.e_auto_daten, QString());
    a.e_aktien_daten = QStringLiteral("12\x07" "3");
    a.steuer_index = QStringLiteral("0F");
    index_datum kopie = a;
    a.e_aktien_daten.clear();
    EXPECT_TRUE(a.e_aktien_daten.isEmpty());
    EXPECT_EQ(kopie.e_aktien_daten, QStringLiteral("12\x07" "3"));
    EXPECT_EQ(kopie.steuer_index, QStringLiteral("0F"));
    kopie.steuer_index = QString();
    EXPECT_TRUE(kopie.steuer_index.isEmpty());
}

} // namespace
