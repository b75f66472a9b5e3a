// The compact booking record: four amounts and codes in place, equal codes stored once, and
// the rarely used texts empty until set.
#include "core/model/index_datum.h"

#include "core/model/buchungsspeicher.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

TEST(Buchungssatz, EqualCurrencyCodesShareOneStoredText)
{
    index_datum a;
    index_datum b;
    a.waehrung[0] = QString::fromLatin1("EUR");
    // Joined from two parts, so the text does not come from the same literal as the one above.
    b.waehrung[2] = QStringLiteral("E") + QStringLiteral("UR");
    a.waehrung[1] = QStringLiteral("eur");
    // Compares addresses, not contents: both records must refer to the same stored text. The code
    // in lower case counts as a different one.
    EXPECT_EQ(&a.waehrung.at(0), &b.waehrung.at(2));
    EXPECT_EQ(a.waehrung.value(0), QStringLiteral("EUR"));
    EXPECT_EQ(a.waehrung.value(1), QStringLiteral("eur"));
    EXPECT_TRUE(a.waehrung[3].isEmpty());
    // Index 4 lies past the four slots and reads as empty.
    EXPECT_EQ(a.waehrung.value(4), QString());
    b.waehrung[2] = QString();
    EXPECT_TRUE(b.waehrung[2].isEmpty());
    // A list replaces the codes from slot 0 on; slots it does not reach are empty afterwards.
    a.waehrung = QStringList{QStringLiteral("USD"), QStringLiteral("CHF")};
    EXPECT_EQ(QStringList(a.waehrung.begin(), a.waehrung.end()),
              (QStringList{QStringLiteral("USD"), QStringLiteral("CHF"), QString(), QString()}));
}

TEST(Buchungssatz, RarelyUsedTextsAreEmptyUntilSetAndCopiedWhole)
{
    index_datum a;
    EXPECT_TRUE(a.e_aktien_daten.isEmpty());
    EXPECT_EQ(a.e_auto_daten, QString());
    // The literal is split because a hex escape takes in all hex digits that follow: "\x073" would
    // be a single character.
    a.e_aktien_daten = QStringLiteral("12\x07" "3");
    a.steuer_index = QStringLiteral("0F");
    index_datum kopie = a;
    // The copy must have its own texts, or clearing the original would empty it too.
    a.e_aktien_daten.clear();
    EXPECT_TRUE(a.e_aktien_daten.isEmpty());
    EXPECT_EQ(kopie.e_aktien_daten, QStringLiteral("12\x07" "3"));
    EXPECT_EQ(kopie.steuer_index, QStringLiteral("0F"));
    kopie.steuer_index = QString();
    EXPECT_TRUE(kopie.steuer_index.isEmpty());
}

// Each rare text by its name, to set and read it.
struct Seltenes_feld {
    const char* name;
    std::function<void(index_datum&, const QString&)> setze;
    std::function<QString(const index_datum&)> lies;
};

// The tests below walk this table, so a further rare text is covered only once it has a row here.
const Seltenes_feld k_seltene[] = {
    {"steuer_index", [](index_datum& b, const QString& t) { b.steuer_index = t; },
     [](const index_datum& b) { return b.steuer_index.text(); }},
    {"belgeg_nr", [](index_datum& b, const QString& t) { b.belgeg_nr = t; },
     [](const index_datum& b) { return b.belgeg_nr.text(); }},
    {"e_aktien_daten", [](index_datum& b, const QString& t) { b.e_aktien_daten = t; },
     [](const index_datum& b) { return b.e_aktien_daten.text(); }},
    {"zusatz_daten", [](index_datum& b, const QString& t) { b.zusatz_daten = t; },
     [](const index_datum& b) { return b.zusatz_daten.text(); }},
    {"e_auto_daten", [](index_datum& b, const QString& t) { b.e_auto_daten = t; },
     [](const index_datum& b) { return b.e_auto_daten.text(); }},
};

