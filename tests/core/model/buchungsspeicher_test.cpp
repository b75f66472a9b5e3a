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

} // namespace
