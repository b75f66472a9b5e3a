// Booking records made in one reserved range.
#include "core/model/buchungsspeicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Buchungsspeicher, DatensaetzeUeberlebenDenSpeicherUndSeineSchaetzung) {
    std::vector<std::shared_ptr<index_datum>> datensaetze;
    std::weak_ptr<index_datum> erster;
    {
        // Room for 3 expected; the others come from further ranges.
        const buchungsspeicher::Speicher speicher(3);
        for (int i = 0; i < 5000; ++i) {
            auto d = speicher.neu();
            d->datum = 20240101 + i;
            d->e_text = QString::number(i);
            datensaetze.push_back(std::move(d));
        }
        erster = datensaetze.front();
    }
    for (int i = 0; i < 5000; ++i) {
        const index_datum& d = *datensaetze[static_cast<std::size_t>(i)];
        ASSERT_EQ(d.datum, 20240101 + i);
        ASSERT_EQ(d.e_text, QString::number(i));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&d) % alignof(index_datum), 0u);
    }
    // A copy of a handle keeps its record; the last handle ends it.
    const std::shared_ptr<index_datum> kopie = datensaetze[4999];
    datensaetze.clear();
    EXPECT_TRUE(erster.expired());
    EXPECT_EQ(kopie->e_text, QStringLiteral("4999"));
}

// Texts read into the range of the records lie beside them; a copy or a move of such a text
// has bytes of its own and outlives the range.
TEST(Buchungsspeicher, TexteImBereichUndIhreKopien) {
    std::vector<buchungs_text> kopien;
    buchungs_text verschoben;
    {
        const buchungsspeicher::Speicher speicher(2);
        std::vector<std::shared_ptr<index_datum>> datensaetze;
        for (int i = 0; i < 300; ++i) {
            auto d = speicher.neu();
            const QByteArray bytes = "Kartenzahlung " + QByteArray::number(i);
            if (i % 2 == 0)
                buchungs_text::aus_latin1(d->e_text, bytes, speicher.textplatz());
            else  // MacRoman ß and ö, and a dash beyond Latin-1 every tenth
                buchungs_text::aus_macroman(d->e_text, bytes + (i % 10 == 1 ? " \xD0" : " Gr\xA7\x9A" "e"),
                                            speicher.textplatz());
            datensaetze.push_back(std::move(d));
        }
        EXPECT_EQ(datensaetze[0]->e_text, QStringLiteral("Kartenzahlung 0"));
        EXPECT_EQ(datensaetze[1]->e_text, QString::fromUtf8("Kartenzahlung 1 –"));
        EXPECT_EQ(datensaetze[3]->e_text, QString::fromUtf8("Kartenzahlung 3 Grßöe"));
        const index_datum kopie = *datensaetze[1];
        EXPECT_EQ(kopie.e_text, datensaetze[1]->e_text);
        for (const auto& d : datensaetze)
            kopien.push_back(d->e_text);
        verschoben = std::move(datensaetze[2]->e_text);
    }
    EXPECT_EQ(kopien[299], QString::fromUtf8("Kartenzahlung 299 Grßöe"));
    EXPECT_EQ(kopien[298].text(), QStringLiteral("Kartenzahlung 298"));
    EXPECT_EQ(verschoben, QStringLiteral("Kartenzahlung 2"));
}

} // namespace