// Needed because == calls 0.0 and -0.0 equal and a NaN unequal to itself.
bool gleiche_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Buchungssatz, EachRareFieldKeepsItsOwnValueBesideTheOthers)
{
    // A length kept in 16 bits would wrap from 70000 to 4464.
    const QString lang(70000, QChar(0x00FC));  // longer than 16 bits can count
    for (const auto& feld : k_seltene) {
        SCOPED_TRACE(feld.name);
        index_datum b;
        // Set before the texts, so the block carries a number through the changes to follow.
        b.z_liter = 12.5;
        // Each field gets its own name as value, so a text that ends up in the wrong field shows
        // in the comparison.
        for (const auto& anderes : k_seltene)
            anderes.setze(b, QString::fromLatin1(anderes.name));
        feld.setze(b, lang);
        for (const auto& anderes : k_seltene)
            EXPECT_EQ(anderes.lies(b), &anderes == &feld ? lang : QString::fromLatin1(anderes.name));
        EXPECT_EQ(b.z_km, 0.0);
        EXPECT_EQ(b.z_liter, 12.5);
        for (const auto& anderes : k_seltene)
            anderes.setze(b, QString());
        EXPECT_EQ(feld.lies(b), QString());
        EXPECT_FALSE(b.selten.leer());  // the litres still
        // The block goes only when the last value in it is back at zero or empty.
        b.z_liter = 0.0;
        EXPECT_TRUE(b.selten.leer());
    }
}

// Kilometres and litres are kept as set, apart from the car text, to the last bit.
TEST(Buchungssatz, CarNumbersKeepEveryBitAndStandApartFromTheCarText)
{
    for (const double wert : {-0.0, 160.934, -1e-300, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()}) {
        index_datum b;
        b.z_km = wert;
        EXPECT_TRUE(gleiche_bits(b.z_km, wert)) << wert;
        EXPECT_TRUE(gleiche_bits(b.z_liter, 0.0));
        EXPECT_TRUE(b.e_auto_daten.isEmpty());
        const index_datum kopie = b;
        EXPECT_TRUE(gleiche_bits(kopie.z_km, wert)) << wert;
    }
    index_datum b;
    // The car text contains figures of its own, yet neither setting nor replacing it may touch
    // z_km.
    b.e_auto_daten = QStringLiteral("100\a0\a10\a0\a");
    b.z_km = 5.0;
    b.e_auto_daten = QStringLiteral("alt");
    EXPECT_EQ(b.z_km, 5.0);
}

TEST(Buchungssatz, RareFieldsGoWithTheirRecordAndBetweenRecords)
{
    index_datum a;
    a.steuer_index = QStringLiteral("0F");
    a.e_aktien_daten = QStringLiteral("12\x07" "3");
    a.z_km = 45231.0;
    // a field from another field of the same record, whose text lies in the block it changes
    a.belgeg_nr = a.e_aktien_daten;
    // Source and target are the same text here, so it must not be lost while the field is
    // rewritten.
    a.e_aktien_daten = a.e_aktien_daten;
    EXPECT_EQ(a.belgeg_nr, QStringLiteral("12\x07" "3"));
    EXPECT_EQ(a.e_aktien_daten, QStringLiteral("12\x07" "3"));

    index_datum b;
    // Assigning a record replaces its rare fields as a whole: this text has to go although the
    // source has nothing to put in its place.
    b.zusatz_daten = QStringLiteral("weg");
    b = a;
    EXPECT_EQ(b.steuer_index, a.steuer_index);
    EXPECT_TRUE(b.zusatz_daten.isEmpty());
    EXPECT_EQ(b.z_km, 45231.0);

    index_datum c;
    c.belgeg_nr = QStringLiteral("alt");
    // The moved-from record is not read again; the checks look only at the target, whose old text
    // must be gone.
    c = std::move(b);
    EXPECT_EQ(c.belgeg_nr, QStringLiteral("12\x07" "3"));
    EXPECT_EQ(c.z_km, 45231.0);
    index_datum d(std::move(c));
    EXPECT_EQ(d.steuer_index, QStringLiteral("0F"));

    index_datum e;
    // Single fields can be assigned across records and across names: the kilometres of one become
    // the litres of the other, whose own kilometres stay 0.
    e.steuer_index = d.steuer_index;
    e.z_liter = d.z_km;
    d.steuer_index.clear();
    EXPECT_EQ(e.steuer_index, QStringLiteral("0F"));
    EXPECT_EQ(e.z_liter, 45231.0);
    EXPECT_EQ(e.z_km, 0.0);
}

