// Fields signed on as targets of the desk calculator.
#include "ui/tools/rechner_anmeldung.h"

#include "core/app/programmzustand.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the process-wide register in which text fields sign on as targets of the calculator and
// later receive a value by number. The register is three parallel lists holding number, caption
// and field pointer at the same position. Because they outlive a test, the fixture empties them
// before and after it, so that numbering starts at 1. The tests check that numbers stay stable and
// that destroyed fields are noticed.
struct RechnerAnmeldung : ::testing::Test {
    void SetUp() override { Dienstprogramme::rechner_anmeldungen_zuruecksetzen(); }
    void TearDown() override { Dienstprogramme::rechner_anmeldungen_zuruecksetzen(); }
    static QList<int> nummern() {
        QList<int> n;
        for (const auto& z : Dienstprogramme::rechner_ziele()) n << z.nummer;
        return n;
    }
};

TEST_F(RechnerAnmeldung, NummernWachsenUndAbmeldenEntferntGenauEinen) {
    QLineEdit a, b, c, d;
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Buchung"), &a), 1);
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Plan"), &b), 2);
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Depot"), &c), 3);

    Dienstprogramme::melde_fuer_rechner_ab(2);
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeldindex, (QList<int>{1, 3}));
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeldtext, (QStringList{QStringLiteral("Buchung"), QStringLiteral("Depot")}));
    // Position and number differ: after number 2 has left, position 1 holds number 3.
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeld.value(1).data(), &c);

    // A number that was not given out removes nothing.
    Dienstprogramme::melde_fuer_rechner_ab(9);
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeldindex, (QList<int>{1, 3}));
    // Two entries remain, yet the next number is 4: numbers continue from the highest one given
    // and do not fill gaps.
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Neu"), &d), 4);
}

TEST_F(RechnerAnmeldung, GeschlosseneFelderWerdenUebersprungen) {
    QLineEdit bleibt;
    // On the heap, so that the field can be destroyed while it is still signed on.
    auto geht = std::make_unique<QLineEdit>();
    Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Geht"), geht.get());
    Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Bleibt"), &bleibt);
    geht.reset(); // closed without signing off

    const auto ziele = Dienstprogramme::rechner_ziele();
    ASSERT_EQ(ziele.size(), 1);
    // The survivor keeps number 2 although it is now the sole target.
    EXPECT_EQ(ziele[0].nummer, 2);
    EXPECT_EQ(ziele[0].text, QStringLiteral("Bleibt"));
    // Number 1 still has its list entry here, but its field is gone, so the hand-over reports
    // false.
    EXPECT_FALSE(Dienstprogramme::an_rechner_ziel_uebergeben(1, QStringLiteral("12,50")));
    EXPECT_TRUE(Dienstprogramme::an_rechner_ziel_uebergeben(2, QStringLiteral("12,50")));
    EXPECT_EQ(bleibt.text(), QStringLiteral("12,50"));

    // The next sign-on clears the closed element from all three lists.
    QLineEdit neu;
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Neu"), &neu), 3);
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeldindex, (QList<int>{2, 3}));
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeld.size(), 2);
    EXPECT_EQ(Dienstprogramme::uebergabe_editfeldtext.size(), 2);
    EXPECT_EQ(nummern(), (QList<int>{2, 3}));
}

TEST_F(RechnerAnmeldung, DieGlobaleRuecksetzungLeertDieListen) {
    QLineEdit a;
    Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Buchung"), &a);
    programmzustand::zuruecksetzen();
    EXPECT_TRUE(Dienstprogramme::uebergabe_editfeld.isEmpty());
    EXPECT_TRUE(Dienstprogramme::uebergabe_editfeldtext.isEmpty());
    EXPECT_TRUE(Dienstprogramme::uebergabe_editfeldindex.isEmpty());
    // The counter restarts as well, so the same field gets number 1 again.
    EXPECT_EQ(Dienstprogramme::melde_fuer_rechner_an(QStringLiteral("Neu"), &a), 1);
}

} // namespace