// The further amounts and the mostly-zero integers lie in the block beside the texts: each keeps
// its own value to the last bit (a negative zero amount its sign), through copies, assignments
// and the compound operators, and a record in one currency with zeros has no block.
TEST(Buchungssatz, FurtherAmountsAndRareIntegersKeepTheirValuesInTheBlock)
{
    index_datum b;
    // The first amount and the sign lie in the record itself, so further amounts of zero need no
    // block.
    b.betraege = {12.34, 0.0, 0.0, 0.0};
    b.vorzeichen = 1;
    EXPECT_TRUE(b.selten.leer());
    EXPECT_EQ(b.betraege, (std::array<double, 4>{12.34, 0.0, 0.0, 0.0}));

    for (const double wert : {-0.0, -3124.56, 0.01, 1e15, -std::numeric_limits<double>::infinity()}) {
        index_datum a;
        a.steuer_index = QStringLiteral("7");
        // The tested value stands on both sides of -2.5, so a write to the wrong slot would show
        // in a neighbour.
        a.betraege = {1.0, wert, -2.5, wert};
        EXPECT_TRUE(gleiche_bits(a.betraege[1], wert)) << wert;
        EXPECT_TRUE(gleiche_bits(a.betraege[3], wert)) << wert;
        EXPECT_EQ(a.betraege[2], -2.5);
        EXPECT_EQ(a.steuer_index, QStringLiteral("7"));
        const index_datum kopie = a;
        EXPECT_TRUE(gleiche_bits(kopie.betraege[1], wert)) << wert;
        index_datum ziel;
        // Filled with 9.0 beforehand, so a slot that the assignment leaves out is noticed.
        ziel.betraege = {9.0, 9.0, 9.0, 9.0};
        ziel = a;
        EXPECT_TRUE(gleiche_bits(ziel.betraege[3], wert)) << wert;
        EXPECT_EQ(ziel.betraege[0], 1.0);
    }

    // The smallest value is the negated maximum and not the minimum of int, because the loop also
    // stores -wert, and negating the minimum would overflow.
    const int grenzen[] = {std::numeric_limits<int>::max(), -std::numeric_limits<int>::max(), -7, 1};
    for (const int wert : grenzen) {
        index_datum a;
        a.zinsbuchungsflag = wert;
        a.externes_konto = wert;
        a.dauerauftrags_wiederholung = -wert;
        a.record_nr = wert;
        a.computer = wert;
        a.export_steuerung = wert;
        const index_datum kopie = a;
        EXPECT_EQ(kopie.zinsbuchungsflag, wert);
        EXPECT_EQ(kopie.externes_konto, wert);
        EXPECT_EQ(kopie.dauerauftrags_wiederholung, -wert);
        EXPECT_EQ(kopie.record_nr, wert);
        EXPECT_EQ(kopie.computer, wert);
        EXPECT_EQ(kopie.export_steuerung, wert);
        // The amounts were not set, so they must read as zero even though a block with integers
        // exists.
        EXPECT_EQ(kopie.betraege[1], 0.0);
    }

    index_datum z;
    z.record_nr = 4;
    // The operators read the stored value, change it and write it back: 4 becomes 5, 0 | 2 gives
    // 2, and 1.5 - 0.25 gives exactly 1.25.
    ++z.record_nr;
    z.externes_konto |= 2;
    z.betraege[2] += 1.5;
    z.betraege[2] -= 0.25;
    EXPECT_EQ(z.record_nr, 5);
    EXPECT_EQ(z.externes_konto, 2);
    EXPECT_EQ(z.betraege[2], 1.25);
    // Written back to zero, the fields must give up their room, just as if they had never been
    // set.
    z.record_nr = 0;
    z.externes_konto = 0;
    z.betraege[2] = 0.0;
    EXPECT_TRUE(z.selten.leer());
}

// A booking with a short tax index costs a small block, not room for every rare field.
TEST(Buchungssatz, ABlockHoldsOnlyTheSetFields)
{
    index_datum b;
    EXPECT_EQ(b.selten.block_groesse(), 0u);
    b.steuer_index = QStringLiteral("A");
    // Upper limits rather than exact sizes, so the layout may change as long as a block stays this
    // small.
    EXPECT_LE(b.selten.block_groesse(), 16u);
    b.belgeg_nr = QStringLiteral("R12345");
    EXPECT_LE(b.selten.block_groesse(), 32u);
}

// Rare fields read into the room of a load's records lie there; a copy, a move or a change
// takes a heap block of its own, and outlives the room.
TEST(Buchungssatz, RareFieldsInALoadsRoomAndTheirCopies)
{
    using S = seltene_felder;
    const auto beleg = [](int i) { return QStringLiteral("R") + QString::number(i); };
    // Declared outside the inner scope, as both have to outlive the store and the records made
    // from it.
    std::vector<index_datum> kopien;
    std::optional<index_datum> verschoben;
    {
        // Stands before the records, so it is destroyed after them.
        const buchungsspeicher::Speicher speicher(2);
        std::vector<buchungs_zeiger> saetze;
        for (int i = 0; i < 300; ++i) {
            auto d = speicher.neu();
            const QString nummer = beleg(i);
            // Each third record has a tax index, so blocks with two texts and with one lie side by
            // side in the room.
            const QString steuer = i % 3 == 0 ? QStringLiteral("A") : QString();
            S::Werte werte;
            werte.texte[S::k_belgeg_nr] = nummer;
            werte.texte[S::k_steuer_index] = steuer;
            werte.zahlen[S::k_km] = i;
            // Puts the collected values into the room of the store in one step, unlike setting
            // field by field.
            d->selten.setze(werte, speicher.textplatz());
            saetze.push_back(std::move(d));
        }
        // Read back only after all 300 are written, so a block that overwrote an earlier one is
        // found.
        for (int i = 0; i < 300; ++i) {
            const index_datum& d = *saetze[static_cast<std::size_t>(i)];
            ASSERT_EQ(d.belgeg_nr, beleg(i));
            ASSERT_EQ(d.steuer_index.isEmpty(), i % 3 != 0);
            ASSERT_EQ(d.z_km, i);
        }
        // Changes two records whose fields lie in the room: one gets another text, the other loses
        // its number. Record 3 stays unchanged for comparison.
        saetze[4]->belgeg_nr = QStringLiteral("neu");
        saetze[5]->z_km = 0.0;
        for (const int i : {3, 4, 5})
            kopien.push_back(*saetze[static_cast<std::size_t>(i)]);
        // Record 6 was chosen from those with a tax index, so the move has to carry two texts.
        verschoben.emplace(std::move(*saetze[6]));
    }
    // The store is gone by now, so a copy or a moved record that still pointed into its room would
    // read freed memory.
    EXPECT_EQ(kopien[0].belgeg_nr, beleg(3));
    EXPECT_EQ(kopien[0].steuer_index, QStringLiteral("A"));
    EXPECT_EQ(kopien[1].belgeg_nr, QStringLiteral("neu"));
    EXPECT_EQ(kopien[1].z_km, 4.0);
    // Dropping the number of record 5 must have left its text alone.
    EXPECT_EQ(kopien[2].belgeg_nr, beleg(5));
    EXPECT_EQ(kopien[2].z_km, 0.0);
    EXPECT_EQ(verschoben->belgeg_nr, beleg(6));
    EXPECT_EQ(verschoben->steuer_index, QStringLiteral("A"));
}

} // namespace
